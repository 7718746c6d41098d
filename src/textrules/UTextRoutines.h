// Finding and inserting, for both engines. Offsets and lengths given by the user count characters from 1.
#pragma once

#include "textrules/UStrFormatingActionTypes.h"

#include <QRegularExpression>

namespace quorlin {

/// A place in a text.
struct TSpan
{
    qsizetype Start = 0;
    qsizetype Length = 0;

    static TSpan Of(const QRegularExpressionMatch& fMatch) { return {fMatch.capturedStart(), fMatch.capturedLength()}; }
    QString In(const QString& fText) const { return fText.mid(Start, Length); }
    QString Replaced(QString fText, const QString& fNew = {}) const { return fText.replace(Start, Length, fNew); }
};

/// Merges runs of blanks, trims the lines of a text that has several, and ends every line with CR LF.
QString NormalizeLines(const QString& fText);
QString TrimRight(QString fText);

/// Puts a text at the beginning or the end of the target, or in its place. The target's doubled blanks are merged, and
/// so is a line break at its end; the blanks of the new text and the line breaks between values stay.
QString InsertText(const QString& fText, const QString& fTarget, TEnumStrParameter fWhere, const QString& fSeparator,
                   int fOffset);
/// The leading is empty, "0" or a blank.
QString PadLeading(int fNumber, const QString& fLeading);

QString WildcardToRegex(const QString& fText);
/// The pattern of a text search's fields. It gives up on a text for which it would take too long.
QRegularExpression BuildSearchPattern(const TRuleFields& fFields, bool fAcceptEmpty);
/// Nothing when the pattern is invalid or gave up.
std::optional<QList<QRegularExpressionMatch>> FindMatches(const QRegularExpression& fPattern, const QString& fText);

// Each gives a span without length when there is nothing.
TSpan FindDelimited(const QString& fText, const QString& fPair, bool fInclude, int fOccurrence);
/// With too few separators, the part before is the whole text.
TSpan FindSeparatedPart(const QString& fText, const QString& fSeparator, int fOccurrence, TEnumStrParameter fPart);
TSpan FindByPosition(const QString& fText, TEnumStrParameter fFrom, int fLength, int fOffset);

} // namespace quorlin
