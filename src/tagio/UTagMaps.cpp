/*
 * Holds the table of tag keys for each format and moves it between the process-wide maps and the
 * ini file. Each map starts with built-in defaults; LoadTagMaps reads a section into a copy and
 * lets it replace the map in TagMaps() only if CollidingFields finds no two fields on one tag.
 * That check also covers the custom names in CustomTables(), so these must be loaded before
 * LoadTagMaps runs. CollidingCustomNames makes the same check from the other side, for custom
 * names that are about to be used with the current maps.
 */
#include "tagio/UTagMaps.h"

#include "foundation/UIniFileClass.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyText.h"
#include "foundation/UQuorlinSettingsClass.h"

namespace quorlin {

namespace {

struct TDefaultKeys
{
    const char* Vorbis;
    const char* ID3v2;
    const char* Wma;
};

// The rows stand in the order of the tags, because the constructor of TTagMaps picks a row by the
// tag's value. A row moved or inserted out of order gives every field behind it a wrong key.
constexpr std::array<TDefaultKeys, CommonTagCount> DefaultKeys{{
    {"TRACKNUMBER", "TRCK", "WM/TrackNumber"},
    {"DATE", "TYER", "WM/Year"},
    {"TITLE", "TIT2", "WM/Title"},
    {"ARTIST", "TPE1", "WM/Author"},
    {"ALBUM", "TALB", "WM/AlbumTitle"},
    {"ALBUMARTISTS", "TPE2", "WM/AlbumArtist"},
    {"ISRC", "TSRC", "WM/ISRC"},
    {"GENRE", "TCON", "WM/Genre"},
    {"COMMENT", "COMM", "WM/Description"},
    {"COMPOSER", "TCOM", "WM/Composer"},
    {"COMPOSITION", "TXXX+Composition", "COMPOSITION"},
    {"INSTRUMENTS", "TXXX+Instrument", "INSTRUMENTS"},
    {"EPOQUE", "TXXX+Period", "WM/Period"},
    {"RATING", "POPM", "WM/ProviderRating"},
    {"GROUPING", "TIT1", "WM/ContentGroupDescription"},
    {"TRACKCOUNT", "TRCK", "TRACKCOUNT"},
    {"CDNUMBER", "TPOS", "WM/PartOfSet"},
    {"CDCOUNT", "TPOS", "WM/PartOfSet"},
    {"APIC", "TXXX+APIC", "APIC"},
    {"ORGANIZATION", "TPUB", "WM/Publisher"},
    {"QRLNTECH", "TXXX+QRLNTECH", "QRLNTECH"},
}};

const QString SeparatorKey = QStringLiteral("lineseparator");

void ReadSection(const TIniFile& fIni, const QString& fSection, TTagMap& fMap)
{
    const auto read = [&](const QString& fKey, QString& fValue) {
        // Blankness is judged on a trimmed copy, but the value is kept as it was read. A separator
        // of spaces alone therefore counts as missing.
        if (const QString stored = fIni.ReadString(fSection, fKey); !stored.trimmed().isEmpty())
            fValue = stored;
    };
    for (const TEnumTags tag : CommonTags)
        read(EnumTagName(tag), fMap.Keys[tag]);
    read(SeparatorKey, fMap.LineSeparator);
}

void WriteSection(TIniFile& fIni, const QString& fSection, const TTagMap& fMap)
{
    for (const TEnumTags tag : CommonTags)
        fIni.WriteString(fSection, EnumTagName(tag), fMap.Keys[tag]);
    fIni.WriteString(fSection, SeparatorKey, fMap.LineSeparator);
}

} // namespace

// The part before the "+" must equal the prefix as a whole: "txxx+Period" asked for TXXX gives
// "Period", while "MULTI+INSTRUMENTS" or a bare "TXXX" gives nothing.
std::optional<QString> KeyBehindPrefix(const QString& fKey, const QString& fPrefix)
{
    if (!fKey.contains('+'))
        return std::nullopt;
    const auto [prefix, name] = SplitAtFirst(fKey, "+", true);
    return prefix.compare(fPrefix, Qt::CaseInsensitive) == 0 ? std::optional(name) : std::nullopt;
}

TTagMaps::TTagMaps()
{
    for (const TEnumTags tag : CommonTags) {
        FlacTagMap.Keys[tag] = DefaultKeys[tag].Vorbis;
        Mp3TagMap.Keys[tag] = DefaultKeys[tag].ID3v2;
        WmaTagMap.Keys[tag] = DefaultKeys[tag].Wma;
    }
    // Has to follow the loop, which fills the MP3 keys. These are copies, so each of the three
    // maps can be changed alone afterwards.
    WavTagMap = AifTagMap = Mp3TagMap;
}

TTagMaps& TagMaps()
{
    static TTagMaps maps;
    return maps;
}

const TTagMap& ApeItemMap()
{
    // Listed by tag value, in the same order as DefaultKeys.
    static const TTagMap map{{"Track",  "Year",   "Title",    "Artist",     "Album",       "ALBUMARTISTS",
                              "isrc",   "Genre",  "Comment",  "COMPOSER",   "COMPOSITION", "INSTRUMENTS",
                              "EPOQUE", "RATING", "GROUPING", "TRACKCOUNT", "CDNUMBER",    "CDCOUNT",
                              "APIC",   "pub",    "QRLNTECH"}};
    return map;
}

QStringList LineSeparators()
{
    // The default comes first even when no map uses it any more. If only WMA is set to ";", the
    // list is the default and then ";".
    QStringList separators{DefaultLineSeparator};
    for (const TTagMapSection& section : TagMapSections) {
        const QString& separator = (TagMaps().*section.Map).LineSeparator;
        if (!separator.isEmpty() && !separators.contains(separator))
            separators.append(separator);
    }
    return separators;
}

void LoadTagMapSection(const QString& fSection, TTagMap& fMap)
{
    ReadSection(TIniFile(CustomLabelsFileName()), fSection, fMap);
}

bool SaveTagMapSection(const QString& fSection, const TTagMap& fMap, bool fForce)
{
    TIniFile ini(CustomLabelsFileName());
    if (!fForce && ini.SectionExists(fSection))
        return true;
    WriteSection(ini, fSection, fMap);
    return ini.UpdateFile();
}

// Lists the keys in tag order, custom fields last, and compares each with those behind it. If
// Composer is given "tit2" in the default MP3 map, the text names Title and Composer, followed by
// (TIT2).
QString CollidingFields(const TTagMap& fMap, const TCustomNames& fCustomNames)
{
    // The tag that a key names, as the formats compare them: names and descriptions ignore case.
    const auto tagOf = [](const QString& fKey) {
        const QString key = fKey.trimmed();
        // "MULTI+INSTRUMENTS" and "INSTRUMENTS" write the same Vorbis comment, so the prefix is
        // dropped here. A user text keeps its prefix, so that "TXXX+Title" stays apart from a
        // plain key "Title".
        if (const auto name = KeyBehindPrefix(key, MultiKeyPrefix))
            return name->toUpper();
        if (const auto description = KeyBehindPrefix(key, UserTextPrefix))
            return UserTextPrefix + '+' + description->toUpper();
        return key.toUpper();
    };
    // One order is enough, as the loop below passes the lower tag first.
    const auto mayShare = [](TEnumTags fFirst, TEnumTags fSecond) {
        return (fFirst == etTrackNumber && fSecond == etTrackCount) || (fFirst == etCDNumber && fSecond == etCDCount);
    };
    QList<std::pair<TEnumTags, QString>> keys;
    for (const TEnumTags tag : CommonTags)
        keys.append({tag, fMap.Keys[tag]});
    for (const TEnumTags tag : CustomTags) {
        // Blank names are left out, or in ID3v2 several of them would all become "TXXX+" and seem
        // to collide.
        if (const QString& name = fCustomNames.Names[CustomIndex(tag)]; !name.trimmed().isEmpty())
            keys.append({tag, fCustomNames.Prefix + name});
    }

    QStringList collisions;
    TSetEnumTags reported;
    for (const auto& [first, key] : keys) {
        if (reported.Contains(first) || tagOf(key).isEmpty())
            continue;
        QStringList fields{'"' + TagCaption(first) + '"'};
        for (const auto& [second, other] : keys) {
            if (second > first && !mayShare(first, second) && tagOf(other) == tagOf(key)) {
                fields.append('"' + TagCaption(second) + '"');
                // A field already listed starts no group of its own, so three fields on one tag
                // are reported once and not again as a pair.
                reported.Include(second);
            }
        }
        if (fields.size() > 1)
            collisions.append(fields.join(", ") + " (" + key.trimmed() + ')');
    }
    return collisions.join("; ");
}

TCustomNames CustomNamesOf(TTagMap TTagMaps::*fMap, const TCustomTables& fTables)
{
    if (fMap == &TTagMaps::FlacTagMap)
        return {fTables.VorbisCustomNames};
    if (fMap == &TTagMaps::WmaTagMap)
        return {fTables.WmaCustomNames};
    // MP3, WAV and AIF share one set of names, all descriptions of TXXX frames.
    return {fTables.ID3v2CustomNames, UserTextPrefix + '+'};
}

QString CollidingCustomNames(TCustomTables& fTables)
{
    QStringList collisions;
    for (const auto& [name, map] : TagMapSections) {
        const QString colliding = CollidingFields(TagMaps().*map, CustomNamesOf(map, fTables));
        if (colliding.isEmpty())
            continue;
        collisions.append(QString(name) + ": " + colliding);
        TCustomTables::TTexts& names = map == &TTagMaps::FlacTagMap  ? fTables.VorbisCustomNames
                                       : map == &TTagMaps::WmaTagMap ? fTables.WmaCustomNames
                                                                     : fTables.ID3v2CustomNames;
        // Emptied first, because FillDefaults only fills what is blank. As the ID3v2 names are
        // shared, a collision in MP3 means that WAV and AIF are then checked with the default
        // names.
        names = TCustomTables::TTexts{};
        fTables.FillDefaults();
    }
    // With a FLAC map that gives COMPOSITION another name, a custom field so named is still a fixed item of APE.
    if (const QString colliding = CollidingFields(ApeItemMap(), {fTables.VorbisCustomNames}); !colliding.isEmpty()) {
        collisions.append("APE: " + colliding);
        fTables.VorbisCustomNames = TCustomTables::TTexts{};
        fTables.FillDefaults();
    }
    return collisions.join("\n");
}

void LoadTagMaps()
{
    for (const auto& [name, map] : TagMapSections) {
        SaveTagMapSection(name, TagMaps().*map, false); // a data folder that is read-only just keeps the defaults
        // Starting from the current map lets entries missing in the file keep their keys.
        TTagMap loaded = TagMaps().*map;
        LoadTagMapSection(name, loaded);
        // The next edit of one field would overwrite the other.
        if (const QString collisions = CollidingFields(loaded, CustomNamesOf(map, CustomTables()));
            !collisions.isEmpty()) {
            // Takes a fresh default, since the current map may come from an earlier load. The file
            // is not touched, so the message returns at each load until the section or the custom
            // names change.
            TagMaps().*map = TTagMaps().*map;
            ShowErrorBox(QCoreApplication::translate("quorlin::TTagMaps",
                                                     "In the %1 tag mapping of %2, these fields share one tag: %3. The "
                                                     "default %1 mapping is used until each has a tag of its own.")
                             .arg(name, CustomLabelsFileName(), collisions));
        } else {
            TagMaps().*map = loaded;
        }
    }
}

// All five sections go out in one update, so the result covers them together. Nothing is checked
// for collisions here; that happens when the maps are next loaded.
bool SaveTagMaps()
{
    TIniFile ini(CustomLabelsFileName());
    for (const auto& [name, map] : TagMapSections)
        WriteSection(ini, name, TagMaps().*map);
    return ini.UpdateFile();
}

} // namespace quorlin
