/*
 * Runs the library's tables, searches, settings and text exports against a database and compares
 * what they leave there with expected rows. Most tests follow one path: Fill takes one list of tag
 * and value pairs for each title, the method under test is called, and Rows returns the result of
 * a query as one string per row, its columns joined by a bar. Titles are numbered from 1 in the
 * order they are filled, and a second Fill goes on counting, so key 2 in folder /m means
 * /m/2.flac. The expected keys therefore depend on the order of the titles in each Fill. Some
 * tests leave out the database and check a value type alone.
 */
#include "ULibraryFixture.h"

#include "library/UIOKeeperClass.h"
#include "library/UNarrowNumbers.h"
#include "library/database/UGenSQL.h"
#include "library/tables/UComposerClass.h"

#include <numeric>

using namespace quorlin;
using namespace quorlin::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Titles without files.
class Tables : public TLibraryFixture
{
};

} // namespace

TEST_F(Tables, CodesGiveTreesAndSelections)
{
    // The three titles differ on purpose: one with codes in its texts, one mostly without, and one
    // with no values, which has to turn up under the unassigned entry.
    Fill({{{etGenre, "(02.01.03) Baroque>Concerto>Concerto grosso"},
           {etInstruments, "(03.02) Keyboards>Piano;Violin"},
           {etEpoque, "(05) Romantic"}},
          {{etGenre, "Jazz"}, {etInstruments, "(03) Keyboards"}, {etEpoque, "Late"}},
          {}});
    // The columns are key, full text, code, parent code and short name. No title carries 02.01
    // alone: that row, with key 3, exists only as the parent of 02.01.03. Jazz has no code, so it
    // gets R and its key in three digits: R002.
    EXPECT_THAT(Rows(library.Genres().SelectAllSQL()),
                ElementsAre("0|( Unassigned )|00.00|00|( Unassigned )", "3|(02.01) Baroque|02.01|00|Baroque",
                            "1|(02.01.03) Baroque>Concerto>Concerto grosso|02.01.03|02.01|Concerto grosso",
                            "2|Jazz|R002|00|Jazz"));
    EXPECT_THAT(Rows(library.Periods().SelectAllSQL()), ElementsAre("0|( Unassigned )", "1|Romantic", "2|Late"));

    // With the generator at 29 the next instrument gets key 30 and the code R030. Setting it to
    // 1029 gives Lute key 1030 and R1030, a code longer than three digits.
    db.ResetGenerator("GEN_INSTRUMENTS_ID", 29);
    ASSERT_TRUE(library.Instruments().RefreshColumn("Harp", {3}));
    db.ResetGenerator("GEN_INSTRUMENTS_ID", 1029);
    ASSERT_TRUE(library.Instruments().RefreshColumn("Lute, (03) Keyboards", {2}));
    // A numeric code finds everything beneath it, so 02 reaches the title under 02.01.03. A
    // made-up code must match whole: R103 finds nothing although R1030 begins with it. An empty or
    // malformed code finds nothing either, while 0 finds the titles that have no entry of that
    // kind, here all three.
    const std::tuple<TEnumTags, QString, QStringList> cases[] = {
        {etGenre, "02", {"/m/1.flac"}},
        {etGenre, "02.01.03", {"/m/1.flac"}},
        {etGenre, "R002", {"/m/2.flac"}},
        {etGenre, "", {}},
        {etGenre, "Rx", {}},
        {etInstruments, "03", {"/m/1.flac", "/m/2.flac"}},
        {etInstruments, "R030", {"/m/3.flac"}},
        {etInstruments, "R1030", {"/m/2.flac"}},
        {etInstruments, "R103", {}},
        {etAlbumArtists, "0", {"/m/1.flac", "/m/2.flac", "/m/3.flac"}}};
    for (const auto& [tag, code, files] : cases)
        EXPECT_EQ(library.TableForTag(tag)->FindFilesFromCode(code), files) << code.toStdString();

    EXPECT_EQ(library.CheckForDuplicateCodes(), "");
    // Code 03 now belongs to two different names, which is what the check reports: the table
    // first, then each name, all ended by a carriage return. Before this, two titles shared (03)
    // Keyboards, and the same name twice is no duplicate.
    ASSERT_TRUE(library.Instruments().RefreshColumn("(03) Keys", {3}));
    EXPECT_EQ(library.CheckForDuplicateCodes(), "Instruments\r(03) Keyboards\r(03) Keys\r");
}

TEST_F(Tables, EveryPanelFollowsEveryOthersSelection)
{
    // The third title stays empty, so each panel starts with three kinds of row: Zèle, été and
    // unassigned.
    QList<TFieldValues> tracks(3);
    for (const TEnumTags tag : LookupKinds) {
        tracks[0].emplace_back(tag, "Zèle");
        tracks[1].emplace_back(tag, "été");
    }
    // Only the first title is rated, which lets the favorites filter below tell it from the
    // second.
    tracks[0].emplace_back(etRating, "4");
    Fill(tracks);
    // The order ignores accents and case, so été stands before Zèle although its key is the higher
    // one.
    EXPECT_THAT(Rows(library.Albums().SelectPanelSQL({})), ElementsAre("0|( Unassigned )", "2|été", "1|Zèle"));

    for (const TEnumTags selected : LookupKinds) {
        const TDBLookup& source = *library.TableForTag(selected);
        // été has key 2 in each lookup table. Genres and instruments are selected by code, so
        // there the key is written R002; the other kinds take the plain number.
        const TTitlesCondition condition =
            source.TitlesWhereSQL(selected == etGenre || selected == etInstruments ? "R002" : "2", "été");
        // The join has to come before WHERE, and it is added only when the condition asks for it.
        // The favorites part for NULL keeps unrated titles, so the second title passes both
        // conditions.
        const QString conditions = (condition.UseTableJoin ? source.TitlesTableJoint() : "") + "\r\nWHERE\r\n" +
                                   condition.SQL + " AND " + titles.PrepareSQLFromSearchFavorites("NULL");
        for (const TEnumTags tag : LookupKinds) {
            // Whichever panel holds the selection, each panel, its own included, must shrink to
            // the single row of été.
            const QStringList rows = Rows(library.TableForTag(tag)->SelectPanelSQL(conditions));
            EXPECT_TRUE(rows.size() == 1 && rows[0].contains("été")) << selected << ' ' << tag;
        }
    }
    // Without a selection, a condition continues the join.
    EXPECT_THAT(Rows(library.AlbumArtists().SelectPanelSQL(" AND " + titles.PrepareSQLFromSearchFavorites("No0"))),
                ElementsAre("Zèle|1"));
}

TEST_F(Tables, SearchesAndLongKeyLists)
{
    QList<TFieldValues> tracks;
    // Pairs of titles share an album, and album names fall as keys rise: titles 1 and 2 are on
    // 9999, titles 3099 and 3100 on 8450. Within a pair the later title has track number 1. An
    // order by key can thus not pass for one by album and track.
    for (int track = 0; track < 3100; ++track)
        tracks.append({{etAlbum, QString::number(9999 - track / 2)}, {etTrackNumber, QString::number(2 - track % 2)}});
    tracks[7] << std::pair(etTitle, "L'ÉTÉ") << std::pair(etYear, "1725");
    Fill(tracks);
    // The list is far longer than the library: only keys 1 to 3100 exist, and the others must be
    // passed over without an error.
    QList<int> keys(100'000);
    std::iota(keys.begin(), keys.end(), 1);
    EXPECT_EQ(titles.Multi(keys)->RecordCount(), 3100);
    EXPECT_EQ(titles.FindFilesFromCode(keys, etAlbum).size(), 3100);
    EXPECT_THAT(titles.FindDirectoriesFromCode(keys, etGenre), IsEmpty());
    EXPECT_TRUE(titles.Multi({})->IsEmpty());
    // Album key 1 is 8450 and key 2 is 8451. The result follows album name and track number, not
    // the order of the keys asked for, so title 3100 with track number 1 comes first.
    const auto albums = titles.MultiCompositionsOrAlbums(etAlbum, {2, 1});
    EXPECT_THAT(DatasetColumnToStrings(*albums), ElementsAre("3100", "3099", "3098", "3097"));
    // The first file of an album is not the one with the lowest track number: 3099 has number 2,
    // and 3100 has number 1.
    EXPECT_EQ(titles.FindFirstFileForAlbumOrCompo(etAlbum, 1), "/m/3099.flac");

    // Both texts must lead to title 8. The first has blanks around it, an apostrophe that SQL has
    // to quote, and small letters against the stored capitals; the second is only a part of the
    // year 1725.
    for (const char* text : {" l'été ", "172"}) {
        titles.SetSearchParameters(text, {"TITLE", "Year"});
        // This builds the statement from the parameters just set and leaves its lines in
        // SQLFromSearch, so it has to run before they are joined and selected.
        titles.PrepareSQLFromSearch();
        ASSERT_TRUE(titles.Select(titles.SQLFromSearch.join('\n')));
        EXPECT_EQ(titles.MasterDataset().RecordCount(), 1);
        EXPECT_EQ(titles.FocusedFileName(), "/m/8.flac");
    }
    ASSERT_TRUE(library.SetSearchParametersNew2("9999") && titles.Select(titles.PrepareSQLFromSearch2()));
    // Titles 1 and 2 share album 9999, so the track number decides: title 2 has number 1 and comes
    // first.
    titles.CorrectSort(titles.MasterDataset(), etAlbum);
    ASSERT_TRUE(titles.MasterDataset().Open());
    EXPECT_THAT(DatasetColumnToStrings(titles.MasterDataset()), ElementsAre("2", "1"));

    // Every title gets a date of its own, one day apart in the order of the keys, so no two titles
    // tie for the last five places.
    db.EXECQuery("UPDATE TITLES SET DATECREATED = DATEADD(NDX DAY TO TIMESTAMP '2000-01-01 12:00')");
    titles.RequeryLastEntries(5);
    EXPECT_EQ(Rows(titles.SQLFromSearch.join('\n')).size(), 5);
}

TEST_F(Tables, ASearchBuffersTheKeysOfExactlyTheTitlesItFinds)
{
    // Found titles in runs of two and of fifty-two, and more runs than one statement inserts.
    QList<TFieldValues> tracks;
    // Remainders 0 and 1 make pairs: titles 1 and 2, then 6 and 7. Titles 301 to 350 are all
    // Zelenka, and 351 and 352 follow as the next regular pair, which makes the run of fifty-two.
    // Altogether there are 70 runs.
    for (int track = 0; track < 400; ++track)
        tracks.append({{etComposer, track % 5 < 2 || (track >= 300 && track < 350) ? "Zelenka" : "Fasch"}});
    Fill(tracks);
    // Asks TITLES itself, without the text index, and so gives an independent answer to compare
    // the buffer with.
    const auto found = [&](const QString& fComposer) {
        return Rows("SELECT NDX FROM TITLES WHERE COMPOSER = '" + fComposer + "' ORDER BY 1");
    };
    const auto buffered = [&] { return Rows("SELECT TITLESNDX FROM SBUFFER ORDER BY 1"); };
    ASSERT_TRUE(library.SetSearchParametersNew2("zelenka"));
    EXPECT_EQ(buffered(), found("Zelenka"));
    // The second search must replace the keys of the first; any Zelenka key left behind would make
    // the lists differ.
    ASSERT_TRUE(library.SetSearchParametersNew2("fasch"));
    EXPECT_EQ(buffered(), found("Fasch"));

    // Titles deleted behind the index's back are not shown.
    ASSERT_TRUE(db.EXECQuery("DELETE FROM TITLES WHERE NDX IN (1, 2, 301)"));
    // All three deleted titles were Zelenka's: 1 and 2 were a whole run, and 301 began the long
    // one. The order is left open because no sort was asked for.
    ASSERT_TRUE(library.SetSearchParametersNew2("zelenka") && titles.Select(titles.PrepareSQLFromSearch2()));
    EXPECT_THAT(DatasetColumnToStrings(titles.MasterDataset()), testing::UnorderedElementsAreArray(found("Zelenka")));
}

TEST_F(Tables, AnIndexWhoseRowsAreNotNumberedByTheirTitlesIsBuiltAgain)
{
    Fill({{{etComposer, "Fasch"}}, {{etComposer, "Zelenka"}}, {{etComposer, "Bach"}}});
    // As another program writes it: each text under its title's key, the rows numbered in their own order.
    const QString file = library.FTS().FTSFileName();
    // The connection is closed before the file is removed, so that the next search has to open the
    // new file and not go on with the old one.
    library.FTS().LiteDM().DisConnect();
    ASSERT_TRUE(QFile::remove(file));
    // The rows get the numbers 1, 2 and 3 in the order written, so Bach is row 1 but title 3. A
    // search that took row numbers for title keys would answer Zelenka with title 3 instead of 2.
    RunWitness("sqlite3", {file, "CREATE VIRTUAL TABLE Lib USING fts4(NDX AS INTEGER,  body, tokenize=unicode61);"
                                 "INSERT INTO Lib (NDX, BODY) VALUES (3, 'Bach'), (1, 'Fasch'), (2, 'Zelenka');"});
    for (const char* composer : {"Zelenka", "Bach", "Fasch"}) {
        ASSERT_TRUE(library.SetSearchParametersNew2(composer));
        EXPECT_EQ(Rows("SELECT TITLESNDX FROM SBUFFER"),
                  Rows(QString("SELECT NDX FROM TITLES WHERE COMPOSER = '%1'").arg(composer)))
            << composer;
    }
    // After the searches each row number equals its title key, so the index was built again and
    // not merely read with more care. IS NOT also counts a row where one side is null.
    EXPECT_THAT(RunWitness("sqlite3", {file, "SELECT count(*) FROM Lib WHERE docid IS NOT NDX"}).trimmed(), "0");
}

TEST_F(Tables, ASearchThatCannotReadTheIndexFailsAndBuffersNoTitle)
{
    Fill({{{etComposer, "Zelenka"}}, {{etComposer, "Zelenka"}}});
    TDBSQLite& index = library.FTS().LiteDM();
    const std::pair<const char*, std::function<void()>> damages[] = {
        // The lists of words, which only a search reads: the index opens, and its titles are counted, as before.
        {"words", [&] { ASSERT_TRUE(index.EXECQuery("UPDATE Lib_segdir SET root = X'0102030405'")); }},
        {"file",
         [&] {
             // The index is closed first, then its file is replaced by bytes that are no SQLite
             // database, so the next use fails on opening.
             index.DisConnect();
             PutFile(library.FTS().FTSFileName(), QByteArray(5000, 'x'));
         }},
    };
    // Each round first restores the index from the damage of the round before. It then makes a
    // search that succeeds, because only a buffer that held two keys can show that the failing
    // search emptied it.
    for (const auto& [damage, harm] : damages) {
        ASSERT_TRUE(library.SynchFTS());
        ASSERT_TRUE(library.SetSearchParametersNew2("zelenka"));
        ASSERT_EQ(Rows("SELECT TITLESNDX FROM SBUFFER").size(), 2);
        harm();
        EXPECT_FALSE(library.SetSearchParametersNew2("zelenka")) << damage;
        // The failed search still counts as a filter, now over an empty buffer, and not as a
        // return to the whole library.
        EXPECT_TRUE(library.FilteringMode()) << damage;
        EXPECT_THAT(Rows("SELECT TITLESNDX FROM SBUFFER"), IsEmpty()) << damage;
        // The reason reaches the error callback, or a message when the file cannot be opened at all.
        EXPECT_THAT(TakeErrors() + std::exchange(messages.Texts, {}), testing::Not(IsEmpty())) << damage;
    }
}

TEST_F(Tables, EditingManyTitlesRekeysThemAndDropsStrays)
{
    Fill({{{etComposer, "A"}, {etAlbum, "X"}}, {{etComposer, "B"}, {etAlbum, "X"}}});
    const TAudioDataWrite edited = MakeRecord({{etComposer, "C"}});
    // The record is written first; RefreshSelectables then gives title 1 its new keys for the tags
    // named. The edited record has no album, so the title loses the one it had.
    ASSERT_TRUE(titles.EditARecord(1, "/m/1.flac", edited));
    ASSERT_TRUE(library.RefreshSelectables({1}, {etComposer, etAlbum, etTitle}, edited));
    // A has no title left and is dropped, and C gets the fresh key 3, not the freed key 1. Album X
    // stays because title 2 still uses it, while title 1 moves to entry 0.
    EXPECT_THAT(Rows("SELECT * FROM COMPOSERS ORDER BY 1"), ElementsAre("2|B", "3|C"));
    EXPECT_THAT(Rows("SELECT * FROM ALBUMS ORDER BY 1"), ElementsAre("0|( Unassigned )", "1|X"));
    EXPECT_THAT(Rows("SELECT COMPOSERNDX, ALBUMNDX FROM TITLES ORDER BY NDX"), ElementsAre("3|0", "2|1"));
    library.CheckMissingMetadata({etAlbum, etTitle});
    EXPECT_THAT(TakeErrors(), ElementsAre("Field Album is empty NULL"));
}

TEST_F(Tables, RememberedNamesGiveTheKeysThatTheDatabaseWould)
{
    ASSERT_TRUE(db.EXECQuery("INSERT INTO COMPOSERS (NDX, COMPOSER) VALUES (7, 'Bach')"));
    TDBLookup& composers = library.Composers();
    // The engine ignores trailing blanks, and nothing else.
    const QStringList names{"Bach ", "bach", " Bach", "bach", "Bach  ", "Händel"};
    // KeyFor adds a row for a name that it does not find, so the order of the names matters: the
    // first pass creates what later ones look up.
    const auto keys = [&] {
        QList<int> found;
        for (const QString& name : names)
            found << composers.KeyFor(name);
        return found;
    };
    // The first pass answers from the remembered names, the second from the table. They agree only
    // if a name added during the first pass was written to the table under the key that was
    // returned.
    composers.RememberNames();
    const QList<int> remembered = keys();
    composers.ForgetNames();
    EXPECT_EQ(remembered, keys());
    EXPECT_EQ(remembered.first(), 7);
    // Six names leave four rows. The trailing blanks fold into Bach with key 7, while a leading
    // blank or a small first letter makes a name of its own.
    EXPECT_THAT(Rows("SELECT COMPOSER FROM COMPOSERS ORDER BY COMPOSER"),
                ElementsAre(" Bach", "Bach", "Händel", "bach"));
}

TEST_F(Tables, ACrossIndexRewritesATableThatHoldsMoreThanItsTitlesName)
{
    useLabel = false;
    Fill({{{etArtist, "A"}}, {{etArtist, "B"}}});
    // Neither row is wanted by a title: both titles have an artist, so entry 0 is idle, and nobody
    // names C. The cross index has to remove both.
    ASSERT_TRUE(db.EXECQuery("INSERT INTO ARTISTS (NDX, ARTIST) VALUES (0, '( Unassigned )')"));
    ASSERT_TRUE(db.EXECQuery("INSERT INTO ARTISTS (NDX, ARTIST) VALUES (99, 'C')"));
    ASSERT_TRUE(library.ReCrossIndexLibrary());
    EXPECT_THAT(Rows("SELECT NDX, ARTIST FROM ARTISTS ORDER BY NDX"), ElementsAre("1|A", "2|B"));
    // The second run starts from a table that already holds exactly the titles' names, and the
    // links must still lead to the right artists.
    ASSERT_TRUE(library.ReCrossIndexLibrary());
    EXPECT_THAT(Rows("SELECT A.ARTIST FROM TITLES T JOIN ARTISTS A ON A.NDX = T.ARTISTNDX ORDER BY T.NDX"),
                ElementsAre("A", "B"));
}

TEST(NarrowNumbers, KeepEveryNumberAcrossTheWideningFromTwoBytesToFour)
{
    // The last number is the first that no longer fits, so the four stored before it, among them
    // -1 and the widest narrow one, have to survive the change.
    const std::vector<int> wideAtTheEnd{-1, 0, 7, TNarrowNumbers::WidestNarrow, TNarrowNumbers::WidestNarrow + 1};
    // 70,000 does not fit in two bytes, so the store is wide from its first number on, and -1 must
    // read back as -1 from the wide form too.
    const std::vector<int> wideAtFirst{70'000, -1, 3};
    const std::vector<int> belowTheNarrowest{5, -2, 65'000, -1};
    for (const std::vector<int>& numbers : {wideAtTheEnd, wideAtFirst, belowTheNarrowest}) {
        TNarrowNumbers stored;
        // Room for two is less than any of the lists needs, so the store also has to grow while it
        // is being filled.
        stored.reserve(2);
        for (const int number : numbers)
            stored.push_back(number);
        std::vector<int> read;
        for (size_t each = 0; each < stored.size(); ++each)
            read.push_back(stored[each]);
        EXPECT_EQ(read, numbers);
    }
}

TEST_F(Tables, ACrossIndexLinksEveryNameOfEveryTitle)
{
    // More links than one statement writes, and some over.
    QList<TFieldValues> tracks;
    QStringList wanted;
    // 70 titles with two album artists each make 140 links. The soloists repeat every five titles
    // and Choir is on all of them, so the links share few names.
    for (int title = 1; title <= 70; ++title) {
        const QString soloist = QString("Soloist %1").arg(title % 5);
        tracks << TFieldValues{{etAlbumArtists, soloist + "\r\nChoir"}, {etInstruments, "Organ"}};
        wanted << QString("%1|%2").arg(title).arg(soloist) << QString("%1|Choir").arg(title);
    }
    Fill(tracks);
    QStringList links = Rows("SELECT X.TITLENDX, A.ALBUMARTIST FROM ALBUMARTIST_TITLES X JOIN ALBUMARTISTS A ON "
                             "A.NDX = X.ALBUMARTISTNDX");
    // The query gives no order and the wanted rows are in title order, so both are sorted as text
    // before they are compared.
    links.sort();
    wanted.sort();
    EXPECT_EQ(links, wanted);
    // Two equal counts prove that each title is linked to Organ, and none of them twice.
    EXPECT_THAT(Rows("SELECT COUNT(*), COUNT(DISTINCT X.TITLENDX) FROM INSTRUMENT_TITLES X JOIN INSTRUMENTS I ON "
                     "I.NDX = X.INSTRUMENTNDX WHERE I.INSTRUMENT = 'Organ'"),
                ElementsAre("70|70"));
}

TEST_F(Tables, OnlyABareNameGetsItsRole)
{
    // The name stands in three settings: alone on a line beside another artist, as the beginning
    // of a longer name, and with a role already. Only the first may change.
    Fill({{{etAlbumArtists, "Choir\r\nJane Doe"}},
          {{etAlbumArtists, "Jane Doerr"}},
          {{etAlbumArtists, "Jane Doe [piano]"}}});
    const TNonCleanArtist artist = titles.AllFilesWithNonCleanArtist("Jane Doe [soprano]");
    EXPECT_THAT(artist.Files, ElementsAre("/m/1.flac"));
    // Fullname carries the name as the search found it into the update, which replaces it only
    // where it fills a whole line.
    ASSERT_TRUE(titles.SQLUpdateAlbumArtist(artist.Fullname, "Jane Doe [soprano]"));
    EXPECT_THAT(Rows("SELECT ALBUMARTIST FROM TITLES ORDER BY NDX"),
                ElementsAre("Choir\r\nJane Doe [soprano]", "Jane Doerr", "Jane Doe [piano]"));
    // The lookup table follows: plain Jane Doe is gone, since no title carries it any more.
    EXPECT_THAT(Rows("SELECT ALBUMARTIST FROM ALBUMARTISTS ORDER BY 1"),
                ElementsAre("Choir", "Jane Doe [piano]", "Jane Doe [soprano]", "Jane Doerr"));
    EXPECT_THAT(library.FTS().Search("soprano"), testing::Optional(ElementsAre(1)));
}

TEST_F(Tables, PortablePathsChangeOnlyAtTheirBeginning)
{
    // The folder name occurs at the beginning, at the beginning and again further in, as the start
    // of the longer name Musical, and only in the middle.
    for (const char* folder : {"/usb/Music", "/usb/Music/usb/Music/A", "/usb/Musical", "/home/usb/Music"})
        Fill({{{etPictureFileName, QString(folder) + "/c.jpg"}}}, folder);
    titles.PortableDriveLetter = "/usb";
    ASSERT_TRUE(library.MakePathsPortable("/usb") && titles.PortablePicturesFinal());
    // This changes usb in FILEDIR alone: /home/usb/Music becomes /home/stick/Music while its
    // picture path stays. Paths that are already relative keep their inner usb.
    ASSERT_TRUE(library.ChangePathToRelative("usb", "stick"));
    EXPECT_THAT(Rows("SELECT FILEDIR, PICTUREFILENAME FROM TITLES ORDER BY NDX"),
                ElementsAre("../Music|../Music/c.jpg", "../Music/usb/Music/A|../Music/usb/Music/A/c.jpg",
                            "/stick/Musical|../Musical/c.jpg", "/home/stick/Music|/home/usb/Music/c.jpg"));
}

TEST_F(Tables, ATitleLongerThanTheEngineCanJoinIsIndexedWhole)
{
    // The division drops the remainder, so a length of 2000 gives 333 words of six characters,
    // 1998 in all.
    const auto words = [](int fLength) { return QString("lorem ").repeated(fLength / 6); };
    TFieldValues values{{etComments, words(2000)},
                        {etAlbumArtists, words(2000)},
                        {etInstruments, words(1000)},
                        {etcust6, words(240) + "Zelenka"}};
    for (const TEnumTags tag : {etTitle, etArtist, etAlbum, etComposition})
        values.emplace_back(tag, words(500));
    for (const TEnumTags tag :
         {etComposer, etGenre, etEpoque, etGrouping, etPublisher, ettech, etcust1, etcust2, etcust3, etcust4, etcust5})
        values.emplace_back(tag, words(250));
    Fill({values});
    // The values add up to 9,937 characters. This check keeps the test meaningful should the
    // lengths be changed; the word sought occurs once, in etcust6.
    ASSERT_GT(titles.FTSText(1).size(), 9000);
    ASSERT_TRUE(library.SynchFTS());
    EXPECT_THAT(library.FTS().Search("zelenka"), testing::Optional(ElementsAre(1)));
}

TEST_F(Tables, ExportKeepsItsColumns)
{
    Fill({{{etTitle, "a\tb"}, {etArtist, "c\nd"}, {etAlbum, "É"}, {etInstruments, "e\r\nf"}}});
    ASSERT_TRUE(library.DumpDBToText(Scratch("all.txt")) && library.DumpDBAlbumsToText(Scratch("albums.txt")));
    const QStringList lines = QString::fromUtf8(FileBytes(Scratch("all.txt"))).split('\n');
    // Three pieces are the heading, the single title, and the empty text after the last line end.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].count('\t'), 32);
    EXPECT_EQ(lines[1].count('\t'), 32);
    // The tab inside the title becomes a blank and the line break inside the artist a semicolon,
    // so no value can add a column or a line. Both lines have 32 tabs, that is 33 columns.
    EXPECT_TRUE(lines[1].startsWith("1\ta b\t0\tc;d\tÉ\t") && lines[1].endsWith("\t/m/1.flac"));
    EXPECT_EQ(FileBytes(Scratch("albums.txt")), "É\n");
    // The folder does not exist, and the export must report that by its result.
    EXPECT_FALSE(library.DumpDBToText(Scratch("no/folder.txt")));
}

TEST_F(Tables, ScreenSettingsKeepTheRootPathWithoutALayout)
{
    TIOKeeperClass keeper(db);
    EXPECT_EQ(keeper.LoadColumnsSettings().Settings.LinesClassical, "YY@etComposer;etComposition@etTitle");
    // The path holds characters that mean something in markup, and a bar, and must come back
    // unchanged. Storing it alone must not count as a saved layout, so the defaults stay in use.
    ASSERT_TRUE(TIOKeeperClass::SetRootPath(db, "/é & <b>|/c"));
    EXPECT_EQ(TIOKeeperClass::GetRootPath(db), "/é & <b>|/c");
    EXPECT_FALSE(keeper.LoadColumnsSettings().HasLayout);

    ASSERT_TRUE(TIOKeeperClass::Reset(db));
    EXPECT_EQ(keeper.LoadGridSetting(), "");
    // Zero bytes are ordinary content here: all three must return, not an empty value cut at the
    // first one.
    ASSERT_TRUE(keeper.SaveGridSetting(QByteArray(3, 0)) && keeper.SaveColumnsSettings({.panelorder = "etAlbum"}));
    EXPECT_EQ(keeper.LoadGridSetting(), QByteArray(3, 0));
    EXPECT_TRUE(keeper.LoadColumnsSettings().HasLayout);
    ASSERT_TRUE(TIOKeeperClass::ClearData(db));
    EXPECT_FALSE(keeper.LoadColumnsSettings().HasLayout);
}

TEST(Composer, DisplayShowsWhatIsKnown)
{
    // The flag after the year of birth marks it as approximate and puts a c before it.
    EXPECT_EQ((TComposer{1, "Doe", "Jane", 1702, true, 1761}.Display()), "Doe, Jane (c1702-1761)");
    // Without a last name the comma goes too, and a year of birth of 0 is shown as a question
    // mark.
    EXPECT_EQ((TComposer{1, "", "Jane", 0, false, 1761}.Display()), "Jane (?-1761)");
}

TEST_F(Tables, TitlesAreFoundAndDeletedByFolderKeyCoverAndAlbumArtist)
{
    Fill({{{etAlbumArtists, "Anna Roth"}, {etAlbum, "Été"}}, {{etAlbumArtists, "Nina Berg"}, {etAlbum, "Été"}}, {}});
    Fill({{{etAlbum, "Hiver"}}}, "/n");
    EXPECT_THAT(titles.ListAllFoldersInLib(), testing::UnorderedElementsAre("/m", "/n"));
    EXPECT_TRUE(titles.DirInLib("/m"));
    // A folder counts only if titles lie in it directly; being below a known folder is not enough.
    EXPECT_FALSE(titles.DirInLib("/m/sub"));

    // The stray sign after the name must not keep title 1 from being found, and blanks alone must
    // find nobody rather than everybody.
    EXPECT_THAT(titles.SearchAlbumArtist("Roth<"), ElementsAre(1));
    EXPECT_THAT(titles.SearchAlbumArtist("  "), IsEmpty());
    EXPECT_THAT(Rows(TDBTitles::SQLSelectFileNameFromAlbumArtist("Nina Berg")), ElementsAre("/m|2.flac"));
    EXPECT_THAT(Rows(TAlbumArtists::SQlPickFromEditForm("ANNA")), ElementsAre("Anna Roth"));

    const int album = db.SelectValue("SELECT NDX FROM ALBUMS WHERE ALBUM = 'Été'").toInt();
    // Neither title of the album has a cover, so both are selected by the placeholder's checksum
    // and none by another.
    ASSERT_TRUE(titles.SelectManyRecords(album, "ALBUM", NoCoverMD5));
    EXPECT_EQ(titles.MasterDataset().RecordCount(), 2);
    ASSERT_TRUE(titles.SelectManyRecords(album, "ALBUM", "other"));
    EXPECT_TRUE(titles.MasterDataset().IsEmpty());

    // Key 4 is the only title in /n. The folder disappears with it, as folders are known only
    // through their titles.
    ASSERT_TRUE(titles.DeleteRecordFromKey(4));
    EXPECT_FALSE(titles.DirInLib("/n"));
    EXPECT_EQ(db.RecordsCount("TITLES"), 3);
}

TEST_F(Tables, CoversKeepTheirPlaceholderUnlessAllGoAndKeysFillTheScratchList)
{
    TDBCovers& covers = library.Covers();
    ASSERT_TRUE(covers.Insert("abc", "jpg", MakePicture(Qt::red)));
    // Empty removes the inserted cover but leaves the placeholder, a row this test never inserted;
    // EmptyAll takes that one too.
    ASSERT_TRUE(covers.Empty());
    EXPECT_THAT(Rows("SELECT MD5 FROM COVERS"), ElementsAre(NoCoverMD5));
    ASSERT_TRUE(covers.EmptyAll());
    EXPECT_THAT(Rows("SELECT MD5 FROM COVERS"), IsEmpty());

    TDataset keys(db.Connection());
    // Key 7 comes twice and must be stored once. The 99 put into IDS beforehand must vanish, so
    // the list is replaced and not extended.
    keys.Assign({{7}, {3}, {7}});
    ASSERT_TRUE(db.EXECQuery("INSERT INTO IDS (NDX) VALUES (99)"));
    ASSERT_TRUE(covers.FillUpAlbumCompoNDX(keys));
    EXPECT_THAT(Rows("SELECT NDX FROM IDS ORDER BY NDX"), ElementsAre("3", "7"));
}

TEST_F(Tables, ReferenceArtistsAreListedFromTheReferenceData)
{
    TSQLiteDM reference;
    ASSERT_TRUE(reference.CreateDatabaseAndConnect(Scratch("ref.db3")));
    // NDX is left out of the insert below because SQLite numbers an INTEGER PRIMARY KEY by itself.
    reference.DBobj.EXECQuery("CREATE TABLE REFALBUMARTISTS (NDX INTEGER PRIMARY KEY, FULLNAME)");
    reference.DBobj.EXECQuery("INSERT INTO REFALBUMARTISTS (FULLNAME) VALUES ('Anna Roth'), ('Nina Berg')");
    EXPECT_THAT(TDBTitles::ListAllCleanArtist(reference.DBobj), ElementsAre("Anna Roth", "Nina Berg"));
}

TEST(Composer, TheWholeTextIsTheLastName)
{
    // The comma does not split the text: all of it, without the outer blanks, becomes the last
    // name. An empty text gives a substitute last name but an empty display text.
    const std::tuple<QString, QString, QString> cases[] = {{"  Bach, Johann ", "Bach, Johann", "Bach, Johann"},
                                                           {"", "<Unknown>", ""}};
    for (const auto& [text, lastName, display] : cases) {
        // The composer starts with other values, so the comparison also shows that key, first name
        // and year of birth are reset.
        TComposer composer{5, "Old", "Name", 1700};
        composer.Analize(text);
        EXPECT_EQ(
            std::tuple(composer.NDX, composer.LASTNAME, composer.FIRSTNAME, int(composer.BORN), composer.IODISPLAY),
            std::tuple(-1, lastName, QString(), 0, display))
            << text.toStdString();
    }
}
