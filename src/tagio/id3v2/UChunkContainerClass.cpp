#include "tagio/id3v2/UChunkContainerClass.h"

#include "tagio/bytes/UBytes.h"

namespace quorlin::id3v2 {

namespace {

constexpr qint64 Max32BitSize = 0xFFFFFFFF; // in RF64 it stands for "see the ds64 chunk"
constexpr qint64 FormSizeOffset = 4;
constexpr qint64 FirstChunkOffset = 12;
constexpr qint64 LargeFormSizeOffset = 20;
constexpr qint64 LargeSizesEnd = 36;

/// Capped far above any real file, so that sums of sizes cannot overflow.
qint64 LargeSizeFrom(QByteArrayView fField)
{
    return std::min(FromLittleEndian(fField), quint64{1} << 60);
}

bool IsPrintable(QByteArrayView fID)
{
    return std::ranges::all_of(fID, [](quint8 fByte) { return fByte >= ' ' && fByte <= '~'; });
}

} // namespace

std::optional<TChunkContainer> TChunkContainer::Examine(QIODevice& fStream, qint64 fOffset)
{
    const QByteArray head = ReadAt(fStream, fOffset, LargeSizesEnd);
    TByteReader reader(head);
    const QByteArrayView marker = reader.Take(4);
    if (marker != "RIFF" && marker != "RF64" && marker != "FORM")
        return std::nullopt;

    TChunkContainer container;
    container.oIsAiff = marker == "FORM";
    container.oStart = fOffset;
    container.oFileEnd = fStream.size();
    qint64 formSize = container.SizeFrom(reader.Take(4));
    const QByteArrayView type = reader.Take(4);
    container.oHasKnownFormType = container.oIsAiff ? type == "AIFF" || type == "AIFC" : type == "WAVE";
    container.oHas64BitSize = marker == "RF64" && formSize == Max32BitSize;
    if (marker == "RF64" && head.size() == LargeSizesEnd && reader.Take(4) == "ds64" && reader.LittleEndian(4) >= 16) {
        const qint64 largeFormSize = LargeSizeFrom(reader.Take(8));
        formSize = container.oHas64BitSize ? largeFormSize : formSize;
        container.oLargeDataSize = LargeSizeFrom(reader.Take(8));
    }
    container.oFormEnd = fOffset + TChunk::HeaderSize + formSize;
    if (container.oHasKnownFormType)
        container.WalkChunks(fStream);
    return container;
}

/// Goes on to the end of the file, because some taggers append their chunk without correcting the form's size.
void TChunkContainer::WalkChunks(QIODevice& fStream)
{
    for (qint64 offset = oStart + FirstChunkOffset; offset + TChunk::HeaderSize <= oFileEnd;) {
        const QByteArray header = ReadAt(fStream, offset, TChunk::HeaderSize);
        if (header.size() < TChunk::HeaderSize)
            return; // another read would wipe out the file's error, which loading and saving look at
        const QByteArray id = header.left(4);
        TChunk chunk{offset + TChunk::HeaderSize, SizeFrom(header.mid(4))};
        if (id == "data" && chunk.Size == Max32BitSize)
            chunk.Size = oLargeDataSize.value_or(chunk.Size);
        chunk.HasPadByte = HasPadByte(fStream, chunk);
        NoteChunk(id, chunk);
        if (chunk.DataOffset > oFormEnd && !IsPrintable(id))
            return;
        offset = chunk.End();
    }
}

/// Some writers leave the pad byte out, and then the byte behind the data belongs to the next chunk.
bool TChunkContainer::HasPadByte(QIODevice& fStream, const TChunk& fChunk) const
{
    if (fChunk.Size % 2 == 0 || fChunk.DataEnd() >= oFileEnd)
        return false;
    const QByteArray next = ReadAt(fStream, fChunk.DataEnd(), TChunk::HeaderSize);
    if (next.startsWith('\0'))
        return true;
    const bool chunkFollows = next.size() == TChunk::HeaderSize && IsPrintable(next.first(4)) &&
                              fChunk.DataEnd() + TChunk::HeaderSize + SizeFrom(next.last(4)) <= oFileEnd;
    return !chunkFollows && fChunk.DataEnd() < oFormEnd;
}

void TChunkContainer::NoteChunk(const QByteArray& fID, const TChunk& fChunk)
{
    // The other family's spelling is met too. A second tag beside it would be ignored by other programs.
    const bool isOwnID = fID == TagChunkID();
    if (isOwnID ? !oTagChunkHasOwnID : !oTagChunk && fID.toLower() == "id3 ") {
        oTagChunk = fChunk;
        oTagChunkHasOwnID = isOwnID;
    }
    if (fChunk.DataOffset <= oFormEnd) {
        oLastChunkOfForm = fChunk;
        oFormHasAudio = oFormHasAudio || (fID == (oIsAiff ? "SSND" : "data") && fChunk.Size > 0);
    }
}

TRewritePlan TChunkContainer::PlanAddition(const QByteArray& fData) const
{
    if (!oHasKnownFormType)
        return oHas64BitSize ? TID3v2Result::NotWave : TID3v2Result::Failed;
    const qint64 formEnd = std::min(oFormEnd, oFileEnd);
    if (!oLastChunkOfForm || oLastChunkOfForm->DataEnd() > formEnd)
        return TID3v2Result::BadContainer;
    // A recorder that never filled in its sizes leaves the audio behind what looks like the end of the form.
    if (!oFormHasAudio && oFileEnd > formEnd)
        return TID3v2Result::BadContainer;

    const TChunk& last = *oLastChunkOfForm;
    const bool lacksPadByte = last.Size % 2 != 0 && !last.HasPadByte;
    const QByteArray bytes = QByteArray(lacksPadByte, '\0') + TagChunkID() + SizeAndData(fData);
    return WithFormEnd(std::max(formEnd, last.End()) + bytes.size(), {last.End(), last.End(), bytes});
}

TRewritePlan TChunkContainer::PlanEnlargement(const QByteArray& fData) const
{
    if (!oTagChunk || oTagChunk->DataEnd() > oFileEnd)
        return TID3v2Result::BadContainer;
    const TSplice change{oTagChunk->Offset() + 4, oTagChunk->End(), SizeAndData(fData)};
    if (oTagChunk->DataOffset > oFormEnd)
        return QList{change};
    const qint64 growth = change.Bytes.size() - (change.End - change.Offset);
    return WithFormEnd(std::clamp(oFormEnd, change.End, oFileEnd) + growth, change);
}

TRewritePlan TChunkContainer::PlanRemoval() const
{
    if (!oTagChunk || oTagChunk->End() > oFileEnd)
        return TID3v2Result::BadContainer;
    const TSplice cut{oTagChunk->Offset(), oTagChunk->End(), {}};
    if (oTagChunk->DataOffset > oFormEnd)
        return QList{cut};
    return WithFormEnd(std::clamp(oFormEnd, cut.End, oFileEnd) - (cut.End - cut.Offset), cut);
}

TRewritePlan TChunkContainer::WithFormEnd(qint64 fFormEnd, const TSplice& fChange) const
{
    const qint64 size = fFormEnd - oStart - TChunk::HeaderSize;
    if (oHas64BitSize ? !oLargeDataSize : size > Max32BitSize)
        return oHas64BitSize ? TID3v2Result::BadContainer : TID3v2Result::ContainerTooLarge;
    const qint64 offset = oStart + (oHas64BitSize ? LargeFormSizeOffset : FormSizeOffset);
    const QByteArray field = oHas64BitSize ? ToLittleEndian(size, 8) : SizeField(size);
    return QList{TSplice{offset, offset + field.size(), field}, fChange};
}

qint64 TChunkContainer::SizeFrom(QByteArrayView fField) const
{
    return oIsAiff ? FromBigEndian(fField) : FromLittleEndian(fField);
}

QByteArray TChunkContainer::SizeField(qint64 fSize) const
{
    return oIsAiff ? ToBigEndian(fSize, 4) : ToLittleEndian(fSize, 4);
}

/// Our own chunks are of even size, so no reader has to know about pad bytes.
QByteArray TChunkContainer::SizeAndData(QByteArray fData) const
{
    fData.append(fData.size() % 2, '\0');
    return SizeField(fData.size()) + fData;
}

} // namespace quorlin::id3v2
