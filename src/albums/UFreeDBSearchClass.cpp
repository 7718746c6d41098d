/*
 * Asks a CDDB server for the albums that match a disc id, and then for the full entry of one of
 * them. Both requests go through Ask, which yields the answer's lines or nothing; the two parsers
 * turn those lines into FoundCDs or CDx and a result code. Server statuses without a counterpart
 * here are passed on as they are. The drive variant only fills CDID before it runs the same
 * search.
 */
#include "albums/UFreeDBSearchClass.h"

#include "foundation/UMyNetLib.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"

namespace quorlin {

namespace {

enum TStatus {
    ExactMatch = 200,
    NoMatch = 202,
    ExactMatches = 210,
    CloseMatches = 211,
    NoSuchEntry = 401,
    SyntaxError = 500
};

constexpr int MaxTracks = 99;

// "211 Found" gives 211. A line without a number at its start, or with one below 100, counts as a
// syntax error, so the result is never less than 100.
int StatusOf(const QString& fLine)
{
    const int status = StrToIntOrDefault(QStringView(fLine).left(3), 0);
    return status >= 100 ? status : SyntaxError;
}

/// Moves a leading "[1981 Label]" from the album's title to its publisher, and gives the year in it.
QString TakeLabel(TCDRecord& fRecord)
{
    // "[1981 Label] Title" gives the year 1981, the publisher "Label" and the album "Title"; the
    // year may be missing. The lookahead refuses "[]". Without a match the captured length is 0,
    // so the album is only trimmed, and publisher and year come out empty.
    static const QRegularExpression bracket(R"(^\[(?=[^\]])(\d{4})?([a-zA-Z0-9\-\s]*)\])");
    const QRegularExpressionMatch label = bracket.match(fRecord.Album);
    fRecord.Album = fRecord.Album.mid(label.capturedLength()).trimmed();
    fRecord.Publisher = label.captured(2).trimmed();
    return label.captured(1);
}

/// "category discid artist / title"
TCDRecord ParseMatch(const QString& fLine)
{
    // For "rock 8a0b1c2d Some Band / Some Title", the two tokens are taken from the part before
    // the slash, and what is left there, blanks included, is the artist.
    const auto [left, title] = SplitAtFirst(fLine, "/", true);
    TCDRecord record{.Album = title};
    qsizetype position = 0;
    record.Genre = TakeNextToken(left, position, u" ");
    record.ASIN = TakeNextToken(left, position, u" ");
    record.Artist = left.mid(position).trimmed();
    record.ReleaseYear = TakeLabel(record);
    return record;
}

QString Unescaped(QString fValue)
{
    return fValue.replace("\\n", CRLF);
}

/// The "KEY=value" lines of an entry. A long value goes on in further lines of the same key.
struct TCDDBAlbum
{
    // Titles and extra texts are appended untrimmed, since a value may be cut at a blank:
    // "TTITLE0=Long " and "TTITLE0=name" make "Long name". The three short keys are overwritten
    // instead, so their last line wins. The status line and the closing dot match no key and drop
    // out.
    explicit TCDDBAlbum(const QStringList& fLines)
    {
        for (const QString& line : fLines) {
            const auto [key, value] = SplitAtFirst(line, "=", false);
            if (key == "DISCID" || key == "DYEAR" || key == "DGENRE")
                Values[key] = Unescaped(value.trimmed());
            else if (key == "DTITLE")
                Values[key] += value;
            else if (key.startsWith("TTITLE"))
                AddToTrack(Title, key.mid(6), value);
            else if (key.startsWith("EXTT"))
                AddToTrack(TrackExt, key.mid(4), value);
        }
    }

    // Accepts the numbers 0 to 98, which bounds the list whatever number the server sends. The
    // resize never shrinks it, so keys may come in any order; track 2 alone leaves empty texts for
    // 0 and 1.
    static void AddToTrack(QStringList& fTexts, const QString& fNumber, const QString& fValue)
    {
        if (const int track = StrToIntOrDefault(fNumber, -1); track >= 0 && track < MaxTracks) {
            fTexts.resize(std::max<qsizetype>(fTexts.size(), track + 1));
            fTexts[track] += fValue;
        }
    }

    QHash<QString, QString> Values;
    QStringList Title;
    QStringList TrackExt;
};

} // namespace

std::optional<QStringList> TFreeDBNoCDSearchClass::Ask(const QString& fCommand, const QString& fData) const
{
    // The protocol's greeting wants user and host as separate words, hence the blank in place of
    // the "@".
    const QString user = EncodeQueryValue(Setting("cddb//email").replace('@', ' '));
    const THttpResponse answer =
        Fetch({WithoutTrailingSlash(Setting("cddb//server")) + "/~cddb/cddb.cgi?cmd=cddb+" + fCommand + '+' +
               EncodeQueryValue(fData) + "&hello=" + user + R"(+"QuorlinRip"v1.0&proto=5)"});
    return answer.Ok() ? AnswerLines(ResponseText(answer)) : std::nullopt;
}

int TFreeDBNoCDSearchClass::Search()
{
    if (CDID.trimmed().isEmpty())
        return srBadId;
    const auto lines = Ask("query", CDID);
    return lines ? ParseSearchResult(*lines) : srFetchFailed;
}

int TFreeDBNoCDSearchClass::Lookup()
{
    const auto lines = Ask("read", ItemId);
    return lines ? ParseLookupResult(*lines) : srFetchFailed;
}

int TFreeDBNoCDSearchClass::ParseSearchResult(const QStringList& fLines)
{
    FoundCDs.clear();
    int result = srNotValid;
    // Lines before a recognised match status are passed over, and the last of them decides the
    // result if no match follows. An answer without lines stays srNotValid.
    for (auto line = fLines.begin(); line != fLines.end(); ++line) {
        const int status = StatusOf(*line);
        if (status == ExactMatch) {
            // Skips the three digits of the status and the blank after them.
            FoundCDs.append(ParseMatch(line->mid(4)));
            return srSuccess;
        }
        if (status == ExactMatches || status == CloseMatches) {
            // Stops at the closing dot or, if the answer is cut short, at its end. The return that
            // follows keeps the outer loop from stepping past the end.
            while (++line != fLines.end() && !line->startsWith('.'))
                FoundCDs.append(ParseMatch(*line));
            return srSuccess;
        }
        result = status == NoMatch ? int{srNotFound} : status == SyntaxError ? int{srBadFormat} : status;
    }
    return result;
}

int TFreeDBNoCDSearchClass::ParseLookupResult(const QStringList& fLines)
{
    // Emptied before anything is checked, so a failed read leaves no earlier album behind.
    CDx = {};
    const TCDDBAlbum entry(fLines);
    if (!entry.Values.contains("DTITLE") && entry.Title.isEmpty()) {
        // A success without an entry, such as a list of matches, is no answer to a read.
        const int status = StatusOf(fLines.value(0));
        if (status == NoMatch || status == NoSuchEntry)
            return srNotFound;
        // A 210 without an entry becomes srBadFormat, while a 403 is handed on as 403.
        return status < 300 || status == SyntaxError ? int{srBadFormat} : status;
    }

    const auto [artist, album] = SplitAtFirst(entry.Values["DTITLE"], "/", true);
    CDx.ASIN = entry.Values["DISCID"];
    CDx.ReleaseYear = entry.Values["DYEAR"];
    CDx.Genre = entry.Values["DGENRE"];
    CDx.Artist = artist;
    CDx.Album = album;
    // Needs Album to be set already. The year it returns is dropped, so the one from DYEAR stands.
    TakeLabel(CDx);
    for (qsizetype index = 0; index < entry.Title.size(); ++index) {
        const QString& text = entry.Title[index];
        // On a compilation the tracks read "performer / title"; a text without a slash belongs to
        // the album's artist.
        const auto [performer, title] = text.contains('/') ? SplitAtFirst(text, "/", true) : TTextHalves{artist, text};
        // TTITLE0 becomes track "01". Tracks without an extra text get an empty comment, because
        // value() tolerates an index past the end.
        TTrackRecord track{.DiscNumber = "01",
                           .TrackNumber = IntToTwoDigits(index + 1),
                           .Artist = performer,
                           .Comments = Unescaped(entry.TrackExt.value(index))};
        track.SetTitleAndComposition(title);
        CDx.TrackList.append(track);
    }
    return srSuccess;
}

// Asks the drive anew on each search and replaces CDID. Without a callback or a disc the id is
// empty, and the base search answers srBadId.
int TFreeDBSearchClass::Search()
{
    CDID = CB_CDDeviceQuery ? CB_CDDeviceQuery() : QString();
    return TFreeDBNoCDSearchClass::Search();
}

} // namespace quorlin
