/*
 * Keeps the grid's current row and the queue's cursor the same in both directions, and turns keys
 * and drags into changes of the queue. A row chosen in the grid goes to the queue through
 * SetCursor, and a cursor moved by the queue comes back through FollowCursor. oIsRearranging
 * blocks the first path while rows are changing or the grid is following, so that passing moves of
 * the current row do not reach the queue. Drops end in MoveSelectedRows for the grid's own rows,
 * or in the action that CB_DropAction supplies.
 */
#include "player/ui/queue/UQueueGridClass.h"

#include "foundation/UMessageService.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace quorlin {

TQueueGrid::TQueueGrid(TPlayer& fPlayer)
    : Model(new TQueueModel(fPlayer, this)), oPlayer(fPlayer), oDelegate(new TQueueDelegate(*this, *Model))
{
    setObjectName("QueueGrid");
    setAccessibleName(tr("Playing queue"));
    SetSourceModel(Model);
    setItemDelegate(oDelegate);
    // Hidden, but needed as the column that Group groups by.
    SetColumnVisible(TQueueModel::Line1Column, false);
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragDropMode(DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    SetEmptyHint(
        tr("The playing queue is empty.\n\nDouble-click a composition or a title, or drop files and folders here."));

    TPlayingQueue& queue = fPlayer.Queue;
    connect(&queue, &TPlayingQueue::AboutToChange, this, [this] { oIsRearranging = true; });
    connect(&queue, &TPlayingQueue::Changed, this, [this] {
        // Taking in the rows and following the cursor can scroll the grid, so the position is kept
        // here and put back at the end.
        const int top = verticalScrollBar()->value();
        RowsInViewOrder(); // takes the new rows in now, and not at some later moment
        oIsRearranging = false;
        if (!IsGrouped())
            FollowCursor();
        verticalScrollBar()->setValue(top);
    });
    connect(&queue, &TPlayingQueue::CursorMoved, this, &TQueueGrid::FollowCursor);
    // QWidget::update has several overloads; qOverload<> picks the one without arguments. A
    // repaint is enough, as no rows change.
    connect(&queue, &TPlayingQueue::RatingChanged, viewport(), qOverload<>(&QWidget::update));
    connect(&fPlayer, &TPlayer::StateChanged, viewport(), qOverload<>(&QWidget::update));
    connect(this, &TGroupingGrid::CurrentRowChanged, this, [this](int fRow) {
        if (!oIsRearranging)
            oPlayer.Queue.SetCursor(fRow);
    });
    connect(this, &TGroupingGrid::RowActivated, &fPlayer, &TPlayer::PlayRow);
}

void TQueueGrid::FollowCursor()
{
    const int cursor = oPlayer.Queue.Cursor();
    // Stopping when the row is already current also ends the round trip after SetCursor.
    if (cursor < 0 || cursor == CurrentRow())
        return;
    // A track that starts must not undo a selection which the user is making.
    QList<int> rows = SelectedRows();
    // Returns to its former value when the method ends, so a call in the middle of a rearrangement
    // does not lift the block too early.
    const QScopedValueRollback following(oIsRearranging, true);
    SetCurrentRow(cursor);
    // Moving the current row has reduced the selection, so several selected rows are selected
    // again. NoUpdate then sets the current row without touching them. A single selected row
    // simply moves along.
    if (rows.size() > 1) {
        const QModelIndex current = currentIndex();
        SelectRows(rows);
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }
}

void TQueueGrid::SetLines(const TLineRecord& fLines)
{
    Model->SetLines(fLines);
    // After the model has its new lines, because the delegate counts them for the row height.
    SetRowLines(oDelegate->LineCount());
}

TTrackList TQueueGrid::SelectedTracks()
{
    QList<int> rows = SelectedRows();
    std::ranges::sort(rows);
    TTrackList tracks;
    for (const int row : std::as_const(rows))
        tracks.push_back(Model->Track(row));
    return tracks;
}

void TQueueGrid::RemoveSelectedTracks()
{
    oPlayer.Queue.RemoveRows(SelectedRows());
    setFocus();
}

void TQueueGrid::Group()
{
    if (Model->Lines().Line1.isEmpty() || !oDelegate->ShowsLine2())
        return ShowErrorBox(tr("This action makes sense only for a 2 lines display"));
    // Uses the text that also heads the groups, so equal headings lie together before GroupBy
    // runs.
    oPlayer.Queue.SortBy([this](const TTrack& fTrack) { return Model->Line1(fTrack); });
    GroupBy({TQueueModel::Line1Column});
    SetRowLines(oDelegate->LineCount());
}

void TQueueGrid::Ungroup()
{
    // Without this test a mere change of format, which calls Ungroup first, would undo a shuffle
    // or a move made by hand.
    if (!IsGrouped())
        return;
    GroupBy({});
    SetRowLines(oDelegate->LineCount());
    oPlayer.Queue.BackToOriginalOrder();
}

void TQueueGrid::keyPressEvent(QKeyEvent* fEvent)
{
    if (fEvent->key() == Qt::Key_Delete)
        RemoveSelectedTracks();
    else
        TGroupingGrid::keyPressEvent(fEvent);
}

// Dropping on one of the dragged rows changes nothing. With rows 1 and 2 dropped on 4, "before" is
// 5 and two rows are taken from above it, so the block starts at 3 and ends at 4. With rows 4 and
// 5 dropped on 1, "before" is 1 and the block starts at 1.
void TQueueGrid::MoveSelectedRows(int fTarget)
{
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty() || rows.contains(fTarget))
        return;
    // The block takes the target's place: above it on the way up, below it on the way down.
    const int before = fTarget < std::ranges::min(rows) ? fTarget : fTarget + 1;
    const int first = before - static_cast<int>(std::ranges::count_if(rows, [&](int fRow) { return fRow < before; }));
    oPlayer.Queue.MoveRows(rows, before);
    // Picking the rows up has moved the cursor, but was no wish to play on from there.
    const int playing = oPlayer.Queue.RowOfRecNo(oPlayer.PlayingTrackInfo().RecNo);
    oPlayer.Queue.SetCursor(playing < 0 ? first : playing);
}

void TQueueGrid::MarkDropTarget(int fRow)
{
    // Drag events arrive with each small movement; repainting is needed just when the row differs.
    // -1 means no mark.
    if (std::exchange(oDropTarget, fRow) != fRow)
        viewport()->update();
}

void TQueueGrid::dragEnterEvent(QDragEnterEvent* fEvent)
{
    const bool isOwn = fEvent->mimeData()->hasFormat(TQueueModel::MimeType);
    // For foreign data the callback is asked merely whether it has an action; dropEvent asks again
    // and runs it.
    fEvent->setAccepted(isOwn || (CB_DropAction && CB_DropAction(fEvent->source(), *fEvent->mimeData())));
}

void TQueueGrid::dragMoveEvent(QDragMoveEvent* fEvent)
{
    if (fEvent->mimeData()->hasFormat(TQueueModel::MimeType)) {
        TGroupingGrid::dragMoveEvent(fEvent); // scrolls at the edges
        MarkDropTarget(rowAt(fEvent->position().toPoint().y()));
    }
    // Comes after the base class, which may have refused the event. Foreign data was already
    // judged on entering.
    fEvent->accept();
}

void TQueueGrid::dragLeaveEvent(QDragLeaveEvent* fEvent)
{
    MarkDropTarget(-1);
    TGroupingGrid::dragLeaveEvent(fEvent);
}

void TQueueGrid::dropEvent(QDropEvent* fEvent)
{
    MarkDropTarget(-1);
    // The base class is not called, as it would let the model handle the drop, so its scrolling
    // and its drag state are ended here.
    stopAutoScroll();
    setState(NoState);
    if (fEvent->mimeData()->hasFormat(TQueueModel::MimeType)) {
        const QModelIndex line = indexAt(fEvent->position().toPoint());
        // A drop below the last row counts as one on the last row. In an empty queue that gives
        // -1, and nothing moves.
        if (const int target = line.isValid() ? RowOf(line) : oPlayer.Queue.Count() - 1; target >= 0)
            MoveSelectedRows(target);
    } else if (const auto addTracks = CB_DropAction ? CB_DropAction(fEvent->source(), *fEvent->mimeData()) : nullptr) {
        QTimer::singleShot(0, this, addTracks); // once the drag has let go of the mouse
    }
    fEvent->accept();
}

void TQueueGrid::paintEvent(QPaintEvent* fEvent)
{
    TGroupingGrid::paintEvent(fEvent);
    if (oDropTarget < 0)
        return;
    // Matches MoveSelectedRows: the line is above the target on the way up and below it on the way
    // down. For a row at 100 with height 40, y is 100 or 140.
    const int y = rowViewportPosition(oDropTarget) + (oDropTarget < currentIndex().row() ? 0 : rowHeight(oDropTarget));
    QPainter(viewport()).fillRect(0, y - 1, viewport()->width(), 2, palette().text());
}

} // namespace quorlin
