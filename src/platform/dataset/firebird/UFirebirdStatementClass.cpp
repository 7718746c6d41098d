/*
 * Runs one SQL statement through the engine's C interface and turns its rows into Qt values.
 * Prepare compiles the text and fixes the shape of the two message areas; Execute picks a
 * transaction and hands it to Run, which binds the parameters; Fetch then fills the output area in
 * place, and Value decodes the row that lies there. Blobs are read as soon as their row arrives,
 * since the row itself holds only their ids. An open cursor remembers its transaction, so that
 * CloseCursor can report its end to the connection or end the statement's own transaction.
 */
#include "platform/dataset/firebird/UFirebirdStatementClass.h"

#include "platform/dataset/USqlText.h"

#include <QScopeGuard>
#include <QtEndian>

#include <cstring>
#include <optional>

namespace quorlin {

namespace {

constexpr int Dialect = 3;
constexpr short CharsetUtf8 = 4;
constexpr int MaxTextBytes = 32'765;
// A segment's size travels as a ushort, so this must stay below 65,536.
constexpr int BlobSegmentBytes = 32'000;
constexpr ISC_STATUS NoMoreRows = 100;
constexpr qint64 JulianDayOfDayZero = 2'400'001; // 17 November 1858
constexpr int TicksPerMillisecond = 10;

int TypeOf(const XSQLVAR& fVariable)
{
    return fVariable.sqltype & ~1; // the lowest bit says that it may be NULL
}

/// Into the buffer of a slot, which keeps its room from one execution to the next.
template <typename TValue>
void PutBytes(const TValue& fValue, QByteArray& fBytes)
{
    fBytes.resize(qsizetype(sizeof fValue));
    std::memcpy(fBytes.data(), &fValue, sizeof fValue);
}

/// Describes a column, and has the engine deliver it as one of a few types.
TFieldDef Simplify(XSQLVAR& fVariable)
{
    TFieldDef field{QString::fromUtf8(fVariable.aliasname, fVariable.aliasname_length)};
    const auto deliverAs = [&](TFieldType fType, short fSqlType) {
        field.Type = fType;
        fVariable.sqltype = fSqlType;
        fVariable.sqllen = 8;
        fVariable.sqlscale = 0;
    };
    switch (TypeOf(fVariable)) {
    case SQL_TEXT:
    case SQL_VARYING:
        // The length counts bytes, and UTF-8 reserves four for each character: a VARCHAR(20) comes
        // with 80 and gets the size 20. The low byte of the subtype is the character set; the
        // collation sits above it.
        field.Size = fVariable.sqllen / ((fVariable.sqlsubtype & 0xFF) == CharsetUtf8 ? 4 : 1);
        break;
    case SQL_BLOB:
        field.Type = fVariable.sqlsubtype == isc_blob_text ? TFieldType::Text : TFieldType::Blob;
        break;
    case SQL_BOOLEAN:
        field.Type = TFieldType::Integer;
        break;
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
        deliverAs(TFieldType::DateTime, SQL_TIMESTAMP);
        break;
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // Only whole numbers stay integers. A NUMERIC(9,2) holds 12.34 as 1234 with a scale of -2,
        // so it falls through and is delivered as a double.
        if (fVariable.sqlscale == 0) {
            deliverAs(TFieldType::Integer, SQL_INT64);
            break;
        }
        [[fallthrough]];
    default:
        deliverAs(TFieldType::Real, SQL_DOUBLE);
    }
    // Value and LoadBlobs ask the NULL indicator of every column, whether or not the column may be
    // NULL.
    fVariable.sqltype |= 1;
    return field;
}

/// Puts the value into the slot's buffer as one of a few types, which the engine converts further, to the parameter's
/// own type; gives the type, or nothing for a value that is not a number or a moment: a text.
std::optional<short> PutEngineNumber(const QVariant& fValue, QByteArray& fBytes)
{
    switch (fValue.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
        PutBytes(fValue.toLongLong(), fBytes);
        return SQL_INT64;
    case QMetaType::Double:
        PutBytes(fValue.toDouble(), fBytes);
        return SQL_DOUBLE;
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        // The engine's timestamp has no time zone, so moments are stored in local time, and Value
        // reads them back as local time.
        const QDateTime moment = fValue.toDateTime().toLocalTime();
        // Days count from the engine's day zero: 1 January 1970 is Julian day 2,440,588 and goes
        // as 40,587. One second past midnight is 1,000 milliseconds, so 10,000 ticks.
        PutBytes(ISC_TIMESTAMP{ISC_DATE(moment.date().toJulianDay() - JulianDayOfDayZero),
                               ISC_TIME(moment.time().msecsSinceStartOfDay() * TicksPerMillisecond)},
                 fBytes);
        return SQL_TIMESTAMP;
    }
    default:
        return std::nullopt;
    }
}

bool IsNullValue(const QVariant& fValue)
{
    // A variant that holds an invalid QDateTime is not null itself, and PutEngineNumber would make
    // a senseless day number of it.
    return fValue.isNull() || (fValue.typeId() == QMetaType::QDateTime && !fValue.toDateTime().isValid());
}

} // namespace

void TFirebirdStatement::TMessage::Resize(int fCount)
{
    // Zeroed, so Count gives 0 until the engine has filled in sqld. The room offered goes into
    // sqln.
    Descriptor = QByteArray(qsizetype(XSQLDA_LENGTH(fCount)), 0);
    Area()->version = SQLDA_VERSION1;
    Area()->sqln = short(fCount);
    Values.resize(size_t(fCount));
    NullFlags.resize(size_t(fCount));
}

TFirebirdStatement::~TFirebirdStatement()
{
    // Must come before the handle is dropped: it takes the cursor off the connection's count and
    // ends the statement's own transaction.
    CloseCursor();
    if (TFirebirdStatus ignored; oHandle != 0)
        isc_dsql_free_statement(ignored, &oHandle, DSQL_drop);
}

bool TFirebirdStatement::Describe(TMessage& fMessage, decltype(isc_dsql_describe) fCall, TFirebirdStatus& fStatus)
{
    // The first call offers room for one entry, and the engine answers with the true count. With
    // five columns, a second round offers five and ends the loop; with none or one, the first
    // round is enough.
    for (int room = 1;; room = fMessage.Count()) {
        fMessage.Resize(room);
        if (fCall(fStatus, &oHandle, SQLDA_VERSION1, fMessage.Area()) != 0)
            return false;
        if (fMessage.Count() <= room)
            break;
    }
    // Only now, because each Resize may move the flags that these pointers lead to.
    for (int index = 0; index < fMessage.Count(); ++index)
        fMessage.Variable(index).sqlind = &fMessage.NullFlags[size_t(index)];
    return true;
}

bool TFirebirdStatement::Prepare(const QString& fSql, TFirebirdStatus& fStatus)
{
    const TPositionalSql sql = ToPositionalSql(fSql);
    ParameterNames = sql.Names;
    oSlots = sql.Slots;
    // Compiling needs a transaction too; this is the one in which Execute would run an ordinary
    // query at this moment.
    isc_tr_handle& transaction = oOwner.InTransaction() ? oOwner.oWriter : oOwner.oReader;
    if (isc_dsql_allocate_statement(fStatus, &oOwner.oDatabase, &oHandle) != 0 ||
        isc_dsql_prepare(fStatus, &transaction, &oHandle, 0, sql.Sql.toUtf8().constData(), Dialect, nullptr) != 0 ||
        !Describe(oOutput, isc_dsql_describe, fStatus) || !Describe(oInput, isc_dsql_describe_bind, fStatus))
        return false;

    const char question = isc_info_sql_stmt_type;
    char answer[16] = {};
    if (isc_dsql_sql_info(fStatus, &oHandle, 1, &question, sizeof answer, answer) != 0)
        return false;
    // The answer is a tag of one byte, a length of two and then the value, lowest byte first, so
    // the kind of statement stands at index 3.
    oIsSelect = answer[3] == isc_info_sql_stmt_select;
    oChangesStructure = answer[3] == isc_info_sql_stmt_ddl;
    // The engine shows a transaction the connections and statements of the moment that it first looks at them.
    oReadsTheMoment = oIsSelect && sql.Sql.contains("MON$", Qt::CaseInsensitive);
    oGivesOneRow = !oIsSelect && oOutput.Count() > 0;

    for (int index = 0; index < oOutput.Count(); ++index) {
        XSQLVAR& variable = oOutput.Variable(index);
        // Simplify changes sqllen, so it has to run before the buffer is sized.
        Fields << Simplify(variable);
        QByteArray& room = oOutput.Values[size_t(index)];
        // The two extra bytes are for the length in front of a varying text: 80 bytes of text need
        // 82. The buffer must not be resized later, as sqldata points into it.
        room.resize(variable.sqllen + qsizetype(sizeof(short)));
        variable.sqldata = room.data();
    }
    // Noted now, because BindValue overwrites the described type with that of the value.
    for (int slot = 0; slot < oInput.Count(); ++slot)
        oSlotIsBlob << (TypeOf(oInput.Variable(slot)) == SQL_BLOB);
    return true;
}

bool TFirebirdStatement::Execute()
{
    // Run would overwrite the record of the transaction in which an earlier cursor is still open,
    // and its count would never go down.
    CloseCursor();
    // A transaction keeps every table that it has read from being dropped.
    if (oChangesStructure)
        oOwner.RenewReader();
    if (oReadsTheMoment) {
        // In a transaction of its own, which its cursor ends: any other has seen an older moment, or may do.
        if (!oOwner.BeginReading(oMomentReader))
            return false;
        // The transaction stays open for the fetches; CloseCursor ends it.
        if (Run(oMomentReader))
            return true;
        // A failed Run has recorded no cursor, so CloseCursor would not end this transaction.
        EndMomentReader();
        return false;
    }
    // Queries go to the writer as well, so that they see the changes not yet committed.
    if (oOwner.InTransaction())
        return Run(oOwner.oWriter);
    if (oIsSelect) {
        oOwner.RenewOutdatedReader();
        return Run(oOwner.oReader);
    }
    // A change outside a transaction gets one for itself. InTransaction tells whether it could
    // begin, and Commit is reached only after Run has succeeded.
    TTransaction transaction(oOwner);
    return oOwner.InTransaction() && Run(oOwner.oWriter) && transaction.Commit();
}

bool TFirebirdStatement::Run(isc_tr_handle& fTransaction)
{
    for (int slot = 0; slot < oInput.Count(); ++slot) {
        // A slot holds the index of its parameter, so several slots can take the same value.
        if (!BindValue(slot, Parameters.value(oSlots.value(slot)), fTransaction))
            return false;
    }
    TFirebirdStatus status;
    QElapsedTimer wait;
    // Started after the binding, so the time spent on writing blobs does not count as waiting.
    wait.start();
    if (oGivesOneRow) {
        // An INSERT or an UPDATE with RETURNING, or a procedure's values: one row, which Fetch gives once.
        if (isc_dsql_execute2(status, &fTransaction, &oHandle, SQLDA_VERSION1, oInput.Area(), oOutput.Area()) != 0)
            return oOwner.FailAfterWait(status, wait);
        oBlobs.clear();
        // The blobs cannot wait for Fetch: outside a transaction, Execute commits as soon as Run
        // returns.
        oOneRowPending = LoadBlobs(&fTransaction);
        return oOneRowPending;
    }
    if (isc_dsql_execute(status, &fTransaction, &oHandle, SQLDA_VERSION1, oInput.Area()) != 0)
        return oOwner.FailAfterWait(status, wait);
    if (oIsSelect) {
        // The address tells which transaction it is, and CloseCursor compares it. The statement's
        // own one is not counted, since no other statement shares it.
        oCursorTransaction = &fTransaction;
        if (oCursorTransaction != &oMomentReader)
            ++(oCursorTransaction == &oOwner.oWriter ? oOwner.oWriterCursors : oOwner.oReaderCursors);
    }
    return true;
}

// Describes the parameter anew by the value it is given, not by the column it is meant for, and
// leaves the conversion to the engine.
bool TFirebirdStatement::BindValue(int fSlot, const QVariant& fValue, isc_tr_handle& fTransaction)
{
    XSQLVAR& variable = oInput.Variable(fSlot);
    QByteArray& bytes = oInput.Values[size_t(fSlot)];
    const bool isNull = IsNullValue(fValue);
    *variable.sqlind = isNull ? -1 : 0;
    // With a column's scale of -2 left in place, the integer 5 would be taken for 0.05.
    variable.sqlscale = 0;
    variable.sqlsubtype = 0;
    std::optional<short> type;
    if (!isNull && oSlotIsBlob[fSlot]) {
        const std::optional<ISC_QUAD> id = WriteBlob(fValue.toByteArray(), fTransaction);
        if (!id)
            return false;
        PutBytes(*id, bytes);
        type = SQL_BLOB;
    } else if (!isNull) {
        type = PutEngineNumber(fValue, bytes);
    }
    if (type) {
        variable.sqltype = short(*type | 1);
        variable.sqllen = short(bytes.size());
    } else {
        // A text of fixed length would be padded or cut to a count of characters: it goes as one of varying length.
        const QByteArray text = isNull ? QByteArray() : fValue.toByteArray();
        if (text.size() > MaxTextBytes)
            return Connection.Fail(TFirebirdConnection::tr("A text is too long for the database"));
        const auto length = short(text.size());
        variable.sqltype = SQL_VARYING | 1;
        variable.sqlsubtype = CharsetUtf8;
        // Allows four bytes for each byte of the text, so that ten ASCII letters declare 40,
        // enough for ten characters of any width. An empty text or a NULL declares 4, and from
        // 8,192 bytes on the limit applies.
        variable.sqllen = short(std::min(MaxTextBytes, 4 * std::max<int>(length, 1)));
        bytes.resize(variable.sqllen + qsizetype(sizeof length));
        // The true length stands in front, so the unused rest of the buffer does not count.
        std::memcpy(bytes.data(), &length, sizeof length);
        std::memcpy(bytes.data() + sizeof length, text.constData(), size_t(length));
    }
    // Set last, because resizing may have moved the buffer.
    variable.sqldata = bytes.data();
    return true;
}

// The blob is made in the transaction that runs the statement, which then stores only the id.
std::optional<ISC_QUAD> TFirebirdStatement::WriteBlob(const QByteArray& fBytes, isc_tr_handle& fTransaction)
{
    TFirebirdStatus status;
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    bool written = isc_create_blob2(status, &oOwner.oDatabase, &fTransaction, &blob, &id, 0, nullptr) == 0;
    // 70,000 bytes go as segments of 32,000, 32,000 and 6,000. An empty value writes none and
    // still gives an id.
    for (qsizetype done = 0; written && done < fBytes.size(); done += BlobSegmentBytes) {
        const auto size = ushort(std::min<qsizetype>(BlobSegmentBytes, fBytes.size() - done));
        written = isc_put_segment(status, &blob, size, fBytes.constData() + done) == 0;
    }
    if (written && isc_close_blob(status, &blob) == 0)
        return id;
    // A status of its own, so that the first error is still there for the message.
    TFirebirdStatus ignored;
    isc_cancel_blob(ignored, &blob);
    Connection.Fail(status.Text());
    return std::nullopt;
}

std::optional<QByteArray> TFirebirdStatement::ReadBlob(ISC_QUAD fId, isc_tr_handle* fTransaction)
{
    TFirebirdStatus status;
    isc_blob_handle blob = 0;
    if (isc_open_blob2(status, &oOwner.oDatabase, fTransaction, &blob, &fId, 0, nullptr) == 0) {
        // Closes with another status, because the message after this block is made from the first
        // one.
        const auto close = qScopeGuard([&] { isc_close_blob(TFirebirdStatus(), &blob); });
        QByteArray bytes;
        char segment[BlobSegmentBytes];
        ISC_STATUS outcome = 0;
        // isc_segment means that the buffer took only a part of a segment; the next call gives
        // more of it.
        while (outcome == 0 || outcome == isc_segment) {
            ushort size = 0;
            outcome = isc_get_segment(status, &blob, &size, sizeof segment, segment);
            bytes.append(segment, size);
        }
        if (outcome == isc_segstr_eof)
            return bytes;
    }
    Connection.Fail(status.Text());
    return std::nullopt;
}

// Skips NULL fields, whose entries from an earlier row may stay in oBlobs. Value asks the
// indicator first and does not reach them.
bool TFirebirdStatement::LoadBlobs(isc_tr_handle* fTransaction)
{
    for (int field = 0; field < oOutput.Count(); ++field) {
        const XSQLVAR& variable = oOutput.Variable(field);
        if (TypeOf(variable) != SQL_BLOB || *variable.sqlind != 0)
            continue;
        const std::optional<QByteArray> bytes = ReadBlob(qFromUnaligned<ISC_QUAD>(variable.sqldata), fTransaction);
        if (!bytes)
            return false;
        oBlobs[field] = *bytes;
    }
    return true;
}

TStatementDriver::TFetch TFirebirdStatement::Fetch()
{
    if (std::exchange(oOneRowPending, false))
        return TFetch::Row;
    // The cursor is closed at the last row and after a failure, so a further call ends here.
    if (!oCursorTransaction)
        return TFetch::End;
    TFirebirdStatus status;
    const ISC_STATUS outcome = isc_dsql_fetch(status, &oHandle, SQLDA_VERSION1, oOutput.Area());
    if (outcome == 0 && LoadBlobs(oCursorTransaction))
        return TFetch::Row;
    // An outcome of 0 at this point means that a blob could not be read, which ReadBlob has
    // already reported.
    if (outcome != 0 && outcome != NoMoreRows)
        Connection.Fail(status.Text());
    CloseCursor();
    return outcome == NoMoreRows ? TFetch::End : TFetch::Failure;
}

void TFirebirdStatement::CloseCursor()
{
    oOneRowPending = false;
    // Cleared first, so a second call does nothing. The cursor must be closed before its
    // transaction is ended.
    const isc_tr_handle* transaction = std::exchange(oCursorTransaction, nullptr);
    if (!transaction)
        return;
    isc_dsql_free_statement(TFirebirdStatus(), &oHandle, DSQL_close);
    if (transaction == &oMomentReader)
        EndMomentReader();
    else if (transaction == &oOwner.oWriter)
        oOwner.WriterCursorClosed();
    else
        oOwner.ReaderCursorClosed();
}

void TFirebirdStatement::EndMomentReader()
{
    if (TFirebirdStatus ignored; oMomentReader != 0 && isc_commit_transaction(ignored, &oMomentReader) != 0)
        isc_rollback_transaction(ignored, &oMomentReader);
    // BeginReading is given this variable again at the next execution, so no old handle may
    // remain, even after a failed rollback.
    oMomentReader = 0;
}

// Reads the buffers that the next Fetch overwrites, so it must be called while the row is current.
QVariant TFirebirdStatement::Value(int fField)
{
    const XSQLVAR& variable = oOutput.Variable(fField);
    const char* data = variable.sqldata;
    if (*variable.sqlind != 0)
        return {};
    switch (TypeOf(variable)) {
    case SQL_VARYING:
        return QString::fromUtf8(data + sizeof(short), qFromUnaligned<ushort>(data));
    case SQL_TEXT: {
        qsizetype size = variable.sqllen;
        // The engine pads a CHAR with spaces: "ab" in a CHAR(5) comes back as "ab". Spaces that
        // were stored on purpose at the end go too.
        while (size > 0 && data[size - 1] == ' ')
            --size;
        return QString::fromUtf8(data, size);
    }
    case SQL_BLOB:
        return Fields[fField].Type == TFieldType::Text ? QVariant(QString::fromUtf8(oBlobs[fField])) : oBlobs[fField];
    case SQL_BOOLEAN:
        return qint64(*data != 0);
    case SQL_INT64:
        return qFromUnaligned<qint64>(data);
    case SQL_TIMESTAMP: {
        const auto stamp = qFromUnaligned<ISC_TIMESTAMP>(data);
        // The reverse of PutEngineNumber. Parts of a millisecond are dropped: 12,345 ticks become
        // 1,234.
        return QDateTime(QDate::fromJulianDay(stamp.timestamp_date + JulianDayOfDayZero),
                         QTime::fromMSecsSinceStartOfDay(int(stamp.timestamp_time / TicksPerMillisecond)));
    }
    default:
        return qFromUnaligned<double>(data);
    }
}

int TFirebirdStatement::RowsAffected()
{
    const char question = isc_info_sql_records;
    char answer[64] = {};
    if (isc_dsql_sql_info(TFirebirdStatus(), &oHandle, 1, &question, sizeof answer, answer) != 0 ||
        answer[0] != question)
        return 0;
    // One item for each kind of access: a tag, a length of two bytes, a count of four.
    int rows = 0;
    // Reads are left out: an UPDATE that finds three rows and changes them reports three reads and
    // three updates, and gives 3.
    for (const char* item = answer + 3; item + 7 <= std::end(answer) && *item != isc_info_end; item += 7)
        rows += *item == isc_info_req_select_count ? 0 : qFromLittleEndian<qint32>(item + 3);
    return rows;
}

} // namespace quorlin
