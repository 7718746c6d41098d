#pragma once

#include "platform/desktop/UFolders.h"

#include <QStringList>

namespace quorlin {

/// Copies into the user's data folder whatever is missing there: the settings of all four programs, the library
/// template, reference data, flavors and pictures. Nothing is overwritten. Gives the paths that it could not create.
QStringList PrepareDataFolder(const QString& fAppName = ProductName);

} // namespace quorlin
