#pragma once

#include "browser/ULibManagerPlayerClass.h"
#include "browser/UQueueHandOff.h"
#include "foundation/UFlavorsClass.h"
#include "foundation/UFontSizerClass.h"
#include "foundation/ui/URecentMenuClass.h"
#include "player/UQuorlinSettingsPlayerClass.h"
#include "player/queue/UPlayerClass.h"
#include "player/ui/UConnectDBProtoSKINForm.h"
#include "tagio/UTaggerClass.h"

class QSlider;
class QSplitter;
class QStackedWidget;
class QTimer;
class QToolBar;
class QToolButton;

namespace quorlin {

class TEventAlerter;
class TPlayerFrame;
class TGalleryCardFrame;
class TSelectionBrowserFrame;
class TTitlesGridPanelPlayerFrame;

/// The player: the library on the left, the playing queue on the right, the transport above both.
class TMainQuorlinPlayForm : public TConnectDBSKINProtoForm
{
    Q_OBJECT

public:
    TMainQuorlinPlayForm();
    ~TMainQuorlinPlayForm() override;

    /// "Disconnect", "ReConnect", or a library to show.
    void TextReceived(const QString& fText) override;

    bool SelectAndConnectLibrary() override;
    bool ConnectToLibrary(const QString& fDbName) override;

    /// Reloads all that shows the library.
    void RefreshAll();
    void ReloadLibraryData(bool fWithSplash);
    /// The playing time of the titles that the grid lists: for many, later, while the window goes on.
    void ShowPlayingTime();
    void AddLibraryToRecent();
    void SaveScreenSettings();
    void LoadScreenSettings();

    TPlayer& Player() { return oPlayer; }
    TPlayerFrame& Queue() { return *PlayerFrame1; }

signals:
    /// The library and the last queue are shown.
    void Ready();

protected:
    void FormActivate() override;
    bool FormClose() override;
    void changeEvent(QEvent* fEvent) override;
    bool eventFilter(QObject* fWatched, QEvent* fEvent) override;

private:
    TQuorlinSettingsPlayer& PlayerSettings() const { return Settings<TQuorlinSettingsPlayer>(); }
    TLibManagerPlayer& Library() const { return static_cast<TLibManagerPlayer&>(*LibMan); }
    void ArrangeTitleColumns();
    QWidget* BuildLibraryPage();
    QToolBar* BuildBrowseBar();
    QMenu* BuildRandomMenu();
    void LoadTitles();
    /// Replaces the panels' query by another, which narrows every panel.
    void Requery(const std::function<bool()>& fQuery);
    /// The search button tells whether the library shows filtered.
    void ShowFiltered(bool fOn);
    void SearchLibrary();
    /// The fields that the search filters on, chosen among the titles' columns.
    void SelectFilterFields();
    void PopupKeyboard();
    void FilterByRating(int fIndex);
    void ShowLastEntries(int fCount);
    void SaveCurrentView();
    /// The covers of the albums or compositions in place of the panels; their commands rest meanwhile.
    void ShowArtworkView();
    void HideArtworkView();
    /// Its covers follow the titles that the panels leave.
    void RefreshArtworkView();
    void EnableBrowseButtons();
    void RecoverView();

    void BuildLayout();
    QWidget* BuildEmptyLibraryPage();
    QToolBar* BuildPlayBar();
    void BuildMenus();
    QMenu* BuildFileMenu();
    QMenu* BuildMusicMenu();
    QMenu* BuildViewMenu();
    QMenu* BuildSettingsMenu();
    QMenu* BuildOutputMenu();
    QMenu* BuildSkinsMenu();
    QMenu* BuildPlayerHelpMenu();

    void ApplySettings();
    void StoreSettings();
    void ShowLibraryState();
    void SetVolume(int fPosition);
    void ApplyFontSize(int fPoints);
    void ShowBufferLength();
    void LoadCompositionDelimiters();

    // Flavors
    void LoadFlavors();
    void RebuildFlavorMenu();
    void SelectFlavor(const QString& fCaption);
    void ApplyFlavorFile(const TFlavorRec& fFlavor);
    void RegisterNewFlavors();

    // Library commands
    void AddFoldersToLibrary();
    void RefreshLibraryFolders(const QStringList& fFolders);
    void ReconstituteLibrary(bool fAsk);
    bool RemoveDuplicateEntries();
    void AskEmptyLibrary();
    void ReIndexAndReload(TSetEnumTags fTags);
    void SynchronizeFTS();
    /// Stores the folders when the user confirms, and gives whether the action ran.
    bool PickScanFoldersAndRun(const std::function<bool(const QStringList&)>& fAction, QString* fJoinedPaths = nullptr);

    // The files picked in the titles grid
    /// Their folders, each once, sorted ignoring case.
    QStringList SelectedFolders() const;
    void RemoveSelectedFolders();
    void InvokeTagger();
    void SendSelectedFoldersToTagger();
    void LocateFile(const QString& fPath);
    void EditTagsManually();
    void UndoEdit();
    void LoadLibraryLabels();
    void EditCustomLabels(QWidget* fOwner);
    /// After the tags of fields were mapped anew.
    void AskToReconstitute();

    // Audio settings
    void ChooseOutput(const QString& fLetter);
    void ChooseBufferSize();
    void ChooseExternalPlayer();
    void Play();

    void DropFiles(const QStringList& fPaths);
    void DatabaseEventReceived(const QString& fName);
    void Disconnect();
    void Reconnect();

    TPlayer oPlayer;
    TTagger oTagger;
    TFlavors oFlavors;
    TFontSizer oFontSizer;
    TPlayerFrame* PlayerFrame1;
    QSplitter* cxSplitter1;
    QWidget* LMDSimplePanel1;
    QStackedWidget* oLibraryPages;
    TSelectionBrowserFrame* SelectionBrowserFrame1;
    TTitlesGridPanelPlayerFrame* TitlesGridPanelPlayerFrame1;
    QSplitter* SplitTrackPanel;
    QStackedWidget* BAKGRR;
    /// While the artwork view is shown.
    std::unique_ptr<TGalleryCardFrame> Car;
    QAction* ButtCoverView = nullptr;
    TQueueHandOff oHandOff;
    QSlider* TbVol;
    QToolButton* ButMute;
    QMenu* Flavors1;
    QMenu* oRecent;
    QMenu* oSkins;
    QMenu* oFontTargets;
    QMenu* oOutputMenu;
    class QLineEdit* EdSearchTxt;
    QAction* mmCovers;
    QAction* mmFromRAM;
    QAction* mmOutExt;
    QAction* mmMiniPlayer;
    std::unique_ptr<TRecentMenu> DAMRU;
    std::unique_ptr<TEventAlerter> oEventAlerter;
    /// The search finds the titles whose fields hold its words; with every field of the default checked, the index
    /// decides alone, as it holds them all.
    static inline const QStringList DefaultFilterFields{"TITLE",    "ALBUM",       "ARTIST",
                                                        "COMPOSER", "COMPOSITION", "ALBUMARTIST"};
    QStringList oFilterFieldsList = DefaultFilterFields;
    /// The check state of those fields in the chooser. Its bits follow the order of the titles' columns, so until the
    /// user chooses, the chooser ticks its defaults, which are those fields.
    qint64 SearchCHKValue = 0;
    /// Summing the playing time reads every title the grid lists; it waits until the titles are on the screen.
    QTimer* oPlayingTimeDue;
};

} // namespace quorlin
