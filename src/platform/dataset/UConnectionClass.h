#pragma once

#include "platform/dataset/UStatementClass.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace quorlin {

class TConnection;

/// Opens a connection of its own, on the thread that calls it. Nothing when that fails.
using TConnectionOpener = std::function<std::unique_ptr<TConnection>()>;

/// A connection to one database file. The object outlives closing and reopening, so datasets can stay bound to it.
/// Reads see what others have committed and what this connection has written. Main thread only.
class TConnection : public QObject
{
    Q_OBJECT

public:
    /// Receives the engine's reason for every statement that fails.
    std::function<void(const QString&)> CB_Error;
    const QString& LastError() const { return oLastError; }
    /// Grows with every failure, so a long operation can tell whether all its statements went through.
    int FailureCount() const { return oFailureCount; }
    /// Records and reports a failure; always False. fHeld: rows that another connection held were waited for in vain.
    bool Fail(const QString& fReason, bool fHeld = false);
    /// Whether the last failure was such a wait, which the next statement on the same rows would wait for again.
    bool LastFailureWasHeldRows() const { return oLastFailureWasHeldRows; }

    virtual bool IsOpen() const = 0;
    /// Whether the file that the connection's path names now is the one that it opened; an engine that cannot tell
    /// says True.
    virtual bool IsStillItsFile() const { return true; }
    /// Commits what Begin left pending, closes the datasets and ends all statements.
    void Close();

    TStatement Prepare(const QString& fSql);
    /// For a statement that may well be refused: that is not reported.
    TStatement TryPrepare(const QString& fSql);
    bool Execute(const QString& fSql, const QVariantList& fValues = {}) { return Prepare(fSql).Execute(fValues); }

    /// Changes stay pending from now until Commit. Prefer TTransaction, inside which Commit waits for the guard's own.
    bool Begin();
    bool Commit();
    bool InTransaction() const { return oInTransaction; }

    /// False where an unfinished read would lock other programs out.
    virtual bool MayFetchLazily() const = 0;

    /// What work on another thread reads: queries, or every row of a table once, for which a small cache does.
    enum class TSideWork { Queries, OnePass };
    /// For work on another thread: opens the same file again, with the same login, read only where that matters.
    /// Nothing while this connection is closed.
    virtual TConnectionOpener SameFileOpener(TSideWork fWork = TSideWork::Queries) const = 0;
    /// The tables whose rows each connection has for itself, which another one therefore reads empty.
    virtual QStringList ConnectionOwnTables() = 0;
    /// Makes the statement that runs now fail soon. The one call that another thread may make, while it knows that
    /// the connection stays open.
    virtual void Interrupt() = 0;

signals:
    void Opened();
    void Closing();

protected:
    /// Nothing, with LastError set, when the engine refuses the statement.
    virtual std::shared_ptr<TStatementDriver> CreateDriver(const QString& fSql) = 0;
    virtual bool BeginTransaction() = 0;
    virtual bool EndTransaction(bool fCommit) = 0;
    virtual void Detach() = 0;

    QString oLastError;

private:
    friend class TStatement;
    friend class TTransaction;

    bool Finish(bool fCommit);
    bool ExecuteSavepointStatement(const QString& fSql);

    std::set<std::shared_ptr<TStatementDriver>> oStatements;
    /// Prepared once for good: they name no table, and a batch runs a few for each row.
    std::map<QString, TStatement> oSavepointStatements;
    int oFailureCount = 0;
    bool oLastFailureWasHeldRows = false;
    int oGuards = 0;
    bool oInTransaction = false;
};

/// All or nothing: what is written while the guard lives is undone unless it is committed. Guards nest.
class TTransaction
{
public:
    explicit TTransaction(TConnection& fConnection);
    ~TTransaction();
    Q_DISABLE_COPY_MOVE(TTransaction)

    [[nodiscard]] bool Commit() { return End(true); }
    /// Commits what was written so far and goes on: for long batches.
    bool Checkpoint();

private:
    void Start();
    bool End(bool fCommit);
    QString Savepoint() const { return "SAVEPOINT GUARD" + QString::number(oDepth); }

    TConnection& oConnection;
    int oDepth = 0;
    bool oActive = false;
};

} // namespace quorlin
