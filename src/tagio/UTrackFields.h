// The 27 fields of a track, sets of them, and their names.
#pragma once

#include <QStringList>

#include <array>
#include <bit>
#include <optional>

namespace quorlin {

/// The order is that of stored sets, of the track XML and of the tag maps.
enum TEnumTags {
    etTrackNumber,
    etYear,
    etTitle,
    etArtist,
    etAlbum,
    etAlbumArtists,
    etISRC,
    etGenre,
    etComments,
    etComposer,
    etComposition,
    etInstruments,
    etEpoque,
    etRating,
    etGrouping,
    etTrackCount,
    etCDNumber,
    etCDCount,
    etPictureFileName,
    etPublisher,
    ettech,
    etcust1,
    etcust2,
    etcust3,
    etcust4,
    etcust5,
    etcust6,
};

inline constexpr int TagCount = etcust6 + 1;
/// The fields before the custom ones, which the tag maps give a key.
inline constexpr int CommonTagCount = etcust1;

constexpr bool IsCustomTag(TEnumTags fTag)
{
    return fTag >= etcust1;
}
/// From 0, as in the tables of custom labels and names.
constexpr int CustomIndex(TEnumTags fTag)
{
    return fTag - etcust1;
}
constexpr TEnumTags CustomTag(int fIndex)
{
    return static_cast<TEnumTags>(etcust1 + fIndex);
}

/// A set of fields in one word, bit i for field i. A range-for visits them in their order.
class TSetEnumTags
{
public:
    struct TIterator
    {
        using value_type = TEnumTags;
        using difference_type = std::ptrdiff_t;

        quint32 Rest = 0;

        constexpr TEnumTags operator*() const { return static_cast<TEnumTags>(std::countr_zero(Rest)); }
        constexpr TIterator& operator++() { return *this = {Rest & (Rest - 1)}; }
        constexpr TIterator operator++(int) { return std::exchange(*this, {Rest & (Rest - 1)}); }
        constexpr bool operator==(const TIterator&) const = default;
    };

    constexpr TSetEnumTags() = default;
    constexpr TSetEnumTags(std::initializer_list<TEnumTags> fTags)
    {
        for (const TEnumTags tag : fTags)
            Include(tag);
    }

    static constexpr TSetEnumTags FromBits(quint32 fBits)
    {
        TSetEnumTags set;
        set.oBits = fBits & ((1U << TagCount) - 1);
        return set;
    }
    constexpr quint32 Bits() const { return oBits; }

    constexpr bool Contains(TEnumTags fTag) const { return (oBits >> fTag & 1U) != 0; }
    constexpr bool Intersects(TSetEnumTags fOther) const { return (oBits & fOther.oBits) != 0; }
    constexpr bool IsEmpty() const { return oBits == 0; }
    constexpr int Count() const { return std::popcount(oBits); }

    constexpr void Include(TEnumTags fTag) { oBits |= 1U << fTag; }
    constexpr void Exclude(TEnumTags fTag) { oBits &= ~(1U << fTag); }
    constexpr void Set(TEnumTags fTag, bool fIncluded) { fIncluded ? Include(fTag) : Exclude(fTag); }

    constexpr TSetEnumTags operator|(TSetEnumTags fOther) const { return FromBits(oBits | fOther.oBits); }
    constexpr TSetEnumTags operator&(TSetEnumTags fOther) const { return FromBits(oBits & fOther.oBits); }
    constexpr TSetEnumTags operator-(TSetEnumTags fOther) const { return FromBits(oBits & ~fOther.oBits); }
    constexpr TSetEnumTags& operator|=(TSetEnumTags fOther) { return *this = *this | fOther; }
    constexpr bool operator==(const TSetEnumTags&) const = default;

    constexpr TIterator begin() const { return {oBits}; }
    constexpr TIterator end() const { return {}; }

private:
    quint32 oBits = 0;
};

inline constexpr TSetEnumTags AllTags = TSetEnumTags::FromBits(~0U);
inline constexpr TSetEnumTags CustomTags{etcust1, etcust2, etcust3, etcust4, etcust5, etcust6};
inline constexpr TSetEnumTags CommonTags = AllTags - CustomTags;
/// A record holds the values of these one to a line, between CR LF.
inline constexpr TSetEnumTags OnePerLineTags{etAlbumArtists, etInstruments};
/// A record holds the values of these joined by the format's line separator.
inline constexpr TSetEnumTags JoinedValueTags{etArtist, etGenre, etComposer};
/// Track and disc numbers and their counts. A file that lacks one reads as "0".
inline constexpr TSetEnumTags NumberTags{etTrackNumber, etTrackCount, etCDNumber, etCDCount};

/// One text for each field, indexed by TEnumTags.
using TTagValues = std::array<QString, TagCount>;

/// The identifier, "etTitle"; empty for a value that is no field.
QString EnumTagName(TEnumTags fTag);
/// Case is ignored.
std::optional<TEnumTags> EnumTagFromName(QStringView fName);
/// Without its prefix the name is that of the field's XML element, "Title".
QString EnumTagsTostring(TEnumTags fTag, bool fWithPrefix);
QStringList ListEnumTags(bool fWithPrefix);

/// The field's name in the active language; for a custom field, the user's label.
QString TagCaption(TEnumTags fTag);
/// What the custom field of that number, from 1, is called in the active language until the user names it.
QString DefaultCustomCaption(int fNumber);
/// The user's label, or plural label, of the custom field of that number; the default one in the active language.
QString CustomLabelCaption(const QString& fLabel, int fNumber);
/// The first field of that caption, ignoring case.
std::optional<TEnumTags> TagNameToEnumTag(const QString& fCaption);

} // namespace quorlin
