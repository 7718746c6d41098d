// The ripper keeps the tags of each disc in a track list that is named after the disc's CDDB id.
#pragma once

#include "platform/desktop/UFolders.h"
#include "tagio/UAudioDataClass.h"

namespace quorlin {

/// With a trailing slash. It is created when missing.
QString RipDataDirectory(const QString& fAppName = ProductName);
/// Empty for an id that is blank or would lead out of that folder.
QString DiscFileName(const QString& fDiscId, const QString& fAppName = ProductName);

/// False without a disc id, and after telling the user that the file cannot be written.
bool SaveDiscFile(const QString& fDiscId, const TAudioDataList& fTracks, const QString& fAppName = ProductName);

} // namespace quorlin
