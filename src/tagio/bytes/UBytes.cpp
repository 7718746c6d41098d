/*
 * Converts integers to and from the byte orders of tags, and walks through bytes without passing
 * their end. Both plain readings fold the bytes through ShiftIn, from opposite ends, and
 * big-endian output is the little-endian one reversed. The reader remembers a failure, so several
 * values can be taken before Ok() is asked once.
 */
#include "tagio/bytes/UBytes.h"

#include <cstring>
#include <numeric>

namespace quorlin {

namespace {

quint64 ShiftIn(quint64 fValue, char fByte)
{
    // Without the cast, a signed char such as 0x80 would widen with ones over the earlier bytes.
    return fValue << 8 | static_cast<quint8>(fByte);
}

} // namespace

quint64 FromBigEndian(QByteArrayView fBytes)
{
    return std::accumulate(fBytes.begin(), fBytes.end(), quint64{0}, ShiftIn);
}

quint64 FromLittleEndian(QByteArrayView fBytes)
{
    return std::accumulate(fBytes.rbegin(), fBytes.rend(), quint64{0}, ShiftIn);
}

quint32 FromSynchsafe(QByteArrayView fBytes)
{
    quint32 value = 0;
    // The bytes 00 00 02 01 give 2 * 128 + 1 = 257; the top bit of each is ignored.
    for (const char byte : fBytes)
        value = value << 7 | (byte & 0x7F);
    return value;
}

QByteArray ToLittleEndian(quint64 fValue, int fWidth)
{
    QByteArray bytes(fWidth, Qt::Uninitialized);
    for (char& byte : bytes) {
        // Keeps the lowest byte: a narrow width drops the high bytes, a wide one ends in zeros.
        byte = static_cast<char>(fValue);
        fValue >>= 8;
    }
    return bytes;
}

QByteArray ToBigEndian(quint64 fValue, int fWidth)
{
    QByteArray bytes = ToLittleEndian(fValue, fWidth);
    std::ranges::reverse(bytes);
    return bytes;
}

QByteArray ToSynchsafe(quint32 fValue)
{
    QByteArray bytes;
    for (const int shift : {21, 14, 7, 0})
        bytes += static_cast<char>(fValue >> shift & 0x7F);
    return bytes;
}

bool IsAllZero(QByteArrayView fBytes)
{
    // All are zero when the first is and each equals the one before it; the library compares many at a time.
    return fBytes.isEmpty() ||
           (fBytes.front() == 0 && std::memcmp(fBytes.data(), fBytes.data() + 1, fBytes.size() - 1) == 0);
}

QByteArray PictureBytes(QByteArrayView fBytes)
{
    thread_local QByteArray last;
    if (fBytes.size() > MostPictureBytesShared)
        return fBytes.toByteArray();
    // Replacing the kept picture leaves those handed out earlier intact, for QByteArray shares its
    // data only until one changes.
    if (fBytes != QByteArrayView(last))
        last = fBytes.toByteArray();
    return last;
}

QByteArrayView TByteReader::Take(qint64 fCount)
{
    // A negative count takes nothing and counts as a failure too.
    const qint64 count = std::clamp<qint64>(fCount, 0, oRest.size());
    oOk = oOk && count == fCount;
    const QByteArrayView taken = oRest.first(count);
    oRest = oRest.sliced(count);
    return taken;
}

QByteArrayView TByteReader::TakeTerminated(int fUnitSize)
{
    // Every text of a tag ends so: looked for unit by unit without a call for each.
    const char* const bytes = oRest.data();
    const auto isZero = [&](qsizetype fAt) {
        return std::all_of(bytes + fAt, bytes + fAt + fUnitSize, [](char fByte) { return fByte == 0; });
    };
    // Steps by whole units: with a size of 2, 41 00 00 42 holds no terminator, though two zeros
    // meet.
    for (qsizetype length = 0; length + fUnitSize <= oRest.size(); length += fUnitSize) {
        if (isZero(length))
            return Take(length + fUnitSize).first(length);
    }
    return Take(oRest.size());
}

} // namespace quorlin
