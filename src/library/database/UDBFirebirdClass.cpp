/*
 * Runs a library's Firebird work over one connection: reading the structure from the system
 * tables, setting generators, switching indexes and triggers, posting events, and backing up or
 * restoring. Structure queries take names as parameters, while statements that change objects have
 * them set into the text. Backup and restore go through the engine's services instead, writing to
 * a temporary file that takes its final place only at the commit.
 */
#include "library/database/UDBFirebirdClass.h"

#include "foundation/UMyText.h"
#include "library/database/UGenSQL.h"
#include "platform/dataset/firebird/UFirebirdServices.h"
#include "platform/desktop/UReplacingFileClass.h"

namespace quorlin {

namespace {

/// As much of a name as the library's procedure takes. Listeners must wait for the same.
QString PostedName(const QString& fName)
{
    return TruncateText(70, fName);
}

} // namespace

TFirebirdLogin TDBFirebirdIBDAC::Login() const
{
    // An empty user name falls back to the default login's user; the password is passed on as it
    // is.
    return {UserName.isEmpty() ? TFirebirdLogin().User : UserName, Password, UseUnicode};
}

QStringList TDBFirebirdIBDAC::Catalog(TDBObjectSet fKinds)
{
    // A system flag may be null, which COALESCE counts as 0, so such a table is listed among the
    // user's own.
    return SelectTexts(QString("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS") +
                       (fKinds & catdbSystemTable ? "" : " WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0") + " ORDER BY 1");
}

QStringList TDBFirebirdIBDAC::ListFields(const QString& fTable)
{
    return SelectTexts(
        "SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? ORDER BY RDB$FIELD_POSITION",
        {fTable});
}

QStringList TDBFirebirdIBDAC::ListIdexes(const QString& fTable)
{
    // Unique indexes and those behind foreign keys are left out because they enforce rules on the
    // data.
    return SelectTexts("SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$RELATION_NAME = ?"
                       " AND COALESCE(RDB$UNIQUE_FLAG, 0) = 0 AND RDB$FOREIGN_KEY IS NULL",
                       {fTable});
}

bool TDBFirebirdIBDAC::IsIndexActive(const QString& fIndex)
{
    return HasRows("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = ? AND COALESCE(RDB$INDEX_INACTIVE, 0) = 0",
                   {fIndex});
}

std::optional<TDBFirebirdIBDAC::TPrimaryKey> TDBFirebirdIBDAC::GetPrimaryIndexandKeyFields(const QString& fTable)
{
    TStatement rows = OpenQuery("SELECT C.RDB$CONSTRAINT_NAME, S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C"
                                " JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME"
                                " WHERE C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND C.RDB$RELATION_NAME = ?"
                                " ORDER BY S.RDB$FIELD_POSITION",
                                {fTable});
    if (!rows.Next())
        return std::nullopt;
    // The query gives one row for each key column, in key order. Columns A and B become "A;B", the
    // constraint's name being taken from the first row.
    TPrimaryKey key{rows.Text(0), rows.Text(1)};
    while (rows.Next())
        key.KeyFields += ';' + rows.Text(1);
    return key;
}

QString TDBFirebirdIBDAC::PrimaryKeyFieldsName(const QString& fTable)
{
    return GetPrimaryIndexandKeyFields(fTable).value_or(TPrimaryKey()).KeyFields;
}

int TDBFirebirdIBDAC::GetNextGenaratorValue(const QString& fGenerator)
{
    // RDB$DATABASE has exactly one row, so one value is drawn. Each call uses a number up, even if
    // the transaction is rolled back. -1 stands for no value.
    const QVariant value = SelectValue("SELECT NEXT VALUE FOR " + fGenerator + " FROM RDB$DATABASE");
    return value.isNull() ? -1 : value.toInt();
}

bool TDBFirebirdIBDAC::ResetGenerator(const QString& fGenerator, int fValue)
{
    // ALTER SEQUENCE would take effect only at the commit, too late for rows that the same transaction inserts.
    return HasRows(QString("SELECT GEN_ID(%1, %2 - GEN_ID(%1, 0)) FROM RDB$DATABASE").arg(fGenerator).arg(fValue));
}

bool TDBFirebirdIBDAC::EmptyTable(const QString& fTable, const QString& fGenerator)
{
    // The generator is reset only after the rows were deleted, so a failed deletion cannot lead to
    // keys being given out twice. Without a generator name just the rows go.
    return EXECQuery("DELETE FROM " + fTable) && (fGenerator.isEmpty() || ResetGenerator(fGenerator, 0));
}

bool TDBFirebirdIBDAC::ActivateIndex(const QString& fIndex, bool fOn, const QString&, const QString&)
{
    // Firebird takes no parameter for an object's name, so it becomes part of the statement. The
    // index name alone identifies the index, which is why table and field are ignored.
    return EXECQuery("ALTER INDEX " + fIndex + (fOn ? " ACTIVE" : " INACTIVE"));
}

bool TDBFirebirdIBDAC::OnOffTrigger(const QString& fTrigger, bool fActive)
{
    return EXECQuery("ALTER TRIGGER " + fTrigger + (fActive ? " ACTIVE" : " INACTIVE"));
}

bool TDBFirebirdIBDAC::GenerateEvent(const QString& fName)
{
    return Connected() && oDB.TryPrepare("EXECUTE PROCEDURE GENERATE_EVENT(?)").Execute({PostedName(fName)});
}

void TDBFirebirdIBDAC::SetEventProc(TEventAlerter& fAlerter, TMyAlertEvent fHandler, const QString& fNames)
{
    fAlerter.CB_Event = std::move(fHandler);
    QStringList names = SplitToStrings(fNames, ";", true, false);
    // Names are split before they are shortened, so the limit applies to each one and not to the
    // whole list.
    std::ranges::transform(names, names.begin(), PostedName);
    fAlerter.SetEventNames(names);
}

void TDBFirebirdIBDAC::AddEventName(TEventAlerter& fAlerter, const QString& fName, bool fClearList)
{
    // The alerter gets a complete list each time: the names it had plus the new one, or the new
    // one alone with fClearList.
    fAlerter.SetEventNames((fClearList ? QStringList() : fAlerter.EventNames()) + QStringList{PostedName(fName)});
}

bool TDBFirebirdIBDAC::BackUpTo(const QString& fDatabase, const QString& fBackup, bool fWithGarbageCollection)
{
    TReplacingFile target(fBackup); // a backup that fails must not cost the last good one
    if (!target.Ok())
        return oDB.Fail(target.Error());
    // The engine writes to the temporary path, so a failure up to the commit leaves the earlier
    // backup in place.
    const TServiceOutcome outcome =
        BackUpDatabase(fDatabase, target.TemporaryPath(), fWithGarbageCollection, Login(), CB_Progress);
    if (!outcome.Succeeded)
        return oDB.Fail(outcome.Error);
    return target.Commit() || oDB.Fail(target.Error());
}

bool TDBFirebirdIBDAC::BackUpFrom(const QString& fBackup, const QString& fDatabase, bool fCreateNew)
{
    TReplacingFile target(fDatabase);
    if (!target.Ok())
        return oDB.Fail(target.Error());
    // This must come after the Ok() test and before the restore, which creates the database at the
    // same path.
    QFile::remove(target.TemporaryPath()); // the engine insists on creating its file
    const TServiceOutcome outcome = RestoreDatabase(fBackup, target.TemporaryPath(), Login(), CB_Progress);
    if (!outcome.Succeeded)
        return oDB.Fail(outcome.Error);
    // The existing database stays as it was until this point, whatever happened to the restore.
    return (fCreateNew ? target.CommitAsNew() : target.Commit()) || oDB.Fail(target.Error());
}

} // namespace quorlin
