#pragma once

#include "platform/dataset/UConnectionClass.h"
#include "platform/dataset/firebird/UFirebirdSetup.h"

#include <QElapsedTimer>

#include <optional>
#include <utility>

namespace quorlin {

class TFirebirdStatus;

struct TFirebirdLogin
{
    QString User = "SYSDBA";
    QString Password;
    bool Unicode = true;
    /// Pages of the connection's own cache; 0 for the engine's setting.
    int CachePages = 0;
};

/// A Firebird database file, which the programs of one user can have open together.
class TFirebirdConnection : public TConnection
{
    Q_OBJECT

public:
    ~TFirebirdConnection() override { Close(); }

    /// False, with LastError set, for a file that is missing, damaged, no database, or being replaced.
    bool Open(const QString& fFile, const TFirebirdLogin& fLogin = {});
    bool IsStillItsFile() const override;
    bool IsOpen() const override { return oDatabase != 0; }
    bool MayFetchLazily() const override { return true; }
    TConnectionOpener SameFileOpener(TSideWork fWork = TSideWork::Queries) const override;
    QStringList ConnectionOwnTables() override;
    void Interrupt() override;

private:
    friend class TFirebirdStatement;
    friend class TEventAlerter;

    std::shared_ptr<TStatementDriver> CreateDriver(const QString& fSql) override;
    bool BeginTransaction() override;
    bool EndTransaction(bool fCommit) override;
    void Detach() override;
    /// A read-only transaction of the caller's, as the connection's own one reads.
    bool BeginReading(unsigned& fTransaction);
    void WriterCursorClosed();
    /// Fails with the reason of a call that began when fWait started: a conflict counts as rows held only when it
    /// came at the end of the engine's wait for them, and not when the other program changed them meanwhile.
    bool FailAfterWait(const TFirebirdStatus& fStatus, const QElapsedTimer& fWait);
    void ReaderCursorClosed();
    /// A new read-only transaction, when no cursor reads in the present one.
    void RenewReader();
    /// Renews the read-only transaction once rows have changed since it began: while it lasts, the engine keeps
    /// every row that was deleted or replaced meanwhile, in this connection's tables and in everyone's.
    void RenewOutdatedReader();

    // The client library's handles
    unsigned oDatabase = 0;
    unsigned oReader = 0; // a read-only transaction, renewed whenever no cursor reads in it and it is outdated
    QElapsedTimer oReaderAge;
    std::optional<QStringList> oOwnTables; // read once for each opening
    bool oWroteSinceReaderBegan = false;
    unsigned oWriter = 0;
    int oReaderCursors = 0;
    int oWriterCursors = 0;
    std::optional<TDatabaseClaim> oClaim;
    QString oFile;
    /// The file as it was opened. Another program may delete or replace it meanwhile, and what this connection
    /// then wrote would go into a file that nobody opens again.
    std::optional<std::pair<quint64, quint64>> oIdentity; // device and inode
    TFirebirdLogin oLogin;
};

} // namespace quorlin
