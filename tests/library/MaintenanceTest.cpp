/*
 * Exercises the upkeep of a library on real files and a real Firebird database: indexes,
 * compaction, writing tags back, covers, portable installation and upgrades. The tests usually
 * fill or scan a small library, bring about one condition, often by taking permissions away or
 * holding a second connection, and then look at the result from outside, through isql, mutagen or
 * the file system. Error lists are emptied when taken, so the place of each TakeErrors call
 * decides which steps it answers for. The killed compaction runs in a child process that gets its
 * orders through environment variables.
 */
#include "ULibraryFixture.h"

#include "library/upgrade/UAppUpgraderClass.h"

#include <QThread>

#include <cerrno>

using namespace quorlin;
using namespace quorlin::test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Maintenance = TLibraryFixture;

TEST_F(Maintenance, PanelsListTheFlatTablesInDictionaryOrderThroughAnIndexThatOlderLibrariesGetToo)
{
    // Accents and capitals are mixed on purpose: by plain character codes "bach" would come after
    // "Zeit", and "Ádám" after both.
    Fill({{{etAlbum, "Zeit"}, {etComposer, "Zelenka"}, {etAlbumArtists, "Ébène"}},
          {{etAlbum, "Ádám"}, {etComposer, "ábel"}, {etAlbumArtists, "Quatuor"}},
          {{etAlbum, "bach"}, {etComposer, "Czerny"}, {etAlbumArtists, "aulos"}}});
    // Reads the rows through the table's own query and adds no order, so the list shows the order
    // that the query itself gives.
    const auto names = [&](TEnumTags fTag) {
        TDBLookup& table = *library.TableForTag(fTag);
        table.SelectAll();
        table.MasterDataset().Open();
        QStringList shown;
        for (int row = 0; table.MasterDataset().HasRow(row); ++row)
            shown << table.MasterDataset().ValueAt(row, table.IndexOfField).toString();
        return shown;
    };
    const auto expectIndexedOrder = [&] {
        EXPECT_THAT(names(etAlbum), ElementsAre("Ádám", "bach", "Zeit"));
        EXPECT_THAT(names(etComposer), ElementsAre("ábel", "Czerny", "Zelenka"));
        EXPECT_THAT(names(etAlbumArtists), ElementsAre("aulos", "Ébène", "Quatuor"));
        for (const TEnumTags tag : {etArtist, etAlbum, etAlbumArtists, etComposer, etComposition, etGrouping, ettech,
                                    etcust1, etcust2, etcust3}) {
            const TDBLookup& table = *library.TableForTag(tag);
            // The order of the names alone would not show how it was reached. An ORDER step in the
            // plan means that the engine walks the index, while SORT means that it reads and sorts
            // the rows.
            EXPECT_THAT(IsqlPlan(file, table.SelectAllSQL()).toStdString(),
                        HasSubstr("ORDER " + table.TableName.toStdString() + "_DICTIONARY"));
        }
    };
    expectIndexedOrder();

    // As a library made before them: they are added on connecting, once; one of an earlier form is made again.
    library.DbObjectsCloseAll();
    // The names are collected before the first DROP. They need TRIM because the system tables pad
    // them with blanks.
    for (const QString& index :
         db.SelectTexts("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE TRIM(RDB$INDEX_NAME) LIKE '%DICTIONARY'"))
        ASSERT_TRUE(db.EXECQuery("DROP INDEX " + index));
    // COMPOSERS gets an index of the same name but with another expression, so a check by name
    // alone would take it for the current one.
    ASSERT_TRUE(
        db.EXECQuery("CREATE INDEX COMPOSERS_DICTIONARY ON COMPOSERS COMPUTED BY (COMPOSER COLLATE UNICODE_CI_AI)"));
    ASSERT_THAT(IsqlPlan(file, library.Albums().SelectAllSQL()).toStdString(), HasSubstr("SORT"));
    ASSERT_THAT(IsqlPlan(file, library.Composers().SelectAllSQL()).toStdString(), HasSubstr("SORT"));
    {
        // The earlier one is dropped only when no other program reads through it: that would wait for it.
        TDBFirebirdIBDAC player;
        ASSERT_TRUE(player.ConnectTo(file));
        TStatement reading = player.OpenQuery("SELECT COMPOSER FROM COMPOSERS ORDER BY COMPOSER COLLATE UNICODE_CI_AI");
        // One row is fetched and the statement stays open, so the earlier index is in use while
        // the library connects.
        ASSERT_TRUE(reading.Next());
        ASSERT_TRUE(library.ConnectToLib(file));
        EXPECT_THAT(names(etComposer), ElementsAre("ábel", "Czerny", "Zelenka"));
        // Connecting succeeds and the order is right, but the plan still sorts: the earlier index
        // has been left in place for now.
        EXPECT_THAT(IsqlPlan(file, library.Composers().SelectAllSQL()).toStdString(), HasSubstr("SORT"));
        EXPECT_THAT(TakeErrors(), IsEmpty()); // nor any wait for the reader
    }
    // With the reader gone the first connection can replace the index. The second one finds all of
    // them there and must not fail on that.
    for (int connection = 0; connection < 2; ++connection)
        ASSERT_TRUE(library.ConnectToLib(file));
    expectIndexedOrder();
}

TEST_F(Maintenance, IndexesAreMeasuredAnew)
{
    // The engine plans by what it measured last: the number of distinct keys of each index.
    Fill({{{etArtist, "A"}}, {{etArtist, "B"}}});
    const auto distinctKeys = [&](const char* fIndex) {
        // The statistics hold the selectivity, which is one divided by the number of distinct
        // keys: 0.5 gives 2, 0.25 gives 4.
        return db
            .SelectValue("SELECT CAST(1 / RDB$STATISTICS AS INTEGER) FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?",
                         {fIndex})
            .toInt();
    };
    const int artists = distinctKeys("TITLES_ARTISTNDX");
    const int titles = distinctKeys("PK_TITLES");
    ASSERT_GT(artists, 1);
    // The artist numbers 7 and 8 are new to the index, and each row has a primary key of its own,
    // so both indexes gain two keys.
    for (const char* sql : {"INSERT INTO TITLES (FILEDIR, FILENAME, ARTISTNDX) VALUES ('/m', '3.flac', 7)",
                            "INSERT INTO TITLES (FILEDIR, FILENAME, ARTISTNDX) VALUES ('/m', '4.flac', 8)"})
        ASSERT_TRUE(db.EXECQuery(sql));
    // Inserting rows leaves the stored figure as it was, so the rise checked below can only come
    // from the refresh.
    ASSERT_EQ(distinctKeys("TITLES_ARTISTNDX"), artists);
    ASSERT_TRUE(library.RefreshIndexStatistics());
    EXPECT_EQ(distinctKeys("TITLES_ARTISTNDX"), artists + 2);
    EXPECT_EQ(distinctKeys("PK_TITLES"), titles + 2);
}

TEST_F(Maintenance, NamesThatTheDictionaryOrderSpellsOutAtLengthAreStoredAndListed)
{
    // A squared word and a ligature that the dictionary order spells out as four and eighteen letters each.
    const QString squared(300, QChar(0x3300));
    const QString ligatures(200, QChar(0xFDFA));
    Track("1.flac", {{etAlbum, squared}, {etComposer, ligatures}, {etTitle, "Eins"}});
    Track("2.flac", {{etAlbum, "Zeit"}, {etComposer, "Bach"}, {etTitle, "Zwei"}});
    ASSERT_TRUE(Scan()) << TakeErrors().join('\n').toStdString();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_THAT(Isql(file, "SELECT TITLE FROM TITLES ORDER BY 1"), ElementsAre("Eins", "Zwei"));
    // The lengths are those of "Zeit" and of the uncut album name. The row with key 0 is left out.
    EXPECT_THAT(Isql(file, "SELECT CHAR_LENGTH(ALBUM) FROM ALBUMS WHERE NDX <> 0 ORDER BY 1"), ElementsAre("4", "300"));
    for (TDBLookup* table : {&library.Albums(), &library.Composers()}) {
        EXPECT_THAT(IsqlPlan(file, table->SelectAllSQL()).toStdString(),
                    HasSubstr("ORDER " + table->TableName.toStdString() + "_DICTIONARY"));
        table->SelectAll();
        ASSERT_TRUE(table->MasterDataset().Open());
        QStringList shown;
        for (int row = 0; table->MasterDataset().HasRow(row); ++row)
            shown << table->MasterDataset().ValueAt(row, table->IndexOfField).toString();
        // Only the long name is looked for, since the list may hold other rows as well.
        EXPECT_THAT(shown, testing::IsSupersetOf({table == &library.Albums() ? squared : ligatures}));
    }
}

TEST_F(Maintenance, CompactionReplacesTheLibraryOnlyWithAWholeOne)
{
    Track("1.flac", {{etTitle, "Requiem"}});
    ASSERT_TRUE(Scan());
    const QString backup = InternetCacheFolder() + "Ma musique.FBK";
    // Tells whether the path still leads to the same file, which its contents alone would not
    // show.
    const auto identity = FileIdentity(file);
    {
        // A second connection to the library is enough to have the compaction refused.
        TDBFirebirdIBDAC player;
        ASSERT_TRUE(player.ConnectTo(file));
        EXPECT_FALSE(library.CompactDB());
    }
    QFile::setPermissions(Scratch("lib"), QFile::ReadOwner | QFile::ExeOwner); // no room for the new file
    EXPECT_FALSE(library.CompactDB());
    // Nothing has taken the errors since the first refusal, so the two refused attempts are
    // counted together.
    EXPECT_EQ(TakeErrors().size(), 2);
    EXPECT_EQ(FileIdentity(file), identity);
    // After a failure the backup is kept, whereas after the success further down it is gone.
    EXPECT_TRUE(QFile::exists(backup));

    QFile::setPermissions(Scratch("lib"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The mark of a scan that was killed, whose connection's number the restored library gives out again.
    ASSERT_TRUE(db.EXECQuery("UPDATE OR INSERT INTO REVISIONS (VNAME, REVVAL) VALUES ('unfinished scan', '3')"));
    ASSERT_TRUE(library.CompactDB());
    // The row of the mark is still there but its value is null, so it no longer names a connection
    // that a new one could be mistaken for.
    EXPECT_THAT(Rows("SELECT VNAME, COALESCE(REVVAL, 'none') FROM REVISIONS WHERE VNAME = 'unfinished scan'"),
                ElementsAre("unfinished scan|none"));
    EXPECT_NE(FileIdentity(file), identity);
    EXPECT_THAT(Rows("SELECT TITLE FROM TITLES"), ElementsAre("Requiem"));
    EXPECT_FALSE(QFile::exists(backup));
    // No half-made file may stay beside the library.
    EXPECT_THAT(FolderEntries(Scratch("lib")), ElementsAre("Ma musique.db3", "Ma musique.fdb"));
}

TEST_F(Maintenance, ACompactionWhoseBackupFolderCannotBeMadeSaysWhy)
{
    ASSERT_TRUE(Scan());
    const auto identity = FileIdentity(file);
    // This is the folder above the backup folder. The backup folder is removed and its parent made
    // read-only, so it cannot be made again.
    const QString cache = QFileInfo(WithoutTrailingSlash(InternetCacheFolder())).path();
    QDir(InternetCacheFolder()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(cache));
    const auto writable = QFile::permissions(cache);
    QFile::setPermissions(cache, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(library.CompactDB());
    // Write permission comes back before the checks, so the folder does not stay locked whatever
    // they find.
    QFile::setPermissions(cache, writable);
    // The system's own text for a denied access has to reach the user, not just the news that the
    // compaction failed.
    EXPECT_THAT(TakeErrors().join('\n').toStdString(), HasSubstr(qt_error_string(EACCES).toStdString()));
    EXPECT_EQ(FileIdentity(file), identity);
    EXPECT_TRUE(library.Connected());
}

// Run by the next test, as a process of its own: the engine does not survive a fork.
TEST(Victim, DISABLED_DiesAtALineOfProgress)
{
    TDBFirebirdIBDAC db;
    TLibManager library(db);
    ASSERT_TRUE(db.ConnectTo(qEnvironmentVariable("VICTIM_LIBRARY")));
    // The line to die at comes from the environment, so one victim serves several moments of the
    // compaction.
    DieAtProgress(library, [](const QString& fLine) { return fLine.contains(qEnvironmentVariable("VICTIM_LINE")); });
    library.CompactDB();
}

TEST_F(Maintenance, AKilledCompactionLeavesTheLibraryWhole)
{
    Track("1.flac", {{etTitle, "Requiem"}});
    ASSERT_TRUE(Scan());
    // The three lines fall in the writing of the backup, in the restoring from it and at its end.
    for (const char* line : {"writing data for table", "restoring data for table", "going home"}) {
        // The test's own connection must go first, because a compaction is refused while another
        // one is open.
        db.DisConnect();
        const TProcessResult result = RunVictims("Victim", file, {QString("VICTIM_LINE=") + line});
        // If the line never came, the victim would end normally and the library would be whole for
        // the wrong reason.
        EXPECT_EQ(result.Outcome, TProcessResult::TOutcome::Crashed) << line;
        ASSERT_TRUE(db.Connect());
        EXPECT_THAT(Rows("SELECT TITLE FROM TITLES"), ElementsAre("Requiem"));
    }
    // The remains of three killed runs must not stand in the way of a complete one.
    EXPECT_TRUE(library.CompactDB());
}

TEST_F(Maintenance, TagsComeBackFromTheLibraryAndAFailureIsOne)
{
    const QString comment = QString(2500, 'c');
    const QStringList files{Track("1.flac", {{etTitle, "Right"}, {etComments, comment}}),
                            Track("2.mp3", {{etTitle, "Right"}}), Track("3.flac")};
    ASSERT_TRUE(Scan());
    TakeErrors();
    // Lets some time pass, so that the files written next are newer than what the scan stored.
    QThread::msleep(20);
    Track("1.flac", {{etTitle, "Wrong"}, {etAlbum, "Wrong"}, {etComments, comment}});
    // The second file can be read but not written, and the third is removed, so each of the three
    // meets a different outcome.
    QFile::setPermissions(Track("2.mp3", {{etTitle, "Wrong"}}), QFile::ReadOwner);
    QFile::remove(files[2]);
    // Two files are newer and one is missing, which makes three.
    EXPECT_EQ(library.Titles().FillMissingOrNewerFiles().size(), 3);

    // One failure makes the whole call fail, but the files after it are still tried and reported
    // in their order.
    EXPECT_FALSE(library.MetadataFromLibToFiles(files));
    EXPECT_EQ(library.StreamText(),
              "Saved: " + files[0] + "\r\nFailure: " + files[1] + "\r\nFile not found: " + files[2] + "\r\n");
    // The album "Wrong" has gone too: the file ends up with just the tags that the library holds,
    // not a mixture of both.
    EXPECT_EQ(MutagenTags(files[0]), (TWitnessTags{{"TITLE", {"Right"}}, {"COMMENT", {comment}}}));
    // The saved file no longer counts as newer than its record, which leaves the read-only one and
    // the missing one.
    EXPECT_EQ(library.Titles().FillMissingOrNewerFiles().size(), 2);
}

TEST_F(Maintenance, MovedCoversAreFoundKeptOnAStopAndEmbedded)
{
    const QByteArray picture = MakePicture(Qt::green);
    const QString cover = PutFile(music + "/front.jpg", picture);
    // The folder in the path does not exist. Only the name front.jpg leads to the picture that now
    // lies in the music folder.
    const QString first = Track("1.flac", {{etPictureFileName, "/gone/front.jpg"}});
    Track("2.flac", {{etPictureFileName, "/gone/front.jpg"}});
    ASSERT_TRUE(Scan());
    // The stop is raised when the first file is announced. That file is still finished, in the
    // library and in its tags, and the second keeps its old path.
    library.CallBack_Progress = [&](const QString& fLine) { stop = stop || fLine == first; };
    EXPECT_FALSE(library.UpdateCovers(false));
    EXPECT_THAT(Isql(file, "SELECT PICTUREFILENAME FROM TITLES ORDER BY NDX"), ElementsAre(cover, "/gone/front.jpg"));
    EXPECT_EQ(ReadRecord(first)[etPictureFileName], cover);

    library.CallBack_Progress = {};
    stop = false;
    // The covers are embedded only if the update succeeded, as && does not go on after a failure.
    ASSERT_TRUE(library.UpdateCovers(false) && library.EmbedCovers());
    EXPECT_THAT(MutagenTags(music + "/2.flac")["pictures"], ElementsAre(PictureKey(picture)));
}

TEST_F(Maintenance, PortableInstallationFailsAsAWhole)
{
    const QString source = Scratch("Portable");
    QDir().mkpath(source);
    // The source folder is still empty, so there is nothing to install.
    EXPECT_FALSE(library.InstallPortable(Scratch("usb"), source));
    // The starter may be run but not written. Its copy has to be executable as well.
    QFile::setPermissions(PutFile(source + "/RunQuorlinPlay", "#!"), QFile::ReadOwner | QFile::ExeOwner);
    PutFile(source + "/Data/a.xml", "a");
    ASSERT_TRUE(library.InstallPortable(Scratch("usb"), source));
    EXPECT_TRUE(QFileInfo(Scratch("usb/RunQuorlinPlay")).isExecutable());
    EXPECT_EQ(FileBytes(Scratch("usb/Quorlin/Data/a.xml")), "a");

    // A plain file takes the place where the Data folder has to go, so copying the data must fail.
    PutFile(Scratch("bad/Quorlin/Data"));
    EXPECT_FALSE(library.InstallPortable(Scratch("bad"), source));
    // The starter could have been copied by itself, but a failed installation must not leave it
    // behind.
    EXPECT_FALSE(QFile::exists(Scratch("bad/RunQuorlinPlay")));
}

TEST_F(Maintenance, UpgradeRunsTheStepsThatAVersionNeeds)
{
    const QString old = Track("old.mp3");
    // These are tags in older forms: numbers and the period as free text frames, and a genre with
    // a leading "< ".
    MutagenWrite(old, {{"TXXX:Rating", {"3"}},
                       {"TXXX:trackcount", {"12"}},
                       {"TXXX:cdnumber", {"2"}},
                       {"TXXX:epoque", {"Baroque"}},
                       {"TRCK", {"7"}},
                       {"TPOS", {"1/4"}},
                       {"TCON", {"< Opera"}},
                       {"TIT1", {"Kept"}}});
    // The bytes are kept to show later that a file with nothing to convert is not written at all.
    const QByteArray modern = FileBytes(Track("new.mp3", {{etRating, "5"}, {etGrouping, "Kept"}}));
    ASSERT_TRUE(Scan());
    TAppUpgrader upgrader(db);
    QStringList folders;
    upgrader.CBRefreshFolders = [&](const QStringList& fFolders) { folders << fFolders; };

    // Each pair is the version before and after the run. The first needs no step, so its number
    // stays.
    for (const auto& [before, after] : {std::pair("6.0.00", "6.0.00"), {"3.3.01", "5.1.00"}, {"3.3.00", "5.1.00"}}) {
        db.EXECQuery("UPDATE REVISIONS SET REVVAL = ?", {before});
        EXPECT_TRUE(upgrader.DoMe({}));
        EXPECT_EQ(upgrader.GetLibVersion(), after);
    }
    // Without the table the version reads as 0.0.00. The steps then take it to 3.1.01 and the run
    // reports failure.
    db.EXECQuery("DROP TABLE REVISIONS");
    EXPECT_EQ(upgrader.GetLibVersion(), "0.0.00");
    EXPECT_FALSE(upgrader.DoMe({})); // nothing moves it to the new structure
    EXPECT_EQ(upgrader.GetLibVersion(), "3.1.01");
    // Four runs together ask for the music folder just once.
    EXPECT_THAT(folders, ElementsAre(music));

    const TAudioDataWrite record = ReadRecord(old);
    EXPECT_THAT((QStringList{record[etRating], record[etEpoque], record[etGenre], record[etGrouping]}),
                ElementsAre("3", "Baroque", "Opera", "Kept"));
    // Track 7 and the separate count 12 become "07/12". The separate disc number 2 replaces the 1
    // of "1/4", whose count 4 stays, which gives "02/04".
    EXPECT_THAT(MutagenTags(old)["TRCK"] + MutagenTags(old)["TPOS"], ElementsAre("07/12", "02/04"));
    EXPECT_EQ(FileBytes(music + "/new.mp3"), modern);
}

TEST_F(Maintenance, AnOldSearchBufferGetsItsKey)
{
    // Gives the table an ordinary index where the current form has a primary key. An ordinary
    // index would let the same title in twice.
    for (const char* sql : {"DROP TABLE SBUFFER", "CREATE TABLE SBUFFER (TITLESNDX INTEGER NOT NULL)",
                            "CREATE INDEX SBUFFER_IDX1 ON SBUFFER (TITLESNDX)"})
        ASSERT_TRUE(db.EXECQuery(sql));
    library.RedoSbuffer();
    EXPECT_EQ(db.PrimaryKeyFieldsName("SBUFFER"), "TITLESNDX");
}
