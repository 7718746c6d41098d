#include "tagio/flac/UFlacLayout.h"

#include "tagio/id3v2/UID3v2Header.h"

namespace quorlin {

using enum TFlacBlockType;

namespace {

constexpr qint64 OggMappingSize = 9; // before "fLaC"
constexpr qint64 StreamInfoSize = 34;

/// Gives the first fWanted of the next fLength bytes of metadata; nothing when the stream ends before.
using TMetadataSource = std::function<std::optional<QByteArray>(qint64 fLength, qint64 fWanted)>;

qint64 LeadingTagLength(QIODevice& fStream, qint64 fFileLength)
{
    const auto header = id3v2::THeader::Parse(ReadAt(fStream, 0, id3v2::THeader::Length));
    return header && header->TagLength <= fFileLength ? id3v2::OccupiedLength(fStream, 0, *header) : 0;
}

bool IsFlacHeader(const QByteArray& fBytes)
{
    return fBytes.size() == FlacHeaderSize && fBytes.startsWith("fLaC");
}

/// The blocks that the 42 bytes of a header announce.
TFlacResult ReadBlocks(TFlacLayout& fLayout, const QByteArray& fHeader, const TMetadataSource& fSource,
                       TPictureLoading fPictures)
{
    TByteReader header(QByteArrayView(fHeader).sliced(4));
    const quint8 first = header.Byte();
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
        const auto body = fSource(length, type == Padding ? 0 : headOnly ? std::min(length, PictureHeadSize) : length);
        if (!body)
            return TFlacResult::Failed;
        fLayout.Blocks += TStoredBlock{{type, *body}, length, offset};
        offset = fLayout.Blocks.last().End();
        fLayout.ReachedLastBlock = flagAndType & FlacLastBlockFlag;
    }
    return TFlacResult::Success;
}

TFlacResult ReadNative(TFlacLayout& fLayout, QIODevice& fStream, const QByteArray& fHeader, TPictureLoading fPictures)
{
    fLayout.StreamType = fstNativeFlac;
    fLayout.AudioOffset = fLayout.StreamOffset + FlacHeaderSize;
    const auto source = [&](qint64 fLength, qint64 fWanted) -> std::optional<QByteArray> {
        if (fLength > fLayout.FileLength - fLayout.AudioOffset)
            return std::nullopt;
        const QByteArray bytes = ReadAt(fStream, fLayout.AudioOffset, fWanted);
        fLayout.AudioOffset += fLength;
        return bytes.size() == fWanted ? std::optional(bytes) : std::nullopt;
    };
    return ReadBlocks(fLayout, fHeader, source, fPictures);
}

TFlacResult ReadOgg(TFlacLayout& fLayout, QIODevice& fStream, TPictureLoading fPictures)
{
    TOGGStream pages(fStream, fLayout.StreamOffset);
    const auto first = pages.GetNextPage();
    if (!first)
        return TFlacResult::UnsupportedFormat;
    if (first->Data.mid(5, 1) != "\x01")
        return TFlacResult::UnsupportedVersion;
    const QByteArray header = first->Data.mid(OggMappingSize);
    if (!first->Data.startsWith("\177FLAC") || !IsFlacHeader(header))
        return TFlacResult::UnsupportedFormat;
    fLayout.StreamType = fstOggFlac;
    fLayout.FirstPage = *first;

    QByteArray pending;
    const auto source = [&](qint64 fLength, qint64 fWanted) -> std::optional<QByteArray> {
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
    fLayout.HasPlainHeaderPages = fLayout.HasPlainHeaderPages && pending.isEmpty();
    return result;
}

} // namespace

QList<TMetaData> TFlacLayout::BlocksOf(TFlacBlockType fType) const
{
    QList<TMetaData> found;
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

TFlacLayout ReadMetaBlocks(QIODevice& fStream, TPictureLoading fPictures)
{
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
