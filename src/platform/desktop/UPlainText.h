// Text from files, tags, names, settings and services, shown where Qt would read markup into it.
#pragma once

#include <QString>

namespace quorlin {

/// A tool tip that shows the text as it stands, line breaks included. Qt renders any tip that looks like HTML,
/// pictures and all, and a picture's source may name /dev/zero or a pipe. Very long texts are cut, with an ellipsis.
/// Labels that show such text take Qt::PlainText as their format instead.
QString PlainToolTip(const QString& fText);

} // namespace quorlin
