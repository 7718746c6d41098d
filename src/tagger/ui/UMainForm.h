#pragma once

#include "albums/UAmazonSearchClass.h"
#include "albums/UFreeDBSearchClass.h"
#include "albums/UGD3SearchClass.h"
#include "albums/UQuorlinSearchClass.h"
#include "tagger/ui/UGridFileCommandsClass.h"
#include "trackgrid/ui/UTaggingMainFormClass.h"

class QComboBox;
class QLabel;
class QToolBar;

namespace quorlin {

class TBassPlayer;

/// The tag editor's window: the grid of the files of the chosen folders, the album sources and the help beside it.
/// Started with "-R" by another program, it reads the folders that program stored, and offers to update the library
/// on closing.
class TMainForm : public TTaggingMainForm
{
    Q_OBJECT

public:
    /// Another program that starts this one with "-R" has stored the folders to read and the library.
    explicit TMainForm(bool fStartedByAnotherProgram = false);
    ~TMainForm() override;

    /// Once the window has loaded what it shows first.
    bool IsReady() const { return oIsReady; }

    TGridFileCommands Files;

    /// Takes the tracks of a source's album into the selected rows, which must be as many. The disc file source
    /// gives its cover too.
    void ApplyAlbumTracks(const QByteArray& fTracks, TSetEnumTags fTags);
    /// Loads a disc file, or any exported track list, into the disc files' page.
    void LoadRipDataFile(const QString& fFile);

protected:
    void FormActivate() override;
    bool FormClose() override;
    QString LibraryToPickFrom() override;
    void TagMappingChanged() override;

private:
    TQuorlinSettingsTagger& TaggerSettings() const { return Settings<TQuorlinSettingsTagger>(); }

    void BuildMenus();
    QMenu* BuildFileMenu();
    QMenu* BuildEditMenu();
    void BuildViewMenu();
    void BuildFlavorsMenu();
    void BuildSettingsMenu();
    void FillToolBar();
    void BuildStatusBar();
    void ConnectSources();
    void FillGroupPresets();

    void ScanFolders();
    void DropFiles(const QStringList& fPaths);
    bool ShowWelcomeBox();
    bool AskLibraryUpdate();
    /// False when the user chose to stay.
    bool AskExit();

    // Flavors
    void EditFlavor();
    void CreateFlavor();
    void DeleteFlavor();
    void ReloadFlavors();

    // Album sources
    /// The CDDB query of the selected files, or their table of contents; empty, after telling why, when none.
    QString IdentifyDisc(bool fTableOfContents);
    QString BareDiscId();
    void SearchGD3();
    void SearchFreeDB();
    void SearchAmazon();
    void FindRipDataFile();
    void GetAmazonCover();
    void ExportToFile();
    void ExportToDiscFiles();
    std::optional<QByteArray> SelectionAsXML();

    // Playback
    void PlayOrStop();
    void StopPlaying();
    QString TrackInfo() const;

    TSourcePage<TGD3Search> oGD3;
    TSourcePage<TFreeDBNoCDSearchClass> oFreeDB;
    TSourcePage<TAmazonSearch> oAmazon;
    TSourcePage<TQuorlinSearch> oQuorlin;
    bool oIsReady = false;
    bool aLastSearchClassical = false;
    QToolBar* oToolBar;
    QComboBox* oGroupPresets;
    QLabel* oRecordCount;
    QLabel* oPlaying;
    QAction* acScanFolders;
    QAction* acPlay;
    QAction* acExport;
    QAction* acExportToDiscFiles;
    QAction* acWebVideo;
    QMenu* oEmbedMenu;
    std::unique_ptr<TBassPlayer> oPlayer;
    QString oPlayingFileName;
    QTimer* oEndOfTrackWatch;
};

} // namespace quorlin
