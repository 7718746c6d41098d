/*
 * Runs statements on a SQLite file through the engine's C interface. A driver owns one prepared
 * statement: Execute binds the parameters and already takes the first step, Fetch hands out that
 * outcome before it steps on, and Value reads the row where the statement stands. NoteError turns
 * the handle's last error into text and sets the damage flag, so it has to run before another call
 * on the handle replaces that error.
 */
#include "platform/dataset/USQLiteConnectionClass.h"

#include "platform/dataset/UStatementDriverClass.h"

#include <sqlite3.h>

namespace quorlin {

namespace {

constexpr int BusyTimeoutMs = 10'000;

int BindText(sqlite3_stmt* fStatement, int fIndex, const QString& fText)
{
    const QByteArray text = fText.toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the bytes, which it needs because the local array is
    // gone when the function returns.
    return sqlite3_bind_text(fStatement, fIndex, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

int BindValue(sqlite3_stmt* fStatement, int fIndex, const QVariant& fValue)
{
    switch (fValue.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return sqlite3_bind_null(fStatement, fIndex);
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(fStatement, fIndex, fValue.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(fStatement, fIndex, fValue.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = fValue.toByteArray();
        return sqlite3_bind_blob64(fStatement, fIndex, bytes.constData(), quint64(bytes.size()), SQLITE_TRANSIENT);
    }
    default:
        return BindText(fStatement, fIndex, fValue.toString());
    }
}

TFieldType TypeOfDeclaration(const char* fDeclaration)
{
    // A column that is an expression has no declaration; the null pointer becomes an empty array,
    // and the field counts as Text.
    const QByteArray declared = QByteArray(fDeclaration).toUpper();
    if (declared.contains("INT"))
        return TFieldType::Integer;
    if (declared.contains("REAL") || declared.contains("FLOA") || declared.contains("DOUB"))
        return TFieldType::Real;
    return declared.contains("BLOB") ? TFieldType::Blob : TFieldType::Text;
}

template <bool Upper>
void ChangeCase(sqlite3_context* fContext, int, sqlite3_value** fArguments)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(fArguments[0]));
    if (!bytes)
        return sqlite3_result_null(fContext);
    // The length is asked for after the text, because it counts the bytes of the form that the
    // value was last converted to.
    const QString text = QString::fromUtf8(bytes, sqlite3_value_bytes(fArguments[0]));
    const QByteArray result = (Upper ? text.toUpper() : text.toLower()).toUtf8();
    sqlite3_result_text(fContext, result.constData(), int(result.size()), SQLITE_TRANSIENT);
}

} // namespace

class TSQLiteConnection::TDriver : public TStatementDriver
{
public:
    TDriver(TSQLiteConnection& fConnection, sqlite3_stmt* fStatement)
        : TStatementDriver(fConnection), oOwner(fConnection), oStatement(fStatement)
    {
        for (int field = 0; field < sqlite3_column_count(oStatement); ++field) {
            Fields << TFieldDef{QString::fromUtf8(sqlite3_column_name(oStatement, field)),
                                TypeOfDeclaration(sqlite3_column_decltype(oStatement, field))};
        }
        // The engine counts parameters from 1. Cutting the first character takes off the mark, so
        // ":name" becomes "NAME"; a bare "?" has no name and leaves an empty one.
        for (int index = 1; index <= sqlite3_bind_parameter_count(oStatement); ++index)
            ParameterNames << QString::fromUtf8(sqlite3_bind_parameter_name(oStatement, index)).mid(1).toUpper();
    }

    ~TDriver() override { sqlite3_finalize(oStatement); }

    bool Execute() override
    {
        // The engine refuses to bind to a statement that is still under way, so the reset comes
        // first.
        sqlite3_reset(oStatement);
        for (int index = 0; index < Parameters.size(); ++index) {
            if (BindValue(oStatement, index + 1, Parameters[index]) != SQLITE_OK)
                return Connection.Fail(oOwner.NoteError());
        }
        // After some failures the engine rolls back by itself; what follows must not be committed piece by piece.
        if (Connection.InTransaction() && sqlite3_get_autocommit(oOwner.oHandle))
            return Connection.Fail(oOwner.oLastError);
        // The first step is taken here so that a statement without rows does its work now, and so
        // that its failure is the result of Execute. The outcome waits in oAhead for the first
        // Fetch.
        oAhead = Step();
        return oAhead != TFetch::Failure;
    }

    TFetch Fetch() override
    {
        // After a row oAhead is empty and the next call steps; after the end or a failure it stays
        // at End, because another step could start the statement over. With two rows, Execute
        // steps to the first, the second and third Fetch step to the second row and the end, and
        // later ones return End without a step.
        const TFetch outcome = oAhead ? *oAhead : Step();
        oAhead = outcome == TFetch::Row ? std::nullopt : std::optional(TFetch::End);
        return outcome;
    }

    void CloseCursor() override
    {
        // The reset ends the read, and with it the statement's hold on the file; End keeps a later
        // Fetch from running the statement again.
        sqlite3_reset(oStatement);
        oAhead = TFetch::End;
    }

    QVariant Value(int fField) override
    {
        // SQLite stores a type with each value, so the row decides here and not the declared type
        // in Fields.
        switch (sqlite3_column_type(oStatement, fField)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return sqlite3_column_int64(oStatement, fField);
        case SQLITE_FLOAT:
            return sqlite3_column_double(oStatement, fField);
        case SQLITE_BLOB:
            return Bytes(fField).toByteArray();
        default:
            return QString::fromUtf8(Bytes(fField));
        }
    }

    int RowsAffected() override { return sqlite3_changes(oOwner.oHandle); }

private:
    TFetch Step()
    {
        const int code = sqlite3_step(oStatement);
        if (code == SQLITE_ROW || code == SQLITE_DONE)
            return code == SQLITE_ROW ? TFetch::Row : TFetch::End;
        // The message is taken before the reset, as later calls on the handle can replace it.
        const QString reason = oOwner.NoteError();
        sqlite3_reset(oStatement);
        Connection.Fail(reason);
        return TFetch::Failure;
    }

    QByteArrayView Bytes(int fField)
    {
        // The pointer is fetched before the length, as the engine asks for. The view is into the
        // engine's memory and ends with the next step or reset, so Value copies from it.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(oStatement, fField));
        return {bytes, sqlite3_column_bytes(oStatement, fField)};
    }

    TSQLiteConnection& oOwner;
    sqlite3_stmt* oStatement;
    std::optional<TFetch> oAhead = TFetch::End; // the outcome of a step that was taken before it was asked for
};

bool TSQLiteConnection::Open(const QString& fFile, TMode fMode)
{
    Close();
    oMode = fMode;
    oDamaged = false;
    const int flags = fMode == TMode::ReadOnly
                          ? SQLITE_OPEN_READONLY
                          : SQLITE_OPEN_READWRITE | (fMode == TMode::Create ? SQLITE_OPEN_CREATE : 0);
    // An empty or relative name could mean a temporary database or an address.
    const QByteArray path = QFile::encodeName(fFile.startsWith('/') ? fFile : "./" + fFile);
    // Opening alone does not read the file; the small SELECT does, so that a file that is no
    // database fails here. The timeout is set before it, so a locked file is waited for. Even a
    // failed open can leave a handle, which Detach closes after NoteError has read it.
    if (sqlite3_open_v2(path.constData(), &oHandle, flags, nullptr) != SQLITE_OK ||
        sqlite3_busy_timeout(oHandle, BusyTimeoutMs) != SQLITE_OK || !RunPlain("SELECT count(*) FROM sqlite_master")) {
        oLastError = NoteError();
        Detach();
        return false;
    }
    // The functions belong to this handle alone, so every connection has to register them anew.
    // They replace the built-in ones, which change only ASCII letters.
    constexpr int traits = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function(oHandle, "upper", 1, traits, nullptr, ChangeCase<true>, nullptr, nullptr);
    sqlite3_create_function(oHandle, "lower", 1, traits, nullptr, ChangeCase<false>, nullptr, nullptr);
    oFile = fFile;
    emit Opened();
    return true;
}

QStringList TSQLiteConnection::ConnectionOwnTables()
{
    // Temporary tables exist only for the connection that made them, so a second connection to the
    // same file does not see them.
    QStringList tables;
    if (IsOpen()) {
        TStatement temporary = Prepare("SELECT name FROM sqlite_temp_master WHERE type = 'table'");
        for (temporary.Execute(); temporary.Next();)
            tables << temporary.Text(0);
    }
    return tables;
}

TConnectionOpener TSQLiteConnection::SameFileOpener(TSideWork) const
{
    if (!IsOpen())
        return nullptr;
    // The opener holds a copy of the file name and nothing of this object, so it still works after
    // this connection is closed.
    return [file = oFile]() -> std::unique_ptr<TConnection> {
        auto connection = std::make_unique<TSQLiteConnection>();
        if (!connection->Open(file, TMode::ReadOnly))
            return nullptr;
        return connection;
    };
}

void TSQLiteConnection::Interrupt()
{
    sqlite3_interrupt(oHandle);
}

std::shared_ptr<TStatementDriver> TSQLiteConnection::CreateDriver(const QString& fSql)
{
    sqlite3_stmt* statement = nullptr;
    // Text with nothing to run, such as a lone comment, prepares without an error but yields no
    // statement, and is treated as a failure too.
    if (sqlite3_prepare_v2(oHandle, fSql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK && statement)
        return std::make_shared<TDriver>(*this, statement);
    oLastError = NoteError();
    return nullptr;
}

bool TSQLiteConnection::BeginTransaction()
{
    // Taking the write lock at once lets two writers wait for each other instead of deadlocking.
    return RunPlain(oMode == TMode::ReadOnly ? "BEGIN" : "BEGIN IMMEDIATE") || Fail(NoteError());
}

bool TSQLiteConnection::EndTransaction(bool fCommit)
{
    // A COMMIT that fails, for example on a lock, can leave the transaction open; it is then
    // rolled back below, after its message was noted. The autocommit test skips the ROLLBACK where
    // no transaction is left.
    const bool done = !fCommit || RunPlain("COMMIT") || Fail(NoteError());
    if (!sqlite3_get_autocommit(oHandle))
        RunPlain("ROLLBACK");
    return done;
}

void TSQLiteConnection::Detach()
{
    // The handle is null before the engine closes it. With close_v2 the engine keeps its side
    // alive until the last statement is finalized, so drivers may outlive the connection's
    // closing.
    sqlite3_close_v2(std::exchange(oHandle, nullptr));
}

QString TSQLiteConnection::NoteError()
{
    // Extended codes carry the primary one in their low byte: 267, a form of SQLITE_CORRUPT, gives
    // 11. The flag is set anew each time, so a later lock error clears it.
    const int code = sqlite3_errcode(oHandle) & 0xFF;
    oDamaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
    return QString::fromUtf8(sqlite3_errmsg(oHandle));
}

bool TSQLiteConnection::RunPlain(const char* fSql)
{
    return sqlite3_exec(oHandle, fSql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace quorlin
