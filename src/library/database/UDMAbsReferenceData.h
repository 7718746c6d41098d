#pragma once

#include "library/database/UDBSQLiteClass.h"

namespace quorlin {

/// A reference database: a SQLite file that is only read.
class TDBAbsolute : public TDBSQLite
{
public:
    TDBAbsolute() { Mode = TSQLiteConnection::TMode::ReadOnly; }
};

/// Owns the connection to the reference data on composers, compositions and performers.
class TDMAbsReferenceData
{
public:
    TDBAbsolute ZDBobj;
    TDBObjectRoot& DBObj() { return ZDBobj; }

    /// The file's extension is replaced by ".abs". The engine knows no users.
    void SetConnectionParameters(const QString& fFile, const QString& fUser = {}, const QString& fPassword = {});
    /// A failure is shown to the user.
    bool Connect() { return ZDBobj.ConnectTo(ZDBobj.DBFileName); }
    void DisConnect() { ZDBobj.DisConnect(); }
    bool IsConnected() { return ZDBobj.Connected(); }
    /// Empty when the data has none.
    QString GetVersionDateString();
};

} // namespace quorlin
