#pragma once

#include "player/queue/UPlayingQueueClass.h"
#include "support/UAudioFixtures.h"
#include "support/UTestSupport.h"

namespace quorlin::test {

/// One track for each letter, which is its title. With a length it has a file, too.
inline TTrackList Tracks(const QString& fTitles, double fSeconds = 0)
{
    TTrackList tracks;
    for (const QString title : fTitles) {
        tracks.push_back({.FilePath = Scratch(title + ".flac"), .Title = title});
        if (fSeconds > 0)
            MakeAudioFile(tracks.back().FilePath, {{etTitle, title}}, {}, fSeconds);
    }
    return tracks;
}

/// The titles in order, that of the cursor in capitals.
inline QString Order(const TPlayingQueue& fQueue)
{
    QString titles;
    for (int row = 0; const TTrack& track : fQueue.Rows())
        titles += row++ == fQueue.Cursor() ? track.Title.toUpper() : track.Title;
    return titles;
}

} // namespace quorlin::test
