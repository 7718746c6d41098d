// Text from files, tags, names, settings and services, shown where Qt would read markup into it.
#pragma once

#include <QString>

namespace quorlin {

/// A tool tip that shows the text as it stands, line breaks included. Qt renders any tip that looks like HTML,
/// pictures and all, and a picture's source may name /dev/zero or a pipe. Very long texts are cut, with an ellipsis.
/// Labels that show such text take Qt::PlainText as their format instead.
QString PlainToolTip(const QString& fText);

/// Rich text from outside, such as the news of a new version, as Qt may safely render it: the tags that format text
/// stay, without their attributes, but for a font's colour and size. Pictures, links, style sheets and every other
/// tag go, and with them all that could make Qt open a file: their texts stay as plain text.
QString SafeRichText(const QString& fHtml);

/// What SafeRichText gave, cut to at most that many characters without leaving part of a tag, an entity or a
/// character behind.
QString CutSafeRichText(const QString& fSafe, qsizetype fMaxLength);

} // namespace quorlin
