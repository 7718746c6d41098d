// The player, driven from other processes as the library manager and outside programs drive it.
#include "UDesktop.h"
#include "support/UAudioFixtures.h"
#include "support/USoundCaptureClass.h"
#include "support/UTestLibrary.h"

#include "foundation/UMyXMLClass.h"
#include "foundation/UPrograms.h"
#include "platform/desktop/UHttp.h"
#include "platform/desktop/UProgramMessages.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace quorlin::test {

TEST(PlayerJourney, OtherProgramsConnectDisconnectPlayAndStopIt)
{
    TSoundCapture sound(TSoundCapture::TDevice::Paced);
    const QString library = PutEmptyLibrary();
    const QString track = MakeAudioFile(Scratch("Music/a.flac"), {{etTitle, "a"}}, {}, 30);
    PutFile(ProgramDataFolder() + "LastPlay.xml",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<smil>\r\n<track>\r\n1\r\n"
            "</track>\r\n<body>\r\n<seq>\r\n<audio src=\"" +
                TXMLIO::EncodeSpecialChar(track).toUtf8() + "\" />\r\n</seq>\r\n</body>\r\n</smil>\r\n");
    QProcess player;
    player.start(ExeFolder() + "../bin/" + ProgramInfo(TProgram::Player).Executable, QStringList());
    ASSERT_TRUE(player.waitForStarted());
    ASSERT_TRUE(WaitUntil([] { return IsProcessRunning(TRole::Player); }));

    ASSERT_TRUE(SendTextToWindow(TRole::Player, library));
    EXPECT_EQ(OtherAttachments(library), 1);
    TXMLIO settings;
    ASSERT_TRUE(settings.SetFilename(ProgramSettingsFile(TProgram::Player)));
    EXPECT_EQ(settings.CoreGetValue("database//filename"), library);

    PostEvent(library, "PLAY");
    ASSERT_TRUE(sound.WaitForSound());
    // It plays for a while, however slowly the machine goes: three seconds of stereo, silence at the start included.
    ASSERT_TRUE(WaitUntil([&] { return sound.Heard() > 6 * 44'100; }, std::chrono::minutes(2)));
    PostEvent(library, "STOP");
    const QList<qint32> heard = TrimSilence(sound.Take());
    EXPECT_GT(heard.size(), 44'100);
    EXPECT_EQ(heard.mid(0, 1000), TrimSilence(DecodedSamples(track)).mid(0, 1000));
    // What was on its way to the sound card when it stopped drains; then nothing more of the long track comes.
    QThread::msleep(1500);
    sound.Take();
    QThread::msleep(1500);
    EXPECT_TRUE(TrimSilence(sound.Take()).isEmpty());

    ASSERT_TRUE(SendTextToWindow(TRole::Player, "Disconnect"));
    EXPECT_EQ(OtherAttachments(library), 0);
    ASSERT_TRUE(SendTextToWindow(TRole::Player, "ReConnect"));
    EXPECT_EQ(OtherAttachments(library), 1);

    // Ended from outside with a library open, as at logout, it still closes as a user would close it and saves.
    const QDateTime saved = QFileInfo(ProgramSettingsFile(TProgram::Player)).lastModified();
    ASSERT_TRUE(QFile::remove(ProgramDataFolder() + "LastPlay.xml"));
    player.terminate();
    EXPECT_TRUE(player.waitForFinished(15'000));
    EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(player.exitCode(), 0);
    EXPECT_GT(QFileInfo(ProgramSettingsFile(TProgram::Player)).lastModified(), saved);
    EXPECT_TRUE(FileBytes(ProgramDataFolder() + "LastPlay.xml").contains("a.flac"));
    player.kill();
    player.waitForFinished();
}

TEST(PlayerJourney, AtItsFirstStartThePlayerOffersANewerVersion)
{
    // A new user, whose settings hold only the update address, and a server of its own process that offers 9.0.
    QProcess server;
    server.start("/usr/bin/python3", {"-c", R"(
import http.server
class Version(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = b"<r><ver>9.0</ver><hist><EN>&lt;b&gt;Faster&lt;/b&gt; scans</EN></hist></r>"
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
        print("asked", self.path, flush=True)
    def log_message(self, *arguments):
        pass
listener = http.server.HTTPServer(("127.0.0.1", 0), Version)
print(listener.server_port, flush=True)
listener.serve_forever()
)"});
    ASSERT_TRUE(server.waitForStarted());
    ASSERT_TRUE(server.waitForReadyRead(JourneyDeadline.count() * 1000));
    const QByteArray port = server.readLine().trimmed();
    PutFile(ProgramSettingsFile(TProgram::Player),
            "<root><services><update>http://127.0.0.1:" + port + "/</update></services></root>");

    TDesktop desktop;
    const qint64 player = desktop.Start(TProgram::Player);
    const QString question = desktop.WaitForWindow(QRegularExpression::escape("New Version"));
    EXPECT_EQ(desktop.ProcessOf(question), player);
    QByteArray said;
    EXPECT_TRUE(WaitUntil([&] { return (said += server.readAll()).contains("asked /quorlin_ver.xml"); }));
    // In front of the main window, which is there behind it.
    EXPECT_FALSE(desktop.Windows(QRegularExpression::escape(ProgramInfo(TProgram::Player).Title) + ".*").isEmpty());
    const QImage shown = desktop.Capture(question);
    EXPECT_GT(shown.width(), 300);
    desktop.Answer(question, {"Escape"});
    EXPECT_FALSE(desktop.ShowsErrorBox()) << desktop.Titles().toStdString();
    server.kill();
    server.waitForFinished();
}

TEST(PlayerJourney, WhileTheUpdateServerTricklesTheWindowRepaintsAndCancelEndsTheRequestAtOnce)
{
    // A server of its own process, which sends a byte five times a second whatever this one does, so that it is
    // never silent for long and only the whole deadline, or the user, could end the request.
    QProcess server;
    server.start("/usr/bin/python3", {"-c", R"(
import socket, time
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen()
print(listener.getsockname()[1], flush=True)
client, _ = listener.accept()
client.recv(65536)
print("asked", flush=True)
client.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n<r>")
try:
    while True:
        client.sendall(b" ")
        time.sleep(0.2)
except OSError:
    print("ended", flush=True)
)"});
    ASSERT_TRUE(server.waitForStarted());
    QByteArrayList said;
    const auto saysNext = [&](const QByteArray& fExpected = {}) {
        return WaitUntil(
            [&] {
                said += server.readAll().split('\n');
                said.removeAll({});
                return !said.isEmpty() && (fExpected.isEmpty() || said.contains(fExpected));
            },
            JourneyDeadline);
    };
    ASSERT_TRUE(saysNext());
    const QString address = "http://127.0.0.1:" + said.takeFirst() + '/';
    PutFile(ProgramSettingsFile(TProgram::Player),
            "<root><services><update>" + address.toUtf8() + "</update></services></root>");
    TDesktop desktop;
    desktop.Start(TProgram::Player);
    ASSERT_TRUE(saysNext("asked"));
    QElapsedTimer requestTime;
    requestTime.start();
    const QString wait = desktop.WaitForWindow(QRegularExpression::escape("Waiting for the server"));
    const QString main = desktop.WaitForWindow(QRegularExpression::escape(ProgramInfo(TProgram::Player).Title) + ".*");

    // Made smaller through the display, the main window lays itself out again at its new size: its status line comes
    // up to the new lower edge.
    const QImage before = desktop.Capture(main);
    ASSERT_FALSE(before.isNull());
    const QSize smaller = before.size() - QSize(100, 80);
    desktop.Resize(main, smaller.width(), smaller.height());
    const QRect statusLine(0, before.height() - 20, 200, 20);
    EXPECT_TRUE(WaitUntil(
        [&] {
            const QImage now = desktop.Capture(main);
            return now.size() == smaller &&
                   now.copy(statusLine.translated(0, smaller.height() - before.height())) == before.copy(statusLine);
        },
        JourneyDeadline))
        << "the window did not repaint at its new size";

    // Cancel, pressed through the display, ends the request at once: far sooner than its deadline could have.
    ASSERT_FALSE(said.contains("ended"));
    const qint64 pressedAfter = requestTime.elapsed();
    desktop.Answer(wait, {"Escape"});
    ASSERT_TRUE(saysNext("ended"));
    EXPECT_LT(requestTime.elapsed() - pressedAfter, (DefaultHttpDeadline.count() - pressedAfter) / 2);
    EXPECT_TRUE(desktop.Windows(QRegularExpression::escape("Waiting for the server")).isEmpty());
    EXPECT_FALSE(desktop.ShowsErrorBox()) << desktop.Titles().toStdString();
}

} // namespace quorlin::test
