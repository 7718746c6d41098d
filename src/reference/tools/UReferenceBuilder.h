#pragma once

#include <QStringList>

namespace quorlin {

/// Makes a reference database from the text files that docs/reference-data.md describes. Gives what is wrong with
/// them, each as "file:line: reason"; the database is written only when nothing is.
QStringList BuildReferenceDatabase(const QString& fSourceFolder, const QString& fDatabase);

} // namespace quorlin
