/*
 * Builds the window that both programs share, a splitter with the track grid on the left and the
 * tabbed source and help pages on the right. FormActivate brings back labels, layout, page and
 * panel widths, and FormClose puts the last three away again. The widths travel between the two
 * splitters and the settings through OpenPanels, KeepPanelWidths and SetPanelWidths, where zero
 * means a closed panel. The search sources belong to oSources while their frames belong to the
 * tabs, which makes the order of destruction matter. Changes to labels or tag maps end in
 * TagMappingChanged.
 */
#include "trackgrid/ui/UTaggingMainFormClass.h"

#include "albums/UAbstractSearchClass.h"
#include "audio/ui/UAboutLameForm.h"
#include "foundation/UQuorlinUtils.h"
#include "foundation/UUpdateCheck.h"
#include "foundation/ui/UCommands.h"
#include "platform/desktop/ULanguage.h"
#include "reference/ui/format/UCleanCompoSettingForm.h"
#include "reference/ui/format/UCompositioMappingForm.h"
#include "tagio/UTagMaps.h"
#include "tagio/ui/UCustomLabelsForm.h"
#include "tagio/ui/UTagMappingForm.h"
#include "trackgrid/ui/help/UHelpFrames.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace quorlin {

namespace {

constexpr int DefaultRecordPanelWidth = 200;
constexpr int DefaultSourcesWidth = 380;

TLabelsProgram LabelsProgram(TProgram fProgram)
{
    return fProgram == TProgram::Tagger ? TLabelsProgram::Tagger : TLabelsProgram::Ripper;
}

void ShowCleanSettings(QWidget* fOwner)
{
    TCleanCompoSettingForm(fOwner).ShowModal();
}

} // namespace

// The base class takes the settings first, because the grid is then given a reference to them.
// EditWindowLinks runs before oProgram has its value, so it may only bind this and must leave
// reading members to the callbacks.
TTaggingMainForm::TTaggingMainForm(TProgram fProgram, std::unique_ptr<TQuorlinSettings> fSettings,
                                   std::unique_ptr<TTrackStore> fStore)
    : TMainFormBase(fProgram, std::move(fSettings)),
      Grid(new TTrackGridFrame(std::move(fStore), Settings<TQuorlinSettings>(), EditWindowLinks())),
      PCService(new QTabWidget), Workspace(new QSplitter(this)), Flavors(*this, fProgram, *Grid), oProgram(fProgram)
{
    LoadTagMaps();
    PCService->setObjectName("PCService");
    PCService->setAccessibleName(tr("Album sources and help"));
    // 380 * 2 / 3 gives a minimum of 253 pixels.
    PCService->setMinimumWidth(DefaultSourcesWidth * 2 / 3);
    Workspace->addWidget(Grid);
    Workspace->addWidget(PCService);
    // Extra width goes to the grid, which cannot be collapsed. The pages can be dragged shut, and
    // their width is then zero.
    Workspace->setStretchFactor(0, 1);
    Workspace->setCollapsible(0, false);
    statusBar(); // for the commands' hints

    acBiggerFont =
        AddCommand(this, {"acBiggerFont", tr("Bigger font"), "format-font-size-more", {}, QKeySequence::ZoomIn},
                   [this] { SetFontSize(oFontSizer.Bigger()); });
    acSmallerFont =
        AddCommand(this, {"acSmallerFont", tr("Smaller font"), "format-font-size-less", {}, QKeySequence::ZoomOut},
                   [this] { SetFontSize(oFontSizer.Smaller()); });
    acOpenCloseSplitters = AddCommand(this,
                                      {"acOpenCloseSplitters", tr("Open/Close splitters"), "view-split-left-right",
                                       tr("Hide or show the panels beside the grid")},
                                      [this] { OpenCloseSplitters(); });
    acSelectAll = AddCommand(this, {"acSelectAll", tr("Select all"), "edit-select-all", tr("Select all tracks")},
                             [this] { Grid->SelectAll(); });
    // Once every page has its new captions.
    OnLanguageChange(this, [this] { QTimer::singleShot(0, this, [this] { WidenForServiceTabs(); }); });
}

TTaggingMainForm::~TTaggingMainForm()
{
    // The splitter is a child of this window, and the base class would delete it only after
    // oSources and the other members are gone.
    delete Workspace; // before the sources and the settings that it refers to
}

TEditWindowLinks TTaggingMainForm::EditWindowLinks()
{
    return {.CB_PickFromLib = std::bind_front(&TTaggingMainForm::PickFromLibrary, this),
            .CB_ChangeQuorlinClean_Setting = ShowCleanSettings,
            .CB_EditCustomLabels = [this](QWidget* fOwner) { EditCustomLabels(fOwner); }};
}

void TTaggingMainForm::FormActivate()
{
    // The labels have to be loaded before the grid refreshes its captions from them.
    LoadProgramCustomLabels(LabelsProgram(oProgram));
    Grid->RefreshCustomCaptions();
    Grid->LoadIOSettings();
    // The pages must have been added by now, since QTabWidget ignores an index that it has no page
    // for.
    PCService->setCurrentIndex(Grid->Settings.EDSTabNumber);
    OpenPanels();
    Grid->setFocus();
    Flavors.ApplyFlavor();
    CheckCleanAddonUpdate(false);
}

bool TTaggingMainForm::FormClose()
{
    Grid->Settings.EDSTabNumber = PCService->currentIndex();
    KeepPanelWidths();
    Grid->SaveIOSettings();
    return true;
}

TDisplayCDWEBSearchFrame& TTaggingMainForm::AddSourceFrame(std::unique_ptr<TAbstractSearch> fSource,
                                                           const QString& fName, const QString& fCaption)
{
    // The list owns the source and the frame refers to it. As the list holds pointers, the source
    // keeps its address when more sources are added.
    auto* frame = new TDisplayCDWEBSearchFrame(*oSources.emplace_back(std::move(fSource)));
    frame->setObjectName(fName);
    PCService->addTab(frame, fCaption);
    return *frame;
}

void TTaggingMainForm::AddHelpPage()
{
    const TTagListHelpArray topics = oProgram == TProgram::Tagger ? TTagListHelpArray{98, 58, 95, 58, 58} //
                                                                  : TTagListHelpArray{};
    auto* pages = new QTabWidget;
    pages->setObjectName("PCHowTO");
    pages->setDocumentMode(true);
    pages->addTab(new THowToPrequFrame(oProgram), tr("Prerequisites"));
    pages->addTab(new THowToToolsFrame(oProgram), tr("Tools at your disposal"));
    pages->addTab(new TTagListFrame(oProgram, topics), tr("Metadata fields"));
    PCService->addTab(pages, tr("How to"));
}

QMenu* TTaggingMainForm::AddCleanMenu()
{
    QMenu* menu = menuBar()->addMenu(tr("Quorlin &Clean"));
    menu->addActions(
        {Grid->Clean.acQuorlinClean, Grid->Clean.acQCleanAutoSelectComposers, Grid->Clean.acListComposers});
    menu->addSeparator();
    menu->addAction(AddCommand(
        this, {"mmSetQuorlinClean", tr("Settings"), "configure", tr("How compositions and performers are written")},
        [this] { ShowCleanSettings(this); }));
    menu->addAction(AddCommand(this, {"mmCheckCleanUpdate", tr("Check Quorlin Clean update")},
                               [] { CheckCleanAddonUpdate(true); }));
    return menu;
}

QMenu* TTaggingMainForm::TagMappingMenu()
{
    auto* menu = new QMenu(tr("Tag mapping"), this);
    menu->addAction(AddCommand(this, {"mmCustomtags", tr("Custom tags")}, [this] { EditCustomLabels(this); }));
    menu->addAction(AddCommand(this, {"mmStandardtags", tr("Standard tags")}, [this] { EditTagMapping(); }));
    return menu;
}

QMenu* TTaggingMainForm::AddHelpMenuWithTutorials(const QList<std::pair<QString, QString>>& fTutorials)
{
    auto* videos = new QMenu(tr("Tutorials (video online)"), this);
    // The name is copied into the command, which may be chosen long after the list of tutorials is
    // gone.
    for (const auto& [caption, name] : fTutorials)
        videos->addAction(AddCommand(this, {"sm" + name, caption}, [name] { OpenTutorial(name); }));
    videos->addAction(AddCommand(this, {"smOthers", tr("Others")}, OpenVideosPage));
    QMenu* menu = AddHelpMenu({videos->menuAction()});
    menu->addAction(AddCommand(this, {"acAboutLame", tr("About LAME")}, TAboutLameForm::ShowAbout));
    return menu;
}

void TTaggingMainForm::AddMenuButton(QToolBar& fBar, QMenu* fMenu)
{
    fBar.addAction(fMenu->menuAction());
    // The bar creates the button when the action is added, so this lookup has to come second.
    // InstantPopup makes a click anywhere on the button open the menu.
    auto* button = static_cast<QToolButton*>(fBar.widgetForAction(fMenu->menuAction()));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void TTaggingMainForm::SetFontSize(int fPoints)
{
    oFontSizer.SetSize(fPoints);
    // The size is read back from the font sizer, so that the grid and the pages get the size it
    // has settled on, which need not be fPoints.
    Grid->SetFontSize(FontSize());
    for (TDisplayCDWEBSearchFrame* page : PCService->findChildren<TDisplayCDWEBSearchFrame*>())
        page->SetFontSize(FontSize());
}

// Returns the connection only if a library was named, it could be connected and the pick
// succeeded. The first step that fails keeps the later ones from running, and an empty library
// name needs no message here because LibraryToPickFrom has already told the user.
std::optional<QString> TTaggingMainForm::PickFromLibrary(TEnumTags fTag, const QString& fSearch, TDataset& fItems)
{
    const QString library = LibraryToPickFrom();
    const auto connected = library.isEmpty() ? std::nullopt : DM.DBConnection(library);
    return connected && DM.PickFromLibOther(fTag, fSearch, fItems) ? connected : std::nullopt;
}

void TTaggingMainForm::EditCustomLabels(QWidget* fOwner)
{
    const TLabelsEdit edit = TCustomLabelsLibForm::EditLabels(fOwner, LabelsProgram(oProgram), CompositionMapEditor());
    if (!edit)
        return;
    Grid->RefreshCustomCaptions();
    if (!edit.TagChanged)
        return;
    // An edit window that is still open refers to its rows, which must not be replaced meanwhile.
    auto* poll = new QTimer(this);
    // Looks again every 100 ms until no modal window is open and no long operation runs.
    connect(poll, &QTimer::timeout, this, [this, poll] {
        if (QApplication::activeModalWidget() || TLongOperation::IsRunning())
            return;
        // Stopping comes first, so that the timer cannot fire again if TagMappingChanged handles
        // events. The timer is deleted later because its own signal is still being handled.
        poll->stop();
        poll->deleteLater();
        TagMappingChanged();
    });
    poll->start(100);
}

void TTaggingMainForm::EditTagMapping()
{
    TTagMappingForm form(this);
    if (oProgram == TProgram::Ripper)
        form.HideWMA();
    if (form.EditTagMaps())
        TagMappingChanged();
}

// A closed panel has a width of zero, which is not stored. The settings so keep the last open
// width, and OpenPanels can return to it.
void TTaggingMainForm::KeepPanelWidths()
{
    if (const int left = Grid->sizes().first(); left > 0)
        Grid->Settings.SplitPosLeft = left;
    if (const int right = Workspace->sizes().last(); right > 0)
        Grid->Settings.SplitPosRight = right;
}

void TTaggingMainForm::SetPanelWidths(int fLeft, int fRight)
{
    // With a workspace of 1200, a right panel of 380, a left one of 200 and handles of 5 pixels,
    // the grid side gets 815 and the tracks 610. The lower limit of 1 keeps the sizes positive in
    // a narrow window.
    const int gridSide = std::max(1, Workspace->width() - Workspace->handleWidth() - fRight);
    // The outer splitter goes first because it resizes the grid, whose own width is divided only
    // after that.
    Workspace->setSizes({gridSide, fRight});
    Grid->setSizes({fLeft, std::max(1, gridSide - Grid->handleWidth() - fLeft)});
}

void TTaggingMainForm::OpenPanels()
{
    const TQuorlinSettings& settings = Grid->Settings;
    // Until the user sets it, the pages beside the grid are wide enough for all their tabs, also in French.
    const int sourcesWidth = std::max(DefaultSourcesWidth, ServiceTabsWidth());
    // Zero or less in the settings stands for a width that has not been stored yet.
    SetPanelWidths(settings.SplitPosLeft > 0 ? settings.SplitPosLeft : DefaultRecordPanelWidth,
                   settings.SplitPosRight > 0 ? settings.SplitPosRight : sourcesWidth);
}

int TTaggingMainForm::ServiceTabsWidth() const
{
    return PCService->tabBar()->sizeHint().width() + 12;
}

void TTaggingMainForm::WidenForServiceTabs()
{
    // A width fitted to the tabs of one language may hide a tab of a longer one behind the scroll arrows; the
    // grid gives up what they lack, as long as it keeps most of its room.
    const QList<int> sizes = Workspace->sizes();
    // Pages that are closed stay closed, and a window not yet shown gets its widths from
    // OpenPanels.
    if (!isVisible() || sizes.size() != 2 || sizes.last() <= 0)
        return;
    // If the tabs need 460 pixels and the pages have 400, 60 are lacking. A grid of 800 may give
    // up less than 200, so the pages grow to 460; a grid of 240 may give up less than 60, so
    // nothing changes. The record panel keeps its width, and the tracks make room.
    const int lacking = ServiceTabsWidth() - sizes.last();
    if (lacking > 0 && lacking < sizes.first() / 4)
        SetPanelWidths(Grid->sizes().first(), sizes.last() + lacking);
}

// Opens the panels only when both are closed. If one is still open, the command closes it too, and
// the next call opens both.
void TTaggingMainForm::OpenCloseSplitters()
{
    if (Grid->sizes().first() == 0 && Workspace->sizes().last() == 0)
        return OpenPanels();
    // The widths have to be kept before they become zero, or there would be nothing to return to.
    KeepPanelWidths();
    // QSplitter hides a widget of size zero, even one with a minimum width such as PCService.
    SetPanelWidths(0, 0);
}

} // namespace quorlin
