// Where everything lies in a FLAC or Ogg FLAC file.
#pragma once

#include "tagio/bytes/UTaggedFile.h"
#include "tagio/flac/UFlacBlocks.h"
#include "tagio/flac/UOGGStreamClass.h"

namespace quorlin {

/// "fLaC" and the STREAMINFO block.
inline constexpr qint64 FlacHeaderSize = 42;
/// In the packet on the first Ogg page.
inline constexpr qint64 OggHeaderCountOffset = 7;

struct TStoredBlock
{
    /// Padding is not read, and of a picture perhaps only the head.
    TMetaData Block;
    qint64 Length = 0;
    /// Of the block's header in a native file.
    qint64 Offset = 0;

    bool Is(TFlacBlockType fType) const { return Block.BlockType == fType; }
    qint64 End() const { return Offset + FlacBlockHeaderSize + Length; }
};

struct TFlacLayout
{
    TFlacResult Result = TFlacResult::Failed;
    TFlacStreamType StreamType = fstUnknown;
    TFlacStreamInfo Info;
    qint64 FileLength = 0;
    /// Behind a leading ID3v2 tag.
    qint64 StreamOffset = 0;
    qint64 AudioOffset = 0;
    /// "fLaC" and STREAMINFO as a native file holds them.
    QByteArray Header;
    /// Those behind STREAMINFO.
    QList<TStoredBlock> Blocks;
    bool ReachedLastBlock = false;

    TOggPage FirstPage;
    /// The header pages hold the blocks and nothing else, so they can be replaced.
    bool HasPlainHeaderPages = true;

    /// Those of this type that are not empty.
    QList<TMetaData> BlocksOf(TFlacBlockType fType) const;
    /// All that are not empty and are no comments, pictures or padding.
    QList<TMetaData> OtherBlocks() const;
};

TFlacLayout ReadMetaBlocks(QIODevice& fStream, TPictureLoading fPictures);

/// For a native file whose chain of blocks is broken: where its first audio frame begins, found by its sync code and
/// a header whose checksum holds. Nothing for another file, or where no frame is found.
std::optional<qint64> FindAudioOfDamagedFlac(QIODevice& fStream);

} // namespace quorlin
