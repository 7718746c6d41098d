#pragma once

#include "ripper/UBassCDDeviceClass.h"
#include "tagio/UAudioDataClass.h"

#include <QAbstractTableModel>

namespace quorlin {

/// The disc's tracks in their order on the disc, each with a box that says whether it is to be ripped.
class TRipTracksModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    /// The choice of tracks is kept for as long as the disc is the same.
    void SetTracks(const QString& fDiscId, const QList<TCDTrack>& fDisc, const TAudioDataList& fTags);
    const QString& DiscId() const { return oDiscId; }
    const QSet<int>& Excluded() const { return oExcluded; }
    /// A data track stays excluded.
    void SetIncluded(int fRow, bool fIncluded);

    int rowCount(const QModelIndex& fParent = {}) const override;
    int columnCount(const QModelIndex& fParent = {}) const override;
    QVariant headerData(int fSection, Qt::Orientation fOrientation, int fRole) const override;
    QVariant data(const QModelIndex& fIndex, int fRole) const override;
    Qt::ItemFlags flags(const QModelIndex& fIndex) const override;
    bool setData(const QModelIndex& fIndex, const QVariant& fValue, int fRole) override;

private:
    QString oDiscId;
    QList<TCDTrack> oDisc;
    TAudioDataList oTags;
    QSet<int> oExcluded;
};

} // namespace quorlin
