/*
 * Tests the track record and what surrounds it: clean-up of its fields, its journey through XML,
 * and the tag maps and custom labels that link fields to names in files. The repairs work on
 * records in memory, with a path that often need not exist; only the cover search and the settings
 * tests touch the disk. Tag maps, custom tables and the active language are shared by the whole
 * process, so tests that change them put the defaults back at their end. The settings are written
 * to a file and loaded again, so that the values checked come from there.
 */
#include "foundation/UIniFileClass.h"
#include "foundation/UMyXMLClass.h"
#include "foundation/UQuorlinSettingsClass.h"
#include "platform/desktop/ULanguage.h"
#include "support/UAudioFixtures.h"
#include "support/UTestSupport.h"
#include "tagio/UCoverDiscovery.h"
#include "tagio/UCustomLabels.h"
#include "tagio/UTagMaps.h"
#include "tagio/UXMLAudioClass.h"

namespace quorlin::test {
namespace {

TEST(TrackRecord, FlaggingAllSparesAnEmbeddedCoverUnlessItIsToGo)
{
    TAudioDataWrite record;
    record.IsCoverEmbedded = true;
    record.AssignModify(AllTags);
    // With an embedded cover, the picture file name is left out of the flagged fields until
    // RemoveCover is set.
    EXPECT_TRUE(record.ToModify == AllTags - TSetEnumTags{etPictureFileName});
    record.RemoveCover = true;
    record.AssignAll(true);
    EXPECT_TRUE(record.RemovableEmbedded());

    record.EmbedCover = true;
    record.Assign(TAudioDataRead());
    EXPECT_TRUE(record.EmbedCover) << "a fresh read keeps the caller's request";
}

TEST(TrackRecord, SplitsNumberAndCount)
{
    // The columns are the number, the separate count and the two expected results. A separate
    // count wins over the one after the slash, but 00 counts as none, so 12 is used in the last
    // row. Text that is not a number becomes 0.
    const QStringList cases[] = {{"3/12", "", "3", "12"}, {"3/12", "10", "3", "10"}, {"03", "", "3", "0"},
                                 {"x", "7", "0", "7"},    {"", "", "0", "0"},        {"3/12", "00", "3", "12"}};
    for (const QStringList& row : cases) {
        TAudioDataRead record;
        record.FormatNumberAndCount(row[0], row[1], etCDNumber, etCDCount);
        EXPECT_EQ(record[etCDNumber] + '|' + record[etCDCount], row[2] + '|' + row[3]);
    }
}

TEST(TrackRecord, CaptionsFollowTheLanguageAndTheUsersLabels)
{
    CustomTables().CustomLabels[1] = "Venue";
    // Index 1 is the second custom field, and its label is found whatever the case of its letters.
    EXPECT_EQ(TagNameToEnumTag("venue"), etcust2);
    SetActiveLanguage(TLanguage::French);
    EXPECT_EQ(TagCaption(etComposer), "Compositeur");
    // The language must go back to English here, because the next lookup uses an English caption
    // and later tests share the setting.
    SetActiveLanguage(TLanguage::English);
    EXPECT_EQ(TagNameToEnumTag("cd COUNT"), etCDCount);
    CustomTables() = {};
}

TEST(TrackRepairs, CorrectsTrackNumbers)
{
    // An empty or zero number is taken from the file name, so Track 4 gives 04, and the 99 in the
    // folder's name is not used. Of 105 only the last two digits remain, while 1234 is left as it
    // is.
    const std::pair<QString, QString> cases[] = {{"3/12", "03"}, {"7", "07"}, {"12-", "12"}, {"105", "05"},
                                                 {"1 5", "01"},  {"", "04"},  {"0", "04"},   {"1234", "1234"}};
    for (const auto& [stored, corrected] : cases) {
        TAudioDataWrite record = MakeRecord({{etTrackNumber, stored}}, "/99/Track 4 - Largo.flac");
        EXPECT_TRUE(record.CorrectTrackNumber());
        EXPECT_EQ(record[etTrackNumber], corrected);
        // Only 3/12 carries a count, so only there may the count be marked as changed.
        EXPECT_EQ(record.IsModified(etTrackCount), stored == "3/12");
    }
}

TEST(TrackRepairs, TakesFieldsFromThePathWhereAllowed)
{
    TAudioDataWrite record = MakeRecord({{etAlbum, "Kept"}, {etTitle, "Old"}}, "/m/Orchestra/Symphonies/3 Sunrise.mp3");
    // The album is outside the set and already filled, so the folder Symphonies does not replace
    // it. The title is in the set and is overwritten; the artist and the track number had no value
    // and are filled although they are not in the set.
    record.TagSet = {etTitle};
    EXPECT_TRUE(record.TagFromFileName());
    EXPECT_EQ(record.TagValues,
              MakeRecord({{etTrackNumber, "03"}, {etAlbum, "Kept"}, {etArtist, "Orchestra"}, {etTitle, "3 Sunrise"}})
                  .TagValues);
}

TEST(TrackRepairs, CapitalizationKeepsTheValuesApart)
{
    TAudioDataWrite record = MakeRecord({{etTitle, "SYMPHONY NO. 9 IN D MINOR, act ii"},
                                         {etArtist, "anna roth\\nnina berg"},
                                         {etComments, "first line\r\n  second line"}});
    record.TagSet = {etTitle, etArtist, etComments};
    record.CamelCapitalization();
    // Small words inside the title stay in lower case, while the Roman numeral is written in
    // capitals.
    EXPECT_EQ(record[etTitle], "Symphony No. 9 in D Minor, Act II");
    EXPECT_EQ(record[etArtist], "Anna Roth\\nNina Berg");
    EXPECT_EQ(record[etComments], "First Line\r\n  Second Line");
    record.UpperCapitalization();
    EXPECT_EQ(record[etArtist], "ANNA ROTH\\nNINA BERG");
    record[etAlbum] = "LEFT ALONE";
    EXPECT_TRUE(record.LowerCapitalization());
    EXPECT_EQ(record[etTitle], "symphony no. 9 in d minor, act ii");
    EXPECT_EQ(record[etAlbum], "LEFT ALONE") << "only the fields in the set change";
}

TEST(TrackRecord, TrackNumbersAndCoversAreNormalised)
{
    const struct
    {
        // Padding goes to two characters without asking for digits, so A becomes 0A, but an empty
        // number stays empty.
        QString Given, Normal;
    } numbers[] = {{"3", "03"}, {" 7 ", "07"}, {"12", "12"}, {"", ""}, {"A", "0A"}};
    for (const auto& [given, normal] : numbers) {
        TAudioDataRead record;
        record[etTrackNumber] = given;
        record.NormalizeTrackNumber();
        EXPECT_EQ(record[etTrackNumber], normal) << given.toStdString();
    }

    TAudioDataRead record;
    // The result is the format of the scaled picture, and an empty string means that there was
    // none to scale.
    EXPECT_EQ(record.PictureResize(16), "");
    record.SetCover({.Bytes = MakePicture(Qt::red, 64, TGraphicClass::Png)});
    EXPECT_EQ(record.PictureResize(16), "png");
    EXPECT_EQ(std::pair(record.CoverWidth, record.CoverHeight), std::pair(16, 16));
    EXPECT_EQ(record.DisplayEmbeddeCover().width(), 16);
    record.SetCover({.Bytes = "no picture"});
    EXPECT_EQ(record.PictureResize(16), "");
    EXPECT_TRUE(record.CoverInMem.isEmpty()) << "a cover that cannot be scaled is emptied";
}

TEST(TrackRepairs, BuildsCompositionsFromNames)
{
    TAudioDataWrite record = MakeRecord({{etComposer, "Composer, Given"},
                                         {etTitle, "Sonata: I"},
                                         {etAlbumArtists, "Anna Pianist [Piano]\r\nSolo [Voice]\r\nCity Orchestra"}});
    record.BuildComposition();
    // The composer is cut at the comma and the roles in brackets are dropped. A person is reduced
    // to the last name, Anna Pianist to Pianist, while the orchestra keeps its whole name.
    EXPECT_EQ(record[etComposition], "Composer, Sonata: I; Pianist, Solo, City Orchestra");

    record.CopyNameToCompositionColum();
    record.Separator = ":";
    record.PERFORMER_FORMAT = "L,F";
    record[etAlbumArtists] = "Pianist, Anna [Piano]";
    EXPECT_TRUE(record.AddComposerBOL() && record.AddPerformersEOL());
    EXPECT_EQ(record[etComposition], "Composer: Sonata: Pianist");

    record = MakeRecord({{etArtist, "A / B; C"}});
    record.ParseAlbumArtists();
    EXPECT_EQ(record[etAlbumArtists], "A\r\nB\r\nC");
    // This record has performers but no composition to add them to, and the call reports that
    // nothing changed.
    EXPECT_FALSE(record.AddPerformersEOL());
}

TEST(TrackRepairs, ReplacingLeavesFieldsWithoutTheTextAlone)
{
    TAudioDataWrite record = MakeRecord({{etComments, "one one\r\n\r\n  two"}});
    EXPECT_FALSE(record.BatchSearcAndReplaceTag(etComments, "three", "3"));
    // Without a match even the blank line and the indent survive, since a field that is not
    // changed is not rebuilt.
    EXPECT_EQ(record[etComments], "one one\r\n\r\n  two");
    EXPECT_TRUE(record.BatchSearcAndReplaceTag(etComments, "one", "1"));
    // Only the first match is replaced, so the second one stays. The rewritten field also loses
    // its blank line and the spaces before two.
    EXPECT_EQ(record[etComments], "1 one\r\ntwo");
}

TEST(TrackRepairs, FindsCoversThatMoved)
{
    for (const char* name : {"a.jpg", "Cover.JPG", "b.png"})
        PutFile(Scratch("album/") + name);
    // A stored name that exists in the track's folder is found there by name. Otherwise Cover.JPG
    // is preferred to a.jpg, although it comes later in the alphabet.
    const std::pair<QString, QString> cases[] = {
        {"", "album/Cover.JPG"}, {"/gone/b.png", "album/b.png"}, {"/gone/c.png", "album/Cover.JPG"}};
    for (const auto& [stored, found] : cases) {
        TAudioDataWrite record = MakeRecord({{etPictureFileName, stored}}, Scratch("album/1.flac"));
        EXPECT_TRUE(record.RectifyCovers());
        EXPECT_EQ(record[etPictureFileName], Scratch(found));
        // The second call finds the cover in place and has nothing to correct.
        EXPECT_FALSE(record.RectifyCovers());
    }

    TCoverRecord portable{true, Scratch(), "../album/", "1.flac", "../album/", "a.jpg"};
    EXPECT_EQ(ResolveCoverFile(portable), std::nullopt);
    portable.CoverDir = Scratch("album/");
    // Once CoverDir names the real folder the search succeeds, but the result keeps the relative
    // form, so the record stays portable.
    EXPECT_EQ(ResolveCoverFile(portable), "../album/Cover.JPG");
}

TEST(TrackXml, EveryValueComesBack)
{
    TAudioDataWrite record = MakeRecord({}, "/m/A & B/<1>.flac");
    // Each value ends with the name of its own field, so two fields that changed places would be
    // noticed. The rest covers a leading space, a slash, text that looks like an escape, markup
    // and a line break.
    for (const TEnumTags tag : AllTags)
        record[tag] = " é/武 \"%2F\" <&>\r\nline " + EnumTagName(tag);
    record[etRating] = "4";
    TAudioDataWrite damaged = MakeRecord({{etTitle, "A\x01Z"}, {etRating, "100"}}, "bare.mp3");

    TXMLAudio document;
    ASSERT_TRUE(document.LoadFromStream(TXMLAudio::TracksToXML({record, damaged}, true)));
    const TAudioDataList tracks = document.Tracks();
    ASSERT_EQ(tracks.size(), 2);
    EXPECT_EQ(tracks[0].FilePath, record.FilePath);
    EXPECT_EQ(tracks[0].TagValues, record.TagValues);
    EXPECT_EQ(tracks[1].FilePath, "bare.mp3");
    // XML does not allow the control character, so it is dropped and A and Z close up. The rating
    // of 100 comes back as 5 stars.
    EXPECT_EQ(tracks[1].TagValues, MakeRecord({{etTitle, "AZ"}, {etRating, "5"}}).TagValues);
    // The text nan parses as a floating-point number, yet like 255 and abc it must give no stars.
    EXPECT_EQ(RatingInStars("255") + RatingInStars("abc") + RatingInStars("nan"), "");
}

// Values that need no escape are written as their UTF-8 at once, the others through the escaping: both as it gives
// them.
TEST(TrackXml, ValuesAreWrittenAsTheEscapingGivesThem)
{
    // The emoji is a valid surrogate pair and must be kept, whereas the lone surrogate and the
    // code FFFE are not allowed in XML and must go.
    const QString values[] = {"plain",
                              "é ü",
                              "武満徹",
                              "Ω – 1½",
                              "\t tab\nline",
                              QStringLiteral("😀"),
                              QString("a") + QChar(0xFFFE) + "b",
                              QString(QChar(0xD800)) + "x",
                              "a\x01b",
                              "50%2F /<&>\r\n",
                              QString()};
    for (const QString& value : values) {
        TAudioDataWrite record = MakeRecord({{etTitle, value}}, "/m/" + value + "/a.flac");
        const QByteArray xml = TXMLAudio::TracksToXML({record}, true);
        // The expected text is always made with the full escaping, so a value that takes the short
        // way is held to the same result.
        const auto escaped = [](const QString& fText) {
            return TXMLIO::EncodeSpecialChar(TXMLIO::WithoutForbiddenChars(fText), true).toUtf8();
        };
        EXPECT_TRUE(xml.contains("<Title>" + escaped(value) + "</Title>")) << xml.toStdString();
        EXPECT_TRUE(xml.contains("<FileDir>" + escaped("/m/" + value + "/") + "</FileDir>")) << xml.toStdString();
    }
}

TEST(TrackXml, ReadsUntilStoppedAndChangesOneTrack)
{
    TXMLAudio document;
    document.LoadFromStream(
        TXMLAudio::TracksToXML({MakeRecord({}, "/a.mp3"), MakeRecord({}, "/A.mp3"), MakeRecord({}, "/b.mp3")}));
    QStringList titles;
    document.CB_ActOnAudioData = [&](unsigned fIndex, const TAudioDataWrite& fTrack) {
        titles.append(fTrack[etTitle]);
        // The assignment is intended: it sets the flag and returns it, which ends the reading
        // after the second track.
        return document.STOP_SCAN = fIndex == 1;
    };
    EXPECT_EQ(document.ReadTracks(), 3);
    // The tracks are counted, but none reaches the callback before the flag is cleared below.
    EXPECT_TRUE(titles.isEmpty());

    document.STOP_SCAN = false;
    // The first two paths differ only in case, and the second must be the one that changes. The
    // titles read afterwards show the first still empty.
    EXPECT_TRUE(document.SearchTracks(TXMLAudio::TracksPath, "/A.mp3", "ettitle", "50%2F\r\n"));
    document.ReadTracks();
    EXPECT_EQ(titles, QStringList({"", "50%2F\r\n"}));
}

TEST(CustomLabels, TagMapsAreCreatedThenFollowTheFile)
{
    LoadTagMaps();
    TIniFile file(CustomLabelsFileName());
    // The first load has written the file with the default maps, so a key can be read that nobody
    // set.
    EXPECT_EQ(file.ReadString("AIF", "etEpoque"), "TXXX+Period");
    file.WriteString("MP3", "etTitle", "");
    file.WriteString("MP3", "lineseparator", " / ");
    ASSERT_TRUE(file.UpdateFile());

    LoadTagMaps();
    // An empty key falls back to the default frame, while the separator is taken with the spaces
    // around it.
    EXPECT_EQ(TagMaps().Mp3TagMap.Keys[etTitle], "TIT2");
    EXPECT_EQ(TagMaps().Mp3TagMap.LineSeparator, " / ");
    TagMaps() = {};
}

TEST(CustomLabels, AMapInWhichTwoFieldsShareOneTagIsRefusedAndTheDefaultIsUsed)
{
    TTagMap map = TTagMaps().Mp3TagMap;
    EXPECT_EQ(CollidingFields(map), ""); // a number and its count share one frame
    // Keys are compared without regard to case, so this one meets the default TXXX+Composition.
    map.Keys[etEpoque] = "TXXX+composition";
    map.Keys[etGrouping] = "TCOM";
    EXPECT_EQ(CollidingFields(map),
              "\"Composer\", \"Grouping\" (TCOM); \"Composition\", \"Period or style\" (TXXX+Composition)");
    TTagMap flac = TTagMaps().FlacTagMap;
    // The MULTI+ prefix is set aside for the comparison, so the key still collides with GENRE.
    flac.Keys[etInstruments] = "MULTI+GENRE";
    EXPECT_EQ(CollidingFields(flac), "\"Genre\", \"Instruments\" (GENRE)");
    // The empty first name takes no part; the second, joined to the prefix, gives TXXX+Period,
    // which a field of the map already uses.
    const TCustomNames custom{.Names = {"", "Period"}, .Prefix = "TXXX+"};
    EXPECT_EQ(CollidingFields(TTagMaps().Mp3TagMap, custom), "\"Period or style\", \"Custom 2\" (TXXX+Period)");

    const TMessageRecorder messages;
    LoadTagMaps();
    TIniFile file(CustomLabelsFileName());
    file.WriteString("FLAC", "etTitle", "COMPOSER");
    file.WriteString("MP3", "etAlbum", "TALB");
    ASSERT_TRUE(file.UpdateFile());
    LoadTagMaps();
    EXPECT_TRUE(TagMaps() == TTagMaps());
    EXPECT_THAT(messages.Texts.join('\n').toStdString(),
                testing::HasSubstr("\"Name, title or movement\", \"Composer\" (COMPOSER)"));

    // A custom field's tag name is a key of the map too.
    file.WriteString("FLAC", "etTitle", "TITLE");
    // One collision sends both names back to their defaults, even VENUE, which collides with
    // nothing. Loading still returns true, and the user learns of it from the message.
    file.WriteString("Mine", "Custom1VORBIS", "composer");
    file.WriteString("Mine", "Custom2VORBIS", "VENUE");
    ASSERT_TRUE(file.UpdateFile());
    EXPECT_TRUE(LoadCustomLabels("Mine"));
    EXPECT_EQ(CustomTables().VorbisCustomNames[0], "QRLNCUST1");
    EXPECT_EQ(CustomTables().VorbisCustomNames[1], "QRLNCUST2");
    EXPECT_THAT(messages.Texts.last().toStdString(), testing::HasSubstr("\"Composer\", \"Custom 1\" (COMPOSER)"));

    // Monkey's Audio keeps its own item names whatever FLAC's map says.
    file.WriteString("FLAC", "etComposition", "WORK");
    // With FLAC's own key moved to WORK, the name is free there, so only the check against the
    // Monkey's Audio names can refuse it.
    file.WriteString("Mine", "Custom1VORBIS", "Composition");
    ASSERT_TRUE(file.UpdateFile());
    LoadTagMaps();
    EXPECT_TRUE(LoadCustomLabels("Mine"));
    EXPECT_EQ(CustomTables().VorbisCustomNames[0], "QRLNCUST1");
    EXPECT_THAT(messages.Texts.last().toStdString(),
                testing::HasSubstr("APE: \"Composition\", \"Custom 1\" (COMPOSITION)"));
    TagMaps() = {};
    CustomTables() = {};
}

TEST(CustomLabels, EachLibraryAndProgramKeepsItsOwn)
{
    // Nothing has been saved yet, which is told apart from the empty library path that the Tagger
    // gets after the Ripper has saved.
    EXPECT_EQ(LoadProgramCustomLabels(TLabelsProgram::Ripper), std::nullopt);
    TCustomTables mine;
    mine.CustomLabels[0] = "Lieu d'été";
    mine.VorbisCustomNames[5] = "VENUE";
    mine.FlacMultiCustom[2] = true;
    mine.CompositionMaps[3] = "[ / ]CO";
    CustomTables() = mine;
    // Brackets also delimit section names in an INI file, so the path checks that they survive
    // being stored.
    ASSERT_TRUE(SaveProgramLibraryAndLabels(TLabelsProgram::Ripper, "/m/[live] A.FDB"));

    EXPECT_EQ(LoadProgramCustomLabels(TLabelsProgram::Tagger), "");
    // Loading the other program's labels has emptied the shared tables, so the equality with mine
    // below can only come from the saved file.
    EXPECT_TRUE(CustomTables() == TCustomTables());
    EXPECT_EQ(LoadProgramCustomLabels(TLabelsProgram::Ripper), "/m/[live] A.FDB");
    EXPECT_TRUE(CustomTables() == mine);
    CustomTables() = {};
}

} // namespace
} // namespace quorlin::test
