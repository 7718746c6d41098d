#pragma once

#include <QFile>
#include <QString>

namespace quorlin {

/// The one way to write a whole file. The content goes into a new, uniquely named file beside the target, which takes
/// the target's place in one step on Commit. Until then the target is untouched, whatever happens to the process or
/// the disk; without a Commit the new file is discarded.
///
/// A link is followed, and the permissions, owner and extended attributes of an existing target are kept. A
/// write-protected target is refused. The first failure sticks: every later call gives False.
class TReplacingFile
{
public:
    enum class TAccess { LikeTarget, OwnerOnly };

    explicit TReplacingFile(const QString& fTarget, TAccess fAccess = TAccess::LikeTarget);
    ~TReplacingFile();
    Q_DISABLE_COPY_MOVE(TReplacingFile)

    bool Ok() const { return oError.isEmpty(); }
    /// The system's reason for the first failure.
    const QString& Error() const { return oError; }

    bool Write(QByteArrayView fBytes);
    /// Streams exactly this many bytes from the source's current position.
    bool CopyFrom(QIODevice& fSource, qint64 fCount);
    /// Streams a whole file.
    bool CopyFrom(const QString& fSourcePath);
    /// Moves the write position, to fill in a header once the sizes are known.
    bool Seek(qint64 fPosition);
    qint64 Position() const;

    /// The new file's path, for a library or a program that writes it by name. All earlier writes have reached it. From
    /// then on only its name tells a later writer that it is in use.
    QString TemporaryPath();

    /// Flushes the content to the disk and puts it in the target's place.
    [[nodiscard]] bool Commit() { return Finish(true); }
    /// The same, but fails when the target exists.
    [[nodiscard]] bool CommitAsNew() { return Finish(false); }

private:
    bool Fail(const QString& fReason);
    bool FailWithErrno();
    bool Finish(bool fMayReplace);
    bool SyncTemporary();

    QByteArray oTarget;
    QByteArray oTemporary; // empty when there is nothing to discard
    TAccess oAccess;
    QFile oFile;
    QString oError;
};

/// Replaces or creates a file with these bytes. After a failure fReason, when given, holds the system's reason.
[[nodiscard]] bool WriteWholeFile(const QString& fPath, QByteArrayView fBytes,
                                  TReplacingFile::TAccess fAccess = TReplacingFile::TAccess::LikeTarget,
                                  QString* fReason = nullptr);

/// Removes from the folder the new files that killed writers left: only files named as this class names them, owned by
/// this user, written on this machine by a process (its id is in the name) that is no longer alive, and whose lock
/// nobody holds. Each folder is looked at once per process; every write looks at its target's folder.
void RemoveStaleTemporaries(const QString& fFolder);

/// Renames within one file system, and fails (with errno set) rather than replace an existing target.
[[nodiscard]] bool RenameWithoutReplacing(const QString& fSource, const QString& fTarget);

} // namespace quorlin
