#include "platform/sound/USoundDeviceClass.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <pa_linux_alsa.h>
#include <portaudio.h>

namespace quorlin {

namespace {

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
void IgnoreJackMessage(const char*) {}

/// While PortAudio lists the devices, ALSA and JACK print a line on the standard error for every device and server
/// that is not there: some hundred lines on a machine without a sound card. What fails reaches the user through
/// PortAudio's codes, so their own messages are silenced first.
PaError StartPortAudio()
{
    snd_lib_error_set_handler(&IgnoreAlsaMessage);
    jack_set_error_function(&IgnoreJackMessage);
    jack_set_info_function(&IgnoreJackMessage);
    return Pa_Initialize();
}

} // namespace

/// PortAudio lists the devices once, when it starts. It ends with its last user.
struct TSoundDriver
{
    TSoundDriver() : Status(StartPortAudio()) {}
    ~TSoundDriver()
    {
        // Once it has met a JACK server it stays: ending it after that server has gone aborts the program.
        if (Status == paNoError && Pa_HostApiTypeIdToHostApiIndex(paJACK) < 0)
            Pa_Terminate();
    }

    PaError Status;
    /// Closing a stream whose server is gone waits ten minutes for an answer. It is abandoned instead.
    static inline bool HasLostJack = false;
};

namespace {

constexpr double WantedLatency = 0.1;
constexpr int UsualRates[] = {8000,  11025, 16000,  22050,  32000,  44100, 48000,
                              88200, 96000, 176400, 192000, 352800, 384000};

TSoundError DriverError(TSoundFault fFault, PaError fCode)
{
    return {fFault, fCode == paUnanticipatedHostError ? Pa_GetLastHostErrorInfo()->errorText : Pa_GetErrorText(fCode)};
}

PaDeviceIndex FirstHardwareDevice()
{
    for (PaDeviceIndex index = 0; index < Pa_GetDeviceCount(); ++index) {
        const PaDeviceInfo& device = *Pa_GetDeviceInfo(index);
        if (Pa_GetHostApiInfo(device.hostApi)->type == paALSA && device.maxOutputChannels > 0 &&
            QByteArray(device.name).contains("(hw:"))
            return index;
    }
    return paNoDevice;
}

PaDeviceIndex DefaultDeviceOf(PaHostApiTypeId fSystem)
{
    const PaHostApiInfo* system = Pa_GetHostApiInfo(Pa_HostApiTypeIdToHostApiIndex(fSystem));
    return system ? system->defaultOutputDevice : paNoDevice;
}

/// The description of an output's device, as PortAudio wants it.
class TDeviceChoice
{
public:
    explicit TDeviceChoice(TSoundOutput fOutput)
    {
        if (fOutput == TSoundOutput::Default) {
            oParameters.device = Pa_GetDefaultOutputDevice();
        } else if (fOutput == TSoundOutput::Jack) {
            oParameters.device = TSoundDriver::HasLostJack ? paNoDevice : DefaultDeviceOf(paJACK);
        } else if (oAlsaName.isEmpty()) {
            oParameters.device = FirstHardwareDevice();
        } else {
            PaAlsa_InitializeStreamInfo(&oAlsaDevice);
            oAlsaDevice.deviceString = oAlsaName.constData();
            oParameters.device = paUseHostApiSpecificDeviceSpecification;
            oParameters.hostApiSpecificStreamInfo = &oAlsaDevice;
        }
    }
    Q_DISABLE_COPY_MOVE(TDeviceChoice)

    bool Exists() const { return oParameters.device != paNoDevice; }
    /// The rate at which the device runs by itself; 0 when that is not known.
    int OwnRate() const
    {
        const PaDeviceInfo* device = Pa_GetDeviceInfo(oParameters.device);
        return device ? qRound(device->defaultSampleRate) : 0;
    }
    const PaStreamParameters* With(int fChannels)
    {
        oParameters.channelCount = fChannels;
        return &oParameters;
    }

private:
    QByteArray oAlsaName = qgetenv("QUORLIN_ALSA_DEVICE");
    PaAlsaStreamInfo oAlsaDevice = {};
    PaStreamParameters oParameters = {.sampleFormat = paInt32, .suggestedLatency = WantedLatency};
};

/// The best first: the wanted one, the device's own, then upwards, then downwards.
QList<int> RatesToTry(int fWanted, int fOwnRate)
{
    const auto higher = std::ranges::upper_bound(UsualRates, fWanted);
    QList<int> rates{fWanted};
    if (fOwnRate > 0)
        rates += fOwnRate;
    std::copy(higher, std::end(UsualRates), std::back_inserter(rates));
    std::reverse_copy(std::begin(UsualRates), higher, std::back_inserter(rates));
    return rates;
}

/// ALSA has the rear pair before centre and bass, WAVE behind them.
void ToAlsaChannelOrder(std::span<qint32> fSamples, int fChannels)
{
    for (auto frame = fSamples.begin(); (fChannels == 6 || fChannels == 8) && frame != fSamples.end();
         frame += fChannels)
        std::swap_ranges(frame + 2, frame + 4, frame + 4);
}

} // namespace

TSoundDevice::TSoundDevice(TSoundOutput fOutput) : oOutput(fOutput) {}

TSoundDevice::~TSoundDevice()
{
    Close();
}

TSoundError TSoundDevice::Open(TSoundFormat fWanted)
{
    Close();
    const bool hasOldDeviceList = oDriver != nullptr;
    if (!oDriver)
        oDriver = std::make_unique<TSoundDriver>();
    TSoundError error = Negotiate(fWanted);
    if (!error)
        error = OpenStream();
    if (error.Fault != TSoundFault::NoDevice)
        return error;
    // The device may have been plugged in, or set free, since.
    oDriver.reset();
    return hasOldDeviceList ? Open(fWanted) : error;
}

TSoundError TSoundDevice::Negotiate(TSoundFormat fWanted)
{
    if (oDriver->Status != paNoError)
        return DriverError(TSoundFault::NoDevice, oDriver->Status);
    TDeviceChoice device(oOutput);
    if (!device.Exists())
        return {TSoundFault::NoDevice};

    const bool isExclusive = oOutput == TSoundOutput::Exclusive;
    PaError status = paNoError;
    for (const int channels : {fWanted.Channels, 2}) {
        for (const int rate : RatesToTry(fWanted.SampleRate, isExclusive ? 0 : device.OwnRate())) {
            status = Pa_IsFormatSupported(nullptr, device.With(channels), rate);
            if (status == paFormatIsSupported) {
                oFormat = {rate, channels, fWanted.Bits};
                return {isExclusive && rate < fWanted.SampleRate ? TSoundFault::IllegalSampleRate : TSoundFault::None};
            }
            if (status != paInvalidSampleRate)
                break;
        }
    }
    return DriverError(TSoundFault::NoDevice, status);
}

TSoundError TSoundDevice::OpenStream()
{
    const auto callback = [](const void*, void* fOutput, unsigned long fFrames, const PaStreamCallbackTimeInfo*,
                             PaStreamCallbackFlags, void* fSelf) -> int {
        auto& self = *static_cast<TSoundDevice*>(fSelf);
        const std::span samples(static_cast<qint32*>(fOutput), fFrames * self.oFormat.Channels);
        self.oWasFilledToTheEnd = !self.oFill(samples);
        ToAlsaChannelOrder(samples, self.oFormat.Channels);
        return self.oWasFilledToTheEnd ? paComplete : paContinue;
    };
    TDeviceChoice device(oOutput);
    // Dither would change 16-bit sound on its way to a 16-bit device.
    const PaError status = Pa_OpenStream(&oStream, nullptr, device.With(oFormat.Channels), oFormat.SampleRate,
                                         paFramesPerBufferUnspecified, paDitherOff, callback, this);
    if (status != paNoError) {
        oStream = nullptr;
        // PortAudio takes a JACK server's silence for a lack of memory.
        return oOutput == TSoundOutput::Jack ? TSoundError{TSoundFault::NoDevice}
                                             : DriverError(TSoundFault::NoDevice, status);
    }
    oLatency = Pa_GetStreamInfo(oStream)->outputLatency;
    return {};
}

TSoundError TSoundDevice::Start(TFill fFill)
{
    Stop();
    if (const TSoundError error = oStream ? TSoundError{} : OpenStream())
        return error;
    oFill = std::move(fFill);
    oWasFilledToTheEnd = false;
    const PaError status = Pa_StartStream(oStream);
    oIsStarted = status == paNoError;
    return oIsStarted ? TSoundError{} : DriverError(TSoundFault::DeviceLost, status);
}

void TSoundDevice::Stop()
{
    if (!oIsStarted)
        return;
    if (oOutput == TSoundOutput::Jack && !IsRunning() && !oWasFilledToTheEnd) {
        TSoundDriver::HasLostJack = true;
        oStream = nullptr;
    } else {
        Pa_AbortStream(oStream);
    }
    oIsStarted = false;
    // An idle stream would not notice the server's end, and then wait for it at the next start.
    if (oOutput == TSoundOutput::Jack)
        CloseStream();
}

bool TSoundDevice::IsRunning() const
{
    return oIsStarted && Pa_IsStreamActive(oStream) == 1;
}

void TSoundDevice::Close()
{
    Stop();
    CloseStream();
}

void TSoundDevice::CloseStream()
{
    if (oStream)
        Pa_CloseStream(std::exchange(oStream, nullptr));
}

} // namespace quorlin
