/*
 * Takes one album source from the search to the sending of its tracks. Search runs the source,
 * ListFoundCDsInFrame copies its FoundCDs into the upper list, and a change of row makes
 * ShowFoundAlbum look up that album and pass it to TracksFrame below. The source carries the
 * shared state: ItemId must be set before a lookup, CDx holds its result, and SendTracks puts the
 * tracks of the grid back into CDx. Rows of oRows and entries of oAlbums keep the same order, so
 * one row number serves both.
 */
#include "albums/ui/UDisplayCDWEBSearchFrame.h"

#include "albums/ui/UAlbumTracksGridClass.h"
#include "albums/ui/UDisplayCDWEBSearchTracksFrame.h"
#include "albums/ui/UServiceLooks.h"
#include "foundation/UMessageService.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/ULockWindowSaverClass.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UProcesses.h"
#include "platform/widgets/USkins.h"
#include "reference/ui/UAudioDataItemsCheckForm.h"

#include <QHeaderView>
#include <QSplitter>
#include <QStandardItemModel>
#include <QToolBar>
#include <QToolButton>

namespace quorlin {

namespace {

// The header labels in BuildList and the cells in ListFoundCDsInFrame are given by position, so
// all three orders must change together.
enum TColumn { colRow, colGenre, colAlbum, colYear, colLabel, colArtist, colASIN, colURL };

// The tool bar creates the button only when the action is added, so it can be looked up only
// afterwards. InstantPopup opens the menu at a click, without the delay that is the default.
void AddMenuButton(QToolBar& fBar, QMenu* fMenu)
{
    fBar.addAction(fMenu->menuAction());
    if (auto* button = qobject_cast<QToolButton*>(fBar.widgetForAction(fMenu->menuAction())))
        button->setPopupMode(QToolButton::InstantPopup);
}

} // namespace

TDisplayCDWEBSearchFrame::TDisplayCDWEBSearchFrame(TAbstractSearch& fService, QWidget* fParent)
    : QWidget(fParent), Service(fService), TracksFrame(new TDisplayCDWEBSearchTracksFrame(fService.EnumService)),
      oList(new TGroupingGrid), oRows(new QStandardItemModel(this))
{
    BuildList();
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    // The splitter becomes the parent of both widgets and deletes them with itself.
    splitter->addWidget(oList);
    splitter->addWidget(TracksFrame);
    // Extra height goes to the tracks; the sizes below are only the start.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({130, 500});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(BuildToolBar());
    layout->addWidget(splitter, 1);
}

void TDisplayCDWEBSearchFrame::BuildList()
{
    const TServiceLook& look = LookOf(Service.EnumService);
    oRows->setHorizontalHeaderLabels({"#", TagCaption(etGenre), TagCaption(etAlbum), TagCaption(etYear),
                                      TagCaption(etPublisher), TagCaption(etArtist), IdCaption(look), "URL"});
    oList->setObjectName("AlbumsGrid");
    oList->setAccessibleName(tr("Albums found"));
    oList->SetEmptyHint(Service.EnumService == esItunes
                            ? tr("Copy a track list in another program, then click \"Get data\"")
                            : tr("Click \"Get data\" to look for the album"));
    oList->SetSourceModel(oRows);
    oList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Hidden columns still get their cells, so the column numbers are the same for each service.
    oList->SetColumnVisible(colGenre, look.Genre);
    oList->SetColumnVisible(colYear, look.Year);
    oList->SetColumnVisible(colURL, look.Browse);
    oList->SetLastColumnFills();
    oList->FitColumns();
    // A lookup waits for the network, which must not happen in the middle of the click.
    connect(
        oList, &TGroupingGrid::CurrentRowChanged, this,
        [this] { TLongOperation::WhenIdle(this, [this] { ShowFoundAlbum(); }); }, Qt::QueuedConnection);
}

QToolBar* TDisplayCDWEBSearchFrame::BuildToolBar()
{
    auto* update = new QMenu(tr("Update tags"), this);
    update->setIcon(ThemeIcon("tag-edit"));
    update->menuAction()->setToolTip(tr("Copy and save tags from the data source to your audio files"));
    // Nothing is sent when ChooseFields gives no set, as happens for an album without tracks.
    update->addAction(AddCommand(this, {"Onlycertaincolums1", tr("Only certain columns")}, [this] {
        if (const auto fields = ChooseFields({}))
            SendTracks(*fields);
    }));
    update->addAction(AddCommand(this, {"CopyTracks1", tr("All the fields")}, [this] {
        if (CheckHasTracks())
            SendTracks(AllTags);
    }));
    update->addAction(
        AddCommand(this, {"CopyColumnToClipboard", tr("Copy selected records to clipboard"), "edit-copy"}, [this] {
            if (const auto fields = ChooseFields(tr("Select Columns")))
                TracksFrame->CopySelectedRecords(*fields);
        }));
    // TracksFrame offers its actions as a context menu, so the same submenu serves there and in
    // the tool bar.
    TracksFrame->addAction(update->menuAction());

    const TServiceLook& look = LookOf(Service.EnumService);
    // Copied track lists and disc files are local, so for these two the tooltip does not speak of
    // the internet.
    const bool isOnline = Service.EnumService != esItunes && Service.EnumService != esQuorlin;
    auto* bar = new QToolBar;
    bar->setIconSize({22, 22});
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addAction(AddCommand(
        this, {"ButtGetData", tr("Get data"), "edit-find", isOnline ? tr("Get data from the internet") : QString()},
        [this] { emit GetDataClicked(); }));
    AddMenuButton(*bar, update);
    bar->addSeparator();
    // The page is narrow, so the lesser commands show only their icons.
    const qsizetype firstLesser = bar->actions().size();
    AddMenuButton(*bar, TracksFrame->GroupMenu);
    AddMenuButton(*bar, TracksFrame->ViewMenu);
    if (look.SaveCovers)
        AddMenuButton(*bar, TracksFrame->CoverMenu);
    if (look.Browse) {
        bar->addAction(AddCommand(this,
                                  {"ButtBrowse", tr("Browse selection"), "internet-services",
                                   tr("Go to the Amazon WEB page for the selected CD")},
                                  [this] { BrowseSelection(); }));
    }
    // Reaches the actions added after firstLesser was counted, so a command that should keep its
    // text belongs before that point. Low priority hides the text only in the style with text
    // beside the icon, which is set above.
    for (QAction* action : bar->actions().mid(firstLesser))
        action->setPriority(QAction::LowPriority);
    return bar;
}

bool TDisplayCDWEBSearchFrame::Search()
{
    // The list is filled after a failure too, so albums of an earlier search must not be left
    // here.
    Service.FoundCDs.clear();
    Blank();
    {
        // The block ends the hourglass before a message box can open.
        const auto hourglass = ShowHourglass();
        Service.LoadSearch();
    }
    const bool succeeded = Service.ErrorCode() == srSuccess;
    if (!succeeded && !Service.Err().isEmpty())
        ShowInformationBox(Service.Err());
    ListFoundCDsInFrame();
    return succeeded;
}

// Empties the page but not the source: ListFoundCDsInFrame calls this and then still reads
// Service.FoundCDs.
void TDisplayCDWEBSearchFrame::Blank()
{
    oAlbums.clear();
    // No row has this number, so the first album of the next list is looked up even if row 0 was
    // shown before.
    oShownRow = -1;
    oRows->setRowCount(0);
    oList->ClearFilters();
    TracksFrame->Blank();
}

void TDisplayCDWEBSearchFrame::ListFoundCDsInFrame()
{
    Blank();
    // SelectedAlbum points into this copy, not into the list of the source.
    oAlbums = Service.FoundCDs;
    for (const TCDRecord& album : std::as_const(oAlbums)) {
        QList<QStandardItem*> cells;
        for (const QString& text : {QString::number(oRows->rowCount() + 1), album.Genre, album.Album, album.ReleaseYear,
                                    album.Publisher, album.Artist, album.ASIN, album.DetailURL})
            cells.append(new QStandardItem(text));
        oRows->appendRow(cells);
    }
    oList->FitColumns();
    // If this signals a change of row, the signal arrives later through the queue. By then the
    // direct call below has set oShownRow, and the second call returns at once.
    oList->SetCurrentRow(0);
    ShowFoundAlbum();
}

// The pointer holds only until oAlbums is filled or cleared again. It is null without a current
// row.
const TCDRecord* TDisplayCDWEBSearchFrame::SelectedAlbum() const
{
    const int row = oList->CurrentRow();
    return row >= 0 && row < oAlbums.size() ? &oAlbums[row] : nullptr;
}

QString TDisplayCDWEBSearchFrame::CurrentAlbum() const
{
    const TCDRecord* album = SelectedAlbum();
    return album ? (album->Album + ' ' + album->Artist).trimmed() : QString();
}

void TDisplayCDWEBSearchFrame::ShowFoundAlbum()
{
    const TCDRecord* album = SelectedAlbum();
    // A repeated call for the same row ends here, which saves a lookup and keeps corrections made
    // in the grid.
    if (!album || oList->CurrentRow() == oShownRow)
        return;
    // Set before the lookup, so a failed one is not repeated for the same row until another row or
    // a new list was shown.
    oShownRow = oList->CurrentRow();
    // Whatever happens, the tracks of the album before must not pass for this one's.
    TracksFrame->Blank();
    // Genre "rock" and id "1234" give "rock 1234"; trimming removes the space when one of them is
    // missing.
    Service.ItemId = (album->Genre + ' ' + album->ASIN).trimmed();
    // The disc file source goes on without an id, because its lookup reads the chosen file or
    // stream and not ItemId. For the others the tracks stay blank.
    if (Service.ItemId.isEmpty() && Service.EnumService != esQuorlin)
        return;

    const auto hourglass = ShowHourglass();
    if (Service.LoadLookup() == srSuccess)
        TracksFrame->ShowAlbum(Service.CDx, Service.ExportPicture());
    else if (!Service.Err().isEmpty())
        ShowInformationBox(Service.Err());
}

void TDisplayCDWEBSearchFrame::BrowseSelection()
{
    const TCDRecord* album = SelectedAlbum();
    if (!album)
        ShowInformationBox(tr("Select a line first"));
    else if (!IsWebAddress(album->DetailURL))
        ShowInformationBox(tr("I do not know the URL"));
    else
        ShellOpen(album->DetailURL.trimmed());
}

bool TDisplayCDWEBSearchFrame::CheckHasTracks()
{
    const bool hasTracks = TracksFrame->Grid->HasTracks();
    if (!hasTracks)
        ShowInformationBox(tr("There is no data for the tracks of this CD"));
    return hasTracks;
}

std::optional<TSetEnumTags> TDisplayCDWEBSearchFrame::ChooseFields(const QString& fCaption)
{
    // The tracks are checked first, so the dialog does not open when there is nothing to choose
    // from.
    return CheckHasTracks() ? TAudioDataItemsCheckForm::InternetDataChoices(this, oLastChecks, fCaption) : std::nullopt;
}

void TDisplayCDWEBSearchFrame::SendTracks(TSetEnumTags fTags)
{
    // Puts the tracks as they stand in the grid, an open edit included, into the source before it
    // is told to send.
    Service.CDx.TrackList = TracksFrame->Grid->Tracks();
    Service.SendTracks(TracksFrame->Grid->CDNumber(), fTags);
    emit TracksSent(fTags == AllTags);
}

void TDisplayCDWEBSearchFrame::SetFontSize(int fPoints)
{
    // Starts from the frame's own font, so only the size changes. Qt needs a point size above
    // zero.
    QFont sized = font();
    sized.setPointSize(fPoints);
    oList->setFont(sized);
    TracksFrame->Grid->setFont(sized);
}

} // namespace quorlin
