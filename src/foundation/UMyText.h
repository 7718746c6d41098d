// Splitting, joining, capitalising and matching text.
#pragma once

#include <QStringList>

#include <optional>

namespace quorlin {

/// The line break inside values: in records, tags and tables. Editors and the clipboard use "\n".
inline const QString CRLF = QStringLiteral("\r\n");

/// Every line break, of whichever kind, as CR LF.
QString ToStoredLineBreaks(const QString& fText);
/// Every line break, of whichever kind, as LF.
QString ToEditorLineBreaks(const QString& fText);

// Splitting and joining

/// An empty text gives no parts, even when empty parts are kept.
QStringList SplitToStrings(const QString& fText, const QString& fSeparator, bool fTrim, bool fKeepEmpty);
/// The parts that are not empty, untrimmed.
QStringList SplitToList(const QString& fText, const QString& fSeparator);
/// The same list with its parts trimmed and the empty ones dropped.
QString NormalizeDelimitedList(const QString& fText, const QString& fSeparator);
QString JoinStrings(const QStringList& fList, const QString& fSeparator);

struct TTextHalves
{
    QString Left;
    QString Right;
};
/// Without the separator, the whole text is the left half.
TTextHalves SplitAtFirst(const QString& fText, const QString& fSeparator, bool fTrim);

/// Skips delimiters from the zero-based position, gives the text up to the next one and moves just past that.
QString TakeNextToken(const QString& fText, qsizetype& fPosition, QStringView fDelimiters);
qsizetype CountDelimiters(const QString& fText, QStringView fDelimiters);
/// Occurrences that do not overlap.
qsizetype CountOccurrences(const QString& fPart, const QString& fText);
/// The words, and each delimiter as an item of its own.
QStringList SplitAtCharSet(const QString& fText, QStringView fDelimiters);
/// Each part keeps its delimiter; the remainder comes last, also when empty.
QStringList SplitAfterDelimiter(const QString& fDelimiter, const QString& fText);
/// The last parts of SplitAfterDelimiter; empty unless the text has more parts than that.
QString LastPieces(const QString& fDelimiter, const QString& fText, qsizetype fCount);
/// Trimmed; the whole text unchanged when the character does not occur.
QString TextAfterLast(const QString& fText, QChar fCharacter);
/// "Bach" for "Bach, Johann Sebastian (1685-1750)".
QString NameBeforeComma(const QString& fText);
/// The lines that are not blank, joined by CR LF.
QString RemoveBlankLines(const QString& fText);
/// The trimmed text and the suffix, or empty for a blank text.
QString TrimWithSuffix(const QString& fText, const QString& fSuffix);

// Codes of the period, genre and instrument trees

/// "01" for "01.02"; the root value for a top-level code.
QString ParentTreeCode(const QString& fCode, const QString& fRoot);

struct TNumberPrefix
{
    QString Number;
    QString Rest;
};
/// "01.02" and "Violin" for "(01.02) Violin"; nothing for a text that does not begin with such a code.
std::optional<TNumberPrefix> SplitNumberPrefix(const QString& fText);

// Case and letters. Words are looked up in the given lists ignoring case.

/// Trimmed and in lower case but for the first letter, which may follow a quote or a bracket.
QString CapitalizeFirst(const QString& fText);
/// CapitalizeFirst on every word; after the first word, those of the list stay as they are.
QString CapitalizeWords(const QString& fText, const QStringList& fExceptions = {});
/// The same, but those of the list are written in lower case.
QString CapitalizeWordsPlayer(const QString& fText, const QStringList& fExceptions = {});
QString TitleCaseWithLists(const QString& fText, const QStringList& fLowerCaseWords,
                           const QStringList& fUpperCaseWords);
/// One character for one, so positions in the result are positions in the text.
QString RemoveDiacritics(const QString& fText);

// Regular expressions: case counts, and "." also matches line breaks. Patterns are the program's own.

QString RegexFirstMatch(const QString& fText, const QString& fExpression, bool fGreedy = true);
/// With substitution, "$1" or "\1" in the replacement stands for a group and "$0" or "$&" for the match.
QString RegexReplace(const QString& fExpression, const QString& fText, const QString& fReplacement,
                     bool fUseSubstitution = false);
/// The text as a literal pattern, in which a blank matches any white space.
QString RegexEscape(const QString& fText);

// Messages and character sets

/// Fills "%s" and "%d" in order. One pass, so a "%s" inside a value is only text.
QString FormatText(const QString& fFormat, const QStringList& fValues);

QString DecodeWindows1252(QByteArrayView fBytes);
/// Nothing when the text has a character that Windows-1252 lacks.
std::optional<QByteArray> EncodeWindows1252(QStringView fText);
/// Text of unknown origin: by its byte-order mark, else UTF-8 when it is valid as such, else Windows-1252.
QString DecodeText(QByteArrayView fBytes);

} // namespace quorlin
