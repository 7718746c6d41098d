#pragma once

#include "platform/sound/USampleConverterClass.h"
#include "platform/sound/USampleQueueClass.h"
#include "platform/sound/USoundDeviceClass.h"

#include <chrono>
#include <thread>

namespace quorlin {

/// One source on its way to an open device. A thread of its own reads ahead into a queue; the driver's thread only
/// empties that queue. It begins paused, and closes the device when it ends.
class TPlayback
{
public:
    /// Below this, the queue could not fill one of the device's requests.
    static constexpr int MinBufferMilliSeconds = 200;

    TPlayback(std::unique_ptr<TSoundSource> fSource, TSoundDevice& fDevice, int fBufferMilliSeconds);
    ~TPlayback();

    TSoundError Play();
    /// Lets the device finish what it holds, so that Play goes on with the very next sample.
    void Pause();
    TSoundError Seek(double fSeconds);
    /// From 0 to 1, where samples pass untouched.
    void SetGain(float fGain) { oGain = fGain; }

    // In seconds. A length of 0 is not known.
    double Length() const { return static_cast<double>(oSource.Length()) / oFormat.SampleRate; }
    double Position() const { return static_cast<double>(oPosition) / oFormat.SampleRate; }

    /// Nothing while there is more to hear. Afterwards, what went wrong, if anything did.
    std::optional<TSoundError> Outcome() const;

private:
    using TClock = std::chrono::steady_clock;

    void StartReading();
    void ReadAhead(const std::stop_token& fStop);
    bool Fill(std::span<qint32> fSamples);
    size_t TakeSamples(std::span<qint32> fSamples);

    std::unique_ptr<TSoundSource> oOriginal;
    TSoundDevice& oDevice;
    const TSoundFormat oFormat;
    TResampledSource oSource;
    TSampleQueue oQueue;
    bool oIsPlaying = false;

    // The reading thread's. The error is settled before the flag is set.
    TSamples oUnqueued;
    TSoundError oReadError;
    std::atomic<bool> oIsReadToTheEnd = false;

    // Shared with the driver's thread
    std::atomic<float> oGain = 1;
    std::atomic<qint64> oPosition = 0;
    std::atomic<bool> oIsPausing = false;
    std::atomic<qint64> oSilenceToGo = 0;
    std::atomic<TClock::time_point> oLastFill;

    std::jthread oReader;
};

} // namespace quorlin
