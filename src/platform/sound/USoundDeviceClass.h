#pragma once

#include "platform/sound/USoundSource.h"

#include <atomic>
#include <functional>
#include <memory>
#include <span>

namespace quorlin {

struct TSoundDriver;

enum class TSoundOutput {
    /// Whatever the desktop plays through.
    Default,
    /// The ALSA device that QUORLIN_ALSA_DEVICE names, else the first hardware device, with no mixer in between.
    Exclusive,
    Jack
};

/// One way out to the speakers. It keeps the driver loaded between tracks, and the device only while it is open.
class TSoundDevice
{
public:
    /// Runs on the driver's thread. It fills the samples, and gives False with the last ones.
    using TFill = std::function<bool(std::span<qint32>)>;

    explicit TSoundDevice(TSoundOutput fOutput);
    ~TSoundDevice();
    Q_DISABLE_COPY_MOVE(TSoundDevice)

    TSoundOutput Output() const { return oOutput; }

    /// Takes the wanted format, or else the nearest that the device has. The exclusive output refuses to lower the
    /// rate: it fails with IllegalSampleRate, and Format then tells its highest.
    TSoundError Open(TSoundFormat fWanted);
    void Close();
    TSoundFormat Format() const { return oFormat; }
    /// How long samples take from the driver's thread to the ear, in seconds.
    double Latency() const { return oLatency; }

    TSoundError Start(TFill fFill);
    /// At once: what the device still holds is not heard.
    void Stop();
    bool IsRunning() const;

private:
    TSoundError Negotiate(TSoundFormat fWanted);
    TSoundError OpenStream();
    void CloseStream();

    TSoundOutput oOutput;
    std::unique_ptr<TSoundDriver> oDriver;
    TSoundFormat oFormat;
    double oLatency = 0;
    void* oStream = nullptr;
    TFill oFill;
    bool oIsStarted = false;
    std::atomic<bool> oWasFilledToTheEnd = false;
};

} // namespace quorlin
