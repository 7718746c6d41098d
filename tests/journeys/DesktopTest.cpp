// The journeys' desktops beside each other and beside other servers of the shared machine.
#include "journeys/UDesktop.h"

#include <QDeadlineTimer>

namespace quorlin::test {

TEST(Desktop, TwoAtOnceEachKeepTheirOwnDisplayAndWindows)
{
    TDesktop first;
    TDesktop second;
    ASSERT_TRUE(first.HoldsDisplay() && second.HoldsDisplay());
    EXPECT_NE(first.Display(), second.Display());

    // A program started on one shows its windows there only; the first of them may ask for the language.
    const QString tagger = "Select a language|Quorlin Tagger.*";
    const QString manager = "Select a language|Quorlin Library Manager.*";
    first.Start(TProgram::Tagger);
    EXPECT_FALSE(first.WaitForWindow(tagger).isEmpty());
    EXPECT_EQ(second.Titles(), "");

    // A server that another starts on a number already held gives up, and the desktop keeps its display.
    const QDeadlineTimer patience(10'000);
    const TProcessResult intruder =
        RunProcess("Xvfb", {second.Display(), "-nolisten", "tcp"}, [&] { return patience.hasExpired(); });
    EXPECT_EQ(intruder.Outcome, TProcessResult::TOutcome::Exited);
    EXPECT_NE(intruder.ExitCode, 0);
    EXPECT_TRUE(second.HoldsDisplay());
    second.Start(TProgram::LibManager);
    EXPECT_FALSE(second.WaitForWindow(manager).isEmpty());
    EXPECT_THAT(second.Titles().toStdString(), testing::Not(testing::HasSubstr("Tagger")));
    EXPECT_THAT(first.Titles().toStdString(), testing::Not(testing::HasSubstr("Library Manager")));
    EXPECT_FALSE(first.Windows(tagger).isEmpty());
}

} // namespace quorlin::test
