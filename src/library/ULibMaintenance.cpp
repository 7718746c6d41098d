// The manager's operations on the library as a whole.
#include "library/ULibManagerCoreClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "library/UCrossIndexerClass.h"
#include "library/database/UGenSQL.h"
#include "platform/desktop/ULongOperationClass.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <cerrno>

namespace quorlin {

namespace {

/// A row of REVISIONS.
const QString UnfinishedScanMark = QStringLiteral("unfinished scan");

QString EventName(const char* fPrefix, const QString& fLibrary)
{
    return fPrefix + FileNameWithoutExt(fLibrary).toUpper();
}

} // namespace

bool TLibCoreManager::ReCrossIndexLibrary(TSetEnumTags fTags)
{
    return Connected() &&
           TCrossIndexer(*this, TCrossIndexer::TKeys::Renumbered)
               .ReCrossIndexTables(fTags.IsEmpty() ? LookupKinds : fTags & LookupKinds) &&
           RefreshIndexStatistics();
}

bool TLibCoreManager::RefreshIndexStatistics()
{
    if (!Connected())
        return false;
    // A tenth of a second for 100,000 titles. The engine measures an index when the statement is committed: one commit
    // for all of them spares the forced writes of one for each.
    const QList<QVariantList> indexes =
        oDBobj.SelectRows("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND "
                          "COALESCE(RDB$INDEX_INACTIVE, 0) = 0");
    TTransaction transaction = oDBobj.Transaction();
    bool measured = true;
    for (const QVariantList& index : indexes)
        measured &= oDBobj.EXECQuery("SET STATISTICS INDEX \"" + index.value(0).toString().replace('"', "\"\"") + '"');
    return transaction.Commit() && measured;
}

bool TLibCoreManager::MarkScanBegun()
{
    // With the connection that scans, so that other programs tell a scan under way from one that was cut short.
    if (!oDBobj.EXECQuery("UPDATE OR INSERT INTO REVISIONS (VNAME, REVVAL) VALUES (?, CURRENT_CONNECTION)",
                          {UnfinishedScanMark}))
        return false;
    // Where another program holds the twin's trigger, the trigger keeps it in step during the scan instead.
    oTitles.Keys().Suspend();
    return true;
}

void TLibCoreManager::LeaveScanUnfinished()
{
    oDBobj.EXECQuery(
        "UPDATE REVISIONS SET REVVAL = NULL WHERE VNAME = ? AND REVVAL = CAST(CURRENT_CONNECTION AS VARCHAR(16))",
        {UnfinishedScanMark});
}

bool TLibCoreManager::FinishInterruptedScan()
{
    const bool isMarked = oDBobj.TableExist("REVISIONS") &&
                          oDBobj.HasRows("SELECT 1 FROM REVISIONS WHERE VNAME = ?", {UnfinishedScanMark});
    if (isMarked && IsScannedByAnother())
        return RefuseWhileScannedByAnother();
    if (isMarked)
        return FinishScan();
    if (!Connected())
        return false;
    ReconcileFTS(); // an index that cannot be opened just now fails the searches, not the work on the titles
    return true;
}

bool TLibCoreManager::ReconcileFTS()
{
    if (!oFTS->ConnectFTSDB() || !RestoreUnsureTexts())
        return false;
    QSet<int> titles;
    TStatement rows = oDBobj.OpenQuery("SELECT NDX FROM TITLES");
    while (rows.Next())
        titles << rows.Int(0);
    const std::optional<QSet<int>> indexed = oFTS->Keys();
    if (rows.Failed() || !indexed)
        return false;
    const QSet<int> missing = titles - *indexed;
    const QList<int> stale = (*indexed - titles).values();
    // Text by text costs a query each; past a few, one pass over the titles is quicker.
    constexpr qsizetype mostTextsOneByOne = 500;
    if (missing.size() > mostTextsOneByOne)
        return SynchFTS();
    if (!stale.isEmpty() && !oFTS->Delete(stale))
        return false;
    if (missing.isEmpty())
        return true;
    TTransaction transaction = oFTS->LiteDM().Transaction();
    const bool stored =
        std::ranges::all_of(missing, [&](int fKey) { return oFTS->InsertReplace(fKey, oTitles.FTSText(fKey)); });
    return stored && transaction.Commit();
}

bool TLibCoreManager::FinishScan()
{
    const TLongOperation operation;
    ReportProgressTitle(tr("Importing other tables"));
    // A scan killed after emptying the covers, before it stored the picture of titles without one, lost that row.
    if (!Covers()._InsertNoCoverPicture() || !oTitles.ActiveIndexes(true))
        return false;
    const bool indexed = [this] {
        // Every link is written anew: their indexes by title, built in one pass once they are written, cost a fraction
        // of their entries made one by one. Where another program uses one just now, it stays in force.
        const auto setLinkIndexesActive = [this](bool fOn) {
            const QScopedValueRollback<TMethod1String> quiet(oDBobj.Connection().CB_Error, [](const QString&) {});
            for (const TEnumTags tag : LinkedKinds)
                LinkedTable(tag).Links.ActiveIndexes(fOn);
        };
        setLinkIndexesActive(false);
        const auto activate = qScopeGuard([&] { setLinkIndexesActive(true); });
        // The full-text index reads only the titles' texts, which the lookups leave as they are.
        return oFTS->RefillAlongside(TDBTitles::SqlDumpToFTS(), [this] {
            return TCrossIndexer(*this, TCrossIndexer::TKeys::Kept).ReCrossIndexTables(LookupKinds);
        });
    }();
    if (!indexed)
        return false;
    // A twin that cannot be filled leaves the library working, on TITLES alone.
    oTitles.Keys().Prepare();
    return RefreshIndexStatistics() && oDBobj.EXECQuery("DELETE FROM REVISIONS WHERE VNAME = ?", {UnfinishedScanMark});
}

bool TLibCoreManager::ClearDataBase()
{
    if (!Connected())
        return false;
    const TLongOperation operation;
    if (!EmptyFTS() || !oTitles.ClearWithIOFeedBack())
        return false;
    bool complete = true;
    for (const TEnumTags tag : LookupKinds) {
        complete &= oLookups[tag]->ClearWithIOFeedBack();
        if (LinkedKinds.Contains(tag))
            complete &= LinkedTable(tag).Links.ClearWithIOFeedBack();
        PumpEvents();
    }
    return complete;
}

bool TLibCoreManager::CompactDB()
{
    if (IsStopped() || !Connected())
        return false;
    const TLongOperation operation;
    const QString library = oDBobj.DBFileName;
    // The restored library numbers its connections from the start again: the connection of a scan that was cut short
    // would come to name another program's, whose updates would be refused until it ends. The scan stays unfinished.
    // A scan under way is left alone, and refuses the compaction.
    if (oDBobj.TableExist("REVISIONS") &&
        !oDBobj.EXECQuery("UPDATE REVISIONS R SET R.REVVAL = NULL WHERE R.VNAME = ? AND NOT EXISTS (SELECT 1 FROM "
                          "MON$ATTACHMENTS A WHERE CAST(A.MON$ATTACHMENT_ID AS VARCHAR(16)) = R.REVVAL AND "
                          "A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION)",
                          {UnfinishedScanMark}))
        return false;
    oDBobj.DisConnect();
    const auto reconnect = qScopeGuard([this] {
        ReportProgressTitle(tr("Status panel"));
        ReportProgress(tr("No process pending"));
        oDBobj.Connect();
    });
    ReportProgressTitle(tr("Compacting library"));

    const TDatabaseClaim claim(library, TDatabaseClaim::TKind::Exclusive);
    if (claim.IsRefused())
        return oDBobj.Connection().Fail(tr("The library cannot be compacted while another program has it open"));

    const QString backup = InternetCacheFolder() + ChangeFileExt(ExtractFileName(library), ".FBK");
    // Its reason, such as a full disk, and not the engine's later "No such file or directory".
    if (!QDir().mkpath(InternetCacheFolder()))
        return oDBobj.Connection().Fail(InternetCacheFolder() + ": " + qt_error_string(errno));
    QFile::remove(backup);
    const QScopedValueRollback progress(oDBobj.CB_Progress, CallBack_Progress);
    if (!oDBobj.BackUpTo(library, backup, true) || IsStopped())
        return false;
    if (!oDBobj.BackUpFrom(backup, library, false)) {
        ReportProgress(tr("Could not restore the library"));
        return false;
    }
    ReportProgress(tr("Library compacting: completed!"));
    QFile::remove(backup);
    return true;
}

void TLibCoreManager::CheckMissingMetadata(TSetEnumTags fTags)
{
    const TLongOperation operation;
    for (const TEnumTags tag : fTags) {
        if (IsStopped() || !Connected())
            return;
        ReportProgress(TagCaption(tag));
        ReportProgressTitle(tr("Check for missing metadata on fields"));
        if (oLookups[tag])
            oLookups[tag]->CheckMissingMetadata();
    }
}

QString TLibCoreManager::CheckForDuplicateCodes()
{
    QStringList blocks;
    for (const auto& [tag, names] : {std::pair(etGenre, Genres().CheckDuplicateCodes()),
                                     std::pair(etInstruments, Instruments().CheckDuplicateCodes())}) {
        if (!names.isEmpty())
            blocks << TagCaption(tag) + '\r' + names;
    }
    const QString findings = blocks.join('\r');
    if (!findings.isEmpty())
        ShowInformationBox(TDMTransQuorlin::strgsMess_109() + "\n\n" + QString(findings).replace('\r', '\n'));
    return findings;
}

void TLibCoreManager::RedoSbuffer()
{
    if (!Connected() || !oDBobj.PrimaryKeyFieldsName("SBUFFER").isEmpty())
        return;
    if (oDBobj.ListIdexes("SBUFFER").contains("SBUFFER_IDX1"))
        oDBobj.EXECQuery("DROP INDEX SBUFFER_IDX1");
    oDBobj.EmptyTable("SBUFFER");
    oDBobj.EXECQuery("ALTER TABLE SBUFFER ADD CONSTRAINT PK_SBUFFER PRIMARY KEY (TITLESNDX)");
}

bool TLibCoreManager::IsScannedByAnother()
{
    // A mark of an earlier build names no connection, and the connection of a scan that was cut short has gone.
    // Compared as texts, which no value that another tool wrote there can make fail.
    return oDBobj.TableExist("REVISIONS") &&
           oDBobj.HasRows("SELECT 1 FROM REVISIONS R JOIN MON$ATTACHMENTS A ON CAST(A.MON$ATTACHMENT_ID AS "
                          "VARCHAR(16)) = R.REVVAL WHERE R.VNAME = ? AND A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION",
                          {UnfinishedScanMark});
}

bool TLibCoreManager::RefuseWhileScannedByAnother()
{
    // Its titles are not all stored yet: what came in now would be stored a second time.
    return oDBobj.Connection().Fail(
        tr("Another program is filling the library just now. Update the library again once it is done."));
}

bool TLibCoreManager::IsAloneOnLibrary()
{
    return !oDBobj.HasRows("SELECT 1 FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND "
                           "MON$SYSTEM_FLAG = 0");
}

bool TLibCoreManager::PrepareDictionaryIndexes()
{
    if (!Connected())
        return false;
    // An index of an earlier build keyed whole names, which a long name could not always go into.
    QMap<QString, QString> present;
    for (TStatement rows = oDBobj.OpenQuery("SELECT TRIM(RDB$INDEX_NAME), RDB$EXPRESSION_SOURCE FROM RDB$INDICES "
                                            "WHERE TRIM(RDB$INDEX_NAME) LIKE '%\\_DICTIONARY' ESCAPE '\\'");
         rows.Next();)
        present.insert(rows.Text(0), rows.Text(1).simplified());
    bool prepared = true;
    for (const TEnumTags tag : DictionaryIndexedKinds) {
        const TDBLookup& table = *oLookups[tag];
        const QString index = table.TableName + "_DICTIONARY";
        const QString expression = '(' + DictionaryKey(table.IndexOfField) + ')';
        if (present.value(index) == expression)
            continue;
        // Dropping an index waits for every other program that reads through it; until they are gone, the panels
        // sort that table instead of reading it in the index's order.
        if (present.contains(index) && (!IsAloneOnLibrary() || !oDBobj.EXECQuery("DROP INDEX " + index))) {
            prepared = false;
            continue;
        }
        prepared &= oDBobj.EXECQuery("CREATE INDEX " + index + " ON " + table.TableName + " COMPUTED BY " + expression);
    }
    return prepared;
}

QString TLibCoreManager::EventNames() const
{
    return EventName("O@", oDBobj.DBFileName) + ';' + EventName("C@", oDBobj.DBFileName);
}

void TLibCoreManager::SendEventOpen()
{
    oDBobj.GenerateEvent(EventName("O@", oDBobj.DBFileName));
}

void TLibCoreManager::SendEventClose(const QString& fLibrary)
{
    oDBobj.GenerateEvent(EventName("C@", fLibrary));
}

} // namespace quorlin
