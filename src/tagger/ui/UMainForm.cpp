/*
 * Puts the tag editor's window together around the grid and links its menus, tool bar, drops and
 * playback to the commands that do the work. Reading, writing and library work goes to Files;
 * folders chosen or dropped reach a scan by way of the settings file. Activation loads the saved
 * grid and then either scans at once, when another program started the editor, or may show the
 * welcome box. Closing stops playback, may offer a library update and asks whether to keep the
 * grid. A track counts as playing for as long as oPlayer is set, and the timer, the edit question
 * and the Play command all go by that.
 */
#include "tagger/ui/UMainForm.h"

#include "albums/UDiscFiles.h"
#include "albums/ui/UDisplayCDWEBSearchTracksFrame.h"
#include "albums/ui/USearchAlbumInputForm.h"
#include "audio/UBassPlayerClass.h"
#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UFlavorsClass.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyNetLib.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "foundation/UQuorlinUtils.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UDroppedFiles.h"
#include "foundation/ui/UFlavorMenus.h"
#include "foundation/ui/UHTMLMessageForm.h"
#include "foundation/ui/UMyInputBoxForm.h"
#include "foundation/ui/UQuorlinMessages.h"
#include "foundation/ui/UScanFilesForLibraryForm.h"
#include "foundation/ui/UWindowPlacement.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/UProcesses.h"
#include "platform/desktop/UProgramMessages.h"
#include "platform/widgets/USkins.h"
#include "tagger/ui/UFlavorMaintenanceForm.h"
#include "tagio/UCustomLabels.h"
#include "tagio/UXMLAudioClass.h"
#include "trackgrid/ui/help/UHelpFrames.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace quorlin {

namespace {

// The title is escaped but the text goes in as markup, so that a caller can use tags in it.
// Whoever passes a file name or other free text has to escape it first, as AskLibraryUpdate does.
QString QuestionHtml(const QString& fTitle, const QString& fText)
{
    return " <br><FONT SIZE=\"24\"> " + fTitle.toHtmlEscaped() + "</FONT><br><hr /><br><FONT SIZE=\"18\">" + fText +
           "</FONT>";
}

} // namespace

// Files keeps references to the grid, the settings and the data module, so these must exist before
// it. In the body the commands come before the menus and the tool bar, which place the finished
// actions.
TMainForm::TMainForm(bool fStartedByAnotherProgram)
    : TTaggingMainForm(TProgram::Tagger, std::make_unique<TQuorlinSettingsTagger>(),
                       std::make_unique<TFileTrackStore>()),
      Files(*Grid, Settings<TQuorlinSettingsTagger>(), DM), oGD3(AddSourcePage<TGD3Search>("WEBFrameGD3", "GD3")),
      oFreeDB(AddSourcePage<TFreeDBNoCDSearchClass>("WEBFrameFreeDB", "FreeDB")),
      oAmazon(AddSourcePage<TAmazonSearch>("WEBFrameAmazon", "Amazon")),
      oQuorlin(AddSourcePage<TQuorlinSearch>("WEBFrameQuorlin", tr("Disc files"))), oToolBar(new QToolBar(this)),
      oGroupPresets(new QComboBox), oRecordCount(new QLabel), oPlaying(new QLabel), oEndOfTrackWatch(new QTimer(this))
{
    AddHelpPage();
    setCentralWidget(Workspace);
    // Room for the grid's columns and the pages beside it, until the user's own size is stored.
    ResizeUnlessStored(*this, TaggerSettings(), {1280, 800});
    Grid->GridView->SetEmptyHint(tr("No tracks yet: scan some music folders, or drop folders here"));
    // Brings back the checks of the last run; FormClose stores them again.
    Grid->Clean.LastChecks = TaggerSettings().LastChecks;

    acScanFolders = AddCommand(
        this, {"acScanFolders", tr("Scan music folders"), "folder-open", tr("Choose the music folders to tag")},
        [this] { ScanFolders(); });
    acPlay = AddCommand(
        this, {"acPlay", tr("Play"), "media-playback-start", tr("Play the current track or stop it"), {"Ctrl+P"}},
        [this] { PlayOrStop(); });
    acExport = AddCommand(
        this,
        {"mmSavetags", tr("To file"), "document-export", tr("Save the tags of the selected tracks as a track list")},
        [this] { ExportToFile(); });
    acExportToDiscFiles = AddCommand(
        this,
        {"mmsubQuorlinDS", tr("Quorlin data source"), {}, tr("Offer the tags of the selected tracks to other tracks")},
        [this] { ExportToDiscFiles(); });
    acWebVideo =
        AddCommand(this, {"acWebVideo", tr("Video tutorial"), "video-x-generic"}, [] { OpenTutorial("tagger1"); });

    BuildMenus();
    FillToolBar();
    BuildStatusBar();
    ConnectSources();
    AcceptDroppedFiles(*this, [this](const QStringList& fPaths) { DropFiles(fPaths); });
    SetFontSize(TaggerSettings().FontSize);
    // Gives "1 file" for 1 and "0 files" or "12 files" otherwise. The text is translated at each
    // call, so calling it again after a change of language is enough to renew the label.
    Files.CB_RecordCount = [this](int fCount) {
        oRecordCount->setText(fCount == 1 ? tr("1 file") : tr("%1 files").arg(fCount));
    };
    // Fills the label now, since the grid's signals come only once rows arrive.
    Files.CB_RecordCount(0);
    // Has to be set before FormActivate, which chooses between scanning at once and the welcome
    // box by it.
    Files.WasCalled = fStartedByAnotherProgram;
    // The player exists only while a track plays, because StopPlaying destroys it, so its presence
    // is the answer.
    Files.CB_IsPlaying = [this] { return oPlayer != nullptr; };

    // True lets the edit go on. The question comes only when the playing file is among the rows to
    // be changed; editing other tracks during playback asks nothing.
    Grid->Edit.CB_MayEdit = [this](const QList<int>& fRows) {
        if (!oPlayer || !Grid->Table.Paths(fRows).contains(oPlayingFileName))
            return true;
        // The player reads on from what it opened, so the file may be rewritten meanwhile.
        return AskQuestion(tr("You are playing currently this file") + ":\n" + oPlayingFileName + "\n\n" +
                           tr("While trying to edit it at the same time, not a good idea") + "...\n\n" +
                           tr("It might not save the changes") + '\n' + tr("Do you want to proceed?")) == mrYes;
    };
    // Looks four times a second, so the end of a track is noticed about a quarter of a second late
    // at most. PlayOrStop starts the timer and StopPlaying ends it.
    oEndOfTrackWatch->setInterval(250);
    connect(oEndOfTrackWatch, &QTimer::timeout, this, [this] {
        if (oPlayer && oPlayer->HasStopped())
            StopPlaying();
    });
    // The list of groupings and the record count are texts put together while running, so they are
    // made anew here.
    OnLanguageChange(this, [this] {
        FillGroupPresets();
        Files.CB_RecordCount(Grid->Table.ItemsLoaded());
    });
}

// Defined in this file because destroying the player needs its complete class, which is included
// above.
TMainForm::~TMainForm() = default;

// The menus appear on the bar in the order of these calls.
void TMainForm::BuildMenus()
{
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();

    QMenu* library = menuBar()->addMenu(tr("&Library"));
    library->addActions({Files.acLibRefresh, Files.acLibSet, Files.acLibCreate});
    AddSuiteMenu();
    BuildFlavorsMenu();
    AddCleanMenu();
    BuildSettingsMenu();
    AddLanguageMenu();
    AddHelpMenuWithTutorials({{tr("Computer audio basics"), "audiobasics"},
                              {tr("Tagger part 1"), "tagger1"},
                              {tr("Tagger part 2"), "tagger2"},
                              {tr("Tagger part 3"), "tagger3"},
                              {tr("Data sharing across the suite"), "datasharing"}});

    // Adds to the menu that the grid already has, so its own entries stay on top.
    QMenu* popup = Grid->PopupMenu;
    popup->addSeparator();
    popup->addActions({acPlay, Files.acFileRename, Files.acCopyMove, Files.AcLowLevel});
    // A second action with a fuller name for the same export, since "Quorlin data source" alone
    // would say little outside the export menu. It borrows the tool tip of acExportToDiscFiles,
    // which therefore has to exist by now.
    popup->addAction(AddCommand(
        this, {"PopCopyToQuorlinDS", tr("Copy tags to Quorlin datasource"), {}, acExportToDiscFiles->toolTip()},
        [this] { ExportToDiscFiles(); }));
}

// Places actions that belong to Files, the grid and the flavors, so a change to one of them, such
// as being disabled, shows here without further code.
QMenu* TMainForm::BuildFileMenu()
{
    QMenu* file = AddFileMenu();
    file->addActions({acScanFolders, Files.acPopulateLastChoice});
    file->addSeparator();
    file->addActions({Files.acSaveGrid, Files.acRetrieveGrid, Files.acRefreshGrid, Files.acClearGrid});
    file->addSeparator();
    QMenu* exports = AddSubMenu(file, {"mmExport", tr("Export metadata"), "document-export"});
    exports->addActions({acExport, acExportToDiscFiles});
    file->addAction(Grid->Edit.acExplore);
    file->addMenu(Flavors.ChooseMenu);
    file->addSeparator();
    QMenu* toFiles = AddSubMenu(file, {"mmGridToFiles", tr("Grid to files"), "document-save-all"});
    toFiles->addActions({Files.acWriteGrid, Files.acEmbedCovers});
    file->addSeparator();
    file->addAction(ExitCommand());
    return file;
}

QMenu* TMainForm::BuildEditMenu()
{
    const TGridEditCommands& edit = Grid->Edit;
    QMenu* menu = menuBar()->addMenu(tr("&Edit"));
    menu->addActions({edit.acManualEdit, edit.acTextProc, Files.acTagFromFilenames, Files.acFileRename,
                      edit.acCorrectTrackNumbers, edit.acCustomTrackNumbers, edit.acPropercapitalization,
                      edit.AcCopyNameToClip, Files.acRectifycovers, Grid->Clean.AcClearSkipped});
    menu->addMenu(edit.CompositionMenu);
    menu->addActions({edit.acCopyComposer2Artist, edit.acFormatAlbumArtists});
    menu->addSeparator();
    QMenu* boxSet = AddSubMenu(menu, {"mmBoxSet", tr("Box set wizard"), "media-optical"});
    // Listed in the order of use: grouping puts each CD into a folder, and numbering works on CDs
    // that lie in numbered folders.
    boxSet->addActions({Files.acGroupBoxSet, Files.acNumberBoxSet});
    menu->addSeparator();
    menu->addActions({Files.acTagFromGrid, Files.acUndo});
    return menu;
}

void TMainForm::BuildViewMenu()
{
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addActions(Grid->View.All());
    view->addSeparator();
    view->addActions({acOpenCloseSplitters, acWebVideo, acBiggerFont, acSmallerFont});
}

void TMainForm::BuildFlavorsMenu()
{
    QMenu* menu = menuBar()->addMenu(tr("Fl&avors"));
    menu->addActions({Flavors.acRegisterFlavors, Flavors.acUnregisterFlavors});
    menu->addSeparator();
    // Editing, creating and deleting each end in ReloadFlavors when something was changed.
    menu->addAction(AddCommand(this, {"acEditFlavor", tr("Edit existing"), "document-edit"}, [this] { EditFlavor(); }));
    menu->addAction(AddCommand(this, {"acCreateFlavor", tr("Create new"), "document-new"}, [this] { CreateFlavor(); }));
    menu->addAction(
        AddCommand(this, {"acDeleteFlavor", tr("Delete existing"), "edit-delete"}, [this] { DeleteFlavor(); }));
}

// The check marks start from the stored settings and each handler turns its setting round, so mark
// and setting stay in step as long as nothing else changes the setting.
void TMainForm::BuildSettingsMenu()
{
    TQuorlinSettingsTagger& settings = TaggerSettings();
    QMenu* menu = menuBar()->addMenu(tr("&Settings"));
    menu->addAction(AddCommand(
        this, {"mmSetAmazon", tr("Let me change the words of an Amazon search"), {}, {}, {}, settings.AskAmazonSearch},
        [this] { TaggerSettings().AskAmazonSearch = !TaggerSettings().AskAmazonSearch; }));
    // Takes effect at once, since the new value goes to the setting and to the grid's view.
    // FormActivate applies the stored value in the same way.
    menu->addAction(AddCommand(this,
                               {"mmAutoGroupSelection",
                                tr("Automatic group selection"),
                                {},
                                tr("A click on a group's line selects all its tracks"),
                                {},
                                settings.AutomaticGroupSelection},
                               [this] {
                                   TQuorlinSettingsTagger& own = TaggerSettings();
                                   own.AutomaticGroupSelection = !own.AutomaticGroupSelection;
                                   Grid->View.AutomaticGroupSelection(own.AutomaticGroupSelection);
                               }));
    menu->addAction(AddCommand(this,
                               {"mmAutoGroupCount",
                                tr("Automatic group counting"),
                                {},
                                tr("Show how many tracks each group holds, and put the largest first"),
                                {},
                                settings.AutomaticGroupCount},
                               [this] {
                                   // Only the setting decides here, while FormActivate also looks
                                   // at the grid's arrangement.
                                   TQuorlinSettingsTagger& own = TaggerSettings();
                                   own.AutomaticGroupCount = !own.AutomaticGroupCount;
                                   Grid->View.AutomaticCount(own.AutomaticGroupCount);
                               }));
    oEmbedMenu = AddSubMenu(menu, {"mmAlbumCovers", tr("Album covers"), "insert-image"});
    // The index of the entry is stored as the enum's value, so the entries must stand in the order
    // of TenumEmbedChoice. Another order would make AskEmbedCover act on the wrong choice.
    BuildCheckMenu(oEmbedMenu, {tr("External graphic file"), tr("Ask before saving"), tr("Embed inside audio file")},
                   "mmEmbed", settings.EmbedCoverMode,
                   [this](int fIndex) { TaggerSettings().EmbedCoverMode = static_cast<TenumEmbedChoice>(fIndex); });
    menu->addMenu(TagMappingMenu());
}

void TMainForm::FillToolBar()
{
    oToolBar->setObjectName("ToolBar");
    oToolBar->setWindowTitle(tr("Tools"));
    oToolBar->setMovable(false);
    oToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(oToolBar);
    oToolBar->addActions({acScanFolders, Files.acPopulateLastChoice, Files.acSaveGrid, Files.acRetrieveGrid,
                          Files.acRefreshGrid, Files.acClearGrid});
    oToolBar->addSeparator();
    // These are the same action objects as in the menus, so when playback changes the text and
    // icon of acPlay, the button and the grid's popup menu change together.
    oToolBar->addActions({acPlay, acSelectAll, Grid->Edit.acManualEdit, Grid->Edit.acTextProc,
                          Grid->Clean.acQuorlinClean, Files.acUndo});
    AddMenuButton(*oToolBar, Grid->Edit.ComposerMenu);
    AddMenuButton(*oToolBar, Grid->Edit.PerformersMenu);
    oToolBar->addSeparator();
    oGroupPresets->setObjectName("ButtGroup");
    oGroupPresets->setToolTip(tr("Group the tracks"));
    oGroupPresets->setAccessibleName(tr("Group the tracks"));
    // The width follows the minimum length set below and not the longest entry, so a long preset
    // name does not push the other tools aside.
    oGroupPresets->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    oGroupPresets->setMinimumContentsLength(14);
    // The signal comes only from a choice by the user. Filling the box or setting its index from
    // code therefore does not regroup the grid.
    connect(oGroupPresets, &QComboBox::activated, this, [this](int fIndex) {
        // Entry 0 is the title "Group" and takes the grouping away. The presets follow it, so
        // entry 3 stands for preset 2.
        if (fIndex > 0)
            Grid->View.Group(fIndex - 1);
        else
            Grid->View.UngroupAll();
    });
    oToolBar->addWidget(oGroupPresets);
    FillGroupPresets();
    oToolBar->addActions({Grid->View.acUngroupColumns, Grid->View.acShowhidecolumns});
    oToolBar->addSeparator();
    auto* sources = new QComboBox;
    sources->setObjectName("CBDatasource");
    sources->setToolTip(tr("Look the selected tracks up"));
    sources->setAccessibleName(tr("Data Sources"));
    sources->addItems({tr("Data Sources"), "FreeDB", "Amazon", "GD3"});
    sources->setSizeAdjustPolicy(QComboBox::AdjustToContents); // also after a change of language
    connect(sources, &QComboBox::activated, this, [this, sources](int fIndex) {
        // The box goes back to its title and so works like a menu. The choice is still held in
        // fIndex, and setting the index from code does not send the signal again.
        sources->setCurrentIndex(0);
        // The rows must follow the order of the entries after the title. Entry 2, "Amazon", leads
        // to row 1 of this table.
        const std::pair<QWidget*, void (TMainForm::*)()> lookups[] = {{&oFreeDB.Frame, &TMainForm::SearchFreeDB},
                                                                      {&oAmazon.Frame, &TMainForm::SearchAmazon},
                                                                      {&oGD3.Frame, &TMainForm::SearchGD3}};
        // Entry 0 is the title, and the check keeps the index below within the table's three rows.
        if (fIndex < 1 || fIndex > 3)
            return;
        const auto [page, search] = lookups[fIndex - 1];
        // The source's page is brought to the front before its search starts.
        PCService->setCurrentWidget(page);
        (this->*search)();
    });
    oToolBar->addWidget(sources);
    oToolBar->addSeparator();
    // The menu's "Set the target library" goes by another name on the tool bar.
    QAction* addToLibrary = AddCommand(this,
                                       {"ButtLibSet", tr("Add all tracks to a library"), "server-database",
                                        tr("Choose the library that the tracks of the grid are added to")},
                                       [this] { Files.acLibSet->trigger(); });
    // Triggering a disabled action does nothing, so the button has to be greyed together with the
    // menu's action. FormActivate disables that one when another program chose the library.
    connect(Files.acLibSet, &QAction::enabledChanged, addToLibrary, &QAction::setEnabled);
    oToolBar->addActions({Files.acLibRefresh, addToLibrary});
    oToolBar->addSeparator();
    oToolBar->addAction(acOpenCloseSplitters);
}

// Fills the box afresh in the current language and keeps the chosen entry, so a grouping in use is
// still named afterwards.
void TMainForm::FillGroupPresets()
{
    const int current = oGroupPresets->currentIndex();
    oGroupPresets->clear();
    oGroupPresets->addItem(ThemeIcon("view-list-tree"), tr("Group"));
    oGroupPresets->addItems(TGridViewCommands::GroupPresets());
    // A new box has the index -1, which becomes 0 and shows the title.
    oGroupPresets->setCurrentIndex(std::max(0, current));
}

void TMainForm::BuildStatusBar()
{
    oRecordCount->setObjectName("StatusCount");
    // Leaves room for growing numbers, so that the text beside it does not shift with every count.
    oRecordCount->setMinimumWidth(110);
    oPlaying->setObjectName("StatusPlaying");
    // With the label's automatic format, a title such as "<b>Live</b>" would be taken for markup
    // and lose its brackets.
    oPlaying->setTextFormat(Qt::PlainText); // tags
    // Hidden until PlayOrStop has something to show, and again after StopPlaying.
    oPlaying->hide();
    statusBar()->addPermanentWidget(oPlaying);
    statusBar()->addPermanentWidget(oRecordCount);
}

void TMainForm::FormActivate()
{
    TTaggingMainForm::FormActivate();
    TQuorlinSettingsTagger& settings = TaggerSettings();
    // The view's settings are applied before LoadData brings in the rows.
    Grid->View.AutomaticGroupSelection(settings.AutomaticGroupSelection);
    // Counting is switched on by either of the two. With the setting off, an arrangement whose
    // groups are ordered by count still needs the numbers.
    Grid->View.AutomaticCount(settings.AutomaticGroupCount || Grid->GridView->Arrangement().GroupsByCount);
    // Loads the default backup, and says nothing when there is none.
    Files.LoadData(false);
    if (Files.WasCalled) {
        if (!settings.LastLib.isEmpty())
            SaveProgramLibrary(TLabelsProgram::Tagger, settings.LastLib);
        // The calling program chose the library, so it cannot be exchanged here; the tool bar's
        // button is greyed along with this action.
        Files.acLibSet->setEnabled(false);
        // Scans the stored folders without showing them first.
        Files.PopulateGrid(false);
        oIsReady = true;
    } else {
        oIsReady = true;
        if (settings.ShowWelcome && ShowWelcomeBox())
            ScanFolders();
    }
}

bool TMainForm::ShowWelcomeBox()
{
    THTMLMessageQuestion welcome(this);
    welcome.SetWidth(550);
    welcome.ButtNo->setText(TDMTrans::strgsNo());
    welcome.SetText(" <br><FONT SIZE=\"22\"><B> " + tr("Welcome!") + "</B></FONT><br><hr /><br><FONT SIZE=\"18\">" +
                    tr("First, you should scan some music folders.") + " <br>" + tr("Do you want to do it now?") +
                    "</FONT>");
    bool showAgain = true;
    const bool yes = welcome.ShowModal(showAgain) == mrYes;
    // Stored after a yes and a no alike, so the box can be switched off whatever the answer to the
    // scan was.
    TaggerSettings().ShowWelcome = showAgain;
    return yes;
}

void TMainForm::ScanFolders()
{
    // Taken as a reference, so that the tip can switch itself off in the settings.
    if (bool& showTip = Grid->Settings.MSGShowDrag)
        ShowAddFoldersTip(this, showTip);
    TScanFilesForLibraryForm form(this);
    // The form hands back no folders. PopulateGrid reads them from the settings file and shows
    // them before it starts.
    if (form.ShowModal() == mrYes)
        Files.PopulateGrid(true);
}

// Takes either folders to scan or one disc file to load. A disc file wins: dropped together with
// folders, it alone is loaded and the folders are left aside without a message.
void TMainForm::DropFiles(const QStringList& fPaths)
{
    QStringList folders;
    QString discFile;
    bool ignored = false;
    QStringList sorted = fPaths;
    // Makes the result independent of the order in which the paths arrive. Of "b.xml" and "A.xml"
    // the second is taken, because the first match in sorted order becomes the disc file.
    sorted.sort(Qt::CaseInsensitive);
    for (const QString& path : std::as_const(sorted)) {
        const QFileInfo info(path);
        if (info.isDir())
            folders.append(path);
        else if (info.isFile() && path.endsWith(".xml", Qt::CaseInsensitive) && discFile.isEmpty())
            discFile = path;
        else
            ignored = true;
    }
    // Files that are not used are mentioned only when no disc file was found.
    if (ignored && discFile.isEmpty())
        ShowInformationBox(tr("Please select directories only") + '\n' + tr("Files will be ignored"));
    if (!discFile.isEmpty())
        return LoadRipDataFile(discFile);
    if (folders.isEmpty())
        return;
    // Stays false for an empty grid, so the dropped folders then replace the stored ones without a
    // question.
    bool add = false;
    if (Grid->Table.ItemsLoaded() > 0) {
        const TModalResult answer =
            AskQuestion(tr("Add new folder(s) to the grid: Yes") + '\n' + tr("Replace the content: No"));
        add = answer == mrYes;
        // Yes adds and no replaces; any other way out of the box leaves grid and stored folders
        // alone.
        if (answer != mrYes && answer != mrNo)
            return;
    }
    // The scan reads the stored folders, so it makes sense only after they were saved. When
    // folders are added, all the stored ones are read and not just the new ones.
    if (Files.SetScanFolders(folders, add))
        Files.PopulateGrid(false);
}

// Only asks. FormClose then runs the update with fConfirmed set, so that UpdateLibrary does not
// put the same question again.
bool TMainForm::AskLibraryUpdate()
{
    THTMLMessageQuestion question(this);
    question.ButtNo->setText(TDMTrans::strgsNo());
    // The library is named here, so that the update asks nothing more.
    question.SetText(QuestionHtml(tr("You have not updated your library"),
                                  Files.LibraryFile().toHtmlEscaped() + "<br><br>" + tr("Do you want to do it now?")));
    return question.ShowModal() == mrYes;
}

/// Whether to keep the grid for the next run.
class TExitTaggerForm : public THTMLMessageQuestionCancel
{
public:
    // The texts are looked up through TMainForm, because this class has no Q_OBJECT and its own tr
    // would search under a base class's name.
    explicit TExitTaggerForm(QWidget* fOwner) : THTMLMessageQuestionCancel(fOwner)
    {
        setObjectName("ExitTaggerForm");
        ButtNo->setText(TDMTrans::strgsNo());
        // The extra button answers with mrOk, which AskExit takes as saving under a chosen name;
        // mrYes stands for the default backup.
        AddButton("ButtSaveAs", TMainForm::tr("Save As..."), mrOk);
        SetText(QuestionHtml(TMainForm::tr("Do you want to save this data grid?"),
                             TMainForm::tr("So you will <B>not</B> have to scan these folders again,") + ' ' +
                                 TMainForm::tr("next time you load the Quorlin Tagger, therefore") + ' ' +
                                 TMainForm::tr("you will be able continue your work where you left it.")));
    }
};

// True means that the window may close. Both ways of saving pass on the result of SaveData, so a
// failed save or a cancelled file dialog keeps the window open. Only the default backup is loaded
// by itself at the next start; a grid saved under another name is fetched with the retrieve
// command.
bool TMainForm::AskExit()
{
    switch (TExitTaggerForm(this).ShowModal()) {
    case mrYes:
        return Files.SaveData(false);
    case mrOk:
        return Files.SaveData(true);
    case mrNo:
        // Closes without saving and leaves an earlier backup on disk untouched.
        return true;
    default:
        return false;
    }
}

bool TMainForm::FormClose()
{
    // Playback ends before any question, and stays ended even when the user then decides not to
    // close.
    StopPlaying();
    // Without a library to update, the question would lead nowhere.
    if (Files.WasCalled && !Files.WasActualized && !Files.LibraryFile().isEmpty() && AskLibraryUpdate())
        Files.UpdateLibrary(false, true);
    // Gathered before the base class closes and before SaveSettings below, so that both work with
    // the current values.
    TQuorlinSettingsTagger& settings = TaggerSettings();
    settings.FontSize = FontSize();
    settings.LastChecks = Grid->Clean.LastChecks;
    // When the base class refuses to close, the question about the grid is not asked.
    if (!TTaggingMainForm::FormClose())
        return false;
    // An empty grid has nothing to keep, and a program ended from outside must not wait for an answer about it.
    if (Grid->Table.ItemsLoaded() == 0 || AskExit())
        return true;
    // Staying keeps the window, yet what was chosen until now is kept as on any closing.
    SaveSettings();
    return false;
}

// Gives the stored library or, without a usable one, lets the user choose. The result may still be
// empty, after the user was told, so callers have to test it.
QString TMainForm::LibraryToPickFrom()
{
    QString library = Files.LibraryFile();
    if (library.isEmpty()) {
        // The command runs to its end before the next line, so the library can be read again at
        // once. When the action is disabled nothing opens, and the message below follows.
        Files.acLibSet->trigger();
        library = Files.LibraryFile();
    }
    if (library.isEmpty())
        ShowInformationBox(tr("Please first set the target library (Library menu)."));
    return library;
}

// The rows hold what was read under the former mapping, so only a new scan shows the files by the
// new one. After a no the grid stays as it was.
void TMainForm::TagMappingChanged()
{
    const QString question = tr("You have changed the tag mapping of some fields") + "...\n\n" +
                             tr("For the changes to take effect you will have to re-scan the music folders") + ".\n" +
                             tr("Do you want to do it now?");
    if (AskQuestion(question) == mrYes)
        Files.PopulateGrid(true);
}

// Flavors

void TMainForm::EditFlavor()
{
    // An empty caption means that the choice was left without a flavor. The list is reloaded only
    // when the form reports that it saved.
    const QString caption = PickFlavor(this, Flavors.AvailableFlavors);
    if (!caption.isEmpty() &&
        TFlavorMaintenanceForm::Edit(this, Flavors.AvailableFlavors, Grid->Settings.XmlFileName(), caption, false))
        ReloadFlavors();
}

void TMainForm::CreateFlavor()
{
    // Spaces around the name are cut off before the checks, so a name of blanks alone counts as
    // empty.
    const QString name = InputBoxWithPaste(tr("Create a new flavor"), tr("Enter new name"), {}).trimmed();
    if (name.isEmpty())
        return;
    // Checked before a file name is made from the caption, where a "/" would act as a folder
    // separator.
    if (!TFlavors::IsValidCaption(name))
        return ShowInformationBox(tr("A flavor's name cannot hold a \"/\", nor be \"Template\".") + '\n' + name);
    // Asks only when a file of that name exists. Agreeing still opens the form as for a new
    // flavor, from the template and not from the old lists.
    if (QFileInfo::exists(Flavors.AvailableFlavors.GenerateFileName(name)) &&
        AskQuestion(tr("This flavor") + ' ' + name + ' ' + tr("already exists") + '\n' +
                    tr("Do you want to overwrite it?") + '\n' + tr("It is going to be erased")) != mrYes)
        return;
    if (TFlavorMaintenanceForm::Edit(this, Flavors.AvailableFlavors, Grid->Settings.XmlFileName(), name, true))
        ReloadFlavors();
}

void TMainForm::DeleteFlavor()
{
    const QString caption = PickFlavor(this, Flavors.AvailableFlavors);
    if (caption.isEmpty() ||
        AskQuestion(tr("Do you want to delete flavor") + ' ' + caption + "?\n" + TDMTrans::strgsWarning().toUpper() +
                    " - " + tr("It will be permanent")) != mrYes)
        return;
    // Fetched while the flavor is still registered, since its entry is gone after the next step.
    const QString file = Flavors.AvailableFlavors.ItemFileName(caption);
    // The entry goes before the file. If the settings cannot be saved, the file is kept and the
    // flavor stays whole.
    if (!Flavors.AvailableFlavors.UnRegisterFlavor(Grid->Settings.XmlFileName(), caption))
        return Flavors.ShowCannotSave();
    // A file that cannot be deleted is reported, yet the list is reloaded all the same, because
    // the flavor is no longer registered.
    if (QFileInfo::exists(file) && !QFile::remove(file))
        ShowErrorBox(file + '\n' + tr("The file cannot be deleted"));
    ReloadFlavors();
}

void TMainForm::ReloadFlavors()
{
    Flavors.ReloadFlavors();
}

// Playback

QString TMainForm::TrackInfo() const
{
    const int current = Grid->GridView->NearestRow();
    // A grid without a row gives an empty text.
    if (current < 0)
        return {};
    const TTrackRow* row = &Grid->Table[current];
    // Reads like "[5] Track #3 > Title > Album > Artist", where the number in brackets comes from
    // the row's place in the table.
    return '[' + QString::number(TTrackTable::RecId(current)) + "] " + tr("Track #") + (*row)[etTrackNumber] + " > " +
           (*row)[etTitle] + " > " + (*row)[etAlbum] + " > " + (*row)[etArtist];
}

// One command for both directions: a running track is stopped, otherwise the current row is
// started. Every check that fails returns before oPlayer is set, so a failed start leaves the
// window in its stopped state.
void TMainForm::PlayOrStop()
{
    if (oPlayer)
        return StopPlaying();
    const TTrackRow* row = Grid->CurrentRow();
    if (!row)
        return;
    // Kept as a copy, because the row belongs to the table and the path is needed after it, to
    // compare with the files being edited.
    const QString path = row->FilePath;
    if (!QFileInfo(path).isFile())
        return ShowInformationBox(TDMTrans::strgsFileNotfound() + '\n' + path);
    // Refused only when both hold: the player program runs, and its output is one that the message
    // names as standing in the way.
    if (IsProcessRunning(TRole::Player) && PlayerOutputNotDirectSound()) {
        return ShowInformationBox(tr("The Quorlin Player is running, and with output set to ALSA or JACK") + '\n' +
                                  tr("You cannot play") + '\n' + path + '\n' +
                                  tr("And have the player loaded - Please close the player first"));
    }
    auto player = std::make_unique<TBassPlayer>();
    player->SetFileName(path);
    player->Play();
    // The state tells whether playback began. On failure the error is shown while the player still
    // exists; it is then destroyed on return.
    if (player->State() != bspPlaying) {
        player->ShowError();
        return;
    }
    // From here on the window counts as playing, so the edit question and the timer's check take
    // effect.
    oPlayer = std::move(player);
    oPlayingFileName = path;
    acPlay->setText(TDMTrans::strgsStop());
    acPlay->setIcon(ThemeIcon("media-playback-stop"));
    // Taken once at the start, so moving through the grid later does not change what is shown as
    // playing.
    oPlaying->setText(TrackInfo());
    oPlaying->show();
    oEndOfTrackWatch->start();
}

// Called by the Play command, by the timer at the end of a track and by FormClose. It may run when
// nothing plays, since each step then changes nothing that matters.
void TMainForm::StopPlaying()
{
    oEndOfTrackWatch->stop();
    if (oPlayer)
        oPlayer->Stop();
    oPlayer.reset();
    // Cleared together with the player, as the edit question compares its rows with this name.
    oPlayingFileName.clear();
    acPlay->setText(tr("Play"));
    acPlay->setIcon(ThemeIcon("media-playback-start"));
    oPlaying->hide();
}

} // namespace quorlin
