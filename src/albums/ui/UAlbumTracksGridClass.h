#pragma once

#include "albums/UCDClass.h"
#include "platform/widgets/grid/UGroupingGridClass.h"

class QStandardItemModel;

namespace quorlin {

/// The tracks of a found album, which the user may correct before taking them.
class TAlbumTracksGrid : public TGroupingGrid
{
    Q_OBJECT

public:
    enum TColumn { colDisc, colNumber, colArtist, colTitle, colComposer, colComposition, colComments };

    explicit TAlbumTracksGrid(bool fEditable);

    void SetTracks(const QList<TTrackRecord>& fTracks);
    /// In the album's order, with an edit that is still open. Numbers have no leading zero.
    QList<TTrackRecord> Tracks();
    bool HasTracks() const;
    /// The disc of the track that the user is on, else of the first; empty without tracks.
    QString CDNumber();

    /// Behind the current track, with its disc and the next number.
    void InsertTrack();
    void DeleteSelectedTracks();
    /// One line for each selected track, or for each track without a selection, with tabs between the fields.
    QString SelectedRecordsText(TSetEnumTags fColumns, const QString& fAlbum);

private:
    void InsertRow(int fRow, const TTrackRecord& fTrack);
    TTrackRecord TrackOfRow(int fRow) const;
    void FinishEdit();

    QStandardItemModel* oTracks;
};

} // namespace quorlin
