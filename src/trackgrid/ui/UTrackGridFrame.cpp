/*
 * Joins a track store and its table to the grid view, the record panel and the commands that work
 * on them. Commands take their rows from the selection, without those that failed to load, and
 * read or change them through Store, with a progress window when the store has files. The record
 * panel follows the current row through a short timer instead of directly. The grid's layout
 * starts from the default columns, is replaced by LoadIOSettings if a layout file can be read, and
 * is written back by SaveIOSettings.
 */
#include "trackgrid/ui/UTrackGridFrame.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/ui/ULoopInteruptionForm.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "platform/widgets/grid/UGridNavigatorClass.h"
#include "trackgrid/ui/URecordPanelClass.h"
#include "trackgrid/ui/UTrackCellDelegateClass.h"

#include <QHeaderView>

namespace quorlin {

// The table and the grid define these roles separately, and the build stops if their numbers
// differ.
static_assert(TTrackTable::SortRole == GridSortRole && TTrackTable::ColumnKeyRole == GridColumnKeyRole);

namespace {

QString LayoutFile()
{
    return ProgramDataFileName(ProductName, true, "io");
}

TTrackStore::TProgress StepsOf(const std::optional<TProgressScope>& fProgress)
{
    // The function refers to the caller's progress variable and must not outlive it. Without a
    // progress window it answers true at each step, so the work goes on to its end.
    return [&](const QString& fPath, qsizetype fNumber) { return !fProgress || fProgress->Step(fPath, fNumber); };
}

} // namespace

TTrackGridFrame::TTrackGridFrame(std::unique_ptr<TTrackStore> fStore, TQuorlinSettings& fSettings,
                                 const TEditWindowLinks& fLinks)
    : Store(std::move(fStore)), Table(Store->Table), Settings(fSettings), GridView(new TGroupingGrid),
      Panel(new TRecordPanel), Editors(this, TEditorKind::Tagger, fLinks), View(*this), Edit(*this), Clean(*this),
      PopupMenu(new QMenu(this))
{
    GridView->setObjectName("GridView");
    GridView->setAccessibleName(tr("Tracks"));
    GridView->SetSourceModel(&Table);
    GridView->setItemDelegate(new TTrackCellDelegate(*GridView, Table));
    GridView->setContextMenuPolicy(Qt::CustomContextMenu);
    GridView->CB_ChooseColumns = [this] { View.acShowhidecolumns->trigger(); };
    View.AutomaticCount(false);
    SetDefaultColumns();
    FillPopupMenu();

    auto* gridSide = new QWidget;
    auto* layout = new QVBoxLayout(gridSide);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(GridView);
    layout->addWidget(new TGridNavigator(*GridView));
    addWidget(Panel);
    addWidget(gridSide);
    setStretchFactor(1, 1);
    setCollapsible(1, false);
    setFocusProxy(GridView);

    connect(GridView, &TGroupingGrid::RowActivated, Edit.acManualEdit, &QAction::trigger);
    connect(GridView, &QWidget::customContextMenuRequested, this,
            [this](QPoint fPoint) { PopupMenu->popup(GridView->viewport()->mapToGlobal(fPoint)); });
    FollowCurrentRow();
}

void TTrackGridFrame::SetDefaultColumns()
{
    // The first ones tell the works of a classical album apart, and who plays them. Widths are in pixels.
    constexpr std::pair<int, int> shown[] = {
        {etTrackNumber, 64},  {tcQCleanComposers, 26}, {etComposer, 160},        {tcQCleanComposition, 26},
        {etComposition, 210}, {etTitle, 210},          {tcQCleanPerformers, 26}, {etAlbumArtists, 220},
        {etAlbum, 200},       {etCDNumber, 48},        {tcPlayingTime, 64},      {etYear, 64},
        {etGenre, 130},       {etEpoque, 130},         {etArtist, 160},          {tcHasPicture, 76},
        {tcFileName, 220},    {tcFileDir, 280}};
    QHeaderView& header = *GridView->horizontalHeader();
    header.setMinimumSectionSize(24);
    // Columns missing from the list above are hidden too, but get a usable width for when the user
    // shows them.
    for (int column = 0; column < Table.columnCount(); ++column) {
        GridView->setColumnWidth(column, 120);
        GridView->SetColumnVisible(column, false);
    }
    int place = 0;
    for (const auto& [column, width] : shown) {
        // A column that is left out here uses up no place, because place is raised only by a move.
        if (!Store->HasFiles() && (column == tcHasPicture || column == tcFileName || column == tcFileDir))
            continue;
        GridView->SetColumnVisible(column, true);
        GridView->setColumnWidth(column, width);
        // moveSection expects positions on the screen, and each move may shift other columns, so
        // the present position is looked up anew. Moving a column from position 7 to 0 shifts
        // those at 0 to 6 by one.
        header.moveSection(header.visualIndex(column), place++);
    }
}

void TTrackGridFrame::FillPopupMenu()
{
    PopupMenu->setObjectName("GridPopup");
    PopupMenu->addActions({Edit.acManualEdit, Edit.acTextProc, Clean.acQuorlinClean, Clean.AcClearSkipped});
    PopupMenu->addSeparator();
    PopupMenu->addMenu(Edit.CompositionMenu);
    PopupMenu->addActions({Edit.acCopyComposer2Artist, Edit.acFormatAlbumArtists, Edit.acPropercapitalization});
    PopupMenu->addSeparator();
    PopupMenu->addActions(View.All());
    PopupMenu->addSeparator();
    PopupMenu->addAction(Edit.acExplore);
}

void TTrackGridFrame::FollowCurrentRow()
{
    // A cover takes a while to load, so the panel follows only once the user has stopped moving.
    auto* pause = new QTimer(this);
    pause->setSingleShot(true);
    pause->setInterval(60);
    connect(pause, &QTimer::timeout, this, [this, pause] {
        // Tries again 60 ms later while something long is running, which includes the loading of a
        // cover further down.
        if (TLongOperation::IsRunning())
            return pause->start();
        const TTrackRow* row = CurrentRow();
        // The row is copied because events handled during a download may change the table, and a
        // pointer into it would then no longer hold.
        const std::optional<TAudioDataRead> track = row ? std::optional<TAudioDataRead>(*row) : std::nullopt;
        const TLongOperation loading; // a download handles events
        Panel->ShowTrack(track ? &*track : nullptr);
    });
    // Starting a running timer begins its interval anew, so a burst of changes leads to one
    // refresh, 60 ms after the last of them.
    const auto follow = [pause] { pause->start(); };
    connect(GridView, &TGroupingGrid::CurrentRowChanged, pause, follow);
    connect(&Table, &TTrackTable::dataChanged, pause, follow);
    connect(&Table, &TTrackTable::headerDataChanged, pause, follow);
    connect(&Table, &TTrackTable::modelReset, pause, follow);
    OnLanguageChange(pause, follow);
}

// The result can be empty although something is selected, namely when the selection holds only
// group headers or rows that failed.
QList<int> TTrackGridFrame::CollectSelection() const
{
    QList<int> rows = GridView->SelectedRows();
    rows.removeIf([this](int fRow) { return Table[fRow].Failed; });
    return rows;
}

QList<int> TTrackGridFrame::SelectionOrAll()
{
    // A selected group header is no request for the whole grid.
    if (GridView->SelectedRows().isEmpty() && !GridView->selectionModel()->hasSelection()) {
        // The groups are dissolved first, so that the selection then made consists of tracks and
        // not of headers.
        View.UngroupAll();
        SelectAll();
    }
    return CollectSelection();
}

void TTrackGridFrame::SelectAll()
{
    GridView->selectAll();
    GridView->setFocus();
}

// The pointer leads into the table and holds only until its rows change, so copy the row before
// handling events.
const TTrackRow* TTrackGridFrame::CurrentRow() const
{
    const int row = GridView->NearestRow();
    return row < 0 ? nullptr : &Table[row];
}

bool TTrackGridFrame::CheckSelection() const
{
    if (!CollectSelection().isEmpty())
        return true;
    ShowInformationBox(tr("Please select some tracks"));
    return false;
}

void TTrackGridFrame::ShowReadError(const QString& fPath)
{
    const QString text = tr("You selected a group header line") + '\n' + tr("or the file has moved");
    ShowInformationBox(fPath.isEmpty() ? text : text + "\n\n" + fPath);
}

// Returns all the rows or none: a stop by the user or a failed row gives nullopt, while an empty
// list of rows gives an empty result. A single row is read without a progress window.
std::optional<TAudioDataList> TTrackGridFrame::ReadRows(const QList<int>& fRows, const QString& fCaption)
{
    std::optional<TProgressScope> progress;
    if (Store->HasFiles() && fRows.size() > 1)
        progress.emplace(this, fCaption.isEmpty() ? tr("Reading Audio files metadata") : fCaption);
    const TAudioDataList records = Store->ReadRows(fRows, StepsOf(progress));
    if (records.size() == fRows.size())
        return records;
    // The answer is fetched while the progress scope still exists, and the scope is closed before
    // the message appears.
    const bool wasStopped = TLoopInteruptionForm::GetStop();
    progress.reset();
    if (!wasStopped)
        ShowReadError(Table[fRows[records.size()]].FilePath);
    return std::nullopt;
}

QList<int> TTrackGridFrame::ChangeRows(const QString& fCaption, const QList<int>& fRows,
                                       const TTrackStore::TChange& fChange)
{
    std::optional<TProgressScope> progress;
    if (Store->HasFiles() && !fRows.isEmpty())
        progress.emplace(this, fCaption);
    return Store->ChangeRows(fRows, fChange, StepsOf(progress));
}

void TTrackGridFrame::RunOnSelection(const QString& fCaption, const std::function<void(TAudioDataWrite&)>& fChange)
{
    if (CheckSelection()) {
        // Statuses are cleared just for the rows that ChangeRows returns, not for the whole
        // selection. If no track is selected, CheckSelection has told the user and nothing is
        // changed.
        Table.ClearStatuses(
            ChangeRows(fCaption, CollectSelection(), [&](int, TAudioDataWrite& fRecord) { fChange(fRecord); }));
    }
}

void TTrackGridFrame::LoadPickData(const TFlavorRec& fFlavor)
{
    oFlavor = fFlavor.Caption;
    Editors.UseFlavor(fFlavor);
}

void TTrackGridFrame::RefreshCustomCaptions()
{
    Table.RefreshCustomCaptions();
}

void TTrackGridFrame::SetFontSize(int fPoints)
{
    QFont sized = GridView->font();
    sized.setPointSize(fPoints);
    GridView->setFont(sized);
    Panel->setFont(sized);
}

void TTrackGridFrame::LoadIOSettings()
{
    // If the file cannot be read, the columns stay as SetDefaultColumns has arranged them.
    if (const auto layout = ReadWholeFile(LayoutFile()))
        GridView->RestoreLayout(*layout);
    // A restored layout may order its groups by count, so the command is brought into line with
    // the grid afterwards.
    View.AutomaticCount(GridView->Arrangement().GroupsByCount);
}

void TTrackGridFrame::SaveIOSettings() const
{
    // mkpath also succeeds when the folder exists already. If it fails, no writing is tried, and
    // either failure leads to the same warning.
    if (!QDir().mkpath(ProgramDataFolder()) || !WriteWholeFile(LayoutFile(), GridView->SaveLayout()))
        ShowWarningBox(LayoutFile() + '\n' + TDMTrans::strgsCannotSaveSettings());
}

} // namespace quorlin
