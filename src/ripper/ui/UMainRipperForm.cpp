/*
 * Builds the ripper's main window, whose Tagging and Ripping tabs share one drive object. A disc
 * change reported by the tagging tab blanks the four search pages and starts the lookups, and the
 * tracks that a source delivers go into the disc held by that tab. The ripping tab is handed the
 * disc when it comes to the front or when the track table is reset while it is there, and gets the
 * tags only if they are saved.
 */
#include "ripper/ui/UMainRipperForm.h"

#include "albums/ui/UDisplayCDWEBSearchTracksFrame.h"
#include "albums/ui/UITunesClipForm.h"
#include "albums/ui/USearchAlbumInputForm.h"
#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyText.h"
#include "foundation/UQuorlinUtils.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UQuorlinMessages.h"
#include "platform/desktop/UProgramMessages.h"
#include "ripper/ui/URipFilesFrame.h"
#include "ripper/ui/URipLibraryFrame.h"
#include "ripper/ui/UTagFilesFrame.h"

#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace quorlin {

std::unique_ptr<TMainRipperForm> TMainRipperForm::Create()
{
    auto drives = std::make_unique<TBassCDToAudioFile>();
    // The constructor takes over this same object, so the window starts with the drives already
    // listed.
    if (drives->ListDrives())
        return std::unique_ptr<TMainRipperForm>(new TMainRipperForm(std::move(drives)));
    // The bare fact leaves a newcomer guessing: say what would let the ripper start.
    ShowErrorBox(TDMTrans::strgsNodrive() + "\n\n" +
                 tr("The ripper reads audio CDs from a drive of this computer. Connect one, then start the ripper "
                    "again."));
    return nullptr;
}

// The members are initialised in the order of their declaration. The drive comes first because
// both frames bind to *oBassCD; fBassCD is empty once it has been moved from.
TMainRipperForm::TMainRipperForm(std::unique_ptr<TBassCDToAudioFile> fBassCD)
    : TTaggingMainForm(TProgram::Ripper, std::make_unique<TQuorlinSettingsRipper>()), oBassCD(std::move(fBassCD)),
      oGD3(AddSourcePage<TGD3Search>("WEBFrameGD3", "GD3")),
      oFreeDB(AddSourcePage<TFreeDBSearchClass>("WEBFrameFreeDB", "FreeDB")),
      oAmazon(AddSourcePage<TAmazonSearch>("WEBFrameAmazon", "Amazon")),
      oItunes(AddSourcePage<TItunesSearchClass>("WEBFrameClip", tr("Clipboard"))), PC(new QTabWidget),
      TagFilesFrame1(new TTagFilesFrame(*oBassCD, *Grid, Workspace)),
      RipFilesFrame1(new TRipFilesFrame(*oBassCD, Settings<TQuorlinSettingsRipper>(), DM))
{
    AddHelpPage();
    PC->setObjectName("PC");
    PC->setDocumentMode(true);
    PC->addTab(TagFilesFrame1, tr("Tagging"));
    PC->addTab(RipFilesFrame1, tr("Ripping"));
    setCentralWidget(PC);
    BuildMenus();
    FillToolBar();
    SetFontSize(Settings<TQuorlinSettingsRipper>().FontSize);

    ConnectSource(oGD3.Source, oGD3.Frame, &TMainRipperForm::SearchGD3);
    ConnectSource(oFreeDB.Source, oFreeDB.Frame, &TMainRipperForm::SearchFreeDB);
    ConnectSource(oAmazon.Source, oAmazon.Frame, &TMainRipperForm::SearchAmazon);
    ConnectSource(oItunes.Source, oItunes.Frame, &TMainRipperForm::PasteTrackList);
    // Asks the drive when the source needs the id and not now, so a disc changed in the meantime
    // is the one looked up.
    oFreeDB.Source.CB_CDDeviceQuery = [this] { return oBassCD->GetFreeDBCDID(true); };
    // Both pages share one callback, bound to the address of the tagging frame's Disc, so a cover
    // goes to that object and not to a copy.
    oGD3.Frame.TracksFrame->CB_GetURL = oAmazon.Frame.TracksFrame->CB_GetURL =
        std::bind_front(&TDiscTracks::SetCover, &TagFilesFrame1->Disc);

    // The ripping tab calls this only after a rip that ended without problems.
    RipFilesFrame1->CB_EjectCD = [this] { TagFilesFrame1->LoadOrEject(); };
    connect(TagFilesFrame1, &TTagFilesFrame::DiscChanged, this, &TMainRipperForm::LookUpDisc);
    connect(&Grid->Table, &TTrackTable::modelReset, this, &TMainRipperForm::ShowDiscToRip);
    // Connected after the tabs and menus are built. The first tab added is the current one and new
    // actions start enabled, so the window needs no call to PCChange to begin with.
    connect(PC, &QTabWidget::currentChanged, this, &TMainRipperForm::PCChange);
}

void TMainRipperForm::BuildMenus()
{
    QMenu* file = AddFileMenu();
    file->addMenu(Flavors.ChooseMenu);
    file->addActions({Flavors.acRegisterFlavors, Flavors.acUnregisterFlavors});
    file->addSeparator();
    file->addActions(
        {TagFilesFrame1->acLoadEject, TagFilesFrame1->AcPlay, TagFilesFrame1->acSave, Grid->Edit.acExplore});
    file->addAction(AddCommand(this, {"mmListISRC", tr("List the ISRC codes")}, [this] {
        ShowInformationBox(TagFilesFrame1->Disc.GridHasData() ? TagFilesFrame1->Disc.GetAllISRC()
                                                              : tr("No CD tracks Loaded"));
    }));
    file->addSeparator();
    file->addAction(ExitCommand());

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addActions({Grid->Edit.acManualEdit, Grid->Edit.acTextProc, Grid->Clean.AcClearSkipped});
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addActions(Grid->View.All());
    view->addSeparator();
    view->addActions({acOpenCloseSplitters, acBiggerFont, acSmallerFont});
    BuildLibraryMenu();
    AddSuiteMenu();
    AddCleanMenu();
    menuBar()->addMenu(tr("&Settings"))->addMenu(TagMappingMenu());
    AddLanguageMenu();
    AddHelpMenuWithTutorials({{tr("Computer audio basics"), "audiobasics"},
                              {tr("Ripping basics"), "rippingbasics"},
                              {tr("Part 1: getting started"), "ripper1"},
                              {tr("Part 2: the data sources"), "ripper2"},
                              {tr("Part 3: advanced tools"), "ripper3"},
                              {tr("Part 4: tagging a classical CD"), "ripper4"},
                              {tr("Data sharing across the suite"), "datasharing"}});
    // The action of a menu stands for the menu as a whole: disabling it makes everything below
    // Edit or View unreachable from the menu bar.
    oTaggingCommands = {TagFilesFrame1->AcPlay, edit->menuAction(), view->menuAction(), Grid->Clean.acQuorlinClean};
}

void TMainRipperForm::BuildLibraryMenu()
{
    // The commands capture this reference, which names the frame itself, so they stay valid after
    // the function has returned.
    TRipLibraryFrame& library = RipFilesFrame1->Library();
    menuBar()
        ->addMenu(tr("&Library"))
        ->addActions({AddCommand(this, {"mmSetLib", tr("Set target library"), "document-open"},
                                 [&library] { library.SelectLibrary(); }),
                      AddCommand(this, {"mmCreatenew", tr("Create a new one"), "document-new"},
                                 [&library] { library.CreateLibrary(); })});
}

void TMainRipperForm::FillToolBar()
{
    // The commands are added to the bar that the tagging frame built, behind its own. They
    // therefore show on that tab only.
    QToolBar& bar = *TagFilesFrame1->ToolBar;
    bar.addSeparator();
    // With their captions, the French ones would not fit beside the drive's commands.
    for (QAction* command : {acSelectAll, Grid->Edit.acManualEdit, Grid->Clean.acQuorlinClean})
        bar.addWidget(CommandButton(command, Qt::ToolButtonIconOnly));
    AddMenuButton(bar, Grid->Edit.ComposerMenu);
    AddMenuButton(bar, Grid->Edit.PerformersMenu);
    bar.addSeparator();
    for (QAction* command : {acOpenCloseSplitters, acBiggerFont, acSmallerFont})
        bar.addWidget(CommandButton(command, Qt::ToolButtonIconOnly));
}

void TMainRipperForm::FormActivate()
{
    TTaggingMainForm::FormActivate();
    TagFilesFrame1->LoadCD();
    // The output setting matters only while a player is running, so it is looked up second. This
    // is a notice; nothing is blocked by it.
    if (IsProcessRunning(TRole::Player) && PlayerOutputNotDirectSound()) {
        ShowInformationBox(tr("The Quorlin Player is running, and with output set to ALSA or JACK\n"
                              "It may keep the sound device to itself, so that the tracks of a CD cannot be played\n"
                              "Please close the player or set its output to the default device"));
    }
}

bool TMainRipperForm::FormClose()
{
    // The question comes before any other step, so that a refusal leaves playback and settings
    // untouched. It is skipped when no disc is loaded or its tags are saved; any answer but Yes
    // keeps the window open.
    const TDiscTracks& disc = TagFilesFrame1->Disc;
    if (disc.GridHasData() && !disc.SaveCDTagData() &&
        AskQuestion(tr("The tags of this disc are not saved. Close anyway?")) != mrYes)
        return false;
    TagFilesFrame1->StopPlay();
    // Options and library live in the ripping tab's controls until here; the base class is called
    // last, when the settings hold the values of this session.
    RipFilesFrame1->SaveIOSettings();
    Settings<TQuorlinSettingsRipper>().FontSize = FontSize();
    return TTaggingMainForm::FormClose();
}

QString TMainRipperForm::LibraryToPickFrom()
{
    return RipFilesFrame1->Library().RequireLibraryFile();
}

void TMainRipperForm::PCChange()
{
    const bool isTagging = PC->currentWidget() == TagFilesFrame1;
    for (QAction* command : std::as_const(oTaggingCommands))
        command->setEnabled(isTagging);
    // Returns at once on the Tagging tab; on the Ripping tab it hands over the disc with any edits
    // saved since the last visit.
    ShowDiscToRip();
}

// Serves both the change of tab and the reset of the track table. While another tab is in front it
// does nothing, as the change to the Ripping tab will call it again.
void TMainRipperForm::ShowDiscToRip()
{
    if (PC->currentWidget() != RipFilesFrame1)
        return;
    // Playback and ripping use the same drive, so playback ends before the disc is offered for a
    // rip.
    TagFilesFrame1->StopPlay();
    // The rip takes its tags from the disc's file, so what is not saved is not offered.
    if (const TDiscTracks& disc = TagFilesFrame1->Disc; disc.SaveCDTagData())
        RipFilesFrame1->ShowDisc(disc.DiscId(), Grid->Table.Records());
    else
        RipFilesFrame1->ShowDisc({}, {});
}

void TMainRipperForm::ConnectSource(TAbstractSearch& fSource, TDisplayCDWEBSearchFrame& fFrame,
                                    void (TMainRipperForm::*fGetData)())
{
    connect(&fFrame, &TDisplayCDWEBSearchFrame::GetDataClicked, this, fGetData);
    // The kind of service is copied into the callback, and fTagSet arrives by value, so taking the
    // picture out of it does not alter the caller's set.
    fSource.CB_ReceiveTracksInfo = [this, kind = fSource.EnumService](const QByteArray& fTracks, TSetEnumTags fTagSet) {
        // The others have no cover with an address of its own.
        if (kind != esAmazon)
            fTagSet.Exclude(etPictureFileName);
        // Refers to the stored setting itself and not to a copy of it.
        if (bool& showNotice = Grid->Settings.MSGTrackSortOrder)
            ShowReorderTracksNotice(this, showNotice);
        TagFilesFrame1->Disc.ReadTracksFromSearchServices(fTracks, fTagSet);
    };
}

void TMainRipperForm::LookUpDisc()
{
    // The pages are blanked even when no disc is loaded, so that results for the former disc do
    // not remain beside the new one. Only FreeDB and GD3 are then asked without a click, each if
    // it is set up.
    for (TDisplayCDWEBSearchFrame* page : {&oGD3.Frame, &oFreeDB.Frame, &oAmazon.Frame, &oItunes.Frame})
        page->Blank();
    if (TagFilesFrame1->Disc.GridHasData() && oFreeDB.Source.IsSetUp())
        SearchFreeDB();
    if (oGD3.Source.IsSetUp())
        SearchGD3();
}

void TMainRipperForm::SearchGD3()
{
    // The id is read from the drive for each search, whether it starts by itself or by a click.
    // Without loaded tracks or without an id the search is not started.
    oGD3.Source.CDID = oBassCD->GetTOC();
    if (TagFilesFrame1->Disc.GridHasData() && !oGD3.Source.CDID.isEmpty())
        oGD3.Frame.Search();
}

void TMainRipperForm::SearchFreeDB()
{
    oFreeDB.Frame.Search();
}

void TMainRipperForm::SearchAmazon()
{
    // The album shown on the FreeDB page is proposed as keywords, without its accents: "Élégie"
    // becomes "Elegie". If the dialog is refused, the Amazon source keeps its former index and
    // keywords.
    QString keywords = RemoveDiacritics(oFreeDB.Frame.CurrentAlbum());
    if (!TSearchAlbumInputForm::LookAmazon(this, keywords, aLastSearchClassical))
        return;
    oAmazon.Source.SetMusicSearchIndex(aLastSearchClassical);
    oAmazon.Source.SetKeyWords(keywords);
    oAmazon.Frame.Search();
}

void TMainRipperForm::PasteTrackList()
{
    // The dialog works on the same source object that the page displays; without a Yes, no new
    // list is shown.
    if (TITunesClipForm(this, oItunes.Source).ShowModal() == mrYes)
        oItunes.Frame.ListFoundCDsInFrame();
}

} // namespace quorlin
