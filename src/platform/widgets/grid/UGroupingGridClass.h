#pragma once

#include "platform/widgets/grid/UGridArrangement.h"

#include <QTableView>
#include <QTimer>

#include <functional>
#include <optional>

namespace quorlin {

class TGridLinesModel;
class TOrderedSelection;

/// A table over any flat model, with groups, sorting, filters, a choice of columns and a stored layout.
///
/// A "row" is always a row of the source model. Only what can be seen is selected: closing a group or filtering drops
/// rows from the selection. Editing, delegates and dragging are switched on as in any QTableView; a drag carries the
/// source's mimeData of the selected rows, and a drop reaches its dropMimeData with the row to insert before, or -1.
class TGroupingGrid : public QTableView
{
    Q_OBJECT

public:
    explicit TGroupingGrid(QWidget* fParent = nullptr);
    ~TGroupingGrid() override;

    /// In place of setModel. The model is not owned.
    void SetSourceModel(QAbstractItemModel* fModel);
    QAbstractItemModel* SourceModel() const;

    // Rows

    /// Those that pass the filters, from top to bottom, whether their groups are open or not.
    const std::vector<int>& RowsInViewOrder();
    /// In the order in which they were picked. Group headers do not count.
    QList<int> SelectedRows();
    /// Opens their groups. The first becomes the current row.
    void SelectRows(const QList<int>& fRows);
    /// -1 on a group header and in an empty grid.
    int CurrentRow();
    /// The same, but a group header stands for its first row.
    int NearestRow();
    /// Selects the row alone and scrolls to it.
    void SetCurrentRow(int fRow) { SelectRows({fRow}); }
    /// For an index of the view, such as a delegate or indexAt gives; -1 for a group header.
    int RowOf(const QModelIndex& fIndex) const;
    /// Opens every group first.
    void selectAll() override;

    // Sorting, grouping, filtering

    const TGridArrangement& Arrangement() const { return oArrangement; }
    void SetArrangement(TGridArrangement fArrangement);
    void SetSort(const QList<TGridSortKey>& fKeys);
    /// The outermost first; none ungroups. A column is hidden while it groups.
    void GroupBy(const QList<int>& fColumns);
    void SetGroupsByCount(bool fOn);
    void SetShowGroupCounts(bool fOn);
    void SetFilter(int fColumn, const TGridFilter& fFilter);
    void ClearFilters();
    void ExpandAll() { SetAllExpanded(true); }
    void CollapseAll() { SetAllExpanded(false); }

    /// Moving to a group header opens the group and selects all its rows.
    bool AutomaticGroupSelection = false;
    /// When set, the source sorts itself: the grid only shows the one key and reports it here.
    std::function<void(const QList<TGridSortKey>&)> CB_Sort;

    // Columns and look

    /// The user's choice, whether the column groups or not.
    bool IsColumnVisible(int fColumn) const { return !oHiddenColumns.contains(fColumn); }
    void SetColumnVisible(int fColumn, bool fVisible);
    /// A right click on the header runs this; without it, a menu of the columns opens.
    std::function<void()> CB_ChooseColumns;
    /// Widens or narrows the columns to their captions and first rows.
    void FitColumns();
    /// The last shown column takes the room that the others leave, yet never less than its caption and first rows
    /// need: where the columns are wider than the grid, it scrolls into sight whole instead of being squeezed.
    void SetLastColumnFills();
    /// Above and below the lines of a row, in pixels.
    static constexpr int RowPadding = 8;
    /// The height of a row, in lines of the grid's font.
    void SetRowLines(int fLines);
    /// What an empty grid says.
    void SetEmptyHint(const QString& fHint);
    const QString& EmptyHint() const { return oEmptyHint; }

    /// Order, width and visibility of the columns, sorting, grouping and filters.
    QByteArray SaveLayout() const;
    /// False, with nothing changed, for what is no layout. Columns that it does not know stay as they are.
    bool RestoreLayout(const QByteArray& fLayout);

signals:
    void CurrentRowChanged(int fRow);
    void SelectionChanged();
    /// A double click or Enter.
    void RowActivated(int fRow);
    /// Other lines are shown now.
    void LinesChanged();

protected:
    void paintEvent(QPaintEvent* fEvent) override;
    void changeEvent(QEvent* fEvent) override;
    void resizeEvent(QResizeEvent* fEvent) override;
    /// A value that its cell cuts off shows whole in the cell's tip.
    bool viewportEvent(QEvent* fEvent) override;
    void keyPressEvent(QKeyEvent* fEvent) override;
    void mousePressEvent(QMouseEvent* fEvent) override;
    void mouseMoveEvent(QMouseEvent* fEvent) override;
    void mouseReleaseEvent(QMouseEvent* fEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* fEvent) override;
    void startDrag(Qt::DropActions fActions) override;
    QModelIndexList selectedIndexes() const override;
    void currentChanged(const QModelIndex& fCurrent, const QModelIndex& fPrevious) override;
    void selectionChanged(const QItemSelection& fSelected, const QItemSelection& fDeselected) override;

private:
    friend class TGridNavigator;

    /// Where the user is, kept while the lines are rebuilt.
    struct TPlace
    {
        QList<QPersistentModelIndex> Selected;
        QPersistentModelIndex Current;
        QString CurrentGroup;
        int Column = 0;
        QPoint Scroll;
    };

    /// As they are on the screen, without the changes that still wait to be arranged.
    const std::vector<int>& ShownRows() const;
    void WatchSource(QAbstractItemModel& fSource);
    void SourceAboutToChange();
    void SourceDataChanged(const QModelIndex& fFirst, const QModelIndex& fLast);
    void ArrangeSoon();
    void ArrangeIfDue();
    void Arrange(bool fGroupsAnew = false);
    void OpenGroupsOfSelection();
    void KeepPlace();
    void RestorePlace();
    void ChangeLines(const std::function<void()>& fChange);
    void SetAllExpanded(bool fExpanded);
    void SetLineExpanded(int fLine, bool fExpanded);
    void SelectCurrentGroup();
    bool HandleGroupKey(int fKey);
    void ShowChosenColumns();
    int FirstShownColumn() const;
    QRect ExpanderRect(int fLine) const;
    void PaintGroupLine(QPainter& fPainter, int fLine) const;

    TGridLinesModel* oLines;
    TOrderedSelection* oSelection;
    TGridArrangement oArrangement;
    QSet<int> oHiddenColumns;
    std::optional<TPlace> oPlace;
    QTimer oArrangeTimer;
    qint64 oArrangeMilliseconds = 0;
    bool oSourceIsChanging = false;
    bool oPressWasOnExpander = false;
    int oRowLines = 1;
    QString oEmptyHint;
    bool oLastColumnFills = false;
    bool oFillingLastColumn = false;
    void FillWithLastColumn();
    int NeededWidth(int fColumn) const;
};

} // namespace quorlin
