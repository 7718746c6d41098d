// Sound as the layers above see it, wherever it comes from.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace quorlin {

/// The numbers are shown to the user.
enum class TSoundFault {
    None = 0,
    CannotOpenFile = 2,
    NoDevice = 3,
    DeviceLost = 4,
    UnsupportedSampleFormat = 6,
    InvalidPosition = 7,
    IllegalSampleRate = 25,
    CannotCreateFile = 33,
    Damaged = 37,
    UnsupportedFileFormat = 41,
    NoCodec = 44
};

/// True when something went wrong.
struct [[nodiscard]] TSoundError
{
    TSoundFault Fault = TSoundFault::None;
    /// The words of the system or of a library, where there are any.
    QString Detail;

    explicit operator bool() const { return Fault != TSoundFault::None; }
};

struct TSoundFormat
{
    int SampleRate = 0;
    int Channels = 0;
    /// How many of a sample's upper bits carry sound.
    int Bits = 16;

    bool operator==(const TSoundFormat&) const = default;
};

/// Frames of one sample for each channel, in the channel order of WAVE. Every depth fills the 32 bits from the top, so
/// lossless sound passes unchanged.
using TSamples = std::vector<qint32>;

/// A decoded file, a disc's track, or another source in another shape. One thread uses it at a time, though not always
/// the same one.
class TSoundSource
{
public:
    virtual ~TSoundSource() = default;

    virtual TSoundFormat Format() const = 0;
    /// In frames; 0 when it is not known. For lossy formats it is an estimate.
    virtual qint64 Length() const = 0;
    /// Replaces the samples by the next few frames; by none at the end.
    virtual TSoundError Read(TSamples& fSamples) = 0;
    virtual TSoundError Seek(qint64 fFrame) = 0;
};

} // namespace quorlin
