// Firebird runs inside each program, with no server and nothing to configure.
#pragma once

#include <QFile>

namespace quorlin {

/// Makes the engine's private root and lock folder for this user and points the environment at them, for child
/// processes such as isql-fb too. Gives the lock folder; empty when it cannot be made. Only the first call does work.
QString PrepareFirebird();

/// A program's hold on a database file, beside the engine's own locks.
///
/// Engines coordinate through their lock folder. Two with different folders, such as those of two users, would both
/// write and ruin the file, so a shared claim is refused while one from another folder exists. An exclusive claim is
/// for replacing the file: it is refused while anyone has the file open, and keeps new connections out.
class TDatabaseClaim
{
public:
    enum class TKind { Shared, Exclusive };

    TDatabaseClaim(const QString& fFile, TKind fKind);
    bool IsRefused() const { return oRefused; }

private:
    QFile oFile;
    bool oRefused = false;
};

} // namespace quorlin
