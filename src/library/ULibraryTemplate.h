// Every library starts as a copy of the template in the user's data folder.
#pragma once

#include "platform/desktop/UFolders.h"

namespace quorlin {

/// The file that the setting "database//template" names.
QString LibraryTemplateFile(const QString& fAppName = ProductName);

/// Makes the file an empty library, and empties its full-text index. False, with the file as it was, when the copy
/// fails or any program has the library open, this one included.
[[nodiscard]] bool CopyLibraryTemplate(const QString& fLibraryFile, const QString& fAppName = ProductName);

} // namespace quorlin
