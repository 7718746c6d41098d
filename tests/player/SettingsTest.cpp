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

    TQuorlinSettingsPlayer again;
    ASSERT_TRUE(again.ReadXml());
    EXPECT_EQ(again.ExternalPlayer, "/opt/a&b/play");
    EXPECT_EQ(again.panelfixed, "etAlbum");
    EXPECT_EQ(again.panelfixedWidth, 420);
    EXPECT_EQ(again.Volume, 0);
}

TEST(DebugLog, EachRunReplacesTheFileInUtf16)
{
    TMyLogDebug(Scratch("Debug.txt")).Add("é");
    EXPECT_EQ(FileBytes(Scratch("Debug.txt")).mid(2 + 2 * 12), QByteArray("\t\0\xE9\0\r\0\n\0", 8));
    TMyLogDebug{Scratch("Debug.txt")};
    EXPECT_EQ(FileBytes(Scratch("Debug.txt")), "\xFF\xFE");
}

} // namespace quorlin::test
