#pragma once

#include "library/ULibManagerCoreClass.h"
#include "tagio/UTaggerClass.h"

namespace quorlin {

/// Stores the folders to scan, joined by "|", and the library in the library manager's settings file.
[[nodiscard]] bool WriteScanHandOff(const QString& fFolders, const QString& fLibrary);

/// The library with all that reads or writes audio files for it. Scans and deletions work on the scan folders of the
/// running program's settings.
class TLibManager : public TLibCoreManager
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TLibManager)

public:
    explicit TLibManager(TDBFirebirdIBDAC& fDBobj);

    /// It follows the manager's progress callbacks and stop flag by itself.
    TTagger& Tagger();
    void SetCallBack_Progress(TMethod1String fCallback) { CallBack_Progress = std::move(fCallback); }
    void SetCallBack_ProgressTitle(TMethod1String fCallback) { CallBack_ProgressTitle = std::move(fCallback); }

    /// With fComplete, imports every file anew, in place of any title that it has. Then rebuilds the lookup tables and
    /// the full-text index. With fWITH_IO a box tells of the success; one always tells of a stop or a failure.
    /// Emptying is refused while the drive of a scan folder that has titles is away.
    bool ScanFiles(bool fComplete, bool fEmptyTitles, bool fWITH_IO);
    /// Adds the new files and rewrites the titles of the changed ones.
    bool ScanFiles2();
    /// Both delete the titles directly in the folders, however a portable library stores those, with their links and
    /// index entries.
    bool DeletefromTitleschosenFolders() { return DeletefromTitleschosenFolders2(false); }
    bool DeletefromTitleschosenFolders2(bool fWithDeleteStray);
    /// Reads the scan folders again, with their sub-folders: the titles of the folders themselves are imported anew,
    /// those below them are refreshed, and those of files gone from below them are deleted. Nothing is deleted while a
    /// folder with titles is unreadable, nor the titles of files that are only out of reach.
    bool RefreshScanFolders(bool fWithDeleteStray);
    /// Reads the scan folders again. In full, the titles of the folders and of all their sub-folders are replaced; else
    /// as RefreshScanFolders. Nothing is deleted while a folder with titles is unreadable.
    bool UpdateScanFolders(bool fFull);

    /// Finds the picture files that are no longer where the titles say, and corrects titles and tags.
    bool UpdateCovers(bool fPortable);
    /// Embeds each title's picture file, where its audio file has no cover yet.
    bool EmbedCovers();
    /// Writes the library's values into these files; StreamText tells what became of each.
    bool MetadataFromLibToFiles(const QStringList& fFilesToProcess);

    /// The user's command: replaces every occurrence in the titles' folders.
    bool ChangePathToRelative(const QString& fSource, const QString& fTarget);
    /// Makes the titles below the drive's "Music" folder relative to the drive.
    bool MakePathsPortable(const QString& fDrive);
    /// Replaces an existing file, unless a program has it open.
    bool CopyLibFromTemplate(const QString& fNewDbName);
    bool DumpDBToText(const QString& fFilename) { return Export(fFilename, &TDBTitles::DumpToTextFile); }
    bool DumpDBAlbumsToText(const QString& fFilename) { return Export(fFilename, &TDBTitles::DumpAlbumToTextFile); }
    /// Copies the portable edition into "Quorlin" on the drive, and its launcher into the drive's root.
    bool InstallPortable(const QString& fDriveDestination, const QString& fSourceFolder = ExeFolder() + "Portable");

private:
    bool ImportAllTitles(bool fEmptyTitles);
    bool DeleteTitlesBelowScanFolders();
    bool RemoveTitlesOfScanFolders(bool fWithDeleteStray, bool fWithVanishedBelow);
    /// The titles in the folders or below them that the filter takes; nothing when the titles cannot be listed.
    std::optional<QList<int>> TitlesBelow(const QStringList& fRoots,
                                          const std::function<bool(const TFileRec&)>& fTaken);
    bool UpdateCover(const QVariantList& fTitle, const TTitlePaths& fPaths, bool fPortable);
    bool WriteTitleToFile(int fKey, const TAudioDataWrite& fTitle);
    bool Export(const QString& fFilename, bool (TDBTitles::*fDump)(const TMethod1String&) const);

    TTagger oTagger;
};

} // namespace quorlin
