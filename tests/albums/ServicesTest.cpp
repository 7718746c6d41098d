/*
 * Runs the CDDB, Amazon and GD3 searches against a server on the loopback interface that replays
 * scripted answers and records what it was asked. A test fills Answers, calls a search or a
 * lookup, then checks the result code, the parsed album and, in places, the recorded request.
 * Because one answer is used up per request, the order of the list has to match the order in which
 * a source asks. Later tests turn to deadlines, oversized answers and what the error texts reveal.
 */
#include "UFakeServices.h"

#include "albums/UAmazonSearchClass.h"
#include "albums/UFreeDBSearchClass.h"
#include "albums/UGD3SearchClass.h"

#include <QTcpSocket>
#include <QTimer>

namespace quorlin {

using namespace test;
using namespace std::chrono_literals;
using testing::ElementsAre;

class Services : public testing::Test
{
protected:
    void SetUp() override
    {
        SetUpServices(Server.Url());
        // Stands in for the drive with a CDDB query: disc id, 2 tracks, their offsets 150 and
        // 9000, and a length of 300 seconds.
        Cddb.CB_CDDeviceQuery = [] { return "9a0b6c0d 2 150 9000 300"; };
    }

    void Answer(const QByteArray& fText)
    {
        // Replaces the whole list, so this one answer serves however many requests follow.
        Answers = {TLoopbackServer::Answer(fText, 200, "text/plain; charset=UTF-8")};
    }

    /// One for each request; the last is repeated.
    QList<std::optional<QByteArray>> Answers;
    // Declared after Answers, which the handler uses, so the list exists before the server and is
    // destroyed after it. The list must not be empty when a request comes in, since first() needs
    // an element.
    TLoopbackServer Server{
        [this](const TServedRequest&) { return Answers.size() > 1 ? Answers.takeFirst() : Answers.first(); }};
    TFreeDBSearchClass Cddb;
    TAmazonSearch Amazon;
    TGD3Search Gd3;
};

TEST_F(Services, CddbSearch)
{
    // Code 200 puts a single match on the first line: category, disc id, then artist and album
    // around the slash. The bracket is taken out of the album and split into year and label.
    Answer("200 classical 9a0b6c0d Artist A / [1981 Label B] Album C\r\nanything\r\n");
    ASSERT_EQ(Cddb.LoadSearch(), 0);
    EXPECT_EQ(
        Server.Requests.last().Target,
        "/~cddb/cddb.cgi?cmd=cddb+query+9a0b6c0d+2+150+9000+300&hello=me+example.org+%22QuorlinRip%22v1.0&proto=5");
    const TCDRecord expected{.Genre = "classical",
                             .Artist = "Artist A",
                             .Album = "Album C",
                             .ReleaseYear = "1981",
                             .Publisher = "Label B",
                             .ASIN = "9a0b6c0d"};
    EXPECT_EQ(Cddb.FoundCDs.at(0).DBG(), expected.DBG());

    // Code 211 starts a list that ends at the lone dot, so the jazz line after it is not counted
    // and two albums remain. This time the year follows the label within the bracket, and lines
    // end without a carriage return.
    Answer("211 close\nrock 1 A / B\nmisc 2 C / [Label B 1981] D\n.\njazz 3 E / F");
    ASSERT_EQ(Cddb.LoadSearch(), 0);
    ASSERT_EQ(Cddb.FoundCDs.size(), 2);
    EXPECT_EQ(Cddb.FoundCDs[1].Publisher + Cddb.FoundCDs[1].ReleaseYear, "Label B 1981");

    // Failures must give a readable message: an unlisted code such as 409 is shown by its number,
    // while an empty answer counts as an invalid request.
    for (const auto& [text, message] : {std::pair("202 No match\r\n", "Sorry! Cannot find the item"),
                                        {"", "The request is not valid"},
                                        {"HTTP/1.1 200 OK", "Bad format: the answer of the service could not be read"},
                                        {"409 No handshake", "Error 409"}}) {
        Answer(text);
        EXPECT_NE(Cddb.LoadSearch(), 0);
        EXPECT_EQ(Cddb.Err(), message);
    }
}

TEST_F(Services, CddbLookup)
{
    // A key that comes again continues its value: "Alb" and "um C" make "Album C". The line break
    // in EXTT0 is written as a backslash and an "n" that are split over two lines, so it can be
    // decoded only after joining. Entries for tracks 7 and 2000000000 have no title list to belong
    // to and add no tracks.
    Answer(
        "210 classical 9a0b6c0d\n# xmcd\nDISCID=9a0b6c0d\nDTITLE=Dvořák / [1990 DG] Alb\nDTITLE=um C\nDYEAR=1981\nDGENRE=Classical\n"
        "TTITLE0=Sonata No. 14: I. Ada\nTTITLE0=gio\nTTITLE1=Artist D: Sonata / Op. 27\nTTITLE2000000000=x\nEXTT0=a\\\nEXTT0=nb\nEXTT7=c\n.\n");
    // The space turns into "+", but "&", "=" and "#" must be escaped, or the id would open a new
    // parameter or cut the query short.
    Cddb.ItemId = "classical 9a&x=#1";
    ASSERT_EQ(Cddb.LoadLookup(), 0);
    EXPECT_TRUE(Server.Requests.last().Target.contains("cmd=cddb+read+classical+9a%26x%3D%231&hello="));
    // DYEAR wins over the 1990 in the bracket, which still supplies the label. In the second track
    // the slash is split first, so "Artist D: Sonata" becomes the artist and the title is "Op.
    // 27".
    const TCD expected{{.Genre = "Classical",
                        .Artist = "Dvořák",
                        .Album = "Album C",
                        .ReleaseYear = "1981",
                        .Publisher = "DG",
                        .ASIN = "9a0b6c0d"},
                       {},
                       {{"01", "01", "Dvořák", "Sonata No. 14: I. Adagio", "Sonata No. 14", "", "a\r\nb"},
                        {"01", "02", "Artist D: Sonata", "Op. 27"}}};
    EXPECT_EQ(Cddb.CDx.DBG(), expected.DBG());

    // Some replies map to the program's own codes, while 403 is returned as it stands. The last
    // text is a list of matches where an entry was asked for, and counts as unreadable.
    for (const auto& [text, code] : {std::pair("401 No such CD", 2),
                                     {"210 ok\n.", 16},
                                     {"403 Corrupt", 403},
                                     {"<html>", 16},
                                     {"210 Found exact matches\nclassical 1 A / B\nrock 2 C / D\n.", 16}}) {
        Answer(text);
        EXPECT_EQ(Cddb.LoadLookup(), code) << text;
    }
}

TEST_F(Services, AmazonRequestsAreSignedAsTheServerSeesThem)
{
    Answers = {AmazonAnswer("<TotalResults>1</TotalResults>" + AmazonItem())};
    // The parentheses, the slash and the surplus spaces are dropped, leaving "Dvořák l'été
    // 100%=#1", which then appears in the request with its percent codes.
    Amazon.SetKeyWords(" Dvořák (l'été) / 100%=#1 ");
    Amazon.SetMusicSearchIndex(true);
    ASSERT_EQ(Amazon.LoadSearch(), 0);
    Amazon.ItemId = "B0&1 ~x";
    ASSERT_EQ(Amazon.LoadLookup(), 0);

    // The parameters stand in sorted order, as the signing scheme requires. The signature ends in
    // one escaped "=", because the 32 bytes of a SHA-256 code fill 44 Base64 characters, the last
    // of them padding.
    EXPECT_THAT(
        Server.Requests[0].Target.toStdString(),
        testing::MatchesRegex(
            "/onca/xml\\?AWSAccessKeyId=AKID&AssociateTag=tag-20&Keywords=Dvo%C5%99%C3%A1k%20l'%C3%A9t%C3%A9%20100%25%3D%231"
            "&Operation=ItemSearch&SearchIndex=Classical&Service=AWSECommerceService"
            "&Timestamp=....-..-..T..%3A..%3A..\\.000Z&Version=2009-03-31&Signature=[^&]*%3D"));
    EXPECT_TRUE(
        Server.Requests[1].Target.contains("&ItemId=B0%261+~x&Operation=ItemLookup&ResponseGroup=Large&Service="));
    // Python computes the signature anew from the query as the server received it, so a difference
    // between the text that was signed and the text that was sent fails here.
    for (const TServedRequest& request : std::as_const(Server.Requests)) {
        RunPython("import sys, hmac, base64, urllib.parse\n"
                  "key, host, target = sys.argv[1:]\n"
                  "query, sent = target.split('?')[1].split('&Signature=')\n"
                  "mac = hmac.digest(key.encode(), f'GET\\n{host}\\n/onca/xml\\n{query}'.encode(), 'sha256')\n"
                  "assert urllib.parse.quote(base64.b64encode(mac)) == sent",
                  {SecretKey, request.Headers["host"], request.Target});
    }
    // The key takes part in signing, yet must not stand as plain text in the settings file.
    EXPECT_FALSE(FileBytes(TXMLIO::XMLSettingsFileName()).contains(SecretKey));
}

TEST_F(Services, AmazonAlbumIsHandedOverDiscByDisc)
{
    Answers = {AmazonAnswer(AmazonItem())};
    ASSERT_EQ(Amazon.LoadSearch(), 0);
    // Joining the values tests two fields at once: "Maker" and "C" here, and two empty ones after
    // the lookup.
    EXPECT_EQ(Amazon.FoundCDs.at(0).Publisher + Amazon.FoundCDs.at(0).Artist, "MakerC");
    ASSERT_EQ(Amazon.LoadLookup(), 0);
    EXPECT_EQ(Amazon.CDx.OriginalYear + Amazon.CDx.CoverSmall, "");

    QByteArray sent;
    Amazon.CB_ReceiveTracksInfo = [&](const QByteArray& fTracks, TSetEnumTags) { sent = fTracks; };
    Amazon.SendTracks("02", AllTags);
    // Only two tracks are sent, so an id of 3 shows that ids are not restarted for the second
    // disc. The track number does start again at "01".
    EXPECT_TRUE(sent.contains("<id>3</id>"));
    ASSERT_EQ(TracksIn(sent).size(), 2);
    const TAudioDataRead track = TracksIn(sent).first();
    // Both performers, whatever the case of the word, are joined with "&" for the artist and put
    // one to a line for the album artists. The conductor B shows up only in the comments.
    const std::pair<TEnumTags, const char*> expected[] = {{etTrackNumber, "01"},
                                                          {etYear, "1998"},
                                                          {etTitle, "Dumky: Lento"},
                                                          {etComposition, "Dumky"},
                                                          {etArtist, "A & C"},
                                                          {etAlbumArtists, "A\r\nC"},
                                                          {etAlbum, "Trios"},
                                                          {etISRC, "B0&1"},
                                                          {etTrackCount, "02"},
                                                          {etCDNumber, "02"},
                                                          {etCDCount, "02"},
                                                          {etPublisher, "Label"},
                                                          {etComments, "Performer=A;Conductor=B;performer=C"},
                                                          {etPictureFileName, "http://covers.example/m.jpg"}};
    for (const auto& [tag, value] : expected)
        EXPECT_EQ(track[tag], value);

    Answers = {AmazonAnswer("<TotalResults>0</TotalResults>",
                            "<Errors><Error><Code>AWS.InvalidParameterValue</Code></Error></Errors>")};
    // The same answer serves both calls and is judged by what was asked: a search that found
    // nothing, but a lookup with a bad id.
    EXPECT_EQ(Amazon.LoadSearch(), srNotFound);
    EXPECT_EQ(Amazon.LoadLookup(), srBadId);
}

TEST_F(Services, Gd3SearchAndLookup)
{
    const QByteArray album = Soap(
        "RetrieveAlbum",
        "<Album>Symphonies (Disc 2)</Album><Artist>A</Artist><Genre>classical</Genre><CatalogNumber>447</CatalogNumber><AlbumImage>" +
            Picture(900).toBase64() + "</AlbumImage><trackMeta>" +
            QByteArray(
                "<TrackMeta><TrackName>No. 5 - C-minor - I.</TrackName><TrackNumber>1</TrackNumber><TrackArtist>A</TrackArtist>"
                "<ComposerName>Beethoven</ComposerName><ConductorName>B</ConductorName>"
                "<SoloistsColl><Soloist><SoloistName>S</SoloistName></Soloist></SoloistsColl></TrackMeta>")
                .repeated(2) +
            "</trackMeta>");
    // Three entries, one of them without a code. Only the two filled ones lead to a request for an
    // album.
    const QByteArray matches = Soap(
        "MatchCDID",
        "<AlbumCode><AlbumCode>7</AlbumCode></AlbumCode><AlbumCode/><AlbumCode><AlbumCode>104233</AlbumCode></AlbumCode>");
    // In the order of the requests: the matches, an empty album for code 7, and the full one for
    // 104233. The empty album is passed over, so one result remains. The last answer is repeated
    // for the lookup below.
    Answers = {matches, Soap("RetrieveAlbum", ""), album};
    Gd3.CDID = "150 9000 22500";
    ASSERT_EQ(Gd3.LoadSearch(), 0);
    ASSERT_EQ(Gd3.FoundCDs.size(), 1);
    // Three fields in one: the album code, "Yes" for a cover, and disc 2, read from "(Disc 2)" in
    // the album's title.
    EXPECT_EQ(Gd3.FoundCDs[0].ASIN + Gd3.FoundCDs[0].CoverMedium + Gd3.FoundCDs[0].CDNumber, "104233Yes2");

    // Only the last word is the code; the final request is checked below for AlbumID=104233.
    Gd3.ItemId = "20th Century 104233";
    ASSERT_EQ(Gd3.LoadLookup(), 0);
    EXPECT_THAT(Gd3.CDx.Creators, ElementsAre("Artist=A", "Conductor=B", "Soloist=S"));
    // The composition ends before the last dash that has spaces around it, so the hyphen in
    // "C-minor" is left alone. The credits are joined, each with its role in brackets.
    const TTrackRecord expected{"2",
                                "01",
                                "A",
                                "No. 5 - C-minor - I.",
                                "No. 5 - C-minor",
                                "Beethoven",
                                "A [Artist] & B [Conductor] & S [Soloist]"};
    EXPECT_EQ(Gd3.CDx.TrackList.at(1).DBG(), expected.DBG());
    // The cover, 900 pixels wide, comes out reduced to 700. It is handed out once: the second call
    // gives nothing.
    EXPECT_EQ(PictureStreamSize(Gd3.ExportPicture().Bytes), QSize(700, 700));
    EXPECT_TRUE(Gd3.ExportPicture().IsEmpty());

    // Turns a request into its SOAP action followed by "name=value" for each filled element, in
    // document order. The names match only if the elements are in the service's namespace, as just
    // that prefix is removed.
    const auto fields = [](const TServedRequest& fRequest) {
        return fRequest.Headers["soapaction"] +
               RunPython(
                   "import sys, xml.etree.ElementTree as T\n"
                   "print(*(e.tag.removeprefix('{urn:gd3}') + '=' + e.text for e in T.fromstring(sys.argv[1]).iter() if e.text), end='')",
                   {fRequest.Body});
    };
    const QByteArray account = "Username=me Password=" + Password + " ProductCode=C0DE ";
    EXPECT_EQ(fields(Server.Requests.first()), "\"urn:gd3/MatchCDID\"" + account + "CDID=150 9000 22500");
    EXPECT_EQ(fields(Server.Requests.last()), "\"urn:gd3/RetrieveAlbum\"" + account + "AlbumID=104233 LanguageCode=0");

    // When every match leads to an empty album, the search as a whole is not valid, while a lookup
    // that gets the same answer reports the item as not found.
    Answers = {matches, Soap("RetrieveAlbum", "")};
    EXPECT_EQ(Gd3.LoadSearch(), srNotValid);
    EXPECT_EQ(Gd3.LoadLookup(), srNotFound);
    // A SOAP fault that comes with status 500 is likewise reported as not found, and not as a
    // failure of the connection.
    Answers = {TLoopbackServer::Answer("<Envelope><Body><Fault/></Body></Envelope>", 500)};
    EXPECT_EQ(Gd3.LoadLookup(), srNotFound);
    // Every album answered, but not in a form that can be read: a cut answer, then a page that is no SOAP.
    for (const QByteArray& unreadable :
         {TLoopbackServer::Answer(
              "<s:Envelope xmlns:s='urn:s'><s:Body><RetrieveAlbumResponse><RetrieveAlbumResult><Al"),
          TLoopbackServer::Answer("<html>busy</html>")}) {
        Answers = {matches, unreadable};
        EXPECT_EQ(Gd3.LoadSearch(), srBadFormat);
        EXPECT_EQ(Gd3.Err(), "Bad format: the answer of the service could not be read");
    }
}

TEST_F(Services, AGd3SearchEndsAtItsDeadlineHoweverManyAlbumsItHasLeft)
{
    // Each album comes whole, but only after a while: the five hundred of the match list would take far longer than
    // the search may. Only the search's own deadline ends it.
    Answers = {Soap("MatchCDID", QByteArray("<AlbumCode><AlbumCode>7</AlbumCode></AlbumCode>").repeated(500)),
               std::nullopt};
    const QByteArray album = Soap("RetrieveAlbum", "<Album>Symphonies</Album>");
    // Takes over from the second request on, where the answer in the list is nullopt. At 50 ms an
    // album, 500 of them would need 25 seconds, against a deadline of half a second.
    Server.CB_Stream = [&](QTcpSocket& fSocket, const TServedRequest&) {
        // The socket is the timer's context, so if it goes away first, the timer does not fire and
        // nothing is written to it.
        QTimer::singleShot(50ms, &fSocket, [&fSocket, &album] {
            fSocket.write(album);
            fSocket.disconnectFromHost();
        });
    };
    Gd3.CDID = "150 9000 22500";
    Gd3.Deadline = 500ms;
    EXPECT_EQ(Gd3.LoadSearch(), srFetchFailed);
    // Fewer requests than matches shows that the search stopped asking, and did not just report
    // the delay after working through the list.
    EXPECT_LT(Server.Requests.size(), 500);
    EXPECT_EQ(Gd3.Err(), "The service took too long to answer, and was given up. Try again later.");

    // The next search has its whole time again. A request of the first search that the server had still to read is
    // answered meanwhile, so each answer follows what is asked rather than the order of arrival.
    Gd3.Deadline = DefaultHttpDeadline;
    // With nullopt as the sole entry, the function below answers all requests, including the
    // first.
    Answers = {std::nullopt};
    const QByteArray match = Soap("MatchCDID", "<AlbumCode><AlbumCode>7</AlbumCode></AlbumCode>");
    Server.CB_Stream = [&](QTcpSocket& fSocket, const TServedRequest& fRequest) {
        fSocket.write(fRequest.Body.contains("MatchCDID") ? match : album);
        fSocket.disconnectFromHost();
    };
    EXPECT_EQ(Gd3.LoadSearch(), srSuccess);
    EXPECT_EQ(Gd3.FoundCDs.size(), 1);
}

TEST_F(Services, AnAnswerBeyondWhatAnAlbumHoldsIsMalformedAndCostsLittle)
{
    const QByteArray title(100'000, 't');
    // Each case names a source and a method of the base class, so one loop can drive searches and
    // lookups of all three services.
    const struct
    {
        const char* Name;
        TAbstractSearch* Source;
        int (TAbstractSearch::*Load)();
        QByteArray Answer;
    } cases[] = {
        {"a million CDDB lines", &Cddb, &TAbstractSearch::LoadSearch,
         "211 close\n" + QByteArray("rock 1 A / B\n").repeated(1'000'000)},
        {"a CDDB title of 100,000 characters", &Cddb, &TAbstractSearch::LoadLookup, "210 x\nDTITLE=A / " + title},
        {"8,000,000 nested items", &Amazon, &TAbstractSearch::LoadSearch,
         QByteArray("<Items>").repeated(8'000'000) + "<Request><IsValid>True</IsValid></Request>"},
        {"200,000 items", &Amazon, &TAbstractSearch::LoadSearch,
         "<R><Items><Request><IsValid>True</IsValid></Request>" + QByteArray("<Item/>").repeated(200'000) +
             "</Items></R>"},
        {"items nested 1,000 deep", &Amazon, &TAbstractSearch::LoadLookup,
         "<R><Items><Request><IsValid>True</IsValid></Request><Item>" + QByteArray("<x>").repeated(1000) +
             QByteArray("</x>").repeated(1000) + "</Item></Items></R>"},
        {"2,000 tracks", &Gd3, &TAbstractSearch::LoadLookup,
         "<E><Body><RetrieveAlbumResponse><RetrieveAlbumResult><Album>A</Album><trackMeta>" +
             QByteArray("<TrackMeta><TrackName>T</TrackName></TrackMeta>").repeated(2000) +
             "</trackMeta></RetrieveAlbumResult></RetrieveAlbumResponse></Body></E>"},
        {"an answer that is no SOAP", &Gd3, &TAbstractSearch::LoadSearch, "<html><body>Welcome</body></html>"},
    };
    // The sources are used again from case to case, so the check for empty lists also covers
    // whatever an earlier case could have left behind.
    for (const auto& one : cases) {
        SCOPED_TRACE(one.Name);
        Answer(one.Answer);
        Gd3.CDID = "150 9000 22500";
        // Measured from here, after the answer has been built, so the growth is what loading it
        // costs.
        const TPeakMemory memory;
        EXPECT_EQ((one.Source->*one.Load)(), srBadFormat);
        EXPECT_TRUE(one.Source->FoundCDs.isEmpty() && one.Source->CDx.TrackList.isEmpty());
        EXPECT_EQ(one.Source->Err(), "Bad format: the answer of the service could not be read");
#ifndef __SANITIZE_ADDRESS__ // which keeps freed memory aside
        // One copy of the answer is allowed for before the limit of 200 MiB applies. The nested
        // items are the largest case, with 56 million bytes of text, so building a tree of them
        // would go far beyond it.
        EXPECT_LT(memory.GrowthBytes() - one.Answer.size(), 200 * 1024 * 1024);
#endif
    }
}

TEST_F(Services, ANulInAnAnswerNeverReachesTheAlbum)
{
    // A NUL in the literal would end the text there, so "~" holds its place until the byte array
    // exists. The NULs are dropped and the parts closed up: "Sona" and "ta" give "Sonata".
    Answer(QByteArray("210 x\nDTITLE=Art~ist / Al~bum\nTTITLE0=Sona~ta\n").replace('~', '\0'));
    ASSERT_EQ(Cddb.LoadLookup(), 0);
    EXPECT_EQ(Cddb.CDx.Artist + '|' + Cddb.CDx.Album + '|' + Cddb.CDx.TrackList.at(0).Title, "Artist|Album|Sonata");
}

TEST_F(Services, FailuresGiveTheirCodesAndNoSecret)
{
    // Static because a message handler is a plain function pointer: its lambda cannot capture, but
    // can reach a static variable.
    static QString said;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& fText) { said += fText; });
    // Gives six codes in a fixed order: search and lookup for CDDB, then for Amazon, then for GD3.
    // The error texts are added to what the message handler collects, so one check at the end
    // covers both.
    const auto codes = [&](std::chrono::milliseconds fTimeout = DefaultHttpTimeout) {
        QList<int> results;
        for (TAbstractSearch* source : std::initializer_list<TAbstractSearch*>{&Cddb, &Amazon, &Gd3}) {
            source->Timeout = fTimeout;
            for (const auto load : {&TAbstractSearch::LoadSearch, &TAbstractSearch::LoadLookup}) {
                results << (source->*load)();
                said += source->Err();
            }
        }
        return results;
    };
    // Silence until the timeout, status 503 and an address that does not respond all have to give
    // these same codes.
    const auto unreachable = ElementsAre(4, 4, 4, 4, 2, 4);
    // A marker: the lookups that fail below must leave the album from before in place.
    Amazon.CDx.Album = "kept";
    Answers = {std::nullopt};
    EXPECT_THAT(codes(50ms), unreachable);
    // The body repeats the secrets, to show that text from a failed answer does not find its way
    // into messages. The malformed answer below does the same.
    Answers = {TLoopbackServer::Answer(Password + SecretKey, 503)};
    EXPECT_THAT(codes(), unreachable);
    Answers = {TLoopbackServer::Answer("<cut " + SecretKey)};
    EXPECT_THAT(codes(), ElementsAre(16, 16, 1, 1, 16, 16));
    SetUpServices("http://127.0.0.1:9/");
    EXPECT_THAT(codes(), unreachable);
    EXPECT_EQ(Amazon.CDx.Album, "kept");

    SetUpServices(Server.Url());
    // Cleared so that the check for no requests counts only the calls made with incomplete
    // settings.
    Server.Requests.clear();
    // One setting that each service needs is emptied, which must stop all six calls before
    // anything is sent. The message names the missing setting by its path.
    for (const char* setting : {"cddb//email", "amazon//secretkey", "gd3//user"})
        WriteXMLSettingValue(QString("services//") + setting, {});
    EXPECT_THAT(codes(), testing::Each(int{srNotSetUp}));
    EXPECT_TRUE(Amazon.Err().contains("services/amazon/secretkey"));
    EXPECT_TRUE(Server.Requests.isEmpty());

    // The handler is global to the process, so the earlier one is put back before the test ends.
    qInstallMessageHandler(previous);
    for (const QByteArray& secret : {SecretKey, Password, QByteArray("C0DE"), QByteArray("AKID")})
        EXPECT_FALSE(said.contains(secret));
}

} // namespace quorlin
