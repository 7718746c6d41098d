/*
 * Turns an album and its tracks into text, either as dumps for diagnostics or as an XML track list
 * for one disc. DiscToXML draws on the counting, cover and artist helpers of the same object and
 * sends one shared record through the XML writer for each matching track. Discs are told apart by
 * comparing their numbers as text, so "1" and "01" are different discs throughout.
 */
#include "albums/UCDClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "tagio/UXMLAudioClass.h"

namespace quorlin {

namespace {

const QString NameSeparator = QStringLiteral(" & ");

QString Dump(std::initializer_list<std::pair<const char*, QString>> fValues, const QString& fSeparator)
{
    QStringList parts;
    // The parentheses build a QString first; a label and a literal are both plain char pointers
    // and cannot be added.
    for (const auto& [label, value] : fValues)
        parts.append(label + (": " + value));
    return parts.join(fSeparator) + CRLF;
}

} // namespace

QString TCDRecord::DBG() const
{
    return Dump({{"Genre", Genre},
                 {"Artist", Artist},
                 {"Album", Album},
                 {"OriginalYear", OriginalYear},
                 {"ReleaseYear", ReleaseYear},
                 {"Publisher", Publisher},
                 {"DetailURL", DetailURL},
                 {"ASIN", ASIN},
                 {"CoverSmall", CoverSmall},
                 {"CoverMedium", CoverMedium},
                 {"CoverLarge", CoverLarge},
                 {"CDNumber", CDNumber},
                 {"CDCount", CDCount}},
                CRLF);
}

// "Symphony No. 5: Allegro" keeps its whole text as the title and gives "Symphony No. 5" as the
// composition. A title without a colon clears an earlier composition.
void TTrackRecord::SetTitleAndComposition(const QString& fTitle)
{
    Title = fTitle;
    Composition = fTitle.contains(':') ? fTitle.section(':', 0, 0) : QString();
}

QString TTrackRecord::DBG() const
{
    return Dump({{"DiscNumber", DiscNumber},
                 {"TrackNumber", TrackNumber},
                 {"Artist", Artist},
                 {"Title", Title},
                 {"Composer", Composer},
                 {"Composition", Composition},
                 {"Comments", Comments}},
                "\t");
}

QString TCD::TrackCount(const QString& fCDnumber) const
{
    return IntToTwoDigits(std::ranges::count(TrackList, fCDnumber, &TTrackRecord::DiscNumber));
}

// Creators "Performer=A", "Conductor=B" and "performer=C" give "A & C". Artist counts only while
// the list of creators is empty.
QString TCD::FixedArtist() const
{
    if (Creators.isEmpty())
        return Artist;
    QStringList performers;
    for (const QString& creator : Creators) {
        if (const auto [role, name] = SplitAtFirst(creator, "=", true);
            role.compare("Performer", Qt::CaseInsensitive) == 0)
            performers.append(name);
    }
    return performers.join(NameSeparator);
}

QByteArray TCD::DiscToXML(const QString& fCDnumber) const
{
    TAudioDataRead record;
    record[etYear] = ReleaseYear;
    record[etAlbum] = Album;
    record[etISRC] = ASIN;
    record[etGenre] = Genre;
    record[etTrackCount] = TrackCount(fCDnumber);
    record[etCDNumber] = fCDnumber;
    // Taken from the last track and not from the CDCount field, so the tracks have to be in disc
    // order.
    record[etCDCount] = DiscCount();
    record[etPictureFileName] = ShownCover();
    record[etPublisher] = Publisher;
    const QString performers = FixedArtist().trimmed(); // a list of artists ends with a line break

    QByteArray stream;
    TXMLAudio::BeginBlockDeclaration(stream);
    for (int position = 0; const TTrackRecord& track : TrackList) {
        // Counted before the test below, so skipped tracks count too: after a first disc of 10
        // tracks, the second disc starts at position 11.
        ++position;
        if (track.DiscNumber != fCDnumber)
            continue;
        // The record is reused, so each track field must be assigned even when it is empty, or the
        // previous track's value would stay.
        record[etTrackNumber] = track.TrackNumber;
        record[etTitle] = track.Title;
        record[etArtist] = track.Artist.trimmed().isEmpty() ? performers : track.Artist;
        // Reads the artist that was set just above, fallback included, and puts each name on its
        // own line: "A & B" becomes two lines.
        record[etAlbumArtists] = QString(record[etArtist]).replace(NameSeparator, CRLF);
        record[etComments] = track.Comments;
        record[etComposer] = track.Composer;
        record[etComposition] = track.Composition;
        record.WriteXMLToStream(stream, position);
    }
    TXMLAudio::EndBlockDeclaration(stream);
    return stream;
}

QString TCD::DBG() const
{
    QString text = TCDRecord::DBG() + Creators.join(CRLF) + CRLF;
    for (const TTrackRecord& track : TrackList)
        text += track.DBG() + CRLF;
    return text;
}

} // namespace quorlin
