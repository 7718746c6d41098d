/*
 * Turns arranged rows and their groups into a flat list of lines and passes the cells of row lines
 * through to the source model. SetRows takes a new arrangement and ListLines applies a change of
 * open groups; both rebuild oLines and its inverse, oLineOfRow, inside a model reset. Which groups
 * are open is kept by key, made of the groups' texts, and so survives new rows. The stored rows
 * are numbers in the source, so the user of this model has to empty them before the source removes
 * or moves any.
 */
#include "platform/widgets/grid/UGridLinesModelClass.h"

#include <QLocale>

namespace quorlin {

void TGridLinesModel::SetSource(QAbstractItemModel* fSource)
{
    oSource = fSource;
    SetAllExpanded(false);
    SetRows({}, {});
}

void TGridLinesModel::SetRows(TArrangedRows fRows, const QList<int>& fGroupColumns)
{
    beginResetModel();
    oArranged = std::move(fRows);
    oGroupColumns = fGroupColumns;
    // Kept as a copy, so that the number of columns a view sees changes only within a reset, even
    // if the source already has another.
    oColumnCount = oSource ? oSource->columnCount() : 0;
    FillLines();
    endResetModel();
}

void TGridLinesModel::ListLines()
{
    beginResetModel();
    FillLines();
    endResetModel();
}

// With one group column, rows {4, 1, 3} and groups of two and one rows, the first open, oLines
// becomes {-1, 4, 1, -2}: a group is stored as ~number, which is negative even for number 0.
// oLineOfRow is then {-1, 2, -1, -1, 1}, where row 3 has no line as its group is closed.
void TGridLinesModel::FillLines()
{
    const auto& [rows, groups] = oArranged;
    oLines = groups.empty() ? rows : std::vector<int>();
    for (int number = 0; number < std::ssize(groups);) {
        const TGridGroup& group = groups[number];
        const bool expanded = IsExpanded(group);
        oLines.push_back(~number);
        // Only the innermost groups list rows; an open outer one is followed by the groups inside
        // it.
        if (expanded && group.Level + 1 == oGroupColumns.size())
            oLines.insert(oLines.end(), rows.begin() + group.First, rows.begin() + group.First + group.Count);
        number = expanded ? number + 1 : group.Next;
    }
    oLineOfRow.assign(rows.empty() ? 0 : std::ranges::max(rows) + 1, -1);
    for (int line = 0; line < std::ssize(oLines); ++line) {
        if (oLines[line] >= 0)
            oLineOfRow[oLines[line]] = line;
    }
}

const TGridGroup* TGridLinesModel::GroupOfLine(int fLine) const
{
    return IsLine(fLine) && oLines[fLine] < 0 ? &oArranged.Groups[~oLines[fLine]] : nullptr;
}

QString TGridLinesModel::GroupText(const TGridGroup& fGroup, int fLevel) const
{
    return oSource->index(oArranged.Rows[fGroup.First], oGroupColumns[fLevel]).data().toString();
}

QString TGridLinesModel::GroupCaption(const TGridGroup& fGroup) const
{
    const QString column = headerData(oGroupColumns[fGroup.Level], Qt::Horizontal, Qt::DisplayRole).toString();
    const QString value = GroupText(fGroup, fGroup.Level).simplified();
    const QString shown = value.isEmpty() ? tr("(empty)") : value;
    const QString caption = column.isEmpty() ? shown : tr("%1: %2").arg(column, shown);
    return ShowCounts ? caption + "  (" + QLocale().toString(fGroup.Count) + ')' : caption;
}

// Each text ends in a null character, so that "ab", "c" and "a", "bc" give different keys, and the
// number of nulls tells the level.
QString TGridLinesModel::GroupKey(const TGridGroup& fGroup) const
{
    QString key;
    for (int level = 0; level <= fGroup.Level; ++level)
        key += GroupText(fGroup, level) + QChar::Null;
    return key;
}

QString TGridLinesModel::GroupKeyOfLine(int fLine) const
{
    const TGridGroup* group = GroupOfLine(fLine);
    return group ? GroupKey(*group) : QString();
}

int TGridLinesModel::LineOfGroupKey(const QString& fKey) const
{
    // An empty key gives level -1 and finds nothing. A group inside a closed one has no line and
    // is not found either.
    const qsizetype level = fKey.count(QChar::Null) - 1;
    for (int line = 0; level >= 0 && line < rowCount(); ++line) {
        if (const TGridGroup* group = GroupOfLine(line); group && group->Level == level && GroupKey(*group) == fKey)
            return line;
    }
    return -1;
}

bool TGridLinesModel::IsExpanded(const TGridGroup& fGroup) const
{
    // A key in oToggled reverses the default. The test for an empty set saves building a key for
    // every group.
    return oExpandedByDefault != (!oToggled.isEmpty() && oToggled.contains(GroupKey(fGroup)));
}

void TGridLinesModel::SetExpanded(const TGridGroup& fGroup, bool fExpanded, bool fRecursive)
{
    // The groups inside fGroup follow it up to Next, so fGroup must be an element of
    // oArranged.Groups and not a copy.
    const TGridGroup* end = fRecursive ? oArranged.Groups.data() + fGroup.Next : &fGroup + 1;
    for (const TGridGroup& group : std::span(&fGroup, end)) {
        if (fExpanded == oExpandedByDefault)
            oToggled.remove(GroupKey(group));
        else
            oToggled.insert(GroupKey(group));
    }
}

void TGridLinesModel::SetAllExpanded(bool fExpanded)
{
    oExpandedByDefault = fExpanded;
    oToggled.clear();
}

void TGridLinesModel::ExpandAround(const QList<int>& fRows)
{
    const QSet<int> wanted(fRows.begin(), fRows.end());
    // An outer group's run covers the rows of its inner groups, so the whole chain above a wanted
    // row opens.
    for (const TGridGroup& group : oArranged.Groups) {
        if (std::ranges::any_of(std::span(Rows()).subspan(group.First, group.Count),
                                [&](int fRow) { return wanted.contains(fRow); }))
            SetExpanded(group, true, false);
    }
}

int TGridLinesModel::rowCount(const QModelIndex& fParent) const
{
    return fParent.isValid() ? 0 : static_cast<int>(oLines.size());
}

QModelIndex TGridLinesModel::SourceIndex(const QModelIndex& fIndex) const
{
    const int row = RowOfLine(fIndex.row());
    return oSource && row >= 0 ? oSource->index(row, fIndex.column()) : QModelIndex();
}

QVariant TGridLinesModel::data(const QModelIndex& fIndex, int fRole) const
{
    if (const TGridGroup* group = GroupOfLine(fIndex.row()))
        return fRole == Qt::AccessibleTextRole ? GroupCaption(*group) : QVariant();
    return SourceIndex(fIndex).data(fRole);
}

bool TGridLinesModel::setData(const QModelIndex& fIndex, const QVariant& fValue, int fRole)
{
    const QModelIndex cell = SourceIndex(fIndex);
    return cell.isValid() && oSource->setData(cell, fValue, fRole);
}

Qt::ItemFlags TGridLinesModel::flags(const QModelIndex& fIndex) const
{
    if (!fIndex.isValid())
        return Qt::ItemIsDropEnabled;
    return SourceIndex(fIndex).flags() | Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant TGridLinesModel::headerData(int fSection, Qt::Orientation fOrientation, int fRole) const
{
    return oSource && fOrientation == Qt::Horizontal ? oSource->headerData(fSection, fOrientation, fRole) : QVariant();
}

bool TGridLinesModel::setHeaderData(int fSection, Qt::Orientation fOrientation, const QVariant& fValue, int fRole)
{
    return oSource && oSource->setHeaderData(fSection, fOrientation, fValue, fRole);
}

Qt::DropActions TGridLinesModel::supportedDropActions() const
{
    return oSource ? oSource->supportedDropActions() : Qt::IgnoreAction;
}

int TGridLinesModel::DropRow(int fLine, const QModelIndex& fParent) const
{
    // A drop on a line comes with that line as parent, and one between lines with its number. A
    // header stands for its first row, and below the last line the result is -1.
    const int line = fParent.isValid() ? fParent.row() : fLine;
    const TGridGroup* group = GroupOfLine(line);
    return group ? Rows()[group->First] : RowOfLine(line);
}

bool TGridLinesModel::canDropMimeData(const QMimeData* fData, Qt::DropAction fAction, int fLine, int,
                                      const QModelIndex& fParent) const
{
    return oSource && oSource->canDropMimeData(fData, fAction, DropRow(fLine, fParent), 0, {});
}

bool TGridLinesModel::dropMimeData(const QMimeData* fData, Qt::DropAction fAction, int fLine, int,
                                   const QModelIndex& fParent)
{
    return oSource && oSource->dropMimeData(fData, fAction, DropRow(fLine, fParent), 0, {});
}

} // namespace quorlin
