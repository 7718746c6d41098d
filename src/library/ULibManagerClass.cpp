/*
 * Fills the library from audio files and carries its values back into them, and also exports
 * titles and installs the portable edition. One tagger, shared by the methods, does the reading
 * and writing: a job opens a batch on it through Tagger(), and the scans swap in a local reading
 * callback for as long as they read. ScanFiles imports everything itself, while ScanFiles2 passes
 * the readings to a TLibRefresh. RefreshScanFolders and UpdateScanFolders first delete titles, by
 * keys collected beforehand, and then run one of these scans. Stops are polled between steps, and
 * a false result can follow work that has already been stored.
 */
#include "library/ULibManagerClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UFileScannerClass.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "foundation/UXMLClassicClass.h"
#include "library/ULibRefreshClass.h"
#include "library/ULibraryTemplate.h"
#include "library/database/UGenSQL.h"
#include "platform/desktop/UProcesses.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "tagio/UCoverDiscovery.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace quorlin {

namespace {

// Counts the titles gone through, corrected or not: with 4500 titles, UpdateCovers makes
// checkpoints after 2000 and 4000, and its final commit takes the last 500.
constexpr int CoversPerCommit = 2000;
constexpr int FilesPerRelease = 2000;

bool CopyProgramFile(const QString& fSource, const QString& fTarget)
{
    if (!CopyFileTo(fSource, fTarget, false))
        return false;
    // The owner's write permission is added so that a read-only program can be replaced by a later
    // copy: mode 0555 arrives as 0755. Other files keep the permissions that the copying gave
    // them.
    if (QFileInfo(fSource).isExecutable()) // best effort: FAT knows no permissions
        QFile::setPermissions(fTarget, QFile::permissions(fSource) | QFile::WriteOwner);
    return true;
}

} // namespace

bool WriteScanHandOff(const QString& fFolders, const QString& fLibrary)
{
    TXMLClassic settings;
    if (!settings.SetFilename(ProgramDataFolder() + "QuorlinLib.xml"))
        return false;
    settings.SetUserAudioFormats(TXMLClassic::AllAudioFormats());
    settings.CoreSetValue("database//filename", fLibrary);
    // Saving comes last and is skipped if the paths are refused, so the settings file is not
    // written with a half-made hand-off.
    return settings.SetUserScanPaths(SplitToList(fFolders, "|")) && settings.SaveFile();
}

TLibManager::TLibManager(TDBFirebirdIBDAC& fDBobj) : TLibCoreManager(fDBobj)
{
    // Going through the manager's own reporting, rather than copying its callback here, lets a
    // callback that is set after construction take effect. The lambdas hold this object's address,
    // so it must stay where it is.
    oTagger.ShowProgressCallBack = [this](const QString& fText) { ReportProgress(fText); };
    oTagger.ShowProgressCallBackTitle = [this](const QString& fText) { ReportProgressTitle(fText); };
}

// Application name and stop pointer are copied anew at each call, since both can change after
// construction. Helpers such as UpdateCover and WriteTitleToFile use oTagger directly and rely on
// their caller having come through here.
TTagger& TLibManager::Tagger()
{
    oTagger.AppName = oDBobj.AppName;
    oTagger.ToStopPtr = ToStopPtr;
    return oTagger;
}

bool TLibManager::ScanFiles(bool fComplete, bool fEmptyTitles, bool fWITH_IO)
{
    const TLongOperation operation;
    // Both refusals stand before SendEventClose, so a refused scan has not yet closed anything.
    if (Connected() && IsScannedByAnother())
        return RefuseWhileScannedByAnother();
    if (fComplete && fEmptyTitles && Connected() && !CheckTitlesCanBeReadAgain())
        return false;
    SendEventClose();
    if (IsStopped() || !Connected())
        return false;
    DbObjectsCloseAll();
    const bool begun = MarkScanBegun();
    // Without fComplete nothing is read, and the scan goes straight on to FinishScan. A failed
    // import does not end the method here: its result is kept for the message and the return value
    // below.
    const bool imported = begun && (!fComplete || ImportAllTitles(fEmptyTitles));
    // After rows that failed, the others are still made usable.
    if (!begun || IsStopped() || !FinishScan()) {
        // Only a scan that was marked as begun is left as unfinished; if the marking itself
        // failed, there is nothing to note.
        if (begun)
            LeaveScanUnfinished();
        ShowInformationBox(tr("Scanning interrupted\nThe library is useless"));
        return false;
    }
    ReportProgress({});
    SendEventOpen();
    if (!imported)
        ShowErrorBox(tr("Some files could not be added to the library") + '\n' + TDMTrans::strgsLookProblog());
    else if (fWITH_IO)
        ShowInformationBox(TDMTrans::strgsDone() + '!');
    return imported;
}

bool TLibManager::ImportAllTitles(bool fEmptyTitles)
{
    ReportProgressTitle(tr("Importing Titles"));
    ReportProgress(TDMTrans::strgsPatience() + ' ' + tr("Reading files"));
    // The indexes stay on: building 28 of them afterwards, each in a pass of its own, takes longer than upkeep.
    if (fEmptyTitles && !(ClearDataBase() && Covers().ClearWithIOFeedBack()))
        return false;

    // Deleting a folder spares its sub-folders while the scan enters them, so it can meet files that have a title.
    const std::optional<QList<TFileRec>> titles = Titles().ListLibFiles();
    if (!titles)
        return false;
    // A path can have several titles, hence the multi-hash. It is filled before the import, so it
    // holds just the old keys: if a file has rows 12 and 40 and is read again as 900, then 12 and
    // 40 are deleted and 900 stays.
    QMultiHash<QString, int> keysOfFile;
    for (const TFileRec& title : *titles)
        keysOfFile.insert(title.Path, title.Ndx);
    QList<int> replacedKeys;
    int read = 0;

    // The callback refers to local variables, so the previous one must be back in place before
    // they go out of scope.
    const QScopedValueRollback<TCB_IntStrTAudioDataRead> receiver(
        oTagger.DisplayTagDataCallBack, [&](const QString& fPath, const TAudioDataRead& fData) {
            Titles().CB_InsertaRecord(fPath, fData);
            // The reading threads' heaps would otherwise keep what they have freed, and grow with the files read.
            if (++read % FilesPerRelease == 0)
                ReleaseFreedMemory();
            // The old titles of a file that could not be read are kept, since no new reading takes
            // their place.
            if (!fData.Failed)
                replacedKeys << keysOfFile.values(fPath);
            if (IsStopped())
                oTagger.InteruptScan();
        });
    for (const TEnumTags tag : KeyedKinds)
        TableForTag(tag)->RememberNames();
    // Runs on every way out, so the remembered names do not outlive the import, even if it fails
    // to start.
    const auto forget = qScopeGuard([this] {
        for (const TEnumTags tag : KeyedKinds)
            TableForTag(tag)->ForgetNames();
    });
    // The tagger reports unreadable files when its batch ends; by then the import must hold no locks.
    const TTagger::TBatch batch(Tagger());
    // Declared after the batch and therefore destroyed before it; swapping the two would keep the
    // statements alive while the batch ends.
    const auto statements = oDBobj.KeepStatements();
    // LookupKeyFor serves the import as the way from a name to its key in a lookup table. If the
    // start fails, no file is read, but the finish below still runs.
    const bool complete = Titles().ImportDataStart(std::bind_front(&TLibCoreManager::LookupKeyFor, this)) &&
                          oTagger.ReadAllFilesFromXML(etrReadCover);
    oTagger.Files.clear();
    // Old rows go only once the import has finished, so a failure there leaves them in place.
    // "complete" stands last on purpose: after a partial reading, the files that were read still
    // lose their old rows instead of having two.
    const bool finished = Titles().ImportDataFinish() && Titles().DeleteRecords(replacedKeys) && complete;
    // Before the cross index and the full-text index, which need the most memory of the scan.
    ReleaseFreedMemory();
    return finished;
}

bool TLibManager::ScanFiles2()
{
    // The refresh is given the library's file name and has a connection check of its own. Calling
    // Tagger() here also brings the tagger up to date for the batch below.
    TLibRefresh refresh(*this, Tagger(), oDBobj.DBFileName);
    refresh.ShowProgressCallBack = CallBack_Progress;
    refresh.ShowProgressCallBackTitle = CallBack_ProgressTitle;
    if (!refresh.IsConnected()) {
        ShowErrorBox(tr("Cannot connect to library") + '\n' + oDBobj.DBFileName);
        return false;
    }
    const TTagger::TBatch batch(oTagger);
    refresh.ProcessInitiate();
    // Listed first, so that the tagger reads the next files on other threads while the refresh stores each one.
    QStringList files;
    const bool listed = oTagger.ReadAllFilesFromXML([&](const QString& fPath) { files << fPath; });
    bool read = true;
    bool gaveUp = false;
    // A stop while the files were listed leaves them all alone.
    if (!files.isEmpty() && !IsStopped()) {
        // The files not yet read are left alone once the user stops or the refresh gives up.
        int taken = 0;
        // Takes one reading, real or failed, and tells whether to go on. Once the refresh refuses
        // or the user stops, the tagger is told to end its reading too.
        const auto take = [&](const QString& fPath, const TAudioDataRead& fTrack) {
            // As in the full scan: the reading threads' heaps would otherwise keep what they have freed.
            if (++taken % FilesPerRelease == 0)
                ReleaseFreedMemory();
            gaveUp = !refresh.ProcessReading(fPath, fTrack) || IsStopped();
            if (gaveUp)
                oTagger.InteruptScan();
            return !gaveUp;
        };
        // The tagger hands on no reading of a file that it could not open at all, as one that went away since it was
        // listed: the refresh shows and counts it all the same, in its place.
        TAudioDataRead unopened;
        unopened.Failed = true;
        qsizetype next = 0;
        // Hands on as failed the files from "next" up to, but not including, the given position.
        // "next" moves before the file is taken, so no file is handed on twice from here.
        const auto passUnopened = [&](qsizetype fUpTo) {
            while (next < fUpTo) {
                if (!take(files[next++], unopened))
                    return false;
            }
            return true;
        };
        const QScopedValueRollback<TCB_IntStrTAudioDataRead> receiver(
            oTagger.DisplayTagDataCallBack, [&](const QString& fPath, const TAudioDataRead& fTrack) {
                // Relies on readings arriving in list order. With files a, b, c, d and a first
                // reading for c, "at" is 2: a and b are passed as failed, "next" becomes 3, then c
                // is taken. A path not found from "next" on gives -1, leaves "next" alone and is
                // still taken.
                const qsizetype at = files.indexOf(fPath, next);
                if (at >= 0 && !passUnopened(at))
                    return;
                next = std::max(next, at + 1);
                take(fPath, fTrack);
            });
        const QScopedValueRollback lines(oTagger.ShowProgressCallBack, TMethod1String()); // the refresh shows its own
        oTagger.Files = files;
        read = oTagger.ReadAllFromFiles(etrReadCover);
        // Covers files at the end of the list, which no later reading reveals as skipped. After a
        // stop or a failed run the rest were merely not reached, and must not count as unreadable.
        if (read && !gaveUp)
            passUnopened(files.size());
        oTagger.Files.clear();
    }
    // ProcessStop comes first in the chain, so it closes what ProcessInitiate began even when the
    // listing or reading failed.
    return refresh.ProcessStop() && listed && read && !gaveUp && !IsStopped();
}

bool TLibManager::DeletefromTitleschosenFolders2(bool fWithDeleteStray)
{
    return RemoveTitlesOfScanFolders(fWithDeleteStray, false);
}

bool TLibManager::RefreshScanFolders(bool fWithDeleteStray)
{
    // The scan reads the sub-folders too, but finds nothing there to tell it that a file has gone. A folder that is
    // away must not pass for one emptied, nor a file out of reach for one deleted.
    return CheckTitlesCanBeReadAgain() && RemoveTitlesOfScanFolders(fWithDeleteStray, true) && ScanFiles2();
}

bool TLibManager::RemoveTitlesOfScanFolders(bool fWithDeleteStray, bool fWithVanishedBelow)
{
    const TLongOperation operation;
    // RemoveTitles needs a connected full-text index, so the index is made ready before any title
    // is touched.
    if (IsStopped() || !FinishInterruptedScan() || !ConnectFTSDB_Build())
        return false;
    const auto statements = oDBobj.KeepStatements();
    const QStringList roots = ReadScanPaths(oDBobj.AppName);
    // A set, because a scan folder named twice, or a vanished file directly in a scan folder,
    // yields the same key again.
    QSet<int> keys;
    for (const QString& folder : roots) {
        ReportProgress(TDMTrans::strgsdelete() + ' ' + folder);
        for (const TStoredTitle& title : Titles().TitlesInFolder(folder))
            keys << title.NDX;
        PumpEvents();
    }
    if (fWithVanishedBelow) {
        const auto vanished =
            TitlesBelow(roots, [&](const TFileRec& fTitle) { return IsKnownAbsent(fTitle.Path, roots); });
        if (!vanished)
            return false;
        keys.unite(QSet<int>(vanished->cbegin(), vanished->cend()));
    }
    // The stray entries are looked for after the titles have gone, since removing titles is what
    // leaves entries unused. Without fWithDeleteStray just the linked kinds are tidied.
    return !IsStopped() && RemoveTitles(keys.values()) && DeleteStray(fWithDeleteStray ? LookupKinds : LinkedKinds);
}

bool TLibManager::UpdateScanFolders(bool fFull)
{
    const TLongOperation operation;
    if (IsStopped() || !Connected())
        return false;
    if (!fFull)
        return RefreshScanFolders(false);
    // The import runs without emptying the library, so titles outside the scan folders survive.
    // Deleting first also removes the titles of files that no longer exist, which the import would
    // never meet.
    return CheckTitlesCanBeReadAgain() && DeleteTitlesBelowScanFolders() && ScanFiles(true, false, false);
}

std::optional<QList<int>> TLibManager::TitlesBelow(const QStringList& fRoots,
                                                   const std::function<bool(const TFileRec&)>& fTaken)
{
    const std::optional<QList<TFileRec>> titles = Titles().ListLibFiles();
    if (!titles)
        return std::nullopt;
    QList<int> keys;
    for (const TFileRec& title : *titles) {
        const QString folder = ExtractFilePath(title.Path);
        // WithNewPrefix serves purely as a test here: it gives a value if the folder lies under
        // the root, and the new path is dropped. A title under two nested roots is listed once,
        // and the filter is asked only about titles that lie under some root.
        if (std::ranges::any_of(fRoots,
                                [&](const QString& fRoot) { return WithNewPrefix(folder, fRoot, {}).has_value(); }) &&
            fTaken(title))
            keys << title.Ndx;
    }
    return keys;
}

bool TLibManager::DeleteTitlesBelowScanFolders()
{
    if (!FinishInterruptedScan() || !ConnectFTSDB_Build())
        return false;
    const QStringList roots = ReadScanPaths(oDBobj.AppName);
    const std::optional<QList<int>> keys = TitlesBelow(roots, [](const TFileRec&) { return true; });
    // A failed listing is kept apart from an empty one: the first ends the job, the second deletes
    // nothing and succeeds.
    if (!keys)
        return false;
    for (const QString& folder : roots)
        ReportProgress(TDMTrans::strgsdelete() + ' ' + folder);
    return !IsStopped() && RemoveTitles(*keys);
}

bool TLibManager::UpdateCovers(bool fPortable)
{
    ReportProgressTitle(tr("Updating album covers"));
    if (!Connected() || IsStopped())
        return false;
    const TTagger::TBatch batch(Tagger());
    const TTitlePaths paths = Titles().Paths();
    TTransaction transaction = oDBobj.Transaction();
    bool complete = true;
    int counter = 0;
    for (const QVariantList& title : oDBobj.SelectRows(TDBTitles::SQLSelectCovers())) {
        if (IsStopped())
            break;
        complete &= UpdateCover(title, paths, fPortable);
        if (++counter % CoversPerCommit == 0)
            complete &= transaction.Checkpoint();
        PumpEvents();
    }
    // The commit comes first so that corrections made before a stop are kept. "complete" comes
    // last, so a single failed cover makes the result false without holding back the final step
    // for portable libraries.
    return transaction.Commit() && !IsStopped() && (!fPortable || Titles().PortablePicturesFinal()) && complete;
}

bool TLibManager::UpdateCover(const QVariantList& fTitle, const TTitlePaths& fPaths, bool fPortable)
{
    const QString folder = fTitle[1].toString();
    const QString name = fTitle[2].toString();
    const QString picture = fTitle[3].toString();
    const QString audioFile = fPaths.FilePath(folder, name);
    ReportProgress(picture);
    ReportProgress(audioFile);
    const std::optional<QString> replacement = ResolveCoverFile({.IsPortable = fPortable,
                                                                 .DriveLetter = fPaths.Drive(),
                                                                 .AudioDir = WithTrailingSlash(folder),
                                                                 .AudioName = name,
                                                                 .CoverDir = ExtractFilePath(picture),
                                                                 .CoverName = ExtractFileName(picture)});
    // No replacement means that there is nothing to correct, which counts as success.
    if (!replacement)
        return true;
    const bool tagged = oTagger.SaveCoverFile(audioFile, *replacement);
    const QString column = TitleColumn(etPictureFileName);
    // A path that the column would cut is reported and not stored, because a shortened path would
    // name a different file or none.
    if (const int size = Titles().ColumnSize(column); TruncateText(size, *replacement) != *replacement) {
        ReportError({audioFile, TDBTitles::TruncationMessage(column, *replacement, size), *replacement});
        return false;
    }
    // The library gets the new path even if writing the tag failed; the failure shows in the
    // result alone.
    return Titles().UpdatePictureFilemame(fTitle[0].toInt(), *replacement) && tagged;
}

bool TLibManager::EmbedCovers()
{
    if (!Connected())
        return false;
    ReportProgressTitle(tr("Embedding album covers"));
    const TTagger::TBatch batch(Tagger());
    const TTitlePaths paths = Titles().Paths();
    for (const QVariantList& title : oDBobj.SelectRows(TDBTitles::SQLSelectCovers())) {
        if (IsStopped())
            return false;
        const QString audioFile = paths.FilePath(title[1].toString(), title[2].toString());
        ReportProgress(audioFile);
        oTagger.EmbedCover(audioFile, paths.Resolve(title[3].toString()), false);
        PumpEvents();
    }
    // Failures of single files do not end the loop; the batch gathers them for this result.
    return batch.Succeeded();
}

bool TLibManager::MetadataFromLibToFiles(const QStringList& fFilesToProcess)
{
    ClearErrStream();
    if (!Connected())
        return false;
    const TTagger::TBatch batch(Tagger());
    const bool finished = Titles().ListAndTagLibFiles(fFilesToProcess, [this](int fKey, const TAudioDataWrite& fTitle) {
        // Existence is tested first, so that a missing file is listed as not found rather than as
        // a failed write.
        const QString status = !QFile::exists(fTitle.FilePath)  ? TDMTrans::strgsFileNotfound()
                               : WriteTitleToFile(fKey, fTitle) ? TDMTrans::strgsSaved()
                                                                : TDMTrans::strgsFailure();
        AddToStream(status, fTitle.FilePath);
        ReportProgress('(' + QString::number(fKey) + ") " + fTitle.FilePath + " > " + status);
    });
    return finished && batch.Succeeded();
}

bool TLibManager::WriteTitleToFile(int fKey, const TAudioDataWrite& fTitle)
{
    TAudioDataWrite record;
    // The file's present values are read first, so that just the tags that differ are marked as
    // modified and a file that already agrees is not written.
    if (!oTagger.ReadAFile(fTitle.FilePath, record))
        return false;
    // Where the library holds just a cut form of what the file says, the file knows better.
    for (const TEnumTags tag : AllTags) {
        if (Titles().StoredValue(tag, record[tag]) != fTitle[tag])
            record.Modify(tag, fTitle[tag]);
    }
    // The date is taken after saving, because saving changes it. It is also stored when nothing
    // had to be written.
    return (!record.IsModified() || oTagger.SaveFile(fTitle.FilePath, record)) &&
           Titles().UpDateDATEMODIFIED(fKey, FileAgeDate(fTitle.FilePath));
}

bool TLibManager::ChangePathToRelative(const QString& fSource, const QString& fTarget)
{
    return Connected() && Titles().ChangePathToRelative(fSource, fTarget);
}

bool TLibManager::MakePathsPortable(const QString& fDrive)
{
    // With "/media/stick" as the drive, "/media/stick/Music/Bach" becomes "../Music/Bach". The
    // ".." fits the program folder that InstallPortable creates directly below the drive's root.
    return Connected() && Titles().ChangePathPrefix(WithTrailingSlash(fDrive) + "Music", "../Music");
}

bool TLibManager::CopyLibFromTemplate(const QString& fNewDbName)
{
    // Ends this manager's own hold on the search index before files are replaced; a later search
    // connects it again through ConnectFTSDB_Build.
    FTS().LiteDM().DisConnect();
    return CopyLibraryTemplate(fNewDbName, oDBobj.AppName);
}

bool TLibManager::Export(const QString& fFilename, bool (TDBTitles::*fDump)(const TMethod1String&) const)
{
    if (!Connected())
        return false;
    const TLongOperation operation;
    ReportProgressTitle(tr("Exporting library to") + ' ' + fFilename);
    TReplacingFile file(fFilename);
    // The dump's lines reach the target only with Commit, which is not called if the dump fails.
    if (!(Titles().*fDump)([&](const QString& fLine) { file.Write((fLine + '\n').toUtf8()); }) || !file.Commit()) {
        // If the file itself is in order, the dump must have failed, so the database's last error
        // is shown instead.
        ShowErrorBox(tr("Cannot write %1").arg(fFilename) + "\n\n" +
                     (file.Ok() ? oDBobj.Connection().LastError() : file.Error()));
        return false;
    }
    ReportProgress(TDMTrans::strgsDone());
    return true;
}

bool TLibManager::InstallPortable(const QString& fDriveDestination, const QString& fSourceFolder)
{
    const TLongOperation operation;
    const QString source = WithTrailingSlash(fSourceFolder);
    const QString drive = WithTrailingSlash(fDriveDestination);
    const QString launcher = "RunQuorlinPlay";
    TFileScannerIOUtils scanner;
    scanner.RootFoldersList = {fSourceFolder};
    scanner.FilesExtentionsList = {"*"};
    scanner.CB_Display = CallBack_Progress;
    scanner.Searchfiles(true);

    QList<std::pair<QString, QString>> copies;
    // Sub-folders are kept by cutting off the source's length: "lib/a.so" below the source lands
    // in "lib/a.so" below the product folder.
    for (const QString& file : scanner.List())
        copies.emplace_back(file, drive + ProductName + '/' + file.mid(source.size()));
    // The launcher is copied twice, once with the other files and once into the root.
    if (scanner.List().contains(source + launcher))
        copies.emplace_back(source + launcher, drive + launcher);
    for (const auto& [from, to] : std::as_const(copies)) {
        if (!CopyProgramFile(from, to)) {
            ShowInformationBox(tr("Cannot copy file from\n%1\nto\n%2").arg(from, to));
            return false;
        }
        PumpEvents();
    }
    // An empty source folder, or files that the scanner left out or listed for their names, make
    // the result false even though the copies were made.
    return !copies.isEmpty() && scanner.LeftOut().isEmpty() && scanner.BadNames().isEmpty();
}

} // namespace quorlin
