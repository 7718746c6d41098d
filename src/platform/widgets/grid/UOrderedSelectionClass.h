#pragma once

#include <QItemSelectionModel>

#include <vector>

namespace quorlin {

/// A selection of whole lines that remembers the order in which they were picked. A range counts from top to bottom.
class TOrderedSelection : public QItemSelectionModel
{
public:
    using QItemSelectionModel::QItemSelectionModel;
    using QItemSelectionModel::select;

    QList<int> Lines() const;
    void SetLines(const QList<int>& fLines);

    void select(const QItemSelection& fSelection, SelectionFlags fCommand) override;

private:
    std::vector<qint64> oPickedAt; // by line; meaningful only for those that are selected
    qint64 oClock = 0;
};

} // namespace quorlin
