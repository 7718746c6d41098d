/*
 * Decodes and encodes the strings inside frame bodies. TStringReader takes the encoding byte
 * first; each TakeString then moves its position past one string, so calls must follow the order
 * of the fields. The byte order last met carries over to the next UTF-16 string. The encoding
 * functions keep no state and end each value with a terminator, and PictureBody joins their
 * results into one body.
 */
#include "tagio/id3v2/UID3v2Strings.h"

#include "foundation/UMyText.h"

namespace quorlin::id3v2 {

namespace {

constexpr QByteArrayView LittleEndianMark = "\xFF\xFE";
constexpr QByteArrayView BigEndianMark = "\xFE\xFF";

bool StartsWithMark(QByteArrayView fBytes)
{
    return fBytes.startsWith(LittleEndianMark) || fBytes.startsWith(BigEndianMark);
}

QString DecodeUtf16(QByteArrayView fBytes, bool fBigEndian)
{
    // The division drops an odd last byte: five bytes give two characters.
    QString text(fBytes.size() / 2, Qt::Uninitialized);
    if (fBigEndian)
        qFromBigEndian<char16_t>(fBytes.data(), text.size(), text.data());
    else
        qFromLittleEndian<char16_t>(fBytes.data(), text.size(), text.data());
    return text;
}

} // namespace

TStringReader::TStringReader(QByteArrayView fBody) : TByteReader(fBody)
{
    // The byte is consumed only when it is 0 to 3. A body that begins with 'A' (0x41) keeps that
    // letter as text and stays Windows1252.
    if (!fBody.isEmpty() && static_cast<quint8>(fBody.front()) <= static_cast<quint8>(TEncoding::Utf8))
        Encoding = static_cast<TEncoding>(Byte());
    oBigEndian = Encoding == TEncoding::Utf16BigEndian;
}

QString TStringReader::TakeString()
{
    switch (Encoding) {
    case TEncoding::Windows1252:
        return DecodeWindows1252(TakeTerminated());
    case TEncoding::Latin1:
        return QString::fromLatin1(TakeTerminated());
    case TEncoding::Utf8:
        return QString::fromUtf8(TakeTerminated());
    case TEncoding::Utf16:
    case TEncoding::Utf16BigEndian:
        break;
    }
    // A mark is looked for before every string, under Utf16BigEndian too, and overrides the order
    // in force.
    if (StartsWithMark(Rest()))
        oBigEndian = Take(2).startsWith(BigEndianMark);
    const QByteArrayView units = TakeTerminated(2);
    return units.size() < 2 ? QString() : DecodeUtf16(units, oBigEndian);
}

QString TStringReader::TakeValues()
{
    QStringList values;
    while (!AtEnd())
        values += TakeString();
    // Texts taken over from fixed-width fields are filled up with zeros, which are not further values.
    while (!values.isEmpty() && values.last().isEmpty())
        values.removeLast();
    // Only empty values at the end are dropped: "A", "", "B", "" becomes A, CR LF, CR LF, B.
    return values.join(CRLF);
}

bool TStringReader::LacksMark() const
{
    return Encoding == TEncoding::Utf16 && !StartsWithMark(Rest());
}

void TStringReader::SkipToMark()
{
    // Goes by single bytes because the stray ones may be odd in number. With no mark ahead it uses
    // up the whole rest; in encodings other than Utf16 it takes nothing.
    while (!AtEnd() && LacksMark())
        Take(1);
}

QByteArray Utf16Strings(const QStringList& fValues)
{
    QByteArray bytes = LittleEndianMark.toByteArray();
    for (const QString& value : fValues) {
        // One unit more than the text, for the zero that ends utf16(): "AB" takes six bytes.
        QByteArray units(2 * (value.size() + 1), Qt::Uninitialized);
        qToLittleEndian<char16_t>(value.utf16(), value.size() + 1, units.data());
        bytes += units;
    }
    return bytes;
}

std::optional<QByteArray> EncodedStrings(char fEncoding, const QStringList& fValues)
{
    if (fEncoding == Utf16EncodingByte)
        return Utf16Strings(fValues);
    QByteArray bytes;
    for (const QString& value : fValues) {
        switch (static_cast<TEncoding>(fEncoding)) {
        case TEncoding::Windows1252:
            // Where Windows-1252 and ISO-8859-1 differ, readers take the byte either way.
            if (std::ranges::any_of(value, [](QChar fChar) {
                    // U+00E9 passes and is stored as E9; the euro sign, U+20AC, makes the whole
                    // call return nothing.
                    return fChar.unicode() > 0xFF || (fChar.unicode() >= 0x80 && fChar.unicode() < 0xA0);
                }))
                return std::nullopt;
            bytes += value.toLatin1() + '\0';
            break;
        case TEncoding::Utf16BigEndian: {
            QByteArray units(2 * (value.size() + 1), Qt::Uninitialized);
            qToBigEndian<char16_t>(value.utf16(), value.size() + 1, units.data());
            bytes += units;
            break;
        }
        case TEncoding::Utf8:
            bytes += value.toUtf8() + '\0';
            break;
        default:
            return std::nullopt;
        }
    }
    // The encoding byte itself is not part of the result.
    return bytes;
}

QByteArray SingleByteString(const QString& fText)
{
    return EncodeWindows1252(fText).value_or(fText.toLatin1()) + '\0';
}

QByteArray PictureBody(const TID3v2Picture& fPicture)
{
    // The encoding byte governs the description alone; the MIME type stays in single bytes.
    return Utf16EncodingByte + SingleByteString(fPicture.MIMEType) + static_cast<char>(fPicture.PictureType) +
           Utf16Strings({fPicture.Description}) + fPicture.Data;
}

} // namespace quorlin::id3v2
