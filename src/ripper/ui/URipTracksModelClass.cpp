/*
 * Presents a disc's tracks as a table that joins two parallel lists, the tracks and their tags, by
 * row number. The choice of tracks is stored in reverse, as the set of excluded rows, so a new
 * disc starts with its audio tracks included. SetTracks replaces the lists within a model reset,
 * and a click on a box arrives through setData, which leaves the change to SetIncluded.
 */
#include "ripper/ui/URipTracksModelClass.h"

#include "foundation/UMyText.h"

namespace quorlin {

namespace {

// FirstTagColumn is both the end of the fixed columns and the offset into TagColumns: column 6
// shows entry 6 - 4 = 2, etTitle.
enum TColumn { IncludeColumn, PositionColumn, TimeColumn, SizeColumn, FirstTagColumn };
constexpr std::array TagColumns{etCDNumber,    etTrackNumber, etTitle,        etAlbum, etArtist,
                                etComposition, etComposer,    etAlbumArtists, etYear,  etTrackCount};

} // namespace

void TRipTracksModel::SetTracks(const QString& fDiscId, const QList<TCDTrack>& fDisc, const TAudioDataList& fTags)
{
    beginResetModel();
    // exchange stores the new id and returns the old one, so the choices are dropped just when the
    // two differ.
    if (std::exchange(oDiscId, fDiscId) != fDiscId)
        oExcluded.clear();
    oDisc = fDisc;
    oTags = fTags;
    // Runs on each call, since the set may have been cleared above. Ndx is used as a row number
    // here.
    for (const TCDTrack& track : fDisc) {
        if (track.IsData())
            oExcluded.insert(track.Ndx);
    }
    endResetModel();
}

void TRipTracksModel::SetIncluded(int fRow, bool fIncluded)
{
    if (fRow < 0 || fRow >= rowCount() || oDisc[fRow].IsData())
        return;
    if (fIncluded)
        oExcluded.remove(fRow);
    else
        oExcluded.insert(fRow);
    emit dataChanged(index(fRow, IncludeColumn), index(fRow, IncludeColumn));
}

int TRipTracksModel::rowCount(const QModelIndex& fParent) const
{
    // With 12 tracks and 10 sets of tags there are 10 rows, so that data can index both lists by
    // row.
    return fParent.isValid() ? 0 : static_cast<int>(std::min(oDisc.size(), oTags.size()));
}

int TRipTracksModel::columnCount(const QModelIndex& fParent) const
{
    return fParent.isValid() ? 0 : FirstTagColumn + static_cast<int>(TagColumns.size());
}

QVariant TRipTracksModel::headerData(int fSection, Qt::Orientation fOrientation, int fRole) const
{
    if (fOrientation != Qt::Horizontal || fRole != Qt::DisplayRole)
        return {};
    if (fSection >= FirstTagColumn)
        return TagCaption(TagColumns.at(fSection - FirstTagColumn));
    return QStringList{tr("Incl."), "#", tr("Time"), tr("Size (Mb)")}.value(fSection);
}

QVariant TRipTracksModel::data(const QModelIndex& fIndex, int fRole) const
{
    const int row = fIndex.row();
    if (fRole == Qt::CheckStateRole && fIndex.column() == IncludeColumn)
        return oExcluded.contains(row) ? Qt::Unchecked : Qt::Checked;
    if (fRole != Qt::DisplayRole)
        return {};
    if (fIndex.column() >= FirstTagColumn)
        return QString(oTags[row][TagColumns.at(fIndex.column() - FirstTagColumn)]).replace(CRLF, " & ");
    // The empty first entry stands for the box column, which has no text, and keeps the others at
    // their column numbers.
    return QVariantList{{}, row + 1, oDisc[row].PlayingTimeDisplay, oDisc[row].SizeInMegDisplay}.value(fIndex.column());
}

Qt::ItemFlags TRipTracksModel::flags(const QModelIndex& fIndex) const
{
    return QAbstractTableModel::flags(fIndex).setFlag(Qt::ItemIsUserCheckable, fIndex.column() == IncludeColumn);
}

bool TRipTracksModel::setData(const QModelIndex& fIndex, const QVariant& fValue, int fRole)
{
    if (fRole == Qt::CheckStateRole)
        SetIncluded(fIndex.row(), fValue.toInt() == Qt::Checked);
    return fRole == Qt::CheckStateRole;
}

} // namespace quorlin
