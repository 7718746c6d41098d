// Which tag of a file holds which field. The user can change it for each format; "CustomLabels.ini" keeps the choice.
#pragma once

#include "tagio/UCustomLabels.h"
#include "tagio/UTrackFields.h"

namespace quorlin {

/// One tag key for each field up to ettech.
using TCommonTagArray = std::array<QString, CommonTagCount>;

/// A backslash and the letter n.
inline const QString DefaultLineSeparator = QStringLiteral("\\n");
/// "TXXX+Period" names a user-defined ID3v2 text frame by its description.
inline const QString UserTextPrefix = QStringLiteral("TXXX");
/// "MULTI+INSTRUMENTS" stores one Vorbis comment for each value.
inline const QString MultiKeyPrefix = QStringLiteral("MULTI");

/// What follows the prefix and its "+", trimmed; nothing for a key without that prefix. Case is ignored.
std::optional<QString> KeyBehindPrefix(const QString& fKey, const QString& fPrefix);

struct TTagMap
{
    TCommonTagArray Keys;
    /// Stands between several values that are stored as one.
    QString LineSeparator = DefaultLineSeparator;

    bool operator==(const TTagMap&) const = default;
};

struct TTagMaps
{
    /// With the default keys.
    TTagMaps();

    TTagMap FlacTagMap;
    TTagMap Mp3TagMap;
    TTagMap WavTagMap;
    TTagMap AifTagMap;
    TTagMap WmaTagMap;

    bool operator==(const TTagMaps&) const = default;
};

struct TTagMapSection
{
    const char* Name;
    TTagMap TTagMaps::*Map;
};

inline constexpr std::array<TTagMapSection, 5> TagMapSections{{{"FLAC", &TTagMaps::FlacTagMap},
                                                               {"MP3", &TTagMaps::Mp3TagMap},
                                                               {"WAV", &TTagMaps::WavTagMap},
                                                               {"AIF", &TTagMaps::AifTagMap},
                                                               {"WMA", &TTagMaps::WmaTagMap}}};

/// The maps that this process reads and writes files with.
TTagMaps& TagMaps();
/// Monkey's Audio's item names, which no setting changes; its custom fields take the names of FLAC's.
const TTagMap& ApeItemMap();
/// The separators of all formats, each once: what may stand between the artists, genres or composers of a record.
QStringList LineSeparators();

/// The tag names of the custom fields in one format, as keys of its map.
struct TCustomNames
{
    std::array<QString, CustomFieldCount> Names;
    /// "TXXX+" where they are descriptions of user-defined text frames.
    QString Prefix;
};

/// The fields of the map, and the custom fields, that share one tag, which only a number and its count may do, as a
/// text for the user such as "Title", "Composer" (COMPOSER); empty when there are none.
QString CollidingFields(const TTagMap& fMap, const TCustomNames& fCustomNames = {});
TCustomNames CustomNamesOf(TTagMap TTagMaps::*fMap, const TCustomTables& fTables);
/// The custom tag names that collide with the maps of this process, format by format; each format where one does
/// gets the default names back.
QString CollidingCustomNames(TCustomTables& fTables);

/// An empty or missing entry keeps what the map has.
void LoadTagMapSection(const QString& fSection, TTagMap& fMap);
/// Without force, a section that exists is left alone. False when the file cannot be written.
bool SaveTagMapSection(const QString& fSection, const TTagMap& fMap, bool fForce);

/// What a program does at its start: adds the sections that the file lacks, then loads all five maps. A map in which
/// two fields share one tag is refused, with a message, and the format keeps its default map.
void LoadTagMaps();
[[nodiscard]] bool SaveTagMaps();

} // namespace quorlin
