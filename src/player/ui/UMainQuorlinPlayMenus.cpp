// The menus of the player's main window, and the commands that work on the library.
#include "audio/ui/UAboutLameForm.h"
#include "audio/ui/UFileManagerCopyWizForm.h"
#include "browser/ui/USelectionBrowserFrame.h"
#include "browser/ui/UTitlesGridPanelPlayerFrame.h"
#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UPrograms.h"
#include "foundation/UQuorlinUtils.h"
#include "foundation/UXMLClassicClass.h"
#include "foundation/ui/UAboutBox.h"
#include "foundation/ui/UCheckListForm.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UFlavorMenus.h"
#include "foundation/ui/UHTMLMessageForm.h"
#include "foundation/ui/UMemoForms.h"
#include "foundation/ui/UQuorlinMessages.h"
#include "foundation/ui/UScanFilesForLibraryForm.h"
#include "library/UIOKeeperClass.h"
#include "library/upgrade/UAppUpgraderClass.h"
#include "platform/desktop/ULanguage.h"
#include "platform/widgets/USkins.h"
#include "platform/widgets/grid/UGroupingGridClass.h"
#include "player/ui/UBufferSizeForm.h"
#include "player/ui/UMainQuorlinPlayForm.h"
#include "player/ui/queue/UPlayerFrame.h"
#include "reference/ui/UAudioDataItemsCheckForm.h"
#include "reference/ui/format/UCleanCompoSettingForm.h"
#include "reference/ui/format/UCompositioMappingForm.h"
#include "reference/ui/track/UFileSInfoLoopForm.h"
#include "tagio/ui/UCustomLabelsForm.h"
#include "tagio/ui/UTagMappingForm.h"
#include "trackgrid/ui/help/UHelpFrames.h"

#include <QFileDialog>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>

#include <algorithm>

namespace quorlin {

// The order of the calls matters here. The top menus stand in the bar in the order they are added,
// and later steps find by name the actions that earlier ones made. PlayerFrame1, ButtCoverView,
// the toolbar "MainBar" and its actions "ButtReload", "Buttsearch" and "ButtWeb" must exist before
// this runs, as they are used without a test for null.
void TMainQuorlinPlayForm::BuildMenus()
{
    BuildFileMenu();
    BuildMusicMenu();
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName("Actions1");
    // These two actions are shared with the place that made them, not copied, so a change to their
    // text or enabled state shows in both.
    edit->addActions({findChild<QAction*>("ButtReload"), findChild<QAction*>("Buttsearch")});
    edit->addSeparator();
    // The titles grid has commands of the same keys, which win where it has the focus, and do the same.
    edit->addAction(AddCommand(this, {"Edittags1", tr("Edit tags manually"), "document-edit", {}, {"Ctrl+I"}},
                               [this] { EditTagsManually(); }));
    edit->addAction(AddCommand(this,
                               {"InvokeQuorlintaggerselectedfolders1",
                                tr("Invoke Quorlin tagger, selected folders"),
                                "QuorlinTag",
                                {},
                                {"Ctrl+T"}},
                               [this] { InvokeTagger(); }));
    edit->addAction(AddCommand(this, {"Copyorconvertfiles1", tr("Copy or convert files"), "edit-copy", {}, {"Ctrl+C"}},
                               [this] { TitlesGridPanelPlayerFrame1->CopyFiles(); }));
    edit->addAction(AddCommand(this, {"Undo1", tr("Undo edit"), "edit-undo", {}, {"Ctrl+Z"}}, [this] { UndoEdit(); }));
    // Built before the View menu, so that Skins stands to its left in the menu bar.
    oSkins = BuildSkinsMenu();
    BuildViewMenu();
    QMenu* suite = AddSuiteMenu();
    // The tag editor may start on the folders picked in the titles grid.
    if (QAction* tagger = findChild<QAction*>("ac" + ProgramInfo(TProgram::Tagger).Executable)) {
        // It takes the text and the program name of the plain action that it replaces, so the menu
        // reads as before; only the handler differs.
        QAction* withFolders = AddCommand(this, {"agger1", tagger->text(), ProgramInfo(TProgram::Tagger).Executable},
                                          [this] { SendSelectedFoldersToTagger(); });
        // Inserted before the plain action is removed, because that action marks the position.
        // With the order reversed, Qt would no longer find it in the menu and would append the new
        // one at the end.
        suite->insertAction(tagger, withFolders);
        suite->removeAction(tagger);
    }
    BuildSettingsMenu();
    BuildRandomMenu();
    QMenu* languages = AddLanguageMenu();
    languages->setObjectName("mmLanguages");
    // Connected after AddLanguageMenu returns, so on a direct connection this handler runs after
    // any that the menu itself put on the same action. The reload then fetches its texts in the
    // language just chosen.
    for (QAction* language : languages->actions())
        connect(language, &QAction::triggered, this, [this] {
            // The loop box has its index set again from the stored mode. The clamp keeps a value
            // from the settings within the indexes 0 to 3: a stored 7 selects 3, and a stored -1
            // selects 0.
            PlayerFrame1->Control->RgLoop->setCurrentIndex(std::clamp(PlayerSettings().LoopMode, 0, 3));
            RefreshAll();
        });
    BuildPlayerHelpMenu();

    // The view commands that the browsing bar carries too.
    QToolBar* bar = findChild<QToolBar*>("MainBar");
    // The three actions go in front of this one, followed by a separator. They are made in
    // BuildViewMenu, so that call must stay above; otherwise findChild would give null for them.
    QAction* web = findChild<QAction*>("ButtWeb");
    bar->insertActions(
        web, {findChild<QAction*>("Zoomin1"), findChild<QAction*>("Zoomout1"), findChild<QAction*>("mnSlideFixed")});
    bar->insertSeparator(web);
}

QMenu* TMainQuorlinPlayForm::BuildFileMenu()
{
    QMenu* file = AddFileMenu();
    QMenu* playlists = AddSubMenu(file, {"Playlists1", tr("Playlists"), "view-media-playlist"});
    // The handlers below capture this reference. It names a member of the queue frame and not a
    // local object, so it stays valid after this method returns, for as long as the frame lives.
    TPlaylistCommands& commands = PlayerFrame1->Playlists;
    AddMenuItem(playlists, {"Saveasplaylist1", tr("Save as playlist"), "document-save"},
                [&commands] { commands.Save(); });
    // Both load commands call the same method; the flag decides whether the current queue is
    // erased first (true) or added to (false).
    AddMenuItem(playlists, {"Loadplaylisterasingcurrrent1", tr("Load playlist, erasing current"), "document-open"},
                [&commands] { commands.Load(true); });
    AddMenuItem(playlists, {"Loadplaylistaddingtocurrent1", tr("Load playlist, adding to current")},
                [&commands] { commands.Load(false); });
    // Only the empty submenu is made here; it is kept in a member so that it can be filled, and
    // filled again, apart from the building of the menu.
    Flavors1 = AddSubMenu(file, {"Flavors1", tr("Flavors")});
    oRecent = AddSubMenu(file, {"Recent1", tr("Recent"), "document-open-recent"});
    // The recent list works on the submenu made just above, so oRecent must be set first.
    DAMRU = std::make_unique<TRecentMenu>("QuorlinPlay", oRecent);
    DAMRU->OnClick = [this](const QString& fFile) {
        // The views are reloaded only when the connection succeeds; after a failure they are left
        // as they are.
        if (ConnectToLibrary(fFile))
            RefreshAll();
    };
    file->addAction(AddCommand(this, {"Connect1", tr("Connect"), "network-connect", tr("Open another library")},
                               [this] { SelectAndConnectLibrary(); }));
    file->addAction(AddCommand(this, {"Reindexlibrary1", tr("Re-index library")}, [this] {
        if (!CheckConnected())
            return;
        // Starts from -1, all bits set, at each use. The variable is local, so what the user ticks
        // is not carried over to the next time.
        qint64 checks = -1;
        // The chooser gives an optional set: without a value, as when the user backs out, nothing
        // is indexed.
        if (const auto tags = TAudioDataItemsCheckForm::ReIndexLibColumnsChoices(this, checks))
            ReIndexAndReload(*tags);
    }));
    file->addAction(AddCommand(this, {"mmcompact", tr("Compact library")}, [this] {
        if (CheckConnected()) {
            // The artwork view is taken down before the library is compacted, and RefreshAll then
            // reloads what shows the library. Keep the three calls in this order.
            HideArtworkView();
            CompactLibrary();
            RefreshAll();
        }
    }));
    file->addAction(AddCommand(this, {"mmpopulate", tr("Synchronize FTS Table")}, [this] {
        if (CheckConnected())
            SynchronizeFTS();
    }));
    file->addSeparator();
    file->addAction(
        AddCommand(this, {"Unregisternewflavors1", tr("Flavors registration")}, [this] { RegisterNewFlavors(); }));
    file->addSeparator();
    file->addAction(ExitCommand());
    return file;
}

QMenu* TMainQuorlinPlayForm::BuildMusicMenu()
{
    QMenu* music = menuBar()->addMenu(tr("&Music"));
    music->setObjectName("mmMusic");
    music->addAction(AddCommand(this, {"Addfolderstothelibrary1", tr("Add folders to the library"), "folder-new"},
                                [this] { AddFoldersToLibrary(); }));
    // The folders are read from the grid when the command is triggered, not when the menu is
    // built. An empty selection is allowed: the folder form still opens, but no paths are written
    // for it beforehand.
    music->addAction(AddCommand(this,
                                {"Refreshlibraryfolders1", tr("Refresh folders from the library"), "view-refresh"},
                                [this] { RefreshLibraryFolders(SelectedFolders()); }));
    music->addAction(
        AddCommand(this, {"mmDeleteFolder", tr("Remove selected folders from library"), "edit-delete", {}, {"Ctrl+D"}},
                   [this] { RemoveSelectedFolders(); }));
    music->addAction(AddCommand(this, {"Reconstitutethelibrary1", tr("Reconstitute the library")},
                                [this] { ReconstituteLibrary(true); }));
    music->addAction(AddCommand(this, {"mmduplicate", tr("Remove duplicate entries")}, [this] {
        // RemoveDuplicateEntries returns true as soon as duplicates exist, even if the user
        // declines to remove them. The box therefore appears only when none were found, and not
        // when there is no library.
        if (CheckConnected() && !RemoveDuplicateEntries())
            ShowInformationBox(tr("No duplicate entries"));
    }));
    music->addAction(
        AddCommand(this, {"Emptylibrary1", tr("Empty library"), "edit-clear"}, [this] { AskEmptyLibrary(); }));
    return music;
}

QMenu* TMainQuorlinPlayForm::BuildSkinsMenu()
{
    QMenu* skins = menuBar()->addMenu(tr("S&kins"));
    skins->setObjectName("mmAllSkins");
    SetSkinMenus(skins);
    return skins;
}

QMenu* TMainQuorlinPlayForm::BuildViewMenu()
{
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName("View1");
    QMenu* recent = AddSubMenu(view, {"mmLastEntries", tr("Recently added"), "document-open-recent"});
    // The count is captured by value, since the loop variable is gone when an item is clicked. It
    // also makes the object name unique: 40 gives "mmLast40".
    for (const int count : {20, 40, 60, 80, 100})
        AddMenuItem(recent, {"mmLast" + QString::number(count), tr("Around %1").arg(count)},
                    [this, count] { ShowLastEntries(count); });
    view->addAction(AddCommand(this, {"Columns1", tr("Columns (Top panel)")},
                               [this] { SelectionBrowserFrame1->UserPickVisiblePanels(); }));
    view->addAction(AddCommand(this, {"ColumnsBottompanel1", tr("Columns (Bottom panel)")},
                               [this] { TitlesGridPanelPlayerFrame1->SetVisibleColumns(); }));
    view->addAction(AddCommand(this, {"ButtPq", tr("Edit playing queue display"), "view-list-details"},
                               [this] { PlayerFrame1->EditDisplay(); }));
    view->addSeparator();
    // This action is made elsewhere and must be set by now; adding it here lets the menu share its
    // state with its other places.
    view->addAction(ButtCoverView);
    view->addAction(AddCommand(this, {"mnOpenAllSplitters", tr("Open all panels splitters")},
                               [this] { SelectionBrowserFrame1->OpenAllSplits(); }));
    view->addAction(
        AddCommand(this, {"mnSlideFixed", tr("Open/close playing queue panel"), "view-right-close"}, [this] {
            // The sizes are read before the panel is shown or hidden, since the splitter reports 0
            // for a hidden widget and the sizes change with the switch.
            QList<int> sizes = cxSplitter1->sizes();
            const int total = sizes[0] + sizes[1];
            // The panel can be out of sight in two ways: hidden by this command, or dragged shut
            // with the splitter handle, which leaves it visible with size 0. Only a panel that
            // passes both tests counts as open.
            const bool open = sizes[1] > 0 && LMDSimplePanel1->isVisible();
            LMDSimplePanel1->setVisible(!open);
            // Applies only on opening. A panel dragged shut would come back with no width, so
            // anything narrower than the default gets the default, and the library side takes the
            // rest of the total. A wider panel keeps its width.
            if (!open && LMDSimplePanel1->width() < TQuorlinSettingsPlayer::DefaultQueueWidth)
                cxSplitter1->setSizes(
                    {total - TQuorlinSettingsPlayer::DefaultQueueWidth, TQuorlinSettingsPlayer::DefaultQueueWidth});
        }));
    view->addAction(AddCommand(this, {"Increasetrackpanelheight1", tr("Increase track panel height")}, [this] {
        // The upper part gets a third of the usable screen height and the track panel the rest of
        // the splitter. With 1080 pixels of screen and a splitter of 900, the sizes are 360 and
        // 540.
        const int top = screen()->availableSize().height() / 3;
        // The lower bound matters when the splitter is no taller than a third of the screen: the
        // difference would be zero or negative, and a size of 0 makes a splitter hide the widget.
        // The splitter scales the sizes to the room it has.
        SplitTrackPanel->setSizes({top, std::max(1, SplitTrackPanel->height() - top)});
    }));
    view->addSeparator();
    // The handler reads the member mmCovers, which is assigned only when AddMenuItem returns. That
    // works because the handler runs later, on a click; the other checkable items kept in members
    // rely on the same.
    mmCovers = AddMenuItem(view, {"SwitchOnOffcovers1", tr("Covers display"), {}, {}, {}, PlayerSettings().ShowCovers},
                           [this] { SelectionBrowserFrame1->SetShowCover(mmCovers->isChecked()); });
    // The check mark is set again from the browser frame each time the menu opens, because the
    // frame holds the state that counts. The value from the settings serves only as the first one.
    connect(view, &QMenu::aboutToShow, this, [this] { mmCovers->setChecked(SelectionBrowserFrame1->ShowCover()); });
    view->addSeparator();
    // The sizer works out the next size and keeps it, and ApplyFontSize puts it to use. Smaller
    // font goes the same way, so both commands step through one shared size.
    view->addAction(AddCommand(this, {"Zoomin1", tr("Bigger font"), "format-font-size-more", {}, QKeySequence::ZoomIn},
                               [this] { ApplyFontSize(oFontSizer.Bigger()); }));
    view->addAction(AddCommand(this,
                               {"Zoomout1", tr("Smaller font"), "format-font-size-less", {}, QKeySequence::ZoomOut},
                               [this] { ApplyFontSize(oFontSizer.Smaller()); }));
    view->addSeparator();
    view->addAction(
        AddCommand(this, {"Playingtime1", tr("Playing time"), {}, {}, {"Ctrl+Alt+T"}}, [this] { ShowPlayingTime(); }));
    view->addAction(
        AddCommand(this, {"Popupkeyboard1", tr("Popup keyboard"), "input-keyboard"}, [this] { PopupKeyboard(); }));
    return view;
}

QMenu* TMainQuorlinPlayForm::BuildOutputMenu()
{
    auto* menu = new QMenu(tr("Output"), this);
    menu->setObjectName("mmOutput");
    // Position in this list is the link between menu and setting: item 0 stores "D" and item 1
    // stores "W". A new output needs its letter here, its caption at the same place below, and its
    // case in inUse.
    const QStringList letters{"D", "W"};
    // Checked as the player picks its output from the setting; a JACK server ("A") has no item, so none is checked.
    const QString& output = PlayerSettings().Output;
    // Only the first letter decides. A setting that begins with W checks item 1, one that begins
    // with A checks none (-1), and anything else, an empty setting included, checks item 0, the
    // default device.
    const int inUse = output.startsWith('A') ? -1 : output.startsWith('W') ? 1 : 0;
    // The letters are captured by value, as the handler outlives this method.
    BuildCheckMenu(menu, {tr("Default sound device"), tr("Sound card alone, at the file's rate")}, "mmOutput", inUse,
                   [this, letters](int fIndex) { ChooseOutput(letters[fIndex]); });
    return menu;
}

QMenu* TMainQuorlinPlayForm::BuildSettingsMenu()
{
    // A reference to the live settings, used here for the first check states. The handlers call
    // PlayerSettings() again instead of capturing this local name.
    TQuorlinSettingsPlayer& settings = PlayerSettings();
    QMenu* menu = menuBar()->addMenu(tr("&Settings"));
    menu->setObjectName("Settings1");
    oOutputMenu = BuildOutputMenu();
    menu->addMenu(oOutputMenu);

    QMenu* audio = AddSubMenu(menu, {"mmAudio", tr("Audio"), "audio-card"});
    // The click changes the running output directly, unlike the choice of output device, which is
    // only stored and needs a restart.
    mmFromRAM = AddMenuItem(
        audio,
        {"mmFromRAM", tr("Memory playback"), {}, tr("Reads each file whole before it plays"), {}, settings.PlayFromMem},
        [this] { oPlayer.Output().FromMemory = mmFromRAM->isChecked(); });
    AddMenuItem(audio, {"Buffersize1", tr("Audio buffer size")}, [this] { ChooseBufferSize(); });
    AddMenuItem(audio, {"mmExtPlayer", tr("External player")}, [this] { ChooseExternalPlayer(); });
    mmOutExt = AddMenuItem(audio,
                           {"mmOutOutExt",
                            tr("Output to external"),
                            {},
                            tr("Play sends the queue to the external player"),
                            {},
                            settings.UseExternalPlayer},
                           [this] { PlayerSettings().UseExternalPlayer = mmOutExt->isChecked(); });

    QMenu* covers = AddSubMenu(menu, {"mAlbumcovers", tr("Album covers")});
    // The captions must keep the order of the TenumEmbedChoice values, because the index of the
    // clicked item is cast straight to that type and the stored value is used as the index to
    // check.
    BuildCheckMenu(covers, {tr("External graphic file"), tr("Ask before saving"), tr("Embed inside audio file")},
                   "mAlbumcovers", settings.EmbedCoverMode, [this](int fIndex) {
                       PlayerSettings().EmbedCoverMode = static_cast<TenumEmbedChoice>(fIndex);
                       // The titles grid holds its own copy of the choice, so it must be told too;
                       // with the setting alone changed, it would go on with the former one.
                       TitlesGridPanelPlayerFrame1->EmbedChoice = PlayerSettings().EmbedCoverMode;
                   });

    oFontTargets = AddSubMenu(menu, {"Changefonts1", tr("Change fonts")});
    // The handler is empty on purpose of use: a click only moves the check mark and changes no
    // font by itself. The first item starts checked each time the menu is built.
    BuildCheckMenu(oFontTargets, {tr("Search panel"), tr("Playing queue"), tr("Both")}, "mmFonts", 0, [](int) {});

    menu->addAction(AddCommand(
        this, {"mmQuorlinClean", tr("Quorlin Clean"), {}, tr("How compositions and performers are written")}, [this] {
            // The delimiters are loaded again only after the form is confirmed, so that this
            // window works with the ones just stored.
            if (TCleanCompoSettingForm(this).ShowModal() == mrYes)
                LoadCompositionDelimiters();
        }));
    QMenu* mapping = AddSubMenu(menu, {"mmTagmapping", tr("Tag mapping")});
    AddMenuItem(mapping, {"mmCustomlabels", tr("Custom tags")}, [this] { EditCustomLabels(this); });
    // Only a confirmed change of the mapping leads to the question about rebuilding, since the
    // library still holds values read under the former mapping.
    AddMenuItem(mapping, {"Standardtags1", tr("Standard tags")}, [this] {
        if (TTagMappingForm(this).EditTagMaps())
            AskToReconstitute();
    });
    // The setting is stored first and stays changed even if the user then backs out of the
    // re-index. Without a library nothing more happens after CheckConnected.
    AddMenuItem(menu,
                {"mmShowNodata",
                 tr("Display ( Unassigned )"),
                 {},
                 tr("Titles without a value show under \"Unassigned\""),
                 {},
                 settings.UseNoDataLabel},
                [this] {
                    PlayerSettings().UseNoDataLabel = findChild<QAction*>("mmShowNodata")->isChecked();
                    if (CheckConnected()) {
                        qint64 checks = -1;
                        if (const auto tags = TAudioDataItemsCheckForm::ReIndexLibColumnsChoices(this, checks))
                            ReIndexAndReload(*tags);
                    }
                });
    mmMiniPlayer = AddMenuItem(menu,
                               {"mmMiniPlayer",
                                tr("Hide miniplayer"),
                                {},
                                tr("No small window stands in for the minimised player"),
                                {},
                                settings.HideMiniPlayer},
                               [this] { PlayerSettings().HideMiniPlayer = mmMiniPlayer->isChecked(); });
    return menu;
}

QMenu* TMainQuorlinPlayForm::BuildPlayerHelpMenu()
{
    auto* videos = new QMenu(tr("Tutorials (online videos)"), this);
    videos->setObjectName("Howto1");
    // Each pair holds a caption, which is translated, and a fixed name, which is not: the name
    // goes to OpenTutorial and into the object name, so "player1" gives "smplayer1".
    const std::pair<QString, QString> tutorials[] = {{tr("Quorlin Player: Part 1"), "player1"},
                                                     {tr("Quorlin Player: Part 2"), "player2"},
                                                     {tr("Quorlin Player: Part 3"), "player3"},
                                                     {tr("Quorlin Player: Part 4"), "player4"},
                                                     {tr("Sending tracks to the Quorlin Tagger"), "complayer"},
                                                     {tr("Sharing data across the Quorlin Suite"), "datasharing"}};
    // The name is copied into the handler, because the array is gone once this method returns.
    for (const auto& [caption, name] : tutorials)
        videos->addAction(AddCommand(this, {"sm" + name, caption}, [name] { OpenTutorial(name); }));
    videos->addAction(AddCommand(this, {"smHelpOters", tr("Other videos")}, OpenVideosPage));
    // The videos submenu and the update check are handed to AddHelpMenu, which places them; the
    // entries added afterwards follow at the end of the menu.
    QMenu* menu = AddHelpMenu({videos->menuAction(), AddCommand(this, {"mmCheckforupdates", tr("Check for updates")},
                                                                [this] { CheckForUpdates(*this, true); })});
    menu->addAction(AddCommand(this, {"AboutLAME1", tr("About LAME")}, TAboutLameForm::ShowAbout));
    // This asks Connected() and not CheckConnected(), since the box itself says that no library is
    // open. The database object is read only in the connected branch.
    menu->addAction(AddCommand(this, {"mmLibraryversion", tr("Library version")}, [this] {
        // Beside the program's own version in About, a bare "Version" would not say whose it is.
        ShowInformationBox(Connected() ? LibraryFile() + '\n' + tr("Library version") + ": " +
                                             TAppUpgrader::LibraryVersion(DM.LibDBobj)
                                       : TDMTrans::strgsNoLibconnected());
    }));
    return menu;
}

// The files picked in the titles grid

QStringList TMainQuorlinPlayForm::SelectedFolders() const
{
    QStringList folders;
    for (const QString& file : TitlesGridPanelPlayerFrame1->SelectedFileNames())
        folders.append(ExtractFilePath(file));
    // Exact duplicates only: this comparison heeds case, although the sort below does not. Two
    // titles from /m/Rock and one from /m/rock give two folders, which is right on a file system
    // that tells them apart.
    folders.removeDuplicates();
    folders.sort(Qt::CaseInsensitive);
    return folders;
}

void TMainQuorlinPlayForm::RemoveSelectedFolders()
{
    if (!CheckConnected())
        return;
    const QStringList folders = SelectedFolders();
    if (folders.isEmpty())
        return ShowInformationBox(tr("Please select some tracks"));
    // The order spares the user a question: folders that cannot be held are refused first, and the
    // confirmation is asked only for a list that can be used. Nothing is deleted before both pass.
    if (!CanHoldScanFolders(folders) || !AskAboutFolders(tr("is going to remove the following folders"), folders,
                                                         tr("We are NOT deleting audio files")))
        return;
    DeleteFolders(folders);
    PumpEvents();
    RefreshAll();
    // Run after the deletion and the reload, so that the check sees the library in its new state.
    // The other commands that change titles end with the same call.
    LibMan->CheckForDuplicateCodes();
}

void TMainQuorlinPlayForm::InvokeTagger()
{
    if (!CheckConnected())
        return;
    const QStringList folders = SelectedFolders();
    // Its key pressed before a pick would otherwise pass in silence.
    if (folders.isEmpty())
        return ShowInformationBox(tr("Please select some tracks"));
    // The folders and the library file must be written before the tagger is started, because that
    // is how it learns what to load. On failure it is not started.
    if (!WriteTaggerScanSettings(ProductName, folders, LibraryFile())) // which reports why
        return;
    // The flag is also passed on to the notice, so that the notice can work with the setting that
    // decides whether it shows.
    if (PlayerSettings().MsgShowRefreshLib)
        ShowTaggerNotice(this, PlayerSettings().MsgShowRefreshLib);
    StartTaggerRefresh();
}

// Unlike InvokeTagger, this also serves to open the tagger with nothing selected. An empty
// selection brings a hint and then a plain start; a selection brings a question, and <No> also
// leads to a plain start.
void TMainQuorlinPlayForm::SendSelectedFoldersToTagger()
{
    const QStringList folders = SelectedFolders();
    if (folders.isEmpty()) {
        ShowInformationBox(tr("You could have the Quorlin Tagger") + '\n' + tr("load the folders automatically by") +
                           '\n' + tr("selecting the files in the bottom grid"));
    } else if (AskQuestion(tr("The Quorlin Tagger") + '\n' + tr("will load the selected folders automatically.") +
                           '\n' + tr("If it is what you want, click <Yes> else <No>")) == mrYes) {
        // Folders that cannot be handed over have been reported; the tag editor would start on nothing.
        if (!WriteTaggerScanSettings(ProductName, folders, LibraryFile()) || StartTaggerRefresh())
            return;
    }
    LaunchSiblingProgram(TProgram::Tagger);
}

void TMainQuorlinPlayForm::EditTagsManually()
{
    QList<int> keys;
    TSetEnumTags tags;
    TTagValues values;
    // EditTags fills the three lists: the keys of the titles, the tags that were edited and their
    // new values. When it gives false, nothing is indexed.
    if (!CheckConnected() || !TitlesGridPanelPlayerFrame1->EditTags(keys, tags, values))
        return;
    RunWithProgress(tr("Re-index Library"), false, true, [&] {
        TAudioDataRead edited;
        edited.TagValues = values;
        // Only the given titles and tags are brought up to date, which spares the full re-index
        // and reload that UndoEdit goes through.
        const bool refreshed = LibMan->RefreshSelectables(keys, tags, edited);
        SelectionBrowserFrame1->ExpandTrees(tags);
        // The covers are read again only if the picture tag is among the edited ones; other edits
        // leave them alone.
        if (tags.Contains(etPictureFileName))
            SelectionBrowserFrame1->CoverViewRefresh();
        return refreshed;
    });
    LibMan->CheckForDuplicateCodes();
}

void TMainQuorlinPlayForm::UndoEdit()
{
    TitlesGridPanelPlayerFrame1->Undo();
    // The set is asked for after Undo, as it tells which tags the undo touched. If it is empty,
    // the costly re-index and reload are skipped.
    if (const TSetEnumTags tags = TitlesGridPanelPlayerFrame1->ChangedTagSet(); !tags.IsEmpty())
        ReIndexAndReload(tags);
}

void TMainQuorlinPlayForm::LocateFile(const QString& fPath)
{
    if (!CheckConnected())
        return;
    // The library looks a title up by folder and file name separately, so the path is split first.
    const auto [folder, name] = SplitFolderAndName(fPath);
    const QList<TStoredTitle> titles = LibMan->Titles().GetFromFileName(folder, name);
    // The test for an empty list must come first, since first() on an empty list is invalid. If
    // several entries share the path, the first one is taken. The box also appears when the title
    // is in the library but the grid cannot go to its key.
    if (titles.isEmpty() || !TitlesGridPanelPlayerFrame1->GoToKey(titles.first().NDX))
        return ShowInformationBox(TDMTrans::strgsFileNotfound());
    PlayerFrame1->Control->acStop->trigger();
    TitlesGridPanelPlayerFrame1->Grid->setFocus();
}

void TMainQuorlinPlayForm::EditCustomLabels(QWidget* fOwner)
{
    if (!CheckConnected())
        return;
    // The result is tested as a whole first: when it is false, the labels were not edited and
    // nothing needs loading.
    const TLabelsEdit edit = TCustomLabelsForm::EditLabels(fOwner, LibraryFile(), CompositionMapEditor());
    if (!edit)
        return;
    // The labels are loaded again after any edit, but a rebuild is offered only when a tag behind
    // a label changed, since a mere new caption leaves the stored values valid.
    LoadLibraryLabels();
    if (edit.TagChanged)
        AskToReconstitute();
}

void TMainQuorlinPlayForm::AskToReconstitute()
{
    if (AskQuestion(tr("You have changed the tag mapping of some fields") + "...\n\n" +
                    tr("You will have to reconstitute the library and scan its music folders") + ".\n" +
                    tr("Do you want to do it now?")) == mrYes)
        ReconstituteLibrary(true);
}

// Audio settings

void TMainQuorlinPlayForm::ChooseOutput(const QString& fLetter)
{
    // Only the setting changes here; the running player keeps its output until the next start,
    // hence the note about restarting. "D" gets that note alone, and any other letter also gets
    // the warning about the exclusive use of the card.
    PlayerSettings().Output = fLetter;
    const QString restart = tr("Please close and restart the player to take effect");
    if (fLetter == "D")
        return ShowInformationBox(restart);
    THTMLMessage notice(this);
    notice.SetWidth(520);
    notice.AddHeading(TDMTrans::strgsWarning() + '!');
    notice.Add(R"(<FONT SIZE="18">)" +
               tr("The player takes the sound card alone: other programs stay silent while it plays, and each file "
                  "reaches the card at its own rate. Lower the volume of your amplifier before you play.") +
               "</FONT><p>");
    notice.AddPost("<B>" + restart.toHtmlEscaped() + "</B>.");
    notice.ShowModal();
}

void TMainQuorlinPlayForm::ChooseBufferSize()
{
    TBufferSizeForm form(this, oPlayer.Output().GetBestBufferMilliSeconds(), oPlayer.Output().BufferMilliSeconds);
    if (form.ShowModal() != mrYes)
        return;
    // The new length goes to three places: the running output, the setting for the next start, and
    // the display. Leaving one out would make them disagree.
    oPlayer.Output().BufferMilliSeconds = form.BufferLength();
    PlayerSettings().AudioBufferSizems = form.BufferLength();
    ShowBufferLength();
}

void TMainQuorlinPlayForm::ChooseExternalPlayer()
{
    const QString current = PlayerFrame1->ExternalPlayer;
    // The dialog opens at the present player, or in /usr/bin if none is set. Cancelling gives an
    // empty path, and the present player is then kept.
    const QString program = QFileDialog::getOpenFileName(
        this, tr("External player"), current.isEmpty() ? "/usr/bin" : current, tr("Player") + " (*)");
    if (!program.isEmpty())
        PlayerFrame1->ExternalPlayer = PlayerSettings().ExternalPlayer = program;
}

// Library commands

bool TMainQuorlinPlayForm::PickScanFoldersAndRun(const std::function<bool(const QStringList&)>& fAction,
                                                 QString* fJoinedPaths)
{
    TScanFilesForLibraryForm form(this);
    // The stored root may hold several folders joined by '|', and the form opens at the last:
    // "/m/a|/m/b" gives "/m/b". A single folder without the sign is taken whole.
    if (const QString root = TIOKeeperClass::GetRootPath(DM.LibDBobj); !root.isEmpty())
        form.SetPathOnOpen(root.section('|', -1));
    if (form.ShowModal() != mrYes)
        return false;
    const QStringList paths = form.GetPaths();
    // Filled before the action runs, so a caller can count on it whenever the result is true;
    // after a cancel it is left untouched.
    if (fJoinedPaths)
        *fJoinedPaths = paths.join('|');
    fAction(paths);
    // True means that the user confirmed and the action was run. What the action itself returned
    // is not passed on.
    return true;
}

void TMainQuorlinPlayForm::AddFoldersToLibrary()
{
    if (!CheckConnected())
        return;
    if (PickScanFoldersAndRun([this](const QStringList& fFolders) { return ImportFolders(fFolders); })) {
        PumpEvents();
        RefreshAll();
    }
    // Runs even if the folder form was cancelled, so duplicates already in the library are offered
    // for removal too. The second reload is needed because the first one came before the removal.
    if (RemoveDuplicateEntries())
        RefreshAll();
    LibMan->CheckForDuplicateCodes();
}

void TMainQuorlinPlayForm::RefreshLibraryFolders(const QStringList& fFolders)
{
    if (!CheckConnected())
        return;
    QStringList folders = fFolders;
    // The list is put in order here as well, so that the method does not depend on the caller
    // having done so.
    folders.removeDuplicates();
    folders.sort(Qt::CaseInsensitive);
    if (!CanHoldScanFolders(folders))
        return;
    // Written before the folder form opens. An empty list is not written, which leaves the stored
    // scan paths as they were.
    if (!folders.isEmpty() && !TXMLClassic::WriteScanPathsToXML(ProductName, folders, false))
        return ShowErrorBox(TXMLIO::XMLSettingsFileName() + '\n' + TDMTrans::strgsCannotSaveSettings());
    if (PickScanFoldersAndRun([this](const QStringList& fChosen) { return AskRefreshFolders(fChosen); })) {
        PumpEvents();
        RefreshAll();
    }
    LibMan->CheckForDuplicateCodes();
}

bool TMainQuorlinPlayForm::RemoveDuplicateEntries()
{
    const QStringList duplicates = LibMan->CheckForDuplicates();
    if (duplicates.isEmpty())
        return false;
    // The user sees the full list before being asked, and nothing is removed without a Yes.
    TMemoMessageForm::ShowMessage(TDMTrans::strgsWarning() + "! " + tr("Duplicate files"), duplicates, this);
    if (AskQuestion(tr("Do you want to remove the duplicate entries from the library?")) == mrYes)
        RefreshFolders(duplicates, false, false);
    // Tells that duplicates were found, not that they were removed; callers use it to decide on a
    // reload or a message.
    return true;
}

void TMainQuorlinPlayForm::ReconstituteLibrary(bool fAsk)
{
    if (!CheckConnected())
        return;
    if (fAsk &&
        AskQuestion(tr("This library") + '\n' + LibraryFile() + '\n' + tr("is going to be built from scratch") + '\n' +
                    tr("If you just want to add folder to it, select: Add folders to the library") + '\n' +
                    tr("If you want to update folders, select: Refresh folders from the library")) != mrYes)
        return;
    // Read before anything is rebuilt, because it is compared with the new root at the end. It is
    // one text with the folders joined by '|', split again for the scan settings.
    const QString oldRoot = TIOKeeperClass::GetRootPath(DM.LibDBobj);
    if (!oldRoot.isEmpty() && !TXMLClassic::WriteScanPathsToXML(ProductName, oldRoot.split('|'), false))
        return ShowErrorBox(TXMLIO::XMLSettingsFileName() + '\n' + TDMTrans::strgsCannotSaveSettings());
    QString newRoot;
    const bool ran = PickScanFoldersAndRun(
        [this](const QStringList& fFolders) {
            // The chosen folders must be stored before the rebuild, and a failed write keeps
            // RebuildLibrary from starting.
            return TXMLClassic::WriteScanPathsToXML(ProductName, fFolders, false) && RebuildLibrary();
        },
        &newRoot);
    if (!ran)
        return;
    // The new root is stored only after the action has run and the change from the old one is
    // confirmed; otherwise the stored root is not touched here.
    if (ConfirmRootPathChange(oldRoot, newRoot))
        TIOKeeperClass::SetRootPath(DM.LibDBobj, newRoot);
    PumpEvents();
    RefreshAll();
    // Comes last, so that the search index is built from the titles of the rebuilt library.
    SynchronizeFTS();
}

void TMainQuorlinPlayForm::AskEmptyLibrary()
{
    if (!CheckConnected())
        return;
    if (AskQuestion(TDMTrans::strgsLibrary() + " \n" + LibraryFile() + "\n " + tr("is going to be cleared (emptied)") +
                    "\n\n" + tr("We are NOT deleting audio files") + "\n\n") != mrYes)
        return;
    EmptyLibrary();
    RefreshAll();
}

void TMainQuorlinPlayForm::ReIndexAndReload(TSetEnumTags fTags)
{
    // Index first, reload second: the panels would otherwise show the values from before.
    ReIndexLibrary(fTags);
    PumpEvents();
    RefreshAll();
    LibMan->CheckForDuplicateCodes();
}

void TMainQuorlinPlayForm::SynchronizeFTS()
{
    // Its own answer: the index is built whole even when Stop is pressed, and a failure would otherwise pass in silence
    // while the search goes on failing.
    bool built = false;
    // The result is both returned to the progress runner and kept in built. As that starts as
    // false, a task that never ran is reported as a failure too.
    RunWithProgress("FTS", false, false, [this, &built] { return built = LibMan->SynchFTS(); });
    if (!built)
        ShowErrorBox(tr("The search index could not be built again:") + '\n' + LibMan->FTS().FTSFileName());
}

} // namespace quorlin
