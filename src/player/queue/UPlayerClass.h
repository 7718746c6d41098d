#pragma once

#include "audio/UBassPlayerClass.h"
#include "foundation/UQuorlinTypes.h"
#include "player/queue/UPlayingQueueClass.h"

namespace quorlin {

enum TenumLoop { eloopNone, eloopAll, eloopOne, eLoopOnlyOne };

/// Plays the queue through one output. The cursor, not the playing row, decides what "next" is.
class TPlayer : public QObject
{
    Q_OBJECT

public:
    static constexpr int JumpStep = 20; // seconds

    /// The output is a letter of the settings, see CreatePlayer.
    explicit TPlayer(const QString& fOutput = "D") : oOutput(CreatePlayer(fOutput)) {}

    TPlayingQueue Queue;
    TenumLoop LoopType = eloopNone;
    TEnumflavor Flavor = ecdclassical;

    /// For volume, buffer, times and seeking. Playback starts and ends through this class.
    TBassPlayer& Output() const { return *oOutput; }
    TPlayerState State() const { return oOutput->State(); }
    bool IsPlayingState() const { return State() != bspStopped && State() != bspError; }
    /// It outlasts its row. Blank while nothing plays.
    const TTrackRecNo& PlayingTrackInfo() const { return oPlaying; }
    QString CurrentPlayingFile() const { return oPlaying.FilePath; }
    /// "3 out of 12".
    QString Status() const;

    // A track that cannot be played is reported, and leaves the state bspError.
    void PlayCurrentTrack();
    void PlayRow(int fRow);
    void PlayFirstTrack() { PlayRow(0); }
    void PlayNextTrackInList() { Advance(1); }
    void PlayPreviousTrackInList() { Advance(-1); }
    /// Also resumes.
    void TogglePause();
    void Stop();
    void JumpFront() { oOutput->Jump(JumpStep); }
    void JumpBack() { oOutput->Jump(-JumpStep); }
    /// To be called a few times a second while playing: goes on to the next track when one has ended.
    void Poll();

    /// Stops, too.
    void Empty();

    // Each gives the number of tracks that it has added. What fails is reported, and leaves the queue alone.
    int LoadPlayList(const QString& fFileName, bool fClearList);
    int LoadDraggedPathsIntoPlayingQueue(const QStringList& fItems);
    /// Files whose tags cannot be read are left out.
    int AddFilesToQueue(const QStringList& fFiles, bool fClearList = false);

    [[nodiscard]] bool SavePlayList(const QString& fFileName) const;

signals:
    /// Also when another track has started.
    void StateChanged();

private:
    void Advance(int fStep);
    void AnnounceState();
    int LoadPlayListXML(const QString& fFileName, bool fClearList);

    std::unique_ptr<TBassPlayer> oOutput;
    TTrackRecNo oPlaying;
};

} // namespace quorlin
