/*
 * Drives the HTTP client against servers on the loopback interface, whose handler returns the
 * exact bytes to send, or nullopt to leave the request unanswered. Where a test also sets
 * CB_Stream, that callback writes to the socket itself, which allows answers that trickle or never
 * end. Most handlers capture local variables by reference, so a test can change the answer of a
 * running server. The outcomes are then checked together with the files on disk, the requests that
 * the server recorded and, for floods, the growth of memory.
 */
#include "foundation/UMyGraphics.h"
#include "foundation/UMyNetLib.h"
#include "support/ULoopbackServerClass.h"
#include "support/UTestSupport.h"

#include <QTcpSocket>
#include <QTimer>

namespace quorlin::test {
namespace {

using namespace std::chrono_literals;
using enum THttpResponse::TOutcome;

// The body is the four bytes that Content-Length announces, so the answer itself is whole and a
// failure can only come from where it leads.
QByteArray RedirectTo(const QString& fUrl)
{
    return "HTTP/1.1 302 Found\r\nContent-Length: 4\r\nLocation: " + fUrl.toUtf8() + "\r\n\r\ngone";
}

TEST(Download, OnlyAWholeSuccessfulAnswerReplacesTheFile)
{
    // The file exists and can be read, so a refusal is due to the file scheme and not to a missing
    // target.
    const QString local = "file://" + PutFile(Scratch("local/secret"), "secret");
    const struct
    {
        std::optional<QByteArray> Answer;
        THttpResponse::TOutcome Outcome;
    } cases[] = {{TLoopbackServer::Answer("an error page", 404), ErrorStatus},
                 {TLoopbackServer::Answer("a body that is cut").chopped(4), Failed},
                 {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nfirst\r\n9\r\nsec", Failed},
                 // Lengths that are none: Qt would read on to the end of the connection, however early it came.
                 {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\ncut", Failed},
                 {"HTTP/1.1 200 OK\r\nContent-Length: -3\r\n\r\ncut", Failed},
                 {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Length: 9\r\n\r\ncut", Failed},
                 {RedirectTo(local), Failed},
                 {RedirectTo("/again"), Failed},
                 {std::nullopt, TimedOut}};
    // The file gets a folder of its own, so that the listing at the end would show any partial
    // download left beside it.
    const QString file = PutFile(Scratch("target/file"), "older");
    for (const auto& one : cases) {
        SCOPED_TRACE(one.Answer.value_or("stall").toStdString());
        const TLoopbackServer server([&](const TServedRequest&) { return one.Answer; });
        // Only the stalled case has to wait out its timeout, so it gets 100 ms. The others keep
        // the default, as a short limit could turn an expected Failed into TimedOut on a slow
        // machine.
        const auto timeout = one.Answer ? DefaultHttpTimeout : 100ms;
        EXPECT_EQ(HttpFetch({.Url = server.Url(), .Timeout = timeout}).Outcome, one.Outcome);
        EXPECT_FALSE(HttpGetText("agent", server.Url(), timeout));
        EXPECT_FALSE(DownloadUrlToFile(file, server.Url(), timeout));
    }
    // The file URL is refused when asked for directly too, not just as the target of a redirect.
    EXPECT_FALSE(DownloadUrlToFile(file, local));
    EXPECT_EQ(FileBytes(file), "older");

    const QByteArray large(3'000'000, 'n');
    // A request for "/" is sent on to "/moved", which delivers the 3,000,000 bytes, so this also
    // shows that a download follows a redirect within its server.
    const TLoopbackServer server([&](const TServedRequest& fRequest) {
        return fRequest.Target == "/" ? RedirectTo("/moved") : TLoopbackServer::Answer(large);
    });
    EXPECT_TRUE(DownloadUrlToFile(file, server.Url()));
    EXPECT_EQ(FileBytes(file), large);
    EXPECT_THAT(FolderEntries(Scratch("target")), testing::ElementsAre("file"));
}

TEST(Download, ABodyIsNeverSentOnToAnotherServer)
{
    TLoopbackServer other([](const TServedRequest&) { return TLoopbackServer::Answer("elsewhere"); });
    for (const int status : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        // Takes an absolute URL as well as a bare path, which a client has to resolve against the
        // server that sent it.
        const auto redirect = [&](const QString& fUrl) {
            return "HTTP/1.1 " + QByteArray::number(status) +
                   " Moved\r\nContent-Length: 0\r\nLocation: " + fUrl.toUtf8() + "\r\n\r\n";
        };
        TLoopbackServer server([&](const TServedRequest& fRequest) {
            if (fRequest.Target == "/elsewhere")
                return redirect(other.Url());
            // Echoing method and body shows the client's side what arrived after the redirect.
            return fRequest.Target == "/" ? redirect("/here")
                                          : TLoopbackServer::Answer(fRequest.Method + fRequest.Body);
        });
        // The plain download at the end of each round does reach the other server, so its record
        // must be emptied before the next round checks that nothing came.
        other.Requests.clear();
        EXPECT_EQ(HttpFetch({.Url = server.Url("/elsewhere"), .PostBody = "password=secret"}).Outcome, Failed);
        EXPECT_TRUE(other.Requests.isEmpty());
        // Within the same server the redirect is followed, and a download may go anywhere.
        const THttpResponse here = HttpFetch({.Url = server.Url(), .PostBody = "password=secret"});
        EXPECT_EQ(here.Outcome, Success);
        // 307 and 308 repeat the POST with its body, while 301, 302 and 303 turn it into a GET
        // without one: 302 echoes "GET", 307 echoes "POSTpassword=secret".
        EXPECT_EQ(here.Body, status >= 307 ? "POSTpassword=secret" : "GET");
        EXPECT_EQ(HttpFetch({server.Url("/elsewhere")}).Body, "elsewhere");
    }
}

/// Sends the head, then a byte at every tick, for ever; counts what it sent.
void Trickle(QTcpSocket& fSocket, const QByteArray& fHead, qint64& fSent)
{
    fSocket.write(fHead);
    // The timer is a child of the socket and goes with it. The socket is also the context of the
    // connection, so no tick can touch it afterwards; the counter must outlive both.
    auto* tick = new QTimer(&fSocket);
    QObject::connect(tick, &QTimer::timeout, &fSocket, [&fSocket, &fSent] { fSent += fSocket.write("x"); });
    // One byte every 20 ms makes about 25 bytes in the 500 ms that the test allows, far from the
    // 100,000 that the head promises.
    tick->start(20);
}

TEST(Download, AServerThatTricklesIsGivenUpAtTheDeadline)
{
    // Declared before the server, so that it is destroyed after it: the server's callback keeps a
    // reference to it.
    qint64 sent = 0;
    TLoopbackServer server([](const TServedRequest&) { return std::nullopt; });
    server.CB_Stream = [&](QTcpSocket& fSocket, const TServedRequest&) {
        Trickle(fSocket, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n", sent);
    };
    // Never silent for long, so only the deadline can end it.
    const THttpResponse response = HttpFetch({.Url = server.Url(), .Timeout = 60s, .Deadline = 500ms});
    EXPECT_EQ(response.Outcome, TimedOut);
    // More than zero shows that the answer had begun, and less than 100,000 that the body was not
    // simply complete.
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent, 100000);
}

TEST(Download, AFloodEndsAtTheBoundWithoutCostingMore)
{
    // A body without end or beyond the bound; then a status line and a header that never end, which Qt would keep
    // whole, also after a redirect.
    for (const QByteArray head :
         {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 300000000\r\n\r\n",
          "HTTP/1.1 200 ", "HTTP/1.1 200 OK\r\nX-Endless: ", "redirect"}) {
        SCOPED_TRACE(head.toStdString());
        // The return type is spelled out because the two return statements have different types,
        // which a lambda cannot deduce.
        TLoopbackServer server([&](const TServedRequest& fRequest) -> std::optional<QByteArray> {
            // In the redirect case the first request gets a complete answer, and only the request
            // for "/moved" falls through to the flood.
            if (head == "redirect" && fRequest.Target == "/")
                return RedirectTo("/moved");
            return std::nullopt;
        });
        server.CB_Stream = [&](QTcpSocket& fSocket, const TServedRequest&) {
            // "redirect" is a marker and no real head, so it is replaced by the endless header
            // before it is sent.
            TLoopbackServer::Flood(fSocket, head == "redirect" ? "HTTP/1.1 200 OK\r\nX-Endless: " : head);
        };
        const TPeakMemory memory;
        EXPECT_EQ(HttpFetch({server.Url()}).Outcome, TooLarge);
#ifndef __SANITIZE_ADDRESS__ // which keeps freed memory aside
        // The announced 300,000,000 bytes are about 286 MiB, so a client that kept the whole body
        // would exceed these 200 MiB.
        EXPECT_LT(memory.GrowthBytes(), 200 * 1024 * 1024);
#endif
    }
}

// Whether a cut goes unnoticed depends on timing, so one try proves little.
TEST(Download, AChunkedBodyNeedsItsLastChunk)
{
    // One chunk of five bytes and then nothing: what arrived is well formed, and only the missing
    // chunk of length zero tells that the body is cut.
    QByteArray answer = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nfirst\r\n";
    const TLoopbackServer server([&](const TServedRequest&) { return answer; });
    const QString url = server.Url().replace("127.0.0.1", "localhost");
    for (int attempt = 0; attempt < 200; ++attempt)
        ASSERT_EQ(HttpFetch({url}).Outcome, Failed);
    // The handler reads this variable at each request, so the same server now sends the closing
    // chunk too.
    answer += "0\r\n\r\n";
    EXPECT_EQ(HttpGetText("agent", url), "first");
}

TEST(Download, TextIsDecodedByItsCharset)
{
    // Each case holds the content type, the raw bytes and the expected text. The same kind of
    // single byte means different letters by charset: E9 is é in ISO-8859-1, F8 is ř in
    // ISO-8859-2. Without a charset 8C gives Œ, as in Windows-1252; in ISO-8859-1 it would be a
    // control character.
    const std::tuple<QByteArray, QByteArray, QString> cases[] = {{"text/xml; charset=\"UTF-8\"", "Dvořák", "Dvořák"},
                                                                 {"text/xml;charset=ISO-8859-1", "Faur\xE9", "Fauré"},
                                                                 {"text/xml; charset=iso-8859-2", "Dvo\xF8", "Dvoř"},
                                                                 {"text/html", "\x8Cuvre", "Œuvre"}};
    for (const auto& [type, body, text] : cases) {
        const QByteArray answer = TLoopbackServer::Answer(body, 200, type);
        const TLoopbackServer server([&](const TServedRequest&) { return answer; });
        EXPECT_EQ(HttpGetText("Quorlin", server.Url()), text);
        EXPECT_EQ(server.Requests.value(0).Headers.value("user-agent"), "Quorlin");
    }
}

TEST(Download, PicturesAreJudgedByContentAndNoLeftoverIsLoaded)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray body = SavePictureToStream(picture, TGraphicClass::Png).Bytes;
    // Captures the body by reference: the assignments further down change what this one server
    // delivers.
    const TLoopbackServer server([&](const TServedRequest&) { return TLoopbackServer::Answer(body); });
    // The path claims a JPEG though a PNG is sent, and the query carries slashes and dots that
    // must not steer where a file is written.
    const QString url = server.Url("/cover.jpg?size=1./../../x");

    EXPECT_EQ(DownloadPictureInto(url, Scratch("temp.jpg")).size(), picture.size());
    // Kept to compare with later: a refused download must leave the earlier picture byte for byte.
    const QByteArray stored = FileBytes(Scratch("temp.jpg"));
    EXPECT_EQ(GraphicClassOfContent(stored), TGraphicClass::Jpeg);

    // Neither a page nor a drawing that would show one of this machine's own pictures.
    const QString own = PutFile(Scratch("own/private.png"), SavePictureToStream(picture, TGraphicClass::Png).Bytes);
    for (const QByteArray& text :
         {QByteArray("<html>no picture</html>"),
          "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='30' height='20'>"
          "<image width='30' height='20' xlink:href='" +
              own.toUtf8() + "'/></svg>"}) {
        body = text;
        EXPECT_TRUE(DownloadPictureInto(url, Scratch("temp.jpg")).isNull());
        EXPECT_TRUE(DownloadPictureViaCache(url).isNull());
    }
    EXPECT_EQ(FileBytes(Scratch("temp.jpg")), stored);
    // Just the test's own folder and the target may be here, so neither the odd query nor a
    // refused answer left a file behind.
    EXPECT_THAT(FolderEntries(Scratch()), testing::ElementsAre("own", "temp.jpg"));

    // 136 KB that would unpack into 120 MB, and as much again to become a JPEG: no cover is that large.
    QImage huge(5600, 5600, QImage::Format_ARGB32);
    huge.fill(QColor(10, 20, 30, 128));
    // The exchange hands the picture to a temporary that dies with this statement, so its 5600 x
    // 5600 x 4 = 125,440,000 bytes are given back before the measuring starts.
    body = SavePictureToStream(std::exchange(huge, {}), TGraphicClass::Png).Bytes;
    const TPeakMemory memory;
    EXPECT_TRUE(DownloadPictureViaCache(url).isNull());
    EXPECT_FALSE(DownloadPictureAsJpeg(url, Scratch("temp.jpg")));
    EXPECT_EQ(FileBytes(Scratch("temp.jpg")), stored);
#ifndef __SANITIZE_ADDRESS__ // which keeps freed memory aside
    // 64 MiB is about half of the unpacked picture, so decoding it even once would show.
    EXPECT_LT(memory.GrowthBytes(), 64 * 1024 * 1024);
#endif
}

} // namespace
} // namespace quorlin::test
