/*
 * Makes small audio files with known tags and reads them back in two ways: through the suite's own
 * code and through mutagen, which shares no code with it and so can confirm or contradict it.
 * Untagged audio comes from ffmpeg, or is put together byte by byte for APE, and is cached before
 * tags are written to a copy on disk. Python and ffmpeg run as separate processes, and their
 * failures become exceptions that carry their error output. Tags travel to and from the Python
 * script as JSON.
 */
#include "support/UAudioFixtures.h"

#include "foundation/UMySysutils.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UProcesses.h"
#include "tagio/UAudioFileClass.h"
#include "tagio/bytes/UBytes.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace quorlin::test {

namespace {

constexpr int SampleRate = 44100;

// With a path alone the script prints the tags as JSON, leaving out empty values; with a JSON
// object and an ID3 version as well, it writes. Keys are padded to name, description and language:
// "TIT2" becomes TIT2, "", eng and "TXXX:Period" becomes TXXX, Period, eng. Each ID3 picture gets
// the current number of tags as its description, since frames with equal descriptions would
// replace one another. The empty v23_sep keeps several values apart in version 2.3 instead of
// joining them with a slash.
constexpr char MutagenScript[] = R"(
import hashlib, json, sys
import mutagen
from mutagen import apev2, asf, flac, id3, mp4

audio = mutagen.File(sys.argv[1])
if audio.tags is None:
    audio.add_tags()
tags = audio.tags

def described(kind, mime, data):
    return f"{int(kind)}:{mime}:{hashlib.md5(data).hexdigest()}"

def wma_picture(blob):
    size = int.from_bytes(blob[1:5], "little")
    return described(blob[0], blob[5:-size].decode("utf-16-le").split("\0")[0], blob[-size:])

def popularity(frame):
    return [frame.rating] + ([frame.count] if getattr(frame, "count", 0) else [])

def read():
    result = {"pictures": [described(p.type, p.mime, p.data) for p in getattr(audio, "pictures", [])]}
    for key, value in tags.items():
        if isinstance(value, id3.APIC):
            result["pictures"].append(described(value.type, value.mime, value.data))
        elif key == "covr":
            result["pictures"] += [described(3, "image/png" if p.imageformat == 14 else "image/jpeg", p) for p in value]
        elif key == "WM/Picture":
            result["pictures"] += [wma_picture(p.value) for p in value]
        elif isinstance(value, id3.Frame):
            texts = popularity(value) if isinstance(value, id3.POPM) else getattr(value, "text", [repr(value)])
            result[key] = [str(text) for text in texts]
        else:
            values = value if isinstance(value, (list, apev2.APETextValue)) else [value]
            texts = ["%d/%d" % v if isinstance(v, tuple) else v.decode() if isinstance(v, bytes) else str(v) for v in values]
            result[key.upper() if isinstance(audio, flac.FLAC) else key] = texts
    print(json.dumps({key: value for key, value in result.items() if value}))

def add_picture(kind, data):
    mime = "image/png" if data[1:4] == b"PNG" else "image/jpeg"
    if isinstance(tags, id3.ID3):
        tags.add(id3.APIC(mime=mime, type=kind, desc=str(len(tags)), data=data))
    elif isinstance(audio, flac.FLAC):
        picture = flac.Picture()
        picture.type, picture.mime, picture.data = kind, mime, data
        audio.add_picture(picture)
    elif isinstance(audio, mp4.MP4):
        tags["covr"] = tags.get("covr", []) + [mp4.MP4Cover(data, 14 if mime == "image/png" else 13)]
    elif isinstance(audio, asf.ASF):
        blob = bytes([kind]) + len(data).to_bytes(4, "little") + (mime + "\0\0").encode("utf-16-le") + data
        tags.append(("WM/Picture", asf.ASFByteArrayAttribute(blob)))

def write(changes, version):
    for key, values in changes.items():
        name, desc, lang = (key.split(":") + ["", "eng"][key.count(":"):])[:3]
        if key == "pictures":
            for kind, path in (value.split(":", 1) for value in values):
                add_picture(int(kind), open(path, "rb").read())
        elif not isinstance(tags, id3.ID3):
            pairs = key in ("trkn", "disk")
            tags[key] = [tuple(map(int, v.split("/"))) if pairs else v.encode() if name == "----" else v for v in values]
        elif name == "POPM":
            tags.add(id3.POPM(email=desc, rating=int(values[0]), count=7))
        else:
            extra = {"COMM": dict(desc=desc, lang=lang), "TXXX": dict(desc=desc)}.get(name, {})
            tags.add(id3.Frames[name](encoding=1, text=values, **extra))
    audio.save(**(dict(v2_version=version, v23_sep=None) if isinstance(tags, id3.ID3) else {}))

write(json.loads(sys.argv[2]), int(sys.argv[3])) if sys.argv[2:] else read()
)";

void Need(bool fCondition, const QString& fWhat)
{
    if (!fCondition)
        throw std::runtime_error(fWhat.toStdString());
}

QByteArray Run(const QString& fProgram, const QStringList& fArguments)
{
    const TProcessResult result = RunProcess(fProgram, fArguments);
    Need(result.Succeeded(), fProgram + " failed: " + result.Errors);
    return result.Output;
}

// What follows the script on the command line becomes sys.argv[1] and onwards in it.
QByteArray RunMutagen(const QStringList& fArguments)
{
    return Run("/usr/bin/python3", QStringList{"-c", MutagenScript} + fArguments);
}

/// No free program encodes Monkey's Audio, but a frame of silence is only a flag.
QByteArray SilentApe(double fSeconds)
{
    constexpr int blocksPerFrame = 73728;
    // Takes qint64 because 0x80000000 does not fit an int; fWidth is the number of bytes written
    // for each value.
    const auto words = [](std::initializer_list<qint64> fValues, int fWidth) {
        QByteArray bytes;
        for (const qint64 value : fValues)
            bytes += ToLittleEndian(value, fWidth);
        return bytes;
    };
    const auto blocks = static_cast<qint64>(fSeconds * SampleRate);
    // Rounds up, so a last frame that is only partly filled counts. 0.2 seconds are 8820 blocks
    // and 1 frame; 2 seconds are 88200 blocks and 2 frames, the last with 88200 - 73728 = 14472
    // blocks.
    const qint64 frames = (blocks + blocksPerFrame - 1) / blocksPerFrame;
    const QByteArray frame = words({0x80000000, 3, 0, 0}, 4);

    // The 52 and 24 are the sizes of the two headers and must change with them: 4 + 4 + 28 + 16
    // bytes here, 4 + 12 + 4 + 4 below. The table of frame positions takes 4 bytes a frame.
    QByteArray file = "MAC " + words({3990, 0}, 2) + words({52, 24, frames * 4, 0, frames * frame.size(), 0, 0}, 4) +
                      QByteArray(16, 0);
    file += words({2000, 0}, 2) + words({blocksPerFrame, blocks - (frames - 1) * blocksPerFrame, frames}, 4) +
            words({16, 2}, 2) + words({SampleRate}, 4);
    // Must be computed before the loop, which makes the file grow. One frame gives 76 + 4 = 80;
    // two give 84, with the second frame at 84 + 16 = 100.
    const qint64 audioStart = file.size() + frames * 4;
    for (qint64 index = 0; index < frames; ++index)
        file += words({audioStart + index * frame.size()}, 4);
    return file + frame.repeated(frames);
}

// ffmpeg picks the format by the extension of the output path. The path is added after the split
// at spaces, so it may contain some itself. The bytes are read before the temporary folder
// disappears on return.
QByteArray EncodeTone(const QString& fExtension, double fSeconds)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("tone." + fExtension);
    QStringList arguments = QString("-v error -f lavfi -i sine=r=%1:d=%2 -ac 2 -bitexact -map_metadata -1")
                                .arg(SampleRate)
                                .arg(fSeconds)
                                .split(' ');
    // ffmpeg would otherwise start an MP3 with an ID3v2 tag, and the tone has to be untagged.
    if (fExtension == u"mp3")
        arguments << "-id3v2_version"
                  << "0";
    Run("ffmpeg", arguments << path);
    return ReadWholeFile(path).value();
}

} // namespace

// Values go through Modify one by one, in the order given, so that each is flagged as changed and
// not merely stored.
TAudioDataWrite MakeRecord(const TFieldValues& fValues, const QString& fPath)
{
    TAudioDataWrite record;
    record.FilePath = fPath;
    for (const auto& [tag, value] : fValues)
        record.Modify(tag, value);
    return record;
}

QByteArray MakePicture(const QColor& fColor, int fSide, TGraphicClass fClass)
{
    QImage picture(fSide, fSide, QImage::Format_RGB32);
    picture.fill(fColor);
    return SavePictureToStream(picture, fClass).Bytes;
}

QByteArray BlankAudio(const QString& fExtension, double fSeconds)
{
    static QMap<std::pair<QString, double>, QByteArray> encoded;
    // Creates an empty entry for a new key. If encoding throws, the entry stays empty and the next
    // call tries again.
    QByteArray& bytes = encoded[{fExtension, fSeconds}];
    if (bytes.isEmpty())
        bytes = fExtension == u"ape" ? SilentApe(fSeconds) : EncodeTone(fExtension, fSeconds);
    return bytes;
}

QString MakeAudioFile(const QString& fPath, const TFieldValues& fValues, const QByteArray& fCover, double fSeconds)
{
    const QByteArray audio = BlankAudio(FileExtension(fPath), fSeconds);
    QFile file(fPath);
    // The order matters: the folder must exist before the file is opened. A partial write counts
    // as a failure too.
    Need(QDir().mkpath(ExtractFilePath(fPath)) && file.open(QIODevice::WriteOnly) && file.write(audio) == audio.size(),
         "Cannot write " + fPath);
    // Writes out what is still buffered, because SetTags opens the file anew by its path.
    file.close();

    TAudioDataWrite record = MakeRecord(fValues);
    record.CoverInMem = fCover;
    Need(TAudioFile::SetTags(fPath, record, true), "Cannot tag " + fPath);
    return fPath;
}

TAudioDataWrite ReadRecord(const QString& fPath, bool fWithCover)
{
    const auto record = TAudioFile::GetTags(fPath, fWithCover);
    Need(record.has_value(), "Cannot read " + fPath);
    return *record;
}

// A file without tags gives an empty map, while one that mutagen cannot read throws.
TWitnessTags MutagenTags(const QString& fPath)
{
    const QVariantMap read = QJsonDocument::fromJson(RunMutagen({fPath})).object().toVariantMap();
    TWitnessTags tags;
    for (const auto& [key, values] : read.asKeyValueRange())
        tags[key] = values.toStringList();
    return tags;
}

void MutagenWrite(const QString& fPath, const TWitnessTags& fTags, int fID3Version)
{
    QVariantMap changes;
    for (const auto& [key, values] : fTags.asKeyValueRange())
        changes[key] = values;
    // The second argument is what makes the script write. The version is passed for any format,
    // but used for ID3 alone.
    RunMutagen({fPath, QJsonDocument::fromVariant(changes).toJson(), QString::number(fID3Version)});
}

// Must give the same text as described() in the script, so that the two can be compared. Whatever
// is not PNG counts as JPEG, as it does when the script adds a picture.
QString PictureKey(const QByteArray& fPicture, int fType)
{
    return QString("%1:image/%2:%3")
        .arg(fType)
        .arg(GraphicClassOfContent(fPicture) == TGraphicClass::Png ? "png" : "jpeg",
             QCryptographicHash::hash(fPicture, QCryptographicHash::Md5).toHex());
}

QByteArray AudioDigest(const QString& fPath)
{
    // With -xerror a decoding error ends ffmpeg with a failure, so damaged audio throws instead of
    // yielding a digest of its intact part. Mapping only the audio leaves out covers, which ffmpeg
    // treats as video: changed tags or pictures do not change the digest.
    return Run("ffmpeg", {"-v", "error", "-xerror", "-i", fPath, "-map", "0:a", "-f", "md5", "-"});
}

} // namespace quorlin::test
