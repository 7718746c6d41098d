// The rows of the error grid: what the library's checks report, and how the follow-up commands read them.
#pragma once

#include "library/tables/ULibraryFeedback.h"

#include <QStringList>

namespace quorlin {

/// The value of a row for a file that has several titles.
inline const QString DuplicateFileValue = QStringLiteral("fm");

/// The audio file of a row: its text without a leading "(...)", which numbers or qualifies it.
QString AudioFileOfErrorRow(const QString& fText);
/// A row for a line "file (X n)" of the duplicate check; nothing for another line.
std::optional<TErrorEntry> DuplicateErrorEntry(const QString& fLine);
/// The folders of the rows for duplicated files, each once, in order.
QStringList FoldersOfDuplicates(const QList<TErrorEntry>& fRows);
/// The folders of these rows' files, sorted ignoring case, each once.
QStringList FoldersOfErrorRows(const QList<TErrorEntry>& fRows);
/// The error log as a text file: file, type and value of each row, then an empty line.
QByteArray ErrorLogText(const QList<TErrorEntry>& fRows);

} // namespace quorlin
