/*
 * Checks that TITLEKEYS, a second table with some of the columns of TITLES, always agrees with it.
 * A trigger carries each write to TITLES over to this twin, and statements that read nothing but
 * its columns are redirected to it by Narrowed. A mark in REVISIONS records that the twin has been
 * filled; connecting creates, completes or refills it where needed. The tests write to TITLES in
 * many ways, among them a second connection, a scan and a compaction, and then compare both tables
 * row by row. They also compare the twin's definition in the system tables before and after such
 * work.
 */
#include "ULibraryFixture.h"

using namespace quorlin;
using namespace quorlin::test;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Twin and Wanted read the same columns in the same order from the two tables, so equal lists mean
// equal content, and a missing or surplus row shows as well.
class TitleKeys : public TLibraryFixture
{
protected:
    /// The twin's rows, and what they must be: the same columns of TITLES.
    QStringList Twin() { return Rows("SELECT " + Columns() + " FROM TITLEKEYS ORDER BY NDX"); }
    QStringList Wanted() { return Rows("SELECT " + Columns() + " FROM TITLES ORDER BY NDX"); }
    static QString Columns() { return TTitleKeys::Columns().join(", "); }

    void FillThree()
    {
        Fill({{{etComposer, "Bach"}, {etGenre, "(01) Baroque"}, {etRating, "3"}},
              {{etComposer, "Fauré"}, {etAlbum, "Requiem"}},
              {{etComposer, "Bach"}, {etAlbum, "Messe"}}});
    }
    /// What the library says of the twin: its columns with their types, its indexes with their columns, and the
    /// trigger with its source.
    QStringList Definition()
    {
        const QString table = '\'' + TTitleKeys::TableName + '\'';
        // Each row begins with its kind, by which a test can count them. Names are trimmed because
        // the system tables pad them with blanks. COALESCE makes null and 0 the same, since both
        // mean an active index; otherwise one that was switched off and on again could look
        // different. The fixed orders make two readings comparable.
        return Rows("SELECT 'column', TRIM(RF.RDB$FIELD_NAME), RF.RDB$FIELD_POSITION, F.RDB$FIELD_TYPE, "
                    "F.RDB$FIELD_LENGTH, F.RDB$CHARACTER_SET_ID, RF.RDB$NULL_FLAG FROM RDB$RELATION_FIELDS RF "
                    "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = " +
                    table + " ORDER BY RF.RDB$FIELD_POSITION") +
               Rows("SELECT 'index', TRIM(I.RDB$INDEX_NAME), I.RDB$UNIQUE_FLAG, COALESCE(I.RDB$INDEX_INACTIVE, 0), "
                    "TRIM(S.RDB$FIELD_NAME), S.RDB$FIELD_POSITION FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON "
                    "S.RDB$INDEX_NAME = I.RDB$INDEX_NAME WHERE I.RDB$RELATION_NAME = " +
                    table + " ORDER BY 2, 6") +
               Rows("SELECT 'trigger', TRIM(RDB$TRIGGER_NAME), RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, "
                    "RDB$TRIGGER_INACTIVE, RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = '" +
                    TTitleKeys::TriggerName + '\'');
    }
    /// As a library made before the twin was.
    void ForgetTheTwin()
    {
        // The trigger goes first, since Firebird does not drop a table that a trigger still
        // depends on. The mark goes too, or the next connection could take the twin for filled.
        for (const QString& sql : {"DROP TRIGGER " + TTitleKeys::TriggerName, "DROP TABLE " + TTitleKeys::TableName,
                                   "DELETE FROM REVISIONS WHERE VNAME = '" + TTitleKeys::FilledMark + "'"})
            ASSERT_TRUE(db.EXECQuery(sql)) << sql.toStdString();
    }
};

} // namespace

TEST_F(TitleKeys, EveryWriterOfTitlesKeepsTheTwinExact)
{
    FillThree();
    EXPECT_THAT(Twin(), SizeIs(3));
    EXPECT_EQ(Twin(), Wanted());
    // As another program or a user's own SQL would write them.
    for (const char* sql : {"UPDATE TITLES SET RATING = '5', MD5 = 'abc' WHERE NDX = 1",
                            "UPDATE TITLES SET COMPOSERNDX = NULL, TITLE = 'Kyrie' WHERE NDX = 2",
                            "UPDATE TITLES SET NDX = 99 WHERE NDX = 3",
                            "INSERT INTO TITLES (FILEDIR, FILENAME, GENRE) VALUES ('/m', '4.flac', '(02) Classic')",
                            "DELETE FROM TITLES WHERE NDX = 1"}) {
        // The statements change columns inside and outside the twin, set a key to null, move a
        // title from key 3 to 99, add one without giving a key, and delete one. The comparison
        // after each shows which of them went wrong.
        ASSERT_TRUE(db.EXECQuery(sql)) << sql;
        EXPECT_EQ(Twin(), Wanted()) << sql;
    }
    // Three titles, one added and one deleted, leave three; this also rules out that two empty
    // lists were compared.
    EXPECT_THAT(Twin(), SizeIs(3));
    ASSERT_TRUE(library.ClearDataBase()); // "Empty library"
    EXPECT_THAT(Twin(), IsEmpty());
}

TEST_F(TitleKeys, ALibraryOfAnEarlierBuildGetsItsTwinOnConnecting)
{
    FillThree();
    ForgetTheTwin();
    const QString search = "SELECT T.NDX FROM TITLES T WHERE T.COMPOSERNDX = 1";
    EXPECT_EQ(titles.Keys().Narrowed(search), search); // still prepared, but for the twin that is gone
    {
        // Another program reads the titles meanwhile, and writes them afterwards.
        TDBFirebirdIBDAC player;
        ASSERT_TRUE(player.ConnectTo(file));
        TStatement reading = player.OpenQuery("SELECT NDX FROM TITLES");
        // One row is fetched and the statement is left open, so the twin has to be created while
        // another connection is still reading TITLES.
        ASSERT_TRUE(reading.Next());
        ASSERT_TRUE(library.ConnectToLib(file));
        EXPECT_TRUE(titles.Keys().IsReady());
        EXPECT_EQ(Twin(), Wanted());
        ASSERT_TRUE(db.EXECQuery("UPDATE TITLES SET RATING = '1'"));
        // This connection was opened before the trigger existed, and its writes must reach the
        // twin all the same.
        ASSERT_TRUE(player.EXECQuery("UPDATE TITLES SET RATING = '2' WHERE NDX = 1"));
        EXPECT_EQ(Twin(), Wanted());
    }

    // A twin cut short before it was filled is completed and filled the next time.
    ForgetTheTwin();
    // Only the table is there, without rows, further indexes, trigger or mark. Connecting has to
    // accept it and add the rest.
    ASSERT_TRUE(db.EXECQuery("CREATE TABLE TITLEKEYS (NDX INTEGER NOT NULL PRIMARY KEY, ARTISTNDX INTEGER, "
                             "ALBUMNDX INTEGER, GENRENDX INTEGER, COMPOSERNDX INTEGER, COMPOSITIONNDX INTEGER, "
                             "PERIODNDX INTEGER, GROUPINGNDX INTEGER, TECHNDX INTEGER, CUST1NDX INTEGER, "
                             "CUST2NDX INTEGER, CUST3NDX INTEGER, GENRE VARCHAR(255), RATING VARCHAR(16), MD5 "
                             "VARCHAR(32))"));
    ASSERT_TRUE(library.ConnectToLib(file));
    EXPECT_EQ(Twin(), Wanted());
    // The delete shows that the trigger was added as well, not only the rows.
    ASSERT_TRUE(db.EXECQuery("DELETE FROM TITLES WHERE NDX = 2"));
    EXPECT_EQ(Twin(), Wanted());
}

TEST_F(TitleKeys, ANewLibraryHasTheTwinThatAnUpgradedOneGets)
{
    // Taken before anything is dropped, so it describes the twin as a new library creates it.
    const QStringList made = Definition();
    const auto count = [&](const QString& fKind) {
        return std::ranges::count_if(made, [&](const QString& fRow) { return fRow.startsWith(fKind + '|'); });
    };
    // The counts make sure that the comparison at the end is not between two lists that lack the
    // same part.
    ASSERT_EQ(count("column"), TTitleKeys::Columns().size());
    ASSERT_EQ(count("index"), 9); // the key's and eight others
    ASSERT_EQ(count("trigger"), 1);
    FillThree();
    ForgetTheTwin();
    ASSERT_TRUE(library.ConnectToLib(file));
    EXPECT_EQ(Definition(), made);
}

TEST_F(TitleKeys, StatementsReadTheTwinOnlyWhereItHoldsAllTheyRead)
{
    FillThree();
    const TTitleKeys& keys = titles.Keys();
    // The literal contains the very words that are replaced after FROM and must stay as it is.
    // Key, rating and genre are all in the twin, and the joined table keeps its name.
    const QString picks = "SELECT COUNT(*) FROM TITLES T INNER JOIN ALBUMARTIST_TITLES AAT ON (T.NDX = AAT.TITLENDX) "
                          "WHERE T.RATING = 'TITLES T' AND T.GENRE STARTING WITH '(01'";
    EXPECT_EQ(keys.Narrowed(picks), "SELECT COUNT(*) FROM TITLEKEYS T INNER JOIN ALBUMARTIST_TITLES AAT ON (T.NDX = "
                                    "AAT.TITLENDX) WHERE T.RATING = 'TITLES T' AND T.GENRE STARTING WITH '(01'");
    // TITLE and COMMENT are not columns of the twin, the latter even without the prefix T, and the
    // star asks for all columns. Such statements must come back unchanged.
    for (const QString& sql : {QString("SELECT T.TITLE FROM TITLES T"), QString("SELECT T.* FROM TITLES T"),
                               QString("SELECT COUNT(*) FROM TITLES T WHERE COMMENT = ''")})
        EXPECT_EQ(keys.Narrowed(sql), sql);
}

TEST_F(TitleKeys, CompactionKeepsTheTwinAndItsTrigger)
{
    Track("1.flac", {{etTitle, "Requiem"}, {etRating, "4"}});
    ASSERT_TRUE(Scan());
    ASSERT_TRUE(library.CompactDB());
    EXPECT_THAT(Twin(), SizeIs(1));
    EXPECT_EQ(Twin(), Wanted());
    // Equal rows after the compaction could be a mere copy; a further write shows that the trigger
    // still works.
    ASSERT_TRUE(db.EXECQuery("UPDATE TITLES SET RATING = '5'"));
    EXPECT_EQ(Twin(), Wanted());
}

TEST_F(TitleKeys, AScanRestsTheTriggerAndFillsTheTwinAfterwards)
{
    Track("1.flac", {{etTitle, "Requiem"}});
    Track("2.flac", {{etTitle, "Kyrie"}});
    // Read before the scan, as the state to which the trigger and the indexes must return.
    const QStringList made = Definition();
    ASSERT_TRUE(Scan());
    EXPECT_EQ(Definition(), made); // the indexes that rested are in force again
    EXPECT_TRUE(titles.Keys().IsReady());
    EXPECT_THAT(Twin(), SizeIs(2));
    EXPECT_EQ(Twin(), Wanted());
    // An ordinary write after the scan reaches the twin only if the trigger is active again.
    ASSERT_TRUE(db.EXECQuery("UPDATE TITLES SET RATING = '5'"));
    EXPECT_EQ(Twin(), Wanted());

    // A scan cut short leaves the twin unfilled, and no program reads it; connecting again mends it.
    ASSERT_TRUE(titles.Keys().Suspend());
    EXPECT_FALSE(titles.Keys().IsReady());
    // With the trigger resting, this delete does not reach the twin, so the old rows cannot be
    // trusted. Narrowed therefore returns the statement unchanged, although all its columns are in
    // the twin.
    ASSERT_TRUE(db.EXECQuery("DELETE FROM TITLES WHERE NDX = 1"));
    const QString count = "SELECT COUNT(*) FROM TITLES T WHERE T.RATING = '5'";
    EXPECT_EQ(titles.Keys().Narrowed(count), count);
    ASSERT_TRUE(library.ConnectToLib(file));
    // One row means that connecting filled the twin anew from TITLES: title 1, deleted in the
    // meantime, is gone.
    EXPECT_THAT(Twin(), SizeIs(1));
    EXPECT_EQ(Twin(), Wanted());
    EXPECT_EQ(Definition(), made);
    ASSERT_TRUE(db.EXECQuery("UPDATE TITLES SET RATING = '1'"));
    EXPECT_EQ(Twin(), Wanted());
}
