#include "tagio/flac/UFlacWriter.h"

#include "tagio/bytes/UBytes.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <ranges>

namespace quorlin {

using enum TFlacBlockType;

namespace {

constexpr qint64 CopyBlockSize = 256 * 1024;

/// Where a wrong block length has misled the reader, what it took for padding may be audio.
bool AudioBeginsAt(QIODevice& fStream, qint64 fOffset)
{
    const QByteArray sync = ReadAt(fStream, fOffset, 2);
    return fOffset == fStream.size() || sync == "\xFF\xF8" || sync == "\xFF\xF9";
}

qint64 StoredSize(const TMetaData& fBlock)
{
    return FlacBlockHeaderSize + std::max(fBlock.Data.size(), fBlock.LengthInFile);
}

qint64 StoredSize(const QList<TMetaData>& fBlocks)
{
    qint64 size = 0;
    for (const TMetaData& block : fBlocks)
        size += StoredSize(block);
    return size;
}

/// What TFlacLayout::BlocksOf gives, without copies of the blocks, for an edit that is planned file after file.
QVarLengthArray<const TMetaData*, 4> StoredBlocksOf(const TFlacLayout& fLayout, TFlacBlockType fType)
{
    QVarLengthArray<const TMetaData*, 4> blocks;
    for (const TStoredBlock& stored : fLayout.Blocks) {
        if (stored.Length > 0 && stored.Is(fType))
            blocks.append(&stored.Block);
    }
    return blocks;
}

qint64 StoredSizeOf(const TFlacLayout& fLayout, TFlacBlockType fType)
{
    qint64 size = 0;
    for (const TMetaData* block : StoredBlocksOf(fLayout, fType))
        size += StoredSize(*block);
    return size;
}

/// The length of the padding block that fills this many bytes exactly.
std::optional<qint64> PaddingToFill(qint64 fRoom)
{
    const qint64 length = fRoom - FlacBlockHeaderSize;
    return length > 0 && length <= MaxFlacBlockSize ? std::optional(length) : std::nullopt;
}

/// The usual edit: the comment block borrows from, or gives to, the padding right behind it.
std::optional<TFlacEdit> PlanCommentUpdate(const TFlacLayout& fLayout, const TNewFlacMetadata& fNew)
{
    const auto& blocks = fLayout.Blocks;
    const auto comments = std::ranges::find_if(blocks, [](const auto& fBlock) { return fBlock.Is(VorbisComment); });
    if (comments == blocks.end() || comments + 1 == blocks.end() || !comments[1].Is(Padding))
        return std::nullopt;
    const auto pictures = StoredBlocksOf(fLayout, Picture);
    const auto samePicture = [](const TMetaData* fStored, const TMetaData& fPicture) { return *fStored == fPicture; };
    if (StoredBlocksOf(fLayout, VorbisComment).size() > 1 || StoredBlocksOf(fLayout, Padding).size() > 1 ||
        !std::equal(pictures.begin(), pictures.end(), fNew.Pictures.begin(), fNew.Pictures.end(), samePicture))
        return std::nullopt;

    const qint64 commentsSize = FlacBlockHeaderSize + fNew.Comments.Data.size();
    const auto padding = PaddingToFill(comments[1].End() - comments->Offset - commentsSize);
    if (!padding)
        return std::nullopt;
    // Header and zeros where they go, without a padding block of their own to copy them from.
    QByteArray bytes;
    bytes.reserve(commentsSize + FlacBlockHeaderSize + *padding);
    bytes += static_cast<char>(fNew.Comments.BlockType);
    bytes += ToBigEndian(fNew.Comments.Data.size(), 3);
    bytes += fNew.Comments.Data;
    const bool isLast = comments + 2 == blocks.end();
    bytes += static_cast<char>(static_cast<quint8>(Padding) | (isLast ? FlacLastBlockFlag : 0));
    bytes += ToBigEndian(*padding, 3);
    const qsizetype zeros = bytes.size();
    bytes.resize(zeros + *padding);
    std::memset(bytes.data() + zeros, 0, static_cast<size_t>(*padding));
    return TFlacEdit{true, comments->Offset, bytes, comments[1].End()};
}

bool LeavesPicturesInFile(const TNewFlacMetadata& fNew)
{
    return std::ranges::any_of(fNew.Pictures, &TMetaData::IsPartial);
}

/// Nothing where only the comment block would have to change, and a picture whose body was left in the file would
/// have to be written.
std::optional<TFlacEdit> WriteNativeFlac(const TFlacLayout& fLayout, const TNewFlacMetadata& fNew)
{
    // Pictures of another size get a new file, which gives the room of removed ones back and cannot be torn.
    const bool mayStay = !fNew.ForceReWrite && StoredSizeOf(fLayout, Picture) == StoredSize(fNew.Pictures) &&
                         std::ranges::none_of(fLayout.Blocks, [](const auto& fBlock) { return fBlock.Length == 0; });
    if (const auto update = mayStay ? PlanCommentUpdate(fLayout, fNew) : std::nullopt)
        return *update;
    if (LeavesPicturesInFile(fNew))
        return std::nullopt;

    TFlacEdit edit{.Offset = fLayout.StreamOffset + FlacHeaderSize, .AudioOffset = fLayout.AudioOffset};
    for (const TMetaData& block : fNew.Pictures + fLayout.OtherBlocks() + QList{fNew.Comments})
        edit.Bytes += block.Stored();
    const auto padding = mayStay ? PaddingToFill(edit.AudioOffset - edit.Offset - edit.Bytes.size()) : std::nullopt;
    edit.InPlace = padding.has_value();
    edit.Bytes += PaddingBlock(padding.value_or(fNew.PaddingSize)).Stored(true);
    return edit;
}

/// The length of the padding block whose pages fill this many bytes exactly.
std::optional<qint64> OggPaddingToFill(qint64 fRoom, qint64 fMaxPacketSize)
{
    for (qint64 size = FlacBlockHeaderSize + 1; size <= std::min(fMaxPacketSize, fRoom); ++size) {
        if (TOGGStream::CalculateWrappedStreamSize(size) == fRoom)
            return size - FlacBlockHeaderSize;
    }
    return std::nullopt;
}

QList<TOggPage> OggHeaderPages(TOggPage fFirstPage, const QList<TMetaData>& fBlocks)
{
    fFirstPage.Data.replace(OggHeaderCountOffset, 2, ToBigEndian(fBlocks.size(), 2));
    QList<TOggPage> pages{fFirstPage};
    for (const TMetaData& block : fBlocks)
        pages += TOGGStream::CreateTagStream(block.Stored(&block == &fBlocks.last()), fFirstPage.Serial);
    for (quint32 number = 0; TOggPage & page : pages) {
        page.PageNumber = number++;
        page.Checksum = page.CalculateChecksum();
    }
    return pages;
}

TFlacEdit WriteOggFlac(QIODevice& fStream, const TFlacLayout& fLayout, const TNewFlacMetadata& fNew)
{
    const QList<TMetaData> blocks = QList{fNew.Comments} + fNew.Pictures + fLayout.OtherBlocks();
    const auto editWith = [&](qint64 fPadding) {
        const QList<TOggPage> pages = OggHeaderPages(fLayout.FirstPage, blocks + QList{PaddingBlock(fPadding)});
        TFlacEdit edit{.Offset = fLayout.StreamOffset, .AudioOffset = fLayout.AudioOffset};
        edit.Ogg = {fLayout.FirstPage.Serial, static_cast<quint32>(pages.size())};
        for (const TOggPage& page : pages)
            edit.Bytes += page.Stored();
        return edit;
    };

    qint64 room = fLayout.AudioOffset - fLayout.StreamOffset - fLayout.FirstPage.Stored().size();
    for (const TMetaData& block : blocks)
        room -= TOGGStream::CalculateWrappedStreamSize(FlacBlockHeaderSize + block.Data.size());
    if (const auto padding = fNew.ForceReWrite ? std::nullopt : OggPaddingToFill(room, fNew.PaddingSize + 1)) {
        // Audio pages are never written in place, so their numbers must already be the right ones.
        TFlacEdit edit = editWith(*padding);
        const auto firstAudioPage = TOGGStream(fStream, fLayout.AudioOffset).GetNextPage();
        edit.InPlace = firstAudioPage && firstAudioPage->PageNumber == edit.Ogg->FirstAudioPage;
        if (edit.InPlace)
            return edit;
    }
    return editWith(fNew.PaddingSize);
}

bool FitsInBlocks(const TNewFlacMetadata& fNew)
{
    const auto isTooLarge = [](const TMetaData& fBlock) { return fBlock.Data.size() > MaxFlacBlockSize; };
    return !isTooLarge(fNew.Comments) && std::ranges::none_of(fNew.Pictures, isTooLarge) && fNew.PaddingSize >= 0 &&
           fNew.PaddingSize <= MaxFlacBlockSize;
}

/// A native file without a leading tag, of the size that the layout was read from.
bool MayStillHold(QIODevice& fStream, const TFlacLayout& fLayout)
{
    return fLayout.Result == TFlacResult::Success && fLayout.StreamType == fstNativeFlac && fLayout.StreamOffset == 0 &&
           fLayout.ReachedLastBlock && fLayout.Header.size() == FlacHeaderSize && fStream.size() == fLayout.FileLength;
}

/// The metadata still holds every byte that the layout was read from, and the audio still begins behind it. Padding
/// was never read, and only its header is compared; so is a picture's that lies outside an edit in place, which
/// leaves its bytes alone: they are neither written nor written from.
bool StillHolds(QIODevice& fStream, const TFlacLayout& fLayout, const TFlacEdit& fEdit)
{
    if (ReadAt(fStream, 0, FlacHeaderSize) != fLayout.Header)
        return false;
    const auto isUntouched = [&](const TStoredBlock& fStored) {
        return fEdit.InPlace && (fStored.End() <= fEdit.Offset || fStored.Offset >= fEdit.Offset + fEdit.Bytes.size());
    };
    for (qsizetype index = 0; index < fLayout.Blocks.size(); ++index) {
        const TStoredBlock& stored = fLayout.Blocks[index];
        const bool isLast = index + 1 == fLayout.Blocks.size();
        const auto flagAndType = static_cast<quint8>(stored.Block.BlockType) | (isLast ? FlacLastBlockFlag : 0);
        const char blockHeader[FlacBlockHeaderSize] = {char(flagAndType), char(stored.Length >> 16),
                                                       char(stored.Length >> 8), char(stored.Length)};
        if (stored.End() > fLayout.AudioOffset ||
            !HoldsAt(fStream, stored.Offset, QByteArrayView(blockHeader, FlacBlockHeaderSize)))
            return false;
        const bool compared = !stored.Is(Padding) && !(stored.Is(Picture) && isUntouched(stored));
        if (compared && !HoldsAt(fStream, stored.Offset + FlacBlockHeaderSize, stored.Block.Data))
            return false;
    }
    const qint64 syncSize = std::min<qint64>(2, fLayout.FileLength - fLayout.AudioOffset);
    const QByteArray sync = ReadAt(fStream, fLayout.AudioOffset, syncSize);
    return syncSize == 0 || sync == "\xFF\xF8" || sync == "\xFF\xF9";
}

bool CopyRange(QIODevice& fSource, qint64 fOffset, qint64 fEnd, const TByteSink& fTarget)
{
    while (fOffset < fEnd) {
        const QByteArray block = ReadAt(fSource, fOffset, std::min(CopyBlockSize, fEnd - fOffset));
        if (block.isEmpty() || !fTarget(block))
            return false;
        fOffset += block.size();
    }
    return true;
}

/// The pictures whose bodies were left in the file, taken whole from the file as it is now: each from a picture of the
/// same length that begins as the one read did. Nothing when one of them is gone.
std::optional<QList<TMetaData>> WithWholePictures(QList<TMetaData> fPictures, const TFlacLayout& fLayout)
{
    QList<TMetaData> inFile = fLayout.BlocksOf(Picture);
    for (TMetaData& picture : fPictures) {
        if (!picture.IsPartial())
            continue;
        const auto whole = std::ranges::find_if(inFile, [&picture](const TMetaData& fWhole) {
            return fWhole.Data.size() == picture.LengthInFile && fWhole.Data.startsWith(picture.Data);
        });
        if (whole == inFile.end())
            return std::nullopt;
        picture = *whole;
        inFile.erase(whole);
    }
    return fPictures;
}

} // namespace

std::optional<TFlacEdit> PlanFlacEdit(QIODevice& fStream, const TNewFlacMetadata& fNew)
{
    if (!FitsInBlocks(fNew))
        return std::nullopt;
    const TFlacLayout layout = ReadMetaBlocks(fStream, TPictureLoading::Whole);
    if (layout.Result != TFlacResult::Success || !layout.Info.DescribesAudio())
        return std::nullopt;
    TNewFlacMetadata metadata = fNew;
    if (LeavesPicturesInFile(fNew)) {
        auto pictures = WithWholePictures(fNew.Pictures, layout);
        if (!pictures) {
            NoteWriteFailure("Another program has changed the pictures of the file since it was read.");
            return std::nullopt;
        }
        metadata.Pictures = *pictures;
    }
    if (layout.StreamType == fstOggFlac)
        return layout.HasPlainHeaderPages ? std::optional(WriteOggFlac(fStream, layout, metadata)) : std::nullopt;
    return AudioBeginsAt(fStream, layout.AudioOffset) ? WriteNativeFlac(layout, metadata) : std::nullopt;
}

std::optional<TFlacEdit> PlanFlacEdit(QIODevice& fStream, const TNewFlacMetadata& fNew, const TFlacLayout& fRead)
{
    if (FitsInBlocks(fNew) && fRead.Info.DescribesAudio() && MayStillHold(fStream, fRead)) {
        if (const auto edit = WriteNativeFlac(fRead, fNew); edit && StillHolds(fStream, fRead, *edit))
            return edit;
    }
    return PlanFlacEdit(fStream, fNew);
}

bool WriteEditedFlac(QIODevice& fSource, const TFlacEdit& fEdit, const TByteSink& fTarget)
{
    if (!CopyRange(fSource, 0, fEdit.Offset, fTarget) || !fTarget(fEdit.Bytes))
        return false;
    TOGGStream pages(fSource, fEdit.AudioOffset);
    if (fEdit.Ogg && !pages.ReNumberPages(fEdit.Ogg->Serial, fEdit.Ogg->FirstAudioPage, fTarget))
        return false;
    return CopyRange(fSource, pages.Position(), fSource.size(), fTarget);
}

} // namespace quorlin
