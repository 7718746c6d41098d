/*
 * Finds places in a text and inserts text at them, counting in characters as a user sees them
 * instead of in UTF-16 units. The finders turn the user's numbers into a TSpan of string indexes,
 * and length 0 stands for nothing found. Text searches go through BuildSearchPattern and then
 * FindMatches, which reports a failed pattern separately from one without matches. InsertText and
 * FindByPosition rely on IndexAfter to keep an index inside the text and out of surrogate pairs.
 */
#include "textrules/UTextRoutines.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"

namespace quorlin {

namespace {

/// Stands for a blank that the clean-up must not merge.
constexpr QChar ProtectedBlank = u'\x7F';

qsizetype CharacterCount(const QString& fText)
{
    // A surrogate pair counts once, through its high half. CR LF counts as two.
    return std::ranges::count_if(fText, [](QChar fUnit) { return !fUnit.isLowSurrogate(); });
}

/// The index behind that many characters, kept inside the text and never in the middle of a pair or a line break.
qsizetype IndexAfter(const QString& fText, qint64 fCharacters)
{
    qsizetype index = 0;
    for (; fCharacters > 0 && index < fText.size(); --fCharacters)
        index += fText[index].isHighSurrogate() && index + 1 < fText.size() ? 2 : 1;
    // In "a\r\nb", two characters lead to index 2, between CR and LF, so the result is 1, in front
    // of the break. A count of zero or less gives 0.
    return index > 0 && QStringView(fText).mid(index - 1).startsWith(CRLF) ? index - 1 : index;
}

/// A blank stands for any white space inside a line.
qsizetype IndexOfSeparator(const QString& fText, QChar fSeparator, qsizetype fFrom)
{
    static const QRegularExpression blank(R"(\h)");
    return fSeparator == ' ' ? fText.indexOf(blank, fFrom) : fText.indexOf(fSeparator, fFrom, Qt::CaseInsensitive);
}

} // namespace

QString NormalizeLines(const QString& fText)
{
    QString text = ToEditorLineBreaks(fText);
    // A final line break would make a single line look like several and have its leading blanks
    // trimmed.
    if (text.endsWith('\n'))
        text.chop(1);
    const QStringList lines = SplitToStrings(text, "\n", text.contains('\n'), true);
    QString result;
    for (const QString& line : lines)
        result += RegexReplace(R"(\s{2,6})", line, " ") + CRLF;
    return result;
}

QString TrimRight(QString fText)
{
    while (!fText.isEmpty() && fText.back().isSpace())
        fText.chop(1);
    return fText;
}

QString InsertText(const QString& fText, const QString& fTarget, TEnumStrParameter fWhere, const QString& fSeparator,
                   int fOffset)
{
    if (fWhere == espReplace)
        return fText;
    // Two blanks take the place of the two characters of CR LF, so offsets counted from the end
    // still fit: "ab\r\n" with "x" at the end becomes "ab x".
    QString result = fTarget.endsWith(CRLF) ? fTarget.chopped(2) + "  " : fTarget;
    QString piece = fWhere == espBegin ? fText + fSeparator : fSeparator + fText;
    piece.replace(' ', ProtectedBlank);
    // At the beginning, offsets 0 and 1 both mean in front of the first character. At the end, the
    // offset is the number of characters left behind the insertion, and one that is too large
    // leads to the start.
    if (fWhere == espBegin)
        result.insert(IndexAfter(result, qint64(fOffset) - 1), piece);
    else if (fWhere == espEnd)
        result.insert(IndexAfter(result, CharacterCount(result) - fOffset), piece);
    // The blanks of the new text are still marked here, so neither the trimming nor the merging
    // touches them.
    return RegexReplace(R"([^\S\r\n]{2,12})", result.trimmed(), " ").replace(ProtectedBlank, ' ');
}

QString PadLeading(int fNumber, const QString& fLeading)
{
    const QString number = QString::number(fNumber);
    // The width is two, so 5 becomes "05" and 105 stays.
    return fLeading.isEmpty() ? number : number.rightJustified(2, fLeading == " " ? ' ' : '0');
}

QString WildcardToRegex(const QString& fText)
{
    QString pattern;
    for (const QChar character : fText)
        pattern += character == '*' ? ".*?" : character == '?' ? "." : RegexEscape(character);
    // A lazy ".*?" at the very end would match nothing, so its '?' is dropped: "Op*" becomes
    // "Op.*" and takes the rest of the line.
    return fText.endsWith('*') ? pattern.chopped(1) : pattern;
}

QRegularExpression BuildSearchPattern(const TRuleFields& fFields, bool fAcceptEmpty)
{
    const TEnumStrParameter kind = fFields.Parameter(2);
    const QString text = fFields.Text(1);
    QString pattern = kind == espRegEx ? text : kind == espWildcard ? WildcardToRegex(text) : RegexEscape(text);
    // The group makes both word boundaries apply to each alternative of an expression such as
    // "a|b".
    if (fFields.Boolean(4))
        pattern = R"(\b(?:)" + pattern + R"()\b)";

    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    options.setFlag(QRegularExpression::CaseInsensitiveOption, !fFields.Boolean(3));
    // PCRE accepts these settings just at the start of a pattern, so they go in front of the
    // user's text.
    return QRegularExpression(
        QString("(*LIMIT_MATCH=100000)(*ANYCRLF)") + (fAcceptEmpty ? "" : "(*NOTEMPTY)") + pattern, options);
}

std::optional<QList<QRegularExpressionMatch>> FindMatches(const QRegularExpression& fPattern, const QString& fText)
{
    if (!fPattern.isValid())
        return std::nullopt;
    QList<QRegularExpressionMatch> matches;
    QRegularExpressionMatchIterator next = fPattern.globalMatch(fText);
    while (next.hasNext())
        matches.append(next.next());
    // The iterator looks one match ahead, so a search that gave up halfway shows here, after the
    // loop. The matches found until then are dropped.
    return next.isValid() ? std::optional(matches) : std::nullopt;
}

TSpan FindDelimited(const QString& fText, const QString& fPair, bool fInclude, int fOccurrence)
{
    if (fPair.size() < 2 || fOccurrence < 1)
        return {};
    // Neither a pair nor what it holds reaches into another value.
    const QString pattern = "(*ANYCRLF)(?i)(?-s)" + RegexEscape(fPair[0]) + ".*?" + RegexEscape(fPair[1]);
    // Kept between calls, so searching many texts for the same pair does not compile the pattern
    // each time. Each thread has its own.
    thread_local QRegularExpression compiled;
    compiled.setPattern(pattern);
    const auto matches = FindMatches(compiled, fText).value_or(QList<QRegularExpressionMatch>());
    if (fOccurrence > matches.size())
        return {};
    const TSpan whole = TSpan::Of(matches[fOccurrence - 1]);
    // For "Aria (live)" and "()", the whole is {5, 6} and the inside {6, 4}. An empty "()" gives
    // length 0, which counts as not found.
    return fInclude ? whole : TSpan{whole.Start + 1, whole.Length - 2};
}

TSpan FindSeparatedPart(const QString& fText, const QString& fSeparator, int fOccurrence, TEnumStrParameter fPart)
{
    if (fSeparator.isEmpty() || fOccurrence < 1 || (fPart != espBegin && fPart != espEnd))
        return {};
    qsizetype index = -1;
    for (int found = 0; found < fOccurrence; ++found) {
        index = IndexOfSeparator(fText, fSeparator.front(), index + 1);
        if (index < 0)
            return {0, fPart == espBegin ? fText.size() : 0};
    }
    // For the second "-" in "a-b-c", the index is 3: the part before is "a-b", the part behind is
    // "c".
    return fPart == espBegin ? TSpan{0, index} : TSpan{index + 1, fText.size() - index - 1};
}

TSpan FindByPosition(const QString& fText, TEnumStrParameter fFrom, int fLength, int fOffset)
{
    // From the end, offset 1 is the last character: in "abcdef", length 2 and offset 1 give 6 - 1
    // - 2 + 2 = 5, so "ef" is found. A result before the start is raised to 1.
    const qint64 first = std::max<qint64>(fFrom == espEnd ? CharacterCount(fText) - fOffset - fLength + 2 : fOffset, 1);
    const qsizetype start = IndexAfter(fText, first - 1);
    return {start, std::max<qsizetype>(IndexAfter(fText, first - 1 + fLength) - start, 0)};
}

} // namespace quorlin
