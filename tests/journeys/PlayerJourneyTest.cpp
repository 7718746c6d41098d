// The player, driven from other processes as the library manager and outside programs drive it.
#include "support/UAudioFixtures.h"
#include "support/USoundCaptureClass.h"
#include "support/UTestLibrary.h"

#include "foundation/UMyXMLClass.h"
#include "foundation/UPrograms.h"
#include "platform/desktop/UProgramMessages.h"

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

} // namespace quorlin::test
