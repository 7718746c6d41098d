#pragma once

#include "platform/widgets/grid/UGridArrangement.h"

#include <QPointer>
#include <QSet>

namespace quorlin {

/// The lines that a TGroupingGrid shows: group headers and, in the open groups, rows of the source. It is a flat list,
/// because a tree view needs seconds for what a table does at once.
class TGridLinesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    QAbstractItemModel* Source() const { return oSource; }
    void SetSource(QAbstractItemModel* fSource);
    /// Shows these rows, or none while the source is changing.
    void SetRows(TArrangedRows fRows, const QList<int>& fGroupColumns);
    /// All that pass the filters, in open groups or not, from top to bottom.
    const std::vector<int>& Rows() const { return oArranged.Rows; }

    /// -1 for a group header.
    int RowOfLine(int fLine) const { return IsLine(fLine) ? std::max(oLines[fLine], -1) : -1; }
    /// -1 for a row that is not shown.
    int LineOfRow(int fRow) const { return fRow >= 0 && fRow < std::ssize(oLineOfRow) ? oLineOfRow[fRow] : -1; }
    /// Null for a row.
    const TGridGroup* GroupOfLine(int fLine) const;
    QString GroupCaption(const TGridGroup& fGroup) const;
    /// Names a line in a way that outlasts regrouping; empty unless it is a group header.
    QString GroupKeyOfLine(int fLine) const;
    int LineOfGroupKey(const QString& fKey) const;

    // A change shows with the next ListLines.
    bool IsExpanded(const TGridGroup& fGroup) const;
    void SetExpanded(const TGridGroup& fGroup, bool fExpanded, bool fRecursive);
    void SetAllExpanded(bool fExpanded);
    void ExpandAround(const QList<int>& fRows);
    void ListLines();

    bool ShowCounts = true;

    int rowCount(const QModelIndex& fParent = {}) const override;
    int columnCount(const QModelIndex& fParent = {}) const override { return fParent.isValid() ? 0 : oColumnCount; }
    QVariant data(const QModelIndex& fIndex, int fRole) const override;
    bool setData(const QModelIndex& fIndex, const QVariant& fValue, int fRole) override;
    Qt::ItemFlags flags(const QModelIndex& fIndex) const override;
    QVariant headerData(int fSection, Qt::Orientation fOrientation, int fRole) const override;
    bool setHeaderData(int fSection, Qt::Orientation fOrientation, const QVariant& fValue, int fRole) override;

    QStringList mimeTypes() const override { return oSource ? oSource->mimeTypes() : QStringList(); }
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData* fData, Qt::DropAction fAction, int fLine, int fColumn,
                         const QModelIndex& fParent) const override;
    bool dropMimeData(const QMimeData* fData, Qt::DropAction fAction, int fLine, int fColumn,
                      const QModelIndex& fParent) override;

private:
    bool IsLine(int fLine) const { return fLine >= 0 && fLine < std::ssize(oLines); }
    QModelIndex SourceIndex(const QModelIndex& fIndex) const;
    QString GroupText(const TGridGroup& fGroup, int fLevel) const;
    QString GroupKey(const TGridGroup& fGroup) const;
    int DropRow(int fLine, const QModelIndex& fParent) const;
    void FillLines();

    QPointer<QAbstractItemModel> oSource;
    int oColumnCount = 0;
    TArrangedRows oArranged;
    QList<int> oGroupColumns;
    std::vector<int> oLines; // a row, or the complement of a group's number
    std::vector<int> oLineOfRow;
    bool oExpandedByDefault = false;
    QSet<QString> oToggled; // the keys of the groups that differ from the default
};

} // namespace quorlin
