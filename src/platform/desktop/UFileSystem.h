// What the system knows about files and folders.
#pragma once

#include <QStringList>

#include <compare>
#include <optional>

namespace quorlin {

/// What makes a file the same file under every name.
struct TFileIdentity
{
    quint64 Device = 0;
    quint64 Inode = 0;

    auto operator<=>(const TFileIdentity&) const = default;
};

/// Follows links; nothing for a missing file.
std::optional<TFileIdentity> FileIdentity(const QString& fPath);
bool IsSameFile(const QString& fFirst, const QString& fSecond);

/// Nothing when the path is not a regular file or cannot be read to its end.
std::optional<QByteArray> ReadWholeFile(const QString& fPath);

/// True when the file is missing, cannot be opened for reading and writing, or is locked by another process.
bool IsFileLocked(const QString& fPath);

/// The leading part of an absolute path that names the drive it lies on, with a trailing slash.
QString MountPointOf(const QString& fPath);

/// The names in one folder, unsorted.
struct TFolderListing
{
    QStringList Files; // regular files, and links to them
    QStringList Folders;
    QStringList LinkedFolders;
    QStringList Unusable;        // devices, pipes, broken links, and files whose names are not UTF-8
    QStringList UnusableFolders; // names that are not UTF-8
    QStringList BadNames;        // those of both that are not UTF-8, shown with replacement characters
};

/// Nothing when the folder cannot be read to its end.
std::optional<TFolderListing> ListFolder(const QString& fFolder);

} // namespace quorlin
