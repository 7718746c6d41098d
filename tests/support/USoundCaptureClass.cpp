#include "support/USoundCaptureClass.h"

#include "support/UTestSupport.h"

#include <QFileInfo>
#include <QUuid>

namespace quorlin::test {

namespace {

// ALSA's file plug-in pipes the sound into this script, and waits for it when the device is closed.
constexpr auto Recorder = R"(
import os, sys, time
os.chdir(sys.argv[1])
busy = f'busy-{os.getpid()}'
open(busy, 'w').close()
with open('sound', 'ab') as sound:
    while block := os.read(0, 4096):
        sound.write(block)
        time.sleep(len(block) * float(sys.argv[2]))
os.remove(busy)
)";

constexpr auto Configuration = R"(
pcm.default { type file; slave.pcm { type null }; format raw; file "|/usr/bin/python3 -S '%1/record.py' '%1' %2" }
)";

QList<qint32> AsSamples(const QByteArray& fBytes)
{
    QList<qint32> samples(fBytes.size() / sizeof(qint32));
    std::copy_n(fBytes.data(), samples.size() * sizeof(qint32), reinterpret_cast<char*>(samples.data()));
    return samples;
}

} // namespace

// ALSA reads its configuration again only when the file's name has changed, hence the unique folder.
TSoundCapture::TSoundCapture(TDevice fDevice)
    : oFolder(QDir::homePath() + "/sound-" + QUuid::createUuid().toString(QUuid::Id128))
{
    const double secondsPerByte = fDevice == TDevice::Paced ? 1.0 / (44100 * 2 * sizeof(qint32)) : 0;
    const QString device = QString(Configuration).arg(oFolder, QString::number(secondsPerByte));
    PutFile(oFolder + "/record.py", Recorder);
    PutFile(oFolder + "/alsa.conf", fDevice == TDevice::Missing ? "pcm.default { type hw; card 31 }" : device.toUtf8());
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(oFolder + "/alsa.conf"));
    qputenv("QUORLIN_ALSA_DEVICE", "default");
    qputenv("JACK_DEFAULT_SERVER", "quorlin-tests-have-none");
}

TSoundCapture::~TSoundCapture()
{
    // A recorder ends when the process that played into it has closed the device or been killed; the folder that it
    // records into lives until then.
    EXPECT_TRUE(WaitUntil([this] { return QDir(oFolder).entryList({"busy-*"}).isEmpty(); })) << "a recorder still runs";
    for (const char* variable : {"ALSA_CONFIG_PATH", "QUORLIN_ALSA_DEVICE", "JACK_DEFAULT_SERVER"})
        qunsetenv(variable);
}

bool TSoundCapture::WaitForSound() const
{
    return WaitUntil([this] { return QFileInfo(oFolder + "/sound").size() > 0; });
}

QList<qint32> TSoundCapture::Take()
{
    EXPECT_TRUE(WaitUntil([this] { return QDir(oFolder).entryList({"busy-*"}).isEmpty(); }));
    QFile sound(oFolder + "/sound");
    const QByteArray bytes = sound.open(QIODevice::ReadOnly) ? sound.readAll() : QByteArray();
    sound.remove();
    return AsSamples(bytes);
}

qsizetype TSoundCapture::Heard() const
{
    return QFileInfo(oFolder + "/sound").size() / qsizetype(sizeof(qint32));
}

QList<qint32> DecodedSamples(const QString& fPath)
{
    return AsSamples(RunWitness("ffmpeg", {"-v", "error", "-i", fPath, "-map", "0:a", "-f", "s32le", "-"}));
}

QList<qint32> TrimSilence(QList<qint32> fSamples)
{
    while (fSamples.endsWith(0))
        fSamples.removeLast();
    fSamples.erase(fSamples.begin(), std::ranges::find_if(fSamples, [](qint32 fSample) { return fSample != 0; }));
    return fSamples;
}

} // namespace quorlin::test
