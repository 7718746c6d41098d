// What the tests of tag codecs and of sound need.
#pragma once

#include "support/UAudioFixtures.h"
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

} // namespace quorlin::test
