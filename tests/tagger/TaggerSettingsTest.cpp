/*
 * Reads a settings file that lacks most elements, fills in values, saves it and reads it into a
 * second object, so that only what reached the disk can pass.
 */
#include "support/UTestSupport.h"

#include "foundation/UMyXMLClass.h"
#include "tagger/UQuorlinSettingsTaggerClass.h"

namespace quorlin::test {
namespace {

TEST(TaggerSettings, AnOlderFileGainsTheElementsThatItLacks)
{
    // The least that a first start used to write
    PutFile(TXMLIO::XMLSettingsFileName(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root><iosettings><libscan>"
                                           "<path/><ext>flac</ext></libscan></iosettings><flavors/></root>");
    TQuorlinSettingsTagger settings;
    ASSERT_TRUE(settings.ReadXml());
    // Neither number is in the file above; both are what a missing element reads as.
    EXPECT_EQ(settings.FontSize, 8);
    EXPECT_EQ(settings.LastChecks, 3);
    settings.LastLib = "/music/QUORLINMIXED.FDB";
    settings.DefLang = 2;
    settings.EmbedCoverMode = etallways;
    settings.EDSTabNumber = 1;
    settings.ShowWelcome = true;
    settings.FontSize = 12;
    // Too large for 32 bits, so a narrower type anywhere on the way to the file and back would
    // lose it.
    settings.LastChecks = 1LL << 40;
    ASSERT_TRUE(settings.WriteXML());

    TQuorlinSettingsTagger again;
    ASSERT_TRUE(again.ReadXml());
    EXPECT_EQ(again.LastLib, "/music/QUORLINMIXED.FDB");
    EXPECT_EQ(again.DefLang, 2);
    EXPECT_EQ(again.EmbedCoverMode, etallways);
    EXPECT_EQ(again.EDSTabNumber, 1);
    EXPECT_TRUE(again.ShowWelcome);
    EXPECT_EQ(again.FontSize, 12);
    EXPECT_EQ(again.LastChecks, 1LL << 40);
    // The save adds to the file: what it held before is still there.
    EXPECT_EQ(ReadXMLSettingValue("iosettings//libscan//ext"), "flac");
}

} // namespace
} // namespace quorlin::test
