// Synchronising the library with the files on disk. A drive that is away must never look like deleted music.
#include "library/ULibManagerCoreClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UFileScannerClass.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UXMLClassicClass.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UReplacingFileClass.h"

namespace quorlin {

namespace {

// The comparison reports at titles 1, 201, 401 and so on; the disk scan halves this number and
// reports at every hundredth file.
constexpr int FilesPerReport = 200;

// The slash keeps "/music2/a.flac" from counting as inside "/music". The test compares text alone,
// so links are not followed, and a folder is not inside itself.
bool IsInside(const QString& fPath, const QString& fFolder)
{
    return fPath.startsWith(WithTrailingSlash(fFolder));
}

// Entries that cannot be used count as well. A folder holding nothing else is still not empty, and
// so is not mistaken for an unused mount point.
bool HasEntries(const TFolderListing& fListing)
{
    return !(fListing.Files.isEmpty() && fListing.Folders.isEmpty() && fListing.LinkedFolders.isEmpty() &&
             fListing.Unusable.isEmpty() && fListing.UnusableFolders.isEmpty());
}

bool HasTitles(const QString& fRoot, const QList<TFileRec>& fTitles)
{
    return std::ranges::any_of(fTitles, [&](const TFileRec& fTitle) { return IsInside(fTitle.Path, fRoot); });
}

/// Tells the user when it is not. An empty root that has titles is taken for the mount point of a drive that is away.
bool CheckRootAvailable(const QString& fRoot, const QList<TFileRec>& fTitles)
{
    // An empty root without titles passes, so a newly chosen folder can be scanned before it has
    // music. A root that gives no listing is refused with or without titles.
    const std::optional<TFolderListing> listing = ListFolder(fRoot);
    if (listing && (HasEntries(*listing) || !HasTitles(fRoot, fTitles)))
        return true;
    ShowErrorBox(
        TLibCoreManager::tr("One of the music root folder\n%1\nDoes not exist (network down, disconnected drive?)\n"
                            "We cannot proceed")
            .arg(fRoot));
    return false;
}

/// The two usual ways in which another drive appears below a root: through a link, or mounted there.
bool MayStandForADrive(const QString& fFolder)
{
    const QFileInfo folder(fFolder);
    const QString mounts = QString::fromUtf8(ReadWholeFile("/etc/fstab").value_or(QByteArray()));
    // The second field of an fstab line is the mount point, with a space written as \040:
    // "/mnt/My\040Music" is compared as "/mnt/My Music". The test for a leading slash drops blank
    // lines and entries such as "none". If the table cannot be read, just the link test remains.
    return folder.isSymLink() || std::ranges::any_of(mounts.split('\n'), [&](const QString& fLine) {
               const QString mountPoint = fLine.simplified().section(' ', 1, 1).replace("\\040", " ");
               return mountPoint.startsWith('/') && WithoutTrailingSlash(mountPoint) == folder.canonicalFilePath();
           });
}

/// The settings cannot hold every name; a scan of the parent covers such a folder too.
QString StorableFolder(QString fFolder)
{
    // Climbs one folder at a time until the settings accept the name. The length test ends the
    // loop at "/", which is returned unchecked.
    while (fFolder.size() > 1 && !TXMLClassic::CanStoreScanPath(fFolder))
        fFolder = WithoutTrailingSlash(ExtractFilePath(fFolder));
    return fFolder;
}

} // namespace

// True needs evidence of a deletion; every doubt gives false, which keeps the title. The walk
// climbs from the file to the nearest folder that can be listed and decides there. With root
// "/music" and "/music/A/B" deleted, "/music/A/B/1.flac" finds no listing for B, climbs, and is
// absent once A is listed without B.
bool TLibCoreManager::IsKnownAbsent(const QString& fPath, const QStringList& fRoots)
{
    const bool isInRoot = std::ranges::any_of(fRoots, [&](const QString& fRoot) { return IsInside(fPath, fRoot); });
    for (QString path = fPath; path.startsWith('/') && path.size() > 1;) {
        // exists() follows links, so isSymLink() is needed to count a link with a missing target
        // as present. On later rounds this also catches a folder that is there but could not be
        // listed: its files are unknown, not gone.
        if (const QFileInfo entry(path); entry.exists() || entry.isSymLink())
            return false;
        const QString folder = WithoutTrailingSlash(ExtractFilePath(path));
        if (const std::optional<TFolderListing> listing = ListFolder(folder)) {
            // A name that is listed but cannot be examined is a failing drive, not a deletion.
            const QString name = ExtractFileName(path);
            const bool isListed =
                (listing->Files + listing->Folders + listing->LinkedFolders + listing->Unusable).contains(name);
            // Other entries in the folder show that its drive is there. An empty folder is
            // accepted as proof just inside a root, and not if it may be a mount point or a link
            // to a drive.
            return !isListed && (HasEntries(*listing) || (isInRoot && !MayStandForADrive(folder)));
        }
        // Outside the roots only the file's own folder is consulted. Inside, the climb ends at the
        // root, because a root that cannot be listed may be a drive that is away.
        if (!isInRoot ||
            std::ranges::any_of(fRoots, [&](const QString& fRoot) { return WithoutTrailingSlash(fRoot) == folder; }))
            return false;
        path = folder;
    }
    return false;
}

bool TLibCoreManager::CheckTitlesCanBeReadAgain()
{
    // A library that cannot be listed is past saving, and a scan from scratch is its cure.
    const QList<TFileRec> titles = oTitles.ListLibFiles().value_or(QList<TFileRec>());
    // Roots without titles are skipped, as no title there could be lost. The check ends at the
    // first unavailable root, so the user gets one message at most.
    return std::ranges::all_of(ReadScanPaths(oDBobj.AppName), [&](const QString& fRoot) {
        return !HasTitles(fRoot, titles) || CheckRootAvailable(fRoot, titles);
    });
}

// Runs four steps in order, each needing the results of those before: list the titles, scan the
// disk, remove what is gone, hand over changed folders. The first that fails or is stopped ends
// the run with false. True with NeedToRefresh still false means that no folder has to be read
// again.
bool TLibCoreManager::SynchLib()
{
    const TLongOperation operation;
    NeedToRefresh = false;
    ClearErrStream();
    if (!FinishInterruptedScan())
        return false;
    // A stop during the work makes the step count as not done, even if the work itself returned
    // true.
    const auto step = [this](const QString& fName, const std::function<bool()>& fWork) {
        ReportLog(fName, tr("Start"), 3);
        const bool done = fWork() && !IsStopped();
        ReportLog(fName,
                  done          ? TDMTrans::strgsDone()
                  : IsStopped() ? TDMTrans::strgsCanceled()
                                : TDMTrans::strgsFailure(),
                  4);
        return done;
    };

    // Empty until listTitles has succeeded; scanDisk and the later steps dereference it without a
    // test, so that step must stay first.
    std::optional<QList<TFileRec>> titles;
    const auto listTitles = [&] {
        ReportProgressTitle(tr("Scanning audio files"));
        return (titles = oTitles.ListLibFiles()).has_value();
    };

    TFileScannerIOUtils scanner;
    scanner.RootFoldersList = ReadScanPaths(oDBobj.AppName);
    std::map<QString, double> onDisk;
    const auto scanDisk = [&] {
        // All roots are checked before the search starts. One that is away ends the
        // synchronisation while the library is still untouched.
        for (const QString& root : std::as_const(scanner.RootFoldersList)) {
            if (!CheckRootAvailable(root, *titles))
                return false;
        }
        scanner.FilesExtentionsList = TXMLClassic::ExpandAudioFormats(TXMLClassic::AllAudioFormats());
        scanner.Actions = escprocess;
        scanner.PToStop = ToStopPtr;
        scanner.CB_Process = [&](const QString& fPath) {
            if (onDisk.size() % (FilesPerReport / 2) == 0)
                ReportProgress('(' + QString::number(onDisk.size() + 1) + ") " + fPath);
            // Keyed by path, so a file met twice through overlapping roots is held once.
            onDisk[fPath] = ToDateNumber(FileAgeDate(fPath));
        };
        const bool finished = scanner.Searchfiles(true);
        // What could not be read is reported but does not fail the step. Titles behind it are
        // missing from onDisk, which alone must therefore not condemn them.
        for (const QString& path : scanner.LeftOut()) {
            ReportError({path, TDMTrans::strgsCanotRead(), {}});
            AddToStream(TDMTrans::strgsCanotRead(), path);
        }
        for (const auto& [folder, name] : scanner.BadNames()) {
            ReportError({folder + name, tr("The name of this file cannot be read"), folder});
            AddToStream(tr("The name of this file cannot be read"), folder + name);
        }
        return finished;
    };
    // The map is asked first, so the disk is examined again just for titles that the scan did not
    // meet.
    const auto isGone = [&](const QString& fPath) {
        return !onDisk.contains(fPath) && IsKnownAbsent(fPath, scanner.RootFoldersList);
    };

    if (!step(tr("Scanning library"), listTitles) || !step(tr("Scanning Disc"), scanDisk) ||
        !step(tr("Removing non existing files from library"), [&] { return RemoveMissingTitles(*titles, isGone); }) ||
        !step(tr("Identifying folders to refresh/add to library"), [&] { return HandOverFolders(onDisk, *titles); }))
        return false;

    const QString logFile = ProgramDataFolder(oDBobj.AppName) + "SynchLib.log";
    // A log that cannot be written is reported, but the result stays true because the library's
    // changes are already made.
    if (!WriteWholeFile(logFile, StreamText().toUtf8()))
        ReportError({logFile, tr("The file could not be written"), {}});
    return true;
}

bool TLibCoreManager::RemoveMissingTitles(const QList<TFileRec>& fTitles,
                                          const std::function<bool(const QString&)>& fIsGone)
{
    // Titles are collected first and removed in one call; the log names them only after that call
    // has succeeded.
    QList<int> keys;
    QStringList paths;
    for (qsizetype index = 0; index < fTitles.size() && !IsStopped(); ++index) {
        const TFileRec& title = fTitles[index];
        if (index % FilesPerReport == 0)
            ReportProgress(QString::number(index + 1) + ' ' + title.Path);
        if (fIsGone(title.Path)) {
            keys << title.Ndx;
            paths << title.Path;
        }
        PumpEvents();
    }
    if (!RemoveTitles(keys))
        return false;
    for (const QString& path : std::as_const(paths)) {
        ReportLog(path, tr("Removed from library"), 2);
        AddToStream(tr("Removed from library"), path);
    }
    // Also without a removal: a folder may have been deleted for a refresh that was then stopped.
    return DeleteStray(LookupKinds);
}

// Finds changed files by their time stamps and writes their folders to the settings as scan paths.
// No tags are read here.
bool TLibCoreManager::HandOverFolders(const std::map<QString, double>& fOnDisk, const QList<TFileRec>& fTitles)
{
    QHash<QString, double> stamps;
    // The titles are those listed before the removal. A folder whose files were all renamed thus
    // still counts as known, and is refreshed rather than added.
    QSet<QString> libraryFolders;
    for (const TFileRec& title : fTitles) {
        stamps[title.Path] = title.TS;
        libraryFolders << SplitFolderAndName(title.Path).Folder;
    }

    // Twenty changed files in one folder make one finding. False sorts before true, so folders to
    // add are reported ahead of those to refresh.
    std::set<std::pair<bool, QString>> findings; // whether the library has the folder, and the folder
    for (const auto& [path, stamp] : fOnDisk) {
        // An older time is a change too: the file was replaced by a copy, or by another that was renamed.
        if (stamps.value(path, -1) != stamp) {
            const QString folder = SplitFolderAndName(path).Folder;
            findings.emplace(libraryFolders.contains(folder), folder);
        }
    }

    QStringList folders;
    for (const auto& [isKnown, folder] : findings) {
        ReportLog(folder, isKnown ? tr("Folder to refresh in library") : tr("Folder to add to library"), 5);
        AddToStream(isKnown ? tr("Folder refreshed in library") : tr("Folder added to library"), folder);
        folders << StorableFolder(folder);
    }
    if (folders.isEmpty())
        return true;
    // Different folders can climb to the same storable parent, so duplicates can arise even though
    // the findings were distinct.
    folders.sort();
    folders.removeDuplicates();
    NeedToRefresh = TXMLClassic::WriteScanPathsToXML(oDBobj.AppName, folders, true);
    if (!NeedToRefresh)
        ReportError({TXMLIO::XMLSettingsFileName(oDBobj.AppName), tr("The file could not be written"), {}});
    return NeedToRefresh;
}

} // namespace quorlin
