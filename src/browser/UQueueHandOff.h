// How the browser hands titles to the playing queue, which lives in the player above it.
#pragma once

#include "library/UTrackRecord.h"

#include <QList>

#include <functional>

namespace quorlin {

class TDataset;
class TTitlePaths;

/// What becomes of the tracks: now empties the queue first; now and first start them at once; next and last start
/// playing only when the player is stopped; a drop only adds them.
enum class TQueueStep { Now, Next, Last, First, Drop };

/// The player's side of the hand-off.
struct TQueueHandOff
{
    /// Empties the playing queue.
    std::function<void()> CB_PlayerEmptyList;
    /// Puts the tracks at that place of the queue.
    std::function<void(const TTrackList&, TPlacement)> CB_AddTracks;
    /// Shows the queue; True plays its first new track now, False only when the player is stopped.
    std::function<void(bool)> CB_PlayerGrid_LoadListAndplay;

    /// False when the queue is not there, or there is nothing to send.
    bool Send(const TTrackList& fTracks, TQueueStep fStep) const;
};

/// The track of a row of titles, its folder resolved where a portable library keeps it relative.
TTrack TrackOfRow(const TDataset& fTitles, int fRow, const TTitlePaths& fPaths);
/// Those of the rows, in the order given.
TTrackList TracksOfRows(const TDataset& fTitles, const QList<int>& fRows, const TTitlePaths& fPaths);
/// Every row of an open dataset, in its order.
TTrackList TracksOfAllRows(const TDataset& fTitles, const TTitlePaths& fPaths);

} // namespace quorlin
