#include "platform/dataset/firebird/UFirebirdSetup.h"

#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QStandardPaths>

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/file.h>

namespace quorlin {

namespace {

// "Classic" is the mode in which several processes share a file. Each connection has a cache of its own: 1,024
// pages of 16 KB scan and browse a library of 100,000 titles as fast as twice as many, with 20 MB less memory.
constexpr char Configuration[] = "ServerMode = Classic\n"
                                 "Providers = Engine12\n"
                                 "DefaultDbCachePages = 1024\n"
                                 "TempCacheLimit = 96M\n"
                                 "LockMemSize = 8M\n";

/// The engine converts file names by the environment's locale, and fails on accents unless that is UTF-8.
void RequireUtf8Locale()
{
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, "", nullptr);
    const bool isUtf8 = locale && qstrcmp(::nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
    if (locale)
        ::freelocale(locale);
    if (!isUtf8)
        qputenv(qEnvironmentVariableIsEmpty("LC_ALL") ? "LC_CTYPE" : "LC_ALL", "C.UTF-8");
}

QString MakeRoot()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString root = runtime + "/quorlin-firebird";
    const QString locks = root + "/locks";
    const QString configuration = root + "/firebird.conf";
    if (runtime.isEmpty() || !QDir().mkpath(locks))
        return {};
    if (ReadWholeFile(configuration) != QByteArray(Configuration) && !WriteWholeFile(configuration, Configuration))
        return {};
    for (const char* name : {"/plugins", "/intl", "/plugins.conf", "/firebird.msg"})
        QFile::link(QStringLiteral(FIREBIRD_PACKAGE_DIR) + name, root + name); // fails where it exists already

    qputenv("FIREBIRD", QFile::encodeName(root));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(locks));
    RequireUtf8Locale();
    return locks;
}

// Claims lock bytes far behind the end of any database: one byte for each lock folder.
constexpr off_t FirstClaimByte = off_t(1) << 60;
constexpr off_t ClaimByteCount = off_t(1) << 32;

struct flock ByteRange(short fType, off_t fFirst, off_t fEnd)
{
    return {.l_type = fType, .l_whence = SEEK_SET, .l_start = FirstClaimByte + fFirst, .l_len = fEnd - fFirst};
}

/// A drive without locks refuses nobody.
bool IsLockRefused(const QFile& fFile, struct flock fRange)
{
    return ::fcntl(fFile.handle(), F_OFD_SETLK, &fRange) != 0 && (errno == EAGAIN || errno == EACCES);
}

bool IsHeldByOthers(const QFile& fFile, off_t fFirst, off_t fEnd)
{
    struct flock range = ByteRange(F_WRLCK, fFirst, fEnd);
    return fFirst < fEnd && ::fcntl(fFile.handle(), F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

/// Every engine holds a shared lock on the whole file, also that of a tool which makes no claims.
bool IsOpenInAnEngine(const QFile& fFile)
{
    const bool refused = ::flock(fFile.handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::flock(fFile.handle(), LOCK_UN);
    return refused;
}

} // namespace

QString PrepareFirebird()
{
    static const QString locks = MakeRoot();
    return locks;
}

TDatabaseClaim::TDatabaseClaim(const QString& fFile, TKind fKind) : oFile(fFile)
{
    const QIODevice::OpenMode mode = fKind == TKind::Shared ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    if (!QFileInfo(fFile).isFile() || !oFile.open(mode | QIODevice::ExistingOnly))
        return;
    if (fKind == TKind::Exclusive) {
        oRefused = IsLockRefused(oFile, ByteRange(F_WRLCK, 0, ClaimByteCount)) || IsOpenInAnEngine(oFile);
    } else {
        const TFileIdentity locks = FileIdentity(PrepareFirebird()).value_or(TFileIdentity());
        const auto own = off_t((locks.Device * 0x9E3779B1U + locks.Inode) % ClaimByteCount);
        oRefused = IsLockRefused(oFile, ByteRange(F_RDLCK, own, own + 1)) || IsHeldByOthers(oFile, 0, own) ||
                   IsHeldByOthers(oFile, own + 1, ClaimByteCount);
    }
    if (oRefused)
        oFile.close();
}

} // namespace quorlin
