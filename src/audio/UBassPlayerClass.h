#pragma once

#include "audio/UBassDeviceClass.h"
#include "platform/sound/UDecoder.h"
#include "platform/sound/USoundDeviceClass.h"

namespace quorlin {

class TPlayback;

enum TPlayerState { bspError, bspStopped, bspLoaded, bspPlaying, bspPaused };

/// Refuses extensions other than those of the suite's formats.
TOpenedSound OpenStream(const QString& fFileName, bool fFromMemory = false);

/// Plays one file at a time through the desktop's default device, which it holds only while a file is loaded.
///
/// When loading or Play fails, the state is bspError and the caller shows the reason with ShowError. What fails later
/// the player shows itself, once.
class TBassPlayer : public TBassDevice
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TBassPlayer)

public:
    TBassPlayer() : TBassPlayer(TSoundOutput::Default) {}
    ~TBassPlayer() override;

    // Both take effect with the next file.
    bool FromMemory = false;
    int BufferMilliSeconds = 1000;

    TPlayerState State() const { return oSelfState; }
    const QString& FileName() const { return oFilename; }
    /// Ends what is playing, and gives bspLoaded or bspError.
    void SetFileName(const QString& fFileName);
    /// The same for sound that is no file, such as a disc's track.
    void SetSource(std::unique_ptr<TSoundSource> fSource, const QString& fName);

    void Play();
    void Pause();
    void Stop();
    /// To be polled. True once the last sample has been heard; the player has then stopped. A damaged file or a lost
    /// device is shown here, and gives False and bspError, so that the caller does not go on to the next track.
    bool HasStopped();

    // Seeking works only while playing.
    void Jump(double fSeconds);
    void SetCompletionRatio(int fPercent);
    /// As of the last DisplayRunningTime or SetCompletionRatio.
    int CompletionRatio() const { return oCompletionRatio; }

    double LengthSeconds() const;
    double PositionSeconds() const;
    QString DisplayDurationTime() const;
    QString DisplayRunningTime();
    QString DisplayFractionDurationTime(int fPercent) const;

    // Both are kept from file to file.
    bool Mute() const { return oMute; }
    void SetMute(bool fMute);
    /// False outside 0 to 1.
    bool SetVolume(float fVolume);
    float Volume() const { return oVolume; }

    /// The shortest buffer that makes sense.
    int GetBestBufferMilliSeconds() const;
    /// Starts JACK's control program; False when none is installed.
    static bool ASIOPanel();

protected:
    explicit TBassPlayer(TSoundOutput fOutput);

    /// False after SetError.
    virtual bool OpenDevice(TSoundFormat fFormat);

    TSoundDevice oDevice;

private:
    void Fail();
    void ApplyVolume();
    bool SeekTo(double fSeconds);

    std::unique_ptr<TPlayback> oPlayback;
    QString oFilename;
    TPlayerState oSelfState = bspStopped;
    int oCompletionRatio = 0;
    bool oMute = false;
    float oVolume = 1;
};

/// The output of the setting "A": a JACK server, at the server's rate.
class TBassPlayerASIO : public TBassPlayer
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TBassPlayerASIO)

public:
    TBassPlayerASIO() : TBassPlayer(TSoundOutput::Jack) {}

private:
    bool OpenDevice(TSoundFormat fFormat) override;
};

/// The output of the setting "W": an ALSA device for the player alone, at the file's rate. Stop lets go of it.
class TBassPlayerWASAPI : public TBassPlayer
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TBassPlayerWASAPI)

public:
    TBassPlayerWASAPI() : TBassPlayer(TSoundOutput::Exclusive) {}

private:
    bool OpenDevice(TSoundFormat fFormat) override;
};

/// By the first letter of the output setting; anything but "A" and "W" gives the default output.
std::unique_ptr<TBassPlayer> CreatePlayer(const QString& fOutput);

} // namespace quorlin
