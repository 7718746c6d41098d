#include "platform/tags/UContainerFormats.h"

#include <QtEndian>

#include <taglib/asffile.h>
#include <taglib/asfpicture.h>

namespace quorlin {

namespace {

namespace ASF = TagLib::ASF;

constexpr char PictureKey[] = "WM/Picture";

/// Players show these from the Content Description object, which is apart from the attributes.
struct TDescriptionField
{
    const char* Key;
    TagLib::String (ASF::Tag::*Get)() const;
    void (ASF::Tag::*Set)(const TagLib::String&);
};

constexpr TDescriptionField DescriptionFields[] = {{"WM/Title", &ASF::Tag::title, &ASF::Tag::setTitle},
                                                   {"WM/Author", &ASF::Tag::artist, &ASF::Tag::setArtist},
                                                   {"WM/Description", &ASF::Tag::comment, &ASF::Tag::setComment}};

const TDescriptionField* DescriptionField(const QString& fKey)
{
    const auto found = std::ranges::find_if(DescriptionFields, [&](const auto& fOne) { return fKey == fOne.Key; });
    return found == std::end(DescriptionFields) ? nullptr : found;
}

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
    const auto number = [&](qint64 fPosition, int fWidth) {
        return qFromLittleEndian<qint64>(fStream.ReadAt(fPosition, fWidth).leftJustified(8, 0).constData());
    };
    const qint64 end = std::min<qint64>(number(16, 4), fStream.length());
    bool isBehindExtension = false;
    qint64 position = firstObject;
    for (; position < end && number(position, 4) != 0xD2D0A440;
         position += std::max(number(position + 16, 4), objectHeader))
        isBehindExtension = isBehindExtension || number(position, 4) == 0x5FBF03B5;

    QStringList names;
    const qint64 count = isBehindExtension && position < end ? number(position + objectHeader, 2) : 0;
    for (position += objectHeader + 2; names.size() < count && position < end;) {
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
            std::rotate(first, std::prev(values.end()), values.end());
            fTag.setAttribute(ToTagLib(name), values);
        }
    }
}

void SetItem(ASF::Tag& fTag, const TTagItem& fItem)
{
    const TagLib::String key = ToTagLib(fItem.Key);
    const ASF::AttributeList before = fTag.attribute(key);
    fTag.removeItem(key);
    if (const TDescriptionField* field = DescriptionField(fItem.Key))
        return (fTag.*field->Set)(ToTagLib(fItem.Values.value(0)));

    // Players ignore a shared rating that is a text.
    const bool isNumeric =
        key == "WM/SharedUserRating" || (!before.isEmpty() && before.front().type() == ASF::Attribute::DWordType);
    for (const QString& value : fItem.Values) {
        const bool asNumber = isNumeric && QString::number(value.toUInt()) == value;
        fTag.addAttribute(key, asNumber ? ASF::Attribute(value.toUInt()) : ASF::Attribute(ToTagLib(value)));
    }
}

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

        RestoreValueOrder(fStream, *file.tag());
        const ASF::Tag& tag = *file.tag();
        // They come first, and so hide an attribute of the same name.
        for (const TDescriptionField& field : DescriptionFields) {
            if (const QString text = ToQt((tag.*field.Get)()); !text.isEmpty())
                content.Items.append({field.Key, {text}});
        }
        for (const auto& [key, attributes] : tag.attributeListMap()) {
            QStringList values;
            for (const ASF::Attribute& attribute : attributes) {
                if (const ASF::Picture picture = attribute.toPicture(); picture.isValid()) {
                    content.Pictures.append({ToQt(picture.picture()), ToQt(picture.mimeType()),
                                             ToQt(picture.description()), picture.type()});
                } else if (const QString text = TextOf(attribute); !text.isEmpty()) {
                    values.append(text);
                }
            }
            if (!values.isEmpty())
                content.Items.append({ToQt(key), values});
        }
        return content;
    }

    bool Write(TCheckedStream& fStream, const TContainerChanges& fChanges) const override
    {
        ASF::File file(&fStream);
        if (!file.isValid() || !file.tag())
            return false;
        RestoreValueOrder(fStream, *file.tag());
        for (const TTagItem& item : fChanges.Items)
            SetItem(*file.tag(), item);
        if (fChanges.Pictures)
            SetPictures(*file.tag(), *fChanges.Pictures);
        return file.save();
    }
};

} // namespace

const TContainerFormat& WmaFormat()
{
    static const TWmaFormat format;
    return format;
}

} // namespace quorlin
