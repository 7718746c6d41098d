#pragma once

#include <QHeaderView>

namespace quorlin {

class TGroupingGrid;

/// A click sorts up, then down, then not at all; with Shift it adds a key. The funnel opens the column's filter.
class TGridHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit TGridHeader(TGroupingGrid& fGrid);

protected:
    void paintSection(QPainter* fPainter, const QRect& fRect, int fColumn) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* fOption, int fColumn) const override;
    QSize sectionSizeFromContents(int fColumn) const override;
    void mousePressEvent(QMouseEvent* fEvent) override;
    void contextMenuEvent(QContextMenuEvent* fEvent) override;

private:
    QRect FunnelRect(int fColumn) const;
    void SortBy(int fColumn);

    TGroupingGrid& oGrid;
};

} // namespace quorlin
