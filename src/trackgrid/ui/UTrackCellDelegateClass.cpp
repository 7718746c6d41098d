/*
 * Adjusts how a cell is painted after Qt has filled the style option from the model, and leaves
 * the data as it is. The grid translates the view's index into a row of the table, and the cell's
 * value is read through the edit role.
 */
#include "trackgrid/ui/UTrackCellDelegateClass.h"

#include "platform/widgets/USkins.h"
#include "platform/widgets/grid/UGroupingGridClass.h"
#include "trackgrid/UTrackTableClass.h"

namespace quorlin {

// The status number is the index into this list, so the order must match the status values; number
// 0 has an empty icon.
TTrackCellDelegate::TTrackCellDelegate(TGroupingGrid& fGrid, const TTrackTable& fTable)
    : QStyledItemDelegate(&fGrid), oGrid(fGrid), oTable(fTable), oStatusIcons{QIcon(),
                                                                              ThemeIcon("emblem-question"),
                                                                              ThemeIcon("emblem-success"),
                                                                              ThemeIcon("emblem-error"),
                                                                              ThemeIcon("emblem-warning"),
                                                                              ThemeIcon("document-edit")}
{}

void TTrackCellDelegate::initStyleOption(QStyleOptionViewItem* fOption, const QModelIndex& fIndex) const
{
    QStyledItemDelegate::initStyleOption(fOption, fIndex);
    const int row = oGrid.RowOf(fIndex);
    if (row < 0 || row >= oTable.ItemsLoaded())
        return;
    if (oTable[row].Failed)
        fOption->palette.setColor(QPalette::Text, IsDarkSkin() ? QColor(0xff, 0x8a, 0x80) : QColor(0xc0, 0x1c, 0x28));

    const int column = fIndex.column();
    const auto value = [&] { return fIndex.data(Qt::EditRole).toInt(); };
    if (TTrackTable::IsStatusColumn(column)) {
        fOption->text.clear();
        // A number outside the list gives an empty icon here, where operator[] would fail.
        fOption->icon = oStatusIcons.value(value());
        // Without this feature the style ignores the icon.
        fOption->features |= QStyleOptionViewItem::HasDecoration;
    } else if (column == tcHasPicture || column == tcIsEmbedded) {
        fOption->text = value() ? QString(u'✓') : QString();
        fOption->displayAlignment = Qt::AlignCenter;
    } else if (column == etRating && value() > 0) {
        // A rating of 3 becomes "★★★"; for zero the text from the base class remains.
        fOption->text = QString(value(), u'★');
    }
}

} // namespace quorlin
