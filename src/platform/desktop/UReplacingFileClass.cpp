#include "platform/desktop/UReplacingFileClass.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace quorlin {

namespace {

constexpr qint64 CopyBlockSize = 256 * 1024;
constexpr int MaxLinkDepth = 40;
constexpr mode_t OwnerOnlyMode = 0600;
constexpr char TemporaryPrefix[] = ".quorlin-";
constexpr char TemporarySuffix[] = ".tmp";

constexpr std::string_view HostCharacters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ._-";
constexpr qsizetype MaxHostLength = 64;

/// This machine's name as a temporary's name carries it: a folder may be shared with other machines, whose process
/// ids mean nothing here.
const QByteArray& HostTag()
{
    static const QByteArray tag = [] {
        char name[256] = {};
        QByteArray host = ::gethostname(name, sizeof name - 1) == 0 ? QByteArray(name) : QByteArray();
        for (char& character : host)
            if (HostCharacters.find(character) == std::string_view::npos)
                character = '_';
        return host.isEmpty() ? QByteArray("unnamed") : host.left(MaxHostLength);
    }();
    return tag;
}

/// Who wrote a temporary, as its name says: names of earlier versions carry no machine.
struct TWriter
{
    pid_t Process = 0;
    std::optional<std::string_view> Host;
};

/// The writer of a name that this class gives, or nothing for any other name: ".quorlin-PID-RANDOM-HOST.tmp", and
/// ".quorlin-PID-RANDOM.tmp" from earlier versions.
std::optional<TWriter> WriterOf(const char* fName)
{
    const std::string_view name(fName);
    const std::string_view prefix(TemporaryPrefix), suffix(TemporarySuffix);
    if (!name.starts_with(prefix) || !name.ends_with(suffix))
        return std::nullopt;
    const std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == middle.size())
        return std::nullopt;
    const size_t hostDash = middle.find('-', dash + 1);
    const std::string_view random =
        middle.substr(dash + 1, hostDash == std::string_view::npos ? std::string_view::npos : hostDash - dash - 1);
    const auto isIn = [](std::string_view fText, std::string_view fAllowed) {
        return !fText.empty() && fText.find_first_not_of(fAllowed) == std::string_view::npos;
    };
    if (!isIn(middle.substr(0, dash), "0123456789") || !isIn(random, "0123456789abcdefghijklmnopqrstuvwxyz") ||
        dash > 9)
        return std::nullopt;
    TWriter writer{static_cast<pid_t>(std::stol(std::string(middle.substr(0, dash))))};
    if (hostDash != std::string_view::npos) {
        writer.Host = middle.substr(hostDash + 1);
        if (!isIn(*writer.Host, HostCharacters))
            return std::nullopt;
    }
    return writer;
}

/// Whether a living writer holds the temporary's lock. Where the file system has no locks, only its name can tell.
bool IsLocked(int fFolder, const char* fName)
{
    // For writing: where locks are emulated by record locks, as on NFS, an exclusive one needs it.
    const int descriptor = ::openat(fFolder, fName, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno != ENOENT;
    const bool locked = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return locked;
}

/// The path up to and including its last slash.
QByteArray FolderOf(const QByteArray& fPath)
{
    return fPath.contains('/') ? fPath.left(fPath.lastIndexOf('/') + 1) : "./";
}

/// Unlike a canonical path, this also follows a link whose target does not exist yet.
QByteArray FollowLinks(QByteArray fPath)
{
    char buffer[PATH_MAX];
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        const ssize_t length = ::readlink(fPath.constData(), buffer, sizeof buffer);
        if (length <= 0)
            break;
        const QByteArray link(buffer, length);
        fPath = link.startsWith('/') ? link : FolderOf(fPath) + link;
    }
    return fPath;
}

/// Access control lists and file managers' labels are extended attributes.
void CopyExtendedAttributes(const QByteArray& fSource, int fTarget)
{
    QByteArray names(std::max<ssize_t>(::listxattr(fSource.constData(), nullptr, 0), 0), 0);
    if (names.isEmpty() || ::listxattr(fSource.constData(), names.data(), names.size()) <= 0)
        return;
    QByteArray value(XATTR_SIZE_MAX, Qt::Uninitialized);
    for (const QByteArray& name : names.split('\0')) {
        const ssize_t size = ::getxattr(fSource.constData(), name.constData(), value.data(), value.size());
        if (size >= 0)
            ::fsetxattr(fTarget, name.constData(), value.constData(), size, 0);
    }
}

/// Best effort: FAT and many network drives know neither owners nor permissions.
void CopyAccessRights(const QByteArray& fSource, int fTarget)
{
    struct stat status = {};
    if (::stat(fSource.constData(), &status) != 0)
        return;
    if (::fchown(fTarget, status.st_uid, status.st_gid) != 0)
        std::ignore = ::fchown(fTarget, static_cast<uid_t>(-1), status.st_gid);
    CopyExtendedAttributes(fSource, fTarget);
    ::fchmod(fTarget, status.st_mode & ALLPERMS);
}

void SyncFolder(const QByteArray& fFolder)
{
    const int folder = ::open(fFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

bool RenameExclusively(const QByteArray& fSource, const QByteArray& fTarget)
{
    if (::renameat2(AT_FDCWD, fSource.constData(), AT_FDCWD, fTarget.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;

    // Some network and FUSE drives lack the flag.
    struct stat status = {};
    if (::lstat(fTarget.constData(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(fSource.constData(), fTarget.constData()) == 0;
}

} // namespace

TReplacingFile::TReplacingFile(const QString& fTarget, TAccess fAccess)
    : oTarget(FollowLinks(QFile::encodeName(fTarget))), oAccess(fAccess)
{
    if (oTarget.isEmpty() || oTarget.contains('\0')) {
        Fail(qt_error_string(ENOENT));
        return;
    }
    struct stat status = {};
    const bool exists = ::stat(oTarget.constData(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        Fail(qt_error_string(S_ISDIR(status.st_mode) ? EISDIR : EINVAL));
        return;
    }
    if (exists ? ::faccessat(AT_FDCWD, oTarget.constData(), W_OK, AT_EACCESS) != 0 : errno != ENOENT) {
        FailWithErrno();
        return;
    }

    // The name is not derived from the target's, which may already be as long as a name can be. It carries the
    // writer's process and machine, and the writer holds a lock on it, so that a later writer can tell a file left by
    // a killed one from one that is being written, also from another machine or another process namespace.
    RemoveStaleTemporaries(QFile::decodeName(FolderOf(oTarget)));
    const QByteArray path = FolderOf(oTarget) + TemporaryPrefix + QByteArray::number(::getpid()) + '-' +
                            QByteArray::number(QRandomGenerator::system()->generate64(), 36) + '-' + HostTag() +
                            TemporarySuffix;
    const mode_t mode = exists || fAccess == TAccess::OwnerOnly ? OwnerOnlyMode : DEFFILEMODE;
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) {
        FailWithErrno();
        return;
    }
    // Held until the file is committed, discarded or handed out by name; a file system without locks leaves the name
    // alone to tell.
    ::flock(descriptor, LOCK_EX | LOCK_NB);
    oTemporary = path;
    if (!oFile.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        Fail(oFile.errorString());
}

TReplacingFile::~TReplacingFile()
{
    oFile.close();
    if (!oTemporary.isEmpty())
        ::unlink(oTemporary.constData());
}

bool TReplacingFile::Write(QByteArrayView fBytes)
{
    if (!Ok() || fBytes.isEmpty())
        return Ok();
    // Straight to the system, whose reason for a failure ("No space left on device") is the one to show.
    const char* data = fBytes.data();
    qint64 left = fBytes.size();
    while (left > 0) {
        const ssize_t written = ::write(oFile.handle(), data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = ENOSPC;
        if (written <= 0)
            return FailWithErrno();
        data += written;
        left -= written;
    }
    return true;
}

bool TReplacingFile::CopyFrom(QIODevice& fSource, qint64 fCount)
{
    if (fCount < 0)
        return Fail(qt_error_string(EINVAL));
    QByteArray block(std::min(fCount, CopyBlockSize), Qt::Uninitialized);
    while (Ok() && fCount > 0) {
        const qint64 count = fSource.read(block.data(), std::min<qint64>(fCount, block.size()));
        if (count <= 0)
            return Fail(count < 0 ? fSource.errorString() : qt_error_string(ENODATA));
        Write(QByteArrayView(block).first(count));
        fCount -= count;
    }
    return Ok();
}

bool TReplacingFile::CopyFrom(const QString& fSourcePath)
{
    // Opening a pipe would block.
    if (const QFileInfo info(fSourcePath); !info.isFile())
        return Fail(qt_error_string(info.exists() ? EINVAL : ENOENT));
    QFile source(fSourcePath);
    return source.open(QIODevice::ReadOnly) ? CopyFrom(source, source.size()) : Fail(source.errorString());
}

bool TReplacingFile::Seek(qint64 fPosition)
{
    return Ok() && (::lseek(oFile.handle(), fPosition, SEEK_SET) >= 0 || FailWithErrno());
}

qint64 TReplacingFile::Position() const
{
    return oFile.isOpen() ? ::lseek(oFile.handle(), 0, SEEK_CUR) : -1;
}

QString TReplacingFile::TemporaryPath()
{
    if (oFile.isOpen() && !oFile.flush())
        Fail(oFile.errorString());
    // Whoever writes it by name, such as our own tag writers, would take the lock for another program's.
    if (oFile.isOpen())
        ::flock(oFile.handle(), LOCK_UN);
    return QFile::decodeName(oTemporary);
}

bool TReplacingFile::Fail(const QString& fReason)
{
    if (Ok())
        oError = fReason;
    return false;
}

bool TReplacingFile::FailWithErrno()
{
    return Fail(qt_error_string(errno));
}

bool TReplacingFile::Finish(bool fMayReplace)
{
    if (!Ok() || !oFile.isOpen())
        return false;
    oFile.close();
    if (oFile.error() != QFileDevice::NoError)
        return Fail(oFile.errorString());
    if (!SyncTemporary())
        return false;
    if (fMayReplace ? ::rename(oTemporary.constData(), oTarget.constData()) != 0
                    : !RenameExclusively(oTemporary, oTarget))
        return FailWithErrno();
    oTemporary.clear();
    SyncFolder(FolderOf(oTarget));
    return true;
}

bool TReplacingFile::SyncTemporary()
{
    // Opened anew, because an encoder may have put a file of its own under the temporary name.
    const int descriptor = ::open(oTemporary.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return FailWithErrno();
    const auto closer = qScopeGuard([descriptor] { ::close(descriptor); });
    if (oAccess == TAccess::OwnerOnly)
        ::fchmod(descriptor, OwnerOnlyMode);
    else
        CopyAccessRights(oTarget, descriptor);
    return ::fsync(descriptor) == 0 || errno == EINVAL || FailWithErrno();
}

bool WriteWholeFile(const QString& fPath, QByteArrayView fBytes, TReplacingFile::TAccess fAccess, QString* fReason)
{
    TReplacingFile target(fPath, fAccess);
    if (target.Write(fBytes) && target.Commit())
        return true;
    if (fReason)
        *fReason = target.Error();
    return false;
}

void RemoveStaleTemporaries(const QString& fFolder)
{
    static QMutex mutex;
    static QSet<QString> swept;
    const QString cleaned = QDir::cleanPath(fFolder.isEmpty() ? "." : fFolder);
    {
        const QMutexLocker lock(&mutex);
        if (swept.contains(cleaned))
            return;
        swept.insert(cleaned);
    }
    const QByteArray folder = QFile::encodeName(cleaned);
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = descriptor >= 0 ? ::fdopendir(descriptor) : nullptr;
    if (!entries) {
        if (descriptor >= 0)
            ::close(descriptor);
        return;
    }
    const auto closer = qScopeGuard([entries] { ::closedir(entries); });
    while (const dirent* entry = ::readdir(entries)) {
        const std::optional<TWriter> writer = WriterOf(entry->d_name);
        // Another machine's process cannot be asked after, and one of another user cannot be signalled: both are
        // taken for alive.
        if (!writer || (writer->Host && *writer->Host != std::string_view(HostTag().constData(), HostTag().size())) ||
            writer->Process == ::getpid() || ::kill(writer->Process, 0) == 0 || errno != ESRCH)
            continue;
        struct stat status = {};
        if (::fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::geteuid() && !IsLocked(descriptor, entry->d_name))
            ::unlinkat(descriptor, entry->d_name, 0);
    }
}

bool RenameWithoutReplacing(const QString& fSource, const QString& fTarget)
{
    return RenameExclusively(QFile::encodeName(fSource), QFile::encodeName(fTarget));
}

} // namespace quorlin
