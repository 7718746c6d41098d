/*
 * Takes requests apart, puts each question to the reference data and writes the answers as one XML
 * document. GetSearch handles packed requests with many items and answers each of them, if need be
 * with a marker; SearchSimple handles one query and gives either a list or a status. Both collect
 * their lines in a TAnswer and share the escapes of EscapeValue, which are undone only after the
 * text has been split at its structural characters.
 */
#include "reference/URequestManagerClass.h"

#include "foundation/UMyText.h"
#include "foundation/UMyXMLClass.h"

#include <QRegularExpression>

namespace quorlin {

namespace {

QString UnescapeValue(const QString& fValue)
{
    // "%25" must be last: "%2520" stands for the text "%20", and turning "%25" back first would
    // make a blank of it.
    return QString(fValue).replace("%20", " ").replace("%2B", "+").replace("%3C", "<").replace("%25", "%");
}

QString Escaped(const QString& fText)
{
    // Meant for text and attribute values. The names of elements and attributes are written as
    // given, so they must be valid XML names already.
    return TXMLIO::EncodeSpecialChar(TXMLIO::WithoutForbiddenChars(fText), true);
}

} // namespace

/// The lines of an answer.
class TRequestManager::TAnswer
{
public:
    void Open(const QString& fName) { oLines << TXMLIO::OpenBlock(fName); }
    void Close(const QString& fName) { oLines << TXMLIO::CloseBlock(fName); }

    void AddText(const QString& fName, const QString& fText)
    {
        oLines << TXMLIO::OpenBlock(fName) + Escaped(fText) + TXMLIO::CloseBlock(fName);
    }

    void AddRow(const QString& fName, std::initializer_list<std::pair<const char*, QString>> fAttributes)
    {
        QString row = '<' + fName;
        for (const auto& [name, value] : fAttributes)
            row += ' ' + QString(name) + "=\"" + Escaped(value) + '"';
        oLines << row + "/>";
    }

    /// One element for each record, inside one that is named by the plural.
    template <typename TRecords, typename TWriter>
    void AddList(const QString& fName, const TRecords& fRecords, TWriter fWriter)
    {
        // An empty list still writes its opening and closing lines, so a reader finds the element
        // with nothing in it.
        Open(fName);
        std::ranges::for_each(fRecords, fWriter);
        Close(fName);
    }

    // The closing root goes only into the returned text; the collected lines stay as they are.
    QByteArray Document() const { return (oLines.join(CRLF) + CRLF + TXMLIO::CloseBlock("root") + CRLF).toUtf8(); }

private:
    QStringList oLines{TXMLIO::FileHeaderUTF8(), TXMLIO::OpenBlock("root")};
};

QString TRequestManager::EscapeValue(const QString& fValue)
{
    // "%" goes first, or the "%" of the other escapes would itself be escaped. ">" needs none,
    // because an item is split at its first ">" only, which ends the key.
    return QString(fValue).replace('%', "%25").replace(' ', "%20").replace('+', "%2B").replace('<', "%3C");
}

QString TRequestManager::PackedRequest(const QString& fLanguage, const QString& fTagType, int fKey,
                                       const QString& fValue)
{
    // "EN", "%C", 7 and "J.S. Bach" give "EN%C<7>J.S.%20Bach". The language must have exactly two
    // characters, since GetSearch cuts it off by length.
    return fLanguage + fTagType + '<' + QString::number(fKey) + '>' + EscapeValue(fValue);
}

QByteArray TRequestManager::GetSearch(const QString& fRequest)
{
    // Segments and escapes share the "%", and only the next character tells them apart. A new
    // escape must therefore begin with a digit, and a new kind of segment must not.
    static const QRegularExpression segmentStart(R"(%(?!\d))"); // a digit follows in an escape
    const QString language = fRequest.left(2);
    TAnswer answer;
    answer.AddText("lang", language);

    for (const QString& segment : fRequest.mid(2).split(segmentStart, Qt::SkipEmptyParts)) {
        TItems items;
        for (const QString& item : SplitToStrings(segment.mid(1), "<", true, false)) {
            // The value is unescaped only now, after the splits; done earlier, a "<" within a
            // title would begin a new item.
            const auto [key, value] = SplitAtFirst(item, ">", false);
            items.append({key, UnescapeValue(value)});
        }
        // Empty parts were skipped, so there is a first character. A segment with another letter
        // is passed over without an answer.
        if (segment.front() == 'C')
            AnswerComposers(answer, language, items);
        else if (segment.front() == 'P')
            AnswerPerformers(answer, language, items);
        else if (segment.front() == 'I')
            AnswerCompositions(answer, language, items);
    }
    return answer.Document();
}

TReferenceDataComposers TRequestManager::ComposersIn(const QString& fLanguage)
{
    // Made anew for each question, so a change of UseAnyWordFallback counts from the next one on.
    TReferenceDataComposers composers(oTables, fLanguage);
    composers.UseAnyWordFallback = UseAnyWordFallback;
    return composers;
}

void TRequestManager::AnswerComposers(TAnswer& fAnswer, const QString& fLanguage, const TItems& fItems)
{
    fAnswer.AddList("composers", fItems, [&](const auto& fItem) {
        auto records = ComposersIn(fLanguage).FindString(fItem.second);
        // The marker stands in as a record, so an item without a match still gets its row under
        // its own key.
        if (records.isEmpty())
            records.append({.Name = NotFoundMarker});
        // A lone composer found by one word of the name is marked, so that cleaning asks before it writes him.
        if (records.size() == 1 && records[0].ByAnyWord) {
            fAnswer.AddRow(
                "composer",
                {{"key", fItem.first}, {"name", records[0].Name}, {"period", records[0].Period}, {"ask", "Y"}});
            return;
        }
        for (const TRefComposerRecord& record : records)
            fAnswer.AddRow("composer", {{"key", fItem.first}, {"name", record.Name}, {"period", record.Period}});
    });
}

void TRequestManager::AnswerPerformers(TAnswer& fAnswer, const QString& fLanguage, const TItems& fItems)
{
    fAnswer.AddList("performers", fItems, [&](const auto& fItem) {
        auto records = TReferenceDataAlbumArtists(oTables, fLanguage, Format).FindString(fItem.second);
        if (records.isEmpty())
            records.append({.Name = NotFoundMarker});
        for (const TRefAlbumArtistsRecord& record : records)
            fAnswer.AddRow("performer",
                           {{"key", fItem.first}, {"name", record.Name}, {"role", record.Roles.join(';')}});
    });
}

void TRequestManager::AnswerCompositions(TAnswer& fAnswer, const QString& fLanguage, const TItems& fItems)
{
    // The status serves as the index, so the markers must stand in the order of its values. A new
    // status needs an entry here and in the array of AnswerQuery.
    const QString markers[] = {{}, NotFoundMarker, ComposerNotFoundMarker, ComposerNoCatalogMarker};
    fAnswer.AddList("compositions", fItems, [&](const auto& fItem) {
        auto found = TReferenceCompositions(oTables, fLanguage).FindString(fItem.second);
        // The marker replaces the records but the status stays, which keeps the marker row from
        // being given "ask" below.
        if (found.Status != eqrfound)
            found.Records = {{.Name = markers[found.Status]}};
        // A lone candidate that the title may not mean is marked, so that cleaning asks before it writes it.
        if (found.Records.size() == 1 && found.Status == eqrfound && !found.Sure) {
            fAnswer.AddRow("composition", {{"key", fItem.first}, {"name", found.Records[0].Name}, {"ask", "Y"}});
            return;
        }
        for (const TReferenceCompositionRecord& record : found.Records)
            fAnswer.AddRow("composition", {{"key", fItem.first}, {"name", record.Name}});
    });
}

QByteArray TRequestManager::SearchSimple(const QString& fQuery)
{
    QHash<QString, QString> parameters;
    // Parameters are parted at "+", so a plus within a value has to come as "%2B". The topic "%I"
    // passes through UnescapeValue unchanged, as it is none of the escapes. If a letter is
    // repeated, its last value counts.
    for (const QString& parameter : SplitToList(SplitAtFirst(fQuery, "?", false).Right, "+")) {
        const auto [letter, value] = SplitAtFirst(parameter, "=", false);
        parameters.insert(letter, UnescapeValue(value));
    }
    TAnswer answer;
    // AnswerQuery returns a status only before it has written anything, so the document holds a
    // list or a status and not both.
    if (const QString status = AnswerQuery(answer, parameters); !status.isEmpty())
        answer.AddText("status", status);
    return answer.Document();
}

/// Writes the list, or gives the status that takes its place.
QString TRequestManager::AnswerQuery(TAnswer& fAnswer, const QHash<QString, QString>& fParameters)
{
    const QString topic = fParameters.value("T");
    const QString input = fParameters.value("I");
    const QString language = fParameters.value("L").left(2);
    const QString format = fParameters.value("F").left(2);
    // Only "%I" may come without input; a "%G" query must carry some as well.
    if (language.size() < 2 || (input.isEmpty() && topic != "%I"))
        return BadQueryStatus;

    // With "*" as input, "%C" and "%P" fall through to the bad query status, while "%I" hands it
    // on to ListAnswer.
    if (topic == "%C" && input != "*") {
        const auto records = ComposersIn(language).ListAnswer(input);
        if (records.isEmpty())
            return NoResultStatus;
        fAnswer.AddList("composers", records, [&](const TRefComposerRecord& fRecord) {
            fAnswer.AddRow("composer", {{"name", fRecord.Name}, {"period", fRecord.Period}});
        });
    } else if (topic == "%P" && input != "*" && format.size() == 2) {
        // The name order comes from the query's own F, not from the member Format that GetSearch
        // uses.
        const auto records = TReferenceDataAlbumArtists(oTables, language, format).ListAnswer(input);
        if (records.isEmpty())
            return NoResultStatus;
        fAnswer.AddList("performers", records, [&](const TRefAlbumArtistsRecord& fRecord) {
            // Two roles become "[a][b]". Without the test for an empty list, no role at all would
            // be written as "[]".
            const QString roles = fRecord.Roles.isEmpty() ? QString() : '[' + fRecord.Roles.join("][") + ']';
            fAnswer.AddRow("performer", {{"name", fRecord.Name}, {"role", roles}});
        });
    } else if (topic == "%I") {
        const auto found = TReferenceCompositions(oTables, language).ListAnswer(fParameters.value("C"), input);
        const QString statuses[] = {{}, NoResultStatus, UnknownComposerStatus, NoCatalogStatus};
        if (found.Status != eqrfound)
            return statuses[found.Status];
        fAnswer.AddList("compositions", found.Records,
                        [&](const auto& fOne) { fAnswer.AddText("composition", fOne.Name); });
    } else if (topic == "%G") {
        fAnswer.AddList(
            "composers", TReferenceCompositions(oTables, language).SearchComposersWithCatalog(),
            [&](const auto& fOne) { fAnswer.AddText("composer", fOne.first + ';' + QString::number(fOne.second)); });
    } else {
        return BadQueryStatus;
    }
    return {};
}

} // namespace quorlin
