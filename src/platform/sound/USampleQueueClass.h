#pragma once

#include "platform/sound/USoundSource.h"

#include <atomic>
#include <span>

namespace quorlin {

/// Carries samples from one thread to another without a lock, which a driver's thread must not wait for.
class TSampleQueue
{
public:
    explicit TSampleQueue(size_t fCapacity) : oSamples(fCapacity) {}

    size_t Size() const { return oPushed - oPopped; }
    size_t Capacity() const { return oSamples.size(); }

    /// Gives how many there was room for.
    size_t Push(std::span<const qint32> fSamples)
    {
        const size_t start = oPushed;
        const size_t count = std::min(fSamples.size(), Capacity() - Size());
        for (size_t index = 0; index < count; ++index)
            oSamples[(start + index) % Capacity()] = fSamples[index];
        oPushed += count;
        return count;
    }

    /// Gives how many there were.
    size_t Pop(std::span<qint32> fSamples)
    {
        const size_t start = oPopped;
        const size_t count = std::min(fSamples.size(), Size());
        for (size_t index = 0; index < count; ++index)
            fSamples[index] = oSamples[(start + index) % Capacity()];
        oPopped += count;
        return count;
    }

    /// Only while neither thread uses it.
    void Clear() { oPopped = oPushed.load(); }

private:
    TSamples oSamples;
    std::atomic<size_t> oPushed = 0;
    std::atomic<size_t> oPopped = 0;
};

} // namespace quorlin
