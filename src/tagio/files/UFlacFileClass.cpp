#include "tagio/files/UFlacFileClass.h"

#include "tagio/UCustomLabels.h"
#include "tagio/UTagMaps.h"
#include "tagio/flac/UFlacLayout.h"

#include <QDataStream>

namespace quorlin {

namespace {

QString CodeAndText(TFlacResult fCode)
{
    return QString::number(static_cast<int>(fCode)) + '\n' + FlacTagErrorText(fCode);
}

} // namespace

bool TFlacFileCorvane::LoadTag(TPictureLoading fPictures)
{
    return TookTag(oFlacTag.LoadFromFile(FileName(), fPictures));
}

std::optional<TPictureLoading> TFlacFileCorvane::LoadTagToWrite()
{
    // A save takes the bodies of the pictures that it keeps from the file, so they are not read here.
    return TookTag(oFlacTag.LoadToWrite(FileName())) ? std::optional(TPictureLoading::HeadsOnly) : std::nullopt;
}

bool TFlacFileCorvane::TookTag(TFlacResult fCode)
{
    if (fCode == TFlacResult::Success || fCode == TFlacResult::NoTag)
        return true;
    // A number would tell the user nothing, and the audio may well be whole.
    if (QFile file(FileName()); fCode != TFlacResult::CannotOpen && OpenExisting(file, QIODevice::ReadOnly)) {
        if (const std::optional<qint64> audio = FindAudioOfDamagedFlac(file))
            return Fail(tr("The tags of this file are damaged; its audio begins at byte %1.").arg(*audio));
    }
    return Fail("Error reading Flac tag, error code: " + CodeAndText(fCode));
}

bool TFlacFileCorvane::StoreTag()
{
    const TFlacResult code = oFlacTag.SaveToFile(FileName());
    return code == TFlacResult::Success ||
           Fail("Error saving VORBIS tag, error code: " + CodeAndText(code) + WithReason(LastWriteFailure()));
}

void TFlacFileCorvane::ReadAudioProperties(TAudioDataRead& fRecord) const
{
    ApplyProperties({.Content = TAudioContent::Flac,
                     .Duration = oFlacTag.Playtime(),
                     .BitRate = oFlacTag.Bitrate(),
                     .SampleRate = oFlacTag.SampleRate(),
                     .BitDepth = oFlacTag.BitsPerSample()},
                    fRecord);
    fRecord.ChannelMode = oFlacTag.ChannelMode();
}

TAudioFile::TFieldKey TFlacFileCorvane::KeyOf(TEnumTags fTag) const
{
    // Files are read on several threads at once, and counting the copies of the maps' shared texts from all of them
    // costs more than the rest of a lookup. So each thread keeps texts of its own, and only compares them with the
    // maps', which the user may change at any time.
    struct TKnownKey
    {
        QString Entry;
        bool Multi = false;
        std::optional<TFieldKey> Key;
    };
    thread_local std::array<TKnownKey, TagCount> known;
    TKnownKey& cached = known[fTag];
    const bool isCustom = IsCustomTag(fTag);
    const QString& entry =
        isCustom ? CustomTables().VorbisCustomNames[CustomIndex(fTag)] : TagMaps().FlacTagMap.Keys[fTag];
    const bool multi = isCustom && CustomTables().FlacMultiCustom[CustomIndex(fTag)];
    if (!cached.Key || QStringView(cached.Entry) != QStringView(entry) || cached.Multi != multi) {
        const TFieldKey key = KeyFromMaps(fTag);
        cached = {QString(entry.constData(), entry.size()), multi,
                  TFieldKey{QString(key.Name.constData(), key.Name.size()), key.OnePerValue}};
    }
    return *cached.Key;
}

TAudioFile::TFieldKey TFlacFileCorvane::KeyFromMaps(TEnumTags fTag)
{
    if (IsCustomTag(fTag)) {
        const int index = CustomIndex(fTag);
        return {CustomTables().VorbisCustomNames[index], CustomTables().FlacMultiCustom[index]};
    }
    const QString& key = TagMaps().FlacTagMap.Keys[fTag];
    if (const auto name = OnePerLineTags.Contains(fTag) ? KeyBehindPrefix(key, MultiKeyPrefix) : std::nullopt)
        return {*name, true};
    return {key, JoinedValueTags.Contains(fTag)};
}

bool TFlacFileCorvane::IsWritableKey(const QString& fKey) const
{
    return !fKey.contains('=');
}

QString TFlacFileCorvane::LineSeparator() const
{
    return TagMaps().FlacTagMap.LineSeparator;
}

namespace {

/// The stored form of a field: what it read as, the fields of its name as they stood, and the form that the field
/// had before, as a number's own text, which it holds for the writing that all formats share.
const QByteArray FieldsForm = "fields ";

struct TStoredFields
{
    QString Reading;
    QList<TFlacTag::TPlacedField> Fields;
    QByteArray Inner;
};

QByteArray FormOf(const TStoredFields& fStored)
{
    QByteArray form = FieldsForm;
    QDataStream out(&form, QIODevice::Append);
    out << fStored.Reading << fStored.Inner << qint64(fStored.Fields.size());
    for (const auto& [index, field] : fStored.Fields)
        out << qint64(index) << field.Name << field.Stream << field.StoredName;
    return form;
}

std::optional<TStoredFields> StoredFieldsOf(const QByteArray& fForm)
{
    if (!fForm.startsWith(FieldsForm))
        return std::nullopt;
    QDataStream in(fForm.mid(FieldsForm.size()));
    TStoredFields stored;
    qint64 count = 0;
    in >> stored.Reading >> stored.Inner >> count;
    for (qint64 each = 0; each < count && in.status() == QDataStream::Ok; ++each) {
        TFlacTag::TPlacedField& placed = stored.Fields.emplace_back();
        qint64 index = 0;
        in >> index >> placed.Field.Name >> placed.Field.Stream >> placed.Field.StoredName;
        placed.Index = index;
    }
    return in.status() == QDataStream::Ok ? std::optional(stored) : std::nullopt;
}

bool HoldSameValues(const QList<TFlacTag::TPlacedField>& fFirst, const QList<TFlacTag::TPlacedField>& fSecond)
{
    return std::ranges::equal(
        fFirst, fSecond, {}, [](const auto& fOne) { return fOne.Field.Stream; },
        [](const auto& fOne) { return fOne.Field.Stream; });
}

} // namespace

/// For Undo, a field keeps the fields of its name as they stood: their places among the others, the spellings of
/// their names, and those that are empty, which read as no text.
TAudioDataRead TFlacFileCorvane::ReadFields() const
{
    const TFlacTag::TLookups lookups(oFlacTag);
    TAudioDataRead record = TAudioFile::ReadFields();
    if (!KeepsStoredForms())
        return record;
    // The picture file is left out: a change of the cover writes its field otherwise.
    for (const TEnumTags tag : AllTags - TSetEnumTags{etPictureFileName}) {
        const QString key = KeyOf(tag).Name;
        const auto fields = key.isEmpty() ? QList<TFlacTag::TPlacedField>() : oFlacTag.PlacedFields(key);
        // A field read under another name holds nothing of its own name to give back but empty fields.
        if (!fields.isEmpty() && !record.ReadElsewhere.Contains(tag))
            record.StoredForms.insert(tag, FormOf({record[tag], fields, record.StoredForms.value(tag)}));
    }
    return record;
}

/// A field that is written with the text that its stored form read as gets its fields back as they stood; a full
/// date too, which reads as its year. Numbers are written as in every format, and then take back the places and
/// spellings of their fields where they hold the same values again.
bool TFlacFileCorvane::WriteFields(const TAudioDataWrite& fRecord)
{
    // The others: a copy of the record only where a field's stored form changes what is left to write.
    std::optional<TAudioDataWrite> others;
    QList<std::pair<QString, TStoredFields>> numbers;
    for (const TEnumTags tag : fRecord.ToModify - TSetEnumTags{etPictureFileName}) {
        const auto stored = StoredFieldsOf(StoredFormOf(fRecord, tag));
        if (!stored)
            continue;
        if (!others)
            others = fRecord;
        others->StoredForms.remove(tag);
        if (!stored->Inner.isEmpty())
            others->StoredForms.insert(tag, stored->Inner);
        if (NumberTags.Contains(tag)) {
            numbers.append({KeyOf(tag).Name, *stored});
        } else if (stored->Reading == fRecord[tag] && !fRecord.GivenBackAbsent.Contains(tag)) {
            oFlacTag.PutBackFields(KeyOf(tag).Name, stored->Fields);
            others->ToModify.Exclude(tag);
        }
    }
    if (!TAudioFile::WriteFields(others ? *others : fRecord))
        return false;
    for (const auto& [key, stored] : numbers) {
        if (HoldSameValues(oFlacTag.PlacedFields(key), stored.Fields))
            oFlacTag.PutBackFields(key, stored.Fields);
    }
    return true;
}

QList<TRawTag> TFlacFileCorvane::RawTags() const
{
    QList<TRawTag> tags;
    for (const TVorbisComment& comment : oFlacTag.Tags)
        tags.append({comment.Name, comment.GetAsText()});
    return tags;
}

int TFlacFileCorvane::LastFrontCover() const
{
    for (int index = oFlacTag.CoverArtCount() - 1; index >= 0; --index) {
        if (oFlacTag.GetCoverArtType(index) == FrontCoverType)
            return index;
    }
    return -1;
}

QByteArray TFlacFileCorvane::FrontCover() const
{
    return oFlacTag.GetCoverArt(LastFrontCover()).value_or(TFlacTagCoverArtInfo()).PictureData;
}

bool TFlacFileCorvane::ReplaceFrontCovers(const TPictureStream& fPicture, const QString& fDescription)
{
    const auto before = oFlacTag.MetaBlocksCoverArts;
    RemovePictures(true);
    const bool added = oFlacTag.AddCoverArt({.PictureType = FrontCoverType,
                                             .MIMEType = MimeTypeOf(fPicture.Class),
                                             .Description = fDescription,
                                             .Width = static_cast<quint32>(fPicture.Size.width()),
                                             .Height = static_cast<quint32>(fPicture.Size.height()),
                                             .ColorDepth = 24,
                                             .PictureData = fPicture.Bytes});
    if (!added)
        oFlacTag.MetaBlocksCoverArts = before;
    return added;
}

/// The picture blocks' bodies, in their order.
QByteArray TFlacFileCorvane::PicturesForm() const
{
    QByteArray form;
    QDataStream out(&form, QIODevice::WriteOnly);
    for (const TMetaData& block : oFlacTag.MetaBlocksCoverArts)
        out << block.Data;
    return form;
}

bool TFlacFileCorvane::PutBackPictures(const QByteArray& fForm)
{
    QList<TMetaData> blocks;
    QDataStream in(fForm);
    while (!in.atEnd()) {
        TMetaData& block = blocks.emplace_back(TMetaData{TFlacBlockType::Picture, {}});
        in >> block.Data;
        if (!ReadPictureBlock(block.Data, false))
            return false;
    }
    if (in.status() != QDataStream::Ok)
        return false;
    oFlacTag.MetaBlocksCoverArts = blocks;
    return true;
}

void TFlacFileCorvane::RemovePictures(bool fFrontCoversOnly)
{
    if (!fFrontCoversOnly)
        oFlacTag.DeleteAllCoverArts();
    while (HasFrontCover())
        oFlacTag.DeleteCoverArt(LastFrontCover());
}

} // namespace quorlin
