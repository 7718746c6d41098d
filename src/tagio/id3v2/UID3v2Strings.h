// Strings inside frames, and the picture body that both the reader and the setters build.
#pragma once

#include "tagio/bytes/UBytes.h"
#include "tagio/id3v2/UID3v2TagClass.h"

namespace quorlin::id3v2 {

/// Windows1252 is what taggers really write under the byte that the standard gives to ISO-8859-1. Latin1 has no byte.
enum class TEncoding : quint8 { Windows1252, Utf16, Utf16BigEndian, Utf8, Latin1 };

/// Reads the strings of a body that begins with its encoding byte. A body without one reads as single bytes.
class TStringReader : public TByteReader
{
public:
    explicit TStringReader(QByteArrayView fBody);

    /// Up to the terminator. A UTF-16 string without a mark of its own keeps the byte order of the one before.
    QString TakeString();
    /// Every string that is left, with CR LF between them.
    QString TakeValues();

    bool LacksMark() const;
    /// Passes over the stray bytes that some taggers leave before a frame's second UTF-16 string.
    void SkipToMark();

    TEncoding Encoding = TEncoding::Windows1252;

private:
    bool oBigEndian = false;
};

/// Everything is written as UTF-16; this is the byte that says so.
inline constexpr char Utf16EncodingByte = 1;

/// One byte-order mark, then each value with its terminator.
QByteArray Utf16Strings(const QStringList& fValues);
/// Each value with its terminator, in the encoding of that byte (and UTF-16 with a mark); nothing when a value has a
/// character that the encoding lacks.
std::optional<QByteArray> EncodedStrings(char fEncoding, const QStringList& fValues);
/// With its terminator.
QByteArray SingleByteString(const QString& fText);

QByteArray PictureBody(const TID3v2Picture& fPicture);

} // namespace quorlin::id3v2
