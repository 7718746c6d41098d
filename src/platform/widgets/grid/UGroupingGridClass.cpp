// The grid's rows: following the source, arranging, and keeping the user's place.
#include "platform/widgets/grid/UGroupingGridClass.h"

#include "platform/widgets/grid/UGridHeaderClass.h"
#include "platform/widgets/grid/UGridLinesModelClass.h"
#include "platform/widgets/grid/UOrderedSelectionClass.h"

#include <QElapsedTimer>
#include <QScrollBar>

namespace quorlin {

TGroupingGrid::TGroupingGrid(QWidget* fParent)
    : QTableView(fParent), oLines(new TGridLinesModel(this)), oSelection(new TOrderedSelection(oLines, this))
{
    setHorizontalHeader(new TGridHeader(*this));
    setModel(oLines);
    // Set after the model, because setModel gives the view a new selection model of its own.
    setSelectionModel(oSelection);
    // The header would search a large selection for every section that it paints.
    horizontalHeader()->setSelectionModel(new QItemSelectionModel(oLines, this));
    horizontalHeader()->setHighlightSections(false);
    // QTableView would select the column that is pressed or dragged over, but here a click sorts.
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
    disconnect(horizontalHeader(), &QHeaderView::sectionEntered, this, nullptr);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    // A new caption, as in another language, widens a column too narrow for it; none is narrowed.
    connect(oLines, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation fOrientation, int fFirst, int fLast) {
                if (fOrientation != Qt::Horizontal)
                    return;
                for (int column = fFirst; column <= fLast && column < oLines->columnCount(); ++column) {
                    if (const int caption = horizontalHeader()->sectionSizeHint(column); columnWidth(column) < caption)
                        setColumnWidth(column, caption);
                }
            });
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setDragDropOverwriteMode(false);
    SetRowLines(1);
    SetEmptyHint(tr("<No data to display>"));

    oArrangeTimer.setSingleShot(true);
    connect(&oArrangeTimer, &QTimer::timeout, this, [this] {
        // Rebuilding the lines would take the editor from under the user's hands.
        if (state() == EditingState || oSourceIsChanging)
            ArrangeSoon();
        else
            Arrange();
    });
}

TGroupingGrid::~TGroupingGrid()
{
    // The source may be a child of the grid, and then outlives the members that its signals would touch.
    if (SourceModel())
        SourceModel()->disconnect(this);
}

QAbstractItemModel* TGroupingGrid::SourceModel() const
{
    return oLines->Source();
}

void TGroupingGrid::SetSourceModel(QAbstractItemModel* fModel)
{
    if (SourceModel())
        SourceModel()->disconnect(this);
    // With a place already set, KeepPlace records nothing of the old source, and the selection's
    // signals stay quiet until RestorePlace.
    oPlace = TPlace();
    oArrangement = {};
    oHiddenColumns.clear();
    oLines->SetSource(fModel);
    if (fModel)
        WatchSource(*fModel);
    Arrange();
}

// Changes that can make row or column numbers stale are watched in pairs: before one the place is
// kept and the lines are emptied, after it the rows are arranged in the next pass of the event
// loop. In between, oSourceIsChanging holds back the timer and ArrangeIfDue.
void TGroupingGrid::WatchSource(QAbstractItemModel& fSource)
{
    using TModel = QAbstractItemModel;
    const auto changed = [this] {
        oSourceIsChanging = false;
        oArrangeTimer.start(0);
    };
    const auto watch = [&](auto fBefore, auto fAfter) {
        connect(&fSource, fBefore, this, &TGroupingGrid::SourceAboutToChange);
        connect(&fSource, fAfter, this, changed);
    };
    watch(&TModel::rowsAboutToBeRemoved, &TModel::rowsRemoved);
    watch(&TModel::rowsAboutToBeMoved, &TModel::rowsMoved);
    watch(&TModel::layoutAboutToBeChanged, &TModel::layoutChanged);
    watch(&TModel::modelAboutToBeReset, &TModel::modelReset);
    watch(&TModel::columnsAboutToBeInserted, &TModel::columnsInserted);
    watch(&TModel::columnsAboutToBeRemoved, &TModel::columnsRemoved);

    // Rows that are appended leave the shown ones valid, so a scan can add thousands between two rebuilds.
    connect(&fSource, &TModel::rowsAboutToBeInserted, this, [this](const QModelIndex&, int fFirst) {
        // Before an insertion rowCount is still the old one: with 10 rows, one at 10 appends,
        // while one at 3 would shift the rows from 3 on.
        if (fFirst < SourceModel()->rowCount())
            SourceAboutToChange();
    });
    connect(&fSource, &TModel::rowsInserted, this, [this, changed] { oSourceIsChanging ? changed() : ArrangeSoon(); });
    connect(&fSource, &TModel::dataChanged, this, &TGroupingGrid::SourceDataChanged);
    connect(&fSource, &TModel::headerDataChanged, this, [this](Qt::Orientation fOrientation, int fFirst, int fLast) {
        if (fOrientation == Qt::Horizontal && fLast < oLines->columnCount())
            emit oLines->headerDataChanged(fOrientation, fFirst, fLast);
    });
    connect(&fSource, &QObject::destroyed, this, [this] {
        // The grid's owner may be half destroyed by now, and must not be told.
        const QSignalBlocker silence(this);
        // The QPointer to the source is already null here, so the dying model is not touched.
        SetSourceModel(nullptr);
    });
}

// The place is read from the lines and so has to be kept before they are emptied, while the source
// still has its old rows. A second signal before the next arranging finds oPlace set and the lines
// already empty. Persistent indexes carry the selection through moves and removals, but a reset
// invalidates them.
void TGroupingGrid::SourceAboutToChange()
{
    oSourceIsChanging = true;
    if (!oPlace) {
        KeepPlace();
        oLines->SetRows({}, {});
    }
}

void TGroupingGrid::SourceDataChanged(const QModelIndex& fFirst, const QModelIndex& fLast)
{
    if (oArrangement.DependsOn(fFirst.column(), fLast.column()))
        ArrangeSoon();
    // One row is one line and can be announced. Several rows may lie scattered among the lines, so
    // the visible part is painted anew.
    if (const int line = oLines->LineOfRow(fFirst.row()); line >= 0 && fFirst.row() == fLast.row())
        emit oLines->dataChanged(oLines->index(line, fFirst.column()), oLines->index(line, fLast.column()));
    else
        viewport()->update();
}

// A running timer is not restarted, or a steady stream of changes would put arranging off forever.
// If the last one took 20 ms the wait is 200 ms; after one of 3 ms it is the least, 50 ms.
void TGroupingGrid::ArrangeSoon()
{
    // While the source keeps changing, arranging gets a tenth of the time at most.
    if (!oArrangeTimer.isActive())
        oArrangeTimer.start(static_cast<int>(std::max<qint64>(50, 10 * oArrangeMilliseconds)));
}

// Brings a waiting rebuild forward for callers that need the current order. During an edit or a
// change of the source it does nothing, and they get the lines as they are.
void TGroupingGrid::ArrangeIfDue()
{
    if (oArrangeTimer.isActive() && !oSourceIsChanging && state() != EditingState)
        Arrange();
}

// The place is kept before the lines change and restored last, once groups are open and columns
// shown. fGroupsAnew tells that the group columns were just chosen: then the groups stay closed
// even around the selection.
void TGroupingGrid::Arrange(bool fGroupsAnew)
{
    QElapsedTimer clock;
    clock.start();
    oArrangeTimer.stop();
    KeepPlace();
    oArrangement.DropColumnsFrom(SourceModel() ? SourceModel()->columnCount() : 0);
    // With CB_Sort the sorting is left to the callback and the rows keep the source's order, while
    // oArrangement holds the keys for the header's arrows.
    TGridArrangement own = oArrangement;
    if (CB_Sort)
        own.Sort.clear();
    oLines->SetRows(SourceModel() ? ArrangeRows(*SourceModel(), own) : TArrangedRows(), own.GroupColumns);
    if (!fGroupsAnew && !own.GroupColumns.isEmpty())
        OpenGroupsOfSelection();
    ShowChosenColumns();
    RestorePlace();
    oArrangeMilliseconds = clock.elapsed();
}

/// An edit may move selected rows into a closed group, where the next command would miss them.
void TGroupingGrid::OpenGroupsOfSelection()
{
    QList<int> hidden;
    for (const QPersistentModelIndex& row : std::as_const(oPlace->Selected)) {
        if (row.isValid() && oLines->LineOfRow(row.row()) < 0)
            hidden.append(row.row());
    }
    if (hidden.isEmpty())
        return;
    // Rows that the filters hide are in the list too, but belong to no group and open none.
    oLines->ExpandAround(hidden);
    oLines->ListLines();
}

// A set oPlace also means that the lines are in flux, and currentChanged and selectionChanged send
// nothing meanwhile. The first call wins, since a later one would read lines that are already
// emptied.
void TGroupingGrid::KeepPlace()
{
    if (oPlace)
        return;
    const int line = currentIndex().row();
    TPlace place{.CurrentGroup = oLines->GroupKeyOfLine(line),
                 .Column = currentIndex().column(),
                 .Scroll = {horizontalScrollBar()->value(), verticalScrollBar()->value()}};
    // Group headers have no source index; only the current one is remembered, by its key.
    for (const int selected : oSelection->Lines()) {
        if (const int row = oLines->RowOfLine(selected); row >= 0)
            place.Selected.append(SourceModel()->index(row, 0));
    }
    if (const int row = oLines->RowOfLine(line); row >= 0)
        place.Current = SourceModel()->index(row, 0);
    oPlace = std::move(place);
}

void TGroupingGrid::RestorePlace()
{
    QList<int> lines;
    // A removed row has an invalid index with row -1, and a filtered one has no line; both drop
    // out of the selection.
    for (const QPersistentModelIndex& row : std::as_const(oPlace->Selected)) {
        if (const int line = oLines->LineOfRow(row.row()); line >= 0)
            lines.append(line);
    }
    const int current = oPlace->Current.isValid() ? oLines->LineOfRow(oPlace->Current.row())
                                                  : oLines->LineOfGroupKey(oPlace->CurrentGroup);
    const int column = oPlace->Column < 0 || isColumnHidden(oPlace->Column) ? FirstShownColumn() : oPlace->Column;
    oSelection->setCurrentIndex(oLines->index(current, column), QItemSelectionModel::NoUpdate);
    oSelection->SetLines(lines);
    // The scroll bars need the range of the new lines first, or they would cut the old values down
    // to a stale one.
    updateGeometries();
    horizontalScrollBar()->setValue(oPlace->Scroll.x());
    verticalScrollBar()->setValue(oPlace->Scroll.y());
    // Cleared before the signals, so that slots which ask for the selection get the restored state
    // and do not set off another arranging.
    oPlace.reset();

    horizontalHeader()->viewport()->update();
    emit LinesChanged();
    emit CurrentRowChanged(oLines->RowOfLine(current));
    emit SelectionChanged();
}

void TGroupingGrid::ChangeLines(const std::function<void()>& fChange)
{
    KeepPlace();
    fChange();
    oLines->ListLines();
    RestorePlace();
}

const std::vector<int>& TGroupingGrid::RowsInViewOrder()
{
    ArrangeIfDue();
    return ShownRows();
}

const std::vector<int>& TGroupingGrid::ShownRows() const
{
    return oLines->Rows();
}

QList<int> TGroupingGrid::SelectedRows()
{
    // Rows that wait to be sorted do not change what is selected, and a batch may ask after each one that it edits.
    if (oPlace)
        ArrangeIfDue();
    QList<int> rows = oSelection->Lines();
    for (int& row : rows)
        row = oLines->RowOfLine(row);
    rows.removeAll(-1);
    return rows;
}

void TGroupingGrid::SelectRows(const QList<int>& fRows)
{
    ArrangeIfDue();
    // Without groups, a row that has no line is filtered out, and opening cannot show it.
    if (!oArrangement.GroupColumns.isEmpty() &&
        std::ranges::any_of(fRows, [this](int fRow) { return oLines->LineOfRow(fRow) < 0; }))
        ChangeLines([&] { oLines->ExpandAround(fRows); });
    QList<int> lines;
    for (const int row : fRows) {
        if (const int line = oLines->LineOfRow(row); line >= 0)
            lines.append(line);
    }
    oSelection->SetLines(lines);
    if (!lines.isEmpty()) {
        const int column = currentIndex().isValid() ? currentIndex().column() : FirstShownColumn();
        oSelection->setCurrentIndex(oLines->index(lines.first(), column), QItemSelectionModel::NoUpdate);
        scrollTo(currentIndex());
    }
}

int TGroupingGrid::CurrentRow()
{
    if (oPlace)
        ArrangeIfDue();
    return RowOf(currentIndex());
}

int TGroupingGrid::NearestRow()
{
    // Asked first, because it may arrange and so replace the groups. A header is answered with its
    // group's first row.
    const int row = CurrentRow();
    const TGridGroup* group = oLines->GroupOfLine(currentIndex().row());
    return group ? oLines->Rows()[group->First] : row;
}

int TGroupingGrid::RowOf(const QModelIndex& fIndex) const
{
    return oLines->RowOfLine(fIndex.row());
}

void TGroupingGrid::selectAll()
{
    ArrangeIfDue();
    // Only lines can be selected, so rows in closed groups would be left out.
    if (!oArrangement.GroupColumns.isEmpty())
        ExpandAll();
    QTableView::selectAll();
}

void TGroupingGrid::SetArrangement(TGridArrangement fArrangement)
{
    fArrangement.DropColumnsFrom(SourceModel() ? SourceModel()->columnCount() : 0);
    // The header and the navigator take any entry in Filters for a filter at work, so an empty one
    // must not stay there.
    fArrangement.Filters.removeIf([](QMap<int, TGridFilter>::iterator fFilter) { return fFilter->IsEmpty(); });
    const bool groupsAnew = fArrangement.GroupColumns != oArrangement.GroupColumns;
    if (groupsAnew)
        oLines->SetAllExpanded(false);
    const bool sortsAnew = fArrangement.Sort != oArrangement.Sort;
    // Stored before CB_Sort is called, so that a callback which looks at the grid finds the new
    // keys.
    oArrangement = std::move(fArrangement);
    if (sortsAnew && CB_Sort)
        CB_Sort(oArrangement.Sort);
    Arrange(groupsAnew);
}

void TGroupingGrid::SetSort(const QList<TGridSortKey>& fKeys)
{
    TGridArrangement arrangement = oArrangement;
    arrangement.Sort = fKeys;
    SetArrangement(arrangement);
}

void TGroupingGrid::GroupBy(const QList<int>& fColumns)
{
    TGridArrangement arrangement = oArrangement;
    arrangement.GroupColumns = fColumns;
    SetArrangement(arrangement);
}

void TGroupingGrid::SetGroupsByCount(bool fOn)
{
    oArrangement.GroupsByCount = fOn;
    Arrange();
}

void TGroupingGrid::SetShowGroupCounts(bool fOn)
{
    oLines->ShowCounts = fOn;
    viewport()->update();
}

void TGroupingGrid::SetFilter(int fColumn, const TGridFilter& fFilter)
{
    TGridArrangement arrangement = oArrangement;
    // An empty filter removes the column's old one, as SetArrangement drops it.
    arrangement.Filters[fColumn] = fFilter;
    SetArrangement(arrangement);
}

void TGroupingGrid::ClearFilters()
{
    oArrangement.Filters.clear();
    Arrange();
}

void TGroupingGrid::SetAllExpanded(bool fExpanded)
{
    ArrangeIfDue();
    ChangeLines([&] { oLines->SetAllExpanded(fExpanded); });
}

void TGroupingGrid::SetLineExpanded(int fLine, bool fExpanded)
{
    // fLine must be a group header, as a row gives a null pointer here.
    ChangeLines([&] { oLines->SetExpanded(*oLines->GroupOfLine(fLine), fExpanded, false); });
}

void TGroupingGrid::SelectCurrentGroup()
{
    const TGridGroup* group = oLines->GroupOfLine(currentIndex().row());
    if (!AutomaticGroupSelection || !group)
        return;
    ChangeLines([&] { oLines->SetExpanded(*group, true, true); });
    // Looked up again, because ChangeLines sends signals and a slot may have arranged the rows
    // anew.
    if (group = oLines->GroupOfLine(currentIndex().row()); !group)
        return;
    // With everything inside open, the group's last row is on its last line. For First 10 and
    // Count 3 that is Rows()[12].
    const int lastLine = oLines->LineOfRow(oLines->Rows()[group->First + group->Count - 1]);
    oSelection->select(QItemSelection(currentIndex(), currentIndex().siblingAtRow(lastLine)),
                       QItemSelectionModel::ClearAndSelect);
}

void TGroupingGrid::currentChanged(const QModelIndex& fCurrent, const QModelIndex& fPrevious)
{
    if (oPlace)
        return;
    QTableView::currentChanged(fCurrent, fPrevious);
    if (fCurrent.row() != fPrevious.row())
        emit CurrentRowChanged(RowOf(fCurrent));
}

void TGroupingGrid::selectionChanged(const QItemSelection& fSelected, const QItemSelection& fDeselected)
{
    // The base class may be skipped below, and with it its own repainting.
    viewport()->update();
    if (oPlace)
        return;
    // The base class tells screen readers, but also computes a region from every range.
    if (constexpr int fewRanges = 100; fSelected.size() + fDeselected.size() < fewRanges)
        QTableView::selectionChanged(fSelected, fDeselected);
    emit SelectionChanged();
}

} // namespace quorlin
