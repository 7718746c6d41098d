/*
 * Drives a TFileTrackStore over real audio files and checks that what it writes it can also take
 * back. SetUp loads two tagged files as rows 0 and 1; the tests change rows, then read the files
 * again with ReadRecord or with mutagen, which does not share the store's code. One step of undo
 * is held at a time, and files that could not be restored stay in it for another try. Failures
 * reach the user as messages, which the fixture records. Saved grids, the refresh of rows and the
 * flavor trees are covered as well.
 */
#include "support/UAudioFixtures.h"
#include "support/UTestSupport.h"

#include "foundation/UFirstStart.h"
#include "platform/desktop/UFolders.h"
#include "tagger/UFileTrackStoreClass.h"
#include "tagger/UFlavorContentClass.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include <sys/wait.h>
#include <unistd.h>

namespace quorlin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FileTrackStore : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test's body from running on a folder that is not ready.
        ASSERT_THAT(PrepareDataFolder(), IsEmpty());
        // Each title is the file's own name, so a mix-up of rows shows. The "%26" looks like an
        // escape and must stay as the three characters it is.
        for (const char* name : {"1.flac", "2.mp3"})
            Files.append(MakeAudioFile(Scratch(name), {{etTitle, name}, {etRating, "80"}, {etComments, "a %26 b"}}));
        for (const QString& file : Files) {
            TAudioDataRead row = ReadRecord(file);
            row.FilePath = file;
            Store.Table.InsertARecord(row);
        }
    }

    // Reads the titles from the files, not from the table, so a change that reached only the grid
    // does not count.
    QStringList Titles() const
    {
        QStringList titles;
        for (const QString& file : Files)
            titles.append(ReadRecord(file)[etTitle]);
        return titles;
    }

    // Declared before the store, so it is in place when the store is made and is taken down after
    // the store is gone.
    TMessageRecorder Messages;
    QStringList Files;
    TFileTrackStore Store;
};

TEST_F(FileTrackStore, UndoPutsBackExactlyWhatWasRead)
{
    const TTagValues before = ReadRecord(Files[1]).TagValues;
    Store.ChangeRows({0, 1}, [](int, TAudioDataWrite& fRecord) {
        fRecord.Modify(etTitle, "changed");
        fRecord.Modify(etRating, "20");
        fRecord.Modify(etComments, "&");
    });
    EXPECT_THAT(Titles(), ElementsAre("changed", "changed"));
    // A change that writes nothing, such as a cancelled edit, leaves the undo as it was.
    Store.ChangeRows({0}, [](int, TAudioDataWrite&) {});
    // The count is of files, not of calls: one call changed two rows.
    ASSERT_EQ(Store.UndoCount(), 2);

    EXPECT_THAT(Store.Undo(), ElementsAre(0, 1));
    EXPECT_EQ(ReadRecord(Files[1]).TagValues, before);
    // Undo brings the row in the table back too, not just the file.
    EXPECT_EQ(Store.Table[1][etComments], "a %26 b");
    EXPECT_THAT(Titles(), ElementsAre("1.flac", "2.mp3"));
    EXPECT_FALSE(Store.CanUndo());
}

TEST_F(FileTrackStore, StopEndsAChangeAfterTheCurrentFile)
{
    // The second callable ends the change by returning true. It does so at number 1, when row 0 is
    // written and row 1 is not.
    const QList<int> done = Store.ChangeRows(
        {0, 1}, [](int, TAudioDataWrite& fRecord) { fRecord.Modify(etTitle, "changed"); },
        [](const QString&, qsizetype fNumber) { return fNumber == 1; });
    EXPECT_THAT(done, ElementsAre(0));
    EXPECT_THAT(Titles(), ElementsAre("changed", "2.mp3"));
    // The step holds just the file that was written before the stop.
    EXPECT_EQ(Store.UndoCount(), 1);
}

TEST_F(FileTrackStore, AFileThatCannotBeWrittenIsListedAndStaysToBeUndone)
{
    Store.ChangeRows({0, 1}, [](int, TAudioDataWrite& fRecord) { fRecord.Modify(etTitle, "changed"); });
    QFile::setPermissions(Files[0], QFile::ReadOwner);
    // Undo returns the rows it restored. Row 1 does not suffer from the failure of row 0, which
    // alone stays in the step.
    EXPECT_THAT(Store.Undo(), ElementsAre(1));
    EXPECT_EQ(Store.UndoCount(), 1);
    EXPECT_THAT(Messages.Texts.join('\n').toStdString(), testing::HasSubstr(Files[0].toStdString()));
    QFile::setPermissions(Files[0], QFile::ReadOwner | QFile::WriteOwner);
    // The second call has only the remaining file to do, and the step is then complete.
    EXPECT_THAT(Store.Undo(), ElementsAre(0));
    EXPECT_THAT(Titles(), ElementsAre("1.flac", "2.mp3"));
}

TEST_F(FileTrackStore, UndoBringsBackACoverThatAChangeReplacedOrRemoved)
{
    const QString file = MakeAudioFile(Scratch("3.flac"), {{etTitle, "3"}}, MakePicture(Qt::red));
    TAudioDataRead row = ReadRecord(file);
    row.FilePath = file;
    Store.Table.InsertARecord(row);
    const QString blue = PutFile(Scratch("blue.jpg"), MakePicture(Qt::blue));
    // Asks mutagen anew at each call, so the same lambda serves before and after an undo.
    const auto pictures = [&] { return MutagenTags(file).value("pictures"); };

    Store.ChangeRows({2}, [&](int, TAudioDataWrite& fRecord) {
        // The path alone would make the file name the picture; EmbedCover has the picture itself
        // stored in it.
        fRecord.Modify(etPictureFileName, blue);
        fRecord.EmbedCover = true;
    });
    EXPECT_THAT(pictures(), ElementsAre(PictureKey(MakePicture(Qt::blue))));
    Store.Undo();
    EXPECT_THAT(pictures(), ElementsAre(PictureKey(MakePicture(Qt::red))));

    Store.ChangeRows({2}, [&](int, TAudioDataWrite& fRecord) {
        fRecord.Modify(etPictureFileName, {});
        fRecord.RemoveCover = true;
    });
    EXPECT_THAT(pictures(), IsEmpty());
    Store.Undo();
    EXPECT_THAT(pictures(), ElementsAre(PictureKey(MakePicture(Qt::red))));
    // The file held its cover without naming one, so the undo must not leave a name behind.
    EXPECT_EQ(ReadRecord(file)[etPictureFileName], QString());
}

TEST_F(FileTrackStore, TheUndoOfACoverChangeKeepsThePicturesOnDiskOnlyUntilItsStepGoes)
{
    // What programs that were killed left behind goes; what a running one holds stays.
    const QDir root(InternetCacheFolder() + "undo");
    // "left" has no lock beside it and so counts as abandoned, while "running" gets one that this
    // test holds to its end.
    ASSERT_TRUE(root.mkpath("left/behind") && root.mkpath("running"));
    QLockFile running(root.filePath("running.lock"));
    ASSERT_TRUE(running.tryLock(0));
    // A program killed while it held a lock without a folder, and the lock by which it was taking away another.
    if (const pid_t child = ::fork(); child == 0) {
        // Leaving by _exit skips the destructors of the lock files, so both stay on disk with the
        // id of a process that has ended, as after a kill.
        QLockFile alone(root.filePath("alone.lock"));
        QLockFile removal(root.filePath("other.lock.rmlock"));
        ::_exit(alone.tryLock(0) && removal.tryLock(0) ? 0 : 1);
    } else {
        int status = 0;
        // Waiting also reaps the child; until then its id would still belong to a process.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_EQ(status, 0);
        ASSERT_TRUE(QFile::exists(root.filePath("alone.lock")));
    }
    // And one killed before it wrote its id into the lock, some time ago.
    QFile empty(PutFile(root.filePath("empty.lock"), ""));
    // The time can be set only while the file is open.
    ASSERT_TRUE(empty.open(QIODevice::ReadWrite) &&
                empty.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
    empty.close();

    const QString file = MakeAudioFile(Scratch("3.flac"), {{etTitle, "3"}}, MakePicture(Qt::red));
    TAudioDataRead row = ReadRecord(file);
    row.FilePath = file;
    Store.Table.InsertARecord(row);
    // Rows 0 and 1 never had a picture, so a removal has something to take away in row 2 alone.
    const auto removeCovers = [&] {
        Store.ChangeRows({0, 1, 2}, [&](int, TAudioDataWrite& fRecord) {
            fRecord.Modify(etPictureFileName, {});
            fRecord.RemoveCover = true;
        });
    };
    // The store keeps its pictures in a folder named by the id of the process, with the lock of
    // that name beside it.
    const QDir kept(root.filePath(QString::number(QCoreApplication::applicationPid())));
    removeCovers();
    EXPECT_FALSE(ReadRecord(file).IsCoverEmbedded);
    // The fixture's store is older than the leftovers, so their removal is not the work of its
    // constructor.
    EXPECT_THAT(root.entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                testing::UnorderedElementsAre(kept.dirName(), "running"));
    EXPECT_THAT(root.entryList(QDir::Files), testing::UnorderedElementsAre(kept.dirName() + ".lock", "running.lock"));
    // Only the file that had pictures needs them kept.
    const QStringList keptFiles = kept.entryList(QDir::Files);
    ASSERT_EQ(keptFiles.size(), 1);
    const QString keptFile = kept.filePath(keptFiles[0]);
    // The kept file holds the picture whole and something more, hence a bound instead of an exact
    // size.
    EXPECT_GT(QFileInfo(keptFile).size(), MakePicture(Qt::red).size());
    // Pictures that someone took away from the cache are missed, and the step stays to be undone.
    const QByteArray pictures = FileBytes(keptFile);
    ASSERT_TRUE(QFile::remove(keptFile));
    // Row 2 is the only one in the step, so with its pictures gone no row is restored and the list
    // is empty.
    EXPECT_THAT(Store.Undo(), IsEmpty());
    EXPECT_THAT(Messages.Texts.join('\n').toStdString(), testing::HasSubstr(file.toStdString()));
    EXPECT_TRUE(Store.CanUndo());
    PutFile(keptFile, pictures);
    // The file's name is looked for again below, and the old message must not satisfy that check.
    Messages.Texts.clear();
    Store.Undo();
    EXPECT_THAT(MutagenTags(file).value("pictures"), ElementsAre(PictureKey(MakePicture(Qt::red))));
    // With the step undone nothing needs the pictures, and their folder goes.
    EXPECT_FALSE(kept.exists());

    // Where they cannot be kept, the file keeps its cover, and the failure is listed.
    PutFile(kept.path(), "in the way");
    // A plain file now has the name that the folder needs, so the pictures have nowhere to go. The
    // removal must then not happen, since it could not be undone.
    removeCovers();
    EXPECT_TRUE(ReadRecord(file).IsCoverEmbedded);
    EXPECT_THAT(Messages.Texts.join('\n').toStdString(), testing::HasSubstr(file.toStdString()));
    EXPECT_FALSE(Store.CanUndo());
}

TEST_F(FileTrackStore, ASavedGridComesBackWholeAndABadFileChangesNothing)
{
    // The long title is put into the table only. It comes back below just when the grid saves its
    // own values instead of reading the files again.
    TAudioDataRead edited = Store.Table[0];
    edited[etTitle] = QString(300, 't');
    Store.Table.EditARecord(0, edited);
    Store.Table.SetRowStatuses(1, {ecstFound, ecstManual, ecstNotFound});
    const QString file = Scratch("grid.bak");
    ASSERT_EQ(Store.SaveGrid(file), std::nullopt);

    TFileTrackStore again;
    ASSERT_EQ(again.LoadGrid(file), std::nullopt);
    ASSERT_EQ(again.Table.ItemsLoaded(), 2);
    EXPECT_EQ(again.Table[0][etTitle], QString(300, 't'));
    EXPECT_EQ(again.Table[1].FilePath, Files[1]);
    EXPECT_EQ(again.Table[1].Statuses, (TCleanSearchesStatus{ecstFound, ecstManual, ecstNotFound}));

    // Both bad contents are built before the loop starts, so the cut one comes from the good grid
    // and not from what the first round wrote.
    for (const QByteArray& bad : {QByteArray("not a grid"), FileBytes(file).chopped(3)}) {
        PutFile(file, bad);
        EXPECT_NE(again.LoadGrid(file), std::nullopt);
        // The two rows of the good load are still there: a load that fails does not empty the
        // table first.
        EXPECT_EQ(again.Table.ItemsLoaded(), 2);
        EXPECT_EQ(FileBytes(file), bad);
    }
}

TEST_F(FileTrackStore, UndoPutsBackOnlyWhatTheChangeWroteAndLeavesLaterChangesOfOtherFields)
{
    Store.ChangeRows({1}, [](int, TAudioDataWrite& fRecord) { fRecord.Modify(etTitle, "changed"); });
    // Stands for another program that writes the artist between the change and its undo. An undo
    // that wrote back the whole earlier record would lose it.
    MutagenWrite(Files[1], {{"TPE1", {"outside"}}});
    Store.Undo();
    const TWitnessTags tags = MutagenTags(Files[1]);
    EXPECT_EQ(tags.value("TIT2"), QStringList{"2.mp3"});
    EXPECT_EQ(tags.value("TPE1"), QStringList{"outside"});
}

TEST_F(FileTrackStore, NumberingABoxSetIsAStepOfUndoOfItsOwn)
{
    const QStringList files{MakeAudioFile(Scratch("box/CD1/a.flac"), {{etAlbum, "Old"}}),
                            MakeAudioFile(Scratch("box/CD2/b.mp3"), {{etAlbum, "Old"}})};
    for (const QString& file : files) {
        TAudioDataRead row = ReadRecord(file);
        row.FilePath = file;
        Store.Table.InsertARecord(row);
    }
    Store.ChangeRows({2, 3}, [](int, TAudioDataWrite& fRecord) { fRecord.Modify(etTitle, "Rheingold"); });

    QStringList paths;
    // Keyed by path, because ChangePaths hands its callback a path and not a row.
    QHash<QString, TAudioDataWrite> discs;
    for (const auto& [path, disc] :
         Store.Tagger.BoxSetFiles(Scratch("box"), {"flac", "mp3"}, TBoxSet::TAlbum("Ring"), TBoxSet::TDiscPrefix("CD"))
             .Files) {
        paths.append(path);
        discs.insert(path, disc);
    }
    ASSERT_EQ(
        Store.ChangePaths(paths, [&](const QString& fPath,
                                     TAudioDataWrite& fRecord) { TTrackStore::TakeFlagged(fRecord, discs[fPath]); }),
        2);
    // The album joins the name, the prefix and the number of the disc: "Ring", "CD" and 2, the
    // last from the folder CD2.
    EXPECT_EQ(ReadRecord(files[1])[etAlbum], "Ring CD2");
    EXPECT_EQ(MutagenTags(files[0]).value("CDNUMBER"), QStringList{"1"});

    // Undo takes back the numbering alone; the titles of the change before stay.
    Store.Undo();
    for (const QString& file : files) {
        const TWitnessTags tags = MutagenTags(file);
        EXPECT_EQ(tags.value(file.endsWith("flac") ? "ALBUM" : "TALB"), QStringList{"Old"});
        EXPECT_EQ(tags.value(file.endsWith("flac") ? "TITLE" : "TIT2"), QStringList{"Rheingold"});
        // The files had no numbers at first, so the undo must remove these tags, not leave them
        // empty.
        EXPECT_FALSE(tags.contains("DISCNUMBER") || tags.contains("CDNUMBER") || tags.contains("TPOS"))
            << file.toStdString();
        EXPECT_FALSE(tags.contains("TRACKCOUNT") || tags.contains("TRCK")) << file.toStdString();
    }
    // The numbering took the place of the title change as the step to undo, so one undo leaves
    // nothing more to take back.
    EXPECT_FALSE(Store.CanUndo());
}

TEST_F(FileTrackStore, ARefreshDropsTheRowsOfFilesThatAreGoneAndKeepsTheOthersApart)
{
    MutagenWrite(Files[1], {{"TIT2", {"outside"}}});
    QFile::remove(Files[0]);
    EXPECT_TRUE(Store.RefreshRows());
    ASSERT_EQ(Store.Table.ItemsLoaded(), 1);
    // The row of the second file moves up to 0 with its own path and the title that was written
    // outside.
    EXPECT_EQ(Store.Table[0].FilePath, Files[1]);
    EXPECT_EQ(Store.Table[0][etTitle], "outside");
}

TEST(FlavorContent, TreesAreWrittenWithTheirCodesAndDeeperLevelsFlattened)
{
    TStyles styles;
    styles.AddItem("00", "ROOT", "00");
    styles.AddItem("01", "Vocal", "00");
    styles.AddItem("01.01", "Opera", "01");
    styles.AddItem("01.01.01", "Verismo", "01.01");
    styles.AddItem("02", "Instrumental", "00");
    styles.AddItem("02.01", "Sonata", "02");
    // A tree has two levels. Verismo, a child of Opera, therefore becomes Opera's neighbour under
    // Vocal.
    const TFlavorTree tree = TFlavorContent::TreeOf(styles);
    EXPECT_EQ(tree, (TFlavorTree{{"Vocal", {"Opera", "Verismo"}}, {"Instrumental", {"Sonata"}}}));

    TStyles written;
    // Codes are given afresh from the positions in the tree, so Verismo goes from 01.01.01 to
    // 01.02.
    TFlavorContent::FillList(written, tree);
    QStringList codes;
    // Joins each code with its parent's, so that one comparison checks the numbering, the nesting
    // and the order.
    for (const TCodedRec& item : written.Items)
        codes.append(item.CODE + '<' + item.PARENTCODE);
    EXPECT_THAT(codes, ElementsAre("01<00", "01.01<01", "01.02<01", "02<00", "02.01<02"));
}

} // namespace
} // namespace quorlin::test
