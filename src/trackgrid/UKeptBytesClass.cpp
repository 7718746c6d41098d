#include "trackgrid/UKeptBytesClass.h"

#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <memory>

namespace quorlin {

namespace {

/// One folder a process, named by its id, beside a lock file that the process holds while it runs. A folder whose
/// lock can be taken belongs to no running program, and goes.
class TKeepingFolder
{
public:
    static TKeepingFolder& Instance()
    {
        static TKeepingFolder folder;
        return folder;
    }

    ~TKeepingFolder()
    {
        if (oLock) {
            QDir(oPath).removeRecursively();
            oLock->unlock();
        }
    }

    /// A new name in the folder, which is made at the first call; nothing, with the reason, when it cannot be.
    std::optional<QString> NewFile(QString& fReason)
    {
        if (!oLock && !Open(fReason))
            return std::nullopt;
        return QDir(oPath).filePath(QString::number(++oCount));
    }

private:
    static QString Root() { return InternetCacheFolder() + "undo"; }

    static std::unique_ptr<QLockFile> LockOf(const QString& fFolder)
    {
        auto lock = std::make_unique<QLockFile>(fFolder + ".lock");
        // A running program keeps its lock however long it runs; only one that ended leaves it free.
        lock->setStaleLockTime(0);
        return lock;
    }

    bool Open(QString& fReason)
    {
        const QDir root(Root());
        if (!root.mkpath(".")) {
            fReason = QCoreApplication::translate("quorlin::TKeptBytes", "The folder \"%1\" cannot be made.")
                          .arg(root.path());
            return false;
        }
        for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString folder = root.filePath(name);
            if (const auto lock = LockOf(folder); lock->tryLock(0))
                QDir(folder).removeRecursively();
        }
        const QString folder = root.filePath(QString::number(QCoreApplication::applicationPid()));
        auto lock = LockOf(folder);
        if (!lock->tryLock(0)) {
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

} // namespace

TKeptBytes::~TKeptBytes()
{
    if (!oPath.isEmpty())
        QFile::remove(oPath);
}

TKeptBytes::TKeptBytes(TKeptBytes&& fOther) noexcept : oPath(std::exchange(fOther.oPath, {})) {}

TKeptBytes& TKeptBytes::operator=(TKeptBytes&& fOther) noexcept
{
    if (this != &fOther) {
        if (!oPath.isEmpty())
            QFile::remove(oPath);
        oPath = std::exchange(fOther.oPath, {});
    }
    return *this;
}

std::optional<TKeptBytes> TKeptBytes::Keep(const QByteArray& fBytes, QString& fReason)
{
    if (fBytes.isEmpty())
        return TKeptBytes();
    const auto path = TKeepingFolder::Instance().NewFile(fReason);
    if (!path || !WriteWholeFile(*path, fBytes, TReplacingFile::TAccess::OwnerOnly, &fReason))
        return std::nullopt;
    return TKeptBytes(*path);
}

std::optional<QByteArray> TKeptBytes::Bytes() const
{
    if (oPath.isEmpty())
        return QByteArray();
    return ReadWholeFile(oPath);
}

} // namespace quorlin
