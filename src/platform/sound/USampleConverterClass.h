#pragma once

#include "platform/sound/USoundSource.h"

#include <memory>

struct AVChannelLayout;
struct SwrContext;

namespace quorlin {

/// Turns samples of any type, rate and channel layout into TSamples of one format.
class TSampleConverter
{
public:
    /// The sample type is one of FFmpeg's.
    TSampleConverter(int fSampleType, int fSampleRate, const AVChannelLayout& fLayout, TSoundFormat fTarget);

    /// Without input it gives what a change of rate has held back.
    TSoundError Convert(const quint8* const* fPlanes, int fFrames, TSamples& fSamples);

private:
    std::shared_ptr<SwrContext> oContext;
    int oChannels;
};

/// Another source at another rate, or with another number of channels.
class TResampledSource : public TSoundSource
{
public:
    TResampledSource(TSoundSource& fSource, int fSampleRate, int fChannels);

    TSoundFormat Format() const override { return oFormat; }
    qint64 Length() const override { return oSource.Length() * oFormat.SampleRate / oSource.Format().SampleRate; }
    TSoundError Read(TSamples& fSamples) override;
    TSoundError Seek(qint64 fFrame) override;

private:
    void Restart();

    TSoundSource& oSource;
    TSoundFormat oFormat;
    std::optional<TSampleConverter> oConverter; // none when the source has the format already
    TSamples oInput;
};

} // namespace quorlin
