/*
 * Drives the library manager's settings, error rows, folder updates, name reconciliation and
 * wizard pages, and checks what each leaves behind. The settings tests write an XML file by hand
 * and read it back through TQuorlinSettingsLibMan, so each begins by replacing the file that the
 * one before left. The library tests build on TLibraryFixture: they make tracks or fill in titles,
 * run an operation, then compare the rows of TITLES, the search results, the missing names or the
 * recorded messages. The wizard test also counts rows with the sqlite3 program, so that the count
 * does not rest on the class under test.
 */
#include "libmanager/UCleanReconciliatorClass.h"
#include "libmanager/UDMWiz.h"
#include "libmanager/UErrorRows.h"
#include "libmanager/UQuorlinSettingsLibManClass.h"
#include "library/ULibraryFixture.h"
#include "platform/desktop/UReplacingFileClass.h"

namespace quorlin::test {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Replaces the whole settings file, so that a switch left out of fMessages is really absent and
// not a leftover. The text goes in unescaped and has to be well-formed elements.
void WriteSettings(const QString& fMessages)
{
    QDir().mkpath(ExtractFilePath(TXMLIO::XMLSettingsFileName()));
    TReplacingFile file(TXMLIO::XMLSettingsFileName());
    // Commit runs only after Write has succeeded. A failed assertion returns from this helper
    // alone; the calling test goes on, already marked as failed.
    ASSERT_TRUE(file.Write(("<?xml version=\"1.0\" encoding=\"utf-8\"?><root><lng>1</lng><messages>" + fMessages +
                            "</messages></root>")
                               .toUtf8()) &&
                file.Commit());
}

TEST(LibManagerSettings, ReadingStopsAtTheFirstMissingSwitch)
{
    // The expected values stand in the order in which the switches are read: dragdrop, deflib,
    // welcome, modlib. The defaults that show through are true, false, true, true.
    struct TCase
    {
        const char* Messages;
        bool Drag, DefLib, Welcome, ModLib;
    };
    // In the second case deflib says Y, yet false is expected, because dragdrop before it is
    // missing. In the third the lower-case n still counts as no, and only modlib, which is absent,
    // keeps its default of true.
    for (const TCase& test :
         {TCase{"<dragdrop>N</dragdrop><deflib>Y</deflib><welcome>N</welcome><modlib>N</modlib>", false, true, false,
                false},
          // Without the first, the later ones keep their defaults as well.
          TCase{"<deflib>Y</deflib><welcome>N</welcome><modlib>N</modlib>", true, false, true, true},
          TCase{"<dragdrop>N</dragdrop><deflib>Y</deflib><welcome>n</welcome>", false, true, false, true}}) {
        SCOPED_TRACE(test.Messages);
        WriteSettings(test.Messages);
        TQuorlinSettingsLibMan settings;
        ASSERT_TRUE(settings.ReadXml());
        EXPECT_EQ(settings.ShowDragMessage, test.Drag);
        EXPECT_EQ(settings.UseDefaultLibary, test.DefLib);
        EXPECT_EQ(settings.ShowWelcomePage, test.Welcome);
        EXPECT_EQ(settings.ShowRefreshLibMessage, test.ModLib);
    }
}

// Reading stops at the absent modlib and still succeeds. Writing must then create that element, as
// well as change the existing welcome from Y to N.
TEST(LibManagerSettings, TheTaggerTipIsWrittenEvenWhereItWasMissing)
{
    WriteSettings("<dragdrop>Y</dragdrop><deflib>N</deflib><welcome>Y</welcome>");
    TQuorlinSettingsLibMan settings;
    ASSERT_TRUE(settings.ReadXml());
    settings.ShowRefreshLibMessage = false;
    settings.ShowWelcomePage = false;
    ASSERT_TRUE(settings.WriteXML());
    EXPECT_EQ(ReadXMLSettingValue("messages//modlib"), "N");
    EXPECT_EQ(ReadXMLSettingValue("messages//welcome"), "N");
}

// A leading bracket goes whether it holds a number or a word, while the years in a folder's name
// stay, since cutting them would give a path that does not exist.
TEST(ErrorRows, OnlyALeadingBracketIsTakenOffTheFile)
{
    EXPECT_EQ(AudioFileOfErrorRow("(12) /m/a.flac"), "/m/a.flac");
    EXPECT_EQ(AudioFileOfErrorRow("/m/Bach (1685-1750)/a.flac"), "/m/Bach (1685-1750)/a.flac");
    EXPECT_EQ(AudioFileOfErrorRow("(Missing) /m/Bach (1685-1750)/a.flac"), "/m/Bach (1685-1750)/a.flac");
    EXPECT_EQ(ErrorLogText({{"/m/Bach (1685-1750)/a.flac", "Bad", "x"}}), "/m/Bach (1685-1750)/a.flac\nBad\nx\n\n");
}

TEST(ErrorRows, DuplicateLinesOfAnyCountBecomeRows)
{
    // Only the count at the very end is taken: the "(X 2)" inside the folder's name remains part
    // of the path, and 12 becomes the number in the message.
    const auto row = DuplicateErrorEntry("/m/Bach (X 2)/a.flac (X 12)");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->File, "/m/Bach (X 2)/a.flac");
    EXPECT_EQ(row->Message, "File duplicated 12 times in this library");
    EXPECT_EQ(row->Value, DuplicateFileValue);
    ASSERT_TRUE(DuplicateErrorEntry("/m/a.flac (X 123)"));
    EXPECT_EQ(DuplicateErrorEntry("/m/a.flac (X 123)")->Message, "File duplicated 123 times in this library");
    EXPECT_FALSE(DuplicateErrorEntry("/m/a.flac"));

    // Two duplicates in /m/a give that folder once, and the result is sorted although /m/b comes
    // first in the input. The row with another value adds no folder.
    EXPECT_THAT(FoldersOfDuplicates({{"/m/b/1.flac", "", "fm"},
                                     {"/m/a/2.flac", "", "fm"},
                                     {"/m/a/3.flac", "", "fm"},
                                     {"/m/c/4.flac", "Other", "x"}}),
                ElementsAre("/m/a", "/m/b"));
    EXPECT_THAT(FoldersOfDuplicates({{"/m/c/4.flac", "Other", "x"}}), IsEmpty());
}

class ContentOperations : public TLibraryFixture
{
protected:
    // The bar shows where folder and file name are divided, so a path split at the wrong place
    // does not compare equal. The fixed order lets two calls be compared as lists.
    QStringList TitlePaths() { return Isql(file, "SELECT FILEDIR || '|' || FILENAME FROM TITLES ORDER BY 1"); }
};

TEST_F(ContentOperations, AnUpdateOfANestedRootTwiceKeepsEachFileOnceForgetsTheGoneAndKeepsTheSearchCurrent)
{
    // The second round runs on the library that the first one left, so its tracks are put back
    // with their first titles before the scan.
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "refresh");
        Track("1.flac", {{etTitle, "Prelude"}});
        Track("Disc 2/2.flac", {{etTitle, "Fugue"}});
        Track("Disc 2/Bonus/3.flac", {{etTitle, "Chaconne"}});
        ASSERT_TRUE(Scan());
        ASSERT_TRUE(library.UpdateScanFolders(full));
        // One file changes its title in place and another disappears, so the search has to drop
        // Fugue and Chaconne as well as gain Toccata.
        Track("Disc 2/2.flac", {{etTitle, "Toccata"}});
        QFile::remove(music + "/Disc 2/Bonus/3.flac");
        ASSERT_TRUE(library.UpdateScanFolders(full));

        EXPECT_THAT(TitlePaths(), testing::UnorderedElementsAre(music + "|1.flac", music + "/Disc 2|2.flac"));
        EXPECT_THAT(library.FTS().Search("Toccata"), testing::Optional(testing::SizeIs(1)));
        // The optional must hold an empty list: the search ran and found nothing, which differs
        // from a search that failed.
        EXPECT_THAT(library.FTS().Search("Fugue"), testing::Optional(IsEmpty()));
        EXPECT_THAT(library.FTS().Search("Chaconne"), testing::Optional(IsEmpty()));
    }
}

TEST_F(ContentOperations, NothingIsDeletedWhileAFolderWithTitlesCannotBeRead)
{
    Track("Disc 1/1.flac");
    Track("Disc 2/2.flac");
    ASSERT_TRUE(Scan());
    const QStringList before = TitlePaths();
    ChooseFolders({music + "/Disc 1", music + "/Disc 2"});
    ASSERT_TRUE(QDir(music + "/Disc 2").removeRecursively());
    QDir().mkpath(music + "/Disc 2"); // an empty mount point of a drive that is away

    for (const bool full : {true, false}) {
        EXPECT_FALSE(library.UpdateScanFolders(full));
        EXPECT_EQ(TitlePaths(), before);
    }
    // As the player refreshes the folders of the titles picked in it.
    EXPECT_FALSE(library.RefreshScanFolders(true));
    EXPECT_EQ(TitlePaths(), before);
    // One message for each of the three refused calls: the full update, the refresh and
    // RefreshScanFolders.
    ASSERT_EQ(messages.Texts.size(), 3);
    for (const QString& text : std::as_const(messages.Texts))
        EXPECT_TRUE(text.contains(music + "/Disc 2")) << text.toStdString();
}

TEST_F(ContentOperations, ARefreshKeepsTheTitlesOfFilesOutOfReachBelowTheFolder)
{
    Track("1.flac");
    Track("Disc 2/2.flac");
    Track("Disc 3/3.flac");
    ASSERT_TRUE(Scan());
    // Disc 2 was a link to a drive that is away now; a file of Disc 3 was deleted.
    ASSERT_TRUE(QDir(music + "/Disc 2").removeRecursively());
    // The link can take the name only once the real folder has gone. Nothing is created at its
    // target, so it leads nowhere.
    ASSERT_TRUE(QFile::link(Scratch("away/Disc 2"), music + "/Disc 2"));
    ASSERT_TRUE(QFile::remove(music + "/Disc 3/3.flac"));

    // Unlike an empty chosen folder, this does not refuse the whole run. Disc 3 can still be read,
    // so its missing file counts as deleted, while the title behind the broken link stays.
    EXPECT_TRUE(library.RefreshScanFolders(true));
    EXPECT_THAT(TitlePaths(), testing::UnorderedElementsAre(music + "|1.flac", music + "/Disc 2|2.flac"));
}

TEST_F(ContentOperations, ReconciliationListsTheNamesThatTheReferenceLacks)
{
    Fill({{{etComposer, "Bach, Johann Sebastian (1685-1750)"}, {etAlbumArtists, "Abbado, Claudio [conductor]"}},
          {{etComposer, "Traditional Irish"}, {etAlbumArtists, "Various artists"}},
          {{etComposer, "Nobody, Known_50% (1900-1990)"}, {etAlbumArtists, "Smith_50%, Jo [piano]"}}});
    // The names' own "%" and "_" must not find other titles.
    Fill({{{etComposer, "Other"}, {etAlbumArtists, "SmithX50Z, Jo"}}}, "/other");

    TCleanReconciliator reconciliator(db);
    ASSERT_TRUE(reconciliator.SetRefDBPath(ProgramDataFolder() + "REFCLASSIC.abs"));
    // Bach and Traditional Irish are found in the reference, which leaves two of the four
    // composers.
    EXPECT_EQ(reconciliator.CheckNames(TCleanReconciliator::TKind::Composers), 2);
    EXPECT_THAT(reconciliator.MissingNames(), ElementsAre("Nobody, Known_50% (1900-1990)", "Other"));
    EXPECT_EQ(ReadWholeFile(TCleanReconciliator::ListFile(TCleanReconciliator::TKind::Composers)),
              "Nobody, Known_50% (1900-1990)\nOther\n");

    EXPECT_EQ(reconciliator.CheckNames(TCleanReconciliator::TKind::AlbumArtists), 2);
    EXPECT_THAT(reconciliator.MissingNames(), ElementsAre("Smith_50%, Jo [piano]", "SmithX50Z, Jo"));
    // The format affects which names match: the same library gives 2 missing before, 3 with "F L",
    // and 2 again with "L, F". Each check therefore starts its list afresh instead of adding to
    // the last.
    reconciliator.ArtistFormat = "F L";
    EXPECT_EQ(reconciliator.CheckNames(TCleanReconciliator::TKind::AlbumArtists), 3);
    reconciliator.ArtistFormat = "L, F";
    ASSERT_EQ(reconciliator.CheckNames(TCleanReconciliator::TKind::AlbumArtists), 2);
    reconciliator.MissingNames();
    const auto folders = reconciliator.FoldersOfMissingNames(TCleanReconciliator::TKind::AlbumArtists);
    ASSERT_TRUE(folders);
    EXPECT_THAT(*folders, ElementsAre("/m", "/other"));
}

TEST_F(ContentOperations, ReconciliationStopsWhenAsked)
{
    Fill({{{etComposer, "Nobody"}}});
    TCleanReconciliator reconciliator(db);
    reconciliator.ToStopPtr = &stop;
    ASSERT_TRUE(reconciliator.SetRefDBPath(ProgramDataFolder() + "REFCLASSIC.abs"));
    // Set after the pointer was handed over, so the flag must be looked at during the check. The
    // result -1 tells a stopped check from one that found 0 names missing.
    stop = true;
    EXPECT_EQ(reconciliator.CheckNames(TCleanReconciliator::TKind::Composers), -1);
    EXPECT_EQ(TCleanReconciliator::KindFromLetter('x'), std::nullopt);
}

TEST(WizardData, PagesInEachLanguageAndSharedPages)
{
    PrepareDataFolder();
    TDMWiz data;
    ASSERT_TRUE(data.Connect(WizardDatabaseFile()));
    for (const QString language : {"EN", "FR"}) {
        const int pages = data.NumberOfPages(language, "LIB");
        // With at least two pages, the first, which must differ between the languages, is never
        // the shared last one.
        ASSERT_GE(pages, 2);
        for (int page = 0; page < pages; ++page) {
            SCOPED_TRACE(page);
            EXPECT_TRUE(data.Body(language, "LIB", page).startsWith("<h2>"));
        }
        // The last page stands for a shared one.
        EXPECT_EQ(data.Body(language, "LIB", pages - 1), data.Body(language, "COMMON", 0));
    }
    EXPECT_NE(data.Body("EN", "LIB", 0), data.Body("FR", "LIB", 0));
    // The shared last page has a row of its own under LIB, so the plain row count equals the
    // number of pages.
    EXPECT_EQ(
        RunWitness("sqlite3", {WizardDatabaseFile(), "SELECT COUNT(*) FROM wizards WHERE LEN = 'FR' AND APP = 'LIB'"})
            .trimmed()
            .toInt(),
        data.NumberOfPages("FR", "LIB"));
    const auto picture = data.GetImages(1);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Type, "svg");
    EXPECT_FALSE(data.GetImages(99));

    // Recording starts only here, so the single message comes from the failed connection.
    const TMessageRecorder messages;
    EXPECT_FALSE(data.Connect(Scratch("none.db3")));
    EXPECT_EQ(messages.Texts.size(), 1);
}

} // namespace

} // namespace quorlin::test
