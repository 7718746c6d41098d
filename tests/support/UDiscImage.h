#pragma once

#include "support/UTestSupport.h"

#include <QRandomGenerator>

namespace quorlin::test {

/// A BIN/CUE image with tracks of 4, 6 and 10 seconds of noise, and CD-TEXT for the first two. While it lives it is
/// the first drive, also for child programs.
class TDiscImage
{
public:
    static constexpr const char* DiscId = "0b001403";

    explicit TDiscImage(bool fLastIsData = false) : oSamples(20 * BytesPerSecond, Qt::Uninitialized)
    {
        QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(oSamples.data()), oSamples.size() / 4);
        PutFile(Scratch("image/disc.bin"), oSamples);
        const QByteArray cue = "FILE \"disc.bin\" BINARY\n"
                               "  TRACK 01 AUDIO\n    TITLE \"Allegro\"\n    ISRC FRZ039800212\n    INDEX 01 00:00:00\n"
                               "  TRACK 02 AUDIO\n    TITLE \"Adagio\"\n    INDEX 01 00:04:00\n"
                               "  TRACK 03 " +
                               QByteArray(fLastIsData ? "MODE1/2352" : "AUDIO") + "\n    INDEX 01 00:10:00\n";
        qputenv("QUORLIN_CD_IMAGES", QFile::encodeName(PutFile(Scratch("image/disc.cue"), cue)));
    }
    ~TDiscImage() { qunsetenv("QUORLIN_CD_IMAGES"); }

    /// 16-bit little-endian stereo.
    QByteArray Samples(int fTrack) const
    {
        constexpr qsizetype starts[] = {0, 4, 10, 20};
        return oSamples.mid(starts[fTrack] * BytesPerSecond, (starts[fTrack + 1] - starts[fTrack]) * BytesPerSecond);
    }

    static QByteArray Decoded(const QString& fFile)
    {
        return RunWitness("ffmpeg", {"-v", "error", "-i", fFile, "-map", "0:a", "-f", "s16le", "-"});
    }

private:
    static constexpr qsizetype BytesPerSecond = 176'400;

    QByteArray oSamples;
};

} // namespace quorlin::test
