/*
 * Checks the library database layer end to end: SQL text helpers, Firebird connections, backup,
 * events, pick lists, library upgrade, the SQLite modules and the full text index. Most tests copy
 * an empty library into a scratch folder, drive it through TDBFirebirdIBDAC or TDM, then compare
 * results with what Isql or the raw file bytes show. TMessageRecorder stands in for the user: it
 * collects message texts and supplies the answer to a question. Order matters within a test, since
 * later steps often rely on the file, settings or connection that an earlier one left.
 */
#include "ULibraryFixture.h"

#include "foundation/UEncryptedIniClass.h"
#include "library/UDMLibrary.h"
#include "library/UFTSLiteClass.h"
#include "library/UFavoritesClass.h"
#include "library/ULibraryTemplate.h"
#include "library/database/UDMAbsReferenceData.h"
#include "library/database/UGenSQL.h"
#include "platform/desktop/ULanguage.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace quorlin;
using namespace quorlin::test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(SqlPieces, SearchTextsBecomeQuotedPatterns)
{
    // In the like patterns ">" pins the start and "<" the end, and a side left unpinned gets a
    // "%". So ">L'été" has no leading "%", its apostrophe is doubled, and it ends in "%":
    // 'L''été%'. Text that is blank gives an empty pattern, not '%%', and text that is no number
    // gives "0", so neither can carry SQL into a statement. The "𝄞" case counts whole characters:
    // each takes two UTF-16 units, and a cut after two units would leave one instead of two.
    const std::pair<QString, QString> cases[] = {
        {SearchTextToLikePattern(">Sonata<"), "'Sonata'"},
        {SearchTextToLikePattern(">L'été"), "'L''été%'"},
        {SearchTextToLikePattern("Sonata<"), "'%Sonata'"},
        {SearchTextToLikePattern("So*nata"), "'%So%nata%'"},
        {SearchTextToLikePattern("  "), ""},
        {SearchCondition("Sonata*", 'L'), " like '%sonata%'"},
        {SearchCondition("so*nata", 'L'), " like '%so%nata%'"},
        {SearchCondition("Sonata", 'u'), " starting 'SONATA'"},
        {SQLFloat("1.234,5", QLocale(QLocale::German)), "1234.5"},
        {SQLFloat("1; DROP"), "0"},
        {SQLFloat(2.5, 5), "2.50000"},
        {SQLString("  "), "NULL"},
        {TruncateText(2, "𝄞𝄞𝄞"), "𝄞𝄞"},
        {SQLBool(true) + SQLBool(false), "10"},
        {SQLTranslateTrue("A=<true> OR B=<FALSE> OR C=<True>"), "A=1 OR B=<FALSE> OR C=1"},
        {SQLTranslateFalse("A=<true> OR B=<FALSE>"), "A=<true> OR B=0"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Template, HasKeysGeneratorsAndSeedRows)
{
    TDBFirebirdIBDAC db;
    ASSERT_TRUE(db.ConnectTo(PutEmptyLibrary()));
    // Other code finds rows by key, so a table in the catalog without a primary key fails here
    // under its own name.
    for (const QString& table : db.Catalog())
        EXPECT_NE(db.PrimaryKeyFieldsName(table), "") << table.toStdString();
    // A key over several columns comes back as one string, with the names joined by semicolons.
    EXPECT_EQ(db.PrimaryKeyFieldsName("INSTRUMENT_TITLES"), "INSTRUMENTNDX;TITLENDX");
    // RecordsCount accepts a WHERE clause after the table name; here it leaves out Firebird's
    // system generators. This count and the index count below change with the template.
    EXPECT_EQ(db.RecordsCount("RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0"), 14);
    EXPECT_EQ(db.ListIdexes("TITLES").size(), 28);
    EXPECT_EQ(db.SelectValue("SELECT REVVAL FROM REVISIONS"), "5.1.00");
    EXPECT_EQ(db.SelectValue("SELECT COVER FROM COVERS"), FileBytes(ShippedDataFolder() + "userdata/NoCover128.png"));

    // With false as the last argument the insert stays uncommitted, which is why Isql sees no row
    // until CommitQuery.
    ASSERT_TRUE(db.EXECQuery("INSERT INTO ALBUMS (ALBUM) VALUES ('a')", {}, false));
    EXPECT_THAT(Isql(db.DBFileName, "SELECT * FROM ALBUMS"), IsEmpty());
    ASSERT_TRUE(db.CommitQuery());
    EXPECT_THAT(Isql(db.DBFileName, "SELECT * FROM ALBUMS"), ElementsAre("1|a"));
    // Naming the generator restarts it as well: key 1 was used by the row 'a', and the next value
    // is 1 again.
    ASSERT_TRUE(db.EmptyTable("ALBUMS", "GEN_ALBUMS_ID"));
    EXPECT_EQ(db.GetNextGenaratorValue("GEN_ALBUMS_ID"), 1);
}

TEST(Library, BadFilesAreRefusedAndLaterDamageIsAFailure)
{
    const QString good = PutEmptyLibrary();
    // The word Marker makes the pages that hold these rows recognisable in the raw bytes further
    // down.
    Isql(good, "INSERT INTO ALBUMS (ALBUM) SELECT 'Marker ' || RDB$TYPE_NAME FROM RDB$TYPES");
    const QByteArray bytes = FileBytes(good);
    TDBFirebirdIBDAC db;
    // Missing, plain text, empty, cut short and with an overwritten header. The last one is an
    // intact library, but its path holds a colon, which Firebird uses to separate a host from a
    // path.
    for (const QString& file :
         {Scratch("missing.fdb"), PutFile(Scratch("text.fdb"), QByteArray(99'999, 'x')), PutFile(Scratch("empty.fdb")),
          PutFile(Scratch("cut.fdb"), bytes.left(40'000)),
          PutFile(Scratch("header.fdb"), QByteArray(bytes).replace(0, 64, QByteArray(64, '\xFF'))),
          PutEmptyLibrary(Scratch("a:b/c.fdb"))}) {
        // A new recorder for each file keeps value(0) from matching the message of the file
        // before. It yields an empty text if no message came, so the check fails without an index
        // error.
        const TMessageRecorder messages;
        EXPECT_FALSE(db.ConnectTo(file));
        EXPECT_TRUE(messages.Texts.value(0).startsWith("Cannot Connect to " + file));
    }

    QByteArray damaged = bytes;
    constexpr int PageSize = 16384;
    // Whole pages are overwritten with the same number of bytes, so the other pages keep their
    // offsets and contents.
    for (qsizetype page = 0; page < bytes.size(); page += PageSize) {
        if (bytes.mid(page, PageSize).contains("Marker"))
            damaged.replace(page, PageSize, QByteArray(PageSize, '\x55'));
    }
    // Connecting still succeeds, as the damage is met when ALBUMS is read. The next test puts it
    // in TITLES, where ConnectTo itself fails.
    ASSERT_TRUE(db.ConnectTo(PutFile(Scratch("damaged.fdb"), damaged)));
    QStringList errors;
    db.Connection().CB_Error = [&](const QString& fReason) { errors << fReason; };
    EXPECT_FALSE(db.PrepareDataset(*db.CreateDataset(), "SELECT * FROM ALBUMS", true));
    EXPECT_EQ(errors.size(), 1);
    // A backup that fails half way must leave the earlier backup file as it was.
    EXPECT_FALSE(db.BackUpTo(db.DBFileName, PutFile(Scratch("damaged.fbk"), "last good"), true));
    EXPECT_TRUE(FileBytes(Scratch("damaged.fbk")) == "last good");
}

TEST(Library, ADamagedLibraryIsRefusedWithTheEnginesReasonAndPointsToTheBackup)
{
    const QString good = PutEmptyLibrary();
    // RDB$TYPE numbers repeat between field names, so the WHERE clause keeps the NDX values
    // distinct.
    Isql(good, "INSERT INTO TITLES (NDX, TITLE) SELECT RDB$TYPE, 'Marker ' || RDB$TYPE_NAME FROM RDB$TYPES "
               "WHERE RDB$FIELD_NAME = 'RDB$OBJECT_TYPE'");
    QByteArray damaged = FileBytes(good);
    constexpr int PageSize = 16384;
    for (qsizetype page = 0; page < damaged.size(); page += PageSize) {
        if (damaged.mid(page, PageSize).contains("Marker"))
            damaged.replace(page, PageSize, QByteArray(PageSize, '\x55'));
    }
    TDBFirebirdIBDAC db;
    // The engine's reason has to reach the user through the message and LastError, without help
    // from this callback.
    db.Connection().CB_Error = [](const QString&) {};
    const TMessageRecorder messages;
    EXPECT_FALSE(db.ConnectTo(PutFile(Scratch("damaged.fdb"), damaged)));
    EXPECT_FALSE(db.Connected());
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_THAT(messages.Texts[0].toStdString(), HasSubstr("damaged.fdb cannot be read; it is damaged"));
    EXPECT_THAT(messages.Texts[0].toStdString(), HasSubstr(".FBK"));
    EXPECT_THAT(messages.Texts[0].toStdString(), HasSubstr(db.Connection().LastError().toStdString()));
    // A refusal leaves the object usable: the same one then opens the intact library.
    EXPECT_TRUE(db.ConnectTo(good));
}

TEST(Library, OneWhoseOpeningEndedTheProgramIsOpenedOnlyWhenTheUserWants)
{
    PrepareDataFolder();
    const QString library = PutEmptyLibrary();
    // What a process leaves that the engine ended while it opened the library.
    const pid_t ended = ::fork();
    // _exit skips the exit handlers and buffers inherited from the test program. Waiting for the
    // child then removes its process entry, so the id belongs to a process that has really ended.
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    TDBFirebirdIBDAC db;
    for (const TModalResult answer : {mrNo, mrYes}) {
        // The mark carries the process id in its name and the library's path as its content. It is
        // written again for each answer, so both rounds start with one.
        PutFile(ProgramDataFolder() + "LibraryOpening-" + QString::number(ended), library.toUtf8());
        TMessageRecorder messages;
        messages.Answer = answer;
        // Answering No makes ConnectTo return false, although the library itself is intact.
        EXPECT_EQ(db.ConnectTo(library), answer == mrYes);
        ASSERT_EQ(messages.Texts.size(), 1);
        EXPECT_THAT(messages.Texts[0].toStdString(), HasSubstr(library.toStdString()));
    }
    // Asked once: a later opening goes ahead, and leaves no mark of its own.
    db.DisConnect();
    const TMessageRecorder messages;
    EXPECT_TRUE(db.ConnectTo(library));
    EXPECT_THAT(messages.Texts, IsEmpty());
    EXPECT_THAT(QDir(ProgramDataFolder()).entryList({"LibraryOpening-*"}, QDir::Files), IsEmpty());
}

TEST(Library, ConnectingAgainToAReplacedFileOpensTheNewOne)
{
    // A library made again at the same path, or a restored copy: the next update connects to it and writes there.
    const QString file = PutEmptyLibrary();
    const QString restored = PutEmptyLibrary(Scratch("restored.fdb"));
    Isql(restored, "INSERT INTO ALBUMS (ALBUM) VALUES ('Restored')");
    TDBFirebirdIBDAC db;
    ASSERT_TRUE(db.ConnectTo(file));
    // On Unix the open connection keeps the removed file alive. If ConnectTo kept that connection
    // because the path is the same, 'After' would go into the removed file and the last check
    // would find just "Restored".
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::rename(restored, file));
    ASSERT_TRUE(db.ConnectTo(file));
    EXPECT_TRUE(db.EXECQuery("INSERT INTO ALBUMS (ALBUM) VALUES ('After')"));
    db.DisConnect();
    EXPECT_THAT(Isql(file, "SELECT ALBUM FROM ALBUMS ORDER BY ALBUM"), ElementsAre("After", "Restored"));
}

TEST(Library, BackupRestoresAndABadOneReplacesNothing)
{
    // Spaces and accents in the folder name test that paths reach the backup and restore
    // unchanged.
    const QString file = PutEmptyLibrary(Scratch("é è/a.fdb"));
    const QString backup = Scratch("é è/a.fbk");
    Isql(file, "INSERT INTO ALBUMS (ALBUM) VALUES ('Été')");
    TDBFirebirdIBDAC db;
    int lines = 0;
    db.CB_Progress = [&](const QString&) { ++lines; };
    ASSERT_TRUE(db.BackUpTo(file, backup, true));
    EXPECT_GT(lines, 10);
    // Emptying the table shows whether a restore took place: "Été" can come back only from the
    // backup.
    Isql(file, "DELETE FROM ALBUMS");

    // With true as the last argument an existing library is not replaced; with false it is. A
    // backup cut to 9'000 bytes is refused even then, and the table stays as the DELETE left it.
    EXPECT_FALSE(db.BackUpFrom(backup, file, true));
    EXPECT_FALSE(db.BackUpFrom(PutFile(Scratch("cut.fbk"), FileBytes(backup).left(9'000)), file, false));
    EXPECT_THAT(Isql(file, "SELECT ALBUM FROM ALBUMS"), IsEmpty());
    ASSERT_TRUE(db.BackUpFrom(backup, file, false));
    EXPECT_THAT(Isql(file, "SELECT ALBUM FROM ALBUMS"), ElementsAre("Été"));
    // The failed and the successful restore leave no working files behind in the folder.
    EXPECT_THAT(FolderEntries(Scratch("é è")), ElementsAre("a.fbk", "a.fdb"));
}

TEST(Library, AnEventWithALongNameArrives)
{
    TDBFirebirdIBDAC db;
    ASSERT_TRUE(db.ConnectTo(PutEmptyLibrary()));
    // Ninety "É" take 180 bytes in UTF-8, more than a signed length byte can hold.
    const QString name(90, u'É');
    const auto alerter = db.CreateEventAlerter();
    int count = 0;
    // Event names are given as one text separated by semicolons.
    db.SetEventProc(
        *alerter, [&](const QString&, int fCount) { count += fCount; }, "STOP;" + name);
    ASSERT_TRUE(db.GenerateEvent(name));
    // Events arrive asynchronously, so the test waits for the count and does not read it straight
    // away.
    EXPECT_TRUE(WaitUntil([&] { return count == 1; }));
}

TEST(Library, FieldsTriggersAndEventsAreFoundByName)
{
    TDBFirebirdIBDAC db;
    ASSERT_TRUE(db.ConnectTo(PutEmptyLibrary()));
    // The lower case name shows that the lookup ignores case.
    EXPECT_TRUE(db.FieldExist("TITLES", "filedir"));
    EXPECT_FALSE(db.FieldExist("TITLES", "FOLDER"));

    // The column is 1 when the trigger is off, the reverse of the flag passed to OnOffTrigger.
    const QString inactive = "SELECT RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'TITLES_BI'";
    ASSERT_TRUE(db.OnOffTrigger("TITLES_BI", false));
    EXPECT_EQ(db.SelectValue(inactive).toInt(), 1);
    ASSERT_TRUE(db.OnOffTrigger("TITLES_BI", true));
    EXPECT_EQ(db.SelectValue(inactive).toInt(), 0);
    EXPECT_FALSE(db.OnOffTrigger("NO_SUCH_TRIGGER", true));

    const auto alerter = db.CreateEventAlerter();
    QStringList arrived;
    db.SetEventProc(
        *alerter, [&](const QString& fName, int) { arrived << fName; }, "STOP");
    // False adds the name to those already watched, giving STOP and LOADLIB; true further down
    // replaces them, leaving OTHER alone.
    TDBFirebirdIBDAC::AddEventName(*alerter, "LOADLIB", false);
    EXPECT_EQ(alerter->EventNames().size(), 2);
    ASSERT_TRUE(db.GenerateEvent("LOADLIB"));
    EXPECT_TRUE(WaitUntil([&] { return arrived == QStringList{"LOADLIB"}; }));
    TDBFirebirdIBDAC::AddEventName(*alerter, "OTHER", true);
    EXPECT_EQ(alerter->EventNames().size(), 1);
}

TEST(Library, DatasetRowsBecomeTextsAndValueLists)
{
    TDBFirebirdIBDAC db;
    ASSERT_TRUE(db.ConnectTo(PutEmptyLibrary()));
    EXPECT_FALSE(DatasetHasRecords(nullptr));
    const auto dataset = db.CreateDataset();
    // RDB$DATABASE holds exactly one row, which makes it fit for selecting constants.
    dataset->SetSQL("SELECT CAST('O''Neil' AS VARCHAR(10)), 3, CAST(NULL AS VARCHAR(3)), CAST('' AS VARCHAR(3)), "
                    "CAST(2.5 AS DOUBLE PRECISION), TIMESTAMP '2020-01-02 03:04:05' FROM RDB$DATABASE");
    EXPECT_TRUE(DatasetHasRecords(dataset.get()));
    EXPECT_TRUE(dataset->IsOpen()) << "a closed dataset is opened";
    // Each value brings its own comma and the last one the closing bracket, so that the list can
    // follow "VALUES (". An empty text becomes NULL just as a null does.
    EXPECT_THAT(SQLListRecordvalues(*dataset),
                ElementsAre("'O''Neil',", "3,", "NULL,", "NULL,", "2.50000,",
                            SQLDate(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5))) + ')'));

    dataset->Close();
    dataset->SetSQL("SELECT ALBUM FROM ALBUMS");
    EXPECT_FALSE(DatasetHasRecords(dataset.get()));
    ASSERT_TRUE(db.EXECQuery("INSERT INTO ALBUMS (ALBUM) VALUES ('a')") &&
                db.EXECQuery("INSERT INTO ALBUMS (ALBUM) VALUES ('b')") &&
                db.EXECQuery("INSERT INTO ALBUMS (ALBUM) VALUES ('c')"));
    dataset->Close();
    dataset->SetSQL("SELECT ALBUM FROM ALBUMS ORDER BY ALBUM");
    // Rows count from 0, so MoveTo(1) stands on "b" and "a" is left out of the list.
    ASSERT_TRUE(dataset->Open() && dataset->MoveTo(1));
    EXPECT_THAT(FillaList(*dataset), ElementsAre("b", "c")) << "from the current row on";
}

TEST(Library, ConnectionIniPlainEncryptedAndMissing)
{
    const TMessageRecorder messages;
    TDBFirebirdIBDAC db;
    EXPECT_FALSE(db.ReadConnectionIni(Scratch("a.ini")));
    EXPECT_THAT(messages.Texts, ElementsAre(Scratch("a.ini") + " is missing"));

    // Setting the key alone does not turn decryption on; the plain file is still read as it is
    // until IniEncrypted is set.
    db.EncryptionKey = "key";
    PutFile(Scratch("a.ini"), "[DATABASE]\nFileName=/a.fdb\nUser=me\n");
    TEncryptedIniFile encrypted(Scratch("b.ini"), "key");
    encrypted.WriteString("DATABASE", "FileName", "/a.fdb");
    encrypted.WriteString("DATABASE", "User", "me");
    ASSERT_TRUE(encrypted.UpdateFile());
    ASSERT_TRUE(db.ReadConnectionIni(Scratch("a.ini")));
    EXPECT_EQ(db.DBFileName + db.UserName + db.Password, "/a.fdbme");
    db.IniEncrypted = true;
    ASSERT_TRUE(db.ReadConnectionIni(Scratch("b.ini")));
    EXPECT_EQ(db.DBFileName + db.UserName + db.Password, "/a.fdbme??");
}

TEST(DataModule, TheDefaultFavouriteIsNamedInTheLanguageOfTheFirstStart)
{
    PutProgramSettings();
    // The language must be set before TDM is constructed, because that is when the default
    // favourite gets its name and is stored.
    SetActiveLanguage(TLanguage::French);
    EXPECT_FALSE(TDM().LibDBobj.Connected());
    Tfavorites favorites;
    favorites.LoadFromSettings();
    ASSERT_EQ(favorites.Items.size(), 1);
    EXPECT_EQ(favorites.Items[0].Name, "Bibliothèque Quorlin");
}

TEST(DataModule, FirstStartIsQuietAndLaterOnesConnect)
{
    PutProgramSettings();
    const TMessageRecorder messages;
    EXPECT_FALSE(TDM().LibDBobj.Connected());
    Tfavorites favorites;
    favorites.LoadFromSettings();
    ASSERT_THAT(favorites.Items, ElementsAre(TFavoriteRec{"Quorlin Library", MyMusicFolder() + "/QUORLINMIXED.FDB"}));

    // The library goes where the default favourite points, so the next TDM finds it even though
    // the stored file name is that of a library which does not exist.
    PutEmptyLibrary(favorites.Items[0].Path);
    // The name holds characters that XML must escape, and #MYMUSIC# comes back as the real folder
    // after loading.
    favorites.Items = {{"<A & \"B\">", "#MYMUSIC#/b.fdb"}};
    ASSERT_TRUE(favorites.SaveToSettings());
    WriteXMLSettingValue("database//filename", Scratch("gone.fdb"));
    EXPECT_TRUE(TDM().LibDBobj.Connected());
    favorites.Clear();
    favorites.LoadFromSettings();
    EXPECT_THAT(favorites.Items, ElementsAre(TFavoriteRec{"<A & \"B\">", MyMusicFolder() + "/b.fdb"}));
    EXPECT_THAT(messages.Texts, IsEmpty());

    // Without the default library, the message names the one that has gone, not the default's file.
    ASSERT_TRUE(QFile::remove(MyMusicFolder() + "/QUORLINMIXED.FDB"));
    EXPECT_FALSE(TDM().LibDBobj.Connected());
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_THAT(messages.Texts[0].toStdString(), HasSubstr(Scratch("gone.fdb").toStdString() + ", which was open"));
    EXPECT_THAT(messages.Texts[0].toStdString(), testing::Not(HasSubstr("QUORLINMIXED")));
}

TEST(DataModule, PickListsIgnoreCaseAndAccents)
{
    TDM module;
    ASSERT_TRUE(module.DBConnection(PutEmptyLibrary()));
    for (const char* name : {"Zelenka", "Émile O'Neil", "emma"}) {
        module.LibDBobj.EXECQuery("INSERT INTO ARTISTS (ARTIST) VALUES (?)", {name});
        // Two titles share each CUST5 value, so the pick list has to merge duplicates to return
        // three.
        for (int twice = 0; twice < 2; ++twice)
            module.LibDBobj.EXECQuery("INSERT INTO TITLES (CUST5) VALUES (?)", {name});
    }
    // The row with key 0 is a placeholder and must not appear: the empty search below returns
    // three artists, not four.
    module.LibDBobj.EXECQuery("INSERT INTO ARTISTS VALUES (0, '( Unassigned )')");
    EXPECT_THAT(module.PickFromLibOther(etArtist, "EM"), ElementsAre("Émile O'Neil", "emma"));
    EXPECT_THAT(module.PickFromLibOther(etArtist, "o'*l"), ElementsAre("Émile O'Neil"));
    EXPECT_EQ(module.PickFromLibOther(etArtist, "").size(), 3);
    // Sorting ignores accents and case too, so "Émile O'Neil" comes before "emma" and not after
    // "Zelenka".
    EXPECT_THAT(module.PickFromLibOther(etcust5, ""), ElementsAre("Émile O'Neil", "emma", "Zelenka"));
    EXPECT_THAT(module.PickFromLibOther(etTitle, ""), IsEmpty());

    module.LibDBobj.EXECQuery("INSERT INTO ARTISTS (ARTIST) VALUES ('100% Bach!')");
    // Only "*" is a wildcard in a search; "%", "_" and "!" stand for themselves. Were "_" any
    // character, "e_m*" would find "emma", and a live "%" would find every artist.
    EXPECT_THAT(module.PickFromLibOther(etArtist, "%*!"), ElementsAre("100% Bach!"));
    EXPECT_THAT(module.PickFromLibOther(etArtist, "%*"), ElementsAre("100% Bach!"));
    EXPECT_THAT(module.PickFromLibOther(etArtist, "e_m*"), IsEmpty());
}

TEST(DataModule, UpgradeKeepsScreenSettingsAndNeverLosesTheOldLibrary)
{
    const QString file = PutEmptyLibrary(Scratch("lib/a.fdb"));
    // A file already has the name with "~" in front. The upgrade must neither overwrite nor delete
    // it, as it may be the last copy of someone's library.
    const QString leftover = PutFile(Scratch("lib/~a.fdb"), "only copy");
    Isql(file, "INSERT INTO TITLES (TITLE) VALUES ('old'); UPDATE IOSETTINGS SET COLIO = 'é', GRIDIO = x'00FF'");
    TDM module;
    TDBFirebirdIBDAC& db = module.LibDBobj;
    bool refilled = false;
    module.CB_reconstitutelib = [&](bool) { refilled = true; };

    ASSERT_TRUE(module.DBConnection(file));
    EXPECT_FALSE(module.BatchMoveToNewDBStructure({})); // there is no template yet
    EXPECT_EQ(db.RecordsCount("TITLES"), 1);
    PrepareDataFolder();
    {
        // A second connection holds the library open, so it cannot be renamed and the upgrade has
        // to stop with everything in place. The connection ends with this block.
        TDBFirebirdIBDAC otherProgram;
        ASSERT_TRUE(otherProgram.ConnectTo(file));
        QString last;
        EXPECT_FALSE(module.BatchMoveToNewDBStructure([&](const QString& fLine) { last = fLine; }));
        EXPECT_TRUE(last.startsWith("Cannot Rename "));
        EXPECT_FALSE(CopyLibraryTemplate(file));
    }
    EXPECT_FALSE(refilled);

    // Connects afresh, so the upgrade that should succeed does not depend on the state the failed
    // one left.
    ASSERT_TRUE(module.DBConnection(file));
    ASSERT_TRUE(module.BatchMoveToNewDBStructure({}));
    EXPECT_TRUE(refilled);
    // The new library starts without titles; refilling it is left to the callback, while the
    // screen settings are carried over.
    EXPECT_EQ(db.RecordsCount("TITLES"), 0);
    // The length is given because the bytes start with a zero, at which a plain literal would end.
    EXPECT_EQ(db.SelectRows("SELECT COLIO, GRIDIO FROM IOSETTINGS").value(0),
              (QVariantList{"é", QByteArray("\0\xFF", 2)}));
    EXPECT_THAT(FolderEntries(Scratch("lib")), ElementsAre("a.fdb", "~a.fdb"));
    EXPECT_EQ(FileBytes(leftover), "only copy");

    // With no settings row to carry over, the new library must still end up with one.
    ASSERT_TRUE(db.EmptyTable("IOSETTINGS") && module.BatchMoveToNewDBStructure({}));
    EXPECT_EQ(db.RecordsCount("IOSETTINGS"), 1);
}

TEST(SQLiteModules, CreateOnlyWhenAskedAndRestartKeys)
{
    const TMessageRecorder messages;
    TSQLiteDM module;
    ASSERT_TRUE(module.CreateDatabaseAndConnect(Scratch("ref.abs")));
    TDBSQLite& db = module.DBobj;
    // A table that does not exist gives -1. For an existing one, asking does not use up a key.
    EXPECT_EQ(db.GetNextGenaratorValue("T"), -1);
    db.EXECQuery("CREATE TABLE T (K INTEGER PRIMARY KEY AUTOINCREMENT, S)");
    db.EXECQuery("INSERT INTO T (S) VALUES (1)");
    EXPECT_EQ(db.GetNextGenaratorValue("T"), 2);
    // SQLite remembers the last AUTOINCREMENT key after rows are deleted, so EmptyTable has to
    // reset it as well for the next key to be 1.
    EXPECT_TRUE(db.EmptyTable("T"));
    EXPECT_EQ(db.GetNextGenaratorValue("T"), 1);
    EXPECT_THAT(db.CreateInsertHeader("T", true, true),
                ElementsAre("UPDATE OR INSERT INTO T (", "K,", "S)", " VALUES (", ":K,", ":S)"));
    // SQLite creates a missing file by default; Connect must refuse instead. This refusal and the
    // one for none.dat make up the two messages counted at the end.
    EXPECT_FALSE(module.Connect(Scratch("other.db3")));

    TDMAbsReferenceData reference;
    reference.SetConnectionParameters(Scratch("none.dat"));
    EXPECT_FALSE(reference.Connect());
    reference.SetConnectionParameters(Scratch("ref.dat"));
    // The database was created as ref.abs and is reached here as ref.dat.
    EXPECT_TRUE(reference.Connect());
    EXPECT_EQ(reference.GetVersionDateString(), "");
    EXPECT_EQ(messages.Texts.size(), 2);
}

TEST(FullText, WordsArePrefixesAndPunctuationIsOnlyText)
{
    const QString dump = "SELECT NDX, COMPOSER, TITLE FROM TITLES";
    TDBFirebirdIBDAC db;
    TSQLiteDM module;
    TFTSLite index(db, module);
    // There is no library to index yet, so building fails.
    EXPECT_FALSE(index.ConnectFTSDB_Build(dump));
    ASSERT_TRUE(db.ConnectTo(PutEmptyLibrary(Scratch("X.FDB"))));
    db.EXECQuery("INSERT INTO TITLES (COMPOSER, TITLE) VALUES ('Dvořák', 'Piano Trio \"Dumky\" (Op.90) 100%')");
    // The text holds a backslash and an "n", not a line break. The index has to treat the pair as
    // a gap, or "busoni" would not be found as a word.
    db.EXECQuery("INSERT INTO TITLES (COMPOSER, TITLE) VALUES ('Bach\\nBusoni', 'Piano Sonata or Chaconne')");
    EXPECT_FALSE(index.IsFTSConnected());
    ASSERT_TRUE(index.ConnectFTSDB_Build(dump));
    EXPECT_EQ(index.FTSFileName(), Scratch("X.db3"));
    EXPECT_TRUE(index.IsFTSConnected());
    EXPECT_EQ(&index.FIBDBobj(), &db);

    // Every word must match the start of a word in the row. "trio OR" finds nothing because "or"
    // is searched as a word: row 1 has "Trio" but no word beginning with "or", and row 2 has "or"
    // but no "trio". Likewise "body:piano" asks for a word "body", and the minus in "-trio piano"
    // excludes nothing. Input without words gives an empty list.
    const std::pair<QString, QList<int>> cases[] = {
        {"dvorak", {1}}, {"  PIAN   sonat ", {2}}, {"\"dumk", {1}},    {"(op.9", {1}},
        {"op.", {1}},    {"100% ( \"", {1}},       {"%", {}},          {"busoni", {2}},
        {"trio OR", {}}, {"-trio piano", {1}},     {"body:piano", {}}, {"piano", {1, 2}},
        {"", {}},        {"piano*'", {1, 2}}};
    for (const auto& [words, keys] : cases)
        EXPECT_EQ(index.Search(words), keys) << words.toStdString();
    // Punctuation must not reach SQLite as query syntax; a failed query would be counted here even
    // if its result looked empty.
    EXPECT_EQ(module.DBobj.Connection().FailureCount(), 0);

    ASSERT_TRUE(index.InsertReplace(1, "Smetana"));
    ASSERT_TRUE(index.Delete(2));
    // Connecting again must keep the existing index. The library's own rows are unchanged, so a
    // rebuild would bring "piano" back.
    ASSERT_TRUE(index.ConnectFTSDB_Build(dump));
    EXPECT_THAT(index.Search("piano"), testing::Optional(IsEmpty()));
    EXPECT_THAT(index.Search("smet"), testing::Optional(ElementsAre(1)));

    module.DBobj.DisConnect();
    EXPECT_FALSE(index.IsFTSConnected());
    // The index can be made again from the library, so a ruined file is replaced and both titles
    // are found once more.
    PutFile(index.FTSFileName(), QByteArray(5000, 'x'));
    ASSERT_TRUE(index.InsertReplaceFTSTable(dump, true, true));
    EXPECT_THAT(index.Search("piano"), testing::Optional(ElementsAre(1, 2)));
}
