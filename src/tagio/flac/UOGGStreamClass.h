#pragma once

#include <QIODevice>
#include <QList>

#include <functional>
#include <optional>

namespace quorlin {

struct TOggPage
{
    enum TFlag : quint8 { Continued = 1, FirstOfStream = 2, LastOfStream = 4 };

    quint8 StreamVersion = 0;
    quint8 TypeFlag = 0;
    quint64 AbsolutePosition = 0;
    quint32 Serial = 0;
    quint32 PageNumber = 0;
    quint32 Checksum = 0;
    QByteArray LacingValues;
    QByteArray Data;

    QByteArray Stored() const;
    quint32 CalculateChecksum() const;
};

/// Takes the bytes of a file that is being written; False when it cannot.
using TByteSink = std::function<bool(QByteArrayView)>;

/// Reads the pages of an Ogg file one after another.
class TOGGStream
{
public:
    TOGGStream(QIODevice& fSource, qint64 fOffset) : oSource(fSource), oPosition(fOffset) {}

    qint64 Position() const { return oPosition; }
    /// Nothing, without moving on, where no whole page stands. Checksums are not verified.
    std::optional<TOggPage> GetNextPage();
    /// Copies pages up to the last one of the logical stream, which get new numbers, or up to what is no page.
    [[nodiscard]] bool ReNumberPages(quint32 fSerial, quint32 fStartPageNumber, const TByteSink& fDestination);

    /// One packet on pages of its own, which still lack their numbers and checksums.
    static QList<TOggPage> CreateTagStream(const QByteArray& fPacket, quint32 fSerial);
    /// The bytes that those pages take.
    static qint64 CalculateWrappedStreamSize(qint64 fInputDataSize);

private:
    QIODevice& oSource;
    qint64 oPosition;
};

} // namespace quorlin
