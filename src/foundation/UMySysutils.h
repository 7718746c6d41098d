// Paths and files. Paths compare exactly and are never trimmed; extensions and cover names ignore case.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class QFileInfo;

namespace quorlin {

/// The folder with its trailing slash; empty for a bare name.
QString ExtractFilePath(const QString& fPath);
QString ExtractFileName(const QString& fPath);
/// The name's extension with its dot, as it is spelled; empty without one.
QString ExtractFileExt(const QString& fPath);
/// The extension in lower case and without its dot.
QString FileExtension(const QString& fPath);
/// The new extension comes with its dot.
QString ChangeFileExt(const QString& fPath, const QString& fExtension);
QString FileNameWithoutExt(const QString& fPath);

struct TFolderAndName
{
    QString Folder; // without a trailing slash
    QString Name;
};
TFolderAndName SplitFolderAndName(const QString& fPath);

/// True for a name that, put behind a folder, stays inside it.
bool IsPlainFileName(const QString& fName);

/// "Disc_01.flac" for "Disc.flac", then "Disc_02.flac".
QString NextNumberedFileName(const QString& fPath);
/// The path itself, or the first numbered one that no file has.
QString UniqueFileName(const QString& fPath);
/// Follows the relative path from the folder, step by step; a trailing slash is kept.
QString ResolveRelativePath(const QString& fBaseFolder, const QString& fRelativePath);
/// The file's place under another root. Counted from their drives, the root takes the place of as many of the file's
/// folders as it is deep. Unchanged when the file is missing or the root was to be created and cannot be.
QString RebaseFilePath(const QString& fNewRoot, const QString& fPath, bool fCreateRoot);

/// Replaces the target only with a complete copy, and never copies a file onto itself.
[[nodiscard]] bool CopyFileByStream(const QString& fSource, const QString& fTarget);
/// The same, after creating the target's folder. An existing target that is to be kept gives False.
[[nodiscard]] bool CopyFileTo(const QString& fSource, const QString& fTarget, bool fKeepExisting);

/// The folder's only picture, else the JPEG of the preferred name, else one named cover, front or folder.
std::optional<QString> FindCoverPicture(const QString& fFolder, const QString& fPreferredName);

/// The time of the last change; invalid when it cannot be read.
QDateTime FileAgeDate(const QString& fPath);
/// 1 January 1900 for a missing file. Both take the file's details, so that a caller asking for several
/// facts of one file reads them from the drive once.
QDateTime FileLastAccessTime(const QFileInfo& fFile);
/// The birth time where the drive keeps one, else the last change; 1 January 1900 for a missing file.
QDateTime FileCreationTime(const QFileInfo& fFile);

} // namespace quorlin
