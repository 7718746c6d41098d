#pragma once

#include <QWidget>

namespace quorlin {

class TGroupingGrid;

/// The bar below a grid: buttons to move through it, the position and count, and a way out of a filter.
class TGridNavigator : public QWidget
{
    Q_OBJECT

public:
    explicit TGridNavigator(TGroupingGrid& fGrid, QWidget* fParent = nullptr);

private:
    static QString Summary(TGroupingGrid& fGrid);
};

} // namespace quorlin
