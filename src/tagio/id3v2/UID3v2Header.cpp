/*
 * Converts between a tag's ten leading bytes and THeader, and measures the room a tag takes up in
 * a stream. The stored size leaves out those ten bytes while TagLength counts them, so Parse adds
 * Length and Stored subtracts it.
 */
#include "tagio/id3v2/UID3v2Header.h"

#include "tagio/bytes/UTaggedFile.h"

namespace quorlin::id3v2 {

std::optional<THeader> THeader::Parse(const QByteArray& fBytes)
{
    if (fBytes.size() < Length || !fBytes.startsWith("ID3"))
        return std::nullopt;
    TByteReader reader(QByteArrayView(fBytes).sliced(3));
    return THeader{reader.Byte(), reader.Byte(), reader.Byte(), Length + FromSynchsafe(reader.Take(4))};
}

QByteArray THeader::Stored() const
{
    return "ID3" + ToBigEndian(MajorVersion << 16 | MinorVersion << 8 | Flags, 3) + ToSynchsafe(TagLength - Length);
}

qint64 OccupiedLength(QIODevice& fStream, qint64 fOffset, const THeader& fHeader)
{
    const qint64 end = fOffset + fHeader.TagLength;
    // A version 4 tag of 1000 bytes at offset 0 with the flag set gives 1010 if "3DI" stands at
    // 1000 and ten bytes are left there, otherwise 1000.
    const bool hasFooter = fHeader.MajorVersion == 4 && (fHeader.Flags & THeader::Footer) &&
                           end + THeader::Length <= fStream.size() && ReadAt(fStream, end, 3) == "3DI";
    return fHeader.TagLength + (hasFooter ? THeader::Length : 0);
}

} // namespace quorlin::id3v2
