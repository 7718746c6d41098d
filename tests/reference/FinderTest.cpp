/*
 * Follows free text on its way to reference records. The parser tests need no database: they check
 * which catalogue number, opus, key and words are read from a title. The fixture tests then look
 * up whole titles, send packed requests whose XML answers are flattened into rows, and run simple
 * requests that fill a dataset. The last test feeds the database builder bad source lines. Some
 * tests change the fixture's files, so the order of steps within them matters.
 */
#include "UReferenceFixture.h"
#include "foundation/UMyXMLClass.h"
#include "reference/UQCleanSimpleRequestClass.h"
#include "reference/URequestManagerClass.h"
#include "reference/UTitleParser.h"

namespace quorlin::test {
namespace {

using testing::ElementsAre;
using Finder = TReferenceFixture;

TEST(TitleParser, ReadsEachCatalogueInItsOwnWay)
{
    const struct
    {
        // Selects the reading rules, since some composers' catalogues have their own: the same "H"
        // or "W" is read differently depending on this index.
        int Ndx;
        // Matched as literal text: the plus in "C+" must not act as a repetition, which would
        // accept "CCC 12".
        const char* Initials;
        // Width to which the number is padded with zeros. With 0 it still becomes three wide: "K.
        // 1" gives "001".
        int Digits;
        const char* Title;
        // All spellings to look for. A piece number is given as written and padded to two digits,
        // so "k 31/2" yields "031/2" and "031/02". Empty means that the title holds no number of
        // this catalogue.
        QStringList Numbers;
    } cases[] = {{1, "K", 0, "Minuet K. 1", {"001"}},
                 {1, "K", 3, "k 31/2, Andante", {"031/2", "031/02"}},
                 // After "/" Köchel's number in his later edition: not a piece of the work.
                 {1, "K", 3, "Piano Sonata in A, KV 331/300i", {"331"}},
                 {1, "K", 3, "Symphony No. 25 in G minor, K. 183/173dB", {"183"}},
                 {1, "K", 3, "Sonata in E major, K.380/L.23", {"380"}},
                 {1, "S", 3, "Liebestraum No. 3, S. 541/3", {"541/3", "541/03"}},
                 {1, "BWV", 4, "bwv anh. 114", {"Anh0114"}},
                 {1, "BWV", 4, "BWV 1060R", {"1060r"}},
                 {1, "D", 3, "Impromptu in D, D. 899 No. 3", {"899/3", "899/03"}},
                 {1, "MWV", 2, "MWV N16", {"N16"}},
                 {1, "C+", 3, "CCC 12", {}},
                 {JohannChristianBachNdx, "W", 3, "W. C 55", {"C055"}},
                 {PlainNumberCatalogNdx, "H", 3, "H. 7/1", {"007/1", "007/01"}},
                 {BSeriesCatalogNdx, "Ben", 3, "BEN B12", {"B012"}},
                 {JosephHaydnNdx, "Hob", 2, "Hob. XVI/2", {"XVI:02"}},
                 // With more zeros than the catalogue has digits, as the default format writes them.
                 {JosephHaydnNdx, "Hob", 2, "Symphony HobI:001 #1", {"I:01"}},
                 {1, "LWV", 2, "Miserere LWV025", {"25"}},
                 {PurcellNdx, "Z", 3, "Z. T 68", {"T068"}},
                 {SmetanaNdx, "JB", 3, "jb 1:112/2", {"1:112/2", "1:112/02"}},
                 {TartiniNdx, "D", 3, "Sonata B.g5", {"g005"}},
                 {TelemannNdx, "TWV", 2, "TWV 51-G9", {"51:G009", "51:G09"}}};
    for (const auto& one : cases)
        EXPECT_EQ(CatalogNumbersInTitle(one.Title, {one.Ndx, {}, {}, one.Initials, one.Digits}), one.Numbers)
            << one.Title;
}

TEST(TitleParser, ReadsOpusKeyAndNumber)
{
    // The opus is padded to three digits and surplus zeros are dropped, so "Op0027/2" gives
    // "027/2". A number after "No." is padded to two, one after a slash stays as written. "Chop 3"
    // gives nothing because its "op" is the end of a word.
    for (const auto& [title, opus] : {std::pair{"Op. 27 No. 2", "027/02"},
                                      {"op.10/3", "010/3"},
                                      {"Opus 64A", "064a"},
                                      {"Op. 72 posth.", "072 Posth"},
                                      {"Erlkönig op. 1 D 328", "001"},
                                      {"op. 72 n° 1", "072/01"},
                                      {"op. 5 n. 12", "005/12"},
                                      {"Chop 3", ""},
                                      // As the suite's own format may write it.
                                      {"Piano Sonata #14 Op0027/2", "027/2"},
                                      {"Opus 0064a", "064a"}})
        EXPECT_EQ(OpusInTitle(title), opus);
    // The result is the note, "f" or "#" if altered, and "-M" or "-m" for the mode. Without a
    // named mode the key is major. A hyphen directly after the note means minor, as in "C-", but
    // after a blank it is mere punctuation.
    for (const auto& [title, key] : {std::pair{"in E-flat major", "Ef-M"},
                                     {"in f sharp minor", "f#-m"},
                                     {"in B for piano", "B-M"},
                                     {"in C#m", "C#-m"},
                                     {"in C- Op. 13", "C-m"},
                                     {"in C - I. Allegro", "C-M"},
                                     {"Violin Concerto", ""}})
        EXPECT_EQ(KeyInTitle(title), key);
    // Leading zeros go, but a lone "0" is a valid rank. A number without "No." or the like is not
    // a rank.
    for (const auto& [title, rank] : {std::pair{"Nr 07", "7"}, {"No. 0", "0"}, {"piano 4 hands", ""}})
        EXPECT_EQ(RankInTitle(title), rank);
    // Each kind has its own form: "Anh" keeps its prefix and two digits, "H" its prefix and three,
    // while WoO returns the bare number.
    EXPECT_EQ(WorkWithoutOpusInTitle("Anh 5", BeethovenNdx), "Anh05");
    EXPECT_EQ(WorkWithoutOpusInTitle("H. 12", BeethovenNdx), "H012");
    EXPECT_EQ(WorkWithoutOpusInTitle("Piano Bagatelle WoO0059", BeethovenNdx), "059");
    // An apostrophe inside a word belongs to it, one at its edge does not: "L'ORFEO" stays whole,
    // "se'" becomes "SE".
    EXPECT_THAT(WordsOfTitle("L'Orfeo: ('Tu se' morta')"), ElementsAre("L'ORFEO", "TU", "SE", "MORTA"));
}

TEST_F(Finder, TitlesFindTheirWorks)
{
    // The composer follows the last "@", so "live @ home" stays part of the title. More detail
    // narrows the result: "Sonata No. 5" fits two works, "for violin" leaves one. A catalogue
    // number outweighs the opus, and if it is unknown, as K. 999 is, nothing is returned instead
    // of a near match.
    const std::pair<QString, QStringList> cases[] = {
        {"Sonata Op. 27 No. 2@Beethoven", {"<O27/2>"}},
        {"Sonata Op. 27@Beethoven, Ludwig van (1770)", {"<O27/1>", "<O27/2>"}},
        {"WoO 59 Für Elise@Beethoven", {"<O{59>"}},
        {"Symphony No. 5@Beethoven", {"<O67>"}},
        {"Sonata No. 5@Beethoven", {"<O10/1>", "<O24>"}},
        {"Sonata No. 5 for violin, live @ home@Beethoven", {"<O24>"}},
        {"Sonata in C minor@Beethoven", {"<O10/1>"}},
        {"The \"Moonlight\"@Beethoven", {"<O27/2>"}},
        {"%_ 100% <b> & 'x'@Beethoven", {}},
        {"Op. 6, K. 1@Mozart", {"<CK~1>"}},
        {"K. 331/2@Mozart", {"<CK~331/2>"}},
        {"Op. 6, K. 999@Mozart", {}},
        {"Op. 228@Strauss, Johann II", {"<O228>"}},
        {"Op. 228@Strauss, Johann I", {}}};
    TReferenceTables tables(Reference.DBObj().Connection());
    TReferenceCompositions lookup(tables, "EN");
    for (const auto& [value, parts] : cases) {
        const auto records = lookup.FindString(value).Records;
        // Must stop the test on a mismatch, because the loop below indexes records by the
        // positions in parts.
        ASSERT_EQ(records.size(), parts.size()) << value.toStdString();
        for (qsizetype index = 0; index < parts.size(); ++index)
            EXPECT_TRUE(records[index].Name.contains(parts[index])) << value.toStdString();
    }
}

TEST_F(Finder, PackedRequestsCarryAnyText)
{
    TRequestManager manager(Reference.DBObj());
    // Sends one value under key 7 and returns each answer row as its attributes joined by "|". The
    // leading 7 in the expected rows is that key coming back.
    const auto ask = [&](const char* fLanguage, const char* fType, const QString& fValue) {
        TXMLIO answer;
        // An ASSERT macro would not compile here, as it returns without a value from a lambda that
        // returns a list.
        EXPECT_TRUE(
            answer.LoadFromStream(manager.GetSearch(TRequestManager::PackedRequest(fLanguage, fType, 7, fValue))));
        QStringList rows;
        for (const QStringList& row : answer.CoreGetValuesAttributes("*/*"))
            rows.append(row.join('|'));
        return rows;
    };
    // The period contains "&" and "<", so it arrives intact only if the XML answer is escaped and
    // read back properly.
    EXPECT_THAT(ask("EN", "%C", "dvorak"), ElementsAre("7|Dvořák, Antonín (1841-1904)|Old & <new>"));
    EXPECT_THAT(ask("FR", "%C", "Strauss, Johann I (1804)"), ElementsAre("7|Strauss, Johann I (1804-1849)|Ancien"));
    EXPECT_EQ(ask("EN", "%C", "Wolfgang van Beethoven").size(), 2);
    // "%" and "_" are wildcards in an SQL LIKE and must not match everything here. Values that
    // look like another packed request stay plain text, and name particles alone find nobody.
    for (const char* text : {"%", "_", "x%C<1>Mozart", "x%20<2>Mozart", "van der"})
        EXPECT_THAT(ask("EN", "%C", text), ElementsAre("7|!NF!|")) << text;
    // With the fallback on, "Wolfgang van Beethoven" found two composers by single words. The
    // switch affects later requests of this manager, so the earlier ones have to come first.
    manager.UseAnyWordFallback = false;
    EXPECT_THAT(ask("EN", "%C", "Wolfgang van Beethoven"), ElementsAre("7|!NF!|"));

    EXPECT_THAT(ask("FR", "%P", "barenboim [violin]"), ElementsAre("7|Daniel Barenboim*Barenboim, Daniel|piano;chef"));
    EXPECT_THAT(ask("FR", "%I", "50% <Op. 24> + more@Beethoven"), ElementsAre("7|<NSonate><IViolon><R5><O24><TF-M>|Y"));
    EXPECT_THAT(ask("EN", "%I", "Op. 95@Dvořák"), ElementsAre("7|!NG!"));
    EXPECT_THAT(ask("EN", "%I", "Op. 95"), ElementsAre("7|!NC!"));
}

TEST_F(Finder, SimpleRequestsFillADatasetOrSayWhyNot)
{
    TDataset rows(QStringList{"A", "B", "C", "D", "E", "F"});
    // Returns the error text if the request was not answered, else its Data, else column fField of
    // each dataset row. Rows are read only while Data is empty, so a textual answer is never mixed
    // with rows.
    const auto ask = [&](const char* fTopic, const QString& fInput, int fField = 2) {
        TQCleanSimpleRequest request;
        request.ServiceName = DatabaseFile();
        request.Topic = fTopic;
        request.UsrInput = fInput;
        request.PerformersFormat = "L,F";
        request.Dataset = &rows;
        if (request.Go() != TQCleanSimpleRequest::Answered)
            return QStringList{request.ErrMsg()};
        QStringList values = request.Data();
        for (bool more = rows.First(); more && request.Data().isEmpty(); more = rows.Next())
            values.append(rows.Text(fField));
        return values;
    };
    // Plain text is compared with the start of the name: "moz" finds Mozart, "amadeus" finds
    // nobody. A star widens the search, but a star alone is refused for composers while "%G"
    // accepts it.
    EXPECT_THAT(ask("%C", "moz"), ElementsAre("Mozart, Wolfgang Amadeus (1756-1791)"));
    EXPECT_THAT(ask("%C", "amadeus"), ElementsAre("Composer amadeus: No data"));
    EXPECT_EQ(ask("%C", "johann*").size(), 2);
    EXPECT_THAT(ask("%C", "x+I=moz"), ElementsAre("Composer x+I=moz: No data"));
    EXPECT_THAT(ask("%C", "*"), ElementsAre("Bad query format"));
    EXPECT_THAT(ask("%P", "the london orchestra", 3), ElementsAre("[R&B]"));
    EXPECT_THAT(ask("%I", "Beethoven, Ludwig van (1770-1827)@eroica", 4),
                ElementsAre("Symphony 3 Op 55 \"Eroica\" in Ef-M"));
    EXPECT_THAT(ask("%I", "Beethoven@"), ElementsAre("Unknown composer: Beethoven"));
    EXPECT_THAT(ask("%G", "*"), testing::Contains("Strauss, Johann II (1825-1899);1"));

    // Has to stay last, since composer lookups in this database fail from here on. The message
    // must name the file so that the user knows which one is meant.
    RunWitness("sqlite3", {DatabaseFile(), "DROP TABLE REFCOMPOSERS"});
    EXPECT_THAT(ask("%C", "moz"), ElementsAre(DatabaseFile() + "\nThe reference database cannot be read"));
}

TEST_F(Finder, TheBuilderRejectsMalformedAndRepeatedRows)
{
    const QByteArray before = FileBytes(DatabaseFile());
    for (const char* line : {"H op1", "op1 op2", "K 1", "C K 1", "K x1", "<b> | op3"}) {
        // Rewrites the source file for each case, so exactly one bad line is present at a time. It
        // follows four good lines, hence "mozart.txt:5:" in the error. The case "K 1" is well
        // formed but repeats the line before it.
        PutFile(Scratch("source/set/works/mozart.txt"),
                QByteArray("composer: Mozart, Wolfgang Amadeus\ncatalog: K\n[Minuet]\nK 1\n") + line);
        const QStringList errors = BuildReferenceDatabase(Scratch("source/set"), DatabaseFile());
        EXPECT_TRUE(errors.size() == 1 && errors[0].contains("mozart.txt:5: ")) << line;
    }
    // A failed build must leave the existing database as it was, byte for byte.
    EXPECT_EQ(FileBytes(DatabaseFile()), before);
}

} // namespace
} // namespace quorlin::test
