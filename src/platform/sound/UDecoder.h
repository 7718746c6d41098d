// Decoding FLAC, WAV, AIFF, ALAC, AAC, MP3, WMA and APE.
#pragma once

#include "platform/sound/USoundSource.h"

#include <memory>

namespace quorlin {

/// One of the two is set.
struct TOpenedSound
{
    std::unique_ptr<TSoundSource> Source;
    TSoundError Error;
};

/// The content decides on the format. From memory, the whole file is read now and the drive is left alone afterwards.
TOpenedSound OpenSoundFile(const QString& fPath, bool fFromMemory = false);

} // namespace quorlin
