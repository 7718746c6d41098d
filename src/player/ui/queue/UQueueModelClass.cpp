/*
 * Feeds the play queue to a grid and paints each of its rows. TQueueModel turns queue rows into
 * texts, run numbers and thumbnails, computing them on demand and keeping the runs and thumbnails
 * in caches. A queue change resets the model between two signals, while SetLines swaps the parsed
 * line layouts and asks for a repaint. TQueueDelegate maps a grid index back to a queue row and
 * reads the model directly rather than through data(), narrowing one rectangle step by step as it
 * draws.
 */
#include "player/ui/queue/UQueueModelClass.h"

#include "foundation/UMyDates.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "platform/widgets/grid/UGroupingGridClass.h"

#include <QApplication>
#include <QMimeData>
#include <QPainter>

namespace quorlin {

namespace {

constexpr int ThumbnailSide = 128;
constexpr int Gap = 6;

// A text that is no number gives nothing, zero or less gives the hollow star, and more than five
// counts as five: "7" shows five stars.
QString Stars(const QString& fRating)
{
    const auto count = TryStrToInt(fRating);
    return !count ? QString() : *count <= 0 ? QString("☆") : QString(std::min(*count, 5), u'★');
}

/// Draws at one end of the line, and takes that room from it.
void TakeEnd(QPainter& fPainter, QRect& fLine, const QString& fText, Qt::Alignment fEnd, int fLeastWidth = 0)
{
    // The text is measured with the painter's current font, so callers set the font first. An
    // empty text still takes the gap from the line.
    fPainter.drawText(fLine, static_cast<int>(fEnd | Qt::AlignVCenter), fText);
    const int width = std::max(fLeastWidth, fPainter.fontMetrics().horizontalAdvance(fText)) + Gap;
    fEnd == Qt::AlignLeft ? fLine.setLeft(fLine.left() + width) : fLine.setRight(fLine.right() - width);
}

void DrawElided(QPainter& fPainter, const QRect& fLine, const QString& fText)
{
    fPainter.drawText(fLine, Qt::AlignVCenter, fPainter.fontMetrics().elidedText(fText, Qt::ElideRight, fLine.width()));
}

} // namespace

TQueueModel::TQueueModel(TPlayer& fPlayer, QObject* fParent) : QAbstractTableModel(fParent), oPlayer(fPlayer)
{
    // A reset needs both signals, in this order. The runs are dropped before endResetModel(),
    // because views read the model again as soon as it announces the reset. Thumbnails stay, as
    // their keys do not depend on the row.
    connect(&fPlayer.Queue, &TPlayingQueue::AboutToChange, this, [this] { beginResetModel(); });
    connect(&fPlayer.Queue, &TPlayingQueue::Changed, this, [this] {
        oRuns.clear();
        endResetModel();
    });
}

void TQueueModel::SetLines(const TLineRecord& fLines)
{
    oLines = fLines;
    oLine1 = LineFields(fLines.Line1);
    oLine2 = LineFields(fLines.Line2);
    // The runs compare first lines, so a new layout makes them stale even though the queue is the
    // same. Without rows there is no valid index to report.
    oRuns.clear();
    if (rowCount() > 0)
        emit dataChanged(index(0, Line1Column), index(rowCount() - 1, TrackColumn));
}

// The file name steps in only when both lines come out empty, so a row without usable tags can
// still be told apart.
QString TQueueModel::Line2(const TTrack& fTrack) const
{
    const QString line = QueueLine(fTrack, oLine2);
    return line.isEmpty() && Line1(fTrack).isEmpty() ? ExtractFileName(fTrack.FilePath) : line;
}

QPixmap TQueueModel::Thumbnail(int fRow) const
{
    const TTrack& track = Track(fRow);
    // Tracks with equal checksums share one picture. An empty or default checksum would make
    // unrelated tracks share it too, so these go by their path.
    const QString key = track.MD5 == TTrack().MD5 || track.MD5.isEmpty() ? track.FilePath : track.MD5;
    if (!oThumbnails.contains(key)) {
        QImage cover = FetchThumbnail(track, CB_LibraryCover);
        if (!cover.isNull())
            cover = cover.scaled(ThumbnailSide, ThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // A missing cover is stored as a null pixmap, so that it is not fetched again at every
        // repaint. The cache owns the pixmap and may drop it at a later insert, which is why
        // callers get a copy.
        oThumbnails.insert(key, new QPixmap(QPixmap::fromImage(cover)));
    }
    return *oThumbnails[key];
}

int TQueueModel::rowCount(const QModelIndex& fParent) const
{
    return fParent.isValid() ? 0 : oPlayer.Queue.Count();
}

// A group is a run of neighbours, so that grouping never shows another order than the one that is played.
int TQueueModel::RunOf(int fRow) const
{
    // Filled for the whole queue at the first request after a change. First lines A, A, B, A give
    // runs 1, 1, 2, 3: the second A block stays a group of its own. Empty first lines at the very
    // start form run 0. The row must exist; data() checks that.
    if (oRuns.empty()) {
        QString previous;
        for (int run = 0; const TTrack& track : oPlayer.Queue.Rows()) {
            const QString line = Line1(track);
            oRuns.push_back(line == std::exchange(previous, line) ? run : ++run);
        }
    }
    return oRuns[fRow];
}

QVariant TQueueModel::data(const QModelIndex& fIndex, int fRole) const
{
    if (fIndex.row() < 0 || fIndex.row() >= rowCount())
        return {};
    const TTrack& track = Track(fIndex.row());
    switch (fRole) {
    case Qt::DisplayRole:
        return fIndex.column() == Line1Column ? Line1(track) : Line2(track);
    case Qt::ToolTipRole:
        // Tags and paths are escaped, since a "<" or "&" in them would otherwise be read as
        // markup.
        return "<p style='white-space:pre'><b>" + Line1(track).toHtmlEscaped() + "</b><br>" +
               Line2(track).toHtmlEscaped() + "<br><small>" + track.FilePath.toHtmlEscaped() + "</small>";
    case GridSortRole:
        return RunOf(fIndex.row());
    default:
        return {};
    }
}

Qt::ItemFlags TQueueModel::flags(const QModelIndex& fIndex) const
{
    return QAbstractTableModel::flags(fIndex) | (fIndex.isValid() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
}

QMimeData* TQueueModel::mimeData(const QModelIndexList&) const
{
    // What moves is the selection.
    auto* data = new QMimeData;
    data->setData(MimeType, {});
    return data;
}

// The grid is the parent and deletes the delegate. The model is only referenced and must outlive
// it.
TQueueDelegate::TQueueDelegate(TGroupingGrid& fGrid, const TQueueModel& fModel)
    : QStyledItemDelegate(&fGrid), oGrid(fGrid), oModel(fModel)
{}

// While the grid is grouped, rows leave out the first line, which frees the whole height for the
// second.
bool TQueueDelegate::ShowsLine1() const
{
    return !oModel.Lines().Line1.isEmpty() && oGrid.Arrangement().GroupColumns.isEmpty();
}

bool TQueueDelegate::ShowsLine2() const
{
    const TLineRecord& lines = oModel.Lines();
    return !lines.Line2.isEmpty() || lines.Rating || lines.TrackNumber;
}

void TQueueDelegate::paint(QPainter* fPainter, const QStyleOptionViewItem& fOption, const QModelIndex& fIndex) const
{
    // Grid positions need not equal queue rows. An index that maps to no queue row paints nothing,
    // not even a background.
    const int row = oGrid.RowOf(fIndex);
    if (row < 0 || row >= oModel.rowCount())
        return;
    const TTrack& track = oModel.Track(row);
    const bool selected = fOption.state.testFlag(QStyle::State_Selected);
    const QColor strong = fOption.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    QColor faint = strong;
    faint.setAlphaF(selected ? 0.85F : 0.65F);

    fPainter->save();
    fPainter->setClipRect(fOption.rect);
    if (selected)
        fPainter->fillRect(fOption.rect, fOption.palette.highlight());
    QFont font = fOption.font;
    if (oModel.IsPlaying(row)) {
        // The bold font is only prepared here. It is set later for the main text, so duration,
        // track number and stars keep the normal weight.
        font.setBold(true);
        // On a selected row the bar takes the text colour, as the highlight colour would vanish
        // against the background. Its 4 pixels fit into the left margin of 7.
        fPainter->fillRect(QRect(fOption.rect.topLeft(), QSize(4, fOption.rect.height())),
                           selected ? strong : fOption.palette.color(QPalette::Highlight));
    }
    QRect area = fOption.rect.adjusted(Gap + 1, 3, -Gap, -3);
    if (oModel.Lines().Thumbnail) {
        // The square is as high as the row's inner area and is reserved even without a cover, so
        // texts start at the same place. A 128 by 64 thumbnail in a square of 40 is drawn 40 by
        // 20, centred.
        const QRect square(area.topLeft(), QSize(area.height(), area.height()));
        const QPixmap picture = oModel.Thumbnail(row);
        fPainter->setRenderHint(QPainter::SmoothPixmapTransform);
        fPainter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                 picture.size().scaled(square.size(), Qt::KeepAspectRatio), square),
                             picture);
        area.setLeft(square.right() + Gap + 2);
    }

    // LineCount() is at least 1, so the division holds even when neither line is shown. The
    // duration goes first, because the text after it is cut to the room that is left.
    QRect line(area.topLeft(), QSize(area.width(), area.height() / LineCount()));
    fPainter->setFont(fOption.font);
    fPainter->setPen(faint);
    TakeEnd(*fPainter, line, SecondsToMinSec(track.Duration), Qt::AlignRight);
    if (ShowsLine1()) {
        fPainter->setPen(ShowsLine2() ? faint : strong);
        fPainter->setFont(ShowsLine2() ? fOption.font : font);
        DrawElided(*fPainter, line, oModel.Line1(track));
        // Starts again from the full width, below the first line. With a height of 41 the lines
        // get 20 and 21 pixels.
        line = area.adjusted(0, line.height(), 0, 0);
    }
    if (ShowsLine2()) {
        // Reserving the width of two digits keeps the texts behind 3 and 12 aligned. A track
        // without a number gives up no room.
        if (oModel.Lines().TrackNumber && track.TrackNumber > 0)
            TakeEnd(*fPainter, line, QString::number(track.TrackNumber), Qt::AlignLeft,
                    fOption.fontMetrics.horizontalAdvance("00"));
        fPainter->setPen(selected ? strong : QColor(0xd9962b));
        if (oModel.Lines().Rating)
            TakeEnd(*fPainter, line, Stars(track.Rating), Qt::AlignRight);
        fPainter->setPen(strong);
        fPainter->setFont(font);
        DrawElided(*fPainter, line, oModel.Line2(track));
    }
    fPainter->restore();
}

} // namespace quorlin
