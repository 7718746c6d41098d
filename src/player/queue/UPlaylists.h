// Playlist files. ".m3u" and ".m3u8" are M3U; any other extension is the suite's own XML in the manner of SMIL, which
// holds all that the queue shows. All are written as UTF-8, and replaced only when the new content is complete.
#pragma once

#include "foundation/UQuorlinTypes.h"
#include "library/UTrackRecord.h"

#include <QStringList>

#include <optional>

namespace quorlin {

struct TPlayList
{
    TTrackList Tracks;
    /// From 1; -1 for none. M3U does not keep it.
    int CurrentPlayTrack = -1;
};

bool IsM3uFile(const QString& fFileName);

/// The flavor says whether M3U names the composer or the artist. A missing folder is created.
[[nodiscard]] bool WritePLayList(const QString& fFileName, const TPlayList& fList, TEnumflavor fFlavor);
/// Keeps what the file holds, and creates a missing one. A file that is no playlist is refused.
[[nodiscard]] bool AddTracksToPlaylist(const QString& fFileName, const TTrackList& fTracks, TEnumflavor fFlavor);

/// Nothing for a file that is damaged or no playlist. Tracks whose files are missing are kept.
std::optional<TPlayList> ReadSmilPlayList(const QString& fFileName);
/// The files that exist, in the list's order; nothing when the list cannot be read.
std::optional<QStringList> ReadM3UFile(const QString& fFileName);

/// Where the queue is kept between two runs.
QString ComputeLastPlayFileName();
/// Creates it; the music folder when that fails.
QString PlayListFolder();

} // namespace quorlin
