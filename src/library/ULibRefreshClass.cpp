#include "library/ULibRefreshClass.h"

#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"

namespace quorlin {

namespace {

/// Other programs wait for a batch's locks meanwhile.
constexpr std::chrono::seconds BatchTime{2};

/// Stays in the library from the start of a refresh until its lookups are tidied and labelled at the end.
const QString UnfinishedRefreshMark = QStringLiteral("unfinished refresh");

} // namespace

TLibRefresh::TRun::TRun(TLibRefresh& fRefresh)
    : Statements(fRefresh.oLibMan.DBObj().KeepStatements()),
      Covers(fRefresh.oLibMan.Covers(), std::bind_front(&TLibRefresh::Update, &fRefresh)),
      Library(fRefresh.oLibMan.DBObj().Connection()), NextCommit(BatchTime)
{}

TLibRefresh::TLibRefresh(TLibCoreManager& fManager, TTagger& fTagger, QString fLibrary)
    : oLibMan(fManager), oTagger(fTagger), oLibname(std::move(fLibrary))
{}

void TLibRefresh::SetTotal(qsizetype fFiles)
{
    oStrTotal = '/' + QString::number(fFiles);
    oCC = 1;
}

void TLibRefresh::ProcessInitiate()
{
    ProcessStop();
    oLentProgress = !oLibMan.CallBack_Progress;
    if (oLentProgress)
        oLibMan.CallBack_Progress = ShowProgressCallBackTitle;
    if (!oLibMan.FinishInterruptedScan() && oLibMan.IsScannedByAnother()) {
        // That scan would store a second time what this run stored, and tidying the lookups or removing the titles of
        // moved files in its middle would take away what it has not linked yet: the run leaves the library alone. The
        // connection has reported why.
        oFailures << oLibname;
        oFailureReasons << oLibMan.DBObj().Connection().LastError();
        oRefused = true;
        oStopLoop = true;
        return;
    }
    oFTSConnected = oLibMan.ConnectFTSDB_Build();
    // The titles of a killed refresh are stored, so this one finds them unchanged: it tidies every lookup instead.
    TDBFirebirdIBDAC& db = oLibMan.DBObj();
    oMarked = db.TableExist("REVISIONS");
    TagChangedOverall = oMarked && db.HasRows("SELECT 1 FROM REVISIONS WHERE VNAME = ?", {UnfinishedRefreshMark})
                            ? LookupKinds
                            : TSetEnumTags();
    if (oMarked && !db.EXECQuery("UPDATE OR INSERT INTO REVISIONS (VNAME) VALUES (?)", {UnfinishedRefreshMark}))
        NoteFailure(oLibname, db.Connection().LastError());
    oRun.emplace(*this);
}

bool TLibRefresh::StartFile(const QString& fPath)
{
    if (oStopLoop || fPath.isEmpty() || !oRun)
        return false;
    if (ShowProgressCallBack)
        ShowProgressCallBack('[' + QString::number(oCC) + oStrTotal + "] " + fPath);
    if (ShowProgressCallBackTitle)
        ShowProgressCallBackTitle(fPath);
    ++oCC;
    return true;
}

void TLibRefresh::FinishFile()
{
    if (oRun->NextCommit.hasExpired())
        CommitBatch();
}

void TLibRefresh::ProcessFile(const QString& fPath)
{
    if (!StartFile(fPath))
        return;
    if (TAudioDataRead track; oTagger.ReadAFile(fPath, track, etrReadCover))
        oRun->Covers.Push(std::move(track));
    FinishFile();
    PumpEvents();
}

bool TLibRefresh::ProcessReading(const QString& fPath, const TAudioDataRead& fTrack)
{
    if (!StartFile(fPath))
        return false;
    if (!fTrack.Failed)
        oRun->Covers.Push(fTrack);
    FinishFile();
    return !oStopLoop;
}

void TLibRefresh::ProcessVanished(const QString& fPath)
{
    if (oRun && !fPath.isEmpty())
        oVanished << fPath;
}

bool TLibRefresh::RemoveVanished()
{
    QList<int> keys;
    for (const QString& path : std::exchange(oVanished, {})) {
        if (const QFileInfo file(path); file.exists() || file.isSymLink())
            continue;
        const auto [folder, name] = SplitFolderAndName(path);
        for (const TStoredTitle& title : oLibMan.Titles().GetFromFileName(folder, name))
            keys << title.NDX;
    }
    if (!keys.isEmpty())
        TagChangedOverall |= LookupKinds; // their values may have been the last of their kind
    return oLibMan.RemoveTitles(keys);
}

void TLibRefresh::Update(const TAudioDataRead& fTrack, const QString& fMD5)
{
    if (oRowsHeld) { // also those read before
        oFailures << fTrack.FilePath;
        return;
    }
    TDBTitles& titles = oLibMan.Titles();
    std::optional<TStoredTitle> title = titles.StoredForm(fTrack.FilePath, fTrack, fMD5);
    if (!title) {
        oFailures << fTrack.FilePath;
        return;
    }
    if (oRun->Folder != title->Folder) {
        TConnection& connection = titles.DBObj().Connection();
        const int failures = connection.FailureCount();
        const QList<TStoredTitle> found = titles.TitlesInFolder(title->Folder);
        if (connection.FailureCount() != failures) // or the file would be taken for a new one
            return NoteFailure(fTrack.FilePath, connection.LastError());
        oRun->Folder = title->Folder;
        oRun->TitlesOfFolder.clear();
        for (const TStoredTitle& known : found)
            oRun->TitlesOfFolder.insert(known.Name, known);
    }

    const QList<TStoredTitle> stored = oRun->TitlesOfFolder.values(title->Name);
    if (stored.size() > 1) {
        oLibMan.ReportProgress(tr("%1 has duplicate entries").arg(fTrack.FilePath));
        return;
    }
    if (!stored.isEmpty() && stored[0].HasSameContent(*title)) {
        // Touched and nothing else: the new time spares every later synchronisation the look at its folder.
        if (stored[0].Modified != title->Modified) {
            TTransaction transaction = oLibMan.DBObj().Transaction();
            if (!oLibMan.DBObj().EXECQuery("UPDATE TITLES SET DATEMODIFIED = ? WHERE NDX = ?",
                                           {title->Modified, stored[0].NDX}) ||
                !transaction.Commit())
                return NoteFailure(fTrack.FilePath, titles.DBObj().Connection().LastError());
            TStoredTitle touched = stored[0];
            touched.Modified = title->Modified;
            oRun->TitlesOfFolder.replace(title->Name, touched);
        }
        return;
    }

    const TSetEnumTags changed = stored.isEmpty() ? LookupKinds : title->TagsDifferingFrom(stored[0]) & LookupKinds;
    title->NDX = stored.isEmpty() ? titles.GetNextNDXNumber() : stored[0].NDX;
    if (!stored.isEmpty())
        title->Folder = stored[0].Folder; // which may be its portable form
    if (title->NDX < 0 || !Write(*title, changed))
        return NoteFailure(fTrack.FilePath, titles.DBObj().Connection().LastError());
    titles.ReportTruncations(fTrack);
    oRun->TitlesOfFolder.replace(title->Name, *title);
    oRun->KeysToIndex << title->NDX;
    TagChangedOverall |= changed;
}

std::optional<QMap<TEnumTags, QVariant>> TLibRefresh::LookupKeysFor(const TStoredTitle& fTitle, TSetEnumTags fChanged)
{
    QMap<TEnumTags, QVariant> keys;
    for (const TEnumTags tag : fChanged& KeyedKinds) {
        const QString& value = fTitle.Values[tag];
        if (const auto known = oRun->KeysOfValues[tag].constFind(value); known != oRun->KeysOfValues[tag].cend()) {
            keys[tag] = *known;
        } else if (const std::optional<QVariant> key = oLibMan.LookupKeyFor(tag, value)) {
            keys[tag] = *key;
        } else {
            return std::nullopt;
        }
    }
    return keys;
}

bool TLibRefresh::Write(const TStoredTitle& fTitle, TSetEnumTags fChanged)
{
    TTransaction transaction = oLibMan.DBObj().Transaction();
    const auto keys = LookupKeysFor(fTitle, fChanged);
    std::array<QHash<QString, int>, TagCount> namesFound;
    const auto relink = [&](TEnumTags fTag) {
        TDBLinkedLookup& table = oLibMan.LinkedTable(fTag);
        const QHash<QString, int>& known = oRun->KeysOfNames[fTag];
        return table.RefreshColumn(fTitle.Values[fTag], {fTitle.NDX}, [&](const QString& fName) {
            if (const auto found = known.constFind(fName); found != known.cend())
                return *found;
            const int key = table.KeyFor(fName);
            namesFound[fTag].insert(fName, key);
            return key;
        });
    };
    if (!keys || !oLibMan.Titles().Store(fTitle, *keys) || !std::ranges::all_of(fChanged & LinkedKinds, relink) ||
        !transaction.Commit())
        return false;
    // Only now: a key of a row that was rolled back would point nowhere.
    for (const auto& [tag, key] : keys->asKeyValueRange())
        oRun->KeysOfValues[tag].insert(fTitle.Values[tag], key);
    for (const TEnumTags tag : LinkedKinds)
        oRun->KeysOfNames[tag].insert(namesFound[tag]);
    return true;
}

void TLibRefresh::CommitBatch()
{
    const QList<int> keys = std::exchange(oRun->KeysToIndex, {});
    oRun->Folder.clear();
    for (auto& known : oRun->KeysOfValues)
        known.clear();
    for (auto& known : oRun->KeysOfNames)
        known.clear();
    // The index first. Should the program die between the two commits, the index is ahead of the library, and the
    // next refresh writes those titles again; were it behind, only a rebuild would mend it.
    if (oFTSConnected && !keys.isEmpty()) {
        TFTSLite& index = oLibMan.FTS();
        TTransaction transaction = index.LiteDM().Transaction();
        const auto store = [&](int fKey) { return index.InsertReplace(fKey, oLibMan.Titles().FTSText(fKey)); };
        if (!std::ranges::all_of(keys, store) || !transaction.Commit())
            NoteFailure(index.FTSFileName(), index.LiteDM().Connection().LastError());
    }
    if (!oRun->Library.Checkpoint()) {
        NoteFailure(oLibname, oLibMan.DBObj().Connection().LastError());
        KillProcess(); // the covers that were lost with the batch would pass for stored
    }
    oRun->NextCommit.setRemainingTime(BatchTime);
}

void TLibRefresh::NoteFailure(const QString& fPath, const QString& fReason)
{
    oFailures << fPath;
    if (!fReason.isEmpty() && !oFailureReasons.contains(fReason))
        oFailureReasons << fReason;
    oLibMan.ReportError({fPath, tr("The library could not be updated"), fReason});
    // Each of the files that follow would wait as long again for the rows that another program holds.
    const TConnection& library = oLibMan.DBObj().Connection();
    if (library.LastFailureWasHeldRows() && fReason == library.LastError()) {
        oRowsHeld = true;
        KillProcess();
    }
}

bool TLibRefresh::ProcessStop()
{
    if (!oRun && !std::exchange(oRefused, false))
        return true;
    if (oRun) {
        const TLongOperation operation;
        oRun->Covers.Drain();
        CommitBatch();
        oRun.reset();
        if (!RemoveVanished())
            NoteFailure(oLibname, oLibMan.DBObj().Connection().LastError());
        TDBFirebirdIBDAC& db = oLibMan.DBObj();
        if (!oLibMan.DeleteStray(TagChangedOverall) || !oLibMan.UnassignedLabel(TagChangedOverall) ||
            (oMarked && !db.EXECQuery("DELETE FROM REVISIONS WHERE VNAME = ?", {UnfinishedRefreshMark})))
            NoteFailure(oLibname, db.Connection().LastError());
    }
    if (oLentProgress)
        oLibMan.CallBack_Progress = {};

    constexpr int listedFailures = 15;
    QStringList failures = std::exchange(oFailures, {});
    const QStringList reasons = std::exchange(oFailureReasons, {});
    if (!failures.isEmpty() && !oLibMan.CallBack_ErrLog) {
        QStringList listed = failures;
        listed.removeDuplicates();
        ShowErrorBox(tr("The library could not be updated") + "\n\n" + listed.mid(0, listedFailures).join('\n') +
                     (listed.size() > listedFailures ? "\n…" : "") +
                     (reasons.isEmpty() ? QString() : "\n\n" + reasons.mid(0, listedFailures).join('\n')));
    }
    return failures.isEmpty();
}

} // namespace quorlin
