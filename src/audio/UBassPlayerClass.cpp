/*
 * Plays one sound source at a time and tracks its progress in oSelfState. SetFileName opens a file
 * and passes it to SetSource, which opens the device and creates oPlayback, on which playing,
 * pausing and seeking then work. Stop discards oPlayback, so playing again needs a new source. The
 * JACK and exclusive ALSA players differ in how they open the device. HasStopped has to be polled,
 * as it is what notices the end of a track.
 */
#include "audio/UBassPlayerClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMyDates.h"
#include "foundation/UMySysutils.h"
#include "platform/desktop/UProcesses.h"
#include "platform/sound/UPlaybackClass.h"

namespace quorlin {

namespace {

QString NamingTheFile(const QString& fMessage, const QString& fFileName)
{
    return fMessage + "!\n" + TDMTrans::strgsFile() + ": " + fFileName;
}

} // namespace

TOpenedSound OpenStream(const QString& fFileName, bool fFromMemory)
{
    static const QStringList extensions = {"flac", "wav", "mp4", "wma", "m4a", "ape", "aif", "aiff", "mp3"};
    // Other extensions are turned down before the file is opened.
    if (!extensions.contains(FileExtension(fFileName).trimmed()))
        return {nullptr, {TSoundFault::UnsupportedFileFormat}};
    return OpenSoundFile(fFileName, fFromMemory);
}

TBassPlayer::TBassPlayer(TSoundOutput fOutput) : oDevice(fOutput) {}

// Defined here because the deleter of oPlayback needs the complete type TPlayback.
TBassPlayer::~TBassPlayer() = default;

void TBassPlayer::SetFileName(const QString& fFileName)
{
    Stop();
    TOpenedSound opened = OpenStream(fFileName, FromMemory);
    if (opened.Source)
        return SetSource(std::move(opened.Source), fFileName);
    SetError(opened.Error, NamingTheFile(tr("Error creating stream"), fFileName));
    // Stop has cleared the name, so it is set again for the file that failed.
    oFilename = fFileName;
    oSelfState = bspError;
}

void TBassPlayer::SetSource(std::unique_ptr<TSoundSource> fSource, const QString& fName)
{
    Stop();
    // Must come after Stop, which clears the name, and before OpenDevice, which may quote it in
    // its message.
    oFilename = fName;
    if (!OpenDevice(fSource->Format()))
        return Fail();
    oPlayback = std::make_unique<TPlayback>(std::move(fSource), oDevice, BufferMilliSeconds);
    // Volume and mute belong to the player and outlast a playback, so a new one has to be given
    // them.
    ApplyVolume();
    oSelfState = bspLoaded;
}

bool TBassPlayer::OpenDevice(TSoundFormat fFormat)
{
    const TSoundError error = oDevice.Open(fFormat);
    if (error)
        SetError(error, tr("Error initializing audio!"));
    return !error;
}

void TBassPlayer::Play()
{
    if (!oPlayback)
        return;
    if (const TSoundError error = oPlayback->Play()) {
        SetError(error, tr("Error playing stream") + '!');
        return Fail();
    }
    oSelfState = bspPlaying;
}

void TBassPlayer::Pause()
{
    if (oSelfState != bspPlaying)
        return;
    oPlayback->Pause();
    oSelfState = bspPaused;
}

void TBassPlayer::Stop()
{
    oPlayback.reset();
    oFilename.clear();
    oCompletionRatio = 0;
    oSelfState = bspStopped;
}

void TBassPlayer::Fail()
{
    Stop();
    // Stop sets bspStopped, so the error state has to follow it.
    oSelfState = bspError;
}

bool TBassPlayer::HasStopped()
{
    // A loaded or paused player has a playback and has not stopped. After Stop or a failure there
    // is none, and the answer is true.
    if (oSelfState != bspPlaying)
        return !oPlayback;
    const auto outcome = oPlayback->Outcome();
    if (!outcome)
        return false;
    // An outcome without a fault means that the track has played to its end.
    if (!*outcome) {
        Stop();
        return true;
    }
    // The message must be built before Fail clears oFilename. This call then answers false and the
    // next one true, since oPlayback is gone.
    SetError(*outcome, NamingTheFile(tr("Error playing stream"), oFilename));
    Fail();
    ShowError();
    return false;
}

bool TBassPlayer::SeekTo(double fSeconds)
{
    // Needs a playback. Both callers make sure of it by checking for bspPlaying.
    const TSoundError error = oPlayback->Seek(fSeconds);
    if (!error)
        return true;
    SetError(error, tr("Cannot slide"));
    // A bad position leaves the playback running, while any other fault ends it.
    if (error.Fault != TSoundFault::InvalidPosition)
        Fail();
    ShowError();
    return false;
}

void TBassPlayer::Jump(double fSeconds)
{
    if (oSelfState != bspPlaying)
        return;
    const double target = std::max(PositionSeconds() + fSeconds, 0.0);
    // Jumping back 10 seconds from second 4 leads to 0. With a length of 0 there is no upper limit
    // to apply.
    SeekTo(LengthSeconds() > 0 ? std::min(target, LengthSeconds()) : target);
}

void TBassPlayer::SetCompletionRatio(int fPercent)
{
    oCompletionRatio = 0;
    const int percent = std::clamp(fPercent, 0, 100);
    // The ratio stays 0 unless the seek succeeds. In a track of 240 seconds, 25 percent leads to
    // second 60.
    if (oSelfState == bspPlaying && LengthSeconds() > 0 && SeekTo(LengthSeconds() * percent / 100))
        oCompletionRatio = percent;
}

double TBassPlayer::LengthSeconds() const
{
    return oPlayback ? oPlayback->Length() : 0;
}

double TBassPlayer::PositionSeconds() const
{
    return oPlayback ? oPlayback->Position() : 0;
}

QString TBassPlayer::DisplayDurationTime() const
{
    return DurationToMinSec(LengthSeconds());
}

QString TBassPlayer::DisplayRunningTime()
{
    const double position = PositionSeconds();
    // The callers' progress value is refreshed here as well. The length test avoids a division by
    // zero, and 61 of 240 seconds give 25.
    oCompletionRatio = LengthSeconds() < 0.01 ? 0 : qRound(std::min(position / LengthSeconds(), 1.0) * 100);
    return DurationToMinSec(position);
}

QString TBassPlayer::DisplayFractionDurationTime(int fPercent) const
{
    return DurationToMinSec(LengthSeconds() * std::clamp(fPercent, 1, 100) / 100);
}

void TBassPlayer::SetMute(bool fMute)
{
    oMute = fMute;
    ApplyVolume();
}

bool TBassPlayer::SetVolume(float fVolume)
{
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(fVolume >= 0 && fVolume <= 1))
        return false;
    oVolume = fVolume;
    ApplyVolume();
    return true;
}

void TBassPlayer::ApplyVolume()
{
    // Muting leaves oVolume alone, so unmuting brings the old level back.
    if (oPlayback)
        oPlayback->SetGain(oMute ? 0 : oVolume);
}

int TBassPlayer::GetBestBufferMilliSeconds() const
{
    return TPlayback::MinBufferMilliSeconds;
}

bool TBassPlayer::ASIOPanel()
{
    const QString program = FindProgram("qjackctl");
    return !program.isEmpty() && StartDetached(program);
}

bool TBassPlayerASIO::OpenDevice(TSoundFormat fFormat)
{
    if (fFormat.Channels != 2) {
        SetError({TSoundFault::UnsupportedSampleFormat}, tr("only stereo sources are supported"));
        return false;
    }
    const TSoundError error = oDevice.Open(fFormat);
    if (error)
        SetError(error, tr("Can't initialize JACK. Start the JACK server, then restart the player."));
    return !error;
}

bool TBassPlayerWASAPI::OpenDevice(TSoundFormat fFormat)
{
    const TSoundError error = oDevice.Open(fFormat);
    if (error.Fault == TSoundFault::IllegalSampleRate) {
        // Passing all three texts to one arg() keeps a "%1" in the file name from being taken for
        // a place marker.
        SetError(error, tr("This device max. sample rate: %1\n%2\nThis file sample rate: %3\n"
                           "You cannot play this file through the exclusive ALSA output!")
                            .arg(QString::number(oDevice.Format().SampleRate), FileName(),
                                 QString::number(fFormat.SampleRate)));
    } else if (error) {
        SetError(error, tr("Cannot initialize the exclusive ALSA output. Another program may be using the device."));
    }
    return !error;
}

std::unique_ptr<TBassPlayer> CreatePlayer(const QString& fOutput)
{
    // The first letter decides, in upper case. Any other name, even an empty one, gives the
    // default player.
    if (fOutput.startsWith('A'))
        return std::make_unique<TBassPlayerASIO>();
    if (fOutput.startsWith('W'))
        return std::make_unique<TBassPlayerWASAPI>();
    return std::make_unique<TBassPlayer>();
}

} // namespace quorlin
