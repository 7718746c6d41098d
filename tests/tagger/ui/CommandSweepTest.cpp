#include "support/UAudioFixtures.h"
#include "support/UCommandSweep.h"
#include "support/UDialogDriver.h"
#include "support/UProgramWindows.h"
#include "support/UTestLibrary.h"

#include "foundation/UFirstStart.h"
#include "foundation/UPrograms.h"
#include "foundation/UXMLClassicClass.h"
#include "tagger/UQuorlinSettingsTaggerClass.h"
#include "tagger/ui/UMainForm.h"
#include "tagio/UXMLAudioClass.h"

namespace quorlin::test {
namespace {

using testing::IsEmpty;

using TState = TSweepState;

class TaggerCommands : public testing::TestWithParam<TSweepParam>
{
protected:
    static TState State() { return std::get<0>(GetParam()); }

    void SetUp() override
    {
        PrepareTagger();
        for (int number = 1; number <= 3; ++number)
            MakeAudioFile(Scratch("music/Gilels/Sonatas/0%1.flac").arg(number),
                          {{etTrackNumber, QString::number(number)},
                           {etTitle, "Movement " + QString::number(number)},
                           {etAlbum, "Sonatas"},
                           {etComposer, "Beethoven, Ludwig van"}});
        SetScanFolders({Scratch("music")});
        if (State() != TState::NoLibrary) {
            ASSERT_TRUE(WriteXMLSettingValue("lib", PutEmptyLibrary()));
        }
    }

    std::unique_ptr<QWidget> Open()
    {
        auto window = ShowMainWindow<TMainForm>(std::make_unique<TMainForm>(false), &TMainForm::IsReady);
        if (State() != TState::NoLibrary) {
            Messages.Answer = mrYes;
            Child<QAction>(*window, "acPopulateLastChoice").trigger();
            Messages.Answer = mrCancel;
            TTrackGridFrame& grid = Child<TTrackGridFrame>(*window, {});
            EXPECT_EQ(grid.Table.ItemsLoaded(), 3);
            grid.GridView->SelectRows(State() == TState::Selection ? QList<int>{0, 1, 2} : QList<int>{});
        }
        return window;
    }

    TMessageRecorder Messages;
};

TEST_P(TaggerCommands, EachDoesItsWorkOrSaysWhyNot)
{
    TSweepRules rules{.Open = [this] { return Open(); }, .Part = std::get<1>(GetParam()), .Parts = SweepParts};
    Explain(rules.Skipped, "quits the program", {"acExit"});
    Explain(rules.Skipped, "starts another program of the suite", {"acQuorlinLib", "acQuorlinPlay", "acQuorlinRip"});
    Explain(rules.Skipped, "plays on the sound card", {"acPlay"});
    ExplainTrackGridFrame(rules);
    Explain(rules.MayBeQuiet, "the choice that is already made", {"mmEmbed1"});
    if (State() == TState::Selection) {
        Explain(rules.MayBeQuiet, "every row is selected already", {"acSelectAll"});
        // What they do depends on what the commands before them wrote into the files.
        Explain(rules.MayBeQuiet, "the files name no performer, and their composer is set already",
                {"acAddComposer", "acAddPerformersAutomatically", "ButtPerformersAutomatic", "acFormatAlbumArtists"});
        Explain(rules.MayBeQuiet, "no title holds the separator", {"CopyleftofTitleuntil1", "CopyleftofTitleuntil2"});
    }
    if (State() == TState::NoLibrary) {
        Explain(rules.MayBeQuiet, "the grid is empty",
                {"acManualEdit", "acTextProc", "acExplore", "acClearGrid", "acWriteGrid", "acTagFromGrid",
                 "acEmbedCovers", "acSelectAll"});
    }
    const auto [faults, triggered] = SweepCommands(rules, Messages);
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_THAT(triggered, testing::Not(IsEmpty()));
}

INSTANTIATE_TEST_SUITE_P(States, TaggerCommands, SweepParams(), SweepParamName);

} // namespace
} // namespace quorlin::test
