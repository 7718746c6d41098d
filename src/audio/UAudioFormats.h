// The formats that the converter and the ripper write.
#pragma once

#include <QStringList>

namespace quorlin {

enum TenumAudioSource { easflac, easmp3, easwav, easwma };
inline constexpr const char* AudioSourceNames[] = {"easflac", "easmp3", "easwav", "easwma"};

enum TenumMP3Quality { empFix320, empVR0, empFix256 };

/// With its dot.
QString AudioSourceExtension(TenumAudioSource fFormat);
QString LameQualitySwitch(TenumMP3Quality fQuality);

/// A format with one of its QualityChoices. For MP3 those are TenumMP3Quality.
struct TEncoding
{
    TenumAudioSource Format = easflac;
    int Quality = 0;
};

/// The captions of a format's qualities, the best first; none for WAV.
QStringList QualityChoices(TenumAudioSource fFormat);

} // namespace quorlin
