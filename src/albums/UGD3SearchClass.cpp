/*
 * Talks SOAP to an album service: a disc's table of contents gives album codes, and each code
 * gives an album with tracks, credits and cover. Call wraps every operation in an envelope with
 * the account, sorts out faults and failures, and passes the result element to a reader callback.
 * Search fetches every matching album for its list but keeps only a mark for its cover. Lookup
 * fetches one album again and fills CDx and oPicture.
 */
#include "albums/UGD3SearchClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "foundation/UMyXMLClass.h"

namespace quorlin {

namespace {

constexpr int MaxCoverSide = 700;

/// A server chooses its own namespace prefixes.
bool IsNamed(pugi::xml_node fElement, const QString& fName)
{
    // Both "soap:Body" and "Body" match "Body".
    return QString::fromUtf8(fElement.name()).section(':', -1) == fName;
}

pugi::xml_node Child(pugi::xml_node fParent, const QString& fName)
{
    return fParent.find_child([&](pugi::xml_node fChild) { return IsNamed(fChild, fName); });
}

QString Text(pugi::xml_node fParent, const QString& fName)
{
    return TXMLIO::ElementText(Child(fParent, fName));
}

QString Element(const QString& fName, const QString& fText)
{
    // Escaping keeps characters such as "<" and "&" in a value from being read as markup. The name
    // is inserted as it is, so it must be a valid element name.
    return TXMLIO::OpenBlock(fName) + TXMLIO::WithoutForbiddenChars(fText).toHtmlEscaped() + TXMLIO::CloseBlock(fName);
}

QString DiscNumberIn(const QString& fAlbum)
{
    // "Mahler, Disc 2" gives "2": five characters are skipped, the word and the one whitespace
    // after it. A title without a disc counts as disc 1.
    const QString disc = RegexFirstMatch(fAlbum, R"(Disc\s\d{1,3})");
    return disc.isEmpty() ? "1" : disc.mid(5);
}

QByteArray ImageOf(pugi::xml_node fAlbum)
{
    const QByteArray image = QByteArray::fromBase64(Text(fAlbum, "AlbumImage").toLatin1());
    return image.size() > 1 ? image : QByteArray();
}

TCDRecord ReadAlbum(pugi::xml_node fAlbum)
{
    return {.Genre = Text(fAlbum, "Genre"),
            .Artist = Text(fAlbum, "Artist"),
            .Album = Text(fAlbum, "Album"),
            .ReleaseYear = Text(fAlbum, "AlbumYear"),
            .Publisher = Text(fAlbum, "Publisher")};
}

TPictureStream CoverOf(const QByteArray& fImage)
{
    // The picture is decoded to learn its size, and one that cannot be decoded gives an empty
    // stream. With a longer side of up to 700 pixels the received bytes are kept unchanged; 1400
    // by 900 goes through the fitting step.
    const QSize size = LoadOutsidePicture(fImage).size();
    if (size.isEmpty())
        return {};
    if (std::max(size.width(), size.height()) > MaxCoverSide)
        return FitPictureStream(fImage, MaxCoverSide);
    return {GraphicClassOfContent(fImage), fImage, size};
}

/// Also adds the track's people to the album's creators.
TTrackRecord ReadTrack(pugi::xml_node fTrack, TCD& fAlbum)
{
    TTrackRecord track{.DiscNumber = DiscNumberIn(fAlbum.Album),
                       .TrackNumber = PadTwoDigits(Text(fTrack, "TrackNumber")),
                       .Artist = Text(fTrack, "TrackArtist"),
                       .Title = Text(fTrack, "TrackName"),
                       .Composer = Text(fTrack, "ComposerName")};
    // The last hyphen counts: "Trio - Op. 1 - Largo" gives "Trio - Op. 1". Without a hyphen the
    // index is -1, and left() then returns the whole title.
    if (QStringList{"Classical", "Choral"}.contains(fAlbum.Genre, Qt::CaseInsensitive))
        track.Composition = track.Title.left(track.Title.lastIndexOf('-')).trimmed();

    QList<std::pair<QString, QString>> people{{"Artist", track.Artist},
                                              {"Conductor", Text(fTrack, "ConductorName")},
                                              {"Chorus", Text(fTrack, "Chorus")},
                                              {"Orchestra", Text(fTrack, "Orchestra")}};
    // A missing collection is a null node, over which the loop simply does not run.
    for (const pugi::xml_node soloist : Child(fTrack, "SoloistsColl"))
        people.emplace_back("Soloist", Text(soloist, "SoloistName"));
    QStringList credits;
    for (const auto& [role, name] : people) {
        if (name.isEmpty())
            continue;
        credits.append(name + " [" + role + ']');
        // The album lists each pair of role and name once, however many tracks share it, while
        // every track's comment still gets its own full credits, as in "Ann [Artist] & City Choir
        // [Chorus]".
        if (const QString creator = role + '=' + name; !fAlbum.Creators.contains(creator))
            fAlbum.Creators.append(creator);
    }
    track.Comments = credits.join(" & ");
    return track;
}

} // namespace

QByteArray TGD3Search::Envelope(const QString& fOperation, TArguments fArguments) const
{
    const QString header = Element("Username", Setting("gd3//user")) +
                           Element("Password", SecretSetting("gd3//password")) +
                           Element("ProductCode", SecretSetting("gd3//productcode"));
    QString arguments;
    for (const auto& [name, value] : fArguments)
        arguments += Element(name, value);
    const QString envelope = R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/" xmlns="%1">)"
                             "<soap:Header><AuthHeader>%2</AuthHeader></soap:Header>"
                             "<soap:Body><%3>%4</%3></soap:Body></soap:Envelope>";
    // One arg() call with all the values replaces the markers in a single pass, so a "%3" inside a
    // password or an argument stays as it is.
    return (TXMLIO::FileHeaderUTF8() +
            envelope.arg(Setting("gd3//namespace").toHtmlEscaped(), header, fOperation, arguments))
        .toUtf8();
}

int TGD3Search::Call(const QString& fOperation, TArguments fArguments,
                     const std::function<int(pugi::xml_node)>& fRead) const
{
    // simplified() turns line breaks in the setting into blanks, which keeps the SOAPAction header
    // on one line.
    const QString action = WithTrailingSlash(Setting("gd3//namespace").simplified()) + fOperation;
    const THttpResponse response =
        Fetch({.Url = Setting("gd3//address"),
               .Headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", '"' + action.toUtf8() + '"'}},
               .PostBody = Envelope(fOperation, fArguments)});
    TXMLIO answer;
    if (!LoadXMLAnswer(answer, response.Body))
        return srBadFormat;
    const pugi::xml_node body = Child(answer.Root(), "Body");
    // A fault comes with an error status. Its text is never shown, for it may repeat the account.
    if (Child(body, "Fault"))
        return srNotFound;
    // Tested only after the fault, or every fault would be reported as a failed fetch.
    if (!response.Ok())
        return srFetchFailed;
    const pugi::xml_node reply = Child(body, fOperation + "Response");
    // A response without its result element still reaches the reader, as a null node, so readers
    // must cope with one.
    return reply ? fRead(Child(reply, fOperation + "Result")) : srBadFormat;
}

int TGD3Search::RetrieveAlbum(int fCode, const std::function<void(pugi::xml_node)>& fRead) const
{
    return Call("RetrieveAlbum", {{"AlbumID", QString::number(fCode)}, {"LanguageCode", "0"}},
                [&](pugi::xml_node fAlbum) {
                    // An album with neither a title nor a track counts as not found. The reader
                    // therefore runs only on an album with some content, and callers can append or
                    // assign without a test of their own.
                    if (Text(fAlbum, "Album").isEmpty() && !Child(Child(fAlbum, "trackMeta"), "TrackMeta"))
                        return srNotFound;
                    fRead(fAlbum);
                    return srSuccess;
                });
}

int TGD3Search::Search()
{
    FoundCDs.clear();
    QList<int> codes;
    const auto readCodes = [&](pugi::xml_node fMatches) {
        for (const pugi::xml_node match : fMatches) {
            // Entries without a readable code are skipped. If none is left, no album is fetched
            // and the search ends in srNotValid.
            if (const auto code = TryStrToInt(Text(match, "AlbumCode").trimmed()))
                codes.append(*code);
        }
        return srSuccess;
    };
    // Nothing is found when the service refuses the call; an answer that cannot be read, or none at all, says
    // nothing of the kind.
    if (const int result = Call("MatchCDID", {{"CDID", CDID}}, readCodes); result != srSuccess)
        return result == srBadFormat || result == srFetchFailed ? result : int{srNotFound};
    // Checked before the loop, because each code costs a request of its own.
    if (codes.size() > TAnswerBounds::Albums)
        return srBadFormat;

    bool unreadable = false;
    for (const int code : codes) {
        const int result = RetrieveAlbum(code, [&](pugi::xml_node fAlbum) {
            TCDRecord found = ReadAlbum(fAlbum);
            found.ASIN = QString::number(code);
            found.CoverMedium = ImageOf(fAlbum).isEmpty() ? QString() : CoverCameAlong;
            found.CDNumber = DiscNumberIn(found.Album);
            found.CDCount = "1";
            FoundCDs.append(found);
        });
        // A failed fetch ends the search at once; an album that is missing or unreadable only
        // drops out, and the others still count.
        if (result == srFetchFailed)
            return result;
        unreadable = unreadable || result == srBadFormat;
    }
    // Albums that the service does not give make the request invalid; albums that it gave unreadably do not.
    if (FoundCDs.isEmpty())
        return unreadable ? srBadFormat : srNotValid;
    return srSuccess;
}

int TGD3Search::Lookup()
{
    // Takes the number at the end of the id, with its minus sign if it has one; an id without such
    // a number falls back to 0.
    const int code = StrToIntOrDefault(RegexFirstMatch(ItemId, R"(\-?\d{1,25}$)"), 0);
    return RetrieveAlbum(code, [this](pugi::xml_node fAlbum) { ProcessLookUpPage(fAlbum); });
}

void TGD3Search::ProcessLookUpPage(pugi::xml_node fAlbum)
{
    // Replaces the whole album, so creators and tracks of an earlier lookup do not pile up. It
    // must come before the tracks, which read the album's title and genre.
    CDx = {ReadAlbum(fAlbum)};
    CDx.ASIN = Text(fAlbum, "CatalogNumber");
    // Assigned even when there is no usable picture, which clears the cover of the previous album.
    oPicture = CoverOf(ImageOf(fAlbum));
    if (!oPicture.IsEmpty())
        CDx.CoverLarge = CoverCameAlong;
    for (const pugi::xml_node track : Child(fAlbum, "trackMeta")) {
        // Elements without content are left out. ReadTrack also adds to the creators in CDx, but
        // leaves the track list to this append.
        if (IsNamed(track, "TrackMeta") && track.first_child())
            CDx.TrackList.append(ReadTrack(track, CDx));
    }
}

} // namespace quorlin
