/*
 * Reads and writes the tags of WMA files, partly through TagLib and partly by looking at the
 * header's bytes itself. Reading lets TagLib parse the stream, puts the values of each attribute
 * back in order, and then gathers properties, texts and pictures. Writing first checks the
 * header's size and notes how the Content Description was stored, then has TagLib save, and last
 * trims what the save added. That order counts, since the note cannot be taken once TagLib has
 * written. Both ways share one TCheckedStream, whose error decides in the end whether a write
 * succeeded.
 */
#include "platform/tags/UContainerFormats.h"

#include <QtEndian>

#include <taglib/asffile.h>
#include <taglib/asfpicture.h>

namespace quorlin {

namespace {

namespace ASF = TagLib::ASF;

// The low bytes come first, so cutting the eight bytes to fWidth keeps the low part: 300 at width
// 2 gives 2C 01. A value too large for the width loses its high bytes without notice.
QByteArray ToLittleEndianBytes(qint64 fValue, int fWidth)
{
    QByteArray bytes(8, Qt::Uninitialized);
    qToLittleEndian<qint64>(fValue, bytes.data());
    return bytes.left(fWidth);
}

constexpr char PictureKey[] = "WM/Picture";

/// Players show these from the Content Description object, which is apart from the attributes.
struct TDescriptionField
{
    // The key under which Read lists the text and SetItem recognises it.
    const char* Key;
    TagLib::String (ASF::Tag::*Get)() const;
    void (ASF::Tag::*Set)(const TagLib::String&);
};

// One table serves both directions, so a text that Read takes from the description also goes back
// there.
constexpr TDescriptionField DescriptionFields[] = {{"WM/Title", &ASF::Tag::title, &ASF::Tag::setTitle},
                                                   {"WM/Author", &ASF::Tag::artist, &ASF::Tag::setArtist},
                                                   {"WM/Description", &ASF::Tag::comment, &ASF::Tag::setComment}};

// Points into the static table, or is null for a key that is an ordinary attribute. The comparison
// minds upper and lower case.
const TDescriptionField* DescriptionField(const QString& fKey)
{
    const auto found = std::ranges::find_if(DescriptionFields, [&](const auto& fOne) { return fKey == fOne.Key; });
    return found == std::end(DescriptionFields) ? nullptr : found;
}

// Bytes and GUIDs have no text and come out empty, which makes Read pass over them. Numbers come
// out in decimal.
QString TextOf(const ASF::Attribute& fAttribute)
{
    switch (fAttribute.type()) {
    case ASF::Attribute::UnicodeType:
        return ToQt(fAttribute.toString());
    case ASF::Attribute::BytesType:
    case ASF::Attribute::GuidType:
        return {};
    default:
        return QString::number(fAttribute.toULongLong());
    }
}

/// The names in the Extended Content Description object, when that lies behind the Header Extension.
QStringList NamesReadLast(TCheckedStream& fStream)
{
    constexpr qint64 firstObject = 30;
    constexpr qint64 objectHeader = 24;
    // A read that comes back short is padded with zeros, as the conversion needs eight bytes
    // whatever the width.
    const auto number = [&](qint64 fPosition, int fWidth) {
        return qFromLittleEndian<qint64>(fStream.ReadAt(fPosition, fWidth).leftJustified(8, 0).constData());
    };
    const qint64 end = std::min<qint64>(number(16, 4), fStream.length());
    bool isBehindExtension = false;
    qint64 position = firstObject;
    // Each step is at least an object header long, so a size of zero cannot keep the loop in
    // place. The loop ends at the object with the names, or at the end of the header.
    for (; position < end && number(position, 4) != 0xD2D0A440;
         position += std::max(number(position + 16, 4), objectHeader))
        isBehindExtension = isBehindExtension || number(position, 4) == 0x5FBF03B5;

    QStringList names;
    // The count stays zero when the object is missing or comes before the extension. The list is
    // then empty and no order is changed.
    const qint64 count = isBehindExtension && position < end ? number(position + objectHeader, 2) : 0;
    for (position += objectHeader + 2; names.size() < count && position < end;) {
        // An entry is the name's length, the name, two bytes that are skipped, the value's length
        // and the value. With a name of 10 bytes at position 100, the name starts at 102 and the
        // value's length stands at 114; a value of 8 bytes then puts the next entry at 124.
        const QByteArray name = fStream.ReadAt(position + 2, number(position, 2));
        names.append(ToQt(TagLib::String(ToTagLib(name), TagLib::String::UTF16LE)));
        position += 2 + name.size() + 2;
        position += 2 + number(position, 2);
    }
    return names;
}

/// An attribute's first value is stored in one object and its further values in another. TagLib lists them in the
/// order of the file, so each save could turn them round.
void RestoreValueOrder(TCheckedStream& fStream, ASF::Tag& fTag)
{
    for (const QString& name : NamesReadLast(fStream)) {
        if (ASF::AttributeList values = fTag.attribute(ToTagLib(name)); values.size() > 1) {
            const auto first = values.begin(); // detaches the list, so it must come before end()
            // The object that is read last holds the first value, which therefore stands at the
            // end: B, C, A becomes A, B, C. This changes only the tag in memory.
            std::rotate(first, std::prev(values.end()), values.end());
            fTag.setAttribute(ToTagLib(name), values);
        }
    }
}

// Replaces all values of one key. An item without values removes the attribute, or empties the
// description text, which can hold only the first value.
void SetItem(ASF::Tag& fTag, const TTagItem& fItem)
{
    const TagLib::String key = ToTagLib(fItem.Key);
    // Taken before the removal, because the old type helps to decide below whether the new values
    // are stored as numbers.
    const ASF::AttributeList before = fTag.attribute(key);
    // This is done for a description key too. Otherwise an attribute of the same name would show
    // up in Read as soon as the description text is empty.
    fTag.removeItem(key);
    if (const TDescriptionField* field = DescriptionField(fItem.Key))
        return (fTag.*field->Set)(ToTagLib(fItem.Values.value(0)));

    // Players ignore a shared rating that is a text.
    const bool isNumeric = key == "WM/SharedUserRating" || fItem.AsNumbers ||
                           (!before.isEmpty() && before.front().type() == ASF::Attribute::DWordType);
    for (const QString& value : fItem.Values) {
        // Only a text that survives the way to a number and back is stored as one: "7" does, while
        // "007", "-1" and "4294967296" stay texts.
        const bool asNumber = isNumeric && QString::number(value.toUInt()) == value;
        fTag.addAttribute(key, asNumber ? ASF::Attribute(value.toUInt()) : ASF::Attribute(ToTagLib(value)));
    }
}

// Replaces all pictures, so an empty list removes them.
void SetPictures(ASF::Tag& fTag, const QList<TTagPicture>& fPictures)
{
    fTag.removeItem(PictureKey);
    for (const TTagPicture& source : fPictures) {
        ASF::Picture picture;
        picture.setType(static_cast<ASF::Picture::Type>(source.Type));
        picture.setMimeType(ToTagLib(source.Mime));
        picture.setDescription(ToTagLib(source.Description));
        picture.setPicture(ToTagLib(source.Bytes));
        fTag.addAttribute(PictureKey, picture);
    }
}

/// Where the Content Description object lies in the header, and the lengths of its five texts in bytes.
struct TContentDescription
{
    // Start is a position in the stream, and Size includes the object's own header of 24 bytes.
    // The lengths are as stored, with any terminator.
    qint64 Start = 0;
    qint64 Size = 0;
    std::array<qint64, 5> Lengths{};
};

// Bytes that the file did not give count as zero. At width 8 a huge number can turn negative,
// which the callers' lower bounds then refuse.
qint64 LittleEndianAt(TCheckedStream& fStream, qint64 fPosition, int fWidth)
{
    return qFromLittleEndian<qint64>(fStream.ReadAt(fPosition, fWidth).leftJustified(8, 0).constData());
}

std::optional<TContentDescription> FindContentDescription(TCheckedStream& fStream)
{
    // Contains zero bytes, so it is compared with an explicit length of 16; as a plain C string it
    // would end early.
    constexpr char guid[] = "\x33\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C";
    constexpr qint64 firstObject = 30;
    constexpr qint64 objectHeader = 24;
    const qint64 end = std::min<qint64>(LittleEndianAt(fStream, 16, 8), fStream.length());
    for (qint64 position = firstObject; position + objectHeader <= end;) {
        const qint64 size = LittleEndianAt(fStream, position + 16, 8);
        // A smaller size would stall the walk or turn it back, and a larger one would lead out of
        // the header. Either ends the search with nothing found.
        if (size < objectHeader || size > end - position)
            return std::nullopt;
        if (fStream.ReadAt(position, 16) == QByteArray(guid, 16)) {
            TContentDescription found{position, size};
            // The five lengths take two bytes each, at 24 to 32 from the object's start, so the
            // texts begin at 34.
            for (int index = 0; index < 5; ++index)
                found.Lengths[index] = LittleEndianAt(fStream, position + objectHeader + 2 * index, 2);
            return found;
        }
        position += size;
    }
    return std::nullopt;
}

/// TagLib writes the new header over as many bytes as the Header Object's size claims. A size that does not end where
/// the header's objects end would overwrite the audio behind it, or leave a hole before it.
bool IsHeaderSizeSound(TCheckedStream& fStream)
{
    constexpr qint64 firstObject = 30;
    constexpr qint64 objectHeader = 24;
    const qint64 size = LittleEndianAt(fStream, 16, 8);
    if (size < firstObject || size > fStream.length())
        return false;
    const qint64 count = LittleEndianAt(fStream, 24, 4);
    qint64 position = firstObject;
    // The walk goes by the stated number of objects and must end exactly at the stated size. Two
    // objects of 100 bytes lead from 30 to 130 to 230: a size of 230 passes, 200 fails at the
    // second object, and 250 fails at the final comparison.
    for (qint64 index = 0; index < count; ++index) {
        const qint64 objectSize = LittleEndianAt(fStream, position + 16, 8);
        if (objectSize < objectHeader || objectSize > size - position)
            return false;
        position += objectSize;
    }
    return position == size;
}

/// TagLib writes each of the five texts of the Content Description with a terminator, even an empty one, which other
/// programs show as a field that is there and blank. An empty text is stored without one again, unless the file had
/// it so.
void TidyContentDescription(TCheckedStream& fStream, const std::optional<TContentDescription>& fBefore)
{
    // Searched anew, since the save may have moved the object or changed its lengths.
    const auto written = FindContentDescription(fStream);
    if (!written)
        return;
    constexpr qint64 lengthsStart = 24;
    constexpr qint64 emptyWithTerminator = 2;
    const qint64 textsStart = written->Start + lengthsStart + 10;
    QByteArray lengths;
    QByteArray texts;
    qint64 position = textsStart;
    for (int index = 0; index < 5; ++index) {
        const qint64 length = written->Lengths[index];
        const bool keepsTerminator = fBefore && fBefore->Lengths[index] == emptyWithTerminator;
        // Two bytes may also be a single character without a terminator, so they are dropped only
        // if both are zero. When the file had no description before, no empty text keeps its
        // terminator.
        const bool drops = length == emptyWithTerminator && !keepsTerminator &&
                           fStream.ReadAt(position, length) == QByteArray(emptyWithTerminator, 0);
        lengths += ToLittleEndianBytes(drops ? 0 : length, 2);
        if (!drops)
            texts += fStream.ReadAt(position, length);
        // Follows the layout as written, dropped texts included, so that it can be compared with
        // the object's end below.
        position += length;
    }
    // With lengths of 10, 2, 2, 2 and 2 the object has 52 bytes. If the four empty texts are
    // dropped, 44 remain and 8 are saved.
    const qint64 saved = written->Size - (lengthsStart + 10 + texts.size());
    // Nothing is touched if there is nothing to gain, or if the five texts do not fill the object
    // exactly.
    if (saved <= 0 || position != written->Start + written->Size)
        return;
    // Lengths and texts are replaced in one piece, and all that follows moves up by the saved
    // bytes. The object's start stays where it was, so the positions used below still hold.
    fStream.insert(ToTagLib(lengths + texts), static_cast<unsigned long>(written->Start + lengthsStart),
                   static_cast<unsigned long>(written->Size - lengthsStart));
    // The object's size and the header's size both counted the dropped bytes, so both must shrink
    // by the same amount.
    fStream.WriteAt(written->Start + 16, ToLittleEndianBytes(written->Size - saved, 8));
    fStream.WriteAt(16, ToLittleEndianBytes(LittleEndianAt(fStream, 16, 8) - saved, 8));
}

class TWmaFormat : public TContainerFormat
{
    std::optional<TContainerContent> Read(TCheckedStream& fStream) const override
    {
        fStream.seek(0, TCheckedStream::Beginning);
        const ASF::File file(&fStream);
        if (!file.isValid() || !file.tag() || !file.audioProperties())
            return std::nullopt;
        TContainerContent content{CommonProperties(TAudioContent::Wma, file.audioProperties())};
        content.Properties.BitDepth = file.audioProperties()->bitsPerSample();
        content.Properties.Version = ToQt(file.audioProperties()->codecName());

        // Must come before the values are read, as the first one also decides whether the item
        // counts as numeric.
        RestoreValueOrder(fStream, *file.tag());
        const ASF::Tag& tag = *file.tag();
        // They come first, and so hide an attribute of the same name.
        for (const TDescriptionField& field : DescriptionFields) {
            if (const QString text = ToQt((tag.*field.Get)()); !text.isEmpty())
                content.Items.append({field.Key, {text}});
        }
        for (const auto& [key, attributes] : tag.attributeListMap()) {
            QStringList values;
            bool asNumbers = false;
            bool hasEmptyText = false;
            for (const ASF::Attribute& attribute : attributes) {
                // Every attribute is tried as a picture first, whatever its key, so a picture does
                // not end up among the texts.
                if (const ASF::Picture picture = attribute.toPicture(); picture.isValid()) {
                    content.Pictures.append({ToQt(picture.picture()), ToQt(picture.mimeType()),
                                             ToQt(picture.description()), picture.type()});
                } else if (const QString text = TextOf(attribute); !text.isEmpty()) {
                    asNumbers = asNumbers || (values.isEmpty() && attribute.type() == ASF::Attribute::DWordType);
                    values.append(text);
                } else {
                    // Bytes and GUIDs are empty here as well, but only a real text may lead to an
                    // empty item.
                    hasEmptyText = hasEmptyText || attribute.type() == ASF::Attribute::UnicodeType;
                }
            }
            // A text attribute that is there but empty is an item of one empty value.
            if (values.isEmpty() && hasEmptyText)
                values.append(QString());
            if (!values.isEmpty())
                content.Items.append({ToQt(key), values, asNumbers});
        }
        return content;
    }

    bool Write(TCheckedStream& fStream, const TContainerChanges& fChanges) const override
    {
        // Refused before anything is written, so the file stays as it was.
        if (!IsHeaderSizeSound(fStream))
            return false;
        // TagLib's save gives all five texts a terminator, after which nobody could tell which
        // ones the file had itself.
        const auto description = FindContentDescription(fStream);
        {
            // The block ends TagLib's file object before the header is changed behind its back.
            ASF::File file(&fStream);
            if (!file.isValid() || !file.tag())
                return false;
            // Without this the save would store the values in the turned order.
            RestoreValueOrder(fStream, *file.tag());
            for (const TTagItem& item : fChanges.Items)
                SetItem(*file.tag(), item);
            // No picture list means that the pictures stay; an empty one removes them.
            if (fChanges.Pictures)
                SetPictures(*file.tag(), *fChanges.Pictures);
            if (!file.save())
                return false;
        }
        TidyContentDescription(fStream, description);
        // Covers the writes of the tidying as well as those of the save.
        return fStream.Error().isEmpty();
    }
};

} // namespace

// Built at the first call and kept until the program ends, so callers may hold on to the
// reference. The format has no state of its own.
const TContainerFormat& WmaFormat()
{
    static const TWmaFormat format;
    return format;
}

} // namespace quorlin
