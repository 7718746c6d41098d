/*
 * Holds the tracks of an album in an item model and turns its rows back into track records on
 * demand. The Fields table ties each column to a TTrackRecord member, and InsertRow and TrackOfRow
 * both walk it, so its order must be that of TColumn. The public methods that read or change
 * tracks first call FinishEdit, because the text in an open editor is not yet in the model.
 */
#include "albums/ui/UAlbumTracksGridClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace quorlin {

namespace {

/// By TAlbumTracksGrid::TColumn.
constexpr QString TTrackRecord::*Fields[] = {
    &TTrackRecord::DiscNumber, &TTrackRecord::TrackNumber, &TTrackRecord::Artist,  &TTrackRecord::Title,
    &TTrackRecord::Composer,   &TTrackRecord::Composition, &TTrackRecord::Comments};

} // namespace

TAlbumTracksGrid::TAlbumTracksGrid(bool fEditable) : oTracks(new QStandardItemModel(this))
{
    setObjectName("TracksGrid");
    setAccessibleName(tr("Tracks"));
    oTracks->setHorizontalHeaderLabels(
        {tr("Disc"), "#", tr("Artist"), tr("Title"), tr("Composer"), tr("Composition"), tr("Comments")});
    SetSourceModel(oTracks);
    SetEmptyHint(tr("The tracks of the selected album appear here"));
    setEditTriggers(fEditable ? DoubleClicked | EditKeyPressed | AnyKeyPressed : EditTriggers(NoEditTriggers));
    SetLastColumnFills();
    FitColumns();
}

void TAlbumTracksGrid::InsertRow(int fRow, const TTrackRecord& fTrack)
{
    QList<QStandardItem*> cells;
    for (const auto field : Fields) {
        auto* cell = new QStandardItem(fTrack.*field);
        // Disc and track number are stored as integers where they parse, so that 2 compares as
        // less than 10; "07" therefore reads back as "7". cells.size() is the index of the column
        // being built, so a title such as "1999" stays text.
        if (const auto number = TryStrToInt(fTrack.*field); number && cells.size() <= colNumber)
            cell->setData(*number, Qt::DisplayRole);
        cells.append(cell);
    }
    oTracks->insertRow(fRow, cells);
}

// A row outside the model gives an empty record, since an invalid index has no data. CDNumber
// relies on this when there are no tracks.
TTrackRecord TAlbumTracksGrid::TrackOfRow(int fRow) const
{
    TTrackRecord track;
    for (int column = 0; const auto field : Fields)
        track.*field = oTracks->index(fRow, column++).data().toString();
    return track;
}

void TAlbumTracksGrid::SetTracks(const QList<TTrackRecord>& fTracks)
{
    FinishEdit();
    // Removes the rows but keeps the column headers.
    oTracks->setRowCount(0);
    for (TTrackRecord track : fTracks) {
        // A disc that is empty or zero, such as "00", becomes disc 1. Text that is no number stays
        // as it is.
        if (track.DiscNumber.isEmpty() || TryStrToInt(track.DiscNumber) == 0)
            track.DiscNumber = "01";
        InsertRow(oTracks->rowCount(), track);
    }
    // A filter that was meant for another album would hide tracks that are sent all the same.
    ClearFilters();
    ExpandAll();
    FitColumns();
}

void TAlbumTracksGrid::FinishEdit()
{
    // While the grid is in its editing state, the focused child of the viewport is the open
    // editor. The commit comes first, because closing alone would drop the typed text.
    if (QWidget* editor = state() == EditingState ? viewport()->focusWidget() : nullptr) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QList<TTrackRecord> TAlbumTracksGrid::Tracks()
{
    FinishEdit();
    QList<TTrackRecord> tracks;
    // Goes by the model and not the view, so sorting, grouping and filters neither reorder nor
    // omit tracks.
    for (int row = 0; row < oTracks->rowCount(); ++row)
        tracks.append(TrackOfRow(row));
    return tracks;
}

bool TAlbumTracksGrid::HasTracks() const
{
    return oTracks->rowCount() > 0;
}

QString TAlbumTracksGrid::CDNumber()
{
    FinishEdit();
    return TrackOfRow(std::max(0, NearestRow())).DiscNumber;
}

void TAlbumTracksGrid::InsertTrack()
{
    FinishEdit();
    const int current = NearestRow();
    const TTrackRecord before = current >= 0 ? TrackOfRow(current) : TTrackRecord{"01", "00"};
    InsertRow(current + 1, {before.DiscNumber, IntToTwoDigits(StrToIntOrDefault(before.TrackNumber, 0) + 1LL)});
    SetCurrentRow(current + 1);
}

void TAlbumTracksGrid::DeleteSelectedTracks()
{
    FinishEdit();
    QList<int> rows = SelectedRows();
    // From the bottom up, because each removal moves the rows below it: removing 1 and then 3
    // would hit the former row 4.
    std::ranges::sort(rows, std::greater());
    for (const int row : rows)
        oTracks->removeRow(row);
}

QString TAlbumTracksGrid::SelectedRecordsText(TSetEnumTags fColumns, const QString& fAlbum)
{
    FinishEdit();
    // The selection made here stays visible afterwards, and the loop below asks for it anew.
    if (SelectedRows().isEmpty())
        selectAll();
    QStringList lines;
    for (const int row : SelectedRows()) {
        const TTrackRecord track = TrackOfRow(row);
        const QHash<TEnumTags, QString> values{
            {etTitle, track.Title},       {etArtist, track.Artist},     {etAlbum, fAlbum},
            {etComments, track.Comments}, {etComposer, track.Composer}, {etComposition, track.Composition}};
        QStringList cells;
        // A tab or line break inside a field would break the table apart, so each run of them
        // becomes one space. A tag that values does not contain gives an empty cell, which keeps
        // the columns aligned.
        for (const TEnumTags tag : fColumns)
            cells.append(RegexReplace(R"([\r\n\t]+)", values[tag], " "));
        lines.append(cells.join('\t'));
    }
    return lines.join('\n');
}

} // namespace quorlin
