#pragma once

#include "platform/widgets/grid/UGroupingGridClass.h"
#include "player/ui/queue/UQueueModelClass.h"

namespace quorlin {

/// Shows the queue, and is its cursor. Enter plays, Delete removes, and dragging reorders.
class TQueueGrid : public TGroupingGrid
{
    Q_OBJECT

public:
    explicit TQueueGrid(TPlayer& fPlayer);

    TQueueModel* const Model;
    /// For a drag from another view of the program, or of files: what adds its tracks, or nothing when it has none.
    /// The source is the widget that the drag started from, if it is in this program.
    std::function<std::function<void()>(const QObject* fSource, const QMimeData& fData)> CB_DropAction;

    void SetLines(const TLineRecord& fLines);
    /// From top to bottom.
    TTrackList SelectedTracks();
    void RemoveSelectedTracks();

    bool IsGrouped() const { return !Arrangement().GroupColumns.isEmpty(); }
    /// Sorts the queue by its first line, which heads the groups.
    void Group();
    void Ungroup();

protected:
    void keyPressEvent(QKeyEvent* fEvent) override;
    void dragEnterEvent(QDragEnterEvent* fEvent) override;
    void dragMoveEvent(QDragMoveEvent* fEvent) override;
    void dragLeaveEvent(QDragLeaveEvent* fEvent) override;
    void dropEvent(QDropEvent* fEvent) override;
    void paintEvent(QPaintEvent* fEvent) override;

private:
    void FollowCursor();
    void MoveSelectedRows(int fTarget);
    void MarkDropTarget(int fRow);

    TPlayer& oPlayer;
    TQueueDelegate* oDelegate;
    bool oIsRearranging = false;
    int oDropTarget = -1;
};

} // namespace quorlin
