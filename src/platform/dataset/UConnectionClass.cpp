/*
 * Keeps the state that does not depend on the engine: the last failure, the live statements and
 * one transaction with guards nested in it. The outermost TTransaction owns the real transaction
 * and an inner one a savepoint, while oGuards counts the active ones and makes a plain Commit wait
 * for them.
 */
#include "platform/dataset/UConnectionClass.h"

#include "platform/dataset/UStatementDriverClass.h"

namespace quorlin {

bool TConnection::Fail(const QString& fReason, bool fHeld)
{
    oLastError = fReason;
    oLastFailureWasHeldRows = fHeld;
    ++oFailureCount;
    if (CB_Error)
        CB_Error(fReason);
    else
        qWarning("Database: %s", qUtf8Printable(fReason));
    return false;
}

void TConnection::Close()
{
    if (!IsOpen())
        return;
    // The datasets must let go of their statements while the connection is still open. After that,
    // work pending under a live guard is rolled back and other work is committed.
    emit Closing();
    oStatements.clear();
    Finish(oGuards == 0);
    Detach();
}

TStatement TConnection::TryPrepare(const QString& fSql)
{
    if (!IsOpen()) {
        oLastError = tr("The database is not connected");
        return {};
    }
    const std::shared_ptr<TStatementDriver> driver = CreateDriver(fSql);
    if (!driver)
        return {};
    driver->Parameters.resize(driver->ParameterNames.size());
    oStatements.insert(driver);
    return TStatement(driver);
}

TStatement TConnection::Prepare(const QString& fSql)
{
    TStatement statement = TryPrepare(fSql);
    if (!statement.IsPrepared())
        Fail(oLastError + '\n' + fSql.left(200));
    return statement;
}

bool TConnection::Begin()
{
    if (!oInTransaction)
        oInTransaction = IsOpen() && BeginTransaction();
    return oInTransaction;
}

bool TConnection::Commit()
{
    return IsOpen() && (oGuards > 0 || Finish(true));
}

bool TConnection::Finish(bool fCommit)
{
    // With nothing pending this succeeds without asking the engine.
    return !std::exchange(oInTransaction, false) || EndTransaction(fCommit);
}

bool TConnection::ExecuteSavepointStatement(const QString& fSql)
{
    TStatement& statement = oSavepointStatements[fSql];
    if (!statement.IsPrepared())
        statement = Prepare(fSql);
    return statement.Execute();
}

TTransaction::TTransaction(TConnection& fConnection) : oConnection(fConnection)
{
    Start();
}

TTransaction::~TTransaction()
{
    End(false);
}

bool TTransaction::Checkpoint()
{
    const bool committed = End(true);
    Start();
    return committed;
}

void TTransaction::Start()
{
    oDepth = oConnection.oGuards;
    if (oDepth == 0)
        oConnection.Finish(true); // what was pending before is not this guard's to undo
    oActive = oConnection.Begin() && (oDepth == 0 || oConnection.ExecuteSavepointStatement(Savepoint()));
    oConnection.oGuards += oActive;
}

bool TTransaction::End(bool fCommit)
{
    if (!std::exchange(oActive, false))
        return false;
    --oConnection.oGuards;
    // Close may have ended the transaction under the guard, and then nothing is left to commit or
    // undo.
    if (!oConnection.InTransaction())
        return false;
    if (oDepth == 0)
        return oConnection.Finish(fCommit);
    // Rolling back to a savepoint leaves it in place, so it is released in both cases.
    return (fCommit || oConnection.ExecuteSavepointStatement("ROLLBACK TO " + Savepoint())) &&
           oConnection.ExecuteSavepointStatement("RELEASE " + Savepoint());
}

} // namespace quorlin
