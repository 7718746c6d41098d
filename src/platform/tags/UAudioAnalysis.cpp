#include "platform/tags/UAudioAnalysis.h"

#include "platform/tags/UTagContainerClass.h"
#include "platform/tags/UTagLibSupport.h"

#include <QtEndian>

#include <taglib/aifffile.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2header.h>
#include <taglib/mpegfile.h>
#include <taglib/wavfile.h>
#include <taglib/xingheader.h>

namespace quorlin {

namespace {

using enum TAudioContent;

struct TSignature
{
    qsizetype Position;
    const char* Bytes;
    TAudioContent Content;
};

constexpr TSignature Signatures[] = {
    {0, "fLaC", Flac}, {0, "MAC ", Ape},     {8, "WAVE", Wav},       {8, "AIFF", Aiff},
    {8, "AIFC", Aiff}, {4, "ftyp", Mp4},     {0, "OggS", OggVorbis}, {0, "\x30\x26\xB2\x75", Wma},
    {0, "MP+", Mpp},   {0, "MPCK", Mpp},     {0, "TTA1", Tta},       {0, "wvpk", Wavpack},
    {0, "ADIF", Aac},  {0, "\xFF\xF1", Aac}, {0, "\xFF\xF9", Aac},
};

/// The ID3v2 tag is the business of our own codec, and parsing it twice would double the time of a scan.
void SkipLeadingID3v2(TCheckedStream& fStream)
{
    const QByteArray header = fStream.ReadAt(0, TagLib::ID3v2::Header::size());
    if (header.startsWith("ID3"))
        fStream.StartAt(TagLib::ID3v2::Header(ToTagLib(header)).completeTagSize());
}

/// MPEG audio has no signature, so it is what remains.
TAudioContent ContentOf(const QByteArray& fHead)
{
    const auto found = std::ranges::find_if(
        Signatures, [&](const TSignature& fOne) { return fHead.mid(fOne.Position).startsWith(fOne.Bytes); });
    return found == std::end(Signatures) ? Mp3 : found->Content;
}

template <typename TFile>
TAudioProperties WithBitDepth(TAudioContent fContent, const TFile& fFile)
{
    TAudioProperties properties = CommonProperties(fContent, fFile.audioProperties());
    properties.Content = fContent;
    if (fFile.audioProperties())
        properties.BitDepth = fFile.audioProperties()->bitsPerSample();
    return properties;
}

/// What the four bytes at the head of an MPEG audio frame say. Not a frame where Length is 0: a reserved value, or the
/// free bitrate, whose frames have no length of their own.
struct TFrameHead
{
    int Version = 0; // 1, 2 or 25 for 2.5
    int Layer = 0;
    int BitRate = 0; // kbit/s
    int SampleRate = 0;
    int Samples = 0;
    qsizetype Length = 0;

    bool IsAlike(const TFrameHead& fOther) const
    {
        return Version == fOther.Version && Layer == fOther.Layer && SampleRate == fOther.SampleRate;
    }
};

TFrameHead ReadFrameHead(QByteArrayView fBytes)
{
    if (fBytes.size() < 4)
        return {};
    const auto byte = [&](int fIndex) { return static_cast<quint8>(fBytes[fIndex]); };
    const int versionBits = (byte(1) >> 3) & 3;
    const int layerBits = (byte(1) >> 1) & 3;
    const int bitRateIndex = byte(2) >> 4;
    const int sampleRateIndex = (byte(2) >> 2) & 3;
    if (byte(0) != 0xFF || (byte(1) & 0xE0) != 0xE0 || versionBits == 1 || layerBits == 0 || bitRateIndex == 0 ||
        bitRateIndex == 15 || sampleRateIndex == 3 || (byte(3) & 3) == 2)
        return {};
    // kbit/s by the index, for version 1 layers I to III, then version 2 and 2.5 layer I, then layers II and III.
    static constexpr int bitRates[5][14] = {{32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
                                            {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
                                            {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
                                            {32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
                                            {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
    static constexpr int sampleRates[] = {44100, 48000, 32000};
    TFrameHead head;
    head.Version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    head.Layer = 4 - layerBits;
    head.BitRate = bitRates[head.Version == 1 ? head.Layer - 1 : head.Layer == 1 ? 3 : 4][bitRateIndex - 1];
    head.SampleRate = sampleRates[sampleRateIndex] / (head.Version == 1 ? 1 : head.Version == 2 ? 2 : 4);
    const int padding = (byte(2) >> 1) & 1;
    if (head.Layer == 1) {
        head.Samples = 384;
        head.Length = (12 * head.BitRate * 1000 / head.SampleRate + padding) * 4;
    } else {
        head.Samples = head.Layer == 3 && head.Version != 1 ? 576 : 1152;
        head.Length = head.Samples / 8 * head.BitRate * 1000 / head.SampleRate + padding;
    }
    return head;
}

/// The bytes of a stream from front to back, in blocks far larger than a frame.
class TStreamBlocks
{
public:
    explicit TStreamBlocks(TCheckedStream& fStream) : oStream(fStream) {}

    /// At most fCount bytes; fewer at the end of the stream.
    QByteArrayView At(qint64 fPosition, qsizetype fCount)
    {
        if (fPosition < oStart || fPosition + fCount > oStart + oBlock.size()) {
            constexpr qint64 blockSize = 1 << 17;
            oStart = fPosition;
            oBlock = oStream.ReadAt(fPosition, std::max<qint64>(blockSize, fCount));
        }
        const qsizetype from = fPosition - oStart;
        return QByteArrayView(oBlock)
            .sliced(std::min(from, oBlock.size()))
            .first(std::min<qsizetype>(fCount, std::max<qsizetype>(oBlock.size() - from, 0)));
    }

private:
    TCheckedStream& oStream;
    QByteArray oBlock;
    qint64 oStart = 0;
};

/// The length and the mean bitrate from the frames themselves, each by its own samples and sample rate: a stream may
/// begin with an introduction of another rate. Where something else lies between frames, the count goes on at the
/// next frame head that another alike one follows.
void CountFrames(TCheckedStream& fStream, qint64 fEnd, TAudioProperties& fProperties)
{
    // The longest frame, of layer II at 384 kbit/s and 32 kHz, and the head of the next.
    constexpr qsizetype longestFrame = 1729;
    TStreamBlocks blocks(fStream);
    double duration = 0;
    qint64 bytes = 0;
    bool inStep = false;
    for (qint64 offset = 0; offset + 4 <= fEnd;) {
        const QByteArrayView here = blocks.At(offset, std::min<qint64>(longestFrame + 4, fEnd - offset));
        if (here.size() < 4)
            break; // the stream failed; see below
        const TFrameHead frame = ReadFrameHead(here);
        const bool whole = frame.Length > 0 && frame.Length <= here.size();
        if (whole && (inStep || ReadFrameHead(here.sliced(frame.Length)).IsAlike(frame))) {
            duration += static_cast<double>(frame.Samples) / frame.SampleRate;
            bytes += frame.Length;
            offset += frame.Length;
            inStep = true;
            continue;
        }
        inStep = false;
        const qsizetype sync = here.sliced(1).indexOf('\xFF');
        offset += sync < 0 ? here.size() : sync + 1;
    }
    // A stream that failed on the way gives too short a length; TagLib's estimate is the better one then.
    if (duration <= 0 || !fStream.Error().isEmpty())
        return;
    fProperties.Duration = duration;
    fProperties.BitRate = static_cast<int>(std::lround(bytes * 8 / duration / 1000));
}

/// Whether runs of frames at a quarter, half and three quarters of the stream have another bitrate or sample rate
/// than the first frame: the stream then varies them, and the first frame tells nothing of the length. One read
/// each; a single frame would often share the first one's bitrate by chance.
bool VariesItsFrames(TCheckedStream& fStream, qint64 fEnd, const TAudioProperties& fFirst)
{
    constexpr qsizetype window = 8192;
    constexpr int longestRun = 16;
    for (const int quarter : {1, 2, 3}) {
        const QByteArray bytes = fStream.ReadAt(fEnd / 4 * quarter, window);
        const auto headAt = [&](qsizetype fOffset) {
            return fOffset < bytes.size() ? ReadFrameHead(QByteArrayView(bytes).sliced(fOffset)) : TFrameHead();
        };
        int run = 0;
        for (qsizetype offset = 0; offset + 4 <= bytes.size() && run < longestRun;) {
            const TFrameHead frame = headAt(offset);
            if (run == 0 && (frame.Length == 0 || !headAt(offset + frame.Length).IsAlike(frame))) {
                ++offset;
                continue;
            }
            if (frame.Length == 0 || offset + frame.Length > bytes.size())
                break;
            if (frame.BitRate != fFirst.BitRate || frame.SampleRate != fFirst.SampleRate)
                return true;
            offset += frame.Length;
            ++run;
        }
    }
    return false;
}

TAudioProperties MpegProperties(TCheckedStream& fStream)
{
    const TagLib::MPEG::File file(&fStream, TagLib::ID3v2::FrameFactory::instance());
    TAudioProperties properties = CommonProperties(Mp3, file.audioProperties());
    // Without a Xing or VBRI header, TagLib takes the first frame's bitrate for the whole stream. That holds for a
    // constant bitrate only; a varying one is counted frame by frame.
    if (properties.Content == Mp3 && !file.audioProperties()->xingHeader()) {
        const qint64 end = file.hasID3v1Tag() ? fStream.length() - 128 : fStream.length();
        // TagLib's properties are those of the first frame then.
        if (VariesItsFrames(fStream, end, properties))
            CountFrames(fStream, end, properties);
    }
    if (properties.Content == Mp3) {
        constexpr const char* versions[] = {"1", "2", "2.5"};
        properties.Version = QString("MPEG %1 Layer %2")
                                 .arg(versions[file.audioProperties()->version()])
                                 .arg(file.audioProperties()->layer());
    }
    return properties;
}

/// WAVE beyond 4 GB, which TagLib does not know: the data size is in the chunk "ds64".
TAudioProperties Rf64Properties(TCheckedStream& fStream)
{
    TAudioProperties properties{Wav};
    quint64 dataSize = 0;
    for (qint64 position = 12;;) {
        const QByteArray chunk = fStream.ReadAt(position, 24);
        if (chunk.size() < 24 || chunk.startsWith("data") || chunk.front() == 0)
            return properties;
        const char* body = chunk.constData() + 8;
        if (chunk.startsWith("ds64"))
            dataSize = qFromLittleEndian<quint64>(body + 8);
        if (const quint32 byteRate = qFromLittleEndian<quint32>(body + 8); chunk.startsWith("fmt ") && byteRate > 0) {
            properties.Channels = qFromLittleEndian<quint16>(body + 2);
            properties.SampleRate = qFromLittleEndian<qint32>(body + 4);
            properties.BitDepth = qFromLittleEndian<quint16>(body + 14);
            properties.BitRate = static_cast<int>(byteRate / 125);
            properties.Duration = static_cast<double>(std::min<quint64>(dataSize, fStream.length())) / byteRate;
        }
        const qint64 size = qFromLittleEndian<quint32>(body - 4);
        position += 8 + size + size % 2;
    }
}

} // namespace

TAudioProperties AnalyzeAudioFile(const QString& fPath)
{
    TCheckedStream stream(fPath, QIODevice::ReadOnly);
    if (!stream.isOpen())
        return {};
    SkipLeadingID3v2(stream);
    const QByteArray head = stream.ReadAt(0, 12);
    switch (const TAudioContent content = ContentOf(head)) {
    case Mp3:
        return MpegProperties(stream);
    case Flac:
        return WithBitDepth(content, TagLib::FLAC::File(&stream, TagLib::ID3v2::FrameFactory::instance()));
    case Wav:
        return head.startsWith("RF64") ? Rf64Properties(stream)
                                       : WithBitDepth(content, TagLib::RIFF::WAV::File(&stream));
    case Aiff:
        return WithBitDepth(content, TagLib::RIFF::AIFF::File(&stream));
    case Mp4:
    case Wma:
    case Ape: {
        TTagContainer container(content);
        return container.Load(fPath) ? container.Properties() : TAudioProperties();
    }
    default:
        return {content};
    }
}

} // namespace quorlin
