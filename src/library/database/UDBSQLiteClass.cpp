#include "library/database/UDBSQLiteClass.h"

#include <QScopedValueRollback>

namespace quorlin {

QStringList TDBSQLite::Catalog(TDBObjectSet fKinds)
{
    // Bound as true, the flag lets every table through; as false, it leaves out the sqlite_ ones.
    return SelectTexts(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND (? OR name NOT GLOB 'sqlite_*') ORDER BY 1",
        {fKinds.testFlag(catdbSystemTable)});
}

QStringList TDBSQLite::ListFields(const QString& fTable)
{
    return SelectTexts("SELECT name FROM pragma_table_info(?) ORDER BY cid", {fTable});
}

int TDBSQLite::GetNextGenaratorValue(const QString& fTable)
{
    // SQLite makes this table with the first AUTOINCREMENT table; querying it earlier would fail.
    if (!TableExist("sqlite_sequence"))
        return -1;
    // A table not yet numbered has no row here: NULL counts as 0 and gives 1.
    return SelectValue("SELECT seq FROM sqlite_sequence WHERE name = ?", {fTable}).toInt() + 1;
}

bool TDBSQLite::EmptyTable(const QString& fTable, const QString&)
{
    return EXECQuery("DELETE FROM " + fTable) &&
           (!TableExist("sqlite_sequence") || EXECQuery("DELETE FROM sqlite_sequence WHERE name = ?", {fTable}));
}

bool TDBSQLite::ActivateIndex(const QString& fIndex, bool fOn, const QString& fTable, const QString& fField)
{
    return EXECQuery(fOn ? "CREATE INDEX IF NOT EXISTS " + fIndex + " ON " + fTable + '(' + fField + ')'
                         : "DROP INDEX IF EXISTS " + fIndex);
}

TDevartLiteDataModule::~TDevartLiteDataModule()
{
    if (VacuumOnExit)
        Vacuum();
}

bool TDevartLiteDataModule::CreateDatabaseAndConnect(const QString& fFile)
{
    // Restores the mode on return, so that a later Connect does not create files.
    const QScopedValueRollback creating(DBobj.Mode, TSQLiteConnection::TMode::Create);
    DBobj.DBFileName = fFile;
    return DBobj.Connect();
}

} // namespace quorlin
