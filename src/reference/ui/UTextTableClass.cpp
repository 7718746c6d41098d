/*
 * Shows lists of values in a grid backed by a model that the table creates, owns and refills as a
 * whole.
 */
#include "reference/ui/UTextTableClass.h"

#include <QHeaderView>

namespace quorlin {

TTextTable::TTextTable(const QString& fName, const QString& fAccessibleName, const QStringList& fCaptions)
    : oModel(new QStandardItemModel(this))
{
    setObjectName(fName);
    setAccessibleName(fAccessibleName);
    setEditTriggers(NoEditTriggers);
    oModel->setHorizontalHeaderLabels(fCaptions);
    SetSourceModel(oModel);
}

void TTextTable::SetRows(const QList<QVariantList>& fRows)
{
    // Going down to no rows first drops the old cells, so a new row with fewer values keeps none
    // of them.
    oModel->setRowCount(0);
    oModel->setRowCount(static_cast<int>(fRows.size()));
    for (int row = 0; row < fRows.size(); ++row) {
        for (int column = 0; column < fRows[row].size(); ++column) {
            const QVariant& value = fRows[row][column];
            auto* cell = new QStandardItem;
            cell->setData(value, value.typeId() == QMetaType::QIcon ? Qt::DecorationRole : Qt::DisplayRole);
            if (value.typeId() == QMetaType::Int)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            oModel->setItem(row, column, cell);
        }
    }
    // The last column does not stretch while the columns are fitted, so it is measured by its
    // contents too; afterwards it takes up the spare width.
    horizontalHeader()->setStretchLastSection(false);
    FitColumns();
    horizontalHeader()->setStretchLastSection(true);
}

} // namespace quorlin
