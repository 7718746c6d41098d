/*
 * Checks that settings, flavor lists and INI files survive being written and read back, and that
 * damaged or missing files are left as they are. Much of it works on one XML file, at the path
 * that XMLSettingsFileName gives, which the settings object, the single-value functions and the
 * flavor registry all read and write. Tests therefore change it through one of these and look at
 * it through another, or compare its raw bytes.
 */
#include "foundation/UEncryptedIniClass.h"
#include "foundation/UFirstStart.h"
#include "foundation/UFlavorsClass.h"
#include "foundation/UQuorlinSettingsClass.h"
#include "foundation/UXMLClassicClass.h"
#include "support/UTestSupport.h"

namespace quorlin::test {
namespace {

using testing::ElementsAre;

/// Gives this test program the tag editor's default settings.
QString DefaultSettings()
{
    // Replaces the whole settings file with the shipped one and returns its path.
    return PutFile(TXMLIO::XMLSettingsFileName(), FileBytes(ShippedDataFolder() + "userdata/QuorlinTag.xml"));
}

TEST(FirstStart, AddsWhatIsMissingAndOverwritesNothing)
{
    // Has to exist before the data folder is prepared, to show that a file already there is kept,
    // even one that is no XML.
    const QString own = PutFile(ProgramDataFolder() + "QuorlinRip.xml", "the user's");
    EXPECT_THAT(PrepareDataFolder(), ElementsAre());
    EXPECT_EQ(FileBytes(own), "the user's");
    for (const char* program : {"QuorlinLib.xml", "QuorlinPlay.xml", "QuorlinTag.xml"})
        EXPECT_EQ(ReadScanSettings(ProductName, ProgramDataFolder() + program).Extensions.size(), 9) << program;
}

TEST(Settings, ComeBackFromTheDefaultFile)
{
    DefaultSettings();
    TQuorlinSettings written;
    ASSERT_TRUE(written.ReadXml());
    written.DefLang = 2;
    written.FirstTime = written.MSGCompoSetting = written.UseNoDataLabel = false;
    written.UsrH = 600;
    // Comes back as 10 in the list below, without its sign.
    written.usrL = -10;
    written.SplitPosRight = 40;
    written.EmbedCoverMode = etallways;
    // The double space has to survive the XML, as do the ampersand and the quotation marks in the
    // flavor below.
    written.LastLib = "/My  Music/a.fdb";
    written.Flavors = {"R&B \"live\"", "Jazz"};
    written.FlavorsHotIndex = 1;
    // Changes the file after this object read it. Saving the object must then put its own values
    // into the current file instead of writing back what it once loaded.
    ASSERT_TRUE(WriteXMLSettingValue("lib", "stored by a sibling meanwhile"));
    ASSERT_TRUE(written.WriteXML());

    TQuorlinSettings read;
    ASSERT_TRUE(read.ReadXml());
    EXPECT_THAT((QList{read.DefLang, read.UsrH, read.UsrW, read.usrL, read.SplitPosLeft, read.SplitPosRight}),
                ElementsAre(2, 600, 0, 10, -1, 40));
    EXPECT_FALSE(read.FirstTime || read.MSGCompoSetting || read.UseNoDataLabel);
    EXPECT_EQ(read.EmbedCoverMode, etallways);
    EXPECT_EQ(read.Flavors, written.Flavors);
    EXPECT_EQ(read.FlavorsHotIndex, 1);
    EXPECT_EQ(ReadXMLSettingValue("database//filename"), written.LastLib);
    EXPECT_EQ(ReadXMLSettingValue("lib"), "stored by a sibling meanwhile");
}

TEST(Settings, AMissingOrMalformedFileGivesDefaultsAndIsNotWritten)
{
    // Run twice, once without a file and once with a cut one: reading gives the defaults, and each
    // way of writing has to refuse.
    const auto tryEverything = [] {
        TQuorlinSettings settings;
        EXPECT_FALSE(settings.ReadXml());
        EXPECT_EQ(settings.DefLang, 1);
        EXPECT_FALSE(settings.WriteXML());
        EXPECT_FALSE(WriteXMLSettingValue("lng", "1"));
        EXPECT_FALSE(TFlavors().RegisterNewFlavors(settings.XmlFileName(), {"Jazz"}));
        EXPECT_FALSE(TXMLClassic::WriteScanPathsToXML(ProductName, {"/a"}, true));
    };
    // The folder exists, so it is the absent file that makes the writes fail, and the empty
    // listing afterwards shows that none was created.
    QDir().mkpath(ProgramDataFolder());
    tryEverything();
    EXPECT_THAT(FolderEntries(ProgramDataFolder()), ElementsAre());

    // The language before the cut reads 2, yet DefLang must be 1: nothing is taken from a file
    // that does not parse to its end.
    const QByteArray cut = "<root><lng>2</lng><flavors><ROW caption='a'/></flavors><iosett";
    const QString file = PutFile(TXMLIO::XMLSettingsFileName(), cut);
    tryEverything();
    EXPECT_EQ(FileBytes(file), cut);
}

TEST(Settings, SurviveAKillDuringTheirSave)
{
    DefaultSettings();
    // Two million characters make the save long enough for the kill to have a chance of falling
    // into it.
    const QString large(2'000'000, 'x');
    ASSERT_TRUE(WriteXMLSettingValue("lib", large));
    TXMLIO settings;
    settings.LoadFile();
    for (int round = 1; round <= 20; ++round) {
        // The moment of the kill moves from 1.3 ms to 26 ms over the 20 rounds, to hit different
        // stages of the save. Whichever it hits, the file must still hold the full value.
        KillDuring([&] { std::ignore = settings.SaveFile(); }, std::chrono::microseconds(round * 1300));
        ASSERT_EQ(ReadXMLSettingValue("lib").size(), large.size());
    }
}

TEST(Settings, ASecretTypedInClearDoesNotStayThere)
{
    const QString file = DefaultSettings();
    WriteXMLSettingValue("database//password", "s3cret");
    // The first read returns the value and also replaces it in the file by a form that no longer
    // shows it. The second read proves that this form can be turned back.
    EXPECT_EQ(ReadSecretSetting("database//password"), "s3cret");
    EXPECT_FALSE(FileBytes(file).contains("s3cret"));
    EXPECT_EQ(ReadSecretSetting("database//password"), "s3cret");
}

TEST(ScanSettings, HoldFoldersAndFormats)
{
    QDir().mkpath(ProgramDataFolder());
    // Creates the settings file first, because paths are not written into one that is missing.
    ASSERT_TRUE(TXMLClassic::WriteTaggerInitializationXMLFile());
    EXPECT_TRUE(TXMLClassic::WriteScanPathsToXML(ProductName, {"/A  a ", "/B"}, false));
    // "|" separates the paths, so a folder containing it would come back as two. The refusal
    // leaves the earlier list in place, spaces included.
    EXPECT_FALSE(TXMLClassic::WriteScanPathsToXML(ProductName, {"/one|/two"}, false));
    EXPECT_THAT(ReadScanPaths(), ElementsAre("/A  a ", "/B"));

    EXPECT_THAT(TXMLClassic::ExpandAudioFormats({"aiff"}), ElementsAre("aiff"));
    // "aif" brings "aiff" along, and the "AIFF" given as well adds no second entry; "aiff" alone
    // does not bring "aif".
    EXPECT_THAT(TXMLClassic::ExpandAudioFormats({"aif", "mp3", "AIFF"}), ElementsAre("aif", "aiff", "mp3"));
}

TEST(Flavors, OnlyRealFlavorFilesInsideTheFolderCount)
{
    TFlavors flavors;
    const QString model = PutFile(flavors.DirectoryPath() + "TemplatePickData.xml", "model");
    PutFile(flavors.DirectoryPath() + "Notes.xml");
    // Two captions would name the template itself, two lead out of the folder or into another one,
    // and the last is blank.
    for (const char* caption : {"Template", "TEMPLATE", "../Outside", "a/b", " "})
        EXPECT_FALSE(flavors.CreateEmptyFlavorFileFromTemplate(caption)) << caption;
    EXPECT_TRUE(flavors.CreateEmptyFlavorFileFromTemplate("R&B"));
    // Neither the template nor Notes.xml counts as a flavor, though both are XML files in the
    // folder.
    EXPECT_THAT(flavors.ScanAllFlavors(), ElementsAre("R&B"));
    EXPECT_EQ(FileBytes(model), "model");
}

TEST(Flavors, RegisteringKeepsListAndFileInStep)
{
    const QString file = DefaultSettings();
    TFlavors flavors;
    PutFile(flavors.GenerateFileName("Opera"));
    flavors.LoadFromSettings({"Classical", "JAZZ"}, 0);

    // Already in the list as "JAZZ", so this succeeds without adding a second entry or changing
    // the spelling.
    EXPECT_TRUE(flavors.RegisterFlavor(file, "Jazz"));
    EXPECT_FALSE(flavors.RegisterFlavor(file, "Without a file"));
    // A settings file without a block for flavors cannot take the entry. The list must not take it
    // either, which is why Opera still counts as new on the next line.
    EXPECT_FALSE(flavors.RegisterFlavor(PutFile(Scratch("no block.xml"), "<root/>"), "Opera"));
    EXPECT_THAT(flavors.ScanNewFlavors(), ElementsAre("Opera"));
    EXPECT_TRUE(flavors.RegisterFlavor(file, "Opera"));
    EXPECT_TRUE(flavors.UnRegisterFlavor(file, "classical"));

    // Read again from the file, to compare it with what was done to the list. The hot index 0 now
    // points to JAZZ, as Classical is gone.
    TQuorlinSettings settings;
    settings.ReadXml();
    EXPECT_THAT(settings.Flavors, ElementsAre("JAZZ", "Opera"));
    EXPECT_EQ(settings.FlavorsHotIndex, 0);
}

TEST(IniFile, KeepsWhatItDoesNotChange)
{
    const QString file = PutFile(Scratch("a.ini"), "; note\r\n[view]\r\nkey = 0\r\n[/Lib [1]/a.fdb]\r\nsep= / \r\n");
    TIniFile ini(file);
    // Section and key are found in any case. The default is true, so false can only come from the
    // file.
    EXPECT_FALSE(ini.ReadBool("View", "KEY", true));
    EXPECT_EQ(ini.ReadString("/Lib [1]/a.fdb", "sep"), " / ");
    // Differs from the existing section only in the case of a file name and still gets a section
    // of its own. The line break in the value becomes a space, or "[lines]" would open a section
    // when read again.
    ini.WriteString("/Lib [1]/A.fdb", "label", "two\r\n[lines]");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(FileBytes(file),
              "; note\n[view]\nkey=0\n\n[/Lib [1]/a.fdb]\nsep= / \n\n[/Lib [1]/A.fdb]\nlabel=two [lines]\n");

    // The file may be written but not read. Updating has to fail, since its present content could
    // not be kept.
    QFile::setPermissions(file, QFile::WriteOwner);
    EXPECT_FALSE(TIniFile(file).UpdateFile());
}

TEST(EncryptedIni, NeedsItsKey)
{
    TINIEncrypor tool;
    tool.EncryptedFileName = Scratch("secret.ini");
    tool.CryptoKey = "key";
    TEncryptedIniFile written(tool.EncryptedFileName, tool.CryptoKey);
    written.WriteString("DATABASE", "Password", "sésame");
    ASSERT_TRUE(written.UpdateFile());
    const QByteArray encrypted = FileBytes(tool.EncryptedFileName);
    // Section names are hidden as well, not only the values.
    EXPECT_FALSE(encrypted.contains("DATABASE"));

    tool.OpenFile();
    EXPECT_EQ(tool.ReadString("DATABASE", "Password", "??"), "sésame");
    tool.CloseFile();
    // Once closed, the tool gives the default and no longer the value it had read.
    EXPECT_EQ(tool.ReadString("DATABASE", "Password", "??"), "??");

    tool.CryptoKey = "wrong";
    // A wrong key raises no error here; it shows only in that the default comes back, while a
    // blank key throws.
    tool.OpenFile();
    EXPECT_EQ(tool.ReadString("DATABASE", "Password", "??"), "??");
    tool.CryptoKey = " ";
    EXPECT_THROW(tool.OpenFile(), TMissingPassphraseError);

    // None of the openings, whichever key they used, changed the file.
    EXPECT_EQ(FileBytes(tool.EncryptedFileName), encrypted);
}

} // namespace
} // namespace quorlin::test
