#include "platform/tags/UAudioAnalysis.h"

#include "platform/tags/UTagContainerClass.h"
#include "platform/tags/UTagLibSupport.h"

#include <QtEndian>

#include <taglib/aifffile.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2header.h>
#include <taglib/mpegfile.h>
#include <taglib/mpegheader.h>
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

/// Whether frames at a quarter, half and three quarters of the stream have another bitrate than the first frame. The
/// stream then varies its bitrate, and the first frame's tells nothing of the length.
bool VariesItsBitrate(TagLib::MPEG::File& fFile, long fFirstFrame)
{
    const TagLib::MPEG::Header first(&fFile, fFirstFrame, false);
    for (const long quarter : {1, 2, 3}) {
        const long frame = fFile.nextFrameOffset(fFirstFrame + (fFile.length() - fFirstFrame) / 4 * quarter);
        if (frame > 0 && TagLib::MPEG::Header(&fFile, frame, false).bitrate() != first.bitrate())
            return true;
    }
    return false;
}

/// The length and the mean bitrate from the frames themselves, one after another; skips what is no frame.
void CountFrames(TagLib::MPEG::File& fFile, long fFirstFrame, TAudioProperties& fProperties)
{
    const TagLib::MPEG::Header first(&fFile, fFirstFrame, false);
    qint64 samples = 0;
    qint64 bytes = 0;
    for (long offset = fFirstFrame; offset >= 0 && offset < fFile.length();) {
        const TagLib::MPEG::Header frame(&fFile, offset, false);
        const bool belongs = frame.isValid() && frame.frameLength() > 0 && frame.version() == first.version() &&
                             frame.layer() == first.layer() && frame.sampleRate() == first.sampleRate();
        if (!belongs) {
            offset = fFile.nextFrameOffset(offset + 1);
            continue;
        }
        samples += frame.samplesPerFrame();
        bytes += frame.frameLength();
        offset += frame.frameLength();
    }
    if (samples == 0 || first.sampleRate() <= 0)
        return;
    fProperties.Duration = static_cast<double>(samples) / first.sampleRate();
    fProperties.BitRate = static_cast<int>(std::lround(bytes * 8 / fProperties.Duration / 1000));
}

TAudioProperties MpegProperties(TCheckedStream& fStream)
{
    TagLib::MPEG::File file(&fStream, TagLib::ID3v2::FrameFactory::instance());
    TAudioProperties properties = CommonProperties(Mp3, file.audioProperties());
    // Without a Xing or VBRI header, TagLib takes the first frame's bitrate for the whole stream. That holds for a
    // constant bitrate only; a varying one is counted frame by frame.
    if (properties.Content == Mp3 && !file.audioProperties()->xingHeader()) {
        if (const long firstFrame = file.firstFrameOffset(); firstFrame >= 0 && VariesItsBitrate(file, firstFrame))
            CountFrames(file, firstFrame, properties);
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
