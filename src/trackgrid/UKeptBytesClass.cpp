#include "trackgrid/UKeptBytesClass.h"

#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLockFile>

#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quorlin {

/// One folder a process, named by its id, beside a lock file that the process holds while the folder is in use. A
/// folder whose lock can be taken belongs to no running program, and goes.
class TKeepingFolder
{
public:
    /// The folder that kept bytes use now, or a new one; nothing, with the reason, when it cannot be made.
    static std::shared_ptr<TKeepingFolder> Shared(QString& fReason)
    {
        static std::weak_ptr<TKeepingFolder> current;
        if (auto folder = current.lock())
            return folder;
        auto folder = std::make_shared<TKeepingFolder>();
        if (!folder->Open(fReason))
            return nullptr;
        current = folder;
        return folder;
    }

    ~TKeepingFolder()
    {
        if (oLock) {
            QDir(oPath).removeRecursively();
            oLock->unlock();
        }
    }

    /// A new name in the folder.
    QString NewFile() { return QDir(oPath).filePath(QString::number(++oCount)); }

private:
    static QString Root() { return InternetCacheFolder() + "undo"; }

    static std::unique_ptr<QLockFile> LockOf(const QString& fFolder)
    {
        auto lock = std::make_unique<QLockFile>(fFolder + ".lock");
        // A running program keeps its lock however long it runs; only one that ended leaves it free.
        lock->setStaleLockTime(0);
        return lock;
    }

    /// Takes the folder's lock. A program killed between making its lock file and writing its id there left a lock
    /// that names no owner, which would keep its folder, and the id's next program, out for good: such a lock goes when
    /// no process holds the file, and it is older than the moment that a program takes between the two.
    static bool TakeLock(QLockFile& fLock, const QString& fFolder)
    {
        if (fLock.tryLock(0))
            return true;
        qint64 owner = 0;
        QString host, program;
        const QString path = fFolder + ".lock";
        if (fLock.error() != QLockFile::LockFailedError || fLock.getLockInfo(&owner, &host, &program) ||
            QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime()) < 1)
            return false;
        const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return false;
        // The programs hold the file as well as the lock while they live.
        const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0;
        ::close(descriptor);
        return !held && fLock.removeStaleLockFile() && fLock.tryLock(0);
    }

    bool Open(QString& fReason)
    {
        const QDir root(Root());
        if (!root.mkpath(".")) {
            fReason = QCoreApplication::translate("quorlin::TKeptBytes", "The folder \"%1\" cannot be made.")
                          .arg(root.path());
            return false;
        }
        // A program killed after it took its lock and before it made its folder, or after it took its folder away and
        // before it let go of the lock, left the lock alone; the lock goes when it is let go of here.
        QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& name : root.entryList({"*.lock"}, QDir::Files | QDir::Hidden))
            folders.append(name.chopped(5));
        folders.removeDuplicates();
        // The lock that a program takes to take away a lock of no one's, which it leaves too when it is killed then.
        for (const QString& name : root.entryList({"*.rmlock"}, QDir::Files | QDir::Hidden)) {
            QLockFile removal(root.filePath(name));
            removal.setStaleLockTime(0);
            (void)removal.tryLock(0);
        }
        for (const QString& name : folders) {
            const QString folder = root.filePath(name);
            if (const auto lock = LockOf(folder); TakeLock(*lock, folder))
                QDir(folder).removeRecursively();
        }
        const QString folder = root.filePath(QString::number(QCoreApplication::applicationPid()));
        auto lock = LockOf(folder);
        if (!TakeLock(*lock, folder)) {
            fReason = QCoreApplication::translate("quorlin::TKeptBytes", "The folder \"%1\" is in use.").arg(folder);
            return false;
        }
        // What a killed program of the same process id left here is no one's.
        QDir(folder).removeRecursively();
        if (!root.mkdir(QFileInfo(folder).fileName())) {
            fReason =
                QCoreApplication::translate("quorlin::TKeptBytes", "The folder \"%1\" cannot be made.").arg(folder);
            return false;
        }
        oPath = folder;
        oLock = std::move(lock);
        return true;
    }

    QString oPath;
    std::unique_ptr<QLockFile> oLock;
    quint64 oCount = 0;
};

TKeptBytes::~TKeptBytes()
{
    Drop();
}

TKeptBytes::TKeptBytes(TKeptBytes&& fOther) noexcept
    : oPath(std::exchange(fOther.oPath, {})), oFolder(std::move(fOther.oFolder))
{}

TKeptBytes& TKeptBytes::operator=(TKeptBytes&& fOther) noexcept
{
    if (this != &fOther) {
        Drop();
        oPath = std::exchange(fOther.oPath, {});
        oFolder = std::move(fOther.oFolder);
    }
    return *this;
}

void TKeptBytes::Drop()
{
    if (!oPath.isEmpty())
        QFile::remove(oPath);
    oPath.clear();
    oFolder.reset();
}

std::optional<TKeptBytes> TKeptBytes::Keep(const QByteArray& fBytes, QString& fReason)
{
    if (fBytes.isEmpty())
        return TKeptBytes();
    auto folder = TKeepingFolder::Shared(fReason);
    if (!folder)
        return std::nullopt;
    const QString path = folder->NewFile();
    if (!WriteWholeFile(path, fBytes, TReplacingFile::TAccess::OwnerOnly, &fReason))
        return std::nullopt;
    TKeptBytes kept;
    kept.oPath = path;
    kept.oFolder = std::move(folder);
    return kept;
}

std::optional<QByteArray> TKeptBytes::Bytes() const
{
    if (oPath.isEmpty())
        return QByteArray();
    return ReadWholeFile(oPath);
}

} // namespace quorlin
