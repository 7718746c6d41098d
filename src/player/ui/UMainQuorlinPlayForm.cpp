/*
 * Builds and runs the player's main window, which joins a library browser, a titles grid and a
 * playing queue around one player object. The frames do not call each other: the constructor and
 * BuildLibraryPage hand them callbacks, and these lead back to the window, its player or its
 * library. ApplySettings restores what needs no library or window size; FormActivate then loads
 * the data and sets the splitters, and FormClose writes the state back. Screen layout is kept
 * twice, in the program's settings and in the connected library, and the library's copy is applied
 * last. Methods that change the connection end in ShowLibraryState, which picks the page to show.
 */
#include "player/ui/UMainQuorlinPlayForm.h"

#include "browser/ui/UCategoryPanels.h"
#include "browser/ui/UGalleryCardFrame.h"
#include "browser/ui/USelectionBrowserFrame.h"
#include "browser/ui/UTitlesGridPanelPlayerFrame.h"
#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/ui/UCheckListForm.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UDroppedFiles.h"
#include "foundation/ui/UFlavorMenus.h"
#include "foundation/ui/ULockWindowSaverClass.h"
#include "foundation/ui/UQuorlinMessages.h"
#include "library/UIOKeeperClass.h"
#include "platform/dataset/firebird/UEventAlerterClass.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/widgets/UBusyGuard.h"
#include "platform/widgets/USkins.h"
#include "platform/widgets/grid/UGroupingGridClass.h"
#include "player/UMyLogDebugClass.h"
#include "player/queue/UPlaylists.h"
#include "player/ui/USplashForm.h"
#include "player/ui/queue/UPlayerFrame.h"
#include "reference/UCompositionFormaterClass.h"
#include "reference/ui/format/UCleanCompoSettingForm.h"
#include "reference/ui/track/UFileSInfoLoopForm.h"
#include "tagio/UCustomLabels.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindowStateChangeEvent>

namespace quorlin {

namespace {

// The slider's upper end and the divisor that turns its position into a level; both must use this
// one value, or full right would not mean full level.
constexpr int MaxVolume = TQuorlinSettingsPlayer::FullVolume;
const QList<int> FontSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24};

// Two slider steps make one percent, so position 75 reads "37.5%". QString::number writes a point
// as the decimal sign in any language.
QString VolumeHint(int fPosition)
{
    return QString::number(fPosition / 2.0, 'f', 1) + '%';
}

} // namespace

// Wiring comes before the layout, and the layout before the settings. oHandOff has to be filled
// before BuildLayout, which passes it on to both library frames. ApplySettings comes last because
// it sets widgets whose ranges are fixed while the layout is built: a QSlider still at its default
// range would cut a stored volume at 99.
TMainQuorlinPlayForm::TMainQuorlinPlayForm()
    : TConnectDBSKINProtoForm(TProgram::Player, std::make_unique<TQuorlinSettingsPlayer>(),
                              [](TDBFirebirdIBDAC& fDBobj) { return std::make_unique<TLibManagerPlayer>(fDBobj); }),
      oPlayer(PlayerSettings().Output), oFontSizer(FontSizes), PlayerFrame1(new TPlayerFrame(oPlayer, oTagger)),
      cxSplitter1(new QSplitter), LMDSimplePanel1(new QWidget), oLibraryPages(new QStackedWidget),
      SelectionBrowserFrame1(new TSelectionBrowserFrame), TitlesGridPanelPlayerFrame1(new TTitlesGridPanelPlayerFrame),
      SplitTrackPanel(new QSplitter(Qt::Vertical)), TbVol(new QSlider(Qt::Horizontal)), ButMute(new QToolButton),
      oPlayingTimeDue(new QTimer(this))
{
    // No interval is set, so it stays 0: the timer fires once control is back in the event loop,
    // after the titles have been loaded. Reloads that follow each other within one handler give a
    // single sum.
    oPlayingTimeDue->setSingleShot(true);
    connect(oPlayingTimeDue, &QTimer::timeout, this, &TMainQuorlinPlayForm::ShowPlayingTime);
    TQuorlinSettingsPlayer& settings = PlayerSettings();
    // The library manager gets the address of the setting, not its value, so a later change of the
    // option reaches it without another call. The settings object has to stay alive as long as the
    // manager reads it.
    LibMan->UseNoDataLabelPtr = &settings.UseNoDataLabel;
    oPlayer.Output().BufferMilliSeconds = settings.AudioBufferSizems;
    oPlayer.Output().FromMemory = settings.PlayFromMem;
    PlayerFrame1->ExternalPlayer = settings.ExternalPlayer;
    // Without a library the answer is a null image, and the library manager is not asked at all.
    PlayerFrame1->Grid->Model->CB_LibraryCover = [this](const QString& fMD5) {
        return Connected() ? LibMan->Covers().AssignCoverToPicture(fMD5) : QImage();
    };
    // Files can be rated while no library is connected; then nothing is stored and no error shows.
    // The message is for a connected library that refuses the update.
    PlayerFrame1->CB_UpDateRatingInDB = [this](const QString& fPath, const QString& fRating) {
        if (Connected() && !LibMan->Titles().UpdateRating(fPath, fRating))
            ShowErrorBox(fPath + '\n' + tr("The rating could not be stored in the library."));
    };
    // The way by which the library views reach the queue without knowing the player: empty it, add
    // tracks, start playing. The menu option for the external player is read at each start, so
    // switching it needs no new wiring.
    oHandOff = {.CB_PlayerEmptyList = [this] { oPlayer.Empty(); },
                .CB_AddTracks = [this](const TTrackList& fTracks,
                                       TPlacement fPlacement) { oPlayer.Queue.AddTracks(fTracks, fPlacement); },
                .CB_PlayerGrid_LoadListAndplay =
                    [this](bool fRestart) {
                        if (mmOutExt->isChecked())
                            PlayerFrame1->SendToExternalPlayer();
                        else
                            PlayerFrame1->LoadListAndplay(fRestart);
                    }};
    PlayerFrame1->CB_LocateFile = [this](const QString& fPath) { LocateFile(fPath); };
    PlayerFrame1->CB_ShowFilesInfo = [this](const QStringList& fPaths) {
        TFileSInfoLoopForm(this, fPaths).ShowModal();
    };
    BuildLayout();
    BuildMenus();

    oEventAlerter = DM.LibDBobj.CreateEventAlerter();
    oEventAlerter->CB_Event = [this](const QString& fName, int) { DatabaseEventReceived(fName); };
    // These two names are the ones DatabaseEventReceived tells apart; a further event needs an
    // entry here and a branch there.
    oEventAlerter->SetEventNames({"STOP", "PLAY"});
    AcceptDroppedFiles(*this, [this](const QStringList& fPaths) { DropFiles(fPaths); });
    // Back from the mini player, the window takes the whole screen whatever size it had before it was minimised.
    connect(PlayerFrame1->BarPlayer.get(), &TBarPlayerForm::BackRequested, this, [this] {
        PlayerFrame1->BarPlayer->hide();
        setWindowState(Qt::WindowMaximized);
        BringToFront();
        PlayerFrame1->Grid->viewport()->update();
    });
    // Both texts hold values, a number of milliseconds and a sum of times, so they are made anew
    // from their sources. For the playing time this means that the titles are summed again.
    OnLanguageChange(this, [this] {
        ShowBufferLength();
        ShowPlayingTime();
    });
    ApplySettings();
}

TMainQuorlinPlayForm::~TMainQuorlinPlayForm() = default;

// Library pages stand on the left and the queue on the right of one splitter, with two rows of
// tool bars above. The library page comes from BuildLibraryPage, which also connects the frames,
// so this has to run once, before any data is loaded.
void TMainQuorlinPlayForm::BuildLayout()
{
    // Answers a drop with the work to do, or with an empty function when the data holds nothing
    // usable. The program's own views are tested first, since their rows are taken from the
    // selection in the view and not from paths in the dropped data.
    PlayerFrame1->Grid->CB_DropAction = [this](const QObject* fSource,
                                               const QMimeData& fData) -> std::function<void()> {
        // Rows dragged from the program's own views bring their titles, in the order that those views play them.
        const auto isIn = [&](const QWidget* fView) {
            // The cast gives null for a drag from another program, and the artwork view is null
            // while it is closed; in both cases the test fails and the next source is tried. A
            // view counts as the source too when the drag began in one of its child widgets.
            const auto* source = qobject_cast<const QWidget*>(fSource);
            return fView && source && (source == fView || fView->isAncestorOf(source));
        };
        if (isIn(TitlesGridPanelPlayerFrame1))
            return [this] { TitlesGridPanelPlayerFrame1->SelectedPlayLast(); };
        if (isIn(SelectionBrowserFrame1->FixedPanelFrame()))
            return [this] { SelectionBrowserFrame1->DragPlay(); };
        if (isIn(Car.get()))
            return [this] { Car->DropToPlay(); };
        const QStringList paths = DroppedPaths(fData);
        if (paths.isEmpty())
            return nullptr;
        return [this, paths] { DropFiles(paths); };
    };
    auto* queue = new QVBoxLayout(LMDSimplePanel1);
    LMDSimplePanel1->setObjectName("LMDSimplePanel1");
    queue->setContentsMargins(0, 0, 0, 0);
    queue->addWidget(PlayerFrame1);
    // FormActivate reads this width back as the least the queue may shrink to, so changing it here
    // changes the starting layout as well.
    LMDSimplePanel1->setMinimumWidth(260);

    // The order of these two pages matters: ShowLibraryState picks them by index, 0 for the page
    // without a library and 1 for the library.
    oLibraryPages->setObjectName("LMDSimplePanel2");
    oLibraryPages->addWidget(BuildEmptyLibraryPage());
    oLibraryPages->addWidget(BuildLibraryPage());
    cxSplitter1->setObjectName("cxSplitter1");
    cxSplitter1->addWidget(oLibraryPages);
    cxSplitter1->addWidget(LMDSimplePanel1);
    // Just the library side has a stretch factor, so when the window grows the queue keeps its
    // width and the library takes the rest.
    cxSplitter1->setStretchFactor(0, 1);
    cxSplitter1->setChildrenCollapsible(false);
    setCentralWidget(cxSplitter1);
    // The transport has a row of its own, wide enough for the playing track.
    addToolBar(Qt::TopToolBarArea, BuildPlayBar());
    addToolBarBreak();
    addToolBar(Qt::TopToolBarArea, BuildBrowseBar());
}

// Gives the browser, the titles grid and the queue their callbacks and returns the splitter that
// holds the first two. A pick in the browser comes back through CB_LoadDataForTitleGrid to
// LoadTitles, so these reloads renew the playing time as well.
QWidget* TMainQuorlinPlayForm::BuildLibraryPage()
{
    SelectionBrowserFrame1->setObjectName("SelectionBrowserFrame1");
    SelectionBrowserFrame1->SetLibman(Library());
    SelectionBrowserFrame1->Queue = oHandOff;
    SelectionBrowserFrame1->CB_LoadDataForTitleGrid = [this] { LoadTitles(); };
    TitlesGridPanelPlayerFrame1->setObjectName("TitlesGridPanelPlayerFrame1");
    TTitlesGridPanelPlayerFrame& titles = *TitlesGridPanelPlayerFrame1;
    titles.SetLibman(*LibMan);
    titles.Queue = oHandOff;
    titles.CB_IsPlaying = [this] { return oPlayer.IsPlayingState(); };
    titles.CB_PlayingFile = [this] { return oPlayer.CurrentPlayingFile(); };
    titles.CB_ClosePlayer = [this] { PlayerFrame1->Control->acStop->trigger(); };
    // When files move, the rows in the titles grid have to follow, or they would still point to
    // the old paths.
    PlayerFrame1->Playlists.CB_FilesMoved = [this](const QList<std::pair<QString, QString>>& fMoves) {
        TitlesGridPanelPlayerFrame1->FollowMoves(fMoves);
    };
    // The frame works on its own copies of these two options. StoreSettings reads them back, which
    // is how a change made in the frame outlives the session.
    titles.MsgStopPlayer = PlayerSettings().MsgStopPlayer;
    titles.MsgStopEditing = PlayerSettings().MsgStopEditing;
    titles.EmbedChoice = PlayerSettings().EmbedCoverMode;
    // The services the tag editing needs from the window. The pick from another library returns
    // that library's file, or no value when nothing is connected or the pick does not succeed, so
    // the caller has to test the result first.
    titles.EditLinks = {
        .CB_PickFromLib = [this](TEnumTags fTag, const QString& fSearch, TDataset& fItems) -> std::optional<QString> {
            if (Connected() && DM.PickFromLibOther(fTag, fSearch, fItems))
                return LibraryFile();
            return std::nullopt;
        },
        .CB_ChangeQuorlinClean_Setting =
            [this](QWidget* fOwner) {
                // The queue keeps its own copy of the delimiters, so they are read again from the
                // settings file once the dialog has been confirmed.
                if (TCleanCompoSettingForm(fOwner).ShowModal() == mrYes)
                    LoadCompositionDelimiters();
            },
        .CB_EditCustomLabels = [this](QWidget* fOwner) { EditCustomLabels(fOwner); },
        .ApplicationXmlFileName = PlayerSettings().XmlFileName()};
    // The grid's commands on the library are the window's: its manual edit and undo also bring the library's lookups
    // up to date, and its folders go to the tag editor or out of the library as the menus' do.
    for (const auto& [name, handler] :
         {std::pair<const char*, void (TMainQuorlinPlayForm::*)()>{"mManualy", &TMainQuorlinPlayForm::EditTagsManually},
          {"Undoedit1", &TMainQuorlinPlayForm::UndoEdit},
          {"InvokeQuorlintagger1", &TMainQuorlinPlayForm::InvokeTagger},
          {"pmDeleteFolders", &TMainQuorlinPlayForm::RemoveSelectedFolders}}) {
        // Actions are found by object name, and a name that is not there is skipped without a
        // message, so renaming an action in the grid would silently undo this wiring.
        if (QAction* action = titles.findChild<QAction*>(name)) {
            // The null arguments remove whatever was connected to this action's triggered signal.
            // It must come before the new connection, which it would otherwise remove too; without
            // it the grid's own handler would run beside the window's.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, handler] {
                if (!TLongOperation::IsRunning())
                    (this->*handler)();
            });
        }
    }
    ArrangeTitleColumns();
    // Lets eventFilter see the grid's key presses before the grid does, which is what makes the
    // Delete key work.
    TitlesGridPanelPlayerFrame1->Grid->installEventFilter(this);
    OnLanguageChange(TitlesGridPanelPlayerFrame1, [this] { ShowEmptyTitlesHint(); });
    SplitTrackPanel->setObjectName("SplitTrackPanel");
    // The queue keeps its width: panels that do not fit scroll.
    auto* panels = new QScrollArea;
    panels->setObjectName("BrowserArea");
    panels->setWidget(SelectionBrowserFrame1);
    // The panels grow with the area, and a scroll bar appears when the area is narrower than their
    // least width. Without this they would keep their own size and leave the rest of the area
    // empty.
    panels->setWidgetResizable(true);
    panels->setFrameShape(QFrame::NoFrame);
    panels->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BAKGRR = new QStackedWidget;
    BAKGRR->setObjectName("BAKGRR");
    BAKGRR->addWidget(panels);
    SelectionBrowserFrame1->CB_CoverViewRefresh = [this] { RefreshArtworkView(); };
    // A click does nothing while an artwork view is already open, so there is one at a time, nor
    // while a long operation runs.
    SelectionBrowserFrame1->CB_ClickCovers = [this] {
        if (!Car && !TLongOperation::IsRunning())
            ShowArtworkView();
    };
    SplitTrackPanel->addWidget(BAKGRR);
    SplitTrackPanel->addWidget(TitlesGridPanelPlayerFrame1);
    SplitTrackPanel->setChildrenCollapsible(false);
    // Extra height is shared 3 to 2 on later resizes; the heights at the start are set in
    // FormActivate.
    SplitTrackPanel->setStretchFactor(0, 3);
    SplitTrackPanel->setStretchFactor(1, 2);
    return SplitTrackPanel;
}

// Every reload of the titles passes here, and has their playing time summed once they show.
void TMainQuorlinPlayForm::LoadTitles()
{
    // The titles come anew, and none of them is picked, nor shown as picked on the count line.
    TitlesGridPanelPlayerFrame1->Reset();
    TitlesGridPanelPlayerFrame1->LoadData();
    // Starting a timer that is already waiting restarts it, so the sum is not made twice.
    oPlayingTimeDue->start();
}

// The page shown while no library is connected. Its widgets are created without texts; the
// language handler below fills them in, so a new text belongs there and not beside the widget.
QWidget* TMainQuorlinPlayForm::BuildEmptyLibraryPage()
{
    auto* page = new QWidget;
    page->setObjectName("NoLibraryPage");
    auto* title = new QLabel;
    title->setObjectName("LbNoLibrary");
    QFont large = title->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    title->setFont(large);
    auto* text = new QLabel;
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setFixedWidth(480);
    auto* connectButton = new QPushButton;
    connectButton->setObjectName("ButtConnectLibrary");
    connectButton->setIcon(ThemeIcon("document-open"));
    connect(connectButton, &QPushButton::clicked, this, [this] {
        if (!TLongOperation::IsRunning())
            SelectAndConnectLibrary();
    });
    auto* manager = new QPushButton;
    manager->setObjectName("ButtLibraryManager");
    manager->setIcon(ThemeIcon("QuorlinLib"));
    connect(manager, &QPushButton::clicked, this, [] { LaunchSiblingProgram(TProgram::LibManager); });
    // Captures copies of the local pointers because the handler outlives this method; captured by
    // reference they would dangle. The widgets themselves belong to the page through its layout.
    OnLanguageChange(page, [=] {
        title->setText(TDMTrans::strgsNoLibconnected());
        text->setText(tr("Connect to a library that the library manager has made, and its music shows here. Files "
                         "and folders dropped on the playing queue play without a library."));
        // A centred label keeps the height of its first text; the French one takes more lines.
        text->setMinimumHeight(text->heightForWidth(text->width()));
        connectButton->setText(tr("Connect to a library…"));
        manager->setText(tr("Open the library manager"));
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(connectButton);
    buttons->addWidget(manager);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    // Spare height is split 2 to 3, which puts the block a little above the middle: of 500 spare
    // pixels, 200 go above it and 300 below.
    layout->addStretch(2);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    layout->addStretch(3);
    return page;
}

// The buttons are the control frame's own actions, so a tool bar click, a database event and the
// grid's request to stop all trigger the same objects. The control frame itself moves into the
// bar, and from then on the bar is its parent.
QToolBar* TMainQuorlinPlayForm::BuildPlayBar()
{
    auto* bar = new QToolBar(tr("Player controls"));
    bar->setObjectName("BarPlay");
    bar->setMovable(false);
    bar->setIconSize({24, 24});
    TPlayerControlFrame& control = *PlayerFrame1->Control;
    // Leads the play command through the window, where the choice between the built-in and an
    // external player is made.
    control.CB_Play = [this] { Play(); };

    ButMute->setObjectName("ButMute");
    ButMute->setCheckable(true);
    ButMute->setAutoRaise(true);
    ButMute->setIcon(ThemeIcon("audio-volume-high"));
    AllowWhileBusy(*ButMute);
    // Mute acts on the output alone and leaves the slider where it is, so the level is still there
    // afterwards, and StoreSettings saves the level and not the silence.
    connect(ButMute, &QToolButton::toggled, this, [this](bool fOn) {
        oPlayer.Output().SetMute(fOn);
        ButMute->setIcon(ThemeIcon(fOn ? "audio-volume-muted" : "audio-volume-high"));
    });
    TbVol->setObjectName("TbVol");
    TbVol->setRange(0, MaxVolume);
    // By the scale of VolumeHint, a page step of 20 is 10 percent.
    TbVol->setPageStep(20);
    TbVol->setFixedWidth(110);
    AllowWhileBusy(*TbVol);
    connect(TbVol, &QSlider::valueChanged, this, &TMainQuorlinPlayForm::SetVolume);
    OnLanguageChange(bar, [this, bar] {
        bar->setWindowTitle(tr("Player controls"));
        ButMute->setToolTip(tr("Mute"));
        ButMute->setAccessibleName(ButMute->toolTip());
        TbVol->setAccessibleName(tr("Volume"));
    });

    bar->addActions({control.acPlay, control.acPause, control.acStop});
    bar->addSeparator();
    bar->addActions({control.acPrev, control.acRewind, control.acForward, control.acNext});
    bar->addSeparator();
    bar->addWidget(&control);
    bar->addSeparator();
    bar->addWidget(ButMute);
    bar->addWidget(TbVol);
    return bar;
}

// Restores what depends neither on the size of the window nor on loaded data; the rest waits for
// FormActivate.
void TMainQuorlinPlayForm::ApplySettings()
{
    TQuorlinSettingsPlayer& settings = PlayerSettings();
    // The flag is added to the present state, so other state flags stay set.
    if (settings.NoStoredBounds)
        setWindowState(windowState() | Qt::WindowMaximized);
    ApplySkin(settings.SkinName);
    CheckByCaption(oSkins, settings.SkinName);
    TbVol->setValue(std::clamp(settings.Volume, 0, MaxVolume));
    // Called directly because setValue sends no signal when the value does not change. A new
    // slider stands at 0, so a stored volume of 0 would otherwise never reach the output or the
    // tool tip.
    SetVolume(TbVol->value());
    // The stored mode is limited to 0 to 3 and set before the connection is made, so restoring it
    // does not write it back.
    PlayerFrame1->Control->RgLoop->setCurrentIndex(std::clamp(settings.LoopMode, 0, 3));
    connect(PlayerFrame1->Control->RgLoop, &QComboBox::currentIndexChanged, this, [this](int fIndex) {
        // A combo box reports index -1 when it has no current entry; that is not a mode and must
        // not be stored.
        if (fIndex >= 0)
            PlayerSettings().LoopMode = fIndex;
    });
    oFontSizer.SetSize(settings.FontSize);
    ApplyFontSize(oFontSizer.Size());
    ShowBufferLength();
    ShowLibraryState();
}

// An empty grid has two explanations: the tables are closed for an operation, which is then named,
// or there is nothing to show. The first holds as long as oTablesClosedFor has a text.
void TMainQuorlinPlayForm::ShowEmptyTitlesHint()
{
    TitlesGridPanelPlayerFrame1->Grid->SetEmptyHint(
        oTablesClosedFor.isEmpty()
            ? tr("No titles to show.\n\nA new library fills with Music › Add folders to the library; a search or a "
                 "pick that finds nothing leaves this empty too.")
            : tr("%1…\n\nThe titles are back as soon as it is done.").arg(oTablesClosedFor));
}

// Takes the name of the operation for which the tables are closed; an empty text ends that state
// and brings the ordinary hint back. The name is kept because a change of language builds the hint
// again.
void TMainQuorlinPlayForm::TablesClosed(const QString& fOperation)
{
    oTablesClosedFor = fOperation;
    ShowEmptyTitlesHint();
}

// The order counts. The program's own layout is applied first, then LoadScreenSettings puts the
// library's over it. Flavors are loaded before that, since the library's flavor is looked up among
// them. Splitter positions need the real width and height of the window, so they are not set in
// the constructor.
void TMainQuorlinPlayForm::FormActivate()
{
    TQuorlinSettingsPlayer& settings = PlayerSettings();
    SelectionBrowserFrame1->OnShow(settings.panelfixed, settings.panelorder, settings.panelwidth);
    SelectionBrowserFrame1->SetShowCover(settings.ShowCovers);
    LoadFlavors();
    LoadCompositionDelimiters();
    LoadLibraryLabels();
    ReloadLibraryData(true);
    LoadScreenSettings();
    // A stored queue width wins: with a splitter 1200 wide and 350 stored, the sizes are 850 and
    // 350. The lower limit of 1 keeps the left side positive when the window is narrower than the
    // stored width.
    if (settings.SplitPosRight > 0) {
        cxSplitter1->setSizes({std::max(1, cxSplitter1->width() - settings.SplitPosRight), settings.SplitPosRight});
    } else {
        // On a narrow screen the queue gives up width, down to its least, before the panels must scroll.
        const int panels = SelectionBrowserFrame1->minimumSizeHint().width() + cxSplitter1->handleWidth();
        // With 1200 in all and 700 for the panels, 500 are left, and a panelfixedWidth of 400
        // limits the queue to 400. With 900 in all, 200 are left and the queue gets its least,
        // 260. The inner max keeps the upper bound from falling below the lower one, for which
        // std::clamp is undefined.
        const int queue = std::clamp(cxSplitter1->width() - panels, LMDSimplePanel1->minimumWidth(),
                                     std::max(settings.panelfixedWidth, LMDSimplePanel1->minimumWidth()));
        cxSplitter1->setSizes({std::max(1, cxSplitter1->width() - queue), queue});
    }
    // Until the user moves it, the panels take a little over half the height, the titles the rest.
    const int top = settings.SplitPosLeft > 0 ? settings.SplitPosLeft : SplitTrackPanel->height() * 11 / 20;
    SplitTrackPanel->setSizes({top, std::max(1, SplitTrackPanel->height() - top)});
    if (settings.SplitTrackBox > 0)
        PlayerFrame1->SetTrackBoxSize({settings.PictureWidth, settings.SplitTrackBox});
    else
        PlayerFrame1->SetTrackBoxSize({settings.PictureWidth, 0});
    PlayerFrame1->OnShow();
    CheckForUpdates(*this, false);
    // Sent last, when data, layout and queue are in place, so a receiver finds the window
    // complete.
    emit Ready();
}

// The artwork view goes first, so the sizes and the layout are read without it. The library's copy
// of the layout is saved while the connection is still there. Closing is never refused.
bool TMainQuorlinPlayForm::FormClose()
{
    // Closed maximised, it starts maximised again; closed minimised, it comes back where it was.
    TQuorlinSettingsPlayer& settings = PlayerSettings();
    // A window that is neither maximised nor minimised matches no branch, and its bounds are left
    // alone here.
    if (windowState().testFlag(Qt::WindowMaximized))
        settings.usrL = settings.UsrT = settings.UsrW = settings.UsrH = 0;
    else if (isMinimized())
        std::tie(settings.usrL, settings.UsrT, settings.UsrW, settings.UsrH) = std::tuple(x(), y(), width(), height());
    HideArtworkView();
    SaveScreenSettings();
    StoreSettings();
    PlayerFrame1->Onclose();
    AddLibraryToRecent();
    return true;
}

// Copies the state of the widgets into the settings object and writes no file itself. Options that
// the widgets hold, such as the three menu choices at the end, reach the settings here, so a new
// one has to be added to this list.
void TMainQuorlinPlayForm::StoreSettings()
{
    TQuorlinSettingsPlayer& settings = PlayerSettings();
    settings.PictureWidth = PlayerFrame1->TrackBoxSize().width();
    settings.SplitTrackBox = PlayerFrame1->TrackBoxSize().height();
    settings.FontSize = oFontSizer.Size();
    // Closing without a connection keeps the name of the last library instead of losing it.
    settings.LastLib = Connected() ? LibraryFile() : settings.LastLib;
    settings.Volume = TbVol->value();
    settings.MsgStopPlayer = TitlesGridPanelPlayerFrame1->MsgStopPlayer;
    settings.MsgStopEditing = TitlesGridPanelPlayerFrame1->MsgStopEditing;
    settings.ShowCovers = SelectionBrowserFrame1->ShowCover();
    // The height of the upper part of the vertical splitter, which FormActivate takes as the top
    // size at the next start.
    settings.SplitPosLeft = BAKGRR->height();
    const TColumnsSettingRec layout = SelectionBrowserFrame1->IO_SettingsToString();
    settings.panelorder = layout.panelorder;
    settings.panelwidth = layout.panelwidth;
    settings.panelfixed = layout.panelfixed;
    settings.panelfixedWidth = LMDSimplePanel1->width();
    settings.SplitPosRight = LMDSimplePanel1->width();
    // When no skin is checked in the menu, the stored name stays.
    settings.SkinName = GetCheckedCaption(oSkins).value_or(settings.SkinName);
    settings.Flavors = oFlavors.CopyCaptions();
    settings.FlavorsHotIndex = static_cast<int>(oFlavors.HotIndex());
    settings.LoopMode = PlayerFrame1->Control->RgLoop->currentIndex();
    settings.ExternalPlayer = PlayerFrame1->ExternalPlayer;
    settings.UseExternalPlayer = mmOutExt->isChecked();
    settings.HideMiniPlayer = mmMiniPlayer->isChecked();
    settings.PlayFromMem = mmFromRAM->isChecked();
}

// Handles two events, a change of language and a change of window state; the base class sees each
// event first.
void TMainQuorlinPlayForm::changeEvent(QEvent* fEvent)
{
    TConnectDBSKINProtoForm::changeEvent(fEvent);
    if (fEvent->type() == QEvent::LanguageChange) {
        // The texts made with a number in them; the plain ones change by themselves.
        for (QAction* item : findChild<QMenu*>("mmLastEntries")->actions())
            item->setText(tr("Around %1").arg(item->objectName().mid(QStringView(u"mmLast").size())));
        TbVol->setToolTip(tr("Volume") + ": " + VolumeHint(TbVol->value()));
    }
    if (fEvent->type() != QEvent::WindowStateChange)
        return;
    // The mini player stands in for a minimised window, unless the menu option is checked, which
    // turns it off. Any state other than minimised hides it.
    const bool minimised = windowState().testFlag(Qt::WindowMinimized);
    if (minimised && !mmMiniPlayer->isChecked())
        PlayerFrame1->BarPlayer->show();
    else if (!minimised)
        PlayerFrame1->BarPlayer->hide();
}

bool TMainQuorlinPlayForm::eventFilter(QObject* fWatched, QEvent* fEvent)
{
    // Delete in the titles removes their folders from the library, after a question.
    if (fWatched == TitlesGridPanelPlayerFrame1->Grid && fEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(fEvent)->key() == Qt::Key_Delete && !TLongOperation::IsRunning()) {
        RemoveSelectedFolders();
        // The key is used up here, so the grid does not act on it as well. While a long operation
        // runs, Delete is not caught and goes the normal way.
        return true;
    }
    return TConnectDBSKINProtoForm::eventFilter(fWatched, fEvent);
}

// Position 0 to MaxVolume becomes a level from 0.0 to 1.0. The cast comes before the division; in
// whole numbers each position below the maximum would give 0.
void TMainQuorlinPlayForm::SetVolume(int fPosition)
{
    TbVol->setToolTip(tr("Volume") + ": " + VolumeHint(fPosition));
    oPlayer.Output().SetVolume(static_cast<float>(fPosition) / MaxVolume);
}

void TMainQuorlinPlayForm::ApplyFontSize(int fPoints)
{
    if (fPoints <= 0)
        return;
    // Target 0 changes the browser and the titles, 1 the queue, and any other value both, since it
    // passes both tests below. With no target checked, 0 is used.
    const int target = GetCheckedIndex(oFontTargets).value_or(0); // the search panel, the queue, or both
    if (target != 1) {
        SelectionBrowserFrame1->SetFontSize(fPoints);
        TitlesGridPanelPlayerFrame1->SetFontSize(fPoints);
    }
    if (target != 0)
        PlayerFrame1->SetFontSize(fPoints);
}

void TMainQuorlinPlayForm::ShowBufferLength()
{
    SBBuffer->setText(tr("Audio buffer: %1 ms").arg(oPlayer.Output().BufferMilliSeconds));
    // A bare number in the corner says nothing of what it measures.
    SBBuffer->setToolTip(tr("Audio buffer size"));
    SBBuffer->setAccessibleName(SBBuffer->toolTip());
}

// When the settings file cannot be read, the queue keeps the delimiters it has.
void TMainQuorlinPlayForm::LoadCompositionDelimiters()
{
    TCompositionFormater format;
    if (format.ReadXMLSettings(PlayerSettings().XmlFileName()))
        PlayerFrame1->SetDelimiters(format.PerformerDelimiter, format.ComposerDelimiter);
}

void TMainQuorlinPlayForm::ShowLibraryState()
{
    ShowConnectionStatus();
    // Page 1 needs a connection and has to exist already; the count keeps an early call on the
    // first page.
    oLibraryPages->setCurrentIndex(Connected() && oLibraryPages->count() > 1 ? 1 : 0);
}

// The menu option is read at each call, so it takes effect at the next start without a restart.
void TMainQuorlinPlayForm::Play()
{
    if (mmOutExt->isChecked())
        PlayerFrame1->SendToExternalPlayer();
    else
        oPlayer.PlayCurrentTrack();
}

// Library

void TMainQuorlinPlayForm::ReloadLibraryData(bool fWithSplash)
{
    // Held in a local variable so that it lasts until the method returns, on either path.
    const auto hourglass = ShowHourglass();
    std::unique_ptr<TSplashForm> splash;
    if (fWithSplash && Connected())
        splash = std::make_unique<TSplashForm>(this);
    // Gives waiting events their turn before the loading holds up the event loop, so the splash
    // can be drawn.
    PumpEvents();
    // The whole library shows: no search words stand over it as if they had picked it.
    EdSearchTxt->clear();
    ShowFiltered(false);
    if (Connected()) {
        LibMan->SetFilteringMode(false);
        SelectionBrowserFrame1->LoadAllDBData();
        LoadTitles();
    } else {
        SelectionBrowserFrame1->ClearDBData();
        TitlesGridPanelPlayerFrame1->Clear();
        // Called directly, as no titles are loaded on this path and the timer is not started; it
        // blanks the time of the previous library.
        ShowPlayingTime();
    }
    ShowLibraryState();
}

void TMainQuorlinPlayForm::ArrangeTitleColumns()
{
    // Until a layout of the user's is loaded: the classical order, and without the library's own numbers.
    TGroupingGrid& grid = *TitlesGridPanelPlayerFrame1->Grid;
    // The column is hidden and not removed, so the column indexes stay the same.
    grid.SetColumnVisible(TTitlesGridPanelFrame::KeyColumnIndex, false);
    QHeaderView& header = *grid.horizontalHeader();
    int place = 0;
    // The place is raised before use, so the composer goes to position 1 and the album, as the
    // sixth, to position 6, while position 0 is left as it was. Each move shifts other columns, so
    // the present position is asked for again at every step. Columns not named here end up behind
    // these.
    for (const TEnumTags tag : {etComposer, etComposition, etTrackNumber, etTitle, etAlbumArtists, etAlbum})
        header.moveSection(header.visualIndex(TTitlesGridPanelFrame::TagColumn(tag)), ++place);
}

// Reloads the connected library without a splash. TextReceived calls it after a new connection
// too, because ConnectToLibrary loads no titles itself.
void TMainQuorlinPlayForm::RefreshAll()
{
    const auto hourglass = ShowHourglass();
    PumpEvents();
    ReloadLibraryData(false);
    ShowLibraryState();
    if (Connected())
        AddLibraryToRecent();
}

void TMainQuorlinPlayForm::ShowPlayingTime()
{
    SBPlayingTime->setToolTip(tr("Playing time"));
    SBPlayingTime->setAccessibleName(SBPlayingTime->toolTip());
    // Until the sum of these titles comes, none is shown, rather than that of others.
    SBPlayingTime->clear();
    // The text comes through a callback, so the sum need not be ready when this method returns.
    // Without a library the field stays empty.
    if (Connected())
        TitlesGridPanelPlayerFrame1->CalculatePlayingTime(
            [this](const QString& fText) { SBPlayingTime->setText(fText); });
}

// Does nothing without a connection, so FormClose can call it in any case.
void TMainQuorlinPlayForm::AddLibraryToRecent()
{
    if (Connected())
        DAMRU->AddItem(LibraryFile());
}

// The artwork view is closed even when no library gets connected in the end. A success loads the
// new data at once, unlike ConnectToLibrary, which leaves that to its caller.
bool TMainQuorlinPlayForm::SelectAndConnectLibrary()
{
    HideArtworkView();
    if (!TConnectDBSKINProtoForm::SelectAndConnectLibrary())
        return false;
    AddLibraryToRecent();
    ReloadLibraryData(true);
    return true;
}

bool TMainQuorlinPlayForm::ConnectToLibrary(const QString& fDbName)
{
    TMyLogDebug::Log("Connect " + fDbName);
    HideArtworkView();
    // The layout belongs to the library that is still connected, so it is saved before the base
    // class switches to another one; afterwards it would land in the wrong library.
    if (Connected())
        SaveScreenSettings();
    const bool connected = TConnectDBSKINProtoForm::ConnectToLibrary(fDbName);
    if (connected)
        LoadScreenSettings();
    // Runs after a failure as well, since the labels and the page must match whatever connection
    // there is now.
    LoadLibraryLabels();
    ShowLibraryState();
    return connected;
}

void TMainQuorlinPlayForm::LoadLibraryLabels()
{
    // The custom fields are named by the library that holds them.
    if (!Connected() || !LoadCustomLabels(LabelsSectionOf(LibraryFile())))
        ResetCustomLabelCaptions();
    SelectionBrowserFrame1->UpdateCustomLabels();
    TitlesGridPanelPlayerFrame1->CustomCaptions();
}

void TMainQuorlinPlayForm::SaveScreenSettings()
{
    if (!Connected())
        return;
    TIOKeeperClass keeper(DM.LibDBobj);
    // The stored record is loaded first and then changed, so fields that are not set below keep
    // their stored values.
    TColumnsSettingRec record = keeper.LoadColumnsSettings().Settings;
    const TColumnsSettingRec layout = SelectionBrowserFrame1->IO_SettingsToString();
    // The layout goes to the program's settings and to the record in one step, so the two copies
    // agree after a save.
    record.panelorder = PlayerSettings().panelorder = layout.panelorder;
    record.panelwidth = PlayerSettings().panelwidth = layout.panelwidth;
    record.panelfixed = PlayerSettings().panelfixed = layout.panelfixed;
    record.picwidth = QString::number(PlayerFrame1->TrackBoxSize().width());
    record.flavor = oFlavors.HotFlavor();
    record.playrecord = PlayerFrame1->TrackInfo->PlayRecord();
    record.LinesClassical = PlayerFrame1->Lines(ecdclassical);
    record.LinesNonClassical = PlayerFrame1->Lines(ecdjazz);
    // The grid's layout is saved after the record, and not at all when the record fails. A failure
    // is logged and shows no message, as this also runs while the window closes.
    if (!keeper.SaveColumnsSettings(record) ||
        !keeper.SaveGridSetting(TitlesGridPanelPlayerFrame1->SaveIOGridSettings()))
        qWarning("Cannot store the screen settings of %s", qUtf8Printable(LibraryFile()));
}

// Puts the library's own layout, line texts and flavor over those of the program. The reverse of
// SaveScreenSettings: a field added to one needs its counterpart in the other.
void TMainQuorlinPlayForm::LoadScreenSettings()
{
    if (!Connected())
        return;
    TIOKeeperClass keeper(DM.LibDBobj);
    const TIOKeeperClass::TLoaded loaded = keeper.LoadColumnsSettings();
    // A layout that no longer loads is dropped, so that it does not fail again at every start.
    if (const QByteArray layout = keeper.LoadGridSetting();
        !layout.isEmpty() && !TitlesGridPanelPlayerFrame1->LoadIOGridSettings(layout))
        keeper.SaveGridSetting({});
    const TColumnsSettingRec& record = loaded.Settings;
    // A library without a stored layout leaves the panels as they are.
    if (loaded.HasLayout)
        SelectionBrowserFrame1->OnShow(record.panelfixed, record.panelorder, record.panelwidth);
    PlayerFrame1->SetLines(ecdclassical, record.LinesClassical);
    PlayerFrame1->SetLines(ecdjazz, record.LinesNonClassical);
    // A library may name a flavor that this program does not have; it is then passed over and the
    // present one stays.
    if (!record.flavor.isEmpty() && oFlavors.IndexOfCaption(record.flavor) >= 0)
        SelectFlavor(record.flavor);
    PlayerFrame1->TrackInfo->SetPlayRecord(record.playrecord);
}

// Messages from outside

void TMainQuorlinPlayForm::TextReceived(const QString& fText)
{
    // Two fixed words are tested first; any other text is taken as the path of a library. The path
    // of the connected one, in whatever case, just refreshes it. Another path must be an existing
    // file before a connection is tried, and the data is loaded when that succeeds. Text that fits
    // none of these is ignored.
    TMyLogDebug::Log("Message " + fText);
    if (fText == "Disconnect")
        return Disconnect();
    if (fText == "ReConnect")
        return Reconnect();
    if (Connected() && fText.compare(LibraryFile(), Qt::CaseInsensitive) == 0)
        return RefreshAll();
    if (QFileInfo(fText).isFile() && ConnectToLibrary(fText))
        RefreshAll();
}

// The views are emptied while the connection is still open, then it is closed. The playing queue
// is not touched.
void TMainQuorlinPlayForm::Disconnect()
{
    HideArtworkView();
    SelectionBrowserFrame1->ClearDBData();
    TitlesGridPanelPlayerFrame1->Clear();
    DM.LibDBobj.DisConnect();
    ShowLibraryState();
}

// Opens the connection again and reloads without a splash. When that fails, the page without a
// library shows.
void TMainQuorlinPlayForm::Reconnect()
{
    if (DM.LibDBobj.Connect())
        ReloadLibraryData(false);
    ShowLibraryState();
}

// Used for drops on the window and for paths dropped on the queue. The paths are first turned into
// a list of usable files; when none is left, the queue stays as it is and a message says why.
void TMainQuorlinPlayForm::DropFiles(const QStringList& fPaths)
{
    const QStringList items = CollectDroppedFiles(fPaths, false);
    if (items.isEmpty())
        return ShowErrorBox(tr("Audio files format not supported"));
    const auto hourglass = ShowHourglass();
    oPlayer.LoadDraggedPathsIntoPlayingQueue(items);
}

// Triggers the same actions as the tool bar buttons. Names other than the two registered in the
// constructor have no effect.
void TMainQuorlinPlayForm::DatabaseEventReceived(const QString& fName)
{
    TMyLogDebug::Log("Event " + fName);
    if (fName == "STOP")
        PlayerFrame1->Control->acStop->trigger();
    else if (fName == "PLAY")
        PlayerFrame1->Control->acPlay->trigger();
}

// Flavors

void TMainQuorlinPlayForm::LoadFlavors()
{
    // The folder name is appended without a separator, so the extracted path has to end with one.
    oFlavors.AssignFlavorFolder(ExtractFilePath(PlayerSettings().XmlFileName()) + "Flavors");
    oFlavors.LoadFromSettings(PlayerSettings().Flavors, PlayerSettings().FlavorsHotIndex);
    RebuildFlavorMenu();
    const TFlavorRec flavor = oFlavors.CurrentFlavor();
    // Goes straight to the grid instead of through ApplyFlavorFile, so the start does not write
    // the flavors back, nor show that method's message about a missing data file.
    TitlesGridPanelPlayerFrame1->UseFlavor(flavor);
    setWindowTitle(flavor.Caption.isEmpty() ? ProgramInfo(TProgram::Player).Title
                                            : ProgramInfo(TProgram::Player).Title + " (" + flavor.Caption + ')');
    PlayerFrame1->SetFlavor(flavor.Caption);
}

void TMainQuorlinPlayForm::RebuildFlavorMenu()
{
    // The handler gets a position and looks the caption up when the item is picked. The menu must
    // therefore be built again whenever the list changes, or the positions would no longer match.
    BuildFlavorMenuFromList(oFlavors.CopyCaptions(), static_cast<int>(oFlavors.HotIndex()), Flavors1,
                            [this](int fIndex) { SelectFlavor(oFlavors.CopyCaptions().value(fIndex)); });
}

void TMainQuorlinPlayForm::SelectFlavor(const QString& fCaption)
{
    // When the list does not accept the change, the title, the menu and the setting all stay as
    // they are.
    if (!oFlavors.ChangeSelected(fCaption))
        return;
    ApplyFlavorFile(oFlavors.CurrentFlavor());
    PlayerFrame1->SetFlavor(fCaption);
    CheckByCaption(Flavors1, LiteralCaption(fCaption));
    PlayerSettings().FlavorsHotIndex = static_cast<int>(oFlavors.HotIndex());
}

void TMainQuorlinPlayForm::ApplyFlavorFile(const TFlavorRec& fFlavor)
{
    setWindowTitle(ProgramInfo(TProgram::Player).Title + " (" + fFlavor.Caption + ')');
    // Without a data file the flavor still counts as selected and its name stands in the title,
    // but the grid keeps its earlier picklists and nothing is written. The message names the file,
    // or says that none is listed.
    if (!QFileInfo(fFlavor.filename).isFile()) {
        QString text;
        if (!fFlavor.Caption.isEmpty())
            text += tr("Data file for the flavor") + " <" + fFlavor.Caption + ">\n";
        text += fFlavor.filename.isEmpty()
                    ? tr("No flavor file name listed") + "!\n"
                    : TDMTrans::strgsFile() + ": <" + fFlavor.filename + "> " + tr("is not found") + "!\n";
        text += '\n' + tr("No big deal though - you still can use the program as it.") + "\n\n" +
                tr("The picklists for Genre, Period and Instruments will be missing") + '\n' +
                tr("Go to the <Settings><Flavors> menu to create flavors.");
        return ShowErrorBox(text);
    }
    TitlesGridPanelPlayerFrame1->UseFlavor(fFlavor);
    // Stores the flavors as they are, with the new one in use.
    if (!oFlavors.RegisterNewFlavors(PlayerSettings().XmlFileName(), {}))
        ShowErrorBox(PlayerSettings().XmlFileName() + '\n' + TDMTrans::strgsNotfound() + " - " +
                     TDMTrans::strgsCannotSaveSettings());
}

// Offers the flavors that are found but not yet registered, each checked at first. Cancelling, or
// leaving none checked, changes nothing.
void TMainQuorlinPlayForm::RegisterNewFlavors()
{
    const QStringList found = oFlavors.ScanNewFlavors();
    if (found.isEmpty())
        return ShowInformationBox(tr("No flavors found") + '!');
    TCheckListForm form(this, tr("Flavors present"));
    form.Chk->AddFromList(found, true);
    if (form.ShowModal() != mrYes)
        return;
    const QStringList picked = form.Chk->ListChecked();
    // This test also guarantees that there is a first entry for the selection at the end.
    if (picked.isEmpty())
        return;
    if (!oFlavors.RegisterNewFlavors(PlayerSettings().XmlFileName(), picked))
        return ShowErrorBox(PlayerSettings().XmlFileName() + '\n' + TDMTrans::strgsNotfound() + " - " +
                            TDMTrans::strgsCannotSaveSettings());
    // The menu holds every registered flavor, and the first new one becomes the flavor in use.
    RebuildFlavorMenu();
    SelectFlavor(picked.first());
}

} // namespace quorlin
