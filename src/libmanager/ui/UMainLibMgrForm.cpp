/*
 * Builds and drives the main window of the library manager: commands, menus, tool bars, tabbed
 * pages, status bar and welcome wizard around one TLibManager. The constructor creates the actions
 * first, then the menus and pages that show them, and last the callbacks that bring the manager's
 * log, errors and progress back to the window. An operation starts with PrepareOperation, which
 * clears the shared stop flag and brings the log tab forward, and LogStart and LogFinish bracket
 * its output. Folders to scan travel through the program's settings file, both for dropped folders
 * and for a command-line switch. Whatever alters the connection or the language has to be followed
 * by ShowConnectionState, which redraws title, status bar and favorites.
 */
#include "libmanager/ui/UMainLibMgrForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UQuorlinUtils.h"
#include "foundation/UXMLClassicClass.h"
#include "foundation/ui/UAboutBox.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UDroppedFiles.h"
#include "foundation/ui/URecentMenuClass.h"
#include "libmanager/UDMWiz.h"
#include "libmanager/ui/UAllDataFrame.h"
#include "libmanager/ui/UFavoritesFrame.h"
#include "libmanager/ui/ULibManDialogs.h"
#include "libmanager/ui/ULoopInteruptionFrame.h"
#include "libmanager/ui/UOperationLogs.h"
#include "libmanager/ui/UWizHtmlForm.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UProcesses.h"
#include "platform/desktop/UProgramMessages.h"
#include "platform/widgets/UBusyGuard.h"
#include "platform/widgets/USkins.h"
#include "tagio/UCustomLabels.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace quorlin {

namespace {

/// Fills the settings of the other programs with the language chosen at the first start, where they have the node.
void WriteLanguageToSiblings(int fLanguage)
{
    // Each condition guards the next: a settings file that does not load, or that has no "lng"
    // value, is left untouched. The result of the save is ignored, so a failure in one program
    // does not stop the loop from reaching the others.
    for (const TProgram program : {TProgram::Player, TProgram::Tagger, TProgram::Ripper}) {
        TXMLIO settings;
        if (settings.SetFilename(ProgramSettingsFile(program)) && !settings.CoreGetValue("lng").isNull() &&
            settings.CoreSetValue("lng", QString::number(fLanguage)))
            (void)settings.SaveFile();
    }
}

// Changes a copy of the label's font and sets it back, because font() gives read-only access; size
// and family stay those of the application.
QLabel* GroupLabel(const QString& fText)
{
    auto* label = new QLabel(fText);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

/// A caption that does its box's work when clicked.
class TClickLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // May stay empty: the release handler tests it before the call.
    std::function<void()> OnClick;

protected:
    // Acts on the release, not the press, and only while the pointer is still inside the label, so
    // dragging off the text before letting go cancels the click as it does on a button.
    void mouseReleaseEvent(QMouseEvent* fEvent) override
    {
        QLabel::mouseReleaseEvent(fEvent);
        if (fEvent->button() == Qt::LeftButton && rect().contains(fEvent->position().toPoint()) && OnClick)
            OnClick();
    }
};

/// The wizard's pages in the language of the moment.
void LoadWizardPages(TWizDevexHtmlForm& fWizard)
{
    // Opens its own connection on each call, because ShowWelcomeWizard has closed the one it used
    // by the time the language is changed.
    TDMWiz data;
    // Declared before Connect, so the connection is closed on both ways out, the failed connect
    // included.
    const auto close = qScopeGuard([&data] { data.DisConnect(); });
    if (!data.Connect(WizardDatabaseFile()))
        return;
    // Any language other than French gets the English pages.
    const QString language = ActiveLanguage() == TLanguage::French ? "FR" : "EN";
    // Pages count from 0: with NumberOfPages returning 3, texts 0, 1 and 2 are set. With 0 pages
    // the loop does not run and the wizard keeps what it has.
    const int pages = data.NumberOfPages(language, "LIB");
    for (int page = 0; page < pages; ++page)
        fWizard.SetText(page, data.Body(language, "LIB", page));
}

} // namespace

// The order of the body matters. The language is settled before any text is translated, actions
// exist before the menus and pages that take their pointers, and the pages exist before the
// callbacks and the final state calls that use their widgets.
TMainLibMgrForm::TMainLibMgrForm(TEnumAppMode fMode)
    : TMainFormBase(TProgram::LibManager, std::make_unique<TQuorlinSettingsLibMan>()), oMode(fMode),
      LibMan(std::make_unique<TLibManager>(oDM.LibDBobj))
{
    auto& settings = Settings<TQuorlinSettingsLibMan>();
    // On the first start the language is asked for before any widget is built, so that every tr()
    // below already gives the chosen language. Clearing FirstTime and saving at once keeps the
    // question from coming back at the next start.
    if (settings.FirstTime) {
        settings.DefLang = TPickLangForm::PickLanguage(this);
        settings.FirstTime = false;
        SetActiveLanguage(static_cast<TLanguage>(settings.DefLang));
        WriteLanguageToSiblings(settings.DefLang);
        SaveSettings();
    }

    // The manager gets addresses, not values. A tick in CBUnassigned therefore reaches it without
    // another call, and oToStop is the same flag that LoopFrame gets below. Both targets must stay
    // where they are for as long as the manager uses them.
    LibMan->UseNoDataLabelPtr = &settings.UseNoDataLabel;
    LibMan->ToStopPtr = &oToStop;
    // These two lambdas read GridLog and GridError when they run, and both grids are created only
    // in BuildMainPages, so nothing may log through the manager before that.
    LibMan->SetCallBack_Log([this](const TLogEntry& fEntry) { AddLog(fEntry); });
    LibMan->SetCallBack_Error([this](const TErrorEntry& fEntry) { AddError(fEntry); });

    BuildActions();
    BuildMenus();
    BuildToolBars();

    // The libraries above the commands that act on them, and the results at the right.
    auto* commands = new QSplitter(Qt::Vertical);
    commands->setObjectName("SplitterCommands");
    commands->setChildrenCollapsible(false);
    commands->addWidget(BuildLeftPages());
    QWidget* centre = BuildCentrePages();
    commands->addWidget(centre);
    // Index 1 is the centre page, so extra height goes to the commands while the upper pages keep
    // theirs. The horizontal splitter below does the same for the results at the right.
    commands->setStretchFactor(1, 1);
    commands->setSizes({150, 520});
    // The four tabs of the commands are read side by side, whole, in the language of the moment.
    PCCentre->setUsesScrollButtons(false);
    PCCentre->setElideMode(Qt::ElideNone);
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName("SplitterMain");
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(commands);
    splitter->addWidget(BuildMainPages());
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({360, 900});
    oCentreSplitter = centre;
    setCentralWidget(splitter);

    StatusLibrary = new QLabel;
    StatusLast = new QLabel;
    StatusLibrary->setObjectName("StatusLibrary");
    StatusLast->setObjectName("StatusLast");
    StatusLibrary->setTextFormat(Qt::PlainText); // a file name
    StatusLast->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(StatusLibrary, 1);
    statusBar()->addPermanentWidget(StatusLast);

    // LoopFrame is created by BuildMainPages, so this wiring has to follow it.
    LibMan->SetCallBack_Progress([this](const QString& fText) { LoopFrame->SetCounterText(fText); });
    LibMan->SetCallBack_ProgressTitle([this](const QString& fText) { LoopFrame->SetTitle(fText); });
    LoopFrame->ToStopPtr = &oToStop;

    // Needs the submenu that BuildMenus stored in oRecentMenu, and must exist before
    // ShowConnectionState, which adds the connected library to it.
    DAMRU = std::make_unique<TRecentMenu>("QuorlinLib", oRecentMenu);
    DAMRU->OnClick = [this](const QString& fFile) {
        PrepareOperation();
        ConnectLibrary(fFile);
    };
    Favorites->ConnectFunc = [this](const QString& fFile) { return ConnectLibrary(fFile); };
    Favorites->DisconnectProc = [this] { Disconnect(); };
    // The data module's request to rebuild ends in the same method as the menu command; its bool
    // argument is not used.
    oDM.CB_reconstitutelib = [this](bool) { PopulateFromScratch(); };

    AcceptDroppedFiles(*this, [this](const QStringList& fPaths) { ImportDroppedFolders(fPaths); });

    // SetCaptions comes before ShowConnectionState because both set the window title and the
    // second one, which adds the program name, has to win. changeEvent keeps the same order.
    SetCaptions();
    ApplyAppMode();
    Favorites->LoadFavorites(ProductName);
    ShowConnectionState();
    LoopFrame->Kill();
    if (LibMan->Connected())
        LoadCustomLabels();
    // The toggled handler is already connected, so ticking the box here writes back the value just
    // read and changes nothing in the settings.
    CBUnassigned->setChecked(settings.UseNoDataLabel);
    PCCentre->setCurrentIndex(0);
}

// Defaulted in the source file, where TRecentMenu is a complete type; std::unique_ptr needs that
// to delete its object.
TMainLibMgrForm::~TMainLibMgrForm() = default;

// Creates the commands that menus, tool bars and pages share. The handlers capture this and look
// up members such as Favorites and PCMain only when triggered, so those may still be unset while
// this runs.
void TMainLibMgrForm::BuildActions()
{
    // A command without a hint of its own shows its caption as the hint. The name is more than a
    // label: EnableCommands and ApplyAppMode choose actions by the "ac" at the start of
    // objectName, so a new command should follow that pattern.
    const auto command = [this](const char* fName, const QString& fCaption, const char* fIcon,
                                std::function<void()> fHandler, const QString& fHint = {}) {
        return AddCommand(this, {fName, fCaption, fIcon, fHint.isEmpty() ? fCaption : fHint}, std::move(fHandler));
    };
    acCreateNewyLib =
        command("acCreateNewyLib", tr("Create a new library"), "document-new", [this] { acCreateNewyLibExecute(); });
    acDisconnect = command("acDisconnect", tr("Disconnect"), "network-disconnect", [this] { Disconnect(); });
    acConnect =
        command("acConnect", tr("Connect to a different library"), "document-open", [this] { acConnectExecute(); });
    acPlayLib = command("acPlayLib", tr("Play library"), "media-playback-start", [this] { PlayLibrary(); });
    acPopulateFromScratch = command("acPopulateFromScratch", tr("Populate from scratch"), "view-refresh",
                                    [this] { PopulateFromScratch(); });
    acAddSomeFolders = command("acAddSomeFolders", tr("Add some folders"), "folder-new", [this] { AddSomeFolders(); });
    acRefreshfolders = command("acRefreshfolders", tr("Refresh folders"), "folder-sync", [this] { RefreshFolders(); });
    acRemoveFolders = command("acRemoveFolders", tr("Remove folders"), "edit-delete", [this] { RemoveFolders(); });
    acSynchronize = command("acSynchronize", tr("Synchronize the library against the file system"), "view-refresh",
                            [this] { Synchronize(); });
    acInstallPortable = command("acInstallPortable", tr("Install portable edition"), "drive-removable-media",
                                [this] { InstallPortableExecute(); });
    acCreatePortableLibrary = command("acCreatePortableLibrary", tr("Create a library"), "document-new",
                                      [this] { CreatePortableLibraryExecute(); });
    acUpdateCoversPortable =
        command("acUpdateCoversPortable", tr("Update covers"), "view-preview", [this] { UpdateCoversPortable(); });
    // ConnectPortableLibrary returns the drive, and an empty string ends the command before
    // anything is populated.
    acPopulateFromScratchPortable =
        command("acPopulateFromScratchPortable", tr("Populate from scratch"), "view-refresh", [this] {
            PrepareOperation();
            if (const QString drive = ConnectPortableLibrary(); !drive.isEmpty())
                PopulatePortable(drive);
        });
    acAddFoldersPortable =
        command("acAddFoldersPortable", tr("Add some folders"), "folder-new", [this] { PortableFolders('A'); });
    acRefreshFoldersPortable =
        command("acRefreshFoldersPortable", tr("Refresh folders"), "folder-sync", [this] { PortableFolders('U'); });
    acRemoveFoldersPortable =
        command("acRemoveFoldersPortable", tr("Remove folders"), "edit-delete", [this] { PortableFolders('D'); });
    // After adding to the list, the frame is told which library is connected, or given an empty
    // name when there is none.
    acAddFavorite = command("acAddFavorite", tr("Add a library to favorites"), "bookmark-new", [this] {
        Favorites->AddToList();
        Favorites->Connect(LibMan->Connected() ? LibMan->LastConnectedDB() : QString());
    });
    acRemoveFavorite = command("acRemoveFavorite", tr("Remove a library from favorites"), "bookmark-remove",
                               [this] { Favorites->RemoveFromList(); });
    acErrTagger = command(
        "acErrTagger", tr("Quorlin Tagger"), "QuorlinTag", [this] { ErrorsToTagger(); },
        tr("Click here to invoke the Quorlin Tagger for all files selected below"));
    acErrFixDuplicates =
        command("acErrFixDuplicates", tr("Remove duplicate entries"), "edit-clear-all", [this] { FixDuplicates(); });
    acEmptyLib = command("acEmptyLib", tr("Empty library"), "edit-clear", [this] { acEmptyLibExecute(); });
    acCompact = command("acCompact", tr("Compact library"), "package-x-generic", [this] { acCompactExecute(); });
    acWizard = command("acWizard", tr("Wizard"), "tools-wizard", [this] { ShowWelcomeWizard(false); });
    acLabelCustomTags = command("acLabelCustomTags", tr("Label custom tags"), "tag", [this] { LabelCustomTags(); });
    acScanEmptyTags = command("acScanEmptyTags", tr("Scan for empty tags"), "edit-find", [this] { ScanEmptyTags(); });
    acTagsMapping =
        command("acTagsMapping", tr("Standard tags mapping"), "configure", [this] { StandardTagsMapping(); });
    acUpdateCovers = command("acUpdateCovers", tr("Update covers"), "view-preview", [this] { UpdateCovers(); });
    acEmbedCovers = command("acEmbedCovers", tr("Embed album covers"), "insert-image", [this] { EmbedCovers(); });
    // The explicit ViewData call serves the case where the browse tab is already in front:
    // QTabWidget emits currentChanged only when the tab really changes.
    acViewData = command("acViewData", tr("View data"), "view-list-details", [this] {
        PCMain->setCurrentWidget(TabBrowse);
        ViewData();
    });
    // CheckDuplicates is started with the preparation already done. ImportDroppedFolders relies on
    // this too, running it straight after an import under a single PrepareOperation.
    acCheckDuplicates = command("acCheckDuplicates", tr("Check duplicate files"), "edit-copy", [this] {
        PrepareOperation();
        CheckDuplicates();
    });
    acCrossIndex = command("acCrossIndex", tr("Cross index library"), "view-sort", [this] { CrossIndexLibrary(); });
    acClearScreenSettings = command("acClearScreenSettings", tr("Clear screen settings"), "edit-clear-history",
                                    [this] { ClearScreenSettings(); });
    acChangePath = command(
        "acChangePath", tr("Change Path"), "edit-find-replace", [this] { ChangePathExecute(); },
        tr("Change the folders stored in the library, for music that moved or a drive mounted elsewhere"));
    acDumpToText = command("AcDumpToText", tr("Write library metadata to text file"), "document-export",
                           [this] { ExportLibrary(false); });
    acDumpAlbums = command("acDumpAlbums", tr("Albums only"), "document-export", [this] { ExportLibrary(true); });
    acRecoverMetadata = command(
        "acRecoverMetadata", tr("Recover metadata from library"), "document-revert", [this] { RecoverMetadata(); },
        tr("Write library metadata back to the audio files "));
    acMatchComposers = command("acMatchComposers", tr("Match composers"), "system-search", [this] { MatchNames('C'); });
    acMatchAlbumArtists =
        command("acMatchAlbumArtists", tr("Match album artists"), "system-search", [this] { MatchNames('A'); });
    acChangeMusicRoot =
        command("acChangeMusicRoot", tr("Change music path root "), "folder-music", [this] { ChangeMusicRoot(); });
    // The folder is derived from the connected library's file name, hence the connection check
    // first.
    acExploreDirectory = command("acExploreDirectory", tr("Explore directory"), "document-open-folder", [this] {
        if (RequireConnection())
            OpenFolderIfExists(ExtractFilePath(LibMan->LastConnectedDB()));
    });
    acLibraryVersion =
        command("acLibraryVersion", tr("Library version"), "help-about", [this] { ShowLibraryVersion(); });

    // ApplyAppMode uses this list in both directions: installed mode hides these actions, and
    // portable mode spares them while hiding other "ac" commands. A new portable command must be
    // added here or it disappears in portable mode.
    oPortableActions = {
        acInstallPortable,    acCreatePortableLibrary,  acUpdateCoversPortable, acPopulateFromScratchPortable,
        acAddFoldersPortable, acRefreshFoldersPortable, acRemoveFoldersPortable};
}

// Runs after BuildActions, whose pointers it adds to the menus, and leaves oRecentMenu and
// oSuiteMenu for the constructor and ApplyAppMode.
void TMainLibMgrForm::BuildMenus()
{
    QMenu* file = AddFileMenu();
    file->addAction(acConnect);
    oRecentMenu = AddSubMenu(file, {"mmRecent", tr("Recent"), "document-open-recent"});
    file->addActions({acDisconnect, acCreateNewyLib});
    oCreateInFileMenu = acCreateNewyLib;
    file->addSeparator();
    file->addActions({acCompact, acAddFavorite, acRemoveFavorite, acExploreDirectory});
    QMenu* dump = AddSubMenu(file, {"mmExport", tr("Export library to text file"), "document-export"});
    // A second action with the same handler as acDumpToText, so that the submenu can say "All
    // tracks" beside "Albums only" while the Tools page keeps the longer caption.
    dump->addAction(
        AddCommand(this, {"acDumpAll", tr("All tracks"), "document-export"}, [this] { ExportLibrary(false); }));
    dump->addAction(acDumpAlbums);
    file->addSeparator();
    file->addAction(ExitCommand());

    oSuiteMenu = AddSuiteMenu();
    AddLanguageMenu();
    auto* videos = new QMenu(tr("Tutorials (videos online)"), this);
    videos->setObjectName("mmTutorials");
    for (const auto& [caption, name] : {std::pair{tr("Computer audio basics"), "audiobasics"},
                                        {tr("How to start"), "libstart"},
                                        {tr("The Portable Edition"), "libportable"}}) {
        // The action name is "sm" plus the page name, for example "smlibstart". Without the "ac"
        // prefix these actions are passed over by EnableCommands and ApplyAppMode. The lambda
        // copies the pointer to a string literal, which stays valid after the loop.
        videos->addAction(AddCommand(this, {QString("sm") + name, caption},
                                     [name] { OpenServicePage(QString("tutorials//") + name); }));
    }
    videos->addAction(AddCommand(this, {"smOthers", tr("Others")}, [] { OpenServicePage("videos"); }));
    QMenu* help = AddHelpMenu({acWizard, videos->menuAction()});
    help->addAction(acLibraryVersion);
}

void TMainLibMgrForm::BuildToolBars()
{
    QToolBar* libraries = addToolBar(tr("Libraries"));
    libraries->setObjectName("TbLibs");
    libraries->addActions({acCreateNewyLib, acConnect, acDisconnect, acAddFavorite, acRemoveFavorite});
    QToolBar* music = addToolBar(tr("Music"));
    music->setObjectName("TBMusic");
    music->addActions({acPopulateFromScratch, acAddSomeFolders, acPlayLib, acWizard});
    // Kept so that ApplyAppMode can hide both bars in portable mode.
    oToolBars = {libraries, music};
    for (QToolBar* bar : oToolBars) {
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setIconSize({22, 22});
    }
}

// Turns groups of actions into a column of titled buttons inside a scroll area. The buttons come
// from the shared actions, so hiding or disabling stays a matter for the action alone. fBelow is
// optional; once in the layout it belongs to the page, and the page belongs to the scroll area.
QWidget* TMainLibMgrForm::NavigationPage(const QList<std::pair<QString, QList<QAction*>>>& fGroups, QWidget* fBelow)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    // Close enough that a page's commands and choices show whole on a 1280×800 screen, in French too.
    layout->setSpacing(1);
    for (const auto& [caption, actions] : fGroups) {
        layout->addWidget(GroupLabel(caption));
        for (QAction* action : actions) {
            QToolButton* button = CommandButton(action);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            layout->addWidget(button);
        }
        layout->addSpacing(6);
    }
    if (fBelow)
        layout->addWidget(fBelow);
    // The stretch takes up the spare height, which keeps the buttons together at the top of a tall
    // page.
    layout->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    // Lets the page follow the width of the scroll area, which the expanding buttons and a
    // word-wrapped caption in fBelow need.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

// Builds the favorites tab and the portable tab. ApplyAppMode later hides one of them: the
// portable tab in installed mode, the Studio tab in portable mode.
QWidget* TMainLibMgrForm::BuildLeftPages()
{
    PCLeft = new QTabWidget;
    PCLeft->setObjectName("PCLeft");
    Favorites = new TFavoritesFrame;
    auto* connectCurrent = AddCommand(this, {"acConnectFavorite", tr("Connect"), "network-connect"},
                                      [this] { Favorites->ConnectCurrent(); });
    auto* explore = AddCommand(this, {"acExploreFavorite", tr("Explore directory"), "document-open-folder"},
                               [this] { Favorites->ExploreCurrent(); });
    Favorites->Grid()->addActions({connectCurrent, acAddFavorite, acRemoveFavorite, acDisconnect, explore});
    // The frame itself is the tab page, so TabStudio and Favorites point to the same widget.
    TabStudio = Favorites;
    PCLeft->addTab(TabStudio, ThemeIcon("bookmarks"), tr("Studio"));
    TabPortable = NavigationPage({{tr("Install and libraries"), {acInstallPortable, acCreatePortableLibrary}},
                                  {tr("Music"),
                                   {acPopulateFromScratchPortable, acAddFoldersPortable, acRefreshFoldersPortable,
                                    acRemoveFoldersPortable, acUpdateCoversPortable}}});
    PCLeft->addTab(TabPortable, ThemeIcon("drive-removable-media"), tr("Portable"));
    return PCLeft;
}

QWidget* TMainLibMgrForm::BuildCentrePages()
{
    PCCentre = new QTabWidget;
    PCCentre->setObjectName("PCCentre");

    auto* unassigned = new QWidget;
    auto* row = new QHBoxLayout(unassigned);
    row->setContentsMargins(0, 0, 0, 0);
    // The text is a label beside the box, so that it wraps where a translation is longer than the pane is wide.
    CBUnassigned = new QCheckBox;
    CBUnassigned->setObjectName("CBUnassigned");
    CBUnassigned->setStyleSheet({});
    auto* caption = new TClickLabel(tr("Display empty tags as (Unassigned) in the player"));
    caption->setObjectName("LBUnassigned");
    caption->setWordWrap(true);
    // The box has no text of its own, so a screen reader would otherwise have nothing to announce.
    CBUnassigned->setAccessibleName(caption->text());
    // Goes through toggle() so that a click on the caption emits toggled and updates the setting
    // just as a click on the box does.
    caption->OnClick = [this] { CBUnassigned->toggle(); };
    row->addWidget(CBUnassigned, 0, Qt::AlignTop);
    row->addWidget(caption, 1);
    // Writes straight into the field whose address the manager holds in UseNoDataLabelPtr.
    connect(CBUnassigned, &QCheckBox::toggled, this,
            [this](bool fOn) { Settings<TQuorlinSettingsLibMan>().UseNoDataLabel = fOn; });
    PCCentre->addTab(NavigationPage({{tr("Libraries"), {acCreateNewyLib, acEmptyLib, acCompact}},
                                     {tr("Scan directories"),
                                      {acPopulateFromScratch, acAddSomeFolders, acRefreshfolders, acRemoveFolders,
                                       acPlayLib, acSynchronize}},
                                     {tr("Metadata"), {acLabelCustomTags, acScanEmptyTags, acTagsMapping}}},
                                    unassigned),
                     ThemeIcon("folder-music"), tr("Music"));
    PCCentre->addTab(NavigationPage({{tr("Album graphics"), {acUpdateCovers, acEmbedCovers}}}),
                     ThemeIcon("view-preview"), tr("CD Covers"));

    auto* choices = new QWidget;
    auto* choiceLayout = new QHBoxLayout(choices);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    // Builds a titled box of radio buttons and returns its group. The caption may be translated,
    // so the value that code should read is stored as the property "value": the second artist
    // format, for instance, carries "F L" whatever its caption says.
    const auto radioGroup = [&](const QString& fTitle, const QList<std::pair<QString, QString>>& fItems,
                                const char* fName) {
        auto* box = new QGroupBox(fTitle);
        box->setObjectName(fName);
        auto* layout = new QVBoxLayout(box);
        // The group is a child of the box and lives as long as it does. QButtonGroup is exclusive
        // by default, and with the first button checked below there is always one choice.
        auto* group = new QButtonGroup(box);
        for (const auto& [caption, value] : fItems) {
            auto* button = new QRadioButton(caption);
            button->setProperty("value", value);
            group->addButton(button);
            layout->addWidget(button);
        }
        // Requires at least one item, since first() on an empty list is not allowed. The defaults
        // are thus "REFCLASSIC.abs" and "L, F".
        group->buttons().first()->setChecked(true);
        choiceLayout->addWidget(box);
        return group;
    };
    RGFlavor = radioGroup(
        tr("Flavor"), {{TDMTransQuorlin::strgsClassical(), "REFCLASSIC.abs"}, {tr("Jazz"), "REFJAZZ.abs"}}, "RGFlavor");
    RGArtistFormat = radioGroup(tr("Album Artists format"),
                                {{"Karajan, Herbert von", "L, F"}, {"Herbert von Karajan", "F L"}}, "RGArtistFormat");
    PCCentre->addTab(
        NavigationPage({{tr("Libraries"), {acEmptyLib, acViewData, acCheckDuplicates, acCompact}},
                        {tr("Data"), {acCrossIndex, acClearScreenSettings, acChangePath, acChangeMusicRoot}},
                        {tr("Backup/Recovery"), {acDumpToText, acRecoverMetadata}},
                        {tr("Quorlin Clean"), {acMatchComposers, acMatchAlbumArtists}}},
                       choices),
        ThemeIcon("applications-utilities"), tr("Tools"));
    PCCentre->addTab(
        NavigationPage({{tr("New user or in a hurry"), {acCreateNewyLib, acPopulateFromScratch, acPlayLib}}}),
        ThemeIcon("go-jump"), tr("Express"));
    return PCCentre;
}

// Builds the log, browse and error tabs with the progress frame below them. That frame stands
// outside PCMain, so it stays in view whichever tab is in front.
QWidget* TMainLibMgrForm::BuildMainPages()
{
    PCMain = new QTabWidget;
    PCMain->setObjectName("PCMain");
    GridLog = new TOperationLogGrid;
    TabLog = GridLog;
    PCMain->addTab(TabLog, ThemeIcon("view-list-text"), tr("Status of operations"));

    TabBrowse = new QWidget;
    TabBrowse->setObjectName("TabBrowse");
    auto* browse = new QVBoxLayout(TabBrowse);
    oBrowseHint = new QLabel;
    oBrowseHint->setObjectName("LBBrowseHint");
    oBrowseHint->setWordWrap(true);
    oBrowseHint->setAlignment(Qt::AlignCenter);
    browse->addWidget(oBrowseHint);
    AllDataFrame = new TAllDataFrame;
    // Passes the manager by reference, so it must already exist; the constructor creates it in its
    // initializer list.
    AllDataFrame->SetLibMan(*LibMan);
    AllDataFrame->CB_InvokeTagger = [this](const QStringList& fFolders) { HandToTagger(fFolders); };
    browse->addWidget(AllDataFrame, 1);
    PCMain->addTab(TabBrowse, ThemeIcon("view-list-details"), tr("Browse library data"));

    TabErrors = new QWidget;
    TabErrors->setObjectName("TabErrors");
    GridError = new TErrorGrid;
    auto* errors = new QVBoxLayout(TabErrors);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](QAction* fAction) { buttons->addWidget(CommandButton(fAction)); };
    button(acErrTagger);
    button(acErrFixDuplicates);
    button(AddCommand(this,
                      {"acOpenExplorer", tr("Open Explorer"), "document-open-folder",
                       tr("Will open the folder of the file in the selected record below")},
                      [this] { OpenErrorFolder(); }));
    button(AddCommand(this, {"acSaveLog", tr("Save log"), "document-save", tr("Save error log in a text file")},
                      [this] { SaveErrorLog(); }));
    button(AddCommand(this,
                      {"acDetails", tr("Details"), "document-properties",
                       tr("View audio file metadata in the selected record below")},
                      [this] { ErrorDetails(); }));
    buttons->addStretch(1);
    errors->addLayout(buttons);
    errors->addWidget(GridError, 1);
    connect(GridError, &QTreeWidget::itemDoubleClicked, this, [this] { OpenErrorFolder(); });
    PCMain->addTab(TabErrors, ThemeIcon("dialog-warning"), tr("Fixing problems..."));
    // Connected only after the three tabs were added, because adding the first tab already emits
    // currentChanged. Entering the browse tab loads the data; a change to either other tab saves
    // the grid layout and closes the library view. PrepareOperation depends on this: bringing the
    // log forward closes the view before an operation starts.
    connect(PCMain, &QTabWidget::currentChanged, this, [this] {
        if (PCMain->currentWidget() == TabBrowse) {
            ViewData();
        } else if (AllDataFrame) {
            AllDataFrame->SaveLayout();
            CloseLibraryView();
        }
    });

    auto* main = new QWidget;
    auto* layout = new QVBoxLayout(main);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PCMain, 1);
    LoopFrame = new TLoopInteruptionFrame;
    layout->addWidget(LoopFrame);
    return main;
}

// Sets the texts that are not fixed when the widgets are built. The title set here is provisional
// where ShowConnectionState follows.
void TMainLibMgrForm::SetCaptions()
{
    setWindowTitle(LibMan->Connected() ? LibMan->LastConnectedDB() : ' ' + TDMTrans::strgsNoLibconnected());
    oBrowseHint->setText(tr("Connect to a library, then choose \"View data\" to browse its categories."));
}

void TMainLibMgrForm::changeEvent(QEvent* fEvent)
{
    // A language change that arrives while StatusLibrary is still null goes to the base class
    // only, since both methods below need widgets that the constructor creates.
    TMainFormBase::changeEvent(fEvent);
    if (fEvent->type() == QEvent::LanguageChange && StatusLibrary)
        SetCaptions(), ShowConnectionState();
}

// Only hides and disables, and never shows anything again, so it can be repeated at will.
// EnableCommands does repeat it after each change.
void TMainLibMgrForm::ApplyAppMode()
{
    const auto setVisible = [](QAction* fAction, bool fVisible) { fAction->setVisible(fVisible); };
    if (oMode == amInstalled) {
        for (QAction* action : std::as_const(oPortableActions))
            setVisible(action, false);
        PCLeft->setTabVisible(PCLeft->indexOf(TabPortable), false);
        PCLeft->setTabEnabled(PCLeft->indexOf(TabPortable), false);
    } else if (oMode == amPortable) {
        // Searches all child actions, so commands made outside BuildActions, such as
        // acConnectFavorite, are covered too. Exit, Help and About stay, as do the portable
        // commands.
        for (QAction* action : findChildren<QAction*>()) {
            if (!oPortableActions.contains(action) && !action->objectName().isEmpty() &&
                action->objectName().startsWith("ac") && action->objectName() != "acExit" &&
                action->objectName() != "acHelp" && action->objectName() != "acAbout")
                setVisible(action, false);
        }
        PCCentre->hide();
        oSuiteMenu->menuAction()->setVisible(false);
        for (QToolBar* bar : std::as_const(oToolBars))
            bar->hide();
        PCLeft->setTabVisible(PCLeft->indexOf(TabStudio), false);
        PCLeft->setCurrentWidget(TabPortable);
        // Has to be applied again after every EnableCommands(true), which enables acErrTagger
        // along with the rest.
        acErrTagger->setEnabled(false);
    }
}

// Switches commands, pages and menus on or off together. PCMain itself, the log tab and LoopFrame
// are not in the list, so the log can still be read and the progress frame used while the rest is
// disabled.
void TMainLibMgrForm::EnableCommands(bool fEnabled)
{
    for (QAction* action : findChildren<QAction*>()) {
        if (action->objectName().startsWith("ac") || action->objectName().startsWith("Ac"))
            action->setEnabled(fEnabled);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{PCCentre, PCLeft, CBUnassigned, TabErrors, TabBrowse})
        widget->setEnabled(fEnabled);
    for (QAction* menu : menuBar()->actions())
        menu->setEnabled(fEnabled);
    // Must come last: the loop above does not know the mode and would leave commands enabled that
    // the mode forbids.
    ApplyAppMode();
}

void TMainLibMgrForm::SetStatus(const QString& fText)
{
    StatusLast->setText(fText);
}

// Brings title, status bar, recent list and favorites in line with the manager's connection. Call
// it after connecting or disconnecting; it does neither itself.
void TMainLibMgrForm::ShowConnectionState()
{
    if (LibMan->Connected()) {
        const QString library = LibMan->LastConnectedDB();
        DAMRU->AddItem(library);
        setWindowTitle(library + " - " + ProgramInfo(TProgram::LibManager).Name);
        StatusLibrary->setText(library + ' ' + tr("Connected"));
        ShowFileCount();
        Favorites->Connect(library);
    } else {
        setWindowTitle(' ' + TDMTrans::strgsNoLibconnected() + " - " + ProgramInfo(TProgram::LibManager).Name);
        StatusLibrary->setText(' ' + TDMTrans::strgsNoLibconnected());
        SetStatus(tr("No Connection"));
        Favorites->DisconnectAll();
    }
}

QString TMainLibMgrForm::AboutAppName() const
{
    return ProgramInfo(TProgram::LibManager).Name + " - " + AppModeDisplayName(oMode);
}

void TMainLibMgrForm::FormActivate()
{
    // value(1) gives an empty string when the program was started without arguments, which
    // ActOnSwitch treats as no switch. It runs first because it sets oWasCalled, and a start with
    // a switch must not open the wizard.
    ActOnSwitch(QApplication::arguments().value(1));
    if (!oWasCalled && Settings<TQuorlinSettingsLibMan>().ShowWelcomePage)
        ShowWelcomeWizard(true);
}

// Maps "-R" to an import, "-U" to an update and "-D" to a removal of the chosen folders.
// oWasCalled is set even if no library is connected, so the wizard stays away in that case too,
// and it keeps LogFinish from opening its message box.
void TMainLibMgrForm::ActOnSwitch(const QString& fFirstArgument)
{
    oWasCalled = fFirstArgument == "-R" || fFirstArgument == "-U" || fFirstArgument == "-D";
    if (!oWasCalled || !LibMan->Connected())
        return;
    PrepareOperation();
    if (fFirstArgument == "-R")
        ImportChosenFolders(true);
    else if (fFirstArgument == "-U")
        UpdateChosenFolders(true);
    else
        RemoveChosenFolders(true);
}

// Keeps layout, favorites and last library before the window closes. Favorites that cannot be
// saved only cause a warning; the method returns true in every case, so closing is not held up.
bool TMainLibMgrForm::FormClose()
{
    auto& settings = Settings<TQuorlinSettingsLibMan>();
    AllDataFrame->SaveLayout();
    if (!Favorites->SaveFavorites(ProductName))
        ShowWarningBox(tr("The favorite libraries could not be saved"));
    if (LibMan->Connected()) {
        DAMRU->AddItem(LibMan->LastConnectedDB());
        // Without a connection LastLib keeps its earlier value.
        settings.LastLib = LibMan->LastConnectedDB();
    }
    if (TWizDevexHtmlForm* wizard = TWizDevexHtmlForm::Instance())
        wizard->close();
    return true;
}

void TMainLibMgrForm::TextReceived(const QString& fText)
{
    // A text comes between operations only, so the update cannot start inside another.
    if (fText != "-U" || !LibMan->Connected())
        return;
    // Marks the update as called from outside, which suppresses the problem box in LogFinish, and
    // restores the former value on return so that later commands by the user show it again.
    const QScopedValueRollback called(oWasCalled, true);
    PrepareOperation();
    UpdateChosenFolders(true);
}

// Checks everything before the first change: there must be folders, a connection, and each folder
// must pass CheckScanFolder, where the first failure ends the check. Only then are the folders
// stored and the import started.
void TMainLibMgrForm::ImportDroppedFolders(const QStringList& fPaths)
{
    const QStringList folders = CollectDroppedFiles(fPaths, true);
    if (folders.isEmpty()) {
        ShowErrorBox(tr("Audio files not supported"));
        return;
    }
    if (!RequireConnection() || !std::ranges::all_of(folders, CheckScanFolder))
        return;
    // Must precede the import, which takes no folder list as argument and reads it from the
    // settings.
    if (!StoreScanHandOff(folders)) {
        ShowErrorBox(TDMTrans::strgsCannotSaveSettings());
        return;
    }
    PrepareOperation();
    // Duplicates are looked for only when the import reports success.
    if (ImportChosenFolders(true))
        CheckDuplicates();
}

// Stores the folders and then the library's file name. If the first write fails the second is not
// tried, and the result is true only when both succeeded. The caller must have made sure of a
// connection.
bool TMainLibMgrForm::StoreScanHandOff(const QStringList& fFolders)
{
    // The program's own settings are the hand-off that the scans read.
    return TXMLClassic::WriteScanPathsToXML(ProductName, fFolders, true) &&
           WriteXMLSettingValue("database//filename", LibMan->LastConnectedDB());
}

void TMainLibMgrForm::PrepareOperation()
{
    // Without this reset, a stop asked for during the previous operation would also be seen by the
    // next one.
    oToStop = false;
    if (PCMain->currentWidget() != TabLog) {
        PCMain->setCurrentWidget(TabLog);
        // Lets the tab change be painted before the operation starts to occupy the program.
        PumpEvents();
    }
}

void TMainLibMgrForm::ShowStatusTab()
{
    PCMain->setCurrentWidget(TabLog);
}

// Each call needs its LogFinish. For a synchronisation that runs a refresh the depth goes 1, 2, 1,
// 0: the grids are cleared only at the first step and "Finished" is written only at the last.
void TMainLibMgrForm::LogStart()
{
    // An operation that another runs, such as the refresh of a synchronisation, writes into the log of that one.
    if (oLogDepth++ > 0)
        return;
    GridLog->clear();
    GridError->clear();
    AddLog({QDateTime::currentDateTime(), tr("Process"), tr("Started"), 6});
}

void TMainLibMgrForm::LogFinish()
{
    // The lower bound of 0 keeps a finish without a start from making the depth negative, which
    // would make a later nested LogStart count as the outermost and clear the log.
    oLogDepth = std::max(oLogDepth - 1, 0);
    if (oLogDepth > 0)
        return;
    AddLog({QDateTime::currentDateTime(), tr("Process"), tr("Finished"), 6});
    // What the operation changed is counted again.
    if (LibMan->Connected())
        ShowFileCount();
    // When the run was called from outside, the errors stay in their grid but neither the tab
    // change nor the message box happens, so the run is not held up waiting for an answer.
    if (GridError->topLevelItemCount() > 0 && !oWasCalled) {
        PCMain->setCurrentWidget(TabErrors);
        // The first problems are said whole, so that the reason can be read without the log.
        constexpr int shown = 5;
        const QList<TErrorEntry> rows = GridError->Rows();
        QStringList lines;
        // The filter keeps parts with at least one non-blank character. A row with a message, an
        // empty value and a file thus reads "message: file", without a doubled colon.
        for (const TErrorEntry& row : rows.mid(0, shown))
            lines << QStringList{row.Message, row.Value, row.File}.filter(QRegularExpression("\\S")).join(": ");
        // With 8 problems the box lists five and then says "and 3 more"; with exactly 5 the extra
        // line is left out.
        if (rows.size() > shown)
            lines << tr("and %1 more").arg(rows.size() - shown);
        ShowErrorBox(tr("Some problems were found") + "\n\n" + lines.join('\n') + "\n\n" +
                     tr("Please look at the Error log"));
    }
}

void TMainLibMgrForm::AddLog(const TLogEntry& fEntry)
{
    GridLog->AddEntry(fEntry);
}

void TMainLibMgrForm::AddError(const TErrorEntry& fEntry)
{
    GridError->AddEntry(fEntry);
}

bool TMainLibMgrForm::RequireConnection()
{
    return RequireConnection(tr("You have to be connected to a library to proceed"),
                             tr("Please select and connect to a library"));
}

// Returns true silently when connected; otherwise it explains why and what to do, and returns
// false. It does not connect by itself, so callers have to stop on false.
bool TMainLibMgrForm::RequireConnection(const QString& fWhy, const QString& fWhatToDo)
{
    if (LibMan->Connected())
        return true;
    ShowInformationBox(tr("Sorry") + "!\n" + fWhy + '\n' + fWhatToDo);
    return false;
}

// Does not start the player: if it is not running, the text is dropped.
void TMainLibMgrForm::SendToPlayer(const QString& fText)
{
    if (IsProcessRunning(TRole::Player))
        SendTextToWindow(TRole::Player, fText);
}

// Labels belong to a library, found by a section derived from its file name, so call this whenever
// the connected library changes. Without a connection the captions go back to their defaults, and
// the data frame is refreshed in both cases.
void TMainLibMgrForm::LoadCustomLabels()
{
    if (LibMan->Connected())
        quorlin::LoadCustomLabels(LabelsSectionOf(LibMan->LastConnectedDB()));
    else
        ResetCustomLabelCaptions();
    AllDataFrame->CustomCaptions();
}

// Opens the wizard once; a second request while it is open does nothing. If its database cannot be
// opened the method returns without a message. fNeverBox is true for the showing at start and
// false for the menu command.
void TMainLibMgrForm::ShowWelcomeWizard(bool fNeverBox)
{
    if (TWizDevexHtmlForm::Instance())
        return;
    TDMWiz data;
    const auto close = qScopeGuard([&data] { data.DisConnect(); });
    if (!data.Connect(WizardDatabaseFile()))
        return;
    // The pages ask for their pictures whenever they are laid out, long after the connection is closed.
    QMap<int, std::pair<QByteArray, QString>> pictures;
    for (const int number : data.PictureNumbers()) {
        // Numbers without a picture are left out of the map, and the lookup below answers them
        // with an empty optional.
        if (const auto picture = data.GetImages(number))
            pictures.insert(number, {picture->Data, picture->Type});
    }
    // The lambda holds its own copy of the map, so it stays usable after this method has returned.
    auto* wizard =
        new TWizDevexHtmlForm(this, [pictures](int fNumber) -> std::optional<std::pair<QByteArray, QString>> {
            if (const auto found = pictures.constFind(fNumber); found != pictures.cend())
                return *found;
            return std::nullopt;
        });
    // The wizard works on the same setting that FormActivate reads to decide whether to show it at
    // start.
    wizard->ShowMessagePtr = &Settings<TQuorlinSettingsLibMan>().ShowWelcomePage;
    wizard->ShowNeverBox(fNeverBox);
    wizard->SetBackColor(QColor(63, 112, 177));
    // They follow a change of language while they are open.
    OnLanguageChange(wizard, [wizard] { LoadWizardPages(*wizard); });
    wizard->setWindowTitle(tr("Quorlin Library Manager"));
    wizard->SetTitle(tr("Assistant"));
    // Beside the commands, but whole on the screen.
    const auto placeBesideCommands = [this, wizard] {
        const QRect screen = this->screen()->availableGeometry();
        QPoint corner = PCCentre->mapToGlobal(QPoint(PCCentre->width(), 0));
        // Keeps the frame inside the free screen area. On a screen from 0 to 1279 with a wizard
        // 500 wide, a corner at 900 moves to 779. The left edge is applied last, so a wizard wider
        // than the screen starts at the left and not outside it. The height is treated alike.
        corner.setX(std::max(screen.left(), std::min(corner.x(), screen.right() - wizard->frameGeometry().width())));
        corner.setY(std::max(screen.top(), std::min(corner.y(), screen.bottom() - wizard->frameGeometry().height())));
        wizard->move(corner);
    };
    // Placed before showing to avoid a visible jump. Until a window is shown its frameGeometry
    // lacks the title bar and borders, so the later placement can be more exact.
    placeBesideCommands();
    wizard->ShowNonModal();
    wizard->activateWindow();
    // A window manager may place, map and raise the main window after the wizard, at the first start: the wizard
    // takes its place beside the commands and comes to the front again once the main window is active.
    if (QWindow* main = windowHandle(); main && !main->isActive()) {
        // Serves as context for the connection and is a child of the wizard: if the wizard is
        // destroyed first, the connection goes with it and the lambda cannot reach a dead pointer.
        auto* once = new QObject(wizard);
        connect(main, &QWindow::activeChanged, once, [main, wizard, once, placeBesideCommands] {
            // activeChanged is also emitted when the window loses activation, and that must not
            // use up the single run.
            if (!main->isActive())
                return;
            placeBesideCommands();
            wizard->raise();
            wizard->activateWindow();
            // Ends the connection after one run, so the wizard does not jump forward each time the
            // main window is activated. deleteLater is used because the lambda bound to this
            // object is still running.
            once->deleteLater();
        });
    }
}

} // namespace quorlin
