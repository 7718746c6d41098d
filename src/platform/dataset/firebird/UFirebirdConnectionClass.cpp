#include "platform/dataset/firebird/UFirebirdConnectionClass.h"

#include "platform/dataset/firebird/UFirebirdStatementClass.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UProcesses.h"
#include "platform/desktop/UTerminationSignals.h"

namespace quorlin {

namespace {

constexpr int LockTimeoutSeconds = 10;

std::optional<std::pair<quint64, quint64>> IdentityOf(const QString& fFile)
{
    const std::optional<TFileIdentity> identity = FileIdentity(fFile);
    return identity ? std::optional(std::pair(identity->Device, identity->Inode)) : std::nullopt;
}
// How long the read-only transaction may hold back the clearing of what other connections changed.
constexpr qint64 ReaderRenewalMilliseconds = 5'000;

bool StartTransaction(TFirebirdStatus& fStatus, isc_db_handle& fDatabase, isc_tr_handle& fHandle, bool fWrite)
{
    const char readCommitted[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait};
    QByteArray options(readCommitted, sizeof readCommitted);
    options += ParameterItem(isc_tpb_lock_timeout, LittleEndian32(LockTimeoutSeconds));
    options += char(fWrite ? isc_tpb_write : isc_tpb_read);
    if (fWrite)
        options += char(isc_tpb_no_auto_undo); // or the engine keeps a copy in memory of all that a batch changes
    return isc_start_transaction(fStatus, &fHandle, 1, &fDatabase, int(options.size()), options.constData()) == 0;
}

} // namespace

bool TFirebirdConnection::Open(const QString& fFile, const TFirebirdLogin& fLogin)
{
    Close();
    const QFileInfo file(fFile);
    if (PrepareFirebird().isEmpty())
        oLastError = tr("The database engine has no folder for its locks");
    else if (!file.isFile())
        oLastError = tr("There is no such file");
    else if (file.canonicalFilePath().contains(':')) // the engine takes what precedes it for a server's name
        oLastError = tr("The database engine cannot open a file that has a colon in its path");
    else if (oClaim.emplace(fFile, TDatabaseClaim::TKind::Shared).IsRefused())
        oLastError = tr("The file is being replaced, or is in use by another user");
    else
        oLastError.clear();
    if (!oLastError.isEmpty())
        return false;

    QByteArray options = char(isc_dpb_version1) + ParameterItem(isc_dpb_utf8_filename, {}) +
                         ParameterItem(isc_dpb_user_name, fLogin.User.toUtf8()) +
                         ParameterItem(isc_dpb_password, fLogin.Password.toUtf8()) +
                         ParameterItem(isc_dpb_lc_ctype, fLogin.Unicode ? "UTF8" : "NONE");
    if (fLogin.CachePages > 0)
        options += ParameterItem(isc_dpb_num_buffers, LittleEndian32(fLogin.CachePages));
    TFirebirdStatus status;
    if (isc_attach_database(status, 0, file.absoluteFilePath().toUtf8().constData(), &oDatabase, short(options.size()),
                            options.constData()) != 0 ||
        !StartTransaction(status, oDatabase, oReader, false)) {
        oLastError = status.Text();
        Detach();
        return false;
    }
    oReaderAge.start();
    oWroteSinceReaderBegan = false;
    oFile = fFile;
    oIdentity = IdentityOf(fFile);
    oLogin = fLogin;
    TTerminationSignals::Reclaim();
    // A sound system's helper started meanwhile, for one, would otherwise keep the library open after this.
    KeepOpenFilesFromChildren();
    emit Opened();
    return true;
}

TConnectionOpener TFirebirdConnection::SameFileOpener(TSideWork fWork) const
{
    if (!IsOpen())
        return nullptr;
    // Each connection of the engine has a cache of its own, and work on the side mostly reads the table once. A pass
    // over all of it fills a megabyte as fast as four, which the full scan's end would hold beside its own cache.
    TFirebirdLogin login = oLogin;
    login.CachePages = fWork == TSideWork::OnePass ? 64 : 256;
    return [file = oFile, login, identity = oIdentity]() -> std::unique_ptr<TConnection> {
        auto connection = std::make_unique<TFirebirdConnection>();
        if (!connection->Open(file, login) || connection->oIdentity != identity)
            return nullptr;
        return connection;
    };
}

bool TFirebirdConnection::IsStillItsFile() const
{
    return oIdentity && IdentityOf(oFile) == oIdentity;
}

QStringList TFirebirdConnection::ConnectionOwnTables()
{
    if (oOwnTables || !IsOpen())
        return oOwnTables.value_or(QStringList());
    // The global temporary tables, whose rows are those of the connection or of the transaction.
    TStatement tables = Prepare("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$RELATION_TYPE IN (4, 5)");
    QStringList names;
    for (tables.Execute(); tables.Next();)
        names << tables.Text(0);
    if (!tables.Failed())
        oOwnTables = names; // else asked again next time
    return names;
}

void TFirebirdConnection::Interrupt()
{
    TFirebirdStatus ignored; // a statement that has just ended needs no interruption
    fb_cancel_operation(ignored, &oDatabase, fb_cancel_raise);
}

std::shared_ptr<TStatementDriver> TFirebirdConnection::CreateDriver(const QString& fSql)
{
    auto statement = std::make_shared<TFirebirdStatement>(*this);
    if (TFirebirdStatus status; !statement->Prepare(fSql, status)) {
        oLastError = status.Text();
        return nullptr;
    }
    return statement;
}

bool TFirebirdConnection::BeginTransaction()
{
    // Also where cursors keep the writing transaction open, which they may do for as long as a grid is shown.
    if (!IsStillItsFile())
        return Fail(tr("The library %1 has been deleted or replaced by another program since it was opened: nothing "
                       "more is written to it. Open the library again.")
                        .arg(oFile));
    if (oWriter != 0)
        return true;
    TFirebirdStatus status;
    QElapsedTimer wait;
    wait.start();
    return StartTransaction(status, oDatabase, oWriter, true) || FailAfterWait(status, wait);
}

bool TFirebirdConnection::EndTransaction(bool fCommit)
{
    // Datasets that were opened inside the transaction go on fetching after it: its context is retained for them.
    const bool retain = oWriterCursors > 0;
    TFirebirdStatus status;
    QElapsedTimer wait;
    wait.start();
    if (fCommit && (retain ? isc_commit_retaining : isc_commit_transaction)(status, &oWriter) == 0) {
        oWroteSinceReaderBegan = true;
        return true;
    }
    if (TFirebirdStatus ignored; (retain ? isc_rollback_retaining : isc_rollback_transaction)(ignored, &oWriter) != 0)
        oWriter = 0; // never to be committed by a later transaction
    return !fCommit || FailAfterWait(status, wait);
}

bool TFirebirdConnection::BeginReading(unsigned& fTransaction)
{
    TFirebirdStatus status;
    return StartTransaction(status, oDatabase, fTransaction, false) || Fail(status.Text());
}

bool TFirebirdConnection::FailAfterWait(const TFirebirdStatus& fStatus, const QElapsedTimer& fWait)
{
    // The engine ends its wait a little after the timeout, never before; a change made by the other program a second
    // before that counts as one made meanwhile.
    const bool held = fStatus.IsConflict() && fWait.elapsed() >= (LockTimeoutSeconds - 1) * 1000;
    return Fail(fStatus.Text(held), held);
}

void TFirebirdConnection::WriterCursorClosed()
{
    if (--oWriterCursors == 0 && oWriter != 0 && !InTransaction())
        EndTransaction(true);
}

void TFirebirdConnection::ReaderCursorClosed()
{
    --oReaderCursors;
    RenewOutdatedReader();
}

void TFirebirdConnection::RenewReader()
{
    TFirebirdStatus status;
    if (oReaderCursors > 0 || (oReader != 0 && isc_commit_transaction(status, &oReader) != 0))
        return;
    if (!StartTransaction(status, oDatabase, oReader, false))
        Fail(status.Text()); // and the next read tries again
    oReaderAge.start();
    oWroteSinceReaderBegan = false;
}

void TFirebirdConnection::RenewOutdatedReader()
{
    // The engine clears a deleted row only once no transaction that began before its deletion is left, and this one
    // lasts as long as the connection otherwise: a buffer emptied and filled again by every search would grow
    // without end, and so would everything else that changes.
    if (oReaderCursors == 0 &&
        (oReader == 0 || oWroteSinceReaderBegan || oReaderAge.hasExpired(ReaderRenewalMilliseconds)))
        RenewReader();
}

void TFirebirdConnection::Detach()
{
    TFirebirdStatus ignored;
    for (unsigned* transaction : {&oWriter, &oReader}) {
        if (*transaction != 0)
            isc_rollback_transaction(ignored, transaction);
    }
    if (oDatabase != 0)
        isc_detach_database(ignored, &oDatabase);
    oDatabase = oReader = oWriter = 0;
    oClaim.reset();
    oIdentity.reset();
    oOwnTables.reset();
}

} // namespace quorlin
