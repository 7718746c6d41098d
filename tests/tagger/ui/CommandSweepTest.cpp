/*
 * Sweeps the commands of the tagger's main window in the states that the test parameter names, and
 * fails on any fault the sweep reports. SetUp writes three tagged files and sets the folder to
 * scan; Open then builds a window over them, which the sweep gets through a callback in its rules.
 * The test body collects those rules: what to skip, what may stay quiet and, when rows are
 * selected, the exact effect expected of a command. The checks run while the sweep does, long
 * after the function that wrote them has returned, so they hold copies of what they need.
 */
#include "support/UAudioFixtures.h"
#include "support/UCommandSweep.h"
#include "support/UDialogDriver.h"
#include "support/UProgramWindows.h"
#include "support/UTestLibrary.h"

#include "albums/ui/UAlbumTracksGridClass.h"
#include "albums/ui/UDisplayCDWEBSearchTracksFrame.h"
#include "foundation/UFirstStart.h"
#include "foundation/UFontSizerClass.h"
#include "foundation/UPrograms.h"
#include "foundation/UXMLClassicClass.h"
#include "platform/desktop/ULanguage.h"
#include "tagger/UFileTrackStoreClass.h"
#include "tagger/UQuorlinSettingsTaggerClass.h"
#include "tagger/ui/UMainForm.h"
#include "tagio/UXMLAudioClass.h"

#include <QClipboard>
#include <QSplitter>
#include <QTabWidget>

namespace quorlin::test {
namespace {

using testing::IsEmpty;

using TState = TSweepState;

// The parameter is a tuple: element 0 is the state that the window is opened in, element 1 the
// part of the sweep that this test runs. GoogleTest builds a new fixture for each test, so
// Messages starts afresh every time.
class TaggerCommands : public testing::TestWithParam<TSweepParam>
{
protected:
    // GetParam may be called only while a parameterised test is alive, so this is for the fixture
    // and its test, not for static set-up.
    static TState State() { return std::get<0>(GetParam()); }

    void SetUp() override
    {
        PrepareTagger();
        // Makes 01.flac to 03.flac, with track numbers 1 to 3 and titles from "Movement 1" to
        // "Movement 3". The literal 0 in the name gives two digits only while the number stays
        // below ten. No artist, performer or composition is given here, and expectations further
        // down count on that.
        for (int number = 1; number <= 3; ++number)
            MakeAudioFile(Scratch("music/Gilels/Sonatas/0%1.flac").arg(number),
                          {{etTrackNumber, QString::number(number)},
                           {etTitle, "Movement " + QString::number(number)},
                           {etAlbum, "Sonatas"},
                           {etComposer, "Beethoven, Ludwig van"}});
        SetScanFolders({Scratch("music")});
        if (State() != TState::NoLibrary) {
            // A fatal failure in SetUp keeps GoogleTest from running the test body, so no sweep
            // starts without the library it was promised.
            ASSERT_TRUE(WriteXMLSettingValue("lib", PutEmptyLibrary()));
        }
    }

    // Gives the caller a window of its own. Unless the state is NoLibrary, the grid already holds
    // the three files, loaded through the window's own command; in NoLibrary nothing is loaded and
    // the grid is left as the window made it.
    std::unique_ptr<QWidget> Open()
    {
        auto window = ShowMainWindow<TMainForm>(std::make_unique<TMainForm>(false), &TMainForm::IsReady);
        if (State() != TState::NoLibrary) {
            // Yes is the answer for the loading alone. It goes back to Cancel straight afterwards,
            // so that is the answer in force when the sweep takes the window over.
            Messages.Answer = mrYes;
            Child<QAction>(*window, "acPopulateLastChoice").trigger();
            Messages.Answer = mrCancel;
            TTrackGridFrame& grid = Child<TTrackGridFrame>(*window, {});
            // EXPECT and not ASSERT, because the ASSERT macros return without a value and this
            // function has to return a window.
            EXPECT_EQ(grid.Table.ItemsLoaded(), 3);
            // Rows 0 to 2 are the whole grid. In the other state an empty list is passed, so no
            // row is asked for.
            grid.GridView->SelectRows(State() == TState::Selection ? QList<int>{0, 1, 2} : QList<int>{});
        }
        return window;
    }

    // Used by Open, which changes its answer, and by the test body, which passes it to
    // SweepCommands; it has to outlive every window opened in the test.
    TMessageRecorder Messages;

    /// What each command must do to the three selected files, or show of them.
    static void TheirOwnWork(TSweepRules& fRules)
    {
        fRules.EveryEffect = true;
        // Entries are keyed by command name and assigned, so a second entry for the same name
        // replaces the first.
        auto& effects = fRules.Effects;
        // This helper and the two after it capture by reference, which is fine as they are called
        // only inside this function. A check handed to holds must capture by value, since it is
        // kept in the rules and called after the locals here are gone.
        const auto opens = [&](const QString& fTitle, const QStringList& fCommands) {
            for (const QString& command : fCommands)
                effects[command] = Opens(fTitle);
        };
        const auto says = [&](const QString& fText, const QStringList& fCommands) {
            for (const QString& command : fCommands)
                effects[command] = Says(fText);
        };
        const auto holds = [&](const QString& fCommand, const QString& fWhat, std::function<bool(QWidget&)> fCheck) {
            effects[fCommand] = Holds(fWhat, std::move(fCheck));
        };
        // Reads the tags from the files at the moment of the call, not from the grid, so a check
        // built on it sees only what a command has really written. It returns one string per file
        // in file order, with several values joined by a bar, so two such lists compare file by
        // file.
        const auto files = [](const char* fKey) {
            QStringList values;
            for (int number = 1; number <= 3; ++number)
                values << MutagenTags(Scratch("music/Gilels/Sonatas/0%1.flac").arg(number)).value(fKey).join('|');
            return values;
        };
        const auto grid = [](QWidget& fWindow) -> TTrackGridFrame& { return Child<TTrackGridFrame>(fWindow, {}); };
        // Finds an action by the name the sweep lists it under, which may carry a suffix such as
        // #1. Callers below take the parent of the result at once, so the name has to be one that
        // the window offers.
        const auto command = [](QWidget& fWindow, const QString& fName) {
            for (const auto& [name, action] : sweep::Commands(fWindow)) {
                if (name == fName)
                    return action;
            }
            // The cast gives this return the same type as the one in the loop; a lambda whose
            // return type is deduced accepts no two different types.
            return static_cast<QAction*>(nullptr);
        };

        // The pages of the lookups, four of them, none of which holds an album yet.
        for (const QString suffix : {"", "#1", "#2", "#3"}) {
            // The suffix tells apart commands that share a name: the first stays bare and the
            // others get #1, #2 and #3, so the third Small1 is Small1#2.
            says("There is no data for the tracks of this CD",
                 {"Onlycertaincolums1" + suffix, "CopyTracks1" + suffix, "CopyColumnToClipboard" + suffix});
            says("This size is not available", {"Small1" + suffix, "Medium1" + suffix, "Large1" + suffix});
            // Builds the check for one grouping command. The page is found through the action's
            // parent, so the check looks at the page the command belongs to and not at one of its
            // three twins. The order of the columns counts too: disc and then composition is not
            // the same as composition and then disc.
            const auto grouped = [command](const QString& fName, QList<int> fColumns) {
                return [command, fName, fColumns](QWidget& fWindow) {
                    const auto* frame =
                        qobject_cast<TDisplayCDWEBSearchTracksFrame*>(command(fWindow, fName)->parent());
                    // A parent of another type makes the cast null, and the check then fails
                    // instead of reading through it.
                    return frame && frame->Grid->Arrangement().GroupColumns == fColumns;
                };
            };
            using enum TAlbumTracksGrid::TColumn;
            holds("GroupByDisc" + suffix, "the lookup is grouped by disc", grouped("GroupByDisc" + suffix, {colDisc}));
            holds("GroupByComposition" + suffix, "the lookup is grouped by composition",
                  grouped("GroupByComposition" + suffix, {colComposition}));
            holds("GroupByDiscComposition" + suffix, "the lookup is grouped by disc and composition",
                  grouped("GroupByDiscComposition" + suffix, {colDisc, colComposition}));
            holds("HideComposition" + suffix, "the lookup hides its compositions", [command, suffix](QWidget& fWindow) {
                const auto* frame = qobject_cast<TDisplayCDWEBSearchTracksFrame*>(
                    command(fWindow, "HideComposition" + suffix)->parent());
                return frame && !frame->Grid->IsColumnVisible(TAlbumTracksGrid::colComposition);
            });
            // The page has no tracks at first, so a single insertion must leave a row count of
            // exactly 1.
            holds("InsertTrack" + suffix, "the lookup has a track", [command, suffix](QWidget& fWindow) {
                const auto* frame =
                    qobject_cast<TDisplayCDWEBSearchTracksFrame*>(command(fWindow, "InsertTrack" + suffix)->parent());
                return frame && frame->Grid->model()->rowCount() == 1;
            });
        }
        says("Select a line first", {"ButtBrowse"});
        // The four lookups share one button name but not one outcome: the last two report that
        // they are not set up, while the first two open a window.
        says("This service is not set up", {"ButtGetData#2", "ButtGetData#3"});
        opens("Quorlin Ripping Tag Files", {"ButtGetData"});
        opens("Search Amazon", {"ButtGetData#1"});

        // The help beside the grid, and the tutorials, whose addresses are settings that are empty at first.
        const QStringList help = {"TxtProcHelp1",
                                  "CleanHelp2",
                                  "CleanHelp3",
                                  "CleanHelp5",
                                  "DsHelp1",
                                  "DsHelp2",
                                  "DsHelp3",
                                  "DsHelp4",
                                  "CompoHelp1",
                                  "ManHelp2",
                                  "TrackHelp1",
                                  "FlavorHelp1",
                                  "acHelp",
                                  "HelpClassicalAlbumArtists",
                                  "HelpClassicalComposition",
                                  "HelpCommonTrackCount",
                                  "HelpCommonPictureFileName",
                                  "HelpOtherArtist",
                                  "HelpOtherAlbumArtists"};
        for (const QString& topic : help)
            effects[topic] = Browses(".html");
        says("This service is not set up",
             {"ButSrc", "ButAdv", "ButTag", "ButtBasics", "ButStart", "Butwebshare", "smtagger1", "smtagger2",
              "smtagger3", "smOthers", "acWebVideo", "smaudiobasics", "smdatasharing", "mmCheckCleanUpdate"});
        says("this Web tutorial is under construction",
             {"ButtCleanCompo", "ButFlavorVideo1", "ButtTextProc", "ButtAmazon", "ButtClean", "ButtFreeDB"});

        // The lists of values beside the grid: the library is empty, the reference data is not.
        QStringList unknown;
        for (const QString suffix : {"", "#1"}) {
            // Ten fields with two suffixes make twenty names, from Pickcust1 to PickPublisher#1.
            // They are gathered here and get their common expectation after the loop.
            for (const QString field :
                 {"cust1", "cust2", "cust3", "cust4", "cust5", "cust6", "tech", "Artist", "Grouping", "Publisher"})
                unknown << "Pick" + field + suffix;
            opens("Periods", {"PickEpoque" + suffix});
            opens("Genres", {"PickGenre" + suffix});
            opens("Instruments", {"PickInstruments" + suffix});
            opens("Import Cover", {"PickPictureFileName" + suffix});
            // The side panel's composer, "Beethoven, Ludwig van", is not in the reference data as it stands.
            opens(TDMTrans::strgsSearchsyntax(),
                  {"PickComposer" + suffix, "PickComposition" + suffix, "PickAlbumArtists" + suffix});
        }
        says("Not found", unknown);

        // Editing the selected files.
        holds("acCopyTitle2Composition", "each composition is its title",
              [files](QWidget&) { return files("COMPOSITION") == files("TITLE"); });
        // With a title such as "Movement 2" there is nothing to cut at, so the whole title must
        // arrive as the composition.
        for (const QString copy : {"CopyleftofTitleuntil1", "CopyleftofTitleuntil2"})
            holds(copy, "each composition is its title, which holds no separator",
                  [files](QWidget&) { return files("COMPOSITION") == files("TITLE"); });
        // SetUp gives the files a composer but no artist, so the two lists agree only after an
        // artist has been written.
        holds("acCopyComposer2Artist", "each artist is its composer",
              [files](QWidget&) { return files("ARTIST") == files("COMPOSER"); });
        // Only the start of the composition is checked. The list has three entries whatever the
        // files hold, so all_of cannot pass for want of elements, and an empty composition fails.
        holds("ButtComposerAutomatic", "each composition begins with its composer's name", [files](QWidget&) {
            return std::ranges::all_of(
                files("COMPOSITION"), [](const QString& fComposition) { return fComposition.startsWith("Beethoven"); });
        });
        // With the titles from SetUp this is "Movement 1", "Movement 2" and "Movement 3" with line
        // feeds between them and none at the end.
        holds("AcCopyNameToClip", "the clipboard holds the titles, one a line",
              [files](QWidget&) { return QApplication::clipboard()->text() == files("TITLE").join('\n'); });
        effects["acExplore"] = Browses(Scratch("music/Gilels/Sonatas"));
        opens(Scratch("music/Gilels/Sonatas/01.flac"), {"AcLowLevel"});
        opens("Edit Multiple Files", {"acManualEdit"});
        opens("Cleaning tags", {"acTextProc"});
        opens("Check columns to capitalize", {"acPropercapitalization"});
        opens("Re-numbering Track Numbers", {"acCustomTrackNumbers"});
        opens("Composer", {"ButtComposerEditable", "acAddComposerEditable"});
        opens("performers", {"ButtPerformersEditable", "acAddPerformers"});
        opens("Tag from files name and folders", {"acTagFromFilenames"});
        opens("Renaming files", {"acFileRename"});
        opens("Copy, move or convert files around", {"acCopyMove"});
        opens("Group next by a column", {"acGroupColumns"});
        opens("Select the columns you want visible", {"acShowhidecolumns"});

        // The reference data.
        opens("Quorlin Clean", {"acListComposers"});
        opens("Check columns to clean from reference database", {"acQuorlinClean"});
        opens("Edit Quorlin Clean composition settings & Album Artists (performers) format", {"mmSetQuorlinClean"});
        // Open selects all three rows, and their composer is not in the catalogue, so the command
        // has to drop every one of them.
        holds("acQCleanAutoSelectComposers", "no track of a composer outside the catalogue stays selected",
              [grid](QWidget& fWindow) { return grid(fWindow).GridView->SelectedRows().isEmpty(); });

        // The grid and its files.
        opens("Retrieve grid", {"acRetrieveGrid"});
        says("Copying grid data to audio files", {"acTagFromGrid"});
        says("Saving grid to audio files", {"acWriteGrid"});
        says("Embedding pictures from the grid", {"acEmbedCovers"});
        says("Embedding your albums graphic covers", {"acRectifycovers"});
        // The 3 is the number of files that SetUp makes; the two have to change together.
        says("You have 3 tracks to process", {"acRefreshGrid"});
        says(Scratch("music"), {"acPopulateLastChoice"});
        says("There is nothing to undo.", {"acUndo"});
        // Open has checked that three items were loaded, so a count of 0 is the command's doing.
        holds("acClearGrid", "the grid is empty",
              [grid](QWidget& fWindow) { return grid(fWindow).Table.ItemsLoaded() == 0; });
        // QFileInfo gives a size of 0 for a file that does not exist, so this one comparison
        // covers both a missing and an empty backup.
        holds("acSaveGrid", "the grid is kept",
              [](QWidget&) { return QFileInfo(TFileTrackStore::BackupFileName()).size() > 0; });
        opens("Select directories and audio formats", {"acScanFolders"});
        opens("Box set: group files per CD", {"acGroupBoxSet"});
        opens("Box Set: number CDs and album", {"acNumberBoxSet"});
        opens("Create a Quorlin library", {"acLibCreate"});
        opens("Select a Quorlin library", {"acLibRefresh", "acLibSet", "ButtLibSet"});
        opens("Export metadata", {"mmSavetags"});
        for (const QString offer : {"mmsubQuorlinDS", "PopCopyToQuorlinDS"})
            holds(offer, "the tracks are offered on the page of the own data source", [](QWidget& fWindow) {
                return Child<QTabWidget>(fWindow, "PCService").currentWidget()->objectName() == "WEBFrameQuorlin";
            });

        // Flavors, settings and the window.
        opens("Create a new flavor", {"acCreateFlavor"});
        opens("Pick Available Flavors", {"acEditFlavor", "acDeleteFlavor"});
        opens("Install new flavors: Check to register", {"acRegisterFlavors"});
        opens("Flavors present: Un-Check to unregister", {"acUnregisterFlavors"});
        opens("Tag mapping", {"mmStandardtags"});
        opens("Edit custom tags (captions and identifiers)", {"mmCustomtags"});
        opens("About", {"acAbout"});
        opens("LAME Mp3 Encoder", {"acAboutLame"});
        // The size that the settings file gives the grid at the start; the first of the sizes is the smallest.
        TQuorlinSettingsTagger stored;
        stored.ReadXml();
        // Only this number goes into the checks below, as the settings object ends with this
        // function.
        const int fontSize = stored.FontSize;
        holds("acBiggerFont", "the font is bigger",
              [grid, fontSize](QWidget& fWindow) { return grid(fWindow).GridView->font().pointSize() > fontSize; });
        holds("acSmallerFont", "the font is smaller, down to the smallest", [grid, fontSize](QWidget& fWindow) {
            // When the stored size is already the smallest, the font cannot shrink any further;
            // the second comparison accepts that case.
            const int size = grid(fWindow).GridView->font().pointSize();
            return size < fontSize || size == TFontSizerTahoma().Size();
        });
        // A splitter reports a size of 0 for a collapsed pane. Only its last pane is looked at.
        holds("acOpenCloseSplitters", "the panels beside the grid are closed", [](QWidget& fWindow) {
            const auto* workspace = qobject_cast<QSplitter*>(Child<QTabWidget>(fWindow, "PCService").parentWidget());
            return workspace && workspace->sizes().last() == 0;
        });
        // The cast is not checked at run time, so it holds only for a window whose grid was given
        // the tagger's own settings.
        const auto settings = [grid](QWidget& fWindow) -> TQuorlinSettingsTagger& {
            return static_cast<TQuorlinSettingsTagger&>(grid(fWindow).Settings);
        };
        // Pointers to members let one loop body serve three settings. The list's type is spelled
        // out because it cannot be deduced from the nested braces.
        for (const auto& [name, setting] : std::initializer_list<std::pair<QString, bool TQuorlinSettingsTagger::*>>{
                 {"mmSetAmazon", &TQuorlinSettingsTagger::AskAmazonSearch},
                 {"mmAutoGroupSelection", &TQuorlinSettingsTagger::AutomaticGroupSelection},
                 {"mmAutoGroupCount", &TQuorlinSettingsTagger::AutomaticGroupCount}}) {
            // The value of a newly constructed settings object stands for the one before the
            // command, so the window has to start from that default: if it is false, the check
            // wants true.
            const bool before = TQuorlinSettingsTagger().*setting;
            holds(name, "the setting is switched",
                  [settings, setting, before](QWidget& fWindow) { return settings(fWindow).*setting != before; });
        }
        // Choice 1 is left out because it is the one already made, and the test lets mmEmbed1 stay
        // quiet for that reason.
        for (const auto& [name, choice] : {std::pair{"mmEmbed0", 0}, std::pair{"mmEmbed2", 2}})
            holds(name, "the choice of covers is taken",
                  [settings, choice](QWidget& fWindow) { return int(settings(fWindow).EmbedCoverMode) == choice; });
        holds("mmLanguage1", "the window speaks French",
              [](QWidget&) { return ActiveLanguage() == TLanguage::French; });
        effects["acDataFolder"] = Browses("Quorlin");
    }
};

TEST_P(TaggerCommands, EachDoesItsWorkOrSaysWhyNot)
{
    // The callback captures the fixture, so it may be called only during this test. Part picks
    // this test's share of the commands, out of SweepParts shares.
    TSweepRules rules{.Open = [this] { return Open(); }, .Part = std::get<1>(GetParam()), .Parts = SweepParts};
    // Skipped is for commands whose effect would reach beyond the test, such as ending its
    // process; MayBeQuiet, further down, is for those that may rightly show nothing.
    Explain(rules.Skipped, "quits the program", {"acExit"});
    Explain(rules.Skipped, "starts another program of the suite", {"acQuorlinLib", "acQuorlinPlay", "acQuorlinRip"});
    Explain(rules.Skipped, "plays on the sound card", {"acPlay"});
    ExplainTrackGridFrame(rules);
    Explain(rules.MayBeQuiet, "the choice that is already made", {"mmEmbed1"});
    // These excuses hold only with rows 0 to 2 selected, which is how Open leaves the grid in this
    // state.
    if (State() == TState::Selection) {
        Explain(rules.MayBeQuiet, "every row is selected already", {"acSelectAll"});
        // What they do depends on what the commands before them wrote into the files.
        Explain(rules.MayBeQuiet, "the files name no performer, and their composer is set already",
                {"acAddComposer", "acAddPerformersAutomatically", "ButtPerformersAutomatic", "acFormatAlbumArtists"});
        Explain(rules.MayBeQuiet, "no title holds the separator", {"CopyleftofTitleuntil1", "CopyleftofTitleuntil2"});
    }
    // Open loads no files in this state, so commands that work on tracks have none to work on.
    if (State() == TState::NoLibrary) {
        Explain(rules.MayBeQuiet, "the grid is empty",
                {"acManualEdit", "acTextProc", "acExplore", "acClearGrid", "acWriteGrid", "acTagFromGrid",
                 "acEmbedCovers", "acSelectAll"});
    }
    // Those expectations name three selected tracks and would be wrong in the other states. They
    // have to be in the rules before the sweep starts.
    if (State() == TState::Selection)
        TheirOwnWork(rules);
    const auto [faults, triggered] = SweepCommands(rules, Messages);
    EXPECT_THAT(faults, IsEmpty());
    // A sweep that triggered nothing would find no faults either, so an empty list of commands
    // must fail the test.
    EXPECT_THAT(triggered, testing::Not(IsEmpty()));
}

// SweepParams supplies the pairs of state and part, and SweepParamName the ending of each test's
// name, by which a single combination can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(States, TaggerCommands, SweepParams(), SweepParamName);

} // namespace
} // namespace quorlin::test
