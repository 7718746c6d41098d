/*
 * Runs the command sweep over the library manager's main window, once for each pair of window
 * state and sweep part that SweepParams supplies, and expects it to find no faults. The fixture
 * first puts the state on disk: music folders and, unless the state is NoLibrary, a library filled
 * by the -R switch. The test then hands the sweep a function that opens a window on that state,
 * together with rules for commands to skip, commands that may stay quiet and commands that may
 * report an error.
 */
#include "support/UAudioFixtures.h"
#include "support/UCommandSweep.h"
#include "support/UDialogDriver.h"
#include "support/UProgramWindows.h"
#include "support/UTestLibrary.h"

#include "foundation/UFirstStart.h"
#include "foundation/UPrograms.h"
#include "foundation/UXMLClassicClass.h"
#include "libmanager/ui/UMainLibMgrForm.h"
#include "tagio/UXMLAudioClass.h"

namespace quorlin::test {
namespace {

using testing::IsEmpty;

using TState = TSweepState;

class LibManagerCommands : public testing::TestWithParam<TSweepParam>
{
protected:
    static TState State() { return std::get<0>(GetParam()); }

    void SetUp() override
    {
        PrepareLibManager();
        PutTwoComposersFolders(Scratch("Music"));
        // In this state nothing is written to the database setting and nothing is scanned,
        // although the music folders already exist.
        if (State() == TState::NoLibrary)
            return;
        ASSERT_TRUE(WriteXMLSettingValue("database//filename", PutEmptyLibrary(Scratch("Libraries/SWEEP.FDB"))));
        // This window serves just to fill the library and goes away with SetUp; the windows under
        // test come from Open.
        const auto window = std::make_unique<TMainLibMgrForm>(amInstalled);
        // The switch itself carries no folders, so the list must be in the settings before -R
        // runs.
        ASSERT_TRUE(TXMLClassic::WriteScanPathsToXML(ProductName, {Scratch("Music")}, true));
        window->ActOnSwitch("-R");
    }

    std::unique_ptr<QWidget> Open()
    {
        auto window = ShowMainWindow(std::make_unique<TMainLibMgrForm>(amInstalled));
        sweep::Settle();
        SelectInEveryView(*window, State() == TState::Selection);
        return window;
    }

    TMessageRecorder Messages;
};

TEST_P(LibManagerCommands, EachDoesItsWorkOrSaysWhyNot)
{
    TSweepRules rules{.Open = [this] { return Open(); }, .Part = std::get<1>(GetParam()), .Parts = SweepParts};
    Explain(rules.Skipped, "quits the program", {"acExit"});
    Explain(rules.MayBeQuiet, "the list of favourite libraries is empty",
            {"acRemoveFavorite", "acConnectFavorite", "acExploreFavorite"});
    Explain(rules.MayFail, "it reports a library whose names are all known in an error box", {"acMatchAlbumArtists"});
    if (State() == TState::NoLibrary) {
        // Added for this state alone, so a silent acDisconnect is not excused while a library is
        // connected.
        Explain(rules.MayBeQuiet, "no library is connected", {"acDisconnect"});
        Explain(rules.MayBeQuiet, "the choice that is already made", {"mmLanguage0"});
    }
    const auto [faults, triggered] = SweepCommands(rules, Messages);
    EXPECT_THAT(faults, IsEmpty());
    // Without this check a sweep that triggered nothing would pass with an empty list of faults.
    EXPECT_THAT(triggered, testing::Not(IsEmpty()));
}

INSTANTIATE_TEST_SUITE_P(States, LibManagerCommands, SweepParams(), SweepParamName);

} // namespace
} // namespace quorlin::test
