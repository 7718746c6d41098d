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
/// The stored form of a number whose item holds numbers, not texts.
const QByteArray NumbersForm = QByteArrayLiteral("numbers");
/// That of another field: what it read as, and its item as the file stores it.
const QByteArray ItemForm = QByteArrayLiteral("item ");

struct TStoredItem
{
    QString Reading;
    TTagItem Item;
};

QByteArray FormOf(const TStoredItem& fStored)
{
    QByteArray form = ItemForm;
    QDataStream out(&form, QIODevice::Append);
    out << fStored.Reading << fStored.Item.Key << fStored.Item.Values << fStored.Item.AsNumbers;
    return form;
}

std::optional<TStoredItem> StoredItemOf(const QByteArray& fForm)
{
    if (!fForm.startsWith(ItemForm))
        return std::nullopt;
    TStoredItem stored;
    QDataStream in(fForm.mid(ItemForm.size()));
    in >> stored.Reading >> stored.Item.Key >> stored.Item.Values >> stored.Item.AsNumbers;
    return in.status() == QDataStream::Ok ? std::optional(stored) : std::nullopt;
}

} // namespace

/// A field keeps its item as the file stores it, for Undo: the spelling of its key, values that are there but empty,
/// values held one by one or as numbers. Numbers keep only the kind of their values, beside their own forms.
TAudioDataRead TContainerFile::ReadFields() const
{
    TAudioDataRead record = TAudioFile::ReadFields();
    for (const TEnumTags tag : AllTags - TSetEnumTags{etPictureFileName}) {
        const QString key = KeyOf(tag).Name;
        const auto item = key.isEmpty() ? std::nullopt : oContainer.StoredItem(key);
        if (!item || record.ReadElsewhere.Contains(tag))
            continue;
        if (!NumberTags.Contains(tag))
            record.StoredForms.insert(tag, FormOf({record[tag], *item}));
        else if (!record.StoredForms.contains(tag) && item->AsNumbers)
            record.StoredForms.insert(tag, NumbersForm);
    }
    return record;
}

/// A field that is written with the text that its stored form read as gets its item back as it was. Otherwise an
/// item that held its values one by one gets them so again, even where an edit has left it only one: the joined text
/// would reach other programs as one value.
bool TContainerFile::WriteFields(const TAudioDataWrite& fRecord)
{
    TAudioDataWrite others = fRecord;
    for (const TEnumTags tag : fRecord.ToModify - NumberTags - TSetEnumTags{etPictureFileName}) {
        const TFieldKey key = KeyOf(tag);
        const auto stored = StoredItemOf(StoredFormOf(fRecord, tag));
        if (key.Name.isEmpty() || !stored)
            continue;
        if (stored->Reading == fRecord[tag] && !fRecord.GivenBackAbsent.Contains(tag)) {
            oContainer.PutBack(stored->Item);
            others.ToModify.Exclude(tag);
        } else if (ListTags.Contains(tag) && stored->Item.Values.size() > 1 && !key.OnePerValue) {
            QString value = fRecord[tag];
            if (OnePerLineTags.Contains(tag))
                value.replace(CRLF, Separator());
            SetValues(key.Name, SplitToList(value, Separator()));
            others.ToModify.Exclude(tag);
        }
    }
    if (!TAudioFile::WriteFields(others))
        return false;
    // A number that a change had turned into a text, or removed, comes back as a number.
    for (const TEnumTags tag : others.ToModify) {
        const auto stored = StoredItemOf(StoredFormOf(fRecord, tag));
        if (StoredFormOf(fRecord, tag) == NumbersForm || (stored && stored->Item.AsNumbers))
            oContainer.StoreAsNumbers(KeyOf(tag).Name);
    }
    return true;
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
