/*
 * Builds track records from rows of a titles dataset and passes lists of them to the player
 * through its callbacks. TrackOfRow maps one row, TracksOfRows and TracksOfAllRows collect its
 * results, and Send takes such a list. No state is kept between calls.
 */
#include "browser/UQueueHandOff.h"

#include "foundation/UMyDates.h"
#include "library/tables/UTitlePaths.h"
#include "platform/dataset/UDatasetClass.h"

namespace quorlin {

bool TQueueHandOff::Send(const TTrackList& fTracks, TQueueStep fStep) const
{
    // Tested before the queue is emptied, so an empty list sent with Now leaves the queue as it
    // was.
    if (!CB_AddTracks || fTracks.empty())
        return false;
    // Must come before the tracks are added, or the new ones would be emptied out as well.
    if (fStep == TQueueStep::Now && CB_PlayerEmptyList)
        CB_PlayerEmptyList();
    switch (fStep) {
    case TQueueStep::Now:
    case TQueueStep::First:
        CB_AddTracks(fTracks, TPlacement::Begin);
        break;
    case TQueueStep::Next:
        CB_AddTracks(fTracks, TPlacement::Next);
        break;
    case TQueueStep::Last:
    case TQueueStep::Drop:
        CB_AddTracks(fTracks, TPlacement::End);
        break;
    }
    // Runs after the adding, so that the new tracks are there to be shown and played. Now and
    // First pass true, Next and Last pass false, and Drop skips the call.
    if (fStep != TQueueStep::Drop && CB_PlayerGrid_LoadListAndplay)
        CB_PlayerGrid_LoadListAndplay(fStep == TQueueStep::Now || fStep == TQueueStep::First);
    return true;
}

TTrack TrackOfRow(const TDataset& fTitles, int fRow, const TTitlePaths& fPaths)
{
    const auto text = [&](QStringView fField) { return fTitles.ValueAt(fRow, fField).toString(); };
    TTrack track;
    track.FilePath = fPaths.FilePath(text(u"FILEDIR"), text(u"FILENAME"));
    track.ImageFilePath = fPaths.Resolve(text(u"PICTUREFILENAME"));
    track.Artist = text(u"ARTIST");
    track.Album = text(u"ALBUM");
    track.Title = text(u"TITLE");
    track.Composer = text(u"COMPOSER");
    track.Composition = text(u"COMPOSITION");
    track.Interpreters = text(u"ALBUMARTIST");
    track.Rating = text(u"RATING");
    track.DiscNumber = fTitles.ValueAt(fRow, u"CDNUMBER").toInt();
    track.TrackNumber = fTitles.ValueAt(fRow, u"TRACKNUMBER").toInt();
    track.Duration = int(MinSecTextToTime(text(u"DURATION")));
    track.Samplerate = fTitles.ValueAt(fRow, u"SAMPLERATE").toInt();
    // Without a checksum in the row, the track keeps the default of its MD5 field.
    if (const QString md5 = text(u"MD5"); !md5.isEmpty())
        track.MD5 = md5;
    return track;
}

TTrackList TracksOfRows(const TDataset& fTitles, const QList<int>& fRows, const TTitlePaths& fPaths)
{
    TTrackList tracks;
    tracks.reserve(fRows.size());
    // A row number that the dataset lacks is skipped, so the result can be shorter than fRows; a
    // number given twice gives its track twice.
    for (const int row : fRows)
        if (fTitles.HasRow(row))
            tracks.push_back(TrackOfRow(fTitles, row, fPaths));
    return tracks;
}

TTrackList TracksOfAllRows(const TDataset& fTitles, const TTitlePaths& fPaths)
{
    TTrackList tracks;
    for (int row = 0; fTitles.HasRow(row); ++row)
        tracks.push_back(TrackOfRow(fTitles, row, fPaths));
    return tracks;
}

} // namespace quorlin
