#include "tagio/files/UContainerFileClass.h"

#include "tagio/UCustomLabels.h"
#include "tagio/UTagMaps.h"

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
    RemovePictures(true);
    QList<TTagPicture> pictures = oContainer.Pictures();
    pictures.prepend({fPicture.Bytes, MimeTypeOf(fPicture.Class), fDescription});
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
    constexpr std::array<const char*, CommonTagCount> items{
        "Track",    "Year",       "Title",    "Artist",      "Album",       "ALBUMARTISTS", "isrc",
        "Genre",    "Comment",    "COMPOSER", "COMPOSITION", "INSTRUMENTS", "EPOQUE",       "RATING",
        "GROUPING", "TRACKCOUNT", "CDNUMBER", "CDCOUNT",     "APIC",        "pub",          "QRLNTECH"};
    return IsCustomTag(fTag) ? CustomTables().VorbisCustomNames[CustomIndex(fTag)] : items[fTag];
}

std::optional<QString> TAPEFile::TextElsewhere(TEnumTags fTag) const
{
    return TextUnderCommonName(fTag, fTag == etAlbumArtists ? QStringList{"Album Artist"}
                                     : fTag == etCDNumber   ? QStringList{"Disc"}
                                                            : QStringList());
}

} // namespace quorlin
