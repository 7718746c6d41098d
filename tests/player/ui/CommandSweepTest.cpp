/*
 * Triggers the commands of the player's main window one after another and expects each to have an
 * effect or to say why it has none. The parameter combines a state of the window with one part of
 * the commands, so the sweep is split over several tests. SetUp makes the audio files, Open builds
 * a window in the wanted state, and the test lists the commands excused in that state before
 * SweepCommands does the work. Library is kept between calls of Open, so the import happens once
 * in each test.
 */
#include "support/UCommandSweep.h"
#include "support/UDialogDriver.h"
#include "support/UProgramWindows.h"
#include "support/USoundCaptureClass.h"
#include "support/UTestLibrary.h"

#include "foundation/UFirstStart.h"
#include "foundation/UPrograms.h"
#include "player/ui/UMainQuorlinPlayForm.h"
#include "support/UAudioFixtures.h"
#include "tagio/UXMLAudioClass.h"

namespace quorlin::test {
namespace {

using testing::IsEmpty;

using TState = TSweepState;

// Each command with a library opens the window anew, with its panels and queue.
constexpr int PlayerSweepParts = 8;

class PlayerCommands : public testing::TestWithParam<TSweepParam>
{
protected:
    static TState State() { return std::get<0>(GetParam()); }

    void SetUp() override
    {
        PrepareProgram(TProgram::Player);
        for (const char* title : {"a", "b", "c"})
            Files.append(MakeAudioFile(Scratch(QString("Music/Bach/%1.flac").arg(title)),
                                       {{etTitle, title}, {etComposer, "Bach"}, {etAlbum, "Cantatas"}}, {}, 2));
    }

    std::unique_ptr<QWidget> Open()
    {
        auto window = ShowMainWindowUntil(std::make_unique<TMainQuorlinPlayForm>(), &TMainQuorlinPlayForm::Ready);
        // Leaves before the library and the queue are filled, so this state also stands for an
        // empty queue.
        if (State() == TState::NoLibrary)
            return window;
        // The first window creates the library and imports the folder; later windows only open it
        // by its name.
        if (Library.isEmpty()) {
            Library = PutEmptyLibrary();
            window->TextReceived(Library);
            // The import needs a yes. The previous answer is put back afterwards, so that the
            // sweep's own commands meet the answer that was set for them.
            const TModalResult answer = std::exchange(Messages.Answer, mrYes);
            // An EXPECT, since ASSERT leaves the function by a plain return and cannot be used
            // where a value is returned.
            EXPECT_TRUE(window->ImportFolders({Scratch("Music")}));
            Messages.Answer = answer;
        } else {
            window->TextReceived(Library);
        }
        window->RefreshAll();
        window->Player().AddFilesToQueue(Files);
        sweep::Settle(); // the panels fill after the refresh, which would drop a selection made before
        // Called in both remaining states, so the flag decides whether the views start with a
        // selection or without one.
        SelectInEveryView(*window, State() == TState::Selection);
        return window;
    }

    QStringList Files;
    QString Library;
    TMessageRecorder Messages;
    TSoundCapture Sound{TSoundCapture::TDevice::Paced};
};

TEST_P(PlayerCommands, EachDoesItsWorkOrSaysWhyNot)
{
    // The lambda uses the fixture's Files and Library, which outlive the sweep. Part and Parts
    // pick this test's share of the commands.
    TSweepRules rules{.Open = [this] { return Open(); }, .Part = std::get<1>(GetParam()), .Parts = PlayerSweepParts};
    Explain(rules.Skipped, "quits the program", {"acExit"});
    Explain(rules.MayBeQuiet, "the queue is not grouped", {"acUngroupQueue", "acExpandQueue", "acContractQueue"});
    // These choices are in force when the window opens, so choosing them again changes nothing. A
    // different default means a different name here.
    Explain(rules.MayBeQuiet, "the choice that is already made",
            {"acQueueFormat0", "mmskin9", "mAlbumcovers1", "mmFonts0", "mmLanguage0"});
    Explain(rules.MayBeQuiet, "no edit was made", {"Undo1", "Undoedit1"});
    // From here on the excuses depend on the state. Keep them as narrow as possible: a command
    // excused in a state where it should work would hide a failure there.
    if (State() == TState::NoLibrary) {
        Explain(rules.MayBeQuiet, "without a library the queue and the panels are empty",
                {"acRandomTitles",
                 "acRandomCompositions",
                 "acRandomAlbums",
                 "acOriginalOrder",
                 "acRate5",
                 "acRate4",
                 "acRate3",
                 "acRate2",
                 "acRate1",
                 "acRate0",
                 "acDeleteRating",
                 "ButtClearList",
                 "acRemoveTracks",
                 "acOpenQueueFolder",
                 "Playnow1",
                 "Playnext1",
                 "Playlast1",
                 "Playfirst1",
                 "Fileinformation1",
                 "Compositions1",
                 "Viewcover1",
                 "pmDeleteFolders",
                 "Exploredirectory1",
                 "Search1",
                 "RandomNow",
                 "RandomLast",
                 "Playnow1#1",
                 "Playnext1#1",
                 "Playlast1#1",
                 "Playfirst1#1",
                 "RandomErase",
                 "RandomAppend",
                 "ClearList",
                 "acPlay",
                 "ButtReload",
                 "Buttsearch",
                 "acSelectAll",
                 "mmPick200tracksformpanelbelow",
                 "mmClearplayingqueue1",
                 "mmAppendtoplayingqueue1",
                 "mmClearplayingqueue2",
                 "mmAppendtoplayingqueue2",
                 "Playingtime1"});
        Explain(rules.MayFail, "without a library no file can be selected", {"Copyfiles1", "Copyorconvertfiles1"});
    }
    if (State() == TState::NothingSelected) {
        Explain(rules.MayBeQuiet, "nothing is selected",
                {"acRemoveTracks", "Playnow1", "Playnext1", "Playlast1", "Playfirst1", "Fileinformation1",
                 "Compositions1", "Viewcover1", "pmDeleteFolders", "Exploredirectory1"});
        // Listed apart from the quiet ones, because copying without a selected file may fail and
        // not merely do nothing.
        Explain(rules.MayFail, "nothing is selected", {"Copyfiles1", "Copyorconvertfiles1"});
    }
    // Covers both states with a library, so NothingSelected gets these excuses on top of its own.
    if (State() != TState::NoLibrary) {
        Explain(rules.MayBeQuiet,
                "the status bar shows the playing time already, summed anew whenever the titles change",
                {"Playingtime1"});
        // A file is written only where its bytes change.
        Explain(rules.MayBeQuiet, "the playing track has no rating to delete", {"acDeleteRating"});
    }
    if (State() == TState::Selection) {
        Explain(rules.MayBeQuiet, "the selected titles are in the queue already", {"Playlast1", "Playfirst1"});
    }
    const auto [faults, triggered] = SweepCommands(rules, Messages);
    EXPECT_THAT(faults, IsEmpty());
    // A sweep that triggered nothing would have no faults either. This also requires every part to
    // contain at least one command that can be triggered, which matters when PlayerSweepParts is
    // raised.
    EXPECT_THAT(triggered, testing::Not(IsEmpty()));
}

// Uses the same number of parts as the rules above. If the two differed, some commands could be
// left out of every test.
INSTANTIATE_TEST_SUITE_P(States, PlayerCommands, SweepParams(PlayerSweepParts), SweepParamName);

} // namespace
} // namespace quorlin::test
