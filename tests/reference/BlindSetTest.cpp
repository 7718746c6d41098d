// Cleaning tried on titles written apart from the reference data, against an answer key kept apart from them.
#include "UBlindSet.h"
#include "UReferenceFixture.h"

#include <QFileInfo>

#include <iostream>

namespace quorlin::test {
namespace {

using BlindSet = TReferenceFixture;

// Runs ten invented titles of two authors against a small key and checks every counter. The second
// column names the author under whom a title is counted, and the number in the first joins it to
// its answer.
TEST_F(BlindSet, EachTitleCountsAsWrittenOfferedMissedOrWronglyWritten)
{
    // S2 ends in a carriage return as well, which must not become part of the title.
    PutFile(Scratch("sample/titles.tsv"), "S1\ta\tBeethoven\tSonata Op. 27 No. 2 in C sharp minor\n"
                                          "S2\ta\tBeethoven\tSonata Op. 27\r\n"
                                          "S3\ta\tLudwig van Beethoven\tSymphony No. 9\n"
                                          "S4\tb\tBeethoven\tSymphony in C minor, Op. 67\n"
                                          "S5\tb\tBeethoven\tSonatas Op. 27 Nos. 1-2\n"
                                          "S6\tb\tMozart\tSonata K 331\n"
                                          "S7\tb\tBeethoven, Ludwig van\t\"Moonlight\" Sonata\n"
                                          "S8\ta\tStrauss, Johann II\tOp. 228\n"
                                          "S9\ta\tBeethoven\tA title without an answer\n"
                                          "S10\tb\tBeethoven\tSonata Op. 24 for a friend\n");
    // S4's answer is deliberately another work than the title's Op. 67, to provoke a wrong
    // writing. S9 has no answer and enters no counter.
    PutFile(Scratch("sample/answers.tsv"), "S1\twork | Beethoven | op27/2 | c#\n"
                                           "S2\twork | Beethoven | op27/1\n"
                                           "S3\twork | Beethoven | op125 | #9 | d\n"
                                           "S4\twork | Beethoven | op55\n"
                                           "S5\tseveral\n"
                                           "S6\twork | Mozart | K 331 | A\n"
                                           "S7\tname | Beethoven | Moonlight Sonata\n"
                                           "S8\tnone\n"
                                           "S10\twork | Beethoven | op24 | F\n");
    const TBlindResult result =
        RunBlindSet(Scratch("sample/titles.tsv"), Scratch("sample/answers.tsv"), Reference.DBObj());

    // Of a's three titles with one work as answer, S1 is written, S2 is only offered because Op.
    // 27 holds two sonatas, and S3 finds nothing.
    const TBlindFigures a = result.ByAuthor.value("a");
    EXPECT_EQ(std::tuple(a.Named, a.WrittenRight, a.OfferedRight, a.Nothing, a.WrittenWrong),
              std::tuple(3, 1, 1, 1, 0));
    // S8 should name no work, yet one is written.
    EXPECT_EQ(std::pair(a.NotOne, a.NotOneWritten), std::pair(1, 1));
    const TBlindFigures b = result.ByAuthor.value("b");
    // S6 and S7 are written rightly, S10 is offered and S4 is written wrongly. S5 stands for
    // several works and is rightly left unwritten.
    EXPECT_EQ(std::tuple(b.Named, b.WrittenRight, b.OfferedRight, b.Nothing, b.WrittenWrong),
              std::tuple(4, 2, 1, 0, 1));
    EXPECT_EQ(std::pair(b.NotOne, b.NotOneWritten), std::pair(1, 0));
    // S10's one candidate was offered, not written: the title says more than the work.
    EXPECT_EQ(result.Total().Offered(), 5);
    // A fault is a work written wrongly or where the key has no single one. The size is asserted
    // first because the next check indexes the list.
    ASSERT_EQ(result.Faults.size(), 2) << result.Faults.join(QChar(10)).toStdString();
    EXPECT_TRUE(result.Faults[0].startsWith("S4 ") && result.Faults[1].startsWith("S8 "))
        << result.Faults.join('\n').toStdString();
    // An offered title is no miss, so S2 and S10 do not appear here.
    ASSERT_EQ(result.Misses.size(), 1);
    EXPECT_TRUE(result.Misses[0].startsWith("S3 ") && result.Misses[0].endsWith("nothing"));
}

// Runs the real set against the shipped reference data. Only faults fail it; misses are merely
// printed.
TEST(TheBlindSet, NoTitleOfTheBlindSetIsWrittenAWrongWork)
{
    const QString folder = BLIND_SET_FOLDER;
    // Both files are needed, and the test is skipped if either is absent. The names are appended
    // directly, so the folder has to end in a slash.
    if (!QFileInfo::exists(folder + "titles.tsv") || !QFileInfo::exists(folder + "answers.tsv"))
        GTEST_SKIP() << "no blind set in " << folder.toStdString();
    TDMAbsReferenceData reference;
    reference.SetConnectionParameters(ShippedDataFolder() + "userdata/REFCLASSIC.abs");
    ASSERT_TRUE(reference.Connect());
    const TBlindResult result = RunBlindSet(folder + "titles.tsv", folder + "answers.tsv", reference.DBObj());

    std::cout << result.Report().toStdString() << "\n\nMisses:\n" << result.Misses.join('\n').toStdString() << '\n';
    // Without this an empty or unreadable set would pass, having no faults.
    EXPECT_GT(result.Total().Named, 0);
    EXPECT_THAT(result.Faults, testing::IsEmpty()) << result.Faults.join('\n').toStdString();
}

} // namespace
} // namespace quorlin::test
