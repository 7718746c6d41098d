#pragma once

#include "foundation/ui/UMainFormBaseClass.h"
#include "libmanager/UAppMode.h"
#include "libmanager/UQuorlinSettingsLibManClass.h"
#include "library/UDMLibrary.h"
#include "library/ULibManagerClass.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QTabWidget;
class QToolBar;

namespace quorlin {

class TAllDataFrame;
class TErrorGrid;
class TFavoritesFrame;
class TLoopInteruptionFrame;
class TOperationLogGrid;
class TRecentMenu;

/// The library manager: creates, fills, maintains and repairs libraries, and prepares portable installations.
class TMainLibMgrForm : public TMainFormBase
{
    Q_OBJECT

public:
    explicit TMainLibMgrForm(TEnumAppMode fMode = amInstalled);
    ~TMainLibMgrForm() override;

    /// "-R" imports the folders of the scan hand-off into the connected library, "-U" updates them and "-D" removes
    /// them, without a question; anything else does nothing.
    void ActOnSwitch(const QString& fFirstArgument);
    bool WasCalled() const { return oWasCalled; }
    /// "-U" updates the folders of the scan hand-off; other texts are ignored.
    void TextReceived(const QString& fText) override;

    TLibManager& LibManager() { return *LibMan; }
    TOperationLogGrid& LogGrid() const { return *GridLog; }
    TErrorGrid& ErrorGrid() const { return *GridError; }
    TFavoritesFrame& FavoritesFrame() const { return *Favorites; }
    TAllDataFrame& AllData() const { return *AllDataFrame; }

    // Library files
    /// Connects, shows the state and loads the library's labels. A failure is shown.
    bool ConnectLibrary(const QString& fFile);
    void Disconnect();
    /// Makes an empty library of the template; without fConnect it stays disconnected. False when not created.
    /// A placeholder favourite, one whose file was never made, becomes the new library's.
    bool CreateLibrary(const QString& fFile, const QString& fDisplayName, const QString& fModel, bool fConnect,
                       const QString& fPlaceholderFavourite = {});
    /// Backs the library up and restores it, with the player let go meanwhile.
    bool CompactLibrary(bool fReloadViewFirst);
    /// Into fTarget first when it is given.
    bool ChangePaths(const QString& fTarget, const QString& fSearch, const QString& fReplace);
    bool InstallPortableOn(const QString& fDrive);
    /// The library on the drive keeps paths of its music relative to the drive.
    bool MakeLibraryPortable(const QString& fDrive);

    // Library content: these work on the scan hand-off, and ask nothing when the program was started with a switch.
    bool BuildFromScratch(bool fReload);
    bool ImportChosenFolders(bool fReload);
    bool RemoveChosenFolders(bool fDesktop);
    /// 'F' in full, else incremental.
    bool RunUpdate(QChar fMethod, bool fDesktop);
    void CheckDuplicates();
    void Synchronize();
    /// The reconciliation against the chosen flavor's reference data: 'C' composers, 'A' album artists.
    void MatchNames(QChar fKind);

    /// The folders that the user dropped, or handed over.
    void ImportDroppedFolders(const QStringList& fPaths);

protected:
    QString AboutAppName() const override;
    void FormActivate() override;
    bool FormClose() override;
    void changeEvent(QEvent* fEvent) override;

private:
    // Layout (UMainLibMgrForm.cpp)
    void BuildActions();
    void BuildMenus();
    void BuildToolBars();
    QWidget* BuildLeftPages();
    QWidget* BuildCentrePages();
    QWidget* BuildMainPages();
    QWidget* NavigationPage(const QList<std::pair<QString, QList<QAction*>>>& fGroups, QWidget* fBelow = nullptr);
    void ApplyAppMode();
    void EnableCommands(bool fEnabled);
    void SetCaptions();
    void ShowConnectionState();
    void SetStatus(const QString& fText);

    // Operations and their log
    void PrepareOperation();
    void LogStart();
    void LogFinish();
    void AddLog(const TLogEntry& fEntry);
    void AddError(const TErrorEntry& fEntry);
    bool RequireConnection();
    /// The same, with the command's own reason and advice.
    bool RequireConnection(const QString& fWhy, const QString& fWhatToDo);
    void ShowStatusTab();
    void SendToPlayer(const QString& fText);
    void LoadCustomLabels();
    /// Folders and library for the next scan.
    bool StoreScanHandOff(const QStringList& fFolders);
    /// With the box that keeps it from showing at start-up, when asked.
    void ShowWelcomeWizard(bool fNeverBox);

    // Library files (UMainLibMgrFiles.cpp)
    /// Empties the view and closes every table of the library.
    void CloseLibraryView();
    /// Work outside an operation reports in the strip too: afterwards it says that nothing runs.
    void RestStripUnlessBusy();
    void acConnectExecute();
    void acCreateNewyLibExecute();
    bool ConfirmOverwrite(const QString& fFile);
    bool CreateFromTemplate(const QString& fFile, bool fAskConnect);
    bool AskLeaveDefaultLibrary();
    bool ShowCreationNotice(const QString& fFile, const QString& fDisplayName);
    void acCompactExecute();
    void acEmptyLibExecute();
    void ClearScreenSettings();
    void ChangePathExecute();
    void ExportLibrary(bool fAlbumsOnly);
    void RecoverMetadata();
    void LabelCustomTags();
    void StandardTagsMapping();
    void PlayLibrary();
    void ShowLibraryVersion();
    void InstallPortableExecute();
    void CreatePortableLibraryExecute();
    /// Picks a drive, then a library in its folder, and connects to it; the drive, or empty.
    QString ConnectPortableLibrary();
    void PopulatePortable(const QString& fDrive);
    void PortableFolders(QChar fOperation);
    void UpdateCoversPortable();

    // Library content (UMainLibMgrContent.cpp)
    /// Logged, with the commands disabled; the view is loaded again afterwards when asked.
    bool RunContentOperation(const QString& fTitle, bool fReload, const std::function<bool()>& fWork);
    bool RunScanDialog(bool fValue, const std::function<bool(bool)>& fOperation, const QString& fDefaultPath = {});
    bool UpdateChosenFolders(bool fDesktop);
    /// Prepares a command that scans into the library; False when it must not go on.
    bool StartScanCommand();
    void PopulateFromScratch();
    void AddSomeFolders();
    void RefreshFolders();
    void RemoveFolders();
    void CrossIndexLibrary();
    void ScanEmptyTags();
    void FixDuplicates();
    void ErrorsToTagger();
    void OpenErrorFolder();
    void ErrorDetails();
    void SaveErrorLog();
    void UpdateCovers();
    void EmbedCovers();
    void ChangeMusicRoot();
    void ViewData();
    /// The number of files of the connected library, in the status bar.
    void ShowFileCount();
    bool ConfirmRootPath(const QString& fOld, const QString& fNew);
    QString RememberRootPath();
    void HandToTagger(const QStringList& fFolders);

    TEnumAppMode oMode;
    TDM oDM;
    std::unique_ptr<TLibManager> LibMan;
    bool oToStop = false;
    bool oWasCalled = false;
    /// How many logged operations run, one inside another.
    int oLogDepth = 0;
    qint64 aLastCheckMetadata = 0xFFF;

    QTabWidget* PCMain = nullptr;
    QWidget* TabLog = nullptr;
    QWidget* TabBrowse = nullptr;
    QWidget* TabErrors = nullptr;
    TOperationLogGrid* GridLog = nullptr;
    TErrorGrid* GridError = nullptr;
    TLoopInteruptionFrame* LoopFrame = nullptr;
    QTabWidget* PCLeft = nullptr;
    QTabWidget* PCCentre = nullptr;
    QWidget* TabPortable = nullptr;
    QWidget* TabStudio = nullptr;
    TFavoritesFrame* Favorites = nullptr;
    QLabel* StatusLibrary = nullptr;
    QLabel* StatusLast = nullptr;
    QCheckBox* CBUnassigned = nullptr;
    QButtonGroup* RGFlavor = nullptr;
    QButtonGroup* RGArtistFormat = nullptr;
    QList<QToolBar*> oToolBars;
    QMenu* oRecentMenu = nullptr;
    QMenu* oSuiteMenu = nullptr;
    QAction* oCreateInFileMenu = nullptr;
    std::unique_ptr<TRecentMenu> DAMRU;
    QWidget* oCentreSplitter = nullptr;
    QLabel* oBrowseHint = nullptr;
    TAllDataFrame* AllDataFrame = nullptr;

    QAction* acCreateNewyLib = nullptr;
    QAction* acDisconnect = nullptr;
    QAction* acConnect = nullptr;
    QAction* acPlayLib = nullptr;
    QAction* acPopulateFromScratch = nullptr;
    QAction* acAddSomeFolders = nullptr;
    QAction* acRefreshfolders = nullptr;
    QAction* acRemoveFolders = nullptr;
    QAction* acSynchronize = nullptr;
    QAction* acInstallPortable = nullptr;
    QAction* acCreatePortableLibrary = nullptr;
    QAction* acUpdateCoversPortable = nullptr;
    QAction* acPopulateFromScratchPortable = nullptr;
    QAction* acAddFoldersPortable = nullptr;
    QAction* acRefreshFoldersPortable = nullptr;
    QAction* acRemoveFoldersPortable = nullptr;
    QAction* acAddFavorite = nullptr;
    QAction* acRemoveFavorite = nullptr;
    QAction* acErrTagger = nullptr;
    QAction* acErrFixDuplicates = nullptr;
    QAction* acEmptyLib = nullptr;
    QAction* acCompact = nullptr;
    QAction* acWizard = nullptr;
    QAction* acLabelCustomTags = nullptr;
    QAction* acScanEmptyTags = nullptr;
    QAction* acTagsMapping = nullptr;
    QAction* acUpdateCovers = nullptr;
    QAction* acEmbedCovers = nullptr;
    QAction* acViewData = nullptr;
    QAction* acCheckDuplicates = nullptr;
    QAction* acCrossIndex = nullptr;
    QAction* acClearScreenSettings = nullptr;
    QAction* acChangePath = nullptr;
    QAction* acDumpToText = nullptr;
    QAction* acDumpAlbums = nullptr;
    QAction* acRecoverMetadata = nullptr;
    QAction* acMatchComposers = nullptr;
    QAction* acMatchAlbumArtists = nullptr;
    QAction* acChangeMusicRoot = nullptr;
    QAction* acExploreDirectory = nullptr;
    QAction* acLibraryVersion = nullptr;
    QList<QAction*> oPortableActions;
    QList<QAction*> oLibraryActions;
};

} // namespace quorlin
