// The bases of the objects that stand for the library's tables.
#pragma once

#include "library/database/UDBFirebirdClass.h"
#include "library/tables/ULibraryFeedback.h"

namespace quorlin {

/// A table, and the one dataset of it that a window shows.
class TDBLogicalObjectRoot
{
public:
    explicit TDBLogicalObjectRoot(TDBFirebirdIBDAC& fDBobj, QString fTableName = {});
    virtual ~TDBLogicalObjectRoot() = default;

    const QString TableName;

    TDBFirebirdIBDAC& DBObj() const { return oDBObj; }
    TDataset& MasterDataset() { return oMasterDataset; }
    bool PrepareMasterDataset(const QString& fSql, bool fOpen, const QVariantList& fValues = {});
    void Close() { oMasterDataset.Close(); }

    /// In characters, as the connected library has it; 0 for a column that is no text.
    int ColumnSize(QStringView fColumn);

protected:
    TDBFirebirdIBDAC& oDBObj;

private:
    QList<TFieldDef> oColumns;
    TDataset oMasterDataset;
};

class TCustomAudioDBObjects : public TDBLogicalObjectRoot
{
public:
    enum class TKeys { Generated, Given };

    TCustomAudioDBObjects(TDBFirebirdIBDAC& fDBobj, const TLibraryFeedback& fFeedback, const QString& fTableName,
                          TKeys fKeys = TKeys::Generated);

    /// Empty for a table whose keys are given.
    const QString GeneratorNdxName;

    virtual QString SelectAllNoOrder(const QString& fPrefix = "T") const;
    virtual QString SelectAllSQL(const QString& fPrefix = "T") const { return SelectAllNoOrder(fPrefix); }
    /// Gives the master dataset that statement, without opening it.
    void SelectAll(const QString& fPrefix = "T") { PrepareMasterDataset(SelectAllSQL(fPrefix), false); }

    /// Deletes all rows and restarts the keys.
    bool Clear() { return oDBObj.EmptyTable(TableName, GeneratorNdxName); }
    bool ClearWithIOFeedBack();
    int GetNextNDXNumber() { return oDBObj.GetNextGenaratorValue(GeneratorNdxName); }
    /// Switches the indexes that are not yet in that state, and ends at the first that refuses.
    bool ActiveIndexes(bool fOn);

protected:
    const TLibraryFeedback& oFeedback;
};

} // namespace quorlin
