#pragma once

#include "foundation/UQuorlinTypes.h"
#include "platform/dataset/UDatasetClass.h"
#include "platform/desktop/UFolders.h"

#include <QCoreApplication>

namespace quorlin {

enum TDBTablesObject { catdbTable = 1, catdbView = 2, catdbSystemTable = 4 };
Q_DECLARE_FLAGS(TDBObjectSet, TDBTablesObject)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDBObjectSet)

/// The suite's one database interface: the library, the full-text index, the small local files and the reference data
/// are all reached through it. Values travel as parameters. A statement that fails gives False or no rows, and its
/// reason goes to the connection's CB_Error.
class TDBObjectRoot
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TDBObjectRoot)

public:
    TDBObjectRoot() = default;
    virtual ~TDBObjectRoot() = default;
    Q_DISABLE_COPY_MOVE(TDBObjectRoot)

    /// Used when the settings name no library, or a missing one.
    QString DefaultDatabaseFileName;
    QString AppName = ProductName;
    /// Of the encrypted connection INI; empty means the encryptor's own.
    QString EncryptionKey;
    bool XMLEncrypted = false;
    bool IniEncrypted = false;
    QString DBFileName;
    QString UserName;
    QString Password;
    bool UseUnicode = true;
    TMethod1String CB_Progress;

    virtual TConnection& Connection() = 0;
    bool Connected() { return Connection().IsOpen(); }
    /// Connects to DBFileName, leaving any other file first. A failure is shown to the user.
    bool Connect();
    /// Does nothing when that file is the connected one, and still the file that was opened under its name.
    bool ConnectTo(const QString& fFile);
    void DisConnect() { Connection().Close(); }
    /// Empty while disconnected.
    QString ConnectedDatabaseName() { return Connected() ? oConnectedFile : QString(); }

    // Connection settings

    static QString FullApplicationIniPAth(const QString& fExtension) { return ExeFileWithExt(fExtension); }
    /// False, after a message, when the file cannot be read.
    bool ReadConnectionIni(const QString& fIniFile = FullApplicationIniPAth(".ini"));
    void ReadConnectionXML();
    QString ReadDBNameFromXML() const;

    // Reading

    std::unique_ptr<TDataset> CreateDataset() { return std::make_unique<TDataset>(Connection()); }
    static bool PrepareDataset(TDataset& fDataset, const QString& fSql, bool fOpen, const QVariantList& fValues = {});
    /// A running query, for `while (rows.Next())`.
    TStatement OpenQuery(const QString& fSql, const QVariantList& fValues = {});
    QList<QVariantList> SelectRows(const QString& fSql, const QVariantList& fValues = {});
    /// The first field of the first row; NULL without a row.
    QVariant SelectValue(const QString& fSql, const QVariantList& fValues = {});
    /// The first field of every row.
    QStringList SelectTexts(const QString& fSql, const QVariantList& fValues = {});
    QList<int> SelectKeys(const QString& fSql, const QVariantList& fValues = {});
    bool HasRows(const QString& fSql, const QVariantList& fValues = {});
    int RecordsCount(const QString& fTable) { return SelectValue("select count(*) from " + fTable).toInt(); }

    // Writing

    /// Prepared once, to be executed many times.
    TStatement CreateQuery(const QString& fSql) { return Connection().Prepare(fSql); }
    /// Without fCommit the change waits for CommitQuery. Inside a Transaction it waits for that in any case.
    bool EXECQuery(const QString& fSql, const QVariantList& fValues = {}, bool fCommit = true);
    bool CommitQuery() { return Connection().Commit(); }
    TTransaction Transaction() { return TTransaction(Connection()); }

    /// While the result lives, the statements of EXECQuery and the Select operations stay prepared for their next use.
    /// Not for good, because a prepared statement keeps every program from altering its tables and indexes.
    [[nodiscard]] std::shared_ptr<void> KeepStatements();

    // The catalogue. Names of tables, fields and indexes are the program's own, never the user's.

    virtual QStringList Catalog(TDBObjectSet fKinds = catdbTable) = 0;
    bool TableExist(const QString& fTable);
    virtual QStringList ListFields(const QString& fTable) = 0;
    bool FieldExist(const QString& fTable, const QString& fField);
    /// -1 when there is none to be had.
    virtual int GetNextGenaratorValue(const QString& fGenerator) = 0;
    /// Deletes all rows, and restarts the numbering of keys.
    virtual bool EmptyTable(const QString& fTable, const QString& fGenerator = {}) = 0;
    virtual bool ActivateIndex(const QString& fIndex, bool fOn, const QString& fTable = {},
                               const QString& fField = {}) = 0;
    /// The lines of an insert of all the table's fields.
    QStringList CreateInsertHeader(const QString& fTable, bool fWithValues, bool fWithUpdate);

protected:
    virtual bool OpenConnection() = 0;
    /// The engine's reason where the connected file cannot be read; empty for a sound one.
    QString ReadingFailure();

private:
    using TStatements = std::map<QString, TStatement>;

    bool Run(const QString& fSql, const QVariantList& fValues, const std::function<void(TStatement&)>& fRead);

    QString oConnectedFile;
    std::weak_ptr<TStatements> oKeptStatements;
};

} // namespace quorlin
