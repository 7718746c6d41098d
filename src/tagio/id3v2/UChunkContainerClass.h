#pragma once

#include "tagio/id3v2/UID3v2TagClass.h"

namespace quorlin::id3v2 {

struct TChunk
{
    static constexpr qint64 HeaderSize = 8;

    qint64 DataOffset = 0;
    qint64 Size = 0;
    bool HasPadByte = false;

    qint64 Offset() const { return DataOffset - HeaderSize; }
    qint64 DataEnd() const { return DataOffset + Size; }
    qint64 End() const { return DataEnd() + HasPadByte; }
};

/// Bytes that take the place of a range of the old file.
struct TSplice
{
    qint64 Offset = 0;
    qint64 End = 0;
    QByteArray Bytes;
};

/// The splices in file order, or the reason for which there are none.
using TRewritePlan = std::variant<QList<TSplice>, TID3v2Result>;

/// The chunks of a WAVE, RF64 or AIFF file, as far as the tag is concerned. It only reads, and plans changes.
class TChunkContainer
{
public:
    /// Nothing unless "RIFF", "RF64" or "FORM" stands at the offset.
    static std::optional<TChunkContainer> Examine(QIODevice& fStream, qint64 fOffset = 0);

    /// It may claim more bytes than the file has.
    std::optional<TChunk> TagChunk() const { return oTagChunk; }

    /// A new tag chunk at the end of the form.
    TRewritePlan PlanAddition(const QByteArray& fData) const;
    /// Other data for the existing tag chunk.
    TRewritePlan PlanEnlargement(const QByteArray& fData) const;
    /// The tag chunk taken out.
    TRewritePlan PlanRemoval() const;

private:
    TChunkContainer() = default;

    void WalkChunks(QIODevice& fStream);
    bool HasPadByte(QIODevice& fStream, const TChunk& fChunk) const;
    void NoteChunk(const QByteArray& fID, const TChunk& fChunk);
    qint64 SizeFrom(QByteArrayView fField) const;
    QByteArray SizeField(qint64 fSize) const;
    QByteArray TagChunkID() const { return oIsAiff ? "ID3 " : "id3 "; }
    QByteArray SizeAndData(QByteArray fData) const;
    TRewritePlan WithFormEnd(qint64 fFormEnd, const TSplice& fChange) const;

    bool oIsAiff = false;
    bool oHas64BitSize = false;
    bool oHasKnownFormType = false;
    qint64 oStart = 0;
    qint64 oFileEnd = 0;
    qint64 oFormEnd = 0;
    std::optional<qint64> oLargeDataSize; // from the ds64 chunk

    std::optional<TChunk> oTagChunk;
    bool oTagChunkHasOwnID = false;
    std::optional<TChunk> oLastChunkOfForm;
    bool oFormHasAudio = false;
};

} // namespace quorlin::id3v2
