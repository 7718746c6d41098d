#include "tagio/flac/UFlacBlocks.h"

#include "tagio/bytes/UBytes.h"

#include <array>

namespace quorlin {

namespace {

/// A lambda, which the scans inline: a function they would call through a pointer for every byte.
constexpr auto IsControl = [](char fByte) {
    const auto byte = static_cast<quint8>(fByte);
    return byte < ' ' && byte != '\r' && byte != '\n';
};

bool HasControlCharacters(QByteArrayView fValue)
{
    return std::ranges::any_of(fValue, IsControl);
}

/// A field's name as it is stored and as it is looked up. The files of a collection use the same few names, file
/// after file, so the texts of the last ones on this thread are shared rather than made anew each time.
struct TFieldName
{
    QString Stored;
    QString Upper;
};

const TFieldName& FieldNameOf(QByteArrayView fStored)
{
    struct TKnownName
    {
        QByteArray Bytes;
        TFieldName Name;
        bool Valid = false;
    };
    thread_local std::array<TKnownName, 64> known;
    const qsizetype size = fStored.size();
    const size_t slot = size == 0 ? 0
                                  : (static_cast<size_t>(size) * 31 + static_cast<quint8>(fStored.front()) * 7 +
                                     static_cast<quint8>(fStored.back())) %
                                        known.size();
    TKnownName& name = known[slot];
    if (!name.Valid || name.Bytes != fStored) {
        const QString stored = QString::fromUtf8(fStored);
        const bool isUpper = std::ranges::none_of(
            fStored, [](char fByte) { return (fByte >= 'a' && fByte <= 'z') || (fByte & 0x80) != 0; });
        name = {fStored.toByteArray(), {stored, isUpper ? stored : stored.toUpper()}, true};
    }
    return name.Name;
}

} // namespace

QByteArray WithoutControlCharacters(QByteArray fValue)
{
    if (HasControlCharacters(fValue))
        std::ranges::replace_if(fValue, IsControl, ' ');
    return fValue;
}

QString FlacTagErrorText(TFlacResult fCode)
{
    static constexpr std::array texts = {
        "Success.",
        "No Flac tag found.",
        "Flac tag is empty.",
        "Flac tag contains only empty frames.",
        "Error opening file.",
        "Error reading file.",
        "Error writing file.",
        "Error: not supported Flac tag version.",
        "Error not supported file format.",
        "Error: file is locked. Need exclusive access to write Flac tag to this file.",
    };
    if (const auto index = static_cast<size_t>(fCode); index < texts.size())
        return texts[index];
    return fCode == TFlacResult::Failed ? "Unknown error occurred." : "Unknown error code.";
}

QByteArray TMetaData::Stored(bool fIsLast) const
{
    const quint8 first = static_cast<quint8>(BlockType) | (fIsLast ? FlacLastBlockFlag : 0);
    return static_cast<char>(first) + ToBigEndian(Data.size(), 3) + Data;
}

TMetaData PaddingBlock(qint64 fLength)
{
    return {TFlacBlockType::Padding, QByteArray(fLength, '\0')};
}

TFlacStreamInfo ParseStreamInfo(QByteArrayView fBody)
{
    TByteReader reader(fBody);
    reader.Take(10); // block and frame sizes
    const quint64 bits = reader.BigEndian(8);
    return {.SampleRate = static_cast<int>(bits >> 44),
            .Channels = static_cast<int>(bits >> 41 & 0x7) + 1,
            .BitsPerSample = static_cast<int>(bits >> 36 & 0x1F) + 1,
            .Samples = static_cast<qint64>(bits & 0xF'FFFF'FFFF)};
}

QString TVorbisComment::GetAsText() const
{
    // Mostly there are none, and the value is read without a copy of its own.
    return HasControlCharacters(Stream) ? QString::fromUtf8(WithoutControlCharacters(Stream))
                                        : QString::fromUtf8(Stream);
}

TVorbisComments ReadVorbisComments(QByteArrayView fBody)
{
    TByteReader reader(fBody);
    const auto takeString = [&reader] { return reader.Take(reader.LittleEndian(4)); };
    TVorbisComments comments;
    const QByteArrayView vendor = takeString();
    if (reader.Ok())
        comments.Vendor = QString::fromUtf8(vendor);
    // A vendor string that runs past the block may hold every field; a block that ends before it or before the
    // count holds none.
    comments.Whole = reader.Ok() || vendor.isEmpty();
    const quint64 count = reader.LittleEndian(4);
    // Each field takes four bytes of its length at least.
    comments.Fields.reserve(static_cast<qsizetype>(std::min<quint64>(count, fBody.size() / 4)));
    for (quint64 left = count; left > 0 && !reader.AtEnd(); --left) {
        const QByteArrayView field = takeString();
        comments.Whole = comments.Whole && (reader.Ok() || left == 1);
        if (const qsizetype equals = field.indexOf('='); equals >= 0) {
            const TFieldName& name = FieldNameOf(field.first(equals));
            comments.Fields += TVorbisComment{name.Upper, field.sliced(equals + 1).toByteArray(), name.Stored};
        } else if (reader.Ok()) {
            comments.Fields += TVorbisComment{NamelessVorbisField, field.toByteArray(), {}};
        }
    }
    return comments;
}

QByteArray WriteVorbisComments(const TVorbisComments& fComments, bool fUpperCaseNames)
{
    // Written through a pointer into a body as large as ASCII names make it, which grows only for other names.
    const QByteArray vendor = fComments.Vendor.toUtf8();
    qsizetype size = 8 + vendor.size();
    for (const auto& [name, value, storedName] : fComments.Fields)
        size += 5 + std::max(name.size(), storedName.size()) + value.size();
    QByteArray body(size, Qt::Uninitialized);
    char* out = body.data();
    // Beyond the room that the body keeps for the rest.
    const auto addRoom = [&body, &out](qsizetype fBytes) {
        const qsizetype at = out - body.constData();
        body.resize(body.size() + fBytes);
        out = body.data() + at;
    };
    const auto putLength = [&out](qsizetype fLength) {
        qToLittleEndian(static_cast<quint32>(fLength), out);
        out += 4;
    };
    const auto put = [&out](QByteArrayView fBytes) {
        if (!fBytes.isEmpty())
            std::memcpy(out, fBytes.data(), static_cast<size_t>(fBytes.size()));
        out += fBytes.size();
    };
    putLength(vendor.size());
    put(vendor);
    putLength(fComments.Fields.size());
    for (const auto& [name, value, storedName] : fComments.Fields) {
        if (name == NamelessVorbisField) {
            putLength(value.size());
            put(value);
            continue;
        }
        // Mostly the same as the name, which spares the comparison of their cases.
        const bool keepsStored = storedName.size() == name.size() && !storedName.isEmpty() &&
                                 (storedName == name || storedName.compare(name, Qt::CaseInsensitive) == 0);
        const QString& spelled = keepsStored ? storedName : name;
        const bool toUpper = !keepsStored && fUpperCaseNames;
        // Names are ASCII as a rule, and are copied without a text of their own.
        if (std::ranges::all_of(spelled, [](QChar fChar) { return fChar.unicode() < 0x80; })) {
            putLength(spelled.size() + 1 + value.size());
            for (const QChar character : spelled) {
                const char ascii = static_cast<char>(character.unicode());
                *out++ = toUpper && ascii >= 'a' && ascii <= 'z' ? static_cast<char>(ascii - 'a' + 'A') : ascii;
            }
        } else {
            const QByteArray written = (toUpper ? spelled.toUpper() : spelled).toUtf8();
            addRoom(written.size());
            putLength(written.size() + 1 + value.size());
            put(written);
        }
        *out++ = '=';
        put(value);
    }
    body.truncate(out - body.constData());
    return body;
}

std::optional<TFlacTagCoverArtInfo> ReadPictureBlock(QByteArrayView fBody, bool fWithData)
{
    TByteReader reader(fBody);
    TFlacTagCoverArtInfo picture;
    picture.PictureType = reader.BigEndian(4);
    picture.MIMEType = QString::fromLatin1(reader.Take(reader.BigEndian(4)));
    picture.Description = QString::fromUtf8(reader.Take(reader.BigEndian(4)));
    for (quint32* number :
         {&picture.Width, &picture.Height, &picture.ColorDepth, &picture.NoOfColors, &picture.SizeOfPictureData})
        *number = reader.BigEndian(4);
    if (!reader.Ok())
        return std::nullopt;
    if (fWithData)
        picture.PictureData = PictureBytes(reader.Take(picture.SizeOfPictureData));
    return picture;
}

std::optional<quint32> ReadPictureType(QByteArrayView fBody)
{
    TByteReader reader(fBody);
    const auto type = static_cast<quint32>(reader.BigEndian(4));
    reader.Take(reader.BigEndian(4)); // the MIME type
    reader.Take(reader.BigEndian(4)); // the description
    reader.Take(5 * 4);               // width, height, colour depth, colours, and the size of the data
    return reader.Ok() ? std::optional(type) : std::nullopt;
}

QByteArray WritePictureBlock(const TFlacTagCoverArtInfo& fPicture)
{
    const auto withLength = [](const QByteArray& fBytes) { return ToBigEndian(fBytes.size(), 4) + fBytes; };
    QByteArray body = ToBigEndian(fPicture.PictureType, 4) + withLength(fPicture.MIMEType.toLatin1()) +
                      withLength(fPicture.Description.toUtf8());
    for (const quint32 number : {fPicture.Width, fPicture.Height, fPicture.ColorDepth, fPicture.NoOfColors})
        body += ToBigEndian(number, 4);
    return body + withLength(fPicture.PictureData);
}

} // namespace quorlin
