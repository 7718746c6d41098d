// Finding the picture file that stands for an album.
#pragma once

#include <QString>

#include <optional>

namespace quorlin {

/// A cover reference as a library stores it. The folders end with a slash.
struct TCoverRecord
{
    /// The folders may then begin with "../", which stands for the drive.
    bool IsPortable = false;
    /// The mount point of a portable library.
    QString DriveLetter;
    QString AudioDir;
    QString AudioName;
    QString CoverDir;
    QString CoverName;
};

/// The path that is to replace the stored one; nothing when that is good, or when there is no better.
std::optional<QString> ResolveCoverFile(const TCoverRecord& fCover);

/// The folder's only picture, else one with a usual name or the album's. When several pictures leave the choice open,
/// the folder is shown to the user.
std::optional<QString> FindCoverInFolder(const QString& fFolder, const QString& fAlbum);

} // namespace quorlin
