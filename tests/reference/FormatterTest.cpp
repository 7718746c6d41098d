/*
 * Checks the way from coded compositions to readable titles and, for keys, back again. Formatted
 * sets the raw input and formats it, and later calls on the same formatter, such as
 * GetMapppingValue, work on that last input. Language, order and layouts also stay in the
 * formatter, so each expectation depends on the assignments above it. The last test takes these
 * settings through a file.
 */
#include "reference/UCodedComposition.h"
#include "reference/UCompositionFormaterClass.h"
#include "reference/UKeyPhrases.h"
#include "support/UTestSupport.h"

namespace quorlin::test {
namespace {

// Each part is a letter with its value in angle brackets. "O{12" comes out as "WoO 12", the rank 0
// is a real value and is shown, and the unknown letter Z is passed over.
const QString Sample = "<NSonata> <Iflute & violin & piano><CABC~II:5><O{12><R0><TEf-M><KMorning><Y1801><Zignored>";

QString Formatted(TCompositionFormater& fFormatter, const QString& fCoded = Sample)
{
    fFormatter.SetRawInput(fCoded);
    return fFormatter.Format();
}

TEST(Formatter, FollowsOrderVisibilityAndLayouts)
{
    TCompositionFormater formatter;
    EXPECT_EQ(Formatted(formatter), "flute & violin & piano Sonata 0 ABCII:5 WoO 12 \"Morning\" in Ef-M (1801)");
    EXPECT_EQ(formatter.OpusSorted(), "w12");
    // The text in square brackets is put between the values of the parts that follow.
    EXPECT_EQ(formatter.GetMapppingValue("[ / ]Y C"), "1801 / ABCII:5");

    formatter.Language = "FR";
    formatter.Order = "TNIOCRKY";
    // Visibility goes by position in Order, not by a fixed part: index 6 of "TNIOCRKY" is K, so
    // "Morning" is missing below.
    formatter.OrderShow[6] = false;
    formatter.Settings = {{"S", "", "F", " "}, {true, "A", " ", "000"}, {false}, {},
                          {true, true, "00"},  {"No.", true, "++"}};
    EXPECT_EQ(Formatted(formatter), "Mi♭ Majeur Sonata pour flute, violin et piano WoO. 012 ABC. II:05 No.  0 (1801)");
    // With the nickname hidden, "KO" falls through to the opus.
    EXPECT_EQ(formatter.GetMapppingValue("KO"), "WoO. 012");
    // A key without a mode is passed on as it is, and "00012" is cut down to the three digits of
    // the layout.
    EXPECT_EQ(Formatted(formatter, "<TC><O00012>"), "C Op. 012");
    EXPECT_EQ(MappingCodeCaption("CO", 1), "Catalog or Opus");
}

TEST(Formatter, ThePartOrderBecomesCaptionsAndComesBackFromThem)
{
    // This lookup respects case, so the caption in capitals is not found, unlike in
    // FromListToOrder below.
    const std::pair<QString, std::optional<int>> captions[] = {{CompositionPartCaption('C'), 3},
                                                               {CompositionPartCaption('Y'), 7},
                                                               {CompositionPartCaption('C').toUpper(), {}},
                                                               {"", {}}};
    for (const auto& [caption, index] : captions)
        EXPECT_EQ(FindCompositionPartCaption(caption), index) << caption.toStdString();

    TCompositionFormater formatter;
    formatter.Order = "TN-IOCRKY";
    QStringList list = formatter.FromOrderToList();
    // Stops here on a wrong size, as first, last and the move to index 7 need eight items.
    ASSERT_EQ(list.size(), 8) << "what is not a part is skipped";
    EXPECT_EQ(list.first(), CompositionPartCaption('T'));
    EXPECT_EQ(list.last(), CompositionPartCaption('Y'));

    // T moves from the front to the end, giving NIOCRKYT. The extra T appended below is the ninth
    // item and must not change that.
    list.move(0, 7);
    list[0] = list[0].toUpper();
    formatter.FromListToOrder(list + QStringList{CompositionPartCaption('T')});
    EXPECT_EQ(formatter.Order, "NIOCRKYT") << "case is ignored and only eight items count";
}

TEST(Formatter, EveryKeyRenderedInWordsIsFoundAgain)
{
    EXPECT_EQ(TCompositionFormater::GetFormatNotes("DE", "Bf-m"), "in b moll");
    EXPECT_EQ(TCompositionFormater::GetFormatNotes("IT", "Ef-M"), "in Mi bemolle Maggiore");
    // Four languages, seven notes and six endings make 168 keys, each rendered in words, found
    // inside a title and coded again.
    for (const QString language : {"EN", "FR", "DE", "IT"}) {
        for (const QChar note : QStringView(u"ABCDEFG")) {
            for (const char* rest : {"-M", "-m", "f-M", "f-m", "#-M", "#-m"}) {
                const QString words = TCompositionFormater::GetFormatNotes(language, note + QString(rest));
                const auto phrase = FindTonalityPhrase("Trio " + words + ", Op. 1");
                ASSERT_TRUE(phrase) << words.toStdString();
                EXPECT_EQ(CodeTonality(language, *phrase).Key(), note + QString(rest)) << words.toStdString();
                // The phrase starts after the five characters of "Trio " and must end before the
                // comma, so that a caller can cut out exactly these words.
                EXPECT_EQ(std::pair(phrase->Index, phrase->Length), std::pair(qsizetype(5), words.size()));
            }
        }
    }
}

TEST(KeyPhrases, AreReadAsPeopleWriteThem)
{
    // The language decides what a note name means: the German "B" is B flat. In French the letter
    // C is no note name, so only the mode remains. "in a" within ordinary words is read as a key
    // too, but without a mode.
    const std::array<QString, 3> cases[] = {{"EN", "in B-flat major", "Bf-M"},    {"EN", "in C# minor", "C#-m"},
                                            {"DE", "in B-Dur", "Bf-M"},           {"DE", "in Fis-Dur", "F#-M"},
                                            {"FR", "en si bémol mineur", "Bf-m"}, {"FR", "in C major", "-M"},
                                            {"EN", "Walk in a garden", "A"}};
    for (const auto& [language, text, key] : cases)
        EXPECT_EQ(CodeTonality(language, FindTonalityPhrase(text).value()).Key(), key);
    EXPECT_FALSE(FindTonalityPhrase("Violin Concerto"));
}

TEST(Formatter, SettingsSurviveInAFileThatLackedThem)
{
    const QString file = PutFile(Scratch("settings.xml"), "<root><lng>2</lng></root>");
    TCompositionFormater written;
    // Makes this file the target of the later WriteXMLSettings, which takes no name. The file
    // holds no formatter settings yet, so the defaults are loaded from the stream afterwards.
    written.ReadXMLSettings(file);
    ASSERT_TRUE(written.ReadXMLSettingsFromStream(TCompositionFormater::DefaultSettingsDocument()));
    EXPECT_EQ(written.Order, "INCROKTY");
    written.OrderShow[0] = false;
    written.Settings.NickName.Separator = {"«", " "};
    written.ComposerDelimiter = "/";
    written.AlbumArtist = "FL";
    // Writing twice checks that the second write replaces the first, so that the file still reads
    // back correctly.
    ASSERT_TRUE(written.WriteXMLSettings() && written.WriteXMLSettings());

    TCompositionFormater read;
    ASSERT_TRUE(read.ReadXMLSettings(file));
    // Position 0 of the order "INCROKTY" is hidden, so the instruments are missing. The rest shows
    // the changed nickname separators along with the default layouts.
    EXPECT_EQ(Formatted(read), "Sonata ABCII:005 #0 WoO0012 «Morning in E flat Major (1801)");
    EXPECT_EQ(read.ComposerDelimiter, "/");
    EXPECT_EQ(read.WriteXMLSettingsToStream(), written.WriteXMLSettingsToStream());

    // Saving needs the existing file: once it is gone, the write has to report failure.
    QFile::remove(file);
    EXPECT_FALSE(read.WriteXMLSettings());
}

} // namespace
} // namespace quorlin::test
