/*
 * Fills the track table from the disc in the drive, lays that disc's saved tags over it, and
 * writes the table back to the disc's own file. The remembered disc id names this file, so it may
 * change only after the previous rows were saved and before new ones are built. Tracks from a
 * search service are matched by track number, whereas saved tags and questions to the drive go by
 * row position.
 */
#include "ripper/UDiscTracksClass.h"

#include "albums/UDiscFiles.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "tagio/UXMLAudioClass.h"

namespace quorlin {

namespace {

// 44,100 samples of 16 bits on 2 channels make 1,411,200 bits a second, held here in thousands.
constexpr int CDBitRate = 1411;

int TrackNumberOf(const TAudioDataRead& fTrack)
{
    return StrToIntOrDefault(fTrack[etTrackNumber], 0);
}

} // namespace

void TDiscTracks::LoadCD()
{
    const QString id = oBassCD.GetFreeDBCDID(false);
    if (id.isEmpty())
        return;
    // Saving still needs the old id: were oDiscId set first, the previous rows would go into the
    // new disc's file. The same disc is not saved, but read anew from the drive and its file.
    if (id != oDiscId)
        SaveCDTagData();
    oDiscId = id;
    oBassCD.RetrieveTracks();
    std::deque<TTrackRow> rows;
    for (const TCDTrack& track : std::as_const(oBassCD.CDTracks))
        rows.push_back(RowOf(track));
    ApplyDiscFile(rows);
    oStore.Table.Replace(std::move(rows));
}

// Needs oDiscId and CDTracks to be up to date, since the album, path and track count come from
// them.
TTrackRow TDiscTracks::RowOf(const TCDTrack& fTrack) const
{
    TTrackRow row;
    row[etISRC] = oDiscId;
    row[etAlbum] = TagCaption(etAlbum) + '_' + oDiscId;
    row[etCDNumber] = row[etCDCount] = "1";
    row[etTitle] = fTrack.Title;
    row[etTrackNumber] = QString::number(fTrack.Ndx + 1);
    row[etTrackCount] = QString::number(oBassCD.CDTracks.size());
    // A slash in a title would read as a folder, so "Intro/Outro" ends in "Intro_Outro.cda".
    row.FilePath = oBassCD.Folder() + QString(fTrack.Title).replace('/', '_') + ".cda";
    row.AudioType = "CDAUDIO";
    row.BitRate = CDBitRate;
    row.StrDuration = fTrack.PlayingTimeDisplay;
    row.DurationSec = float(fTrack.LengthInByte) / (BytesPerSector * SectorsPerSecond);
    row.FileSizeInKB = float(fTrack.LengthInByte) / 1024;
    return row;
}

void TDiscTracks::ApplyDiscFile(std::deque<TTrackRow>& fRows) const
{
    const QString file = DiscFileName(oDiscId);
    if (!QFile::exists(file))
        return;
    TXMLAudio document;
    const TAudioDataList saved = document.SetFilename(file) ? document.Tracks() : TAudioDataList();
    // Tags are assigned by position, so the counts must agree: 12 saved tracks for a disc of 11
    // lead to the warning below, as does an unreadable file, which gives an empty list.
    if (saved.size() == std::ssize(fRows)) {
        for (size_t position = 0; position < fRows.size(); ++position)
            fRows[position].AssignTags(saved[qsizetype(position)]);
        return;
    }
    // The next save would replace what may still be mended by hand.
    const QString copy = file + ".damaged";
    QString text = tr("The saved tags of this disc cannot be used:") + '\n' + file;
    if (CopyFileTo(file, copy, false))
        text += "\n\n" + tr("A copy is kept as %1").arg(ExtractFileName(copy));
    ShowWarningBox(text);
}

void TDiscTracks::Unload()
{
    SaveCDTagData();
    oDiscId.clear();
    oStore.Table.ClearGrid();
}

bool TDiscTracks::SaveCDTagData() const
{
    return GridHasData() && SaveDiscFile(oDiscId, oStore.Table.Records());
}

void TDiscTracks::ReadTracksFromSearchServices(const QByteArray& fTracks, TSetEnumTags fTagSet)
{
    if (!GridHasData())
        return ShowInformationBox(tr("No CD tracks Loaded"));
    TXMLAudio document;
    const TAudioDataList tracks = document.LoadFromStream(fTracks) ? document.Tracks() : TAudioDataList();
    // Data that cannot be loaded also ends here, because its empty list never equals a grid that
    // has rows.
    if (tracks.size() != oStore.Table.ItemsLoaded())
        return ShowInformationBox(tr("The number of tracks do not match"));

    QHash<int, TAudioDataWrite> trackOfRow;
    QStringList missing;
    const std::deque<TTrackRow>& rows = oStore.Table.Rows();
    for (const TAudioDataWrite& track : tracks) {
        // The first row with the number takes the track; of two tracks with one number, the later
        // stays in the hash.
        if (const auto row = std::ranges::find(rows, TrackNumberOf(track), TrackNumberOf); row != rows.end())
            trackOfRow[int(row - rows.begin())] = track;
        else
            missing.append(tr("Track number %1 not found").arg(track[etTrackNumber]));
    }
    // Only matched rows are changed, so a row without a counterpart keeps its tags.
    oStore.Table.ClearStatuses(oStore.ChangeRows(trackOfRow.keys(), [&](int fRow, TAudioDataWrite& fRecord) {
        for (const TEnumTags tag : fTagSet)
            fRecord.Modify(tag, trackOfRow[fRow][tag]);
    }));
    if (!missing.isEmpty())
        ShowInformationBox(missing.join('\n'));
}

void TDiscTracks::SetCover(const QString& fAddress)
{
    if (fAddress.isEmpty())
        return ShowErrorBox(tr("Sorry! There is no album cover"));
    oStore.ChangeRows(oStore.Table.AllRows(),
                      [&](int, TAudioDataWrite& fRecord) { fRecord.Modify(etPictureFileName, fAddress); });
}

QString TDiscTracks::GetAllISRC() const
{
    QString text;
    // The label is the number in the tags, which may differ from the position that the drive is
    // asked for.
    for (const int row : oStore.Table.AllRows())
        text += '[' + oStore.Table[row][etTrackNumber] + "] " + oBassCD.GetISRC(row) + '\n';
    return text;
}

} // namespace quorlin
