/*
 * Edits the tags of two real audio files and checks that files, title rows, composer table and
 * search index change together. Each save follows a ReadForEdit of the same files, and Undo then
 * takes the last save back. What the files hold is read through the Mutagen helpers and what the
 * library holds through direct queries, so neither check rests on what Save reports. The later
 * tests break one step on purpose, by permissions, a stop or a truncated file, and look at what
 * the other file and the rows still hold.
 */
#include "browser/UBrowserFixture.h"

#include "browser/UTitleEditsClass.h"

#include <QFile>
#include <QFileInfo>

using namespace quorlin;
using namespace quorlin::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Two real files in the library.
class TitleEdits : public TBrowserFixture
{
protected:
    void SetUp() override
    {
        TBrowserFixture::SetUp();
        first = Track("1.flac", {{etComposer, "Bach"}, {etTitle, "Air"}});
        second = Track("2.flac", {{etComposer, "Bach"}, {etTitle, "Gigue"}});
        ASSERT_TRUE(Scan());
        // The keys exist only after the scan. The check for keys above 0 stops a test whose files
        // were not found in the library.
        files = {{titles.FindNdxFromFile(first), first}, {titles.FindNdxFromFile(second), second}};
        ASSERT_TRUE(files[0].Key > 0 && files[1].Key > 0);
    }
    QStringList Composers()
    {
        // Pairs the composer text in the title's row with the text of the composer row that its
        // key points to. "Bach|Bach" means both agree; a title whose key points nowhere drops out
        // of the join and shortens the list.
        return Rows("SELECT T.COMPOSER || '|' || C.COMPOSER FROM TITLES T JOIN COMPOSERS C "
                    "ON C.NDX = T.COMPOSERNDX ORDER BY T.FILENAME");
    }

    QString first, second;
    QList<TTitleFile> files;
    TTitleEdits edits{library, library.Tagger()};
};

} // namespace

TEST_F(TitleEdits, AnEditReachesFilesAndLibraryAndUndoRestoresBoth)
{
    MutagenWrite(first, {{"DISCNUMBER", {"2"}}, {"ALBUMARTIST", {"Consort"}}});
    const TWitnessTags before = MutagenTags(first);
    ASSERT_TRUE(edits.ReadForEdit(files));
    const TAudioDataWrite edit = MakeRecord({{etComposer, "Händel"}});
    const TTitleEdits::TSaved saved = edits.Save(files, edit);
    EXPECT_THAT(saved.Keys, ElementsAre(files[0].Key, files[1].Key));
    EXPECT_THAT(saved.Failed, IsEmpty());
    EXPECT_EQ(MutagenTags(first).value("COMPOSER"), QStringList{"Händel"});
    EXPECT_EQ(MutagenTags(second).value("TITLE"), QStringList{"Gigue"}); // unflagged fields stay
    EXPECT_THAT(Composers(), ElementsAre("Händel|Händel", "Händel|Händel"));
    // No title uses "Bach" any more, so its row must have left the composer table.
    EXPECT_THAT(Rows("SELECT COMPOSER FROM COMPOSERS ORDER BY 1"), ElementsAre("Händel"));
    EXPECT_THAT(library.FTS().Search("Händel"),
                testing::Optional(testing::UnorderedElementsAre(files[0].Key, files[1].Key)));

    ASSERT_TRUE(edits.CanUndo());
    EXPECT_EQ(edits.Undo(), TSetEnumTags{etComposer});
    EXPECT_FALSE(edits.CanUndo());
    EXPECT_EQ(MutagenTags(first), before); // what the file held under other names stays as it was
    EXPECT_THAT(Composers(), ElementsAre("Bach|Bach", "Bach|Bach"));
    EXPECT_THAT(library.FTS().Search("Händel"), testing::Optional(IsEmpty()));
    EXPECT_TRUE(edits.Undo().IsEmpty()); // nothing left to undo
}

TEST_F(TitleEdits, UndoGivesBackTheFilesAsTheyWereStored)
{
    // These stored forms say more than a year or a number does. An undo that wrote back 1994 and 3
    // would lose "1994-05-02" and "03" and fail the comparison.
    MutagenWrite(first, {{"DATE", {"1994-05-02"}}, {"DISCNUMBER", {"2"}}, {"TRACKNUMBER", {"03"}}});
    const TWitnessTags before = MutagenTags(first);
    ASSERT_TRUE(edits.ReadForEdit(files));
    const TTitleEdits::TSaved saved =
        edits.Save(files, MakeRecord({{etYear, "1999"}, {etCDNumber, "3"}, {etTrackNumber, "4"}}));
    ASSERT_THAT(saved.Failed, IsEmpty());
    // Without this, a save that wrote nothing would let the comparison after the undo pass.
    ASSERT_NE(MutagenTags(first), before);
    edits.Undo();
    EXPECT_EQ(MutagenTags(first), before);
}

TEST_F(TitleEdits, OnlyWrittenFilesAreRekeyed)
{
    ASSERT_TRUE(edits.ReadForEdit(files));
    QFile::setPermissions(second, QFile::ReadOwner);
    // The folder is closed too, so that the second file cannot be replaced by a new one beside it.
    // The first file stays writable itself and is still saved.
    QFile::setPermissions(music, QFile::ReadOwner | QFile::ExeOwner);
    const TTitleEdits::TSaved saved = edits.Save(files, MakeRecord({{etComposer, "Händel"}}));
    QFile::setPermissions(music, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(second, QFile::ReadOwner | QFile::WriteOwner);
    TakeErrors();
    messages.Texts.clear();
    EXPECT_THAT(saved.Keys, ElementsAre(files[0].Key));
    EXPECT_THAT(saved.Failed, ElementsAre(second));
    EXPECT_THAT(Composers(), ElementsAre("Händel|Händel", "Bach|Bach"));

    // After a stop, the rest keep their files and rows.
    ASSERT_TRUE(edits.ReadForEdit(files));
    // The callback's number counts from 1: it answers true for the first file and false for the
    // second, so one file is written and the save stops before the other.
    const TTitleEdits::TSaved stopped = edits.Save(files, MakeRecord({{etComposer, "Telemann"}}),
                                                   [](const QString&, qsizetype fNumber) { return fNumber < 2; });
    EXPECT_TRUE(stopped.Stopped);
    EXPECT_THAT(stopped.Keys, ElementsAre(files[0].Key));
    EXPECT_THAT(Composers(), ElementsAre("Telemann|Telemann", "Bach|Bach"));
}

TEST_F(TitleEdits, AFileThatCannotBeReadKeepsItsRow)
{
    // Ten bytes are too few for a readable audio file. The refresh must name the file and leave
    // its row alone, and one such file is enough for ReadForEdit to refuse the whole list.
    ASSERT_TRUE(QFile::resize(second, 10));
    EXPECT_THAT(edits.RefreshRowsFromFiles(files), ElementsAre(second));
    TakeErrors();
    EXPECT_THAT(Rows("SELECT TITLE FROM TITLES ORDER BY FILENAME"), ElementsAre("Air", "Gigue"));
    EXPECT_FALSE(edits.ReadForEdit(files));
}

TEST_F(TitleEdits, AnIndexTextThatCouldNotFollowItsRowIsMendedByTheNextRepair)
{
    // The library's row is committed and the index's text is not: as after a kill or a full disk between the two.
    const QString libraryFolder = QFileInfo(file).path();
    const auto writable = QFile::permissions(libraryFolder);
    library.SetCallBack_Progress([&](const QString&) {
        QFile::setPermissions(libraryFolder, QFile::ReadOwner | QFile::ExeOwner); // no journal can be made there
    });
    ASSERT_TRUE(edits.ReadForEdit({files[0]}));
    const TTitleEdits::TSaved saved = edits.Save({files[0]}, MakeRecord({{etTitle, "Sarabande"}}));
    // The callback goes before the permissions come back. It would otherwise close the folder
    // again at the next progress report.
    library.SetCallBack_Progress({});
    QFile::setPermissions(libraryFolder, writable);
    TakeErrors();
    // The file counts as failed although its row was written, because the index did not follow: a
    // search for "Air" still finds the title now called "Sarabande".
    EXPECT_THAT(saved.Failed, ElementsAre(first));
    ASSERT_THAT(Rows("SELECT TITLE FROM TITLES ORDER BY FILENAME"), ElementsAre("Sarabande", "Gigue"));
    ASSERT_THAT(library.FTS().Search("Air"), testing::Optional(ElementsAre(files[0].Key)));

    // The row and the file agree, so no refresh would store the title again: the repair must see it.
    ASSERT_TRUE(library.ReconcileFTS());
    EXPECT_THAT(library.FTS().Search("Sarabande"), testing::Optional(ElementsAre(files[0].Key)));
    EXPECT_THAT(library.FTS().Search("Air"), testing::Optional(IsEmpty()));
    EXPECT_THAT(library.FTS().Search("Gigue"), testing::Optional(ElementsAre(files[1].Key)));
    EXPECT_THAT(library.FTS().UnsureKeys(), testing::Optional(IsEmpty()));
}
