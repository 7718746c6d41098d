// The grid's columns and its stored layout.
#include "platform/widgets/grid/UGroupingGridClass.h"

#include "platform/widgets/grid/UGridLinesModelClass.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quorlin {

namespace {

constexpr int MaxColumnWidth = 4000;

QString ColumnKey(const QAbstractItemModel& fModel, int fColumn)
{
    const QString key = fModel.headerData(fColumn, Qt::Horizontal, GridColumnKeyRole).toString();
    return key.isEmpty() ? QString::number(fColumn) : key;
}

QJsonObject ArrangementOfColumn(const TGridArrangement& fArrangement, int fColumn)
{
    QJsonObject stored;
    if (const qsizetype level = fArrangement.GroupColumns.indexOf(fColumn); level >= 0)
        stored["group"] = level;
    for (int place = 0; const TGridSortKey& key : fArrangement.Sort) {
        if (key.Column == fColumn) {
            stored["sort"] = place;
            stored["descending"] = key.Order == Qt::DescendingOrder;
        }
        ++place;
    }
    if (const TGridFilter filter = fArrangement.Filters.value(fColumn); !filter.IsEmpty()) {
        stored["contains"] = filter.Contains;
        stored["values"] = QJsonArray::fromStringList(filter.Values);
    }
    return stored;
}

} // namespace

void TGroupingGrid::SetColumnVisible(int fColumn, bool fVisible)
{
    ArrangeIfDue();
    if (fVisible)
        oHiddenColumns.remove(fColumn);
    else
        oHiddenColumns.insert(fColumn);
    ShowChosenColumns();
}

void TGroupingGrid::ShowChosenColumns()
{
    for (int column = 0; column < oLines->columnCount(); ++column)
        setColumnHidden(column, !IsColumnVisible(column) || oArrangement.GroupColumns.contains(column));
}

int TGroupingGrid::FirstShownColumn() const
{
    for (int place = 0; place < horizontalHeader()->count(); ++place) {
        if (const int column = horizontalHeader()->logicalIndex(place); !isColumnHidden(column))
            return column;
    }
    return 0;
}

int TGroupingGrid::NeededWidth(int fColumn) const
{
    const int widest = 50 * fontMetrics().averageCharWidth();
    const int content = std::min(sizeHintForColumn(fColumn) + fontMetrics().height(), widest);
    return std::max(content, horizontalHeader()->sectionSizeHint(fColumn));
}

void TGroupingGrid::FitColumns()
{
    ArrangeIfDue();
    horizontalHeader()->setResizeContentsPrecision(100);
    for (int column = 0; column < oLines->columnCount(); ++column)
        setColumnWidth(column, NeededWidth(column));
    FillWithLastColumn();
}

void TGroupingGrid::SetLastColumnFills()
{
    oLastColumnFills = true;
    QHeaderView& header = *horizontalHeader();
    header.setStretchLastSection(false);
    connect(&header, &QHeaderView::sectionResized, this, [this] { FillWithLastColumn(); });
    connect(&header, &QHeaderView::sectionMoved, this, [this] { FillWithLastColumn(); });
    connect(&header, &QHeaderView::sectionCountChanged, this, [this] { FillWithLastColumn(); });
    FillWithLastColumn();
}

void TGroupingGrid::FillWithLastColumn()
{
    if (!oLastColumnFills || oFillingLastColumn)
        return;
    const QHeaderView& header = *horizontalHeader();
    int last = -1;
    int others = 0;
    for (int place = header.count() - 1; place >= 0; --place) {
        const int column = header.logicalIndex(place);
        if (header.isSectionHidden(column))
            continue;
        if (last < 0)
            last = column;
        else
            others += header.sectionSize(column);
    }
    if (last < 0)
        return;
    oFillingLastColumn = true;
    setColumnWidth(last, std::max(NeededWidth(last), viewport()->width() - others));
    oFillingLastColumn = false;
}

QByteArray TGroupingGrid::SaveLayout() const
{
    QHeaderView& header = *horizontalHeader();
    QJsonArray columns;
    for (int place = 0; place < header.count(); ++place) {
        const int column = header.logicalIndex(place);
        QJsonObject stored = ArrangementOfColumn(oArrangement, column);
        stored["key"] = ColumnKey(*oLines, column);
        stored["visible"] = IsColumnVisible(column);
        // The header tells the width of a hidden column only by showing it.
        const bool hidden = header.isSectionHidden(column);
        header.showSection(column);
        stored["width"] = header.sectionSize(column);
        header.setSectionHidden(column, hidden);
        columns.append(stored);
    }
    return QJsonDocument(QJsonObject{{"columns", columns}, {"groupsByCount", oArrangement.GroupsByCount}})
        .toJson(QJsonDocument::Compact);
}

bool TGroupingGrid::RestoreLayout(const QByteArray& fLayout)
{
    const QJsonObject layout = QJsonDocument::fromJson(fLayout).object();
    if (!layout["columns"].isArray())
        return false;
    ArrangeIfDue();
    QHash<QString, int> unplaced;
    for (int column = 0; column < oLines->columnCount(); ++column)
        unplaced.insert(ColumnKey(*oLines, column), column);

    TGridArrangement arrangement{.GroupsByCount = layout["groupsByCount"].toBool()};
    QMap<int, int> groups;
    QMap<int, TGridSortKey> sort;
    int place = 0;
    for (const QJsonValue stored : layout["columns"].toArray()) {
        if (!unplaced.contains(stored["key"].toString()))
            continue;
        const int column = unplaced.take(stored["key"].toString());
        horizontalHeader()->moveSection(horizontalHeader()->visualIndex(column), place++);
        if (const int width = stored["width"].toInt(); width > 0)
            setColumnWidth(column, std::min(width, MaxColumnWidth));
        SetColumnVisible(column, stored["visible"].toBool(true));
        if (stored["group"].isDouble())
            groups[stored["group"].toInt()] = column;
        if (stored["sort"].isDouble())
            sort[stored["sort"].toInt()] = {column,
                                            stored["descending"].toBool() ? Qt::DescendingOrder : Qt::AscendingOrder};
        arrangement.Filters[column] = {stored["contains"].toString(), stored["values"].toVariant().toStringList()};
    }
    arrangement.GroupColumns = groups.values();
    arrangement.Sort = sort.values();
    SetArrangement(arrangement);
    return true;
}

} // namespace quorlin
