// Integers and strings as tag formats store them.
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <algorithm>

namespace quorlin {

inline constexpr qint64 MaxSynchsafe = 0x0FFFFFFF;

/// Of more than eight bytes, the last eight count.
quint64 FromBigEndian(QByteArrayView fBytes);
quint64 FromLittleEndian(QByteArrayView fBytes);
/// Seven bits from each byte, the most significant first.
quint32 FromSynchsafe(QByteArrayView fBytes);

QByteArray ToBigEndian(quint64 fValue, int fWidth);
QByteArray ToLittleEndian(quint64 fValue, int fWidth);
QByteArray ToSynchsafe(quint32 fValue);

bool IsAllZero(QByteArrayView fBytes);

/// The bytes of a picture in a tag, as a value of their own. The files of an album mostly carry the same cover: the
/// picture taken last on this thread is handed out again when its bytes are the same, which costs less than a copy,
/// and lets the records that wait to be stored share one.
QByteArray PictureBytes(QByteArrayView fBytes);
/// A huge picture is not kept for the next file.
inline constexpr qsizetype MostPictureBytesShared = 4 << 20;

/// Walks through bytes that came from a file. It never passes their end: asking for too much gives what is left and
/// turns Ok() false for good.
class TByteReader
{
public:
    explicit TByteReader(QByteArrayView fBytes) : oRest(fBytes) {}

    bool Ok() const { return oOk; }
    bool AtEnd() const { return oRest.isEmpty(); }
    QByteArrayView Rest() const { return oRest; }

    QByteArrayView Take(qint64 fCount);
    /// Up to a zero of this many bytes, which is passed over, or else to the end.
    QByteArrayView TakeTerminated(int fUnitSize = 1);
    quint8 Byte() { return BigEndian(1); }
    quint64 BigEndian(int fWidth) { return FromBigEndian(Take(fWidth)); }
    quint64 LittleEndian(int fWidth) { return FromLittleEndian(Take(fWidth)); }

private:
    QByteArrayView oRest;
    bool oOk = true;
};

} // namespace quorlin
