#include "platform/dataset/UDatasetClass.h"
#include "platform/dataset/USQLiteConnectionClass.h"
#include "platform/dataset/USqlText.h"
#include "platform/dataset/firebird/UEventAlerterClass.h"
#include "platform/desktop/UTerminationSignals.h"
#include "support/UTestLibrary.h"

#include <QProcess>
#include <QThread>

#include <csignal>

#include <numeric>

using namespace quorlin;
using namespace quorlin::test;
using testing::ElementsAre;

namespace {

QStringList Column(TConnection& fConnection, const QString& fSql)
{
    TStatement rows = fConnection.Prepare(fSql);
    QStringList texts;
    for (rows.Execute(); rows.Next();)
        texts << rows.Text(0);
    return texts;
}

/// Keys from 0 up in a table of one key column, committed.
bool FillKeys(TConnection& fConnection, const QString& fTable, int fCount)
{
    TTransaction filling(fConnection);
    TStatement insert = fConnection.Prepare("INSERT INTO " + fTable + " VALUES (?)");
    for (int key = 0; key < fCount; ++key)
        insert.Execute({key});
    return filling.Commit();
}

/// How many deleted or replaced rows the engine has cleared away for this connection so far.
qlonglong RowsClearedByEngine(TConnection& fConnection)
{
    TTransaction reading(fConnection); // a transaction of its own sees the engine's figures of now
    return Column(fConnection, "SELECT SUM(R.MON$RECORD_PURGES + R.MON$RECORD_EXPUNGES) FROM MON$ATTACHMENTS A "
                               "INNER JOIN MON$RECORD_STATS R ON (R.MON$STAT_ID = A.MON$STAT_ID) "
                               "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION")
        .value(0)
        .toLongLong();
}

class Engines : public testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        if (GetParam() == "Firebird")
            ASSERT_TRUE(firebird.Open(PutEmptyLibrary()));
        else
            ASSERT_TRUE(sqlite.Open(Scratch("a.db3"), TSQLiteConnection::TMode::Create));
        db.CB_Error = [this](const QString& fReason) { errors << fReason; };
        ASSERT_TRUE(
            db.Execute("CREATE TABLE T (K INTEGER NOT NULL PRIMARY KEY, S VARCHAR(8), R DOUBLE PRECISION, B BLOB)"));
    }

    bool Add(int fKey) { return db.Execute("INSERT INTO T (K) VALUES (?)", {fKey}); }
    QStringList Keys() { return Column(db, "SELECT K FROM T ORDER BY K"); }

    TFirebirdConnection firebird;
    TSQLiteConnection sqlite;
    TConnection& db = GetParam() == "Firebird" ? static_cast<TConnection&>(firebird) : sqlite;
    QStringList errors;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Both, Engines, testing::Values("Firebird", "SQLite"),
                         [](const auto& fInfo) { return fInfo.param.toStdString(); });

TEST_P(Engines, ValuesComeBackAsTheyWent)
{
    const QList<QVariantList> rows{{1, "ř'𝄞:K? ", 2.5, QByteArray(100'000, '\xFE') + '\0'},
                                   {2, "", {}, {}},
                                   {3, "𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞", -1e10, QByteArray("x")}};
    TStatement insert = db.Prepare("INSERT INTO T VALUES (:K, :S, :R, :B)");
    for (const QVariantList& row : rows)
        ASSERT_TRUE(insert.Execute(row)) << errors.join('\n').toStdString();
    EXPECT_EQ(insert.RowsAffected(), 1);

    TDataset dataset(db);
    dataset.SetSQL("SELECT * FROM T WHERE K >= :N AND K + 1 > :N AND S <> ':N?' ORDER BY K", {1});
    ASSERT_TRUE(dataset.Open());
    bool moved = true;
    for (const QVariantList& row : rows) {
        EXPECT_EQ((QVariantList{dataset.Value(u"k"), dataset.Value(1), dataset.Value(2), dataset.Value(3)}), row);
        moved = dataset.Next();
    }
    EXPECT_FALSE(moved);
    EXPECT_TRUE(dataset.Value(0).isNull());
}

TEST_P(Engines, GuardsUndoUnlessCommittedAndAFailureLeavesTheBatchGoing)
{
    {
        TTransaction outer(db);
        Add(1);
        {
            const TTransaction inner(db);
            Add(2);
        }
        EXPECT_FALSE(Add(1));
        Add(3);
        EXPECT_THAT(Keys(), ElementsAre("1", "3"));
        EXPECT_TRUE(outer.Checkpoint());
        Add(4);
        EXPECT_TRUE(db.Commit());
    }
    EXPECT_THAT(Keys(), ElementsAre("1", "3"));
    EXPECT_FALSE(db.Execute("SELECT NOTHING FROM NOWHERE"));
    EXPECT_EQ(errors.size(), 2);
}

TEST_P(Engines, DatasetsOutliveCommitsAndCloseWithTheConnection)
{
    TDataset dataset(db);
    dataset.SetSQL("SELECT K FROM T WHERE K = 1 OR K > 2 ORDER BY K");
    db.Begin();
    for (const int key : {1, 2, 3, 4})
        Add(key);
    dataset.AddWhere("K < 4");
    dataset.SetOrderBy("S;K DESC");
    ASSERT_TRUE(dataset.Open());
    ASSERT_TRUE(db.Commit());
    EXPECT_EQ(dataset.RecordCount(), 2);
    EXPECT_EQ(dataset.FindRow(u"K", 1), 1);
    dataset.RestoreSQL();
    ASSERT_TRUE(dataset.Open());
    EXPECT_EQ(dataset.RecordCount(), 3);

    TStatement statement = db.Prepare("SELECT K FROM T");
    db.Close();
    EXPECT_FALSE(dataset.IsOpen());
    EXPECT_FALSE(statement.Execute());
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST(SqlText, ClausesInLiteralsAndSubQueriesDoNotCount)
{
    TSelectParts parts =
        TSelectParts::Of("select a, (select 1 from u where x order by 1) from t join u on s = ' where '\r\n"
                         "group by a order\nby 2;");
    parts.AddWhere("b");
    EXPECT_EQ(parts.Text(), "select a, (select 1 from u where x order by 1) from t join u on s = ' where ' WHERE b "
                            "group by a ORDER BY 2");
}

TEST(SQLite, ReadOnlyFileKnowsUnicodeCase)
{
    const QString file = Scratch("ref.abs");
    RunWitness("sqlite3", {file, "CREATE TABLE T (S); INSERT INTO T VALUES ('Dvořák')"});
    TSQLiteConnection db;
    ASSERT_TRUE(db.Open(file, TSQLiteConnection::TMode::ReadOnly));
    EXPECT_THAT(Column(db, "SELECT upper(S) FROM T"), ElementsAre("DVOŘÁK"));
    EXPECT_FALSE(db.Execute("DELETE FROM T"));
    EXPECT_FALSE(db.Open({}, TSQLiteConnection::TMode::Create));
}

TEST(Firebird, FirstRowsComeWithoutFetchingAll)
{
    TFirebirdConnection db;
    ASSERT_TRUE(db.Open(PutEmptyLibrary()));
    ASSERT_TRUE(FillKeys(db, "IDS", 100'000));

    TDataset dataset(db);
    dataset.SortKeysOnly("IDS I", "I.NDX");
    dataset.SetSQL("SELECT I.NDX FROM IDS I ORDER BY I.NDX DESC");
    ASSERT_TRUE(dataset.Open());
    EXPECT_EQ(dataset.ValueAt(9, 0), 99'990);
    EXPECT_EQ(dataset.RecordCount(), 100'000);
    EXPECT_EQ(dataset.FetchedCount(), 100); // a page
    EXPECT_EQ(dataset.ValueAt(250, 0), 99'749);
    EXPECT_EQ(dataset.FetchedCount(), 300);

    // A sum over many rows is the engine's, over the rows that the parameters and the added conditions leave; it
    // fetches none. Once every row is in memory, the caller sums them.
    dataset.SetSQL("SELECT I.NDX FROM IDS I WHERE I.NDX >= ? ORDER BY I.NDX", {99'000});
    dataset.AddWhere("I.NDX < 99500");
    ASSERT_TRUE(dataset.Open());
    ASSERT_EQ(dataset.ValueAt(0, 0), 99'000);
    EXPECT_EQ(dataset.EngineSum("NDX"), 500LL * (99'000 + 99'499) / 2);
    EXPECT_EQ(dataset.EngineSum("MOD(NDX, 2)"), 250);
    EXPECT_LT(dataset.FetchedCount(), 500);
    EXPECT_EQ(dataset.EngineSum("NO_SUCH_FIELD"), std::nullopt);
    ASSERT_FALSE(dataset.HasRow(500));
    EXPECT_EQ(dataset.EngineSum("NDX"), std::nullopt);
}

TEST(Firebird, AChangeThatReturnsValuesGivesThemAsOneRowInsideOrOutsideATransaction)
{
    TFirebirdConnection db;
    ASSERT_TRUE(db.Open(PutEmptyLibrary()));
    TStatement insert =
        db.Prepare("INSERT INTO ARTISTS (NDX, ARTIST) VALUES (NEXT VALUE FOR GEN_ARTISTS_ID, ?) RETURNING NDX, ARTIST");
    // Committed at once, with its row still to be read.
    ASSERT_TRUE(insert.Execute({"Dvořák"}));
    ASSERT_TRUE(insert.Next());
    EXPECT_EQ(insert.Int(0), 1);
    EXPECT_EQ(insert.Text(1), "Dvořák");
    EXPECT_FALSE(insert.Next());
    {
        TTransaction transaction(db);
        ASSERT_TRUE(insert.Execute({"Fauré"}) && insert.Next());
        EXPECT_EQ(insert.Int(0), 2);
        ASSERT_TRUE(transaction.Commit());
    }
    EXPECT_THAT(Column(db, "SELECT NDX || ARTIST FROM ARTISTS ORDER BY NDX"), ElementsAre("1Dvořák", "2Fauré"));

    // A blob that it returns is read in the change's own transaction; a change refused gives no row.
    const QByteArray picture(40'000, 'x');
    TStatement cover = db.Prepare("INSERT INTO COVERS (MD5, GT, COVER) VALUES (?, 'png', ?) RETURNING COVER");
    ASSERT_TRUE(cover.Execute({"abc", picture}) && cover.Next());
    EXPECT_EQ(cover.Value(0).toByteArray(), picture);
    EXPECT_FALSE(cover.Execute({"abc", picture}));
    EXPECT_FALSE(cover.Next());
}

TEST(Firebird, ReadsRenewTheirTransactionOnceRowsChangedSoThatDeletedRowsAreCleared)
{
    TFirebirdConnection db;
    ASSERT_TRUE(db.Open(PutEmptyLibrary()));
    const auto readerTransaction = [&] { return Column(db, "SELECT CURRENT_TRANSACTION FROM RDB$DATABASE").value(0); };
    const QString first = readerTransaction();
    EXPECT_EQ(readerTransaction(), first) << "nothing changed";

    // An open cursor keeps the transaction that it reads in, whatever changes meanwhile.
    ASSERT_TRUE(FillKeys(db, "IDS", 1'000));
    TStatement cursor = db.Prepare("SELECT NDX FROM IDS");
    ASSERT_TRUE(cursor.Execute() && cursor.Next());
    const QString cursors = readerTransaction();
    EXPECT_NE(cursors, first);
    ASSERT_TRUE(db.Execute("DELETE FROM IDS"));
    EXPECT_EQ(readerTransaction(), cursors);
    cursor.CloseCursor();
    EXPECT_NE(readerTransaction(), cursors);

    // The rows that a search buffer drops are cleared by the engine as it meets them, once no reader began before
    // their deletion: each filling then finds as many rows as the one before, not all that were ever deleted.
    const qlonglong before = RowsClearedByEngine(db);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(FillKeys(db, "IDS", 1'000));
        EXPECT_EQ(Column(db, "SELECT COUNT(*) FROM IDS"), QStringList{"1000"});
        ASSERT_TRUE(db.Execute("DELETE FROM IDS"));
    }
    EXPECT_GE(RowsClearedByEngine(db) - before, 2'000);
}

TEST(Firebird, ASumLaterIsTheEnginesAndIsDroppedForOtherRowsOrAClosedFile)
{
    const QString file = PutEmptyLibrary();
    TFirebirdConnection db;
    ASSERT_TRUE(db.Open(file));
    // Seen by another connection, unlike the rows of a temporary table such as IDS.
    ASSERT_TRUE(db.Execute("CREATE TABLE NUMBERS (NDX INTEGER NOT NULL PRIMARY KEY)"));
    ASSERT_TRUE(FillKeys(db, "NUMBERS", 20'000));
    TDataset dataset(db);
    dataset.SetSQL("SELECT I.NDX FROM NUMBERS I WHERE I.NDX >= ? ORDER BY I.NDX", {10'000});
    ASSERT_TRUE(dataset.Open());
    ASSERT_TRUE(dataset.HasRow(0));

    const qint64 sum = 10'000LL * (10'000 + 19'999) / 2;
    QList<std::optional<qint64>> answers;
    const auto ask = [&] { dataset.EngineSumLater("NDX", [&](std::optional<qint64> fSum) { answers << fSum; }); };
    const auto noAnswerComes = [&] { return !WaitUntil([&] { return !answers.isEmpty(); }, std::chrono::seconds(1)); };
    ask();
    EXPECT_TRUE(answers.isEmpty()); // not before the event loop
    ASSERT_TRUE(WaitUntil([&] { return !answers.isEmpty(); }));
    EXPECT_EQ(answers, QList<std::optional<qint64>>{sum});
    EXPECT_LT(dataset.FetchedCount(), 10'000);

    // The same rows read anew keep their sum coming; other rows, another sum asked for or a closed file drop it.
    answers.clear();
    ask();
    ASSERT_TRUE(dataset.Refresh());
    ASSERT_TRUE(WaitUntil([&] { return !answers.isEmpty(); }));
    EXPECT_EQ(answers, QList<std::optional<qint64>>{sum});
    answers.clear();
    ask();
    dataset.AddWhere("I.NDX < 10010");
    ASSERT_TRUE(dataset.Open());
    EXPECT_TRUE(noAnswerComes());
    dataset.RestoreSQL();
    ASSERT_TRUE(dataset.Open());
    dataset.EngineSumLater("NO_SUCH_FIELD", [&](std::optional<qint64> fSum) { answers << fSum; });
    ask();
    ASSERT_TRUE(WaitUntil([&] { return !answers.isEmpty(); }));
    EXPECT_EQ(answers, QList<std::optional<qint64>>{sum});
    answers.clear();
    ask();
    db.Close();
    EXPECT_FALSE(TDatabaseClaim(file, TDatabaseClaim::TKind::Exclusive).IsRefused()); // nothing holds it open
    EXPECT_TRUE(noAnswerComes());

    // A failing statement answers nothing, and rows that are all in memory answer at once.
    ASSERT_TRUE(db.Open(file));
    ASSERT_TRUE(dataset.Open());
    dataset.EngineSumLater("NO_SUCH_FIELD", [&](std::optional<qint64> fSum) { answers << fSum; });
    ASSERT_TRUE(WaitUntil([&] { return !answers.isEmpty(); }));
    EXPECT_EQ(answers, QList<std::optional<qint64>>{std::nullopt});
    answers.clear();
    ASSERT_FALSE(dataset.HasRow(10'000));
    ask();
    EXPECT_EQ(answers, QList<std::optional<qint64>>{std::nullopt});
}

TEST(Firebird, AnEndingSignalLeavesTheConnectionOpenForTheProgramToSaveInto)
{
    bool ending = false;
    const TTerminationSignals catcher([&] { ending = true; });
    TFirebirdConnection db;
    ASSERT_TRUE(db.Open(PutEmptyLibrary()));
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(WaitUntil([&] { return ending; }));
    QThread::msleep(300); // the engine's own handler would shut its connections down meanwhile
    EXPECT_TRUE(db.Execute("INSERT INTO IDS VALUES (1)")) << db.LastError().toStdString();
}

TEST(Firebird, TwoProcessesShareCommitsAndEventsButNotTheirSearch)
{
    const QString file = PutEmptyLibrary(Scratch("Musique d'été Dvořák/Ma bibliothèque.fdb"));
    TFirebirdConnection db;
    TEventAlerter alerter(db);
    QStringList events;
    alerter.CB_Event = [&](const QString& fName, int fCount) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        events << fName + QString::number(fCount);
    };
    alerter.SetEventNames({"STOP", "PLAY"});
    ASSERT_TRUE(db.Open(file)) << db.LastError().toStdString();
    ASSERT_TRUE(db.Execute("INSERT INTO ALBUMS (ALBUM) VALUES ('Été')"));
    ASSERT_TRUE(db.Execute("INSERT INTO SBUFFER VALUES (7)"));

    EXPECT_THAT(Isql(file, "SELECT * FROM ALBUMS; INSERT INTO ALBUMS VALUES (0, 'None'); DELETE FROM SBUFFER;"
                           "EXECUTE PROCEDURE GENERATE_EVENT('PLAY')"),
                ElementsAre("1|Été"));
    EXPECT_THAT(Column(db, "SELECT NDX FROM ALBUMS ORDER BY 1"), ElementsAre("0", "1"));
    EXPECT_THAT(Column(db, "SELECT * FROM SBUFFER"), ElementsAre("7"));
    EXPECT_TRUE(WaitUntil([&] { return events.size() == 1; }));

    ASSERT_TRUE(db.Open(file));
    Isql(file, "EXECUTE PROCEDURE GENERATE_EVENT('STOP')");
    EXPECT_TRUE(WaitUntil([&] { return events.size() == 2; }));
    EXPECT_THAT(events, ElementsAre("PLAY1", "STOP1"));
}

TEST(Firebird, AFileIsEitherOpenOrBeingReplaced)
{
    const QString file = PutEmptyLibrary();
    TFirebirdConnection db;
    ASSERT_TRUE(db.Open(file));
    EXPECT_TRUE(TDatabaseClaim(file, TDatabaseClaim::TKind::Exclusive).IsRefused());
    db.Close();
    const TDatabaseClaim claim(file, TDatabaseClaim::TKind::Exclusive);
    EXPECT_FALSE(claim.IsRefused());
    EXPECT_FALSE(db.Open(file));
}

TEST(Firebird, AFileDeletedOrReplacedWhileOpenTakesNoMoreWritesAndSaysWhy)
{
    const QString file = PutEmptyLibrary();
    const QString other = PutEmptyLibrary(Scratch("other.fdb"));
    for (const auto& [replace, cursorKept] : {std::pair(false, false), std::pair(true, false), std::pair(true, true)}) {
        TFirebirdConnection db;
        ASSERT_TRUE(db.Open(file));
        ASSERT_TRUE(db.Execute("INSERT INTO ALBUMS (ALBUM) VALUES ('Before')"));
        // Rows read in a transaction and fetched on after it keep the writing transaction open.
        TStatement reading = db.Prepare("SELECT ALBUM FROM ALBUMS");
        if (cursorKept) {
            TTransaction writing(db);
            ASSERT_TRUE(reading.Execute() && reading.Next());
            ASSERT_TRUE(writing.Commit());
        }
        // What another program or the user does meanwhile: the engine writes on into the file that it opened.
        ASSERT_TRUE(QFile::remove(file));
        if (replace) {
            ASSERT_TRUE(QFile::copy(other, file));
        }
        QStringList errors;
        db.CB_Error = [&](const QString& fReason) { errors << fReason; };
        EXPECT_FALSE(db.Execute("INSERT INTO ALBUMS (ALBUM) VALUES ('After')"));
        EXPECT_FALSE(db.Begin());
        ASSERT_EQ(errors.size(), 2);
        EXPECT_THAT(errors[0].toStdString(), testing::HasSubstr(file.toStdString() + " has been deleted or replaced"));
        EXPECT_FALSE(db.IsStillItsFile());
        EXPECT_THAT(Column(db, "SELECT ALBUM FROM ALBUMS"), ElementsAre("Before")); // what it shows stays readable
        // Work on the side would otherwise open the new file and write there.
        EXPECT_EQ(db.SameFileOpener()(), nullptr);
        db.Close();
        if (replace) {
            EXPECT_THAT(Isql(file, "SELECT ALBUM FROM ALBUMS"), testing::IsEmpty());
        }
        PutEmptyLibrary(file);
    }
}

TEST(Firebird, RowsThatAnotherProgramHoldsOrChangesMeanwhileAreRefusedInPlainWords)
{
    // The engine gives the same words when the other program kept the row to the end of the wait as when it
    // committed a change to it meanwhile, as the player does with a rating; only the first is rows held.
    const struct
    {
        const char* Then;
        bool Held;
        const char* Said;
    } cases[] = {
        {"", true, "Another program is changing the same rows of the library and did not let go"},
        {"sleep 2; echo 'COMMIT;';", false, "Another program changed the same rows of the library at the same"}};
    for (const auto& [then, held, said] : cases) {
        const QString file = PutEmptyLibrary();
        ASSERT_TRUE(Isql(file, "INSERT INTO ALBUMS (NDX, ALBUM) VALUES (1, 'A')").isEmpty());
        // The engine's own client changes the row, then commits or keeps its transaction open.
        QProcess holder;
        holder.start("sh",
                     {"-c", QString("{ echo \"UPDATE ALBUMS SET ALBUM = 'B'; SELECT 'held' FROM RDB\\$DATABASE;\"; "
                                    "%1 cat; } | isql-fb -q -user SYSDBA '%2'")
                                .arg(then, file)});
        ASSERT_TRUE(holder.waitForStarted());
        QByteArray output;
        ASSERT_TRUE(WaitUntil([&] { return output.append(holder.readAllStandardOutput()).contains("held"); }));
        TFirebirdConnection db;
        ASSERT_TRUE(db.Open(file));
        QStringList errors;
        db.CB_Error = [&](const QString& fReason) { errors << fReason; };
        EXPECT_FALSE(db.Execute("UPDATE ALBUMS SET ALBUM = 'C'"));
        EXPECT_EQ(db.LastFailureWasHeldRows(), held);
        holder.write("ROLLBACK;\nQUIT;\n");
        holder.closeWriteChannel();
        holder.waitForFinished();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_THAT(errors[0].toStdString(), testing::StartsWith(said));
        EXPECT_THAT(errors[0].toStdString(), testing::HasSubstr("(deadlock; update conflicts with concurrent update"));
        EXPECT_TRUE(db.Execute("UPDATE ALBUMS SET ALBUM = 'C'"));
    }
}

TEST(Firebird, TheConnectionsOfTheMomentAreReadEachTime)
{
    // Whether another program scans the library, or has it open at all, is read there.
    const QString file = PutEmptyLibrary();
    TFirebirdConnection db;
    ASSERT_TRUE(db.Open(file));
    const auto connections = [&] {
        return Column(db, "SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0");
    };
    // Rows fetched as a grid shows them keep the connection's reading transaction from being renewed.
    TStatement shown = db.Prepare("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS");
    ASSERT_TRUE(shown.Execute() && shown.Next());
    for (const bool inTransaction : {false, true}) {
        std::optional<TTransaction> writing;
        if (inTransaction)
            writing.emplace(db);
        EXPECT_THAT(connections(), ElementsAre("1"));
        {
            TFirebirdConnection other;
            ASSERT_TRUE(other.Open(file));
            EXPECT_THAT(connections(), ElementsAre("2"));
        }
        EXPECT_THAT(connections(), ElementsAre("1"));
    }
    EXPECT_TRUE(shown.Next());
}

TEST(Firebird, AProgramStartedWhileTheFileIsOpenKeepsNoHoldOnItAfterwards)
{
    const QString file = PutEmptyLibrary();
    TFirebirdConnection db;
    ASSERT_TRUE(db.Open(file));
    // As a sound system starts a helper of its own, which lives on.
    QProcess helper;
    helper.start("sleep", {"60"});
    ASSERT_TRUE(helper.waitForStarted());
    db.Close();
    EXPECT_FALSE(TDatabaseClaim(file, TDatabaseClaim::TKind::Exclusive).IsRefused());
    helper.kill();
    helper.waitForFinished();
}
