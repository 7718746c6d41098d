/*
 * Maps a native or Ogg FLAC stream: its metadata blocks, its stream info and the start of its
 * audio. ReadMetaBlocks passes over a leading ID3v2 tag, then uses ReadNative, or ReadOgg when no
 * native header stands there. Both run the same ReadBlocks and differ in the source callback they
 * give it, which hands out block headers and bodies strictly in stream order. The TFlacLayout is
 * filled along the way, so a failed Result can come with part of the other values set.
 * FindAudioOfDamagedFlac does not follow block lengths and searches for a frame header instead.
 */
#include "tagio/flac/UFlacLayout.h"

#include "tagio/id3v2/UID3v2Header.h"

namespace quorlin {

using enum TFlacBlockType;

namespace {

// One packet type byte, "FLAC", two version bytes and a two-byte header count: 1 + 4 + 2 + 2.
constexpr qint64 OggMappingSize = 9; // before "fLaC"
constexpr qint64 StreamInfoSize = 34;

/// Gives the first fWanted of the next fLength bytes of metadata; nothing when the stream ends before.
using TMetadataSource = std::function<std::optional<QByteArray>(qint64 fLength, qint64 fWanted)>;

qint64 LeadingTagLength(QIODevice& fStream, qint64 fFileLength)
{
    // A tag that claims more bytes than the file has counts as no tag, and the stream is then
    // looked for at 0.
    const auto header = id3v2::THeader::Parse(ReadAt(fStream, 0, id3v2::THeader::Length));
    return header && header->TagLength <= fFileLength ? id3v2::OccupiedLength(fStream, 0, *header) : 0;
}

bool IsFlacHeader(const QByteArray& fBytes)
{
    // The size test turns down a read cut short by the end of the file, so ReadBlocks can slice
    // the header without checks.
    return fBytes.size() == FlacHeaderSize && fBytes.startsWith("fLaC");
}

/// The blocks that the 42 bytes of a header announce.
TFlacResult ReadBlocks(TFlacLayout& fLayout, const QByteArray& fHeader, const TMetadataSource& fSource,
                       TPictureLoading fPictures)
{
    TByteReader header(QByteArrayView(fHeader).sliced(4));
    const quint8 first = header.Byte();
    // With the last-block flag masked off, the type has to be 0, STREAMINFO, and its length
    // exactly 34.
    if ((first & ~FlacLastBlockFlag) != 0 || header.BigEndian(3) != StreamInfoSize)
        return TFlacResult::UnsupportedFormat;
    fLayout.Info = ParseStreamInfo(header.Rest());
    if (first & FlacLastBlockFlag)
        return TFlacResult::NoTag;

    for (qint64 offset = fLayout.StreamOffset + FlacHeaderSize; !fLayout.ReachedLastBlock;) {
        const auto bytes = fSource(FlacBlockHeaderSize, FlacBlockHeaderSize);
        if (!bytes)
            return TFlacResult::Failed;
        TByteReader reader(*bytes);
        const quint8 flagAndType = reader.Byte();
        const auto type = static_cast<TFlacBlockType>(flagAndType & ~FlacLastBlockFlag);
        const qint64 length = reader.BigEndian(3);
        if (type > Picture) {
            // Most likely an earlier length was wrong. Without samples the stream is not valid, and is never written.
            fLayout.Info.Samples = 0;
            break;
        }
        const bool headOnly = type == Picture && fPictures == TPictureLoading::HeadsOnly;
        // The source moves past the whole length even when fewer bytes are wanted, so the next
        // header is found behind padding or a shortened picture.
        const auto body = fSource(length, type == Padding ? 0 : headOnly ? std::min(length, PictureHeadSize) : length);
        if (!body)
            return TFlacResult::Failed;
        // Padding also comes back shorter than its length, but keeps LengthInFile at 0, so that
        // IsPartial tells of pictures alone.
        fLayout.Blocks +=
            TStoredBlock{{type, *body, body->size() < length && type == Picture ? length : 0}, length, offset};
        offset = fLayout.Blocks.last().End();
        fLayout.ReachedLastBlock = flagAndType & FlacLastBlockFlag;
    }
    return TFlacResult::Success;
}

TFlacResult ReadNative(TFlacLayout& fLayout, QIODevice& fStream, const QByteArray& fHeader, TPictureLoading fPictures)
{
    fLayout.StreamType = fstNativeFlac;
    fLayout.Header = fHeader;
    fLayout.AudioOffset = fLayout.StreamOffset + FlacHeaderSize;
    // AudioOffset serves as the read position while the blocks are walked. Once the last one is
    // consumed, it stands at the first byte of audio.
    const auto source = [&](qint64 fLength, qint64 fWanted) -> std::optional<QByteArray> {
        if (fLength > fLayout.FileLength - fLayout.AudioOffset)
            return std::nullopt;
        const QByteArray bytes = ReadAt(fStream, fLayout.AudioOffset, fWanted);
        fLayout.AudioOffset += fLength;
        return bytes.size() == fWanted ? std::optional(bytes) : std::nullopt;
    };
    return ReadBlocks(fLayout, fHeader, source, fPictures);
}

/// The position of the last page of the logical stream that has one: in Ogg FLAC, the samples up to its end. An
/// encoder that writes as it goes leaves the count in STREAMINFO unknown (0), and this is the only other place of it.
qint64 LastGranulePosition(QIODevice& fStream, qint64 fAudioOffset, qint64 fFileLength, quint32 fSerial)
{
    constexpr qint64 PageHeaderSize = 27;
    // The largest page has 255 segments of 255 bytes: 27 + 255 + 65025 = 65307. A tail of that
    // size holds the start of a complete page that ends the file.
    constexpr qint64 MaxPageSize = PageHeaderSize + 255 + 255 * 255;
    const qint64 start = std::max(fAudioOffset, fFileLength - MaxPageSize);
    const QByteArray tail = ReadAt(fStream, start, fFileLength - start);
    // At 0 the search has to end by itself, because lastIndexOf takes -1 as the last position and
    // would start over.
    for (qsizetype at = tail.lastIndexOf("OggS"); at >= 0; at = at > 0 ? tail.lastIndexOf("OggS", at - 1) : -1) {
        if (tail.size() - at < PageHeaderSize || tail.at(at + 4) != 0)
            continue;
        TByteReader reader(QByteArrayView(tail).sliced(at + 6, 12));
        const quint64 granule = reader.LittleEndian(8);
        // The sample count in STREAMINFO has 36 bits, which sets the upper limit here. It also
        // drops the all-ones position of a page on which no packet ends.
        if (reader.LittleEndian(4) == fSerial && granule > 0 && granule < (quint64(1) << 36))
            return static_cast<qint64>(granule);
    }
    return 0;
}

TFlacResult ReadOgg(TFlacLayout& fLayout, QIODevice& fStream, TPictureLoading fPictures)
{
    TOGGStream pages(fStream, fLayout.StreamOffset);
    const auto first = pages.GetNextPage();
    if (!first)
        return TFlacResult::UnsupportedFormat;
    if (first->Data.mid(5, 1) != "\x01")
        return TFlacResult::UnsupportedVersion;
    // The first page must hold the mapping and the header and nothing more: 9 + 42 = 51 bytes.
    const QByteArray header = first->Data.mid(OggMappingSize);
    if (!first->Data.startsWith("\177FLAC") || !IsFlacHeader(header))
        return TFlacResult::UnsupportedFormat;
    fLayout.StreamType = fstOggFlac;
    fLayout.FirstPage = *first;

    QByteArray pending;
    const auto source = [&](qint64 fLength, qint64 fWanted) -> std::optional<QByteArray> {
        // A block may span several pages, and a page may hold several blocks, so what is left over
        // stays in pending for the next call. A page of another logical stream is skipped, but
        // rules out replacing the header pages as a run.
        while (pending.size() < fLength) {
            const auto page = pages.GetNextPage();
            if (!page)
                return std::nullopt;
            if (page->Serial == first->Serial)
                pending += page->Data;
            else
                fLayout.HasPlainHeaderPages = false;
        }
        const QByteArray bytes = pending.first(fWanted);
        pending.remove(0, fLength);
        return bytes;
    };
    const TFlacResult result = ReadBlocks(fLayout, header, source, fPictures);
    fLayout.AudioOffset = pages.Position();
    // After a block of unknown type, ReadBlocks returns Success with Samples set to 0 to mark the
    // stream as not valid. Requiring the last block here keeps the granule position from undoing
    // that.
    const bool wholeMetadata =
        result == TFlacResult::NoTag || (result == TFlacResult::Success && fLayout.ReachedLastBlock);
    if (wholeMetadata && fLayout.Info.Samples == 0)
        fLayout.Info.Samples = LastGranulePosition(fStream, fLayout.AudioOffset, fLayout.FileLength, first->Serial);
    // Bytes left behind the last block share a page with it, and replacing that page would lose
    // them.
    fLayout.HasPlainHeaderPages = fLayout.HasPlainHeaderPages && pending.isEmpty();
    return result;
}

} // namespace

QList<TMetaData> TFlacLayout::BlocksOf(TFlacBlockType fType) const
{
    QList<TMetaData> found;
    // Length is the size in the file, so a picture read to its head, or padding that was not read,
    // still counts as not empty.
    for (const TStoredBlock& stored : Blocks) {
        if (stored.Length > 0 && stored.Is(fType))
            found += stored.Block;
    }
    return found;
}

QList<TMetaData> TFlacLayout::OtherBlocks() const
{
    QList<TMetaData> found;
    for (const TStoredBlock& stored : Blocks) {
        if (stored.Length > 0 && !stored.Is(VorbisComment) && !stored.Is(Picture) && !stored.Is(Padding))
            found += stored.Block;
    }
    return found;
}

namespace {

// CRC-8 with polynomial 0x07, starting from 0. The single byte 0x01 is shifted up to 0x80 in seven
// steps, and the eighth gives 0x07.
quint8 FrameHeaderChecksum(QByteArrayView fBytes)
{
    quint8 crc = 0;
    for (const char byte : fBytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<quint8>(crc & 0x80 ? (crc << 1) ^ 0x07 : crc << 1);
    }
    return crc;
}

/// A frame header: sync code, fields without reserved values, a coded frame number, the sizes that the codes defer
/// to the end of the header, and its checksum.
bool IsFrameHeaderAt(QByteArrayView fBytes, qsizetype fAt)
{
    const auto byte = [&](qsizetype fIndex) { return static_cast<quint8>(fBytes[fAt + fIndex]); };
    // Covers the longest header accepted below, so the byte reads need no further checks: 4 fixed
    // bytes, 6 of the coded number, 2 of block size, 2 of sample rate and the checksum make 15.
    constexpr qsizetype longestHeader = 16;
    if (fAt + longestHeader > fBytes.size() || byte(0) != 0xFF || (byte(1) & 0xFE) != 0xF8)
        return false;
    const int blockSizeCode = byte(2) >> 4, rateCode = byte(2) & 0x0F;
    const int channels = byte(3) >> 4, sampleSizeCode = (byte(3) >> 1) & 0x07;
    if (blockSizeCode == 0 || rateCode == 0x0F || channels > 10 || sampleSizeCode == 3 || (byte(3) & 1) != 0)
        return false;
    qsizetype length = 4;
    const quint8 lead = byte(length);
    // The leading ones give the length of the number, as in UTF-8: 0xC4 starts with two, so one
    // more byte follows. 0x80 to 0xBF can only continue a number and give -1.
    const int extraBytes = lead < 0x80 ? 0 : lead >= 0xC0 && lead < 0xFE ? std::countl_one(lead) - 1 : -1;
    if (extraBytes < 0)
        return false;
    for (int extra = 1; extra <= extraBytes; ++extra) {
        if ((byte(length + extra) & 0xC0) != 0x80)
            return false;
    }
    // With a one-byte number, block size code 6 and rate code 9, the length is 4 + 1 + 1 = 6:
    // bytes 0 to 5 are summed and compared with byte 6.
    length += 1 + extraBytes +
              (blockSizeCode == 6   ? 1
               : blockSizeCode == 7 ? 2
                                    : 0) +
              (rateCode == 12                     ? 1
               : rateCode == 13 || rateCode == 14 ? 2
                                                  : 0);
    return FrameHeaderChecksum(fBytes.sliced(fAt, length)) == byte(length);
}

} // namespace

std::optional<qint64> FindAudioOfDamagedFlac(QIODevice& fStream)
{
    const qint64 streamOffset = LeadingTagLength(fStream, fStream.size());
    if (!IsFlacHeader(ReadAt(fStream, streamOffset, FlacHeaderSize)))
        return std::nullopt;
    // Far enough for a few blocks of the largest size; each piece overlaps the next by a header's length.
    constexpr qint64 searched = 64 << 20, piece = 1 << 20, overlap = 16;
    for (qint64 offset = streamOffset + FlacHeaderSize; offset < streamOffset + searched; offset += piece) {
        const QByteArray bytes = ReadAt(fStream, offset, piece + overlap);
        // A match that begins in the overlap is left to the next piece, where it lies at the
        // start. One at the last position before it still has its 16 bytes here.
        for (qsizetype at = bytes.indexOf('\xFF'); at >= 0 && at < piece; at = bytes.indexOf('\xFF', at + 1)) {
            if (IsFrameHeaderAt(bytes, at))
                return offset + at;
        }
        if (bytes.size() < piece + overlap)
            break;
    }
    return std::nullopt;
}

TFlacLayout ReadMetaBlocks(QIODevice& fStream, TPictureLoading fPictures)
{
    // An empty file keeps CannotOpen.
    TFlacLayout layout{.Result = TFlacResult::CannotOpen, .FileLength = fStream.size()};
    if (layout.FileLength == 0)
        return layout;
    layout.StreamOffset = LeadingTagLength(fStream, layout.FileLength);
    const QByteArray header = ReadAt(fStream, layout.StreamOffset, FlacHeaderSize);
    layout.Result =
        IsFlacHeader(header) ? ReadNative(layout, fStream, header, fPictures) : ReadOgg(layout, fStream, fPictures);
    return layout;
}

} // namespace quorlin
