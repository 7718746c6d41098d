// What the tests of both codecs need.
#pragma once

#include "support/UTestSupport.h"

namespace quorlin::test {

/// A literal with its zero bytes.
template <size_t Size>
QByteArray Bytes(const char (&fLiteral)[Size])
{
    return QByteArray(fLiteral, Size - 1);
}

/// Noise in the format of the name's extension, as ffmpeg writes it with these options.
inline QString EncodeNoise(const QString& fName, const QStringList& fOptions = {}, double fSeconds = 0.3)
{
    const QString source = QString("anoisesrc=r=44100:seed=1:d=%1").arg(fSeconds);
    RunWitness("ffmpeg", QStringList{"-v", "error", "-y", "-f", "lavfi", "-i", source} << fOptions << Scratch(fName));
    return Scratch(fName);
}

inline QByteArray DecodedMD5(const QString& fPath)
{
    return RunWitness("ffmpeg", {"-v", "error", "-i", fPath, "-map", "0:a", "-f", "md5", "-"});
}

} // namespace quorlin::test
