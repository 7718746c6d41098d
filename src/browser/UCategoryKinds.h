// The categories that the library is browsed by, and the captions of the titles' columns.
#pragma once

#include "tagio/UTrackFields.h"

#include <array>

namespace quorlin {

/// The thirteen browsable categories, in the order in which the browser keeps their panels.
inline constexpr std::array<TEnumTags, 13> CategoryTags{
    etArtist, etAlbum,    etAlbumArtists, etGenre, etComposer, etComposition, etInstruments,
    etEpoque, etGrouping, ettech,         etcust1, etcust2,    etcust3};
/// Those that may stand in the browser's row of panels; albums and compositions only ever fill the fixed place.
inline constexpr std::array<TEnumTags, 11> FloatingCategoryTags{etArtist,      etAlbumArtists, etGenre,    etComposer,
                                                                etInstruments, etEpoque,       etGrouping, ettech,
                                                                etcust1,       etcust2,        etcust3};

constexpr bool IsCategoryTag(TEnumTags fTag)
{
    return std::ranges::find(CategoryTags, fTag) != CategoryTags.end();
}
constexpr bool IsFloatingCategoryTag(TEnumTags fTag)
{
    return std::ranges::find(FloatingCategoryTags, fTag) != FloatingCategoryTags.end();
}
/// Compositions stay compositions; anything else gives albums.
constexpr TEnumTags NormalFixedTag(TEnumTags fTag)
{
    return fTag == etComposition ? etComposition : etAlbum;
}

/// What tells the panel of one category from another.
struct TCategoryKind
{
    TEnumTags Tag;
    bool IsTree;
    /// The field that the panel shows.
    const char* VisibleField;
    /// The alias under which the table lists all its rows.
    const char* ListAllAlias;
};

/// The kind of a category tag; that of artists for any other.
const TCategoryKind& CategoryKind(TEnumTags fTag);

/// "1 composer" and "12 composers", in the active language.
struct TCountWords
{
    QString Singular;
    QString Plural;
};
TCountWords CategoryCountWords(TEnumTags fTag);

/// The facts of a file that the titles have besides their tags, in the order of FileAttributeCaption.
enum TFileAttribute {
    efaFileType,
    efaBitRate,
    efaFileName,
    efaFileDir,
    efaDuration,
    efaSampleRate,
    efaCreated,
    efaModified,
    efaBitDepth
};
QString FileAttributeCaption(TFileAttribute fAttribute);

} // namespace quorlin
