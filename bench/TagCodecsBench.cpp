/*
 * Saves a title into an MP3, a WAV and a FLAC file of 300 MB each, and reports the time and the
 * peak memory that this adds. Each file is made, rewritten and removed before the next is made.
 */
#include "UBenchSupport.h"

#include "tagio/bytes/UBytes.h"
#include "tagio/flac/UFlacTagClass.h"
#include "tagio/id3v2/UID3v2TagClass.h"

#include <QCoreApplication>

using namespace quorlin;
using namespace quorlin::bench;

namespace {

constexpr qint64 AudioSize = 300'000'000;

/// The codecs never look into the audio, so zeros will do for it.
QString MakeFile(const QString& fPath, const QByteArray& fHead)
{
    QFile file(fPath);
    // resize lengthens the file with zeros without sending 300 MB through write, which matters
    // because main makes the files inside the timed work.
    Require(file.open(QIODevice::WriteOnly) && file.write(fHead) > 0 && file.resize(fHead.size() + AudioSize),
            "a file");
    return fPath;
}

void RewriteWithID3v2(const QString& fPath)
{
    TID3v2Tag tag;
    tag.SetUnicodeText("TIT2", "Lied");
    Require(tag.SaveToFile(fPath) == TID3v2Result::Success && QFile::remove(fPath), "a saved ID3v2 tag");
}

void RewriteFlac(const QString& fPath)
{
    TFlacTag tag;
    tag.AddTextTag("TITLE", "Lied");
    Require(tag.SaveToFile(fPath) == TFlacResult::Success && QFile::remove(fPath), "saved FLAC metadata");
}

} // namespace

int main(int argc, char** argv)
{
    const TWorkspace workspace;
    const QCoreApplication application(argc, argv);

    // A RIFF size counts what follows it: WAVE, data and the data size take 4 + 4 + 4 = 12 bytes
    // before the audio.
    const QByteArray wave = "RIFF" + ToLittleEndian(AudioSize + 12, 4) + "WAVEdata" + ToLittleEndian(AudioSize, 4);
    // FLAC wants StreamInfo first, with a body of 34 bytes.
    const QByteArray flac = "fLaC" + TMetaData{TFlacBlockType::StreamInfo, QByteArray(34, '\1')}.Stored() +
                            PaddingBlock(1).Stored(true) + "\xFF\xF8";
    const double before = PeakMegabytes();
    const double seconds = SecondsOf([&] {
        RewriteWithID3v2(MakeFile(workspace.Path("a.mp3"), "\xFF\xFB"));
        RewriteWithID3v2(MakeFile(workspace.Path("a.wav"), wave));
        RewriteFlac(MakeFile(workspace.Path("a.flac"), flac));
    });
    Report("Tag codecs: rewrite an MP3, a WAV and a FLAC file of 300 MB", seconds, "s");
    ReportAtMost("Tag codecs: memory that those rewrites add", PeakMegabytes() - before, 5, "MB");
}
