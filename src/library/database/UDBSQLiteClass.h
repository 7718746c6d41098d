#pragma once

#include "library/database/UDBObjectClass.h"
#include "platform/dataset/USQLiteConnectionClass.h"

namespace quorlin {

/// A SQLite file: the full-text index, saved rules, presets.
class TDBSQLite : public TDBObjectRoot
{
public:
    /// For the next Connect.
    TSQLiteConnection::TMode Mode = TSQLiteConnection::TMode::ReadWrite;

    TSQLiteConnection& Connection() override { return oDB; }
    bool StartTransaction() { return oDB.Begin(); }

    QStringList Catalog(TDBObjectSet fKinds = catdbTable) override;
    QStringList ListFields(const QString& fTable) override;
    /// Takes the name of a table with an automatic key.
    int GetNextGenaratorValue(const QString& fTable) override;
    bool EmptyTable(const QString& fTable, const QString& fGenerator = {}) override;
    bool ActivateIndex(const QString& fIndex, bool fOn, const QString& fTable = {},
                       const QString& fField = {}) override;

private:
    bool OpenConnection() override { return oDB.Open(DBFileName, Mode); }

    TSQLiteConnection oDB;
};

/// Owns the database object of one SQLite file.
class TDevartLiteDataModule
{
public:
    ~TDevartLiteDataModule();

    TDBSQLite DBobj;
    bool VacuumOnExit = true;

    /// Does nothing when that file is the connected one.
    bool Connect(const QString& fFile) { return DBobj.ConnectTo(fFile); }
    bool CreateDatabaseAndConnect(const QString& fFile);
    bool Vacuum() { return DBobj.CommitQuery() && DBobj.EXECQuery("VACUUM"); }
};

/// The module of the full-text index.
using TSQLiteDM = TDevartLiteDataModule;
/// The module of the saved text-processing rules and cleaning presets.
using TDMAct = TDevartLiteDataModule;

} // namespace quorlin
