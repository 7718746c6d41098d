// What a file's content says about its audio.
#pragma once

#include <QString>

namespace quorlin {

enum class TAudioContent { Unknown, Mp3, Wma, Ape, Flac, Wav, OggVorbis, Mpp, Aac, Mp4, Tta, Wavpack, Aiff };

struct TAudioProperties
{
    TAudioContent Content = TAudioContent::Unknown;
    double Duration = 0; // seconds
    int BitRate = 0;     // kbit/s
    int SampleRate = 0;
    int BitDepth = 0;
    int Channels = 0;
    QString Version;
};

/// Goes by the content, not by the name. Formats that the suite does not tag are only recognised.
TAudioProperties AnalyzeAudioFile(const QString& fPath);

} // namespace quorlin
