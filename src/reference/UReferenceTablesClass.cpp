#include "reference/UReferenceTablesClass.h"

#include "platform/dataset/UConnectionClass.h"

namespace quorlin {

namespace {

template <typename TReader>
auto ReadRows(TConnection& fConnection, const QString& fSql, const QVariantList& fValues, TReader fReader)
{
    QList<std::invoke_result_t<TReader, const TStatement&>> rows;
    TStatement query = fConnection.Prepare(fSql);
    const bool executed = query.Execute(fValues);
    while (executed && query.Next())
        rows.append(fReader(query));
    if (!executed || query.Failed())
        throw TReferenceError(fConnection.LastError());
    return rows;
}

QString DictionaryKey(const QString& fLanguage, const QString& fKind, const QString& fWord)
{
    return fLanguage + fKind + fWord.toUpper();
}

} // namespace

const QList<TComposerRow>& TReferenceTables::Composers()
{
    if (!oComposers) {
        oComposers = ReadRows(oConnection,
                              "SELECT NDX, FULLNAME, FULLNAMEASCII, CATALOGINIT, CATALOGDIGIT, DEFPERIOD, DEFPERIODFR "
                              "FROM REFCOMPOSERS ORDER BY NDX",
                              {}, [](const TStatement& fRow) {
                                  return TComposerRow{fRow.Int(0), fRow.Text(1), fRow.Text(2), fRow.Text(3),
                                                      fRow.Int(4), fRow.Text(5), fRow.Text(6)};
                              });
    }
    return *oComposers;
}

const QList<TPerformerRow>& TReferenceTables::Performers()
{
    if (!oPerformers) {
        oPerformers = ReadRows(oConnection,
                               "SELECT NDX, FULLNAME, FULLNAMECOMMA, FULLNAMEASCII, MUSICALROLE, MUSICALROLEFR "
                               "FROM REFALBUMARTISTS ORDER BY NDX",
                               {}, [](const TStatement& fRow) {
                                   return TPerformerRow{fRow.Int(0),  fRow.Text(1), fRow.Text(2),
                                                        fRow.Text(3), fRow.Text(4), fRow.Text(5)};
                               });
    }
    return *oPerformers;
}

const QList<TCompositionRow>& TReferenceTables::Compositions(int fComposerNdx)
{
    if (!oCompositions.contains(fComposerNdx)) {
        const auto read = [](const TStatement& fRow) {
            return TCompositionRow{fRow.Int(0),      fRow.Text(1), fRow.Text(2), fRow.Text(3),
                                   fRow.Int(4) != 0, fRow.Text(5), fRow.Text(6), fRow.Text(7),
                                   fRow.Text(8),     fRow.Text(9), fRow.Text(10)};
        };
        auto rows = ReadRows(oConnection,
                             "SELECT NDX, TRIM(FULLNAME), CATALOGNUMBER, OPUS, WOO, RANKNUMBER, TONALITY, "
                             "UPPER(INSTRUMENTS), UPPER(SHORTNAME), UPPER(NICKNAME), UPPER(TYPECOMPOSITION) "
                             "FROM REFCOMPOSITIONS WHERE COMPOSERNDX = ? ORDER BY NDX",
                             {fComposerNdx}, read);
        oCompositions.emplace(fComposerNdx, std::move(rows));
    }
    return oCompositions.at(fComposerNdx);
}

QHash<int, int> TReferenceTables::CompositionCounts()
{
    const auto rows = ReadRows(oConnection, "SELECT COMPOSERNDX, COUNT(*) FROM REFCOMPOSITIONS GROUP BY COMPOSERNDX",
                               {}, [](const TStatement& fRow) { return std::pair(fRow.Int(0), fRow.Int(1)); });
    return {rows.begin(), rows.end()};
}

const QSet<QString>& TReferenceTables::Instruments()
{
    return oInstruments ? *oInstruments : oInstruments.emplace(ReadWords("INSTRUMENTS"));
}

const QSet<QString>& TReferenceTables::MusicalTerms()
{
    return oMNames ? *oMNames : oMNames.emplace(ReadWords("MTERMS"));
}

QString TReferenceTables::Translation(const QString& fLanguage, QChar fKind, const QString& fWord)
{
    if (!oDictionary) {
        const auto rows =
            ReadRows(oConnection, "SELECT LANG, KIND, AWORD, FINAL FROM DICO", {}, [](const TStatement& fRow) {
                return std::pair(DictionaryKey(fRow.Text(0), fRow.Text(1), fRow.Text(2)), fRow.Text(3));
            });
        oDictionary.emplace(rows.begin(), rows.end());
    }
    return oDictionary->value(DictionaryKey(fLanguage, fKind, fWord));
}

QSet<QString> TReferenceTables::ReadWords(const QString& fTable)
{
    const auto words = ReadRows(oConnection, "SELECT * FROM " + fTable, {},
                                [](const TStatement& fRow) { return fRow.Text(0).trimmed().toUpper(); });
    return {words.begin(), words.end()};
}

} // namespace quorlin
