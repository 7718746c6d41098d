/*
 * Runs the tag cleaner over tracks made in memory or read from audio files and checks what it
 * writes, asks and reports. Clean turns field values into records and passes them to CleanRecords,
 * which rebuilds Run, connects its callbacks and processes it. The tests then read the outcome
 * from Run, Questions and Requests. Run starts afresh with each call, but Questions and Requests
 * keep growing within a test, so their counts cover all its calls. CannedAnswer and Action have to
 * be set before the call they should affect.
 */
#include "UReferenceFixture.h"
#include "reference/URequestManagerClass.h"
#include "reference/cleaning/UCleanValues.h"
#include "reference/cleaning/UTagCleaner2Class.h"
#include "support/UAudioFixtures.h"
#include "tagio/UCustomLabels.h"
#include "tagio/UTaggerClass.h"

namespace quorlin::test {
namespace {

using enum TCleanAnswer::TAction;
using testing::ElementsAre;

const QString Beethoven = "Beethoven, Ludwig van (1770-1827)";

class Cleaner : public TReferenceFixture
{
protected:
    // Builds one record per entry, in the given order, so a track's position here is its index in
    // Run.AudioList. AssignAll(false) comes before cleaning because the tests take IsModified as
    // the sign of what the cleaner wrote.
    bool Clean(const QList<TFieldValues>& fTracks)
    {
        TAudioDataList records;
        for (const TFieldValues& values : fTracks)
            records.emplace_back(MakeRecord(values)).AssignAll(false);
        return CleanRecords(records);
    }

    // The callbacks capture the local manager by reference and stay in Run after the return, so
    // Run.Process must not be called again outside this function.
    bool CleanRecords(const TAudioDataList& fRecords)
    {
        TRequestManager manager(Reference.DBObj());
        Run = {};
        Run.AudioList = fRecords;
        // Keys start at 100 so that they differ from list positions: the tenth track has key 109.
        // Status adds the same offset.
        for (int index = 0; index < fRecords.size(); ++index)
            Run.Keys.append(100 + index);
        Run.TagsToClean = {etComposer, etAlbumArtists, etComposition};
        // Counts the request before choosing the answer, so canned answers count too.
        Run.CB_Request = [&](const QString& fRequest) {
            ++Requests;
            return CannedAnswer.isEmpty() ? manager.GetSearch(fRequest) : CannedAnswer;
        };
        // Records the question before replying, whatever Action is. A question must carry at least
        // one candidate, since last() needs a non-empty list.
        Run.CB_Pick = [&](const TCleanQuestion& fQuestion) {
            Questions.append(fQuestion);
            return TCleanAnswer{Action, {fQuestion.Candidates.last()}};
        };
        return Run.Process();
    }

    // A track for which the collector holds nothing yields the default statuses rather than an
    // error.
    TeCleanStatusGUI Status(int fTrack, TeCleanSearches fSearch) const
    {
        return Run.StatusCollector.GetData(100 + fTrack).value_or(TCleanSearchesStatus())[fSearch];
    }

    QStringList Report() const
    {
        QStringList lines;
        for (const TMissingItem& item : Run.StatusCollector.MissingItems())
            lines.append(item.Topic + ": " + item.Request + ": " + item.Answer);
        return lines;
    }

    TTagCleaner2 Run;
    /// Proceed gives the last candidate to the first track, and none to the others.
    TCleanAnswer::TAction Action = Skip;
    // While empty, requests go to the real request manager. Otherwise this same XML answers each
    // request, whatever was asked, so the cleaner itself has to sort out what fits the track.
    QByteArray CannedAnswer;
    QList<TCleanQuestion> Questions;
    int Requests = 0;
};

TEST_F(Cleaner, TenFilesAreCleanedWithoutAQuestionAndASecondRunWritesNothing)
{
    // Sends the year to the first custom field and the catalogue or opus number to the second,
    // which the checks on etcust1 and etcust2 below rely on.
    CustomTables().CompositionMaps = {"Y", "CO"};
    TTagger tagger;
    for (int number = 0; number < 10; ++number) {
        tagger.Files.append(MakeAudioFile(Scratch(QString("%1.flac").arg(number)),
                                          {{etComposer, "beethoven"},
                                           {etAlbumArtists, "Karl Böhm"},
                                           {etTitle, "Sonata in C sharp minor, Op. 27 No. 2 <100% @ 1801>"}}));
    }
    // The second pass reads the files that the first one saved. Its values are already in their
    // final form, so the cleaner must find all three again and still leave each record unmodified.
    for (const bool isFirstRun : {true, false}) {
        TAudioDataList records;
        ASSERT_TRUE(tagger.ReadAllFromFiles({}, records) && CleanRecords(records));
        for (const TAudioDataWrite& record : Run.AudioList) {
            EXPECT_EQ(record.IsModified(), isFirstRun);
            ASSERT_TRUE(tagger.SaveFile(record.FilePath, record));
        }
        EXPECT_EQ(Run.StatusCollector.GetData(109), TCleanSearchesStatus({ecstFound, ecstFound, ecstFound}));
    }
    CustomTables() = {};

    // Two runs over ten tracks with three searches each would make sixty requests. Six show that
    // tracks with equal values share a lookup.
    EXPECT_EQ(Requests, 6);
    EXPECT_TRUE(Questions.isEmpty());
    const TAudioDataWrite last = ReadRecord(tagger.Files.last());
    // "beethoven" gains the full name and dates, the empty period is filled from the composer's
    // reference row, and the performer gets the role that the reference holds.
    EXPECT_EQ(QStringList({last[etComposer], last[etEpoque], last[etAlbumArtists], last[etcust1]}),
              QStringList({Beethoven, "Old & <new>", "Böhm, Karl [conductor]", "1801"}));
    EXPECT_TRUE(last[etComposition].contains("Moonlight") && last[etComposition].contains("(1801)"));
    EXPECT_TRUE(last[etcust2].contains("27"));
}

// One word of a name that the reference data lacks, "Wolfgang" of Wolfgang Rihm, is no reason to write Mozart.
TEST_F(Cleaner, AComposerFoundByOneWordOfTheNameIsAskedNotWritten)
{
    EXPECT_TRUE(Clean({{{etComposer, "Wolfgang Rihm"}}, {{etComposer, "Ludwig van Beethoven"}}}));
    // The one question belongs to the first track. "Ludwig van Beethoven" matches by its whole
    // name and is written unasked. Action is still Skip, so the first track stays as it was.
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_THAT(Questions[0].Candidates,
                ElementsAre(testing::Field(&TCleanCandidate::Text, "Mozart, Wolfgang Amadeus (1756-1791)")));
    EXPECT_FALSE(Run.AudioList[0].IsModified());
    EXPECT_EQ(Run.AudioList[1][etComposer], Beethoven);
}

TEST_F(Cleaner, AnAmbiguousWorkIsSkippedOrPickedTrackByTrack)
{
    // Composer and period already equal the reference, so a modified record could only come from
    // the composition. "Op. 27" without a number fits both No. 1 and No. 2, hence two candidates.
    const TFieldValues sonata{{etComposer, Beethoven}, {etEpoque, "Old & <new>"}, {etComposition, "Sonata Op. 27"}};
    EXPECT_TRUE(Clean({sonata, sonata}));
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_EQ(Questions[0].Candidates.size(), 2);
    EXPECT_FALSE(Run.AudioList[0].IsModified() || Run.AudioList[1].IsModified());
    // Two equal tracks lead to one question and also to one line in the report.
    EXPECT_THAT(Report(), ElementsAre("Composition: Sonata Op. 27 by " + Beethoven + ": Skipped"));

    // The reply holds one text for two tracks: the first takes it, the second stays unmodified
    // with ecstNoInfo. Questions[0] still dates from the first call, whose candidates are the
    // same.
    Action = Proceed;
    Clean({sonata, sonata});
    EXPECT_EQ(Run.AudioList[0][etComposition], Questions[0].Candidates[1].Text);
    EXPECT_FALSE(Run.AudioList[1].IsModified());
    EXPECT_TRUE(Status(0, ecsComposition) == ecstFound && Status(1, ecsComposition) == ecstNoInfo);
}

TEST_F(Cleaner, StoppingKeepsWhatWasDone)
{
    Action = Stop;
    EXPECT_FALSE(
        Clean({{{etComposer, "mozart"}, {etTitle, "K 1"}}, {{etComposer, "Strauss"}}, {{etComposer, "beethoven"}}}));
    // Composer and period of the first track were written before "Strauss", which fits two
    // composers, led to the question. Its title "K 1" was not looked up yet: the two requests are
    // those for "mozart" and "Strauss", and the third track was never reached.
    EXPECT_TRUE(Run.AudioList[0].ToModify == TSetEnumTags({etComposer, etEpoque}));
    EXPECT_FALSE(Run.AudioList[1].IsModified() || Run.AudioList[2].IsModified());
    EXPECT_EQ(Requests, 2);
}

TEST_F(Cleaner, ReportsWhatTheReferenceLacks)
{
    // An unknown composer also settles the track's composition, which is reported as such instead
    // of being searched. The two Dvorak tracks have different titles, but the lacking catalogue is
    // reported once.
    Clean({{{etComposer, "Nobody"}, {etTitle, "Air"}, {etAlbumArtists, "Unheard\r\nKarl Böhm"}},
           {{etComposer, "Dvorak"}, {etTitle, "One@two"}},
           {{etComposer, "Dvorak"}, {etTitle, "Three"}}});
    EXPECT_THAT(Report(), ElementsAre("Composer: Nobody: Not found", "Composition: Air by Nobody: Unknown composer",
                                      "Composition: Dvořák, Antonín (1841-1904): Sorry, we do not have his catalog of "
                                      "composition yet",
                                      "Performer: Unheard: Not found"));
    // Performers are looked up line by line. The known second line is rewritten although the first
    // is not found, and the one missing line decides the status of the whole field.
    EXPECT_EQ(Status(0, ecsAlbumArtist), ecstNotFound);
    EXPECT_EQ(Run.AudioList[0][etAlbumArtists], "Unheard\r\nBöhm, Karl [conductor]");
    EXPECT_EQ(Status(2, ecsComposition), ecstComposerNoCatalog);
}

TEST_F(Cleaner, SeveralComposersAreNeverReplacedUnaskedAndAPeriodIsNeverBlanked)
{
    CannedAnswer = R"(<root><composers><composer key="1" name="One" period=""/></composers></root>)";
    // The first two tracks name two composers each, the second with a backslash and an "n" between
    // them, so both are asked about. "Last, First (1-2)" has a comma too but is one person, and is
    // replaced unasked.
    Clean({{{etComposer, "A (1-2), B (3-4)"}},
           {{etComposer, "A\\nB"}},
           {{etComposer, "Last, First (1-2)"}, {etEpoque, "Mine"}}});
    EXPECT_EQ(Questions.size(), 2);
    EXPECT_FALSE(Run.AudioList[0].IsModified() || Run.AudioList[1].IsModified());
    // The composer was replaced by "One", while the blank period in the answer left "Mine" in
    // place.
    EXPECT_EQ(Run.AudioList[2][etComposer] + Run.AudioList[2][etEpoque], "OneMine");
}

TEST_F(Cleaner, APeriodThatNamesTheReferencePeriodIsKeptAsTheTrackWritesIt)
{
    CannedAnswer = R"(<root><composers><composer key="1" name="One" period="(04) Classical"/></composers></root>)";
    // The first four differ from "(04) Classical" at most in case, outer blanks, the zero or the
    // absence of the number, and are kept. "(05)" is another number, so that entry is replaced
    // like "Romantic" and the empty one.
    const QStringList periods{
        "Classical", " classical ", "(4) Classical", "(04) Classical", "(05) Classical", "Romantic", ""};
    QList<TFieldValues> tracks;
    for (const QString& period : periods)
        tracks.append({{etComposer, "one"}, {etEpoque, period}});
    Clean(tracks);
    QStringList written;
    // The asterisk marks a written field. Without it, a kept "(04) Classical" would look the same
    // as one that was written again with equal text.
    for (const TAudioDataWrite& track : std::as_const(Run.AudioList))
        written.append(track[etEpoque] + (track.IsModified(etEpoque) ? "*" : ""));
    EXPECT_EQ(written, QStringList({"Classical", " classical ", "(4) Classical", "(04) Classical", "(04) Classical*",
                                    "(04) Classical*", "(04) Classical*"}));
}

TEST_F(Cleaner, AComposerWhoAlsoPerformsIsLookedUpAsBoth)
{
    // The same text stands for a performer in one track and a composer in the other. The
    // composer's result must not spill over into the performer field, where "mozart" is not found.
    Clean({{{etAlbumArtists, "mozart"}}, {{etComposer, "mozart"}}});
    EXPECT_FALSE(Run.AudioList[0].IsModified());
    EXPECT_TRUE(Run.AudioList[1][etComposer].startsWith("Mozart, W") && Run.AudioList[1][etAlbumArtists].isEmpty());
}

TEST_F(Cleaner, AsksAboutAPerformerOnlyWhenNameOrRoleIsOpen)
{
    // The answer offers both performers for each request, so the cleaner has to compare names
    // itself: "B, A" leaves one candidate, the bare "B" leaves two. A sole role such as flute is
    // filled in unasked, while a missing or unlisted role leads to a question.
    CannedAnswer = R"(<root><performers><performer key="1" name="A B*B, A" role="piano;conductor"/>)"
                   R"(<performer key="1" name="C B*B, C" role="flute"/></performers></root>)";
    const std::tuple<QString, int, QString> cases[] = {{"B, A [Piano]", 0, "B, A [Piano]"},
                                                       {"B, A [cello]", 1, "B, A [cello]"},
                                                       {"B, A", 1, "B, A"},
                                                       {"B, C", 0, "B, C [flute]"},
                                                       {"B", 2, "B"}};
    for (const auto& [line, candidatesOffered, cleaned] : cases) {
        // Questions would otherwise keep those of the previous case. If nothing was asked,
        // value(0) gives a default question with no candidates, which matches the expected 0.
        Questions.clear();
        Clean({{{etAlbumArtists, line}}});
        EXPECT_EQ(Questions.value(0).Candidates.size(), candidatesOffered) << qPrintable(line);
        EXPECT_EQ(Run.AudioList[0][etAlbumArtists], cleaned);
    }
}

TEST_F(Cleaner, ALineOfSeveralPerformersIsNeverReplacedUnasked)
{
    CannedAnswer = R"(<root><performers><performer key="1" name="C B*B, C" role="flute"/></performers></root>)";
    const QString duo = "C B [flute]; D E [harp]";
    // The semicolon makes the first line two performers, so it is asked about and left alone. The
    // second has two roles but one performer, and the reference role replaces both.
    Clean({{{etAlbumArtists, duo}}, {{etAlbumArtists, "C B [flute] [piccolo]"}}});
    EXPECT_EQ(Questions.size(), 1);
    EXPECT_EQ(Run.AudioList[0][etAlbumArtists], duo);
    EXPECT_EQ(Run.AudioList[1][etAlbumArtists], "B, C [flute]");
}

TEST_F(Cleaner, ABlankCompositionIsFilledFromATitleThatIsAlreadyClean)
{
    // The first pass only serves to obtain the text in the cleaner's own format. In the second
    // that text is the title, and the blank composition must be written even though it equals the
    // title.
    Clean({{{etComposer, Beethoven}, {etTitle, "Symphony op. 67"}}});
    const QString formatted = Run.AudioList[0][etComposition];
    Clean({{{etComposer, Beethoven}, {etTitle, formatted}}});
    EXPECT_TRUE(Run.AudioList[0].IsModified(etComposition) && Run.AudioList[0][etComposition] == formatted);
}

TEST_F(Cleaner, WritesALogOnlyWhenAskedTo)
{
    const TFieldValues track{{etComposer, "beethoven"}, {etTitle, "Symphony op. 67"}};
    Clean({track});
    EXPECT_TRUE(QDir(Scratch()).entryList({"*.log"}).isEmpty());

    // CleanRecords would reset Run and lose DebugLogFile, so this run is set up by hand. It has no
    // CB_Pick, so its track must be one that is found without a question.
    TRequestManager manager(Reference.DBObj());
    TTagCleaner2 run;
    run.DebugLogFile = Scratch("clean.log");
    run.AudioList = {MakeRecord(track)};
    run.TagsToClean = {etComposer, etComposition};
    run.CB_Request = [&](const QString& fRequest) { return manager.GetSearch(fRequest); };
    run.Process();
    const QString log = QString::fromUtf8(FileBytes(run.DebugLogFile));
    for (const QString& line :
         QStringList{"1: %C > beethoven\n0\n", "EN%C<1>beethoven\n", "Decoded xml: Composers\n1 | " + Beethoven,
                     "Decoded xml: Compositions\n", "Rec composition: 0 > Symphony"})
        EXPECT_TRUE(log.contains(line)) << line.toStdString();
}

// The three texts are composer, performers and work, and the statuses come in the same order.
// Loaded is what the track held, picked is what was chosen from candidates, with an empty text for
// no pick.
TEST(EditStatuses, TellPicksFromTyping)
{
    const TCleanTexts loaded{"C", "A\r\nB", "W"};
    const TCleanTexts picked{"", "A [x][y]\r\nB", "V"};
    using TStatuses = TCleanSearchesStatus;
    // Added blanks alone are no edit.
    EXPECT_EQ(StatusesAfterEdit(loaded, {}, {"C ", "A \r\nB", "W"}), TStatuses());
    // "A [y]" keeps one of the two roles offered by the pick "A [x][y]", so it still counts as
    // found.
    EXPECT_EQ(StatusesAfterEdit(loaded, picked, {"C", "A [y]\r\nB", "V"}),
              TStatuses({ecstInactive, ecstFound, ecstFound}));
    // Dropping both roles, adding the unoffered "[z]" or losing line B each turns the pick into
    // typing. The work "V" equals its pick but becomes manual as well, because the composer was
    // typed over.
    for (const QString performers : {"A\r\nB", "A [x][z]\r\nB", "A [x]"})
        EXPECT_EQ(StatusesAfterEdit(loaded, picked, {"D", performers, "V"}),
                  TStatuses({ecstManual, ecstManual, ecstManual}));
}

} // namespace
} // namespace quorlin::test
