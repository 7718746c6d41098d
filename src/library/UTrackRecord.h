#pragma once

#include <QString>

#include <vector>

namespace quorlin {

/// One track, as the browser hands it to the playing queue.
struct TTrack
{
    QString FilePath;
    QString ImageFilePath; ///< the picture file named in the tags
    QString Album;
    QString Artist;
    int DiscNumber = 0; ///< 0 where the tags name no disc
    int TrackNumber = 0;
    QString Title;
    QString Composer;
    QString Composition;
    QString Interpreters; ///< the album artists, separated by line breaks
    QString Rating;       ///< "0" to "5", or empty
    int Duration = 0;     ///< in seconds
    int Samplerate = 0;
    QString MD5 = QStringLiteral("N/A"); ///< finds the track's cover in the library

    bool operator==(const TTrack&) const = default;
};

using TTrackList = std::vector<TTrack>;

/// Where tracks enter the queue: before all others, after the current one, or last.
enum class TPlacement { Begin, Next, End };

} // namespace quorlin
