/*
 * Plays a source through a device by way of a bounded queue: a reader thread decodes ahead into
 * it, and the device's callback takes samples out. Seeking stops both before it touches the source
 * or the queue, then starts them again. The sound is over once the source is read to the end and
 * the queue is empty.
 */
#include "platform/sound/UPlaybackClass.h"

#include <cmath>

namespace quorlin {

using namespace std::chrono_literals;

namespace {

constexpr auto ReaderNap = 5ms;
constexpr auto PatienceWithReader = 500ms;
constexpr auto PatienceWithDevice = 5s;
constexpr int MaxBufferMilliSeconds = 10'000;

template <typename TCondition>
void WaitFor(TCondition fCondition, std::chrono::milliseconds fAtMost)
{
    const auto deadline = std::chrono::steady_clock::now() + fAtMost;
    while (!fCondition() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
}

size_t QueueCapacity(TSoundFormat fFormat, int fMilliSeconds)
{
    // The division comes before the channels, so the capacity is a whole number of frames: 10000
    // ms at 44100 Hz in stereo give 441000 frames, or 882000 samples.
    const size_t milliSeconds = std::clamp(fMilliSeconds, TPlayback::MinBufferMilliSeconds, MaxBufferMilliSeconds);
    return fFormat.SampleRate * milliSeconds / 1000 * fFormat.Channels;
}

} // namespace

TPlayback::TPlayback(std::unique_ptr<TSoundSource> fSource, TSoundDevice& fDevice, int fBufferMilliSeconds)
    : oOriginal(std::move(fSource)), oDevice(fDevice), oFormat(fDevice.Format()),
      oSource(*oOriginal, oFormat.SampleRate, oFormat.Channels), oQueue(QueueCapacity(oFormat, fBufferMilliSeconds))
{
    StartReading();
}

TPlayback::~TPlayback()
{
    // Releases a callback that waits for samples, which could otherwise take up to 500 ms.
    oIsPausing = true;
    oDevice.Close();
}

// The silence is counted in frames: a latency of 0.1 s makes 0.17 s, or 7497 frames at 44100 Hz.
TSoundError TPlayback::Play()
{
    if (oIsPlaying)
        return {};
    // PortAudio drops what the device holds when a stream ends. Silence behind the last sample pushes it out.
    oSilenceToGo = std::lround((oDevice.Latency() * 1.5 + 0.02) * oFormat.SampleRate);
    oIsPausing = false;
    // Set before the start, or Outcome() could take the time spent in a pause for a lost device.
    oLastFill = TClock::now();
    const TSoundError error = oDevice.Start([this](std::span<qint32> fSamples) { return Fill(fSamples); });
    oIsPlaying = !error;
    return error;
}

void TPlayback::Pause()
{
    // From now on Fill() gives silence and ends the stream when enough has gone out. The queue
    // keeps its samples, so Play() goes on where the sound stopped.
    oIsPausing = true;
    WaitFor([this] { return !oDevice.IsRunning(); }, 1s);
    oDevice.Stop();
    oIsPlaying = false;
}

TSoundError TPlayback::Seek(double fSeconds)
{
    const bool wasPlaying = std::exchange(oIsPlaying, false);
    oIsPausing = true;
    oDevice.Stop();
    // Assigning an empty thread asks the reader to stop and joins it, so nothing else uses the
    // source from here on.
    oReader = {};

    const qint64 frame = std::llround(fSeconds * oFormat.SampleRate);
    const TSoundError error = oSource.Seek(frame);
    // After a failed seek the queue, the rest not yet queued and the position stay, and playback
    // resumes where it was.
    if (!error) {
        oQueue.Clear();
        oUnqueued.clear();
        oReadError = {};
        oIsReadToTheEnd = oSource.Length() > 0 && frame >= oSource.Length();
        oPosition = frame;
    }
    if (oIsReadToTheEnd && oQueue.Size() == 0)
        return error;
    StartReading();
    const TSoundError restart = wasPlaying ? Play() : TSoundError{};
    return restart ? restart : error;
}

std::optional<TSoundError> TPlayback::Outcome() const
{
    if (oDevice.IsRunning() && TClock::now() - oLastFill.load() < PatienceWithDevice)
        return std::nullopt;
    if (oIsReadToTheEnd && oQueue.Size() == 0)
        return oReadError;
    return oIsPlaying ? std::optional(TSoundError{TSoundFault::DeviceLost}) : std::nullopt;
}

void TPlayback::StartReading()
{
    oReader = std::jthread([this](const std::stop_token& fStop) { ReadAhead(fStop); });
}

void TPlayback::ReadAhead(const std::stop_token& fStop)
{
    while (!fStop.stop_requested() && !oIsReadToTheEnd) {
        if (oUnqueued.empty()) {
            // An error ends the reading, but what is queued still plays; Outcome() gives the error
            // only when the queue is empty.
            oReadError = oSource.Read(oUnqueued);
            if (oReadError || oUnqueued.empty()) {
                oIsReadToTheEnd = true;
                return;
            }
        }
        // The queue may take only part; the rest waits for the next round.
        oUnqueued.erase(oUnqueued.begin(), oUnqueued.begin() + oQueue.Push(oUnqueued));
        if (!oUnqueued.empty())
            std::this_thread::sleep_for(ReaderNap);
    }
}

size_t TPlayback::TakeSamples(std::span<qint32> fSamples)
{
    // An ALSA device has sound in hand and may still be served in time. JACK's thread serves other programs too.
    if (oDevice.Output() != TSoundOutput::Jack) {
        // A request larger than the whole queue could never be met and would wait in vain.
        const size_t wanted = std::min(fSamples.size(), oQueue.Capacity());
        WaitFor([&] { return oQueue.Size() >= wanted || oIsReadToTheEnd || oIsPausing; }, PatienceWithReader);
    }
    return oIsPausing ? 0 : oQueue.Pop(fSamples);
}

bool TPlayback::Fill(std::span<qint32> fSamples)
{
    oLastFill = TClock::now();
    const size_t count = TakeSamples(fSamples);
    oPosition += count / oFormat.Channels;
    if (const double gain = oGain; gain < 1) {
        for (qint32& sample : fSamples.first(count))
            sample = static_cast<qint32>(sample * gain);
    }
    std::ranges::fill(fSamples.subspan(count), 0);

    // Silence that fills a gap while the reader lags is not counted, so a slow drive does not end
    // the stream. A stereo buffer of 1024 samples with 200 filled counts as 412 frames.
    if (oIsPausing || (oIsReadToTheEnd && oQueue.Size() == 0))
        oSilenceToGo -= (fSamples.size() - count) / oFormat.Channels;
    return oSilenceToGo > 0;
}

} // namespace quorlin
