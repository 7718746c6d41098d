/*
 * Asks the system about files and folders, mostly through POSIX calls, which give device numbers,
 * locks and the raw bytes of names. Device and inode make up a file's identity, on which both the
 * comparison of files and the search for a mount point rest. Most failures come back as an empty
 * optional, while a file that cannot be opened counts as locked.
 */
#include "platform/desktop/UFileSystem.h"

#include "platform/desktop/UFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorlin {

namespace {

unsigned char EntryType(DIR* fFolder, const char* fName, int fFlags)
{
    struct stat status = {};
    if (::fstatat(::dirfd(fFolder), fName, &status, fFlags) != 0)
        return DT_UNKNOWN;
    return IFTODT(status.st_mode);
}

void AddEntry(TFolderListing& fListing, DIR* fFolder, const dirent& fEntry)
{
    const QByteArrayView bytes(static_cast<const char*>(fEntry.d_name));
    if (bytes == "." || bytes == "..")
        return;

    unsigned char type = fEntry.d_type;
    // Some file systems leave the type out of the entry, so it is asked for separately.
    if (type == DT_UNKNOWN)
        type = EntryType(fFolder, fEntry.d_name, AT_SYMLINK_NOFOLLOW);
    const bool isLink = type == DT_LNK;
    // Now follows the link. For a broken one this gives DT_UNKNOWN, which puts it among the
    // unusable.
    if (isLink)
        type = EntryType(fFolder, fEntry.d_name, 0);

    const QString name = QString::fromUtf8(bytes);
    // A byte that is not UTF-8 becomes a replacement character, which encodes to three other
    // bytes, so the way back gives a different name.
    if (QByteArrayView(name.toUtf8()) != bytes) {
        (type == DT_DIR ? fListing.UnusableFolders : fListing.Unusable).append(name);
        fListing.BadNames.append(name);
    } else if (type == DT_DIR) {
        (isLink ? fListing.LinkedFolders : fListing.Folders).append(name);
    } else {
        (type == DT_REG ? fListing.Files : fListing.Unusable).append(name);
    }
}

} // namespace

std::optional<TFileIdentity> FileIdentity(const QString& fPath)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(fPath).constData(), &status) != 0)
        return std::nullopt;
    return TFileIdentity{status.st_dev, status.st_ino};
}

bool IsSameFile(const QString& fFirst, const QString& fSecond)
{
    const auto first = FileIdentity(fFirst);
    // Two missing files would compare as equal, both being empty, so the first must exist.
    return first && first == FileIdentity(fSecond);
}

std::optional<QByteArray> ReadWholeFile(const QString& fPath)
{
    QFile file(fPath);
    if (!QFileInfo(fPath).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // After a failure readAll still gives the bytes it got; only the error tells that some are
    // missing.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool IsFileLocked(const QString& fPath)
{
    const int file = ::open(QFile::encodeName(fPath).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return true;
    const auto closer = qScopeGuard([file] { ::close(file); });

    // Linux has two kinds of lock that do not see each other.
    struct flock range = {.l_type = F_WRLCK, .l_whence = SEEK_SET};
    // Only asks, without locking. The length of zero means up to the end, so the whole file is
    // covered.
    if (::fcntl(file, F_GETLK, &range) == 0 && range.l_type != F_UNLCK)
        return true;
    // This does take the lock when it is free; closing the file gives it back at once.
    return ::flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

QString MountPointOf(const QString& fPath)
{
    const auto parentOf = [](const QString& fFolder) { return QFileInfo(fFolder).path(); };
    QString folder = QDir::cleanPath(QFileInfo(fPath).absoluteFilePath());
    // A path that does not exist yet is judged by its nearest existing folder.
    while (folder.size() > 1 && !QFileInfo(folder).isDir())
        folder = parentOf(folder);

    const auto deviceOf = [](const QString& fFolder) { return FileIdentity(fFolder).value_or(TFileIdentity{}).Device; };
    const quint64 device = deviceOf(folder);
    // Climbs until the parent lies on another device: /mnt/usb/a/b gives /mnt/usb/ when a drive is
    // mounted there.
    while (folder.size() > 1 && deviceOf(parentOf(folder)) == device)
        folder = parentOf(folder);
    return WithTrailingSlash(folder);
}

std::optional<TFolderListing> ListFolder(const QString& fFolder)
{
    // Through ".", so that a folder which can be listed but not entered counts as unreadable.
    DIR* folder = fFolder.isEmpty() ? nullptr : ::opendir(QFile::encodeName(fFolder + "/.").constData());
    if (!folder)
        return std::nullopt;
    const auto closer = qScopeGuard([folder] { ::closedir(folder); });

    TFolderListing listing;
    // A null entry means the end or an error, and only errno tells which. It is cleared before
    // each call, as AddEntry may have set it.
    for (errno = 0; const dirent* entry = ::readdir(folder); errno = 0)
        AddEntry(listing, folder, *entry);
    if (errno != 0)
        return std::nullopt;
    return listing;
}

} // namespace quorlin
