// Which rows a grid shows, in which order and in which groups. Rows and columns are those of the source model.
#pragma once

#include <QAbstractItemModel>
#include <QMap>

#include <vector>

namespace quorlin {

/// What a cell is sorted and grouped by, where that is not what it shows: a number, a date or a text.
inline constexpr int GridSortRole = Qt::UserRole + 100;
/// Header data: the name under which a column is kept in a stored layout. Its number serves without one.
inline constexpr int GridColumnKeyRole = Qt::UserRole + 101;

struct TGridSortKey
{
    int Column = 0;
    Qt::SortOrder Order = Qt::AscendingOrder;

    bool operator==(const TGridSortKey&) const = default;
};

/// Lets through the cells that show one of the values or, without values, hold the text. Case is ignored.
struct TGridFilter
{
    QString Contains;
    QStringList Values;

    bool IsEmpty() const { return Contains.isEmpty() && Values.isEmpty(); }
    bool operator==(const TGridFilter&) const = default;
};

struct TGridArrangement
{
    QList<TGridSortKey> Sort;
    QList<int> GroupColumns; // the outermost first
    QMap<int, TGridFilter> Filters;
    bool GroupsByCount = false;

    bool DependsOn(int fFirstColumn, int fLastColumn) const;
    void DropColumnsFrom(int fColumnCount);
};

struct TGridGroup
{
    int Level = 0;
    int First = 0; // its rows are a run of TArrangedRows::Rows
    int Count = 0;
    int Next = 0; // the first group that is not inside this one
};

struct TArrangedRows
{
    std::vector<int> Rows;
    std::vector<TGridGroup> Groups; // each is followed by those inside it
};

/// Equal rows keep the model's order. No cell is read unless the arrangement depends on its column.
TArrangedRows ArrangeRows(const QAbstractItemModel& fModel, const TGridArrangement& fArrangement);

/// What the column shows, each text once, in sorted order.
QStringList DistinctCellTexts(const QAbstractItemModel& fModel, int fColumn);

} // namespace quorlin
