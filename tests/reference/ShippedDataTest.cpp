/*
 * Tests the reference databases that come with the program, and how the user's data folder is
 * prepared from them. TShippedReference opens a shipped file for the tests that walk through its
 * composers and works, which check the finder, the translations and the periods against the real
 * content. The remaining tests call PrepareDataFolder on a data folder whose database is outdated
 * or unreadable, and compare the file before and after.
 */
#include "foundation/UFirstStart.h"
#include "foundation/UMyXMLClass.h"
#include "library/database/UDMAbsReferenceData.h"
#include "reference/UCodedComposition.h"
#include "reference/UCompositionFormaterClass.h"
#include "reference/UReferenceDataClass.h"
#include "support/UTestSupport.h"

#include <QRegularExpression>

namespace quorlin::test {
namespace {

// Module must stay declared before Tables, which is initialised from its connection and destroyed
// before it. Both members exist before the constructor body runs, so Tables receives the
// connection ahead of the Connect call.
struct TShippedReference
{
    explicit TShippedReference(const QString& fName)
    {
        Module.SetConnectionParameters(ShippedDataFolder() + "userdata/" + fName);
        // ASSERT_TRUE cannot be used in a constructor, so a failed connection is recorded and the
        // test goes on.
        EXPECT_TRUE(Module.Connect());
    }

    TDMAbsReferenceData Module;
    TReferenceTables Tables{Module.DBObj().Connection()};
};

TEST(ShippedReference, EveryWorkIsFoundByItsOwnTitle)
{
    TShippedReference reference("REFCLASSIC.abs");
    TReferenceCompositions lookup(reference.Tables, "EN");
    TCompositionFormater formatter;
    formatter.ReadXMLSettingsFromStream(TCompositionFormater::DefaultSettingsDocument());
    // As the default settings write the numbers, "Op0027/2", and without the zeros, as cleaning wrote them before.
    for (const bool isPadded : {true, false}) {
        // Empties the padding for the second pass, so "Op0027/2" becomes "Op27/2". The change
        // stays in the formatter, which is why the padded pass has to run first.
        if (!isPadded)
            formatter.Settings.Opus.Leading = formatter.Settings.Catalog.Leading = "";
        int works = 0;
        for (const TComposerRow& composer : reference.Tables.Composers()) {
            for (const TCompositionRow& work : reference.Tables.Compositions(composer.NDX)) {
                formatter.SetRawInput(work.FullName);
                const QString value = formatter.Format() + '@' + composer.FullName;
                // Other works may be found along with this one, but its own NDX has to be there
                // exactly once: 0 would be a miss, 2 a duplicate.
                EXPECT_EQ(
                    std::ranges::count(lookup.FindString(value).Records, work.NDX, &TReferenceCompositionRecord::NDX),
                    1)
                    << value.toStdString();
                ++works;
            }
        }
        // Guards against an empty or truncated database, with which the loops would pass without
        // checking much. The count starts again for each pass.
        EXPECT_GE(works, 3000);
    }
}

// A nickname of several words is translated whole, or not at all: "Voices of Spring" is not "Voices of Le Printemps".
TEST(ShippedReference, NicknamesAreTranslatedWholeOrNotAtAll)
{
    TShippedReference reference("REFCLASSIC.abs");
    // Splits at anything but letters, digits and apostrophes, so a word such as "L'Orfeo" stays in
    // one piece.
    static const QRegularExpression separators(R"([^\p{L}\p{N}']+)");
    int checked = 0;
    for (const TComposerRow& composer : reference.Tables.Composers()) {
        for (const TCompositionRow& work : reference.Tables.Compositions(composer.NDX)) {
            for (const auto& [letter, nickname] : SplitCodedComposition(work.FullName)) {
                const QStringList words = nickname.split(separators, Qt::SkipEmptyParts);
                // Leaves the nicknames of at least two words that have no French translation as a
                // whole. For these, no single word may have one either, or the title would come
                // out half translated.
                if (letter != 'K' || words.size() < 2 || !reference.Tables.Translation("FR", 'K', nickname).isEmpty())
                    continue;
                for (const QString& word : words)
                    EXPECT_EQ(reference.Tables.Translation("FR", 'K', word), QString()) << qPrintable(nickname);
                ++checked;
            }
        }
    }
    // Without a minimum, the test would also pass if the filter above let nothing through.
    EXPECT_GT(checked, 100);
}

TEST(ShippedReference, PeriodsAreThoseOfTheFlavor)
{
    for (const auto& [file, flavor] : {std::pair{"REFCLASSIC.abs", "Classical"}, {"REFJAZZ.abs", "Jazz"}}) {
        TXMLIO pickData;
        ASSERT_TRUE(pickData.SetFilename(ShippedDataFolder() + "userdata/Flavors/" + flavor + "PickData.xml"));
        QStringList periods;
        // Builds the form used in the reference data, such as "(04) Classical", from the number
        // and the name in the pick list.
        for (const QStringList& row : pickData.CoreGetValuesAttributes("PERIODS//ROW"))
            periods.append('(' + row[0] + ") " + row[1]);

        TShippedReference reference(file);
        for (const TComposerRow& composer : reference.Tables.Composers()) {
            EXPECT_THAT(periods, testing::Contains(composer.Period));
            // The first four characters are the number in parentheses, "(04)" for example, which
            // has to agree in both languages although the names differ.
            EXPECT_EQ(composer.PeriodFR.left(4), composer.Period.left(4));
            // A character outside ASCII takes more bytes in UTF-8 than units in a QString, "ř" for
            // instance two against one. Equal sizes therefore prove that the text is pure ASCII.
            EXPECT_EQ(composer.FullNameAscii.toUtf8().size(), composer.FullNameAscii.size())
                << qPrintable(composer.FullName);
        }
    }
}

// A data folder that an earlier version filled holds a reference database without the finder's word tables, and maybe
// rows that the user entered by hand.
TEST(ShippedReference, AnEarlierVersionsReferenceDataGetsTheNewTablesAndKeepsTheUsersRows)
{
    ASSERT_THAT(PrepareDataFolder(), testing::IsEmpty());
    const QString file = ProgramDataFolder() + "REFCLASSIC.abs";
    const QString shipped = ShippedDataFolder() + "userdata/REFCLASSIC.abs";
    // Reads and changes the file through the external sqlite3 program, so the checks do not depend
    // on the database code under test.
    const auto query = [](const QString& fFile, const char* fSql) { return RunWitness("sqlite3", {fFile, fSql}); };
    // Turns the freshly prepared copy into an old one: the word tables go, one composer is added
    // and one work is changed.
    query(file, "DROP TABLE SMALLWORDS; DROP TABLE WORDFORMS; DROP TABLE COMPOSERNAMES; "
                "INSERT INTO REFCOMPOSERS (FULLNAME, FULLNAMEASCII) VALUES ('Roth, Anna (1901-1990)', 'ROTH, ANNA'); "
                "UPDATE REFCOMPOSITIONS SET NICKNAME = 'MINE' WHERE NDX = 7");
    // Taken after the changes above, so the later comparison covers the added and the edited row
    // as well.
    const QByteArray usersRows = query(file, "SELECT * FROM REFCOMPOSERS; SELECT * FROM REFCOMPOSITIONS");
    const QString title = "Symphony No. 5 in C minor, Op. 67@Beethoven";
    {
        // Without the tables the finder says why rather than ask for nearly every title.
        TDMAbsReferenceData module;
        module.SetConnectionParameters(file);
        ASSERT_TRUE(module.Connect());
        TReferenceTables tables(module.DBObj().Connection());
        TReferenceCompositions lookup(tables, "EN");
        try {
            lookup.FindString(title);
            // Without this line the test would pass silently if nothing was thrown. EXPECT_THROW
            // would not let the message be checked.
            ADD_FAILURE() << "no error";
        } catch (const TReferenceError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("earlier version"));
        }
    }

    ASSERT_THAT(PrepareDataFolder(), testing::IsEmpty());
    // The rows of the three tables must equal the shipped ones, and so must the definitions stored
    // under their names. Sorting makes the result independent of the order in which they were
    // created.
    for (const char* sql :
         {"SELECT * FROM SMALLWORDS", "SELECT * FROM WORDFORMS", "SELECT * FROM COMPOSERNAMES",
          "SELECT sql FROM sqlite_master WHERE tbl_name IN ('SMALLWORDS', 'WORDFORMS', 'COMPOSERNAMES') ORDER BY 1"})
        EXPECT_EQ(query(file, sql), query(shipped, sql)) << sql;
    EXPECT_EQ(query(file, "SELECT * FROM REFCOMPOSERS; SELECT * FROM REFCOMPOSITIONS"), usersRows);
    EXPECT_EQ(query(file, "PRAGMA integrity_check"), "ok\n");
    // Another preparation must find nothing left to do and leave the file unchanged to the byte.
    const QByteArray upgraded = FileBytes(file);
    ASSERT_THAT(PrepareDataFolder(), testing::IsEmpty());
    EXPECT_EQ(FileBytes(file), upgraded);

    TDMAbsReferenceData module;
    module.SetConnectionParameters(file);
    ASSERT_TRUE(module.Connect());
    TReferenceTables tables(module.DBObj().Connection());
    TReferenceCompositions lookup(tables, "EN");
    const auto found = lookup.FindString(title);
    // The title that raised the error above is now found as one sure match. The check on the size
    // also protects the access to Records[0].
    ASSERT_TRUE(found.Sure && found.Records.size() == 1);
    EXPECT_THAT(found.Records[0].Name.toStdString(), testing::HasSubstr("<O67>"));
}

// A reference database that is no database is reported, and left as it is.
TEST(ShippedReference, AReferenceFileThatIsNoDatabaseIsReportedAndKept)
{
    const QString file = PutFile(ProgramDataFolder() + "REFCLASSIC.abs", "not a database");
    // One unusable file gives one message, which starts with its path. The shipped copy must not
    // replace the file, since its content may be all that the user has.
    const QStringList failures = PrepareDataFolder();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].startsWith(file + ": ")) << failures[0].toStdString();
    EXPECT_EQ(FileBytes(file), "not a database");
}

} // namespace
} // namespace quorlin::test
