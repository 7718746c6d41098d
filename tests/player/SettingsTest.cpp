/*
 * Feeds hand-written XML to the player's settings and checks what is read, filled in, limited and
 * written again. PrepareDataFolder comes before the file is put in place, and the settings object
 * reads it afterwards. The last two tests cover the debug log, with its exact bytes on disk and
 * the bound on the text it keeps.
 */
#include "foundation/UFirstStart.h"
#include "player/UMyLogDebugClass.h"
#include "player/UQuorlinSettingsPlayerClass.h"
#include "support/UTestSupport.h"

namespace quorlin::test {

TEST(PlayerSettings, AnOlderFileGainsWhatCameLater)
{
    PrepareDataFolder();
    PutFile(TXMLIO::XMLSettingsFileName(),
            "<root><iosettings><panelfixed>etAlbum;420</panelfixed></iosettings><audio/>"
            "<messages><stopplayer>no</stopplayer></messages><flavors></flavors></root>");
    TQuorlinSettingsPlayer settings;
    ASSERT_TRUE(settings.ReadXml());
    EXPECT_EQ(settings.SkinName, "McSkin");
    EXPECT_FALSE(settings.MsgStopPlayer);
    EXPECT_EQ(ReadXMLSettingValue("CC//compdelim"), ",");
    settings.ExternalPlayer = "/opt/a&b/play";
    settings.Volume = 7;
    ASSERT_TRUE(settings.WriteXML());

    // A second object, so that the values can only have come from the file. The ampersand in the
    // path tests the escaping, and "etAlbum;420" must still split into a field and a width.
    TQuorlinSettingsPlayer again;
    ASSERT_TRUE(again.ReadXml());
    EXPECT_EQ(again.ExternalPlayer, "/opt/a&b/play");
    EXPECT_EQ(again.panelfixed, "etAlbum");
    EXPECT_EQ(again.panelfixedWidth, 420);
    EXPECT_EQ(again.Volume, 0);
    EXPECT_EQ(ReadXMLSettingValue("iosettings//skin"), "McSkin");
}

TEST(PlayerSettings, TheQueuePanelAndTheNoticesReadAsFarAsTheyMakeSense)
{
    struct TCase
    {
        const char* PanelFixed;
        const char* StopPlayer;
        QString Panel;
        int Width;
        bool AskBeforeEditing;
    };
    // The width falls back to 380 where it is absent or not a number, while the part before the
    // semicolon is kept. The notice is switched off by "no"; "1" leaves it on.
    const TCase cases[] = {
        {"4;420", "yes", "4", 420, true},
        {"4", "no", "4", 380, false},
        {"4;x", "1", "4", 380, true},
        {"", "", "", 380, true},
    };
    for (const TCase& test : cases) {
        PrepareDataFolder();
        PutFile(TXMLIO::XMLSettingsFileName(), QString("<root><iosettings><panelfixed>%1</panelfixed></iosettings>"
                                                       "<messages><stopplayer>%2</stopplayer></messages></root>")
                                                   .arg(test.PanelFixed, test.StopPlayer)
                                                   .toUtf8());
        TQuorlinSettingsPlayer settings;
        ASSERT_TRUE(settings.ReadXml());
        EXPECT_EQ(std::tuple(settings.panelfixed, settings.panelfixedWidth, settings.MsgStopPlayer),
                  std::tuple(test.Panel, test.Width, test.AskBeforeEditing))
            << test.PanelFixed << ' ' << test.StopPlayer;
    }
}

TEST(PlayerSettings, NumbersOutsideTheirRangeAreBroughtIntoIt)
{
    PrepareDataFolder();
    PutFile(TXMLIO::XMLSettingsFileName(),
            "<root><lng>9</lng><audio><bufferms>-1</bufferms><vol>99999</vol></audio><iosettings><fontsize>0</fontsize>"
            "<coverdim>100000</coverdim><loop>-7</loop><picwidth>260</picwidth></iosettings></root>");
    TQuorlinSettingsPlayer settings;
    ASSERT_TRUE(settings.ReadXml());
    // Each value is brought to a usable one by itself: a buffer of -1 becomes 200, a font size of
    // 0 becomes 6 and a cover size of 100000 becomes 250. The picture width of 260 already fits
    // and is unchanged.
    EXPECT_EQ(std::tuple(settings.AudioBufferSizems, settings.Volume, settings.FontSize, settings.CoverSize,
                         settings.LoopMode, settings.PictureWidth, settings.DefLang),
              std::tuple(200, TQuorlinSettingsPlayer::FullVolume, 6, 250, 0, 260, 2));
}

TEST(DebugLog, EachRunReplacesTheFileInUtf16)
{
    TMyLogDebug(Scratch("Debug.txt")).Add("é");
    // Skips the two bytes of the byte order mark and twelve characters of two bytes each. The
    // length 8 is given because the literal contains zero bytes, at which it would otherwise end.
    EXPECT_EQ(FileBytes(Scratch("Debug.txt")).mid(2 + 2 * 12), QByteArray("\t\0\xE9\0\r\0\n\0", 8));
    // Making the log is enough to replace the earlier content: only the mark FF FE remains.
    TMyLogDebug{Scratch("Debug.txt")};
    EXPECT_EQ(FileBytes(Scratch("Debug.txt")), "\xFF\xFE");
}

TEST(DebugLog, KeepsTheLatestLinesWithinItsBound)
{
    TMyLogDebug log(Scratch("Debug.txt"));
    // Some 65 million characters in total, so the oldest lines have to give way.
    for (int message = 0; message < 2000; ++message)
        log.Add("Message " + QString::number(message) + ' ' + QString(32'768, 'x'));
    const QString text = log.Text();
    EXPECT_LE(text.size(), TMyLogDebug::MaxCharacters);
    EXPECT_TRUE(text.contains("Message 1999 xxx"));
    EXPECT_FALSE(text.contains("Message 0 "));
    EXPECT_EQ(text.count('\n'), text.count(QChar(0x2026))); // every line cut, and whole
}

} // namespace quorlin::test
