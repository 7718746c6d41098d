/*
 * Sets off the commands of the ripper's main window and expects each to do something or to say why
 * it cannot. The sweep is repeated for several states, among them a window without a library and
 * one without selected rows, and split into parts that run as tests of their own. What a command
 * may leave undone is listed with a reason, partly depending on the state.
 */
#include "support/UCommandSweep.h"
#include "support/UDialogDriver.h"
#include "support/UDiscImage.h"
#include "support/UProgramWindows.h"
#include "support/UTestLibrary.h"

#include "foundation/UFirstStart.h"
#include "foundation/UPrograms.h"
#include "ripper/UQuorlinSettingsRipperClass.h"
#include "ripper/ui/UMainRipperForm.h"
#include "tagio/UXMLAudioClass.h"
#include "trackgrid/ui/UTrackGridFrame.h"

namespace quorlin::test {
namespace {

using testing::IsEmpty;

using TState = TSweepState;

// The parameter is a pair of the state and the part of the sweep. Image is a member, so the disc
// exists before SetUp() prepares the ripper and before a window looks for tracks.
class RipperCommands : public testing::TestWithParam<TSweepParam>
{
protected:
    static TState State() { return std::get<0>(GetParam()); }

    void SetUp() override { PrepareRipper(State() == TState::NoLibrary ? QString() : PutEmptyLibrary()); }

    std::unique_ptr<QWidget> Open()
    {
        // The rows can be selected only once the tracks have been loaded, so the window is awaited
        // with that condition.
        std::unique_ptr<TMainRipperForm> window = ShowMainWindow<TMainRipperForm>(
            TMainRipperForm::Create(), [](TMainRipperForm& fWindow) { return TracksLoaded(fWindow); });
        TTrackGridFrame& grid = Child<TTrackGridFrame>(*window, {});
        grid.GridView->SelectRows(State() == TState::NothingSelected ? QList<int>{} : QList<int>{0, 1, 2});
        return window;
    }

    const TDiscImage Image;
    TMessageRecorder Messages;
};

TEST_P(RipperCommands, EachDoesItsWorkOrSaysWhyNot)
{
    // The sweep opens windows through this function, so each starts out in the state under test.
    TSweepRules rules{.Open = [this] { return Open(); }, .Part = std::get<1>(GetParam()), .Parts = SweepParts};
    Explain(rules.Skipped, "quits the program", {"acExit"});
    Explain(rules.Skipped, "plays on the sound card", {"AcPlay"});
    ExplainTrackGridFrame(rules);
    // The tab of the rip fills its list of tracks when it is first shown.
    Explain(rules.MayBeQuiet, "the tab of the rip was never shown, so its list of tracks is empty",
            {"ButtExclude", "Excludecurrent1", "Excludeall1", "Clearallexclude1"});
    Explain(rules.MayFail, "the tab of the rip was never shown, so its list of tracks is empty", {"ButtFinish"});
    Explain(rules.MayFail, "nothing is ripped yet", {"ButtAddTolib", "ButtExplore"});
    // With no row selected these excuses do not hold: selecting everything must then have a
    // visible effect.
    if (State() != TState::NothingSelected) {
        Explain(rules.MayBeQuiet, "every row is selected already", {"acSelectAll"});
        Explain(rules.MayBeQuiet, "the disc names no artist or composer to work from",
                {"ButtComposerAutomatic", "ButtPerformersAutomatic", "acAddComposer", "acAddPerformersAutomatically",
                 "acCopyComposer2Artist", "acFormatAlbumArtists"});
    }
    if (State() == TState::NoLibrary) {
        Explain(rules.MayBeQuiet, "the field of the library is empty already", {"ButtErase"});
        // Some of the lists of values come from the library, which says so, or says nothing when the list is empty.
        QStringList picks;
        // Gives 20 names, ten fields with and without the suffix, such as "PickArtist" and
        // "PickArtist#1".
        for (const QString suffix : {"", "#1"}) {
            for (const QString field :
                 {"Artist", "Grouping", "Publisher", "cust1", "cust2", "cust3", "cust4", "cust5", "cust6", "tech"})
                picks.append("Pick" + field + suffix);
        }
        // Listed under both rules, since a picker may either stay silent or report a failure here.
        Explain(rules.MayBeQuiet, "without a library there are no values to pick from", picks);
        Explain(rules.MayFail, "without a library there are no values to pick from", picks);
    }
    const auto [faults, triggered] = SweepCommands(rules, Messages);
    EXPECT_THAT(faults, IsEmpty());
    // A part that sets off nothing would have no faults either, so an empty sweep must not pass.
    EXPECT_THAT(triggered, testing::Not(IsEmpty()));
}

INSTANTIATE_TEST_SUITE_P(States, RipperCommands, SweepParams(), SweepParamName);

} // namespace
} // namespace quorlin::test
