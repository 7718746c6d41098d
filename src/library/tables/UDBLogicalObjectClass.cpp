/*
 * Ties a table name to the shared database object and gives the table classes their common work:
 * one master dataset, column sizes, clearing and index switching. The column list is read at the
 * first request for a size and kept until the connection closes. Results go back as a bool, and
 * some steps are also reported through the feedback object.
 */
#include "library/tables/UDBLogicalObjectClass.h"

#include "foundation/UDMTrans.h"
#include "platform/desktop/ULongOperationClass.h"

namespace quorlin {

TDBLogicalObjectRoot::TDBLogicalObjectRoot(TDBFirebirdIBDAC& fDBobj, QString fTableName)
    : TableName(std::move(fTableName)), oDBObj(fDBobj), oMasterDataset(fDBobj.Connection())
{
    // Another library may have other column sizes, so the list is dropped on closing. The dataset
    // is the context of the connection and is destroyed before oColumns, so the lambda cannot run
    // on a dead list.
    QObject::connect(&fDBobj.Connection(), &TConnection::Closing, &oMasterDataset, [this] { oColumns.clear(); });
}

bool TDBLogicalObjectRoot::PrepareMasterDataset(const QString& fSql, bool fOpen, const QVariantList& fValues)
{
    return TDBObjectRoot::PrepareDataset(oMasterDataset, fSql, fOpen, fValues);
}

int TDBLogicalObjectRoot::ColumnSize(QStringView fColumn)
{
    if (oColumns.isEmpty())
        oColumns = oDBObj.CreateQuery("SELECT * FROM " + TableName).Fields();
    // An index outside the list yields a default TFieldDef instead of an access out of range.
    return oColumns.value(IndexOfField(oColumns, fColumn)).Size;
}

TCustomAudioDBObjects::TCustomAudioDBObjects(TDBFirebirdIBDAC& fDBobj, const TLibraryFeedback& fFeedback,
                                             const QString& fTableName, TKeys fKeys)
    : TDBLogicalObjectRoot(fDBobj, fTableName),
      GeneratorNdxName(fKeys == TKeys::Generated ? "GEN_" + fTableName + "_ID" : QString()), oFeedback(fFeedback)
{}

QString TCustomAudioDBObjects::SelectAllNoOrder(const QString& fPrefix) const
{
    return QString("SELECT %1.* FROM %2 %1").arg(fPrefix, TableName);
}

bool TCustomAudioDBObjects::ClearWithIOFeedBack()
{
    const bool cleared = Clear();
    oFeedback.ReportLog(TDMTrans::strgsEmpty() + ' ' + TableName,
                        cleared ? TDMTrans::strgsDone() : TDMTrans::strgsFailure(), 2);
    return cleared;
}

// Switching off runs under one transaction, committed at the end; a refusal returns before that
// commit. Switching on opens none here, so indexes built before a refusal are not tied to the
// later ones.
bool TCustomAudioDBObjects::ActiveIndexes(bool fOn)
{
    // An index is built during the commit, so each gets its own and events are pumped in between.
    std::optional<TTransaction> together;
    if (!fOn)
        together.emplace(oDBObj.Connection());
    for (const QString& index : oDBObj.ListIdexes(TableName)) {
        // Indexes already in the wanted state cost no statement and no log line, so a call can be
        // repeated after a refusal.
        if (oDBObj.IsIndexActive(index) == fOn)
            continue;
        if (!oDBObj.ActivateIndex(index, fOn))
            return false;
        oFeedback.ReportLog(TDMTrans::strgsIndex() + ' ' + index,
                            fOn ? TDMTrans::strgsActivating() : TDMTrans::strgsDesactivating(), fOn ? 0 : 1);
        PumpEvents();
    }
    return !together || together->Commit();
}

} // namespace quorlin
