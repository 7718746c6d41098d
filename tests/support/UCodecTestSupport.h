// What the tests of tag codecs and of sound need.
#pragma once

#include "support/UAudioFixtures.h"
#include "support/UTestSupport.h"

#include <QTemporaryDir>

#include <unistd.h>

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

/// For a file that was changed in place, where it held these bytes before: fails unless every mixture that a killed
/// write could leave reads in mutagen as the old file or the new. A killed write stops between pages of the system's
/// cache, in file order, so a mixture is new up to some page that differs and old from there.
inline void ExpectNoTornPages(const QByteArray& fBefore, const QString& fPath)
{
    constexpr char script[] = R"(
import io, sys, mutagen
old, new, size = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read(), int(sys.argv[3])
assert len(old) == len(new)
def seen(data):
    try:
        audio = mutagen.File(io.BytesIO(data))
    except Exception as error:
        return "unreadable: %r" % error
    pictures = [p.data for p in getattr(audio, "pictures", [])]
    return repr((sorted(repr(item) for item in (audio.tags or {}).items()), pictures, round(audio.info.length, 3)))
pages = [p for p in range(0, len(old), size) if old[p:p + size] != new[p:p + size]]
wholes = (seen(old), seen(new))
for count in range(1, len(pages)):
    mixture = new[:pages[count]] + old[pages[count]:]
    if seen(mixture) not in wholes:
        print("torn after %d of %d changed pages: %s" % (count, len(pages), seen(mixture)[:200]))
)";
    const QTemporaryDir folder;
    EXPECT_EQ(RunPython(script,
                        {PutFile(folder.filePath("before"), fBefore), fPath, QString::number(::sysconf(_SC_PAGESIZE))}),
              "");
}

} // namespace quorlin::test
