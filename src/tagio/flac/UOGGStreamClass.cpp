/*
 * Reads Ogg pages from a device, copies them under new page numbers, and cuts a packet into pages.
 * Copying goes through GetNextPage, which moves the shared position past each whole page, and
 * hands the sink the bytes from Stored. The checksum runs over those same bytes, so a page's other
 * fields must be final before it is calculated.
 */
#include "tagio/flac/UOGGStreamClass.h"

#include "tagio/bytes/UBytes.h"
#include "tagio/bytes/UTaggedFile.h"

namespace quorlin {

namespace {

constexpr qint64 PageHeaderSize = 27;
constexpr qint64 ChecksumOffset = 22;
constexpr qint64 SegmentSize = 255;
constexpr qint64 SegmentsPerPage = 17;
constexpr qint64 PageDataSize = SegmentsPerPage * SegmentSize;

/// Ogg's CRC is not reflected, so zlib's does not serve.
constexpr auto ChecksumTable = [] {
    std::array<quint32, 256> table{};
    // An entry is what is left of a byte at the top of the register after eight shifts: the bit of
    // byte 1 reaches the top after seven, and the eighth leaves 0x04C11DB7.
    for (quint32 byte = 0; byte < table.size(); ++byte) {
        quint32 value = byte << 24;
        for (int bit = 0; bit < 8; ++bit)
            value = value << 1 ^ (value >> 31 ? 0x04C11DB7 : 0);
        table[byte] = value;
    }
    return table;
}();

} // namespace

QByteArray TOggPage::Stored() const
{
    // Version and flags go out as one 16-bit number: 0 and 4 give the bytes 00 04. The count of
    // lacing values has a single byte, so a page can hold 255 at most.
    return "OggS" + ToLittleEndian(StreamVersion | TypeFlag << 8, 2) + ToLittleEndian(AbsolutePosition, 8) +
           ToLittleEndian(Serial, 4) + ToLittleEndian(PageNumber, 4) + ToLittleEndian(Checksum, 4) +
           static_cast<char>(LacingValues.size()) + LacingValues + Data;
}

quint32 TOggPage::CalculateChecksum() const
{
    QByteArray bytes = Stored();
    // The checksum is taken as if its own field, at 4 + 2 + 8 + 4 + 4 = 22, were zero.
    std::fill_n(bytes.begin() + ChecksumOffset, sizeof Checksum, '\0');
    quint32 value = 0;
    for (const quint8 byte : std::as_const(bytes))
        value = value << 8 ^ ChecksumTable[value >> 24 ^ byte];
    return value;
}

std::optional<TOggPage> TOGGStream::GetNextPage()
{
    const QByteArray header = ReadAt(oSource, oPosition, PageHeaderSize);
    TByteReader reader(header);
    if (header.size() < PageHeaderSize || reader.Take(4) != "OggS")
        return std::nullopt;
    // Braced initialisers run from left to right, so these reads follow the byte order of the
    // header.
    TOggPage page{
        .StreamVersion = reader.Byte(), .TypeFlag = reader.Byte(), .AbsolutePosition = reader.LittleEndian(8)};
    for (quint32* number : {&page.Serial, &page.PageNumber, &page.Checksum})
        *number = reader.LittleEndian(4);

    const int segments = reader.Byte();
    page.LacingValues = oSource.read(segments);
    qint64 size = 0;
    for (const quint8 length : std::as_const(page.LacingValues))
        size += length;
    page.Data = oSource.read(size);
    if (page.LacingValues.size() < segments || page.Data.size() < size)
        return std::nullopt;
    oPosition += PageHeaderSize + segments + size;
    return page;
}

bool TOGGStream::ReNumberPages(quint32 fSerial, quint32 fStartPageNumber, const TByteSink& fDestination)
{
    quint32 number = fStartPageNumber;
    while (auto page = GetNextPage()) {
        const bool isOurs = page->Serial == fSerial;
        if (isOurs && page->PageNumber != number) {
            // A damaged page stays recognisable as such: its checksum is as far off as before.
            const quint32 damage = page->Checksum ^ page->CalculateChecksum();
            page->PageNumber = number;
            page->Checksum = page->CalculateChecksum() ^ damage;
        }
        // Pages of other streams pass through unchanged and use up no number.
        number += isOurs;
        if (!fDestination(page->Stored()))
            return false;
        if (isOurs && (page->TypeFlag & TOggPage::LastOfStream))
            break;
    }
    return true;
}

QList<TOggPage> TOGGStream::CreateTagStream(const QByteArray& fPacket, quint32 fSerial)
{
    QList<TOggPage> pages;
    for (qint64 offset = 0; offset < fPacket.size(); offset += PageDataSize) {
        TOggPage page{.Serial = fSerial, .Data = fPacket.mid(offset, PageDataSize)};
        page.TypeFlag = offset > 0 ? TOggPage::Continued : 0;
        // A packet of 5000 bytes gives a page of 4335 with 17 values of 255, then one of 665 with
        // 255, 255 and 155.
        page.LacingValues = QByteArray(page.Data.size() / SegmentSize, static_cast<char>(SegmentSize));
        // A value below 255, if need be 0, ends the packet.
        if (offset + PageDataSize >= fPacket.size())
            page.LacingValues += static_cast<char>(page.Data.size() % SegmentSize);
        pages += page;
    }
    return pages;
}

qint64 TOGGStream::CalculateWrappedStreamSize(qint64 fInputDataSize)
{
    const qint64 pages = (fInputDataSize + PageDataSize - 1) / PageDataSize;
    // For 5000 bytes: 2 * 27 for the headers, 19 + 1 lacing values and the data make 5074.
    return pages * PageHeaderSize + fInputDataSize / SegmentSize + 1 + fInputDataSize;
}

} // namespace quorlin
