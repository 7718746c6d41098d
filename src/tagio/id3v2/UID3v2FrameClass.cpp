/*
 * Converts the bodies and flags of single ID3v2 frames between their stored and plain forms.
 * Stream and the flags describe each other, so the methods that re-encode a body change both
 * together. Reading undoes unsynchronisation first and compression second; writing goes the other
 * way, so ApplyUnsynchronisation has to come after Compress, which clears that flag through
 * SetContent.
 */
#include "tagio/id3v2/UID3v2FrameClass.h"

#include "tagio/bytes/UBytes.h"

#include <QScopeGuard>

#include <optional>

#define ZLIB_CONST
#include <zlib.h>

namespace quorlin {

namespace {

/// A few kilobytes can inflate to gigabytes.
constexpr qsizetype MaxInflatedSize = 64 * 1024 * 1024;

// Ties a flag of the frame to its bit in each version. A mask of 0 means that the version has no
// such bit: the flag then reads as false and is not written.
struct TFlagBit
{
    bool TID3v2Frame::*Flag;
    quint16 Version3;
    quint16 Version4;
};

// The same bit can mean different things: 0x2000 is ReadOnly in version 3 but
// FileAlterPreservation in version 4. The flags must therefore be decoded with the version they
// were read from.
constexpr TFlagBit FlagBits[] = {
    {&TID3v2Frame::TagAlterPreservation, 0x8000, 0x4000},
    {&TID3v2Frame::FileAlterPreservation, 0x4000, 0x2000},
    {&TID3v2Frame::ReadOnly, 0x2000, 0x1000},
    {&TID3v2Frame::Compressed, 0x0080, 0x0008},
    {&TID3v2Frame::Encrypted, 0x0040, 0x0004},
    {&TID3v2Frame::GroupingIdentity, 0x0020, 0x0040},
    {&TID3v2Frame::Unsynchronised, 0, 0x0002},
    {&TID3v2Frame::DataLengthIndicator, 0, 0x0001},
};

void DecodeFlags(TID3v2Frame& fFrame, quint16 fFlags, quint16 TFlagBit::*fVersion)
{
    for (const TFlagBit& bit : FlagBits)
        fFrame.*bit.Flag = fFlags & bit.*fVersion;
}

// A flag without a bit in the target version is dropped silently, so a body that depends on it
// must be converted first, for example with RemoveUnsynchronisation before EncodeFlags3.
quint16 EncodeFlags(const TID3v2Frame& fFrame, quint16 TFlagBit::*fVersion)
{
    quint16 flags = 0;
    for (const TFlagBit& bit : FlagBits)
        flags |= fFrame.*bit.Flag ? bit.*fVersion : 0;
    return flags;
}

/// What the frame's body may inflate to: the size that the frame declares for it, where it declares one. Some
/// taggers write that size of a version 2.4 frame as a plain number where it is synchsafe: its bytes read as one bound
/// it too.
qsizetype InflatedLimit(const TID3v2Frame& fFrame)
{
    const quint32 declared = fFrame.DataLengthIndicatorValue;
    if (!fFrame.DataLengthIndicator || declared == 0)
        return MaxInflatedSize;
    // The bytes 00 00 02 01 read as synchsafe give 257, but as a plain number 513. Turning 257
    // back into its bytes recovers the 513, and the larger one becomes the limit. A value above
    // MaxSynchsafe cannot have been synchsafe and stands as it is.
    const quint64 readPlain = declared <= MaxSynchsafe ? FromBigEndian(ToSynchsafe(declared)) : declared;
    return static_cast<qsizetype>(std::min<quint64>(std::max<quint64>(declared, readPlain), MaxInflatedSize));
}

/// Nothing for a stream that is broken or inflates beyond the limit.
std::optional<QByteArray> Inflate(const QByteArray& fBytes, qsizetype fLimit)
{
    z_stream stream = {};
    stream.next_in = reinterpret_cast<const Bytef*>(fBytes.constData());
    stream.avail_in = fBytes.size();
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    const auto cleanup = qScopeGuard([&stream] { inflateEnd(&stream); });

    QByteArray plain;
    char block[16 * 1024];
    int status = Z_OK;
    // Output passes the limit by one block at most before the loop ends. Exactly at the limit it
    // goes on, because zlib may not have reported the end of the stream yet. Truncated input ends
    // it with a status other than Z_STREAM_END.
    while (status == Z_OK && plain.size() <= fLimit) {
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        status = inflate(&stream, Z_NO_FLUSH);
        plain.append(block, sizeof block - stream.avail_out);
    }
    return status == Z_STREAM_END && plain.size() <= fLimit ? std::optional(plain) : std::nullopt;
}

} // namespace

TFrameID::TFrameID(const QByteArray& fBytes)
{
    std::copy_n(fBytes.begin(), std::min(fBytes.size(), qsizetype{4}), oCharacters.begin());
}

// The zero that fills up a short ID counts as invalid, so "TT2" fails and such a frame is not
// writable.
bool TFrameID::IsValid() const
{
    return std::ranges::all_of(oCharacters, [](char fCharacter) {
        return (fCharacter >= 'A' && fCharacter <= 'Z') || (fCharacter >= '0' && fCharacter <= '9');
    });
}

QString TFrameID::ToString() const
{
    return QString::fromLatin1(oCharacters.data(), qstrnlen(oCharacters.data(), oCharacters.size()));
}

QByteArray TID3v2Frame::Content() const
{
    if (Encrypted)
        return {};
    const QByteArray body = Unsynchronised ? Resynchronise(Stream) : Stream;
    return Compressed ? Inflate(body, InflatedLimit(*this)).value_or(QByteArray()) : body;
}

// The grouping and the preservation and read-only flags stay, since they do not describe how the
// body is encoded.
void TID3v2Frame::SetContent(const QByteArray& fBody)
{
    Stream = fBody;
    Compressed = Encrypted = Unsynchronised = DataLengthIndicator = false;
    EncryptionMethod = 0;
    DataLengthIndicatorValue = 0;
}

void TID3v2Frame::DecodeFlags3(quint16 fFlags)
{
    DecodeFlags(*this, fFlags, &TFlagBit::Version3);
}

void TID3v2Frame::DecodeFlags4(quint16 fFlags)
{
    DecodeFlags(*this, fFlags, &TFlagBit::Version4);
}

quint16 TID3v2Frame::EncodeFlags3() const
{
    return EncodeFlags(*this, &TFlagBit::Version3);
}

quint16 TID3v2Frame::EncodeFlags4() const
{
    return EncodeFlags(*this, &TFlagBit::Version4);
}

void TID3v2Frame::ApplyUnsynchronisation()
{
    // Testing and setting the flag in one step keeps a second call from inserting the zeros again.
    if (!std::exchange(Unsynchronised, true))
        Stream = Unsynchronise(Stream);
}

void TID3v2Frame::RemoveUnsynchronisation()
{
    if (std::exchange(Unsynchronised, false))
        Stream = Resynchronise(Stream);
}

bool TID3v2Frame::Compress()
{
    // An already compressed body is inflated here first, so it is never compressed twice.
    const QByteArray plain = Content();
    if (plain.isEmpty())
        return false;
    // qCompress puts the length in front of the zlib stream.
    SetContent(qCompress(plain, Z_BEST_COMPRESSION).mid(4));
    // Must follow SetContent, which clears these fields. The length stored here later bounds the
    // inflating.
    Compressed = DataLengthIndicator = true;
    DataLengthIndicatorValue = plain.size();
    return true;
}

bool TID3v2Frame::DeCompress()
{
    // Inflate is called directly because Content returns an empty body both for a failure and for
    // a stream that inflates to nothing.
    const auto plain =
        Encrypted ? std::nullopt : Inflate(Unsynchronised ? Resynchronise(Stream) : Stream, InflatedLimit(*this));
    if (plain)
        SetContent(*plain);
    return plain.has_value();
}

QByteArray Unsynchronise(QByteArrayView fBytes)
{
    QByteArray result;
    result.reserve(fBytes.size());
    quint8 previous = 0;
    for (const quint8 byte : fBytes) {
        // FF E0 becomes FF 00 E0, and FF 00 becomes FF 00 00, so that a genuine zero survives the
        // way back; FF 41 stays.
        if (previous == 0xFF && (byte == 0 || byte >= 0xE0))
            result += '\0';
        result += static_cast<char>(byte);
        previous = byte;
    }
    return result;
}

QByteArray Resynchronise(QByteArrayView fBytes)
{
    QByteArray result;
    result.reserve(fBytes.size());
    quint8 previous = 0;
    for (const quint8 byte : fBytes) {
        if (previous != 0xFF || byte != 0)
            result += static_cast<char>(byte);
        // A dropped zero counts as the previous byte too, so FF 00 00 loses only its first zero.
        previous = byte;
    }
    return result;
}

} // namespace quorlin
