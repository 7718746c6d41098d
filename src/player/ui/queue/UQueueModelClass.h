#pragma once

#include "player/queue/UPlayerClass.h"
#include "player/queue/UQueueLines.h"
#include "player/queue/UTrackFiles.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace quorlin {

class TGroupingGrid;

/// The queue for a grid: one column to group by, and one that TQueueDelegate paints the whole row into.
class TQueueModel : public QAbstractTableModel
{
public:
    enum TColumn { Line1Column, TrackColumn };
    static inline const QString MimeType = QStringLiteral("application/x-quorlin-queue-rows");

    TQueueModel(TPlayer& fPlayer, QObject* fParent);

    TLibraryCover CB_LibraryCover;

    const TLineRecord& Lines() const { return oLines; }
    void SetLines(const TLineRecord& fLines);
    const TTrackRecNo& Track(int fRow) const { return oPlayer.Queue.Rows()[fRow]; }
    bool IsPlaying(int fRow) const { return Track(fRow).RecNo == oPlayer.PlayingTrackInfo().RecNo; }
    QString Line1(const TTrack& fTrack) const { return QueueLine(fTrack, oLine1); }
    QString Line2(const TTrack& fTrack) const;
    /// Looked up when the row is first shown, so a long queue costs nothing.
    QPixmap Thumbnail(int fRow) const;

    int rowCount(const QModelIndex& fParent = {}) const override;
    int columnCount(const QModelIndex& fParent = {}) const override { return fParent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& fIndex, int fRole) const override;
    QVariant headerData(int, Qt::Orientation, int) const override { return {}; }
    Qt::ItemFlags flags(const QModelIndex& fIndex) const override;
    QMimeData* mimeData(const QModelIndexList& fIndexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }

private:
    int RunOf(int fRow) const;

    TPlayer& oPlayer;
    TLineRecord oLines;
    QList<TEnumTags> oLine1;
    QList<TEnumTags> oLine2;
    mutable std::vector<int> oRuns;
    mutable QCache<QString, QPixmap> oThumbnails{200};
};

/// Thumbnail, first line and duration, and below them track number, second line and stars.
class TQueueDelegate : public QStyledItemDelegate
{
public:
    TQueueDelegate(TGroupingGrid& fGrid, const TQueueModel& fModel);

    /// 1 or 2.
    int LineCount() const { return ShowsLine1() && ShowsLine2() ? 2 : 1; }
    bool ShowsLine2() const;

    void paint(QPainter* fPainter, const QStyleOptionViewItem& fOption, const QModelIndex& fIndex) const override;

private:
    bool ShowsLine1() const;

    TGroupingGrid& oGrid;
    const TQueueModel& oModel;
};

} // namespace quorlin
