/*
 * Brings samples to interleaved 32-bit ones of a wanted rate and channel count through
 * libswresample. The resampled source reads a block from the source beneath and converts it, or
 * passes reads straight through when the formats agree. A seek moves the source beneath first and,
 * only if that succeeds, starts a fresh converter.
 */
#include "platform/sound/USampleConverterClass.h"

extern "C" {
#include <libswresample/swresample.h>
}

namespace quorlin {

namespace {

AVChannelLayout UsualLayout(int fChannels)
{
    AVChannelLayout layout = {};
    av_channel_layout_default(&layout, fChannels);
    return layout;
}

} // namespace

TSampleConverter::TSampleConverter(int fSampleType, int fSampleRate, const AVChannelLayout& fLayout,
                                   TSoundFormat fTarget)
    : oChannels(fTarget.Channels)
{
    // Channels are mixed only when their number changes.
    AVChannelLayout to = UsualLayout(fTarget.Channels);
    // With as many channels in as out, both sides get the same layout, so the library has nothing
    // to mix. Otherwise a native layout is kept, and any other is replaced by the usual one for
    // its count.
    AVChannelLayout from = fLayout.nb_channels == to.nb_channels      ? to
                           : fLayout.order == AV_CHANNEL_ORDER_NATIVE ? fLayout
                                                                      : UsualLayout(fLayout.nb_channels);
    SwrContext* context = nullptr;
    swr_alloc_set_opts2(&context, &to, AV_SAMPLE_FMT_S32, fTarget.SampleRate, &from,
                        static_cast<AVSampleFormat>(fSampleType), fSampleRate, 0, nullptr);
    oContext.reset(context, [](SwrContext* fContext) { swr_free(&fContext); });
    // Without a context, each Convert gives UnsupportedSampleFormat.
    if (context && swr_init(context) < 0)
        oContext.reset();
}

TSoundError TSampleConverter::Convert(const quint8* const* fPlanes, int fFrames, TSamples& fSamples)
{
    const int room = oContext ? swr_get_out_samples(oContext.get(), fFrames) : -1;
    if (room < 0)
        return {TSoundFault::UnsupportedSampleFormat};
    fSamples.resize(static_cast<size_t>(room + 1) * oChannels);
    auto* output = reinterpret_cast<quint8*>(fSamples.data());
    const int frames = swr_convert(oContext.get(), &output, room + 1, const_cast<const quint8**>(fPlanes), fFrames);
    fSamples.resize(static_cast<size_t>(std::max(frames, 0)) * oChannels);
    return {frames < 0 ? TSoundFault::UnsupportedSampleFormat : TSoundFault::None};
}

TResampledSource::TResampledSource(TSoundSource& fSource, int fSampleRate, int fChannels)
    : oSource(fSource), oFormat{fSampleRate, fChannels, fSource.Format().Bits}
{
    Restart();
}

TSoundError TResampledSource::Read(TSamples& fSamples)
{
    if (!oConverter)
        return oSource.Read(fSamples);
    // The converter may hold back a whole short block, and an empty result would pass for the end.
    // So this reads on until samples come out or the input ends, when null input drains the rest.
    do {
        if (const TSoundError error = oSource.Read(oInput))
            return error;
        const auto* input = reinterpret_cast<const quint8*>(oInput.data());
        const int frames = oInput.size() / oSource.Format().Channels;
        if (const TSoundError error = oConverter->Convert(frames > 0 ? &input : nullptr, frames, fSamples))
            return error;
    } while (fSamples.empty() && !oInput.empty());
    return {};
}

TSoundError TResampledSource::Seek(qint64 fFrame)
{
    // Frame 96000 at 48000 Hz is frame 88200 of a source at 44100 Hz.
    const TSoundError error = oSource.Seek(fFrame * oSource.Format().SampleRate / oFormat.SampleRate);
    if (!error)
        Restart();
    return error;
}

void TResampledSource::Restart()
{
    // Replacing the converter also drops what it held from before a seek.
    if (const TSoundFormat from = oSource.Format(); from != oFormat)
        oConverter.emplace(AV_SAMPLE_FMT_S32, from.SampleRate, UsualLayout(from.Channels), oFormat);
}

} // namespace quorlin
