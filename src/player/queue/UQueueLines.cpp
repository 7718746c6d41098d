/*
 * Converts the setup of a queue row between its stored text, a record and lists of fields, and
 * builds the text that a row shows for a track. One table ties tags to members of TTrack;
 * OfferedLineFields lists its tags and QueueLine looks values up in it, so a tag outside the table
 * can be parsed but adds nothing to a row. ReadLineSetting and LineSettingText are the two
 * directions of one form, flags and two lines parted by "@".
 */
#include "player/queue/UQueueLines.h"

#include "foundation/UMyText.h"

namespace quorlin {

namespace {

constexpr std::pair<TEnumTags, QString TTrack::*> Fields[] = {
    {etTitle, &TTrack::Title},   {etComposer, &TTrack::Composer}, {etComposition, &TTrack::Composition},
    {etArtist, &TTrack::Artist}, {etAlbum, &TTrack::Album},       {etAlbumArtists, &TTrack::Interpreters},
};

// ReadLineSetting indexes this with the flavor itself, so the order of the entries has to follow
// TEnumflavor.
constexpr const char* DefaultSettings[] = {"YYY@etComposer;etComposition@etTitle",
                                           "YYY@etArtist;etAlbum@etTitle;etAlbumArtists"};

} // namespace

QList<TEnumTags> OfferedLineFields()
{
    QList<TEnumTags> tags;
    for (const auto& field : Fields)
        tags.append(field.first);
    return tags;
}

QList<TEnumTags> LineFields(const QString& fLine)
{
    QList<TEnumTags> tags;
    for (const QString& name : SplitToStrings(fLine, ";", true, false)) {
        if (const auto tag = EnumTagFromName(name))
            tags.append(*tag);
    }
    return tags;
}

QString LineOfFields(const QList<TEnumTags>& fFields)
{
    QStringList names;
    for (const TEnumTags tag : fFields)
        names.append(EnumTagName(tag));
    return names.join(';');
}

QString QueueLine(const TTrack& fTrack, const QList<TEnumTags>& fFields)
{
    QStringList values;
    for (const TEnumTags tag : fFields) {
        for (const auto& [field, member] : Fields) {
            // A value of several lines has to fit one row, so two artists on two lines come out as
            // "A & B".
            if (field == tag)
                values.append(SplitToStrings(ToEditorLineBreaks(fTrack.*member), "\n", true, false).join(" & "));
        }
    }
    // Dropped before joining, or a track without a composer would begin with a stray " » ".
    values.removeAll(QString());
    return values.join(" » ");
}

std::optional<TLineRecord> ReadLineSetting(const QString& fText, TEnumflavor fFlavor)
{
    const QStringList parts = (fText.trimmed().isEmpty() ? QString(DefaultSettings[fFlavor]) : fText).split('@');
    const QString& flags = parts.first();
    // Two flags are the least, since both are read below without a further test. The lines may be
    // empty: "YY@etTitle@" still splits into three parts.
    if (parts.size() != 3 || flags.size() < 2)
        return std::nullopt;
    // Only "N" switches a flag off, and a third flag that is left out counts as on:
    // "YN@etTitle@etArtist" gives track number on, rating off, thumbnail on. The size test also
    // keeps flags[2] from being read past the end.
    return TLineRecord{flags[0] != 'N', flags[1] != 'N', flags.size() != 3 || flags[2] != 'N', parts[1], parts[2]};
}

QString LineSettingText(const TLineRecord& fRecord)
{
    QString flags;
    for (const bool flag : {fRecord.TrackNumber, fRecord.Rating, fRecord.Thumbnail})
        flags += flag ? 'Y' : 'N';
    return flags + '@' + fRecord.Line1 + '@' + fRecord.Line2;
}

} // namespace quorlin
