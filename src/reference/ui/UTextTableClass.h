#pragma once

#include "platform/widgets/grid/UGroupingGridClass.h"

#include <QStandardItemModel>

namespace quorlin {

/// A read-only grid that holds its own rows.
class TTextTable : public TGroupingGrid
{
public:
    TTextTable(const QString& fName, const QString& fAccessibleName, const QStringList& fCaptions);

    QStandardItemModel& Model() const { return *oModel; }
    /// Replaces the rows, and fits the columns to them.
    void SetRows(const QList<QVariantList>& fRows);
    void SetCell(int fRow, int fColumn, const QString& fText) { oModel->setData(oModel->index(fRow, fColumn), fText); }

private:
    QStandardItemModel* oModel;
};

} // namespace quorlin
