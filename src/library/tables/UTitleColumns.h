// Where the library keeps the fields of a track.
#pragma once

#include "tagio/UTrackFields.h"

#include <QDateTime>

namespace quorlin {

/// The fields whose value has a row in a table of its own, and its key in TITLES.
inline constexpr TSetEnumTags KeyedKinds{etArtist,   etAlbum, etGenre, etComposer, etComposition, etEpoque,
                                         etGrouping, ettech,  etcust1, etcust2,    etcust3};
/// The fields with several values, which are tied to their titles by a link table.
inline constexpr TSetEnumTags LinkedKinds{etAlbumArtists, etInstruments};
inline constexpr TSetEnumTags LookupKinds = KeyedKinds | LinkedKinds;

/// The column of TITLES.
QString TitleColumn(TEnumTags fTag);
/// The column of TITLES for the key of a keyed kind.
inline QString TitleKeyColumn(TEnumTags fTag)
{
    return TitleColumn(fTag) + "NDX";
}
/// The table of a lookup kind.
QString LookupTableName(TEnumTags fTag);

/// A text as a column of that size keeps it: trimmed and cut.
QString StoredText(int fSize, const QString& fText);

/// DATEMODIFIED counts days from 30 December 1899, UTC; 0 stands for no date.
double ToDateNumber(const QDateTime& fMoment);
QDateTime FromDateNumber(double fNumber);

} // namespace quorlin
