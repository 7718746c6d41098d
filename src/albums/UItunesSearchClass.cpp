/*
 * Turns tab-separated text into a table, lets each column stand for a tag, and builds an album
 * from the two. The constructor fixes rows and column count, and Map then guards every change to
 * the columns, including those that LoadMapping reads from the settings. Album finds its values by
 * tag through Value, so the mapping has to be in place before it is called.
 */
#include "albums/UItunesSearchClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "foundation/UMyXMLClass.h"

namespace quorlin {

namespace {

const QString MappingNode = QStringLiteral("it//cols");
constexpr TSetEnumTags OfferedTags{etYear,     etTitle,    etArtist, etAlbum,    etAlbumArtists, etGenre,
                                   etComments, etComposer, etRating, etGrouping, etCDNumber};

} // namespace

TPastedList::TPastedList(const QString& fText)
{
    // Only whole lines go: a tab at the start stands for an empty first field.
    QStringList lines = ToEditorLineBreaks(fText).split('\n');
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    // Counted before the rows are capped, which is how IsTooLong notices the lines that were left
    // out.
    oLineCount = lines.size();
    for (const QString& line : lines.mid(0, TAnswerBounds::Tracks)) {
        // One place is kept for the row number, so a row never has more than MaxColumns fields.
        // Rows may differ in length.
        oRows.append(QStringList{IntToTwoDigits(oRows.size() + 1)} + line.split('\t').mid(0, MaxColumns - 1));
        oColumnCount = std::max(oColumnCount, static_cast<int>(oRows.last().size()));
    }
}

QString TPastedList::TooLongText() const
{
    return tr("The clipboard holds %1 lines, but an album holds at most %2 tracks. Copy fewer tracks in the other "
              "program, then open this window again.")
        .arg(oLineCount)
        .arg(TAnswerBounds::Tracks);
}

TSetEnumTags TPastedList::FreeTags() const
{
    TSetEnumTags tags = OfferedTags;
    for (const auto& tag : oTags) {
        if (tag)
            tags.Exclude(*tag);
    }
    return tags;
}

void TPastedList::Map(int fColumn, std::optional<TEnumTags> fTag)
{
    // A field that a column already holds is not free, so it must be cleared there before another
    // column can take it. Clearing needs no free field.
    if (fColumn > 0 && fColumn < oColumnCount && (!fTag || FreeTags().Contains(*fTag)))
        oTags[fColumn] = fTag;
}

void TPastedList::LoadMapping()
{
    // The position in the stored list is the column. Entries for column 0 or beyond the pasted
    // columns are ignored by Map.
    for (int column = 0; const QString& caption : SplitToStrings(ReadXMLSettingValue(MappingNode), ";", true, true)) {
        const auto tag = EnumTagFromName(QString("et" + caption));
        Map(column++, tag ? tag : TagNameToEnumTag(caption));
    }
}

bool TPastedList::SaveMapping() const
{
    if (oRows.isEmpty())
        return true;
    // Names, unlike captions, outlast a change of language. Both are read.
    QStringList names;
    // Columns without a field write an empty name, or the later ones would move to the left when
    // read back.
    for (const auto& tag : oTags)
        names.append(tag ? EnumTagsTostring(*tag, false) : QString());
    TXMLIO settings;
    // The file is loaded first so that its other settings survive, and it is saved only if both
    // steps before succeeded.
    return settings.LoadFile() && settings.SetOrCreateWithParents(MappingNode, names.join(';')) && settings.SaveFile();
}

QString TPastedList::Value(qsizetype fRow, TEnumTags fTag) const
{
    // For a field that no column has, the search ends at index MaxColumns, which lies past the end
    // of any row, and value() gives an empty text. A missing row does the same.
    return oRows.value(fRow).value(std::ranges::find(oTags, std::optional(fTag)) - oTags.begin());
}

TCD TPastedList::Album() const
{
    TCD album;
    // What belongs to the whole album is read from the first row alone.
    album.Genre = Value(0, etGenre).isEmpty() ? tr("N/A") : Value(0, etGenre);
    album.Album = Value(0, etAlbum);
    album.ReleaseYear = Value(0, etYear);
    // The other program may speak English when this one does not.
    const auto [number, count] = SplitAtFirst(Value(0, etCDNumber).replace(' ' + tr("of") + ' ', " of "), " of ", true);
    album.CDNumber = PadTwoDigits(number);
    album.CDCount = PadTwoDigits(count);
    for (qsizetype row = 0; row < oRows.size(); ++row) {
        TTrackRecord track{.DiscNumber = "01",
                           .TrackNumber = oRows[row].first(),
                           .Artist = Value(row, etArtist),
                           .Composer = Value(row, etComposer),
                           .Comments = Value(row, etComments)};
        track.SetTitleAndComposition(Value(row, etTitle));
        album.TrackList.append(track);
    }
    return album;
}

} // namespace quorlin
