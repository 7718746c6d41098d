// Writing sound into a file: WAV by ourselves, FLAC and MP3 through the programs flac and lame.
#pragma once

#include "audio/UAudioFormats.h"
#include "platform/sound/USoundSource.h"

#include <functional>

namespace quorlin {

class TReplacingFile;

struct [[nodiscard]] TEncodeResult
{
    /// NoCodec when the program is missing, CannotCreateFile when it or the disk fails, else the source's own.
    TSoundError Error;
    bool Stopped = false;

    bool Succeeded() const { return !Error && !Stopped; }
};

/// Takes the percentage done, and gives whether to go on.
using TCB_EncodeProgress = std::function<bool(int fPercent)>;

/// Encodes the rest of the source while pumping events. The caller commits the target after a success; anything else
/// leaves nothing behind. For FLAC, the source must be at its start and its Length exact.
TEncodeResult EncodeSound(TSoundSource& fSource, TEncoding fEncoding, TReplacingFile& fTarget,
                          const TCB_EncodeProgress& fProgress = {});

} // namespace quorlin
