/*
 * Loads the tables of the reference database on first use, keeps most of them in memory, and
 * builds on them the matching of composer names and of words. A failed query leaves its table
 * unread, so the next call tries again. Text is compared by keys: WordKeys brings a word to plain
 * upper case and, through WordForms, to its usual spelling; KeysOfWords gathers the keys of a
 * text; the key sets and KeysOfWork are built from those. Without the table WORDFORMS no key can
 * be made. What has been read is not refreshed when the database changes.
 */
#include "reference/UReferenceTablesClass.h"

#include "foundation/UMyText.h"
#include "platform/dataset/UConnectionClass.h"
#include "reference/UCodedComposition.h"

namespace quorlin {

namespace {

// Runs one statement and collects what fReader makes of each row. The readers pick columns by
// position, so a change to a SELECT list must be made in its reader too.
template <typename TReader>
auto ReadRows(TConnection& fConnection, const QString& fSql, const QVariantList& fValues, TReader fReader)
{
    QList<std::invoke_result_t<TReader, const TStatement&>> rows;
    TStatement query = fConnection.Prepare(fSql);
    const bool executed = query.Execute(fValues);
    while (executed && query.Next())
        rows.append(fReader(query));
    // The loop ends alike at the last row and at a failure, so the failure is asked for
    // afterwards; otherwise a list cut short would pass for the whole table.
    if (!executed || query.Failed())
        throw TReferenceError(fConnection.LastError());
    return rows;
}

// Only the word is folded to upper case; language and kind must be written as in the table. "FR",
// "T" and "sonata" give "FRTSONATA".
QString DictionaryKey(const QString& fLanguage, const QString& fKind, const QString& fWord)
{
    return fLanguage + fKind + fWord.toUpper();
}

/// The words of a name in plain upper case: "RIMSKY", "KORSAKOV" of "Rimsky-Korsakov".
QStringList NameWords(const QString& fName)
{
    // Decomposition splits an accented letter into its base and a combining mark, and the pattern
    // then takes the mark away.
    const QString plain =
        RegexReplace(R"(\p{M})", RemoveDiacritics(fName).normalized(QString::NormalizationForm_D), {});
    return plain.toUpper().split(QRegularExpression(R"([^\p{L}\p{N}]+)"), Qt::SkipEmptyParts);
}

/// How many of the words given the composer's name lacks, or -1 when its whole family name is not among them. Small
/// words that it lacks do not count: "Mendelssohn Bartholdy". A single letter is an initial: "J.S." holds for Johann
/// Sebastian.
int WordsMissingFromName(const std::pair<QStringList, QStringList>& fName, const QStringList& fWords,
                         const QSet<QString>& fSmallWords)
{
    const auto& [familyWords, givenWords] = fName;
    // A word that is found leaves this list, so one word of the name cannot answer for two of the
    // title's: "J. J. Bach" needs two names with J.
    QStringList rest = familyWords + givenWords;
    int familyFound = 0;
    int givenFound = 0;
    int missing = 0;
    for (const QString& word : fWords) {
        // For the name "Haydn, Joseph", the words FRANZ JOSEPH HAYDN leave one missing and find
        // one given and one family word, so the result is 1. For "Haydn, Michael" two are missing
        // and no given name is found, so it is -1.
        const auto at = std::ranges::find_if(
            rest, [&](const QString& fName) { return word.size() == 1 ? fName.startsWith(word) : fName == word; });
        if (at == rest.end()) {
            missing += int(!fSmallWords.contains(word));
            continue;
        }
        static const QStringList particles{"DE", "VON", "DER", "VAN", "DEL"};
        const bool isFamily = word.size() > 1 && familyWords.contains(*at);
        familyFound += int(isFamily);
        // A particle is no proof of a given name: for "Beethoven, Ludwig van", VAN is found but
        // not counted, so a wrong first name before "van Beethoven" still gives -1.
        givenFound += int(!isFamily && !particles.contains(word));
        rest.erase(at);
    }
    // "Franz Joseph Haydn" still names Joseph, not Michael; a given name alone names no one.
    if (familyFound != familyWords.size() || (missing > 0 && givenFound == 0))
        return -1;
    return missing;
}

} // namespace

// Tries ever looser comparisons and stops at the first that finds something: the full name as
// stored, the name without its dates, then the words in any order.
QList<TComposerRow> TReferenceTables::ComposersOfName(const QString& fName)
{
    const QList<TComposerRow>& composers = Composers();
    const QString name = fName.trimmed();
    const auto exact = std::ranges::find(composers, name, &TComposerRow::FullName);
    if (exact != composers.end())
        return {*exact};
    const QString withoutDates = SplitAtFirst(name, "(", true).Left;
    // An empty name, or one that begins with a bracket, leaves nothing to compare.
    if (withoutDates.isEmpty())
        return {};
    QList<TComposerRow> named;
    for (const TComposerRow& row : composers) {
        // The " (" makes the whole name count: "Schubert, Franz" meets "Schubert, Franz
        // (1797-1828)", but "Schubert, Fr" does not.
        if (row.FullName.startsWith(withoutDates + " (", Qt::CaseInsensitive))
            named.append(row);
    }
    if (!named.isEmpty())
        return named;

    // "Tschaikowsky" and "Rachmaninow" are other spellings of the names.
    const auto spelled = [this](QStringList fWords) {
        for (QString& word : fWords)
            word = WordForms().value(word, word);
        return fWords;
    };
    // Built once and kept. The words of the table and those asked for must both go through
    // spelled, or a variant spelling would meet only itself.
    if (oComposerWords.isEmpty()) {
        const auto wordsOf = [&](const QString& fName) {
            // The dates are cut off before the comma is looked for: "Strauss, Johann (1825-1899)"
            // gives STRAUSS as family and JOHANN as given name.
            const auto [family, given] = SplitAtFirst(SplitAtFirst(fName, "(", true).Left, ",", true);
            return std::pair(spelled(NameWords(family)), spelled(NameWords(given)));
        };
        for (qsizetype index = 0; index < composers.size(); ++index)
            oComposerWords.append({index, wordsOf(composers[index].FullName)});
        // Another name is stored with the index of the composer it belongs to, so a match on it
        // returns his own row. One whose full name is not in the list is passed over.
        for (const auto& [alias, fullName] : OtherNames()) {
            const auto named = std::ranges::find(composers, fullName, &TComposerRow::FullName);
            if (named != composers.end())
                oComposerWords.append({named - composers.begin(), wordsOf(alias)});
        }
    }
    // Dates in brackets are no name; "Strauss (Vater), Johann" is.
    static const QRegularExpression dates(R"(\([^)]*\d[^)]*\)?)");
    // Only a bracket that holds a digit is removed. Its closing half may be absent, as in a name
    // cut off at "(1797-18".
    const QStringList words = spelled(NameWords(QString(name).remove(dates)));
    // Those that hold every word, else those that lack only one of the given names.
    for (const int missing : {0, 1}) {
        // A composer may stand here several times, once for each of his names; the search by NDX
        // keeps him from being listed twice.
        for (const auto& [index, name] : oComposerWords) {
            if (WordsMissingFromName(name, words, SmallWordKeys()) == missing &&
                std::ranges::find(named, composers[index].NDX, &TComposerRow::NDX) == named.end())
                named.append(composers[index]);
        }
        if (!named.isEmpty())
            break;
    }
    return named;
}

const QList<TComposerRow>& TReferenceTables::Composers()
{
    // Once filled, the list is not replaced, so the returned reference holds as long as this
    // object does.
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

QList<std::pair<QString, QString>> TReferenceTables::OtherNames()
{
    // Reference data of an earlier version has none; the composers keep their own names.
    if (!HasTable("COMPOSERNAMES"))
        return {};
    return ReadRows(oConnection, "SELECT ANAME, FULLNAME FROM COMPOSERNAMES ORDER BY ANAME", {},
                    [](const TStatement& fRow) { return std::pair(fRow.Text(0), fRow.Text(1)); });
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
    // A composer without compositions gets an empty list, which is kept too, so he is not asked
    // for again.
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
        // A std::map keeps references to its values valid when others are added, so callers may
        // hold the lists of several composers at once. A QHash would not give them that.
        oCompositions.emplace(fComposerNdx, std::move(rows));
    }
    return oCompositions.at(fComposerNdx);
}

// Counts anew at each call. Composers without compositions have no entry, because GROUP BY makes
// no row for them.
QHash<int, int> TReferenceTables::CompositionCounts()
{
    const auto rows = ReadRows(oConnection, "SELECT COMPOSERNDX, COUNT(*) FROM REFCOMPOSITIONS GROUP BY COMPOSERNDX",
                               {}, [](const TStatement& fRow) { return std::pair(fRow.Int(0), fRow.Int(1)); });
    return {rows.begin(), rows.end()};
}

const QSet<QString>& TReferenceTables::Instruments()
{
    // Both branches refer to the stored set, since emplace returns a reference to the new value;
    // nothing is copied.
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
        // Should two rows have the same key, the later one replaces the earlier.
        oDictionary.emplace(rows.begin(), rows.end());
    }
    return oDictionary->value(DictionaryKey(fLanguage, fKind, fWord));
}

const QSet<QString>& TReferenceTables::SmallWords()
{
    if (!oSmallWords) {
        // Comes before the read, so that reference data without the table gives the message that
        // tells the user what to do, not the database's own.
        RequireTable("SMALLWORDS");
        oSmallWords = ReadWords("SMALLWORDS");
    }
    return *oSmallWords;
}

const QHash<QString, QString>& TReferenceTables::WordForms()
{
    if (!oWordForms) {
        RequireTable("WORDFORMS");
        const auto rows = ReadRows(oConnection, "SELECT AWORD, FORM FROM WORDFORMS", {},
                                   [](const TStatement& fRow) { return std::pair(fRow.Text(0), fRow.Text(1)); });
        // Lookups are by exact text, so a form is found only if AWORD is stored in plain upper
        // case.
        oWordForms.emplace(rows.begin(), rows.end());
    }
    return *oWordForms;
}

// The reference points into a QHash and may end with the next insertion: be done with it before
// asking for the keys of another word.
const QStringList& TReferenceTables::WordKeys(const QString& fWord)
{
    if (const auto known = oWordKeys.constFind(fWord); known != oWordKeys.cend())
        return *known;
    const auto plain = [](const QString& fText) {
        return RegexReplace(R"(\p{M})", RemoveDiacritics(fText).normalized(QString::NormalizationForm_D), {}).toUpper();
    };
    const QString upper = fWord.toUpper();
    QString expanded = upper;
    // Must come before the accents are dropped, which would leave nothing to expand: "ERLKÖNIG"
    // gives "ERLKONIG" directly and "ERLKOENIG" by this way.
    expanded.replace(u'Ä', "AE").replace(u'Ö', "OE").replace(u'Ü', "UE").replace(u'ß', "SS");
    QStringList keys;
    for (const QString& spelling : {plain(upper), plain(expanded)}) {
        const QString key = WordForms().value(spelling, spelling);
        keys << key;
        // Words of up to three letters keep their S, so "LES" does not become "LE". "SONATAS" gets
        // the key "SONATA" besides its own, unless WordForms has another form for either.
        if (key.size() > 3 && key.endsWith('S'))
            keys << WordForms().value(key.chopped(1), key.chopped(1));
    }
    keys.removeDuplicates();
    return *oWordKeys.insert(fWord, keys);
}

// One word can add up to four keys, so the size of the set is not the number of words.
QSet<QString> TReferenceTables::KeysOfWords(const QString& fText)
{
    static const QRegularExpression separators(R"([^\p{L}\p{N}]+)");
    QSet<QString> keys;
    for (const QString& word : fText.split(separators, Qt::SkipEmptyParts)) {
        for (const QString& key : WordKeys(word))
            keys.insert(key);
    }
    return keys;
}

// Unlike the keys, this keeps the order and the repeats of the words and does not replace other
// spellings.
QString TReferenceTables::PlainWords(const QString& fText)
{
    return NameWords(fText).join(' ');
}

// An entry of several words gives the keys of each single word, not one for the whole entry.
QSet<QString> TReferenceTables::KeysOfAll(const QSet<QString>& fWords)
{
    QSet<QString> keys;
    for (const QString& word : fWords)
        keys.unite(KeysOfWords(word));
    return keys;
}

const QSet<QString>& TReferenceTables::InstrumentKeys()
{
    return oInstrumentKeys ? *oInstrumentKeys : oInstrumentKeys.emplace(KeysOfAll(Instruments()));
}

const QSet<QString>& TReferenceTables::TermKeys()
{
    return oTermKeys ? *oTermKeys : oTermKeys.emplace(KeysOfAll(MusicalTerms()));
}

const QSet<QString>& TReferenceTables::SmallWordKeys()
{
    return oSmallWordKeys ? *oSmallWordKeys : oSmallWordKeys.emplace(KeysOfAll(SmallWords()));
}

// Results are kept by NDX alone, so the row must be one read from the table; two rows with the
// same NDX would share the first one's keys.
const TReferenceTables::TWorkKeys& TReferenceTables::KeysOfWork(const TCompositionRow& fWork)
{
    if (const auto known = oWorkKeys.constFind(fWork.NDX); known != oWorkKeys.cend())
        return *known;
    QString names;
    QString name;
    for (const auto& [letter, value] : SplitCodedComposition(fWork.FullName)) {
        if (letter == 'N' || letter == 'K' || letter == 'I')
            names += value + ' ';
        if (letter == 'N')
            name = value;
    }
    return *oWorkKeys.insert(fWork.NDX, {KeysOfWords(names), PlainWords(name), KeysOfWords(fWork.TypeComposition),
                                         KeysOfWords(fWork.Instruments)});
}

// The name is compared as a value with the stored one, so it must be written in the same case.
bool TReferenceTables::HasTable(const QString& fTable)
{
    return !ReadRows(oConnection, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {fTable},
                     [](const TStatement& fRow) { return fRow.Text(0); })
                .isEmpty();
}

void TReferenceTables::RequireTable(const QString& fTable)
{
    // Without its words the finder would take every title for a few loose words and ask for nearly all of them.
    if (!HasTable(fTable))
        throw TReferenceError(tr("The reference data comes from an earlier version and lacks the table %1. Start the "
                                 "program again to bring it in; the reference data's other rows stay as they are.")
                                  .arg(fTable));
}

QSet<QString> TReferenceTables::ReadWords(const QString& fTable)
{
    // SQL takes no parameter in place of a table name, hence the joined text; the callers pass
    // fixed names. The word has to be the table's first column.
    const auto words = ReadRows(oConnection, "SELECT * FROM " + fTable, {},
                                [](const TStatement& fRow) { return fRow.Text(0).trimmed().toUpper(); });
    return {words.begin(), words.end()};
}

} // namespace quorlin
