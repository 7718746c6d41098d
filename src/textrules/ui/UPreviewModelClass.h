#pragma once

#include "textrules/URuleRunClass.h"

#include <QAbstractTableModel>

namespace quorlin {

/// A rule run as a table. It asks the run only for the cells that a view shows, and sets the changed ones in bold.
class TPreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct TColumn
    {
        enum TKind { Fact, Current, Modified, Editable };

        QString Caption;
        TKind Kind = Fact;
        TEnumTags Tag = etTitle;
        std::function<QVariant(int fTrack)> FactOf;
    };

    TPreviewModel(TRuleRun& fRun, QObject* fParent) : QAbstractTableModel(fParent), oRun(fRun) {}

    /// The rows show these tracks; without an order, all in theirs.
    void Show(const QList<TColumn>& fColumns, const QList<int>& fOrder = {});
    /// Runs other rules; the views keep their place.
    void SetRules(const QList<TRule>& fRules, const QString& fClipboard);

    int rowCount(const QModelIndex& fParent = {}) const override { return fParent.isValid() ? 0 : oRun.Count(); }
    int columnCount(const QModelIndex& fParent = {}) const override;
    QVariant headerData(int fSection, Qt::Orientation fOrientation, int fRole) const override;
    QVariant data(const QModelIndex& fIndex, int fRole) const override;
    Qt::ItemFlags flags(const QModelIndex& fIndex) const override;
    bool setData(const QModelIndex& fIndex, const QVariant& fValue, int fRole) override;

private:
    int TrackOf(const QModelIndex& fIndex) const { return oOrder.value(fIndex.row(), fIndex.row()); }

    TRuleRun& oRun;
    QList<TColumn> oColumns;
    QList<int> oOrder;
    bool oRunIsAsking = false;
};

} // namespace quorlin
