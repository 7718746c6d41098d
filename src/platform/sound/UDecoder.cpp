/*
 * Opens a sound file through FFmpeg and gives its samples in one fixed format. FFmpeg reads by
 * callbacks from a QIODevice, which is either the file or a copy of it in memory. Opening decodes
 * one frame, takes the format from it and leaves it in place for the first read; later reads
 * decode a frame whenever none is waiting. A frame without samples therefore means that one must
 * be decoded or, straight after decoding, that the sound has ended. A seek only moves near its
 * target and leaves it to the next read to drop what lies before.
 */
#include "platform/sound/UDecoder.h"

#include "platform/sound/USampleConverterClass.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace quorlin {

namespace {

/// FFmpeg also knows playlists and scripts, through which a file could make it open other files and addresses.
constexpr auto AllowedContainers = "flac,ogg,wav,w64,aiff,mov,aac,mp3,asf,ape";
constexpr int InputBufferSize = 64 * 1024;
/// Lossy files often hold a few bad frames, which every player passes over.
constexpr int MaxBadPacketsInARow = 20;

struct TFFmpegDeleter
{
    void operator()(AVFormatContext* fContext) const { avformat_close_input(&fContext); }
    void operator()(AVCodecContext* fContext) const { avcodec_free_context(&fContext); }
    void operator()(AVPacket* fPacket) const { av_packet_free(&fPacket); }
    void operator()(AVFrame* fFrame) const { av_frame_free(&fFrame); }
    void operator()(AVIOContext* fContext) const
    {
        // avio_context_free() does not free the buffer. It is taken from the context because
        // FFmpeg may have replaced the one it was given.
        av_free(fContext->buffer);
        avio_context_free(&fContext);
    }
};

template <typename TObject>
using TOwned = std::unique_ptr<TObject, TFFmpegDeleter>;

TSoundError FFmpegError(TSoundFault fFault, int fCode)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(fCode, text, sizeof text);
    return {fFault, text};
}

int ReadInput(void* fInput, quint8* fBytes, int fCount)
{
    const qint64 count = static_cast<QIODevice*>(fInput)->read(reinterpret_cast<char*>(fBytes), fCount);
    // FFmpeg expects an explicit code at the end, not a count of 0; a negative count from the
    // device becomes EIO, which DecodeFrame() looks for.
    return count > 0 ? count : count == 0 ? AVERROR_EOF : AVERROR(EIO);
}

int64_t SeekInput(void* fInput, int64_t fOffset, int fWhence)
{
    auto& input = *static_cast<QIODevice*>(fInput);
    // With this flag FFmpeg asks for the size only, and the position must not move.
    if (fWhence & AVSEEK_SIZE)
        return input.size();
    const qint64 position = fOffset + (fWhence == SEEK_END ? input.size() : fWhence == SEEK_CUR ? input.pos() : 0);
    // The end itself is a valid position; one beyond it is refused here, since a QFile would
    // accept it.
    return position >= 0 && position <= input.size() && input.seek(position) ? position : AVERROR(EINVAL);
}

class TDecoder : public TSoundSource
{
public:
    explicit TDecoder(std::unique_ptr<QIODevice> fInput) : oInput(std::move(fInput)) {}

    TSoundError Open(const QString& fName);

    TSoundFormat Format() const override { return oFormat; }
    qint64 Length() const override { return oLength; }
    TSoundError Read(TSamples& fSamples) override;
    TSoundError Seek(qint64 fFrame) override;

private:
    TSoundError OpenContainer(const QString& fName);
    TSoundError OpenCodec();
    /// Leaves oFrame empty at the end.
    TSoundError DecodeFrame();
    int SendPacket();
    TSoundError ConvertFrame(TSamples& fSamples);
    qint64 StartTime() const { return oStream->start_time == AV_NOPTS_VALUE ? 0 : oStream->start_time; }
    AVRational FrameUnit() const { return {1, oFormat.SampleRate}; }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // codec and the container go before the reader they use, and the reader before the device
    // behind it.
    std::unique_ptr<QIODevice> oInput;
    TOwned<AVIOContext> oReader;
    TOwned<AVFormatContext> oContainer;
    TOwned<AVCodecContext> oCodec;
    TOwned<AVPacket> oPacket{av_packet_alloc()};
    TOwned<AVFrame> oFrame{av_frame_alloc()};
    AVStream* oStream = nullptr;
    bool oIsLossless = false;

    std::optional<TSampleConverter> oConverter;
    // Sample format, rate and channels of the last converted frame. The initial rate of 0 differs
    // from that of the first frame, which Open() has checked, so the first conversion makes a
    // converter.
    std::array<int, 3> oConverterInput{};
    TSoundFormat oFormat;
    qint64 oLength = 0;
    /// Of the next decoded frame. After a seek only that frame can tell.
    std::optional<qint64> oPosition = 0;
    /// What lies before it is decoded and dropped.
    qint64 oSeekTarget = 0;
};

TSoundError TDecoder::Open(const QString& fName)
{
    av_log_set_level(AV_LOG_QUIET);
    if (const TSoundError error = OpenContainer(fName))
        return error;
    if (const TSoundError error = OpenCodec())
        return error;
    // Only the first frame proves that the file decodes, and tells its true format.
    if (const TSoundError error = DecodeFrame())
        return error;
    if (oFrame->nb_samples == 0 || oFrame->sample_rate <= 0)
        return {TSoundFault::Damaged};

    // The width of the decoded samples can exceed that of the sound: 24-bit FLAC comes in 32-bit
    // samples and is reported as 24. Where the codec names no width, that of the sample format
    // counts, so 2 bytes give 16.
    const int bits = oCodec->bits_per_raw_sample > 0
                         ? oCodec->bits_per_raw_sample
                         : 8 * av_get_bytes_per_sample(static_cast<AVSampleFormat>(oFrame->format));
    // Set once from the first frame; later frames are converted to this format even if their own
    // differs.
    oFormat = {oFrame->sample_rate, oFrame->ch_layout.nb_channels, bits};
    // Durations become frames: 10 s in the container's microseconds is 10000000, which at 44100 Hz
    // gives 441000. A length of 0 means unknown.
    if (oStream->duration > 0)
        oLength = av_rescale_q(oStream->duration, oStream->time_base, FrameUnit());
    else if (oContainer->duration > 0)
        oLength = av_rescale(oContainer->duration, oFormat.SampleRate, AV_TIME_BASE);
    // Far beyond any recording, and small enough to be multiplied by a sample rate.
    if (oLength < 0 || oLength > qint64{1} << 40)
        oLength = 0;
    return {};
}

TSoundError TDecoder::OpenContainer(const QString& fName)
{
    oReader.reset(avio_alloc_context(static_cast<quint8*>(av_malloc(InputBufferSize)), InputBufferSize, 0, oInput.get(),
                                     ReadInput, nullptr, SeekInput));
    AVFormatContext* container = avformat_alloc_context();
    // With its own reader set, FFmpeg does its input through the callbacks and leaves freeing the
    // reader to us.
    container->pb = oReader.get();
    container->format_whitelist = av_strdup(AllowedContainers);
    // The name only lends its extension as a hint.
    int status = avformat_open_input(&container, fName.toUtf8().constData(), nullptr, nullptr);
    // Ownership is taken only now because avformat_open_input() frees the context when it fails,
    // and sets the pointer to null.
    oContainer.reset(container);
    if (status < 0)
        return {TSoundFault::UnsupportedFileFormat};

    const std::span streams(container->streams, container->nb_streams);
    // The first audio stream is the one played. The others, such as a cover kept as a video
    // stream, are discarded before the search for stream information reads any packets.
    for (AVStream* stream : streams) {
        if (!oStream && stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            oStream = stream;
        else
            stream->discard = AVDISCARD_ALL;
    }
    if (!oStream)
        return {TSoundFault::UnsupportedFileFormat};
    status = avformat_find_stream_info(container, nullptr);
    return status < 0 ? FFmpegError(TSoundFault::Damaged, status) : TSoundError{};
}

TSoundError TDecoder::OpenCodec()
{
    const AVCodec* codec = avcodec_find_decoder(oStream->codecpar->codec_id);
    if (!codec)
        return {TSoundFault::NoCodec};
    oCodec.reset(avcodec_alloc_context3(codec));
    oIsLossless = avcodec_descriptor_get(codec->id)->props & AV_CODEC_PROP_LOSSLESS;
    oCodec->pkt_timebase = oStream->time_base;
    // For FLAC a wrong checksum becomes an error instead of passing as sound; the other codecs
    // stay lenient.
    oCodec->err_recognition = codec->id == AV_CODEC_ID_FLAC ? AV_EF_CRCCHECK | AV_EF_EXPLODE : 0;
    int status = avcodec_parameters_to_context(oCodec.get(), oStream->codecpar);
    if (status >= 0)
        status = avcodec_open2(oCodec.get(), codec, nullptr);
    return status < 0 ? FFmpegError(TSoundFault::UnsupportedFileFormat, status) : TSoundError{};
}

int TDecoder::SendPacket()
{
    int status = 0;
    do {
        av_packet_unref(oPacket.get());
        status = av_read_frame(oContainer.get(), oPacket.get());
    } while (status >= 0 && oPacket->stream_index != oStream->index);
    if (status < 0 && status != AVERROR_EOF)
        return status;
    // At the end of the file a null packet makes the codec hand out the frames it still holds,
    // after which it reports the end itself.
    return avcodec_send_packet(oCodec.get(), status < 0 ? nullptr : oPacket.get());
}

TSoundError TDecoder::DecodeFrame()
{
    // The codec is asked first and fed only when it wants more, since one packet can hold several
    // frames and one frame may need several packets. The count of bad packets starts anew with
    // each call, so a good frame resets it.
    for (int badPackets = 0;;) {
        int status = avcodec_receive_frame(oCodec.get(), oFrame.get());
        if (status >= 0 && oFrame->nb_samples > 0)
            return {};
        if (status == AVERROR(EAGAIN))
            status = SendPacket();
        // A demuxer may pass a failed read off as the end of the file, so the reader's own error
        // is checked before the status is judged.
        if (oReader->error == AVERROR(EIO))
            return {TSoundFault::Damaged, oInput->errorString()};
        if (status >= 0)
            continue;

        // Behind the last frame there may be a foreign tag, which is no damage.
        const bool isComplete = oLength > 0 && oPosition >= oLength;
        // After a seek oPosition is empty, which compares as less than any length, so an error
        // then is not mistaken for a tag behind the end. A FLAC file of 441000 frames that ends at
        // 436904 is reported as damaged.
        if (status == AVERROR_EOF || isComplete) {
            // A FLAC file knows its exact length, and its parser drops damaged frames without a word.
            const bool lacksFrames = oCodec->codec_id == AV_CODEC_ID_FLAC && oPosition && *oPosition < oLength;
            return {lacksFrames ? TSoundFault::Damaged : TSoundFault::None};
        }
        // A lossless file fails at its first bad packet, a lossy one at the 21st in a row.
        if (oIsLossless || ++badPackets > MaxBadPacketsInARow)
            return FFmpegError(TSoundFault::Damaged, status);
    }
}

TSoundError TDecoder::ConvertFrame(TSamples& fSamples)
{
    // MP3 files that were joined may change their format on the way.
    if (const std::array input{oFrame->format, oFrame->sample_rate, oFrame->ch_layout.nb_channels};
        input != std::exchange(oConverterInput, input))
        oConverter.emplace(oFrame->format, oFrame->sample_rate, oFrame->ch_layout, oFormat);
    const TSoundError error = oConverter->Convert(oFrame->extended_data, oFrame->nb_samples, fSamples);

    // The timestamp counts only after a seek; otherwise Read() keeps the position by adding up
    // frames. With a time base of 1/1000 and a start of 0, a time of 1500 is frame 66150 at 44100
    // Hz. Without a timestamp the frame is taken to begin at the target, so nothing is dropped.
    const qint64 time = oFrame->best_effort_timestamp;
    if (!oPosition)
        oPosition =
            time == AV_NOPTS_VALUE ? oSeekTarget : av_rescale_q(time - StartTime(), oStream->time_base, FrameUnit());
    // This sets the number of samples to 0, by which Read() knows that it must decode again.
    av_frame_unref(oFrame.get());
    return error;
}

TSoundError TDecoder::Read(TSamples& fSamples)
{
    fSamples.clear();
    // Seek() does not move the container for a target at or beyond a known end, so decoding on
    // would give sound from the old position.
    const bool soughtTheEnd = oLength > 0 && oSeekTarget >= oLength;
    while (fSamples.empty() && !soughtTheEnd) {
        if (const TSoundError error = oFrame->nb_samples > 0 ? TSoundError{} : DecodeFrame())
            return error;
        if (oFrame->nb_samples == 0)
            break;
        if (const TSoundError error = ConvertFrame(fSamples))
            return error;
        const qint64 frames = fSamples.size() / oFormat.Channels;
        // For a target of 100000, a block of 1152 frames at 99000 loses its first 1000. One at
        // 97000 is dropped whole and the loop goes on; one that starts behind the target loses
        // nothing.
        const qint64 early = std::clamp<qint64>(oSeekTarget - *oPosition, 0, frames);
        fSamples.erase(fSamples.begin(), fSamples.begin() + early * oFormat.Channels);
        *oPosition += frames;
    }
    return {};
}

TSoundError TDecoder::Seek(qint64 fFrame)
{
    if (oLength == 0 || fFrame < oLength) {
        // A lossy frame builds on those before it, so decoding starts a little early.
        const qint64 start = std::max<qint64>(fFrame - (oIsLossless ? 0 : oFormat.SampleRate / 4), 0);
        // The flag asks for a point at or before the time, since Read() can drop surplus frames
        // but not recover skipped ones.
        const qint64 time = StartTime() + av_rescale_q(start, FrameUnit(), oStream->time_base);
        if (const int status = av_seek_frame(oContainer.get(), oStream->index, time, AVSEEK_FLAG_BACKWARD); status < 0)
            return FFmpegError(TSoundFault::InvalidPosition, status);
        // Frames held by the codec, and the one waiting in oFrame, belong to the old position.
        avcodec_flush_buffers(oCodec.get());
        av_frame_unref(oFrame.get());
        oPosition.reset();
    }
    // Reached only when the move succeeded or was not needed; a failed seek keeps the old target.
    oSeekTarget = fFrame;
    return {};
}

} // namespace

TOpenedSound OpenSoundFile(const QString& fPath, bool fFromMemory)
{
    // Opening a pipe would block.
    if (const QFileInfo info(fPath); !info.isFile())
        return {nullptr, {TSoundFault::CannotOpenFile, qt_error_string(info.exists() ? EINVAL : ENOENT)}};
    std::unique_ptr<QIODevice> input = std::make_unique<QFile>(fPath);
    if (!input->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {nullptr, {TSoundFault::CannotOpenFile, input->errorString()}};
    if (fFromMemory) {
        auto copy = std::make_unique<QBuffer>();
        copy->setData(input->readAll());
        // readAll() cannot report an error, so a copy of another size than the file is taken as a
        // failed read.
        if (copy->size() != input->size() || !copy->open(QIODevice::ReadOnly))
            return {nullptr, {TSoundFault::CannotOpenFile, input->errorString()}};
        // This destroys the QFile and so closes the file.
        input = std::move(copy);
    }

    auto decoder = std::make_unique<TDecoder>(std::move(input));
    if (const TSoundError error = decoder->Open("sound." + QFileInfo(fPath).suffix()))
        return {nullptr, error};
    return {std::move(decoder)};
}

} // namespace quorlin
