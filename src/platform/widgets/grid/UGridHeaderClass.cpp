/*
 * Draws and handles the header of a TGroupingGrid, holding no sort or filter state itself. Sort
 * arrows and funnels are read from the grid's arrangement at each paint. A press goes to the
 * funnel first, which opens a filter popup, and otherwise to QHeaderView, whose sectionClicked
 * leads to SortBy and from there to the grid's SetSort. The context menu shows and hides columns,
 * unless the grid has a CB_ChooseColumns to call instead.
 */
#include "platform/widgets/grid/UGridHeaderClass.h"

#include "platform/widgets/USkins.h"
#include "platform/widgets/grid/UGridFilterPopupClass.h"
#include "platform/widgets/grid/UGroupingGridClass.h"

#include <QMenu>
#include <QPainter>

namespace quorlin {

namespace {

constexpr int FunnelSide = 16;
constexpr int SortArrowRoom = 16;

} // namespace

TGridHeader::TGridHeader(TGroupingGrid& fGrid) : QHeaderView(Qt::Horizontal, &fGrid), oGrid(fGrid)
{
    setSectionsClickable(true);
    setSectionsMovable(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextElideMode(Qt::ElideRight);
    viewport()->setAttribute(Qt::WA_Hover);
    connect(this, &QHeaderView::sectionClicked, this, &TGridHeader::SortBy);
}

// An empty rectangle means no funnel: paintSection then draws none and mousePressEvent leaves the
// press to sorting.
QRect TGridHeader::FunnelRect(int fColumn) const
{
    // A narrow column is left to sorting, unless it has a filter that must stay within reach.
    const int width = sectionSize(fColumn);
    if (width < 4 * FunnelSide && !oGrid.Arrangement().Filters.contains(fColumn))
        return {};
    // In a section 100 wide the funnel starts at 100 - 16 - 16 = 68 and leaves the last 16 to the
    // sort arrow. A filtered column narrower than 32 has it at its left edge.
    return {sectionViewportPosition(fColumn) + std::max(0, width - SortArrowRoom - FunnelSide),
            (height() - FunnelSide) / 2, FunnelSide, FunnelSide};
}

void TGridHeader::initStyleOptionForIndex(QStyleOptionHeader* fOption, int fColumn) const
{
    QHeaderView::initStyleOptionForIndex(fOption, fColumn);
    // QHeaderView marks a single sorted section, while the arrangement may hold several keys, each
    // with its own arrow.
    for (const TGridSortKey& key : oGrid.Arrangement().Sort) {
        if (key.Column == fColumn)
            fOption->sortIndicator =
                key.Order == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
    }
}

QSize TGridHeader::sectionSizeFromContents(int fColumn) const
{
    return QHeaderView::sectionSizeFromContents(fColumn) + QSize(SortArrowRoom, 2);
}

void TGridHeader::paintSection(QPainter* fPainter, const QRect& fRect, int fColumn) const
{
    fPainter->save();
    QHeaderView::paintSection(fPainter, fRect, fColumn);
    fPainter->restore();
    const bool filtered = oGrid.Arrangement().Filters.contains(fColumn);
    const QRect funnel = FunnelRect(fColumn);
    if (!funnel.isEmpty() && (filtered || (underMouse() && fRect.contains(mapFromGlobal(QCursor::pos()))))) {
        fPainter->fillRect(funnel, filtered ? palette().highlight().color().lighter(IsDarkSkin() ? 100 : 160)
                                            : palette().button().color());
        ThemeIcon("view-filter").paint(fPainter, funnel);
    }
}

// Without Shift, or with CB_Sort set, the other keys go first. From column 2 ascending and 5
// descending, Shift and a click on 5 leaves 2 alone, and a plain click on 2 leaves 2 descending.
void TGridHeader::SortBy(int fColumn)
{
    QList<TGridSortKey> keys = oGrid.Arrangement().Sort;
    if (oGrid.CB_Sort || !QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier))
        keys.removeIf([&](const TGridSortKey& fKey) { return fKey.Column != fColumn; });
    const auto key = std::ranges::find(keys, fColumn, &TGridSortKey::Column);
    if (key == keys.end())
        keys.append(TGridSortKey{fColumn});
    else if (key->Order == Qt::AscendingOrder)
        key->Order = Qt::DescendingOrder;
    else
        keys.erase(key);
    oGrid.SetSort(keys);
}

void TGridHeader::mousePressEvent(QMouseEvent* fEvent)
{
    const int column = logicalIndexAt(fEvent->pos());
    // Beyond the last section the column is -1. A press on the funnel is kept from the base class,
    // so that it neither sorts nor moves the column.
    if (fEvent->button() != Qt::LeftButton || column < 0 || !FunnelRect(column).contains(fEvent->pos()))
        return QHeaderView::mousePressEvent(fEvent);
    (new TGridFilterPopup(oGrid, column))->popup(mapToGlobal(QPoint(sectionViewportPosition(column), height())));
}

void TGridHeader::contextMenuEvent(QContextMenuEvent* fEvent)
{
    if (oGrid.CB_ChooseColumns)
        return oGrid.CB_ChooseColumns();
    QMenu menu(this);
    for (int place = 0; place < count(); ++place) {
        const int column = logicalIndex(place);
        // A single & would be taken as the mark of a shortcut key.
        QAction* item = menu.addAction(model()->headerData(column, Qt::Horizontal).toString().replace('&', "&&"));
        item->setCheckable(true);
        item->setChecked(oGrid.IsColumnVisible(column));
        // Without any column there would be no header to bring one back.
        item->setEnabled(isSectionHidden(column) || count() - hiddenSectionCount() > 1);
        connect(item, &QAction::toggled, this, [this, column](bool fOn) { oGrid.SetColumnVisible(column, fOn); });
    }
    menu.exec(fEvent->globalPos());
}

} // namespace quorlin
