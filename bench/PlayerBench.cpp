// The playing queue with a long list: queueing it, shown in its panel, and keeping it from one run to the next.
#include "UBenchSupport.h"

#include "player/queue/UPlaylists.h"
#include "player/ui/queue/UPlayerFrame.h"
#include "tagio/UTaggerClass.h"

#include <QApplication>

using namespace quorlin;
using namespace quorlin::bench;

namespace {

constexpr int Tracks = 10'000;

// Builds the list in memory only; the paths name files that are not created here. Index 25 gives
// album 2, track 2, Symphony No. 6, rating 1 and a duration of 265.
TTrackList MakeTracks(const QString& fFolder)
{
    TTrackList tracks;
    for (int index = 0; index < Tracks; ++index) {
        const int album = index / 12;
        tracks.push_back({.FilePath = fFolder + QString("Album %1/%2. Adagio.flac").arg(album).arg(index % 12 + 1),
                          .Album = QString("Symphony Recordings, Vol. %1").arg(album),
                          .Artist = QString("Ensemble %1").arg(album % 800),
                          .TrackNumber = index % 12 + 1,
                          .Title = QString("%1. Adagio – più mosso").arg(index % 4 + 1),
                          .Composer = QString("Dvořák%1, Antonín").arg(album % 16),
                          .Composition = QString("Symphony No. %1 in G major").arg(index / 4 % 97),
                          .Interpreters = QString("Orchestra %1\r\nJiří Maestro [conductor]").arg(album % 300),
                          .Rating = QString::number(index % 6),
                          .Duration = 240 + index % 300,
                          .Samplerate = 44100});
    }
    return tracks;
}

} // namespace

int main(int argc, char** argv)
{
    const TWorkspace workspace;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const TTrackList tracks = MakeTracks(workspace.Path());
    TPlayer player;
    TTagger tagger;
    // Declared after the player and the tagger it is given, so it is destroyed before them.
    TPlayerFrame frame(player, tagger);
    frame.resize(380, 1000);
    frame.show();
    QApplication::processEvents();

    // Runs the work and then renders the frame into a pixmap, so that a change to the queue is
    // timed together with the painting it causes.
    const auto shown = [&](const std::function<void()>& fWork) {
        return SecondsOf([&] {
            fWork();
            frame.grab();
        });
    };
    ReportAtMost("Queue, 10,000 tracks: add and show", shown([&] { player.Queue.AddTracks(tracks, TPlacement::End); }),
                 1, "s");
    Require(player.Queue.Count() == Tracks, "every track is queued");
    ReportAtMost("Queue, 10,000 more: play next", shown([&] {
                     // With the cursor at 5,000 the second list goes in amid the first, which
                     // costs more than adding at the end if later entries must move.
                     player.Queue.SetCursor(Tracks / 2);
                     player.Queue.AddTracks(tracks, TPlacement::Next);
                 }),
                 1, "s");
    ReportAtMost("Queue, 20,000 tracks: shuffle by album", shown([&] { player.Queue.RandomList(erndAlbums); }), 1, "s");
    const QString file = ComputeLastPlayFileName();
    // Nothing is drawn here: this is the time of saving alone.
    ReportAtMost("Queue, 20,000 tracks: keep at close", SecondsOf([&] { Require(player.SavePlayList(file), "saved"); }),
                 1, "s");
    // Emptied outside the clock, so that the tracks counted and painted next can only come from
    // the saved file.
    player.Empty();
    // Twice the list, 20,000, because the same tracks were queued two times; this also confirms
    // that the second addition and the shuffle lost none.
    ReportAtMost("Queue, 20,000 tracks: take back at start",
                 shown([&] { Require(player.LoadPlayList(file, true) == 2 * Tracks, "every track is back"); }), 1, "s");
    Report("Queue, 20,000 tracks: memory", PeakMegabytes(), "MB");
}
