#include "tagio/files/UContainerFileClass.h"

#include "foundation/UMyText.h"
#include "tagio/UCustomLabels.h"
#include "tagio/UTagMaps.h"

#include <QDataStream>

namespace quorlin {

void TContainerFile::ReadAudioProperties(TAudioDataRead& fRecord) const
{
    ApplyProperties(oContainer.Properties(), fRecord);
}

/// We store several names as one text. Where another program has stored them one by one, they stay so.
TAudioFile::TFieldKey TContainerFile::KeyOf(TEnumTags fTag) const
{
    const QString name = KeyName(fTag);
    return {name, (JoinedValueTags | OnePerLineTags).Contains(fTag) && Values(name).size() > 1};
}

namespace {

constexpr TSetEnumTags ListTags = JoinedValueTags | OnePerLineTags;
/// The stored form of a field whose item holds its values one by one.
const QByteArray ValueListForm = QByteArrayLiteral("values");

} // namespace

TAudioDataRead TContainerFile::ReadFields() const
{
    TAudioDataRead record = TAudioFile::ReadFields();
    for (const TEnumTags tag : ListTags) {
        if (KeyOf(tag).OnePerValue)
            record.StoredForms.insert(tag, ValueListForm);
    }
    return record;
}

/// An item that held its values one by one gets them so again, even where an edit has left it only one, as Undo
/// finds it: the joined text would reach other programs as one value.
bool TContainerFile::WriteFields(const TAudioDataWrite& fRecord)
{
    TAudioDataWrite others = fRecord;
    for (const TEnumTags tag : fRecord.ToModify& ListTags) {
        const TFieldKey key = KeyOf(tag);
        if (key.Name.isEmpty() || key.OnePerValue || StoredFormOf(fRecord, tag) != ValueListForm)
            continue;
        QString value = fRecord[tag];
        if (OnePerLineTags.Contains(tag))
            value.replace(CRLF, Separator());
        SetValues(key.Name, SplitToList(value, Separator()));
        others.ToModify.Exclude(tag);
    }
    return TAudioFile::WriteFields(others);
}

QString TContainerFile::LineSeparator() const
{
    return DefaultLineSeparator;
}

QList<TRawTag> TContainerFile::RawTags() const
{
    QList<TRawTag> tags;
    for (const TTagItem& item : oContainer.Items()) {
        for (const QString& value : item.Values)
            tags.append({item.Key, value});
    }
    return tags;
}

const TTagPicture* TContainerFile::FirstFrontCover() const
{
    const auto found = std::ranges::find(oContainer.Pictures(), FrontCoverType, &TTagPicture::Type);
    return found == oContainer.Pictures().end() ? nullptr : &*found;
}

bool TContainerFile::ReplaceFrontCovers(const TPictureStream& fPicture, const QString& fDescription)
{
    const TTagPicture cover{fPicture.Bytes, MimeTypeOf(fPicture.Class), fDescription};
    QList<TTagPicture> pictures = oContainer.Pictures();
    if (!PicturesHaveTypes() && !pictures.isEmpty()) {
        pictures.first() = cover;
        oContainer.SetPictures(pictures);
        return true;
    }
    RemovePictures(true);
    pictures = oContainer.Pictures();
    pictures.prepend(cover);
    oContainer.SetPictures(pictures);
    return true;
}

QByteArray TContainerFile::PicturesForm() const
{
    QByteArray form;
    QDataStream out(&form, QIODevice::WriteOnly);
    for (const TTagPicture& picture : oContainer.Pictures())
        out << picture.Bytes << picture.Mime << picture.Description << qint32(picture.Type);
    return form;
}

bool TContainerFile::PutBackPictures(const QByteArray& fForm)
{
    QList<TTagPicture> pictures;
    QDataStream in(fForm);
    while (!in.atEnd()) {
        TTagPicture& picture = pictures.emplace_back();
        qint32 type = 0;
        in >> picture.Bytes >> picture.Mime >> picture.Description >> type;
        picture.Type = type;
    }
    if (in.status() != QDataStream::Ok)
        return false;
    oContainer.SetPictures(pictures);
    return true;
}

void TContainerFile::RemovePictures(bool fFrontCoversOnly)
{
    QList<TTagPicture> pictures = oContainer.Pictures();
    pictures.removeIf([&](const TTagPicture& fOne) { return !fFrontCoversOnly || fOne.Type == FrontCoverType; });
    oContainer.SetPictures(pictures);
}

QString TWmaFile::KeyName(TEnumTags fTag) const
{
    static const TTagMap standard = TTagMaps().WmaTagMap;
    if (IsCustomTag(fTag))
        return CustomTables().WmaCustomNames[CustomIndex(fTag)];
    return (FixedTags.Contains(fTag) ? standard : TagMaps().WmaTagMap).Keys[fTag];
}

QString TWmaFile::LineSeparator() const
{
    return TagMaps().WmaTagMap.LineSeparator;
}

QString TAPEFile::KeyName(TEnumTags fTag) const
{
    return IsCustomTag(fTag) ? CustomTables().VorbisCustomNames[CustomIndex(fTag)] : ApeItemMap().Keys[fTag];
}

std::optional<QString> TAPEFile::TextElsewhere(TEnumTags fTag) const
{
    return TextUnderCommonName(fTag, fTag == etAlbumArtists ? QStringList{"Album Artist"}
                                     : fTag == etCDNumber   ? QStringList{"Disc"}
                                                            : QStringList());
}

} // namespace quorlin
