#pragma once

#include <QStyledItemDelegate>

namespace quorlin {

class TGroupingGrid;
class TTrackTable;

/// Draws statuses as icons, ratings as stars and flags as ticks, and marks the rows that could not be read.
class TTrackCellDelegate : public QStyledItemDelegate
{
public:
    TTrackCellDelegate(TGroupingGrid& fGrid, const TTrackTable& fTable);

protected:
    void initStyleOption(QStyleOptionViewItem* fOption, const QModelIndex& fIndex) const override;

private:
    const TGroupingGrid& oGrid;
    const TTrackTable& oTable;
    QList<QIcon> oStatusIcons; // by TeCleanStatusGUI
};

} // namespace quorlin
