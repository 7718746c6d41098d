/*
 * Runs the tagger's main window through its named actions and checks what each command leaves in
 * the audio files, the grid and the library. The fixture makes three FLAC files with known tags,
 * and a digest of each is compared again when the test ends, so a command may change tags but not
 * sound. A test shows the window, fills the grid, selects files by their index in the fixture's
 * list and triggers a command. The reply to a modal dialog has to be registered before the action
 * that opens it. Tags are read back from disk rather than from the grid, so a test that renames or
 * moves a file has to record the new path before it looks at that file again.
 */
#include "../../albums/UFakeServices.h"
#include "support/UAudioFixtures.h"
#include "support/UDialogDriver.h"
#include "support/UProgramWindows.h"
#include "support/USoundCaptureClass.h"
#include "support/UTestLibrary.h"
#include "support/UTestSupport.h"

#include "albums/UDiscFiles.h"
#include "foundation/UFirstStart.h"
#include "foundation/UFlavorsClass.h"
#include "foundation/UPrograms.h"
#include "foundation/UXMLClassicClass.h"
#include "foundation/ui/UCheckListForm.h"
#include "tagger/UQuorlinSettingsTaggerClass.h"
#include "tagger/ui/UMainForm.h"
#include "tagio/UCustomLabels.h"
#include "tagio/UXMLAudioClass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <sys/stat.h>

namespace quorlin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Files and Digests run in parallel: index 0 to 2 are the files made in SetUp, and a test that
// adds a file appends to both lists. An index into Files is not a grid row; Row translates it by
// path. Helpers that use ASSERT leave only themselves on a failure, so the calling test goes on
// unless it wraps the call in ASSERT_NO_FATAL_FAILURE.
class TaggerWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        // Preparation and settings come before any window exists, since the tests construct the
        // window only in Start.
        PrepareTagger([](TQuorlinSettingsTagger& fSettings) { fSettings.EmbedCoverMode = etallways; });
        for (int number = 1; number <= 3; ++number) {
            const QString title = QStringList{"Allegro", "Adagio", "Presto"}[number - 1];
            // Number 2 gives "02 Adagio.flac" with track number 2 and title Adagio. The folders
            // above matter as well: one test takes the artist "Gilels" from the path.
            Files.append(MakeAudioFile(Scratch("music/Gilels/Sonatas/0%1 %2.flac").arg(number).arg(title),
                                       {{etTrackNumber, QString::number(number)},
                                        {etTitle, title},
                                        {etAlbum, "Sonatas"},
                                        {etComposer, "Beethoven, Ludwig van"},
                                        {etRating, "80"}}));
        }
        SetScanFolders({Scratch("music")});
        // Taken before any command runs. Tests change tags and still expect the same digest, so it
        // must depend on the audio and not on the tags.
        for (const QString& file : Files)
            Digests.append(AudioDigest(file));
    }

    // Compares by index, so an entry in Files that was renamed has to be replaced in its own place
    // to be checked under its new name. A path that no longer exists is passed over without a
    // failure.
    void TearDown() override
    {
        for (qsizetype index = 0; index < Files.size(); ++index) {
            if (QFileInfo::exists(Files[index])) {
                EXPECT_EQ(AudioDigest(Files[index]), Digests[index]) << Files[index].toStdString();
            }
        }
        // Covers tests that end with their window open. This close prepares an answer to the exit
        // question, which comes only when the grid holds rows; a test that ends with an empty grid
        // therefore closes and resets the window itself.
        if (Window)
            Close(false);
    }

    // With fCalled true the window reads the scan folders on its own, so such tests find their
    // rows without calling Scan. The wait is needed because the window is not ready as soon as it
    // is shown.
    void Start(bool fCalled = false)
    {
        Window = std::make_unique<TMainForm>(fCalled);
        Window->show();
        ASSERT_TRUE(WaitUntil([&] { return Window->IsReady(); }));
    }

    // The answer stays mrYes for later messages until a test sets another. The count of three is
    // fixed, so tests that put more files under the scanned folder trigger the command themselves
    // and check their own count.
    void Scan()
    {
        Messages.Answer = mrYes;
        Click("acPopulateLastChoice");
        ASSERT_EQ(Table().ItemsLoaded(), 3);
    }

    /// The editor called on the three files, which a library of its own holds.
    void StartWithTheFilesInALibrary()
    {
        Library = PutEmptyLibrary();
        // The setting has to be stored before Start, so that the window comes up with the library
        // already named.
        ASSERT_TRUE(WriteXMLSettingValue("lib", Library));
        Start(true);
        ASSERT_EQ(Table().ItemsLoaded(), 3);
        Messages.Answer = mrYes;
        Click("acLibRefresh");
        // Shows that the library holds the three titles before the test changes anything, so what
        // is found after closing can be told from this first update.
        ASSERT_EQ(Isql(Library, "SELECT COUNT(*) FROM TITLES"), QStringList{"3"});
    }

    /// Closes the editor, which updates the library and keeps nothing else.
    void CloseUpdatingTheLibrary()
    {
        // Two questions follow each other on closing: the library update, answered Yes, then the
        // exit question, answered No. The second reply is registered inside the first, before the
        // click that leads on to it.
        InNextDialog([&](QDialog& fQuestion) {
            InNextDialog([](QDialog& fExit) { Child(fExit, "ButtNo").click(); });
            Child(fQuestion, "ButtYes").click();
        });
        EXPECT_TRUE(Window->close());
        // Without the reset TearDown would find a window here and close it a second time, waiting
        // with an answer for a question that was already given.
        Window.reset();
    }

    /// Answers the exit question, which comes once the grid holds rows.
    void Close(bool fSaveGrid)
    {
        InNextDialog([&](QDialog& fQuestion) { Child(fQuestion, fSaveGrid ? "ButtYes" : "ButtNo").click(); });
        EXPECT_TRUE(Window->close());
        Window.reset();
    }

    TTrackGridFrame& Grid() const { return Child<TTrackGridFrame>(*Window, {}); }
    TTrackTable& Table() const { return Grid().Table; }
    void Click(const char* fCommand) const { Child<QAction>(*Window, fCommand).trigger(); }
    // Looks the row up by the path now in Files. After a renaming the entry in Files has to be
    // replaced first, or the old path is searched for.
    int Row(qsizetype fFile) const { return Grid().Store->RowOfPath(Files[fFile]); }
    // Takes indexes into Files and hands the rows on in the order given. That order counts for
    // commands that number the tracks: {2, 1, 0} starts with the third file.
    void Select(const QList<qsizetype>& fFiles) const
    {
        QList<int> rows;
        for (const qsizetype file : fFiles)
            rows.append(Row(file));
        Grid().GridView->SelectRows(rows);
    }

    // Reads the tag from each file on disk and returns one entry per file in the order of Files,
    // whatever the selection was. Several values are joined with a bar, and a missing tag gives an
    // empty string, so an expected list needs an entry for every file a test has added.
    QStringList Witness(const char* fKey) const
    {
        QStringList values;
        for (const QString& file : Files)
            values.append(MutagenTags(file).value(fKey).join('|'));
        return values;
    }

    // Declared before Window and therefore destroyed after it. Answer is the reply to later
    // messages and Texts collects what they said, so a test that counts messages clears Texts or
    // notes its size first.
    TMessageRecorder Messages;
    QStringList Files;
    // TearDown reads this list with the indexes of Files; appending to Files alone would make it
    // read past the end.
    QList<QByteArray> Digests;
    std::unique_ptr<TMainForm> Window;
    // Set only by StartWithTheFilesInALibrary; the other library tests keep the path in a local
    // variable.
    QString Library;
};

TEST_F(TaggerWindow, FitsTheScreenWithItsFrameAtFirstAndKeepsTheSizeTheUserLeftItAt)
{
    // A title bar and borders go around the window: one as large as the screen has its bottom out of sight.
    Start();
    const QSize room = Window->screen()->availableGeometry().size();
    // Leaves at least 40 pixels in each direction for the frame: on an available area of 1920 by
    // 1040 the window may be at most 1880 by 1000.
    EXPECT_LE(Window->width(), room.width() - 40);
    EXPECT_LE(Window->height(), room.height() - 40);
    ASSERT_TRUE(Window->close());
    Window.reset();

    // Closing stores the settings, so the size is written only once the first window is gone.
    // Reading them first keeps the other values as they were.
    TQuorlinSettingsTagger settings;
    ASSERT_TRUE(settings.ReadXml());
    settings.UsrW = 700;
    settings.UsrH = 600;
    ASSERT_TRUE(settings.WriteXML());
    Start();
    EXPECT_EQ(Window->size(), QSize(700, 600));
    // Without rows it asks nothing on closing.
    EXPECT_TRUE(Window->close());
    Window.reset();
}

// Goes from a single edit through an edit of all files to renumbering and covers, and checks after
// each step that tags outside the command kept their values.
TEST_F(TaggerWindow, EditsOneAndManyNumbersAndEmbedsAndEachUndoes)
{
    Start();
    Scan();
    Select({0});
    InNextDialog([](QDialog& fEdit) {
        Child<QLineEdit>(fEdit, "EDTitle").setText("Allegro assai");
        fEdit.accept();
    });
    Click("acManualEdit");
    EXPECT_THAT(Witness("TITLE"), ElementsAre("Allegro assai", "Adagio", "Presto"));
    EXPECT_EQ(Table()[Row(0)][etTitle], "Allegro assai");

    Select({0, 1, 2});
    InNextDialog([](QDialog& fEdit) {
        // The text is typed over the selected content instead of being set, because key strokes
        // make a QLineEdit emit textEdited as it does for a user, while setText emits only
        // textChanged.
        auto& album = Child<QLineEdit>(fEdit, "EDAlbum");
        album.selectAll();
        QTest::keyClicks(&album, "Sonatas op. 2");
        fEdit.accept();
    });
    Click("acManualEdit");
    EXPECT_THAT(Witness("ALBUM"), ElementsAre("Sonatas op. 2", "Sonatas op. 2", "Sonatas op. 2"));
    // The titles differ between the three files and were not touched in the dialog, so an edit of
    // many files has to leave each its own.
    EXPECT_THAT(Witness("TITLE"), ElementsAre("Allegro assai", "Adagio", "Presto"));

    // Selected from last to first with 5 as the starting number: the third file gets 5, the second
    // 6 and the first 7. Witness lists them in file order, hence 7, 6, 5.
    Select({2, 1, 0});
    InNextDialog([](QDialog& fBox) {
        Child<QLineEdit>(fBox, "EDtext").setText("5");
        fBox.accept();
    });
    Click("acCustomTrackNumbers");
    EXPECT_THAT(Witness("TRACKNUMBER"), ElementsAre("7", "6", "5"));
    Click("acUndo");
    EXPECT_THAT(Witness("TRACKNUMBER"), ElementsAre("1", "2", "3"));
    // One Undo takes back the numbering alone; the album typed before it stays.
    EXPECT_THAT(Witness("ALBUM"), ElementsAre("Sonatas op. 2", "Sonatas op. 2", "Sonatas op. 2"));
    EXPECT_EQ(Table()[Row(2)][etTrackNumber], "3");

    const QString cover = PutFile(Scratch("music/Gilels/Sonatas/Cover.jpg"), MakePicture(Qt::blue));
    Select({0, 1});
    // Calls the window's file object directly, without an action. The third file is not selected
    // and must stay without a picture, which Witness shows as an empty string.
    Window->Files.SetCDCoverToSelectedFiles(cover);
    EXPECT_THAT(Witness("pictures"),
                ElementsAre(PictureKey(MakePicture(Qt::blue)), PictureKey(MakePicture(Qt::blue)), QString()));
    Click("acUndo");
    EXPECT_THAT(Witness("pictures"), ElementsAre(QString(), QString(), QString()));
    EXPECT_THAT(Witness("RATING"), ElementsAre("80", "80", "80"));
    // The numbering and the cover have been undone by now. The titles and albums from the manual
    // edits still stand, yet this Undo only reports that nothing is left.
    Click("acUndo");
    EXPECT_THAT(Messages.Texts.last(), "There is nothing to undo.");
}

TEST_F(TaggerWindow, AComposerTypedInFrontOfTheCompositionsChangesThemAndABlankAnswerChangesNothing)
{
    Start();
    Scan();
    Select({0, 1, 2});
    // The composer is put in front of existing compositions, so they are first filled from the
    // titles.
    Click("acCopyTitle2Composition");
    ASSERT_THAT(Witness("COMPOSITION"), ElementsAre("Allegro", "Adagio", "Presto"));
    const auto answer = [&](const QString& fText) {
        InNextDialog([fText](QDialog& fBox) {
            Child<QLineEdit>(fBox, "EDtext").setText(fText);
            fBox.accept();
        });
        Click("acAddComposerEditable");
    };
    // Blanks are no composer: every composition would start with one.
    answer("   ");
    EXPECT_THAT(Witness("COMPOSITION"), ElementsAre("Allegro", "Adagio", "Presto"));
    // The text is used as typed, with its trailing space: "Beethoven: " and "Allegro" give
    // "Beethoven: Allegro".
    answer("Beethoven: ");
    EXPECT_THAT(Witness("COMPOSITION"), ElementsAre("Beethoven: Allegro", "Beethoven: Adagio", "Beethoven: Presto"));
}

TEST_F(TaggerWindow, CleaningAndARuleChangeWhatTheySayAndUndoPutsItBack)
{
    Start();
    Scan();
    // ChangeRows also writes to the files, so both later commands start from the composer
    // "beethoven" and titles such as "Allegro (live)".
    Grid().ChangeRows({}, Table().AllRows(), [](int, TAudioDataWrite& fRecord) {
        fRecord.Modify(etComposer, "beethoven");
        fRecord.Modify(etTitle, fRecord[etTitle] + " (live)");
    });
    Select({0, 1, 2});
    InNextDialog([](QDialog& fFields) {
        auto& fields = Child<TCheckListBox>(fFields, "Chk");
        // Everything is unticked before the first entry is ticked, so cleaning touches the
        // composer alone and the titles keep their "(live)" for the rule below.
        fields.CheckAllItems(false);
        fields.SetChecked(0, true); // the composer alone
        fFields.accept();
    });
    Click("acQuorlinClean");
    EXPECT_THAT(Witness("COMPOSER"), testing::Each("Beethoven, Ludwig van (1770-1827)"));
    EXPECT_EQ(Table()[Row(0)].Statuses[ecsComposer], ecstFound);

    Select({0, 1, 2});
    InNextDialog([](QDialog& fForm) {
        auto& kinds = Shown<QTreeWidget>(fForm, "RuleKinds");
        // Takes the second rule under the first kind. With the delimiter "(*)" it removes the
        // bracketed part together with the blank before it: "Allegro (live)" becomes "Allegro".
        kinds.setCurrentItem(kinds.topLevelItem(0)->child(1));
        Shown<QComboBox>(fForm, "RGCutPaste").setCurrentIndex(1);
        Shown<QComboBox>(fForm, "CBDelimitor").setCurrentText("(*)");
        // The rule is saved through the action of its own page, which has to happen while that
        // page is still current; only then does the dialog move to its third tab and close.
        fForm.findChild<QTabWidget*>()->currentWidget()->findChild<QAction*>("Butsave")->trigger();
        fForm.findChild<QTabWidget*>()->setCurrentIndex(2);
        fForm.accept();
    });
    Click("acTextProc");
    EXPECT_THAT(Witness("TITLE"), ElementsAre("Allegro", "Adagio", "Presto"));
    // Undo reverses the rule but not the cleaning before it: the titles have "(live)" again, and
    // the composer stays the full name.
    Click("acUndo");
    EXPECT_THAT(Witness("TITLE"), ElementsAre("Allegro (live)", "Adagio (live)", "Presto (live)"));
    EXPECT_THAT(Witness("COMPOSER"), testing::Each("Beethoven, Ludwig van (1770-1827)"));
}

TEST_F(TaggerWindow, NamesGiveTagsAndTheFolderCoverIsEmbedded)
{
    Start();
    Scan();
    Select({0});
    InNextDialog([](QDialog& fChoice) {
        // With the title unticked, only other fields are taken from the path. The selected first
        // file gets its artist from the folder "Gilels", and the two unselected files get none.
        Child<QCheckBox>(fChoice, "CBTitle").setChecked(false);
        fChoice.accept();
    });
    Click("acTagFromFilenames");
    EXPECT_THAT(Witness("ARTIST"), ElementsAre("Gilels", "", ""));
    EXPECT_THAT(Witness("TITLE"), ElementsAre("Allegro", "Adagio", "Presto"));

    // The cover is put into the folder after the scan, so the command has to find it there by
    // itself.
    PutFile(Scratch("music/Gilels/Sonatas/Cover.jpg"), MakePicture(Qt::green));
    Select({0, 1, 2});
    Messages.Answer = mrYes;
    Click("acRectifycovers");
    EXPECT_THAT(Witness("pictures"), testing::Each(PictureKey(MakePicture(Qt::green))));
    EXPECT_TRUE(Table()[Row(2)].IsCoverEmbedded);

    // Finding the cover and embedding it are one command, and one step of Undo; the command before stays.
    Click("acUndo");
    EXPECT_THAT(Witness("pictures"), testing::Each(QString()));
    EXPECT_THAT(Witness("APIC"), testing::Each(QString()));
    EXPECT_FALSE(Table()[Row(2)].IsCoverEmbedded);
    EXPECT_THAT(Witness("ARTIST"), ElementsAre("Gilels", "", ""));
}

TEST_F(TaggerWindow, ASelectedGroupLineChangesNoFileOfItsGroup)
{
    // A file in a second folder gives the grid two groups. It is appended with its digest and
    // becomes index 3.
    Files.append(MakeAudioFile(Scratch("music/Richter/Etudes/01 Etude.flac"), {{etTitle, "Etude"}}));
    Digests.append(AudioDigest(Files.last()));
    Start();
    Messages.Answer = mrYes;
    Click("acPopulateLastChoice");
    ASSERT_EQ(Table().ItemsLoaded(), 4);
    Grid().View.Group(0); // by folder
    Grid().GridView->ExpandAll();
    Select({3});
    // Group lines stand in the same view as the tracks, and RowOf gives a negative number for
    // them. The loop passes over track lines and stops at the first group line.
    QAbstractItemModel& lines = *Grid().GridView->model();
    int header = 0;
    while (header < lines.rowCount() && Grid().GridView->RowOf(lines.index(header, 0)) >= 0)
        ++header;
    // Without this check a view that has no group line would yield an invalid index, and the test
    // would pass without having selected one.
    ASSERT_LT(header, lines.rowCount());
    // Select without Clear adds the group line to the selection, so the track chosen above stays
    // selected beside it.
    Grid().GridView->selectionModel()->select(lines.index(header, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Click("acCopyTitle2Composition");
    EXPECT_THAT(Witness("COMPOSITION"), ElementsAre("", "", "", "Etude"));
}

TEST_F(TaggerWindow, ALongTitleSurvivesWritingTheGridAndTheGridComesBackAfterARestart)
{
    // This file carries the FLAC marker and no valid content. It is in neither Files nor Digests,
    // since it has no audio to compare; its bytes are checked directly instead.
    PutFile(Scratch("music/Gilels/Sonatas/04 Broken.flac"), "fLaC but nothing else");
    Start();
    Messages.Answer = mrYes;
    Click("acPopulateLastChoice");
    ASSERT_EQ(Table().ItemsLoaded(), 4);
    // The row number is kept and used again after the restart, which also shows that the grid
    // returns with this file in the same row.
    const int broken = Grid().Store->RowOfPath(Scratch("music/Gilels/Sonatas/04 Broken.flac"));
    EXPECT_TRUE(Table()[broken].Failed);

    // 290 letters and " Allegro" make 298 characters, and both the file and the grid must keep all
    // of them.
    const QString title = QString(290, 'a') + " Allegro";
    TAudioDataRead row = Table()[Row(1)];
    row[etTitle] = title;
    Table().EditARecord(Row(1), row);
    Click("acWriteGrid");
    EXPECT_THAT(Witness("TITLE"), ElementsAre("Allegro", title, "Presto"));
    EXPECT_EQ(Table()[Row(1)][etTitle], title);
    EXPECT_EQ(FileBytes(Scratch("music/Gilels/Sonatas/04 Broken.flac")), "fLaC but nothing else");

    // This second title is not written to the files before the window closes. Finding it after the
    // restart proves that the rows come from the saved grid and not from a new scan.
    row[etTitle] = "only in the grid";
    Table().EditARecord(Row(1), row);
    Close(true);
    Start();
    ASSERT_EQ(Table().ItemsLoaded(), 4);
    EXPECT_EQ(Table()[Row(1)][etTitle], "only in the grid");
    EXPECT_TRUE(Table()[broken].Failed);
}

TEST_F(TaggerWindow, RenamingNeverReplacesAFile)
{
    // The copy has the same track number and title as the first file, so the proposed name
    // "(01)Allegro.flac" is the same for both and only one of them can have it.
    Files.append(
        MakeAudioFile(Scratch("music/Gilels/Sonatas/copy.flac"), {{etTrackNumber, "1"}, {etTitle, "Allegro"}}));
    Digests.append(AudioDigest(Files.last()));
    Start();
    Messages.Answer = mrYes;
    Click("acPopulateLastChoice");
    Select({0, 3});
    InNextDialog([](QDialog& fProposals) {
        EXPECT_EQ(Child<QTreeWidget>(fProposals, "TB").topLevelItem(0)->child(1)->text(1), "(01)Allegro.flac");
        // Accepting the proposals leads to a second dialog about the skipped file, so its reply
        // has to be registered before the accept.
        InNextDialog([](QDialog& fSkipped) { fSkipped.accept(); });
        fProposals.accept();
    });
    Click("acFileRename");
    const QString renamed = Scratch("music/Gilels/Sonatas/(01)Allegro.flac");
    EXPECT_TRUE(QFileInfo::exists(renamed));
    // Each bool counts as 0 or 1, and a sum of 1 means that exactly one file left its old name.
    // Which of the two it was is left open.
    EXPECT_EQ(QFileInfo::exists(Files[0]) + QFileInfo::exists(Files[3]), 1);
    EXPECT_EQ(Table()[Grid().Store->RowOfPath(renamed)].FilePath, renamed);
    // If the first file still has its old name, the copy at index 3 was renamed; otherwise index 0
    // was. Replacing the right entry keeps it beside its own digest, so TearDown compares the
    // renamed file with the audio it had before.
    Files.replace(QFileInfo::exists(Files[0]) ? 3 : 0, renamed);

    // What was changed before the renaming is undone under the new name.
    Select({0, 1});
    Click("acCopyTitle2Composition");
    Select({0, 1});
    // A renaming that is cancelled at the proposals must leave both the files and the Undo step
    // before it untouched.
    InNextDialog([](QDialog& fProposals) { fProposals.reject(); });
    Click("acFileRename");
    EXPECT_THAT(Witness("COMPOSITION"), ElementsAre("Allegro", "Adagio", "", ""));
    Select({1});
    InNextDialog([](QDialog& fProposals) { fProposals.accept(); });
    Click("acFileRename");
    // Witness reads by path, so the new name has to be in the list before the result of Undo is
    // checked.
    Files.replace(1, Scratch("music/Gilels/Sonatas/(02)Adagio.flac"));
    Click("acUndo");
    EXPECT_THAT(Witness("COMPOSITION"), ElementsAre("", "", "", ""));
}

TEST_F(TaggerWindow, ABoxSetIsGroupedWithoutReplacingAFileAndThenShown)
{
    for (const char* name : {"01-1.flac", "02-1.flac"}) {
        Files.append(MakeAudioFile(Scratch("box/") + name, {{etTitle, name}}));
        Digests.append(AudioDigest(Files.last()));
    }
    // The last file appended is "02-1.flac" in the box folder. Its bytes are kept because it has
    // to stay where it is: a file of that name already lies in CD2.
    const QByteArray there = FileBytes(Files.last());
    PutFile(Scratch("box/CD2/02-1.flac"), "already there");
    Start();
    Messages.Answer = mrYes;
    InNextDialog([&](QDialog& fForm) {
        Child<QLineEdit>(fForm, "EDRootPath").setText(Scratch("box"));
        Child<QComboBox>(fForm, "EdAlbumCDNumbering").setEditText("CD");
        // The first two characters of a file name give the disc: "01-1.flac" goes to CD1, and
        // "02-1.flac" would go to CD2.
        Child<QSpinBox>(fForm, "EDLength").setValue(2);
        InNextDialog([](QDialog& fSkipped) { fSkipped.accept(); });
        fForm.accept();
    });
    Click("acGroupBoxSet");
    EXPECT_THAT(FolderEntries(Scratch("box")), ElementsAre("02-1.flac", "CD1", "CD2"));
    EXPECT_EQ(FileBytes(Scratch("box/CD2/02-1.flac")), "already there");
    EXPECT_EQ(FileBytes(Scratch("box/02-1.flac")), there);
    // The file that was there already is no audio file, and shows as such.
    EXPECT_EQ(Table().ItemsLoaded(), 3);
    EXPECT_TRUE(Table()[Grid().Store->RowOfPath(Scratch("box/CD2/02-1.flac"))].Failed);
    // Index 3 is the first file added here and the one that moved; with its new path TearDown
    // compares its audio too.
    Files.replace(3, Scratch("box/CD1/01-1.flac"));
}

// The MP3 shares a folder and a base name with a FLAC file but its format is not ticked, so it
// must be absent from the question and the grid and keep its album "Old".
TEST_F(TaggerWindow, ANumberedBoxSetIsShownWithTheFormatsThatWereTicked)
{
    const QString flac1 = MakeAudioFile(Scratch("ring/CD1/a.flac"), {{etTitle, "a"}});
    const QString flac2 = MakeAudioFile(Scratch("ring/CD2/b.flac"), {{etTitle, "b"}});
    const QString mp3 = MakeAudioFile(Scratch("ring/CD1/a.mp3"), {{etTitle, "a"}, {etAlbum, "Old"}});
    for (const QString& file : {flac1, flac2, mp3}) {
        Files.append(file);
        Digests.append(AudioDigest(file));
    }
    // A disc that cannot be named is told of as a folder.
    ASSERT_EQ(::mkdir((Scratch("ring/").toStdString() + "Dvo\xF8\xE1k 3").c_str(), 0700), 0);
    Start();
    Messages.Answer = mrYes;
    QString leftOut;
    InNextDialog([&](QDialog& fForm) {
        ASSERT_EQ(Child<TCheckListBox>(fForm, "EdFormats").ListChecked(), QStringList{"flac"});
        Child<QLineEdit>(fForm, "EDRootPath").setText(Scratch("ring"));
        Child<QLineEdit>(fForm, "EdAlbumName").setText("Ring");
        InNextDialog([&](QDialog& fMemo) { leftOut = Child<QPlainTextEdit>(fMemo, "Memo").toPlainText(); });
        fForm.accept();
    });
    // Remembers how many messages came before, so that only those of this command are searched for
    // the format names.
    const qsizetype before = Messages.Texts.size();
    Click("acNumberBoxSet");
    const QString question = Messages.Texts.mid(before).join('\n');
    EXPECT_THAT(question.toStdString(), HasSubstr("flac"));
    EXPECT_THAT(question.toStdString(), Not(HasSubstr("mp3")));
    EXPECT_EQ(Table().ItemsLoaded(), 2);
    // The album is the name typed in the dialog followed by the disc folder: "Ring" and "CD2".
    EXPECT_EQ(MutagenTags(flac2).value("ALBUM"), QStringList{"Ring CD2"});
    EXPECT_EQ(ReadRecord(mp3)[etAlbum], "Old");
    // The bytes F8 and E1 in the folder name are not valid UTF-8, and each shows as one U+FFFD.
    // The folder was made with mkdir on raw bytes for that reason.
    EXPECT_EQ(leftOut, "These folders and files were left as they were:\n\n" + Scratch("ring/Dvo\uFFFD\uFFFDk 3") +
                           "  (the name is not valid UTF-8: rename it and try again)");
}

TEST_F(TaggerWindow, AnExportedAlbumAppliesToAsManyRowsOnly)
{
    Start();
    Scan();
    Select({0, 1, 2});
    Click("mmsubQuorlinDS");
    // In a CDDB disc id the last two of the eight hexadecimal digits are the number of tracks,
    // hence the fixed "03" after six free digits.
    QWidget& page = Child<QWidget>(*Window, "WEBFrameQuorlin");
    // Shown under the disc of these three tracks, as a CDDB query has it
    EXPECT_THAT(Child<QLineEdit>(page, "EDASIN").text().toStdString(), testing::MatchesRegex("[0-9a-f]{6}03"));
    // Overwrites the titles in the files after the export, so the old titles can come back only
    // from the exported album.
    Grid().ChangeRows({}, Table().AllRows(), [](int, TAudioDataWrite& fRecord) { fRecord.Modify(etTitle, "Track"); });
    EXPECT_THAT(Witness("TITLE"), ElementsAre("Track", "Track", "Track"));

    Select({0, 1, 2});
    Child<QAction>(page, "CopyTracks1").trigger();
    EXPECT_THAT(Witness("TITLE"), ElementsAre("Allegro", "Adagio", "Presto"));

    // Two selected rows against three tracks: the command refuses as a whole, and neither of the
    // two files is changed.
    Select({0, 1});
    Child<QAction>(page, "CopyTracks1").trigger();
    EXPECT_EQ(Messages.Texts.last(), "The number of selected tracks do not match");
    EXPECT_THAT(Witness("TITLE"), ElementsAre("Allegro", "Adagio", "Presto"));
}

// Each source returns titles of its own, such as "Cddb 1" or "Gd3 1", so the tags show which
// source the copied album came from.
TEST_F(TaggerWindow, TheSelectedDiscIsFoundInEachSourceAndItsAlbumGoesIntoTheFiles)
{
    // Repeats the pattern for tracks 1 to 3 with %n replaced, so "Amazon %n" yields Amazon 1,
    // Amazon 2 and Amazon 3 in one string.
    const auto tracks = [](const char* fPattern) {
        QByteArray all;
        for (int number = 1; number <= 3; ++number)
            all += QByteArray(fPattern).replace("%n", QByteArray::number(number));
        return all;
    };
    const QByteArray cover = MakePicture(Qt::red);
    // One local server plays all the services and tells them apart by request target or SOAP
    // action. The handler names the server inside its own initializer, which works because it runs
    // only when a request comes in, after construction.
    TLoopbackServer server([&](const TServedRequest& fRequest) -> std::optional<QByteArray> {
        if (fRequest.Target.contains("cddb+query"))
            return TLoopbackServer::Answer("200 classical 0a0b0c03 Gilels / Sonatas\r\n");
        if (fRequest.Target.contains("cddb+read"))
            return TLoopbackServer::Answer(
                "210 ok\nDISCID=0a0b0c03\nDTITLE=Gilels / Sonatas\nTTITLE0=Cddb 1\nTTITLE1=Cddb 2\nTTITLE2=Cddb 3\n.\n");
        if (fRequest.Headers["soapaction"].contains("MatchCDID"))
            return Soap("MatchCDID", "<AlbumCode><AlbumCode>7</AlbumCode></AlbumCode>");
        if (fRequest.Headers["soapaction"].contains("RetrieveAlbum"))
            return Soap("RetrieveAlbum", "<Album>Sonatas</Album><Artist>Gilels</Artist><trackMeta>" +
                                             tracks("<TrackMeta><TrackName>Gd3 %n</TrackName>"
                                                    "<TrackNumber>%n</TrackNumber></TrackMeta>") +
                                             "</trackMeta>");
        if (fRequest.Target.startsWith("/cover.jpg"))
            return TLoopbackServer::Answer(cover, 200, "image/jpeg");
        // Whatever matched none of the branches above is answered as an Amazon search, so this one
        // has to stay last. The image address points back to this server and is served by the
        // branch before it.
        return AmazonAnswer(
            "<TotalResults>1</TotalResults><Item><ASIN>B01</ASIN><MediumImage><URL>" +
            server.Url("/cover.jpg").toUtf8() +
            "</URL></MediumImage><ItemAttributes><Title>Sonatas</Title></ItemAttributes><Tracks><Disc>" +
            tracks("<Track Number='%n'>Amazon %n</Track>") + "</Disc></Tracks></Item>");
    });
    const QString url = server.Url();
    // Stored before Start. The Amazon host is given as an authority, host and port without a
    // scheme, while the other two services get a full URL.
    for (const auto& [setting, value] : {std::pair("cddb//server", url),
                                         {"cddb//email", "me@example.org"},
                                         {"gd3//address", url + "gd3"},
                                         {"gd3//namespace", "urn:gd3"},
                                         {"gd3//user", "me"},
                                         {"gd3//password", "secret"},
                                         {"gd3//productcode", "C0DE"},
                                         {"amazon//host", QUrl(url).authority()},
                                         {"amazon//accesskey", "AKID"},
                                         {"amazon//secretkey", "key"},
                                         {"amazon//associatetag", "tag-20"}}) {
        ASSERT_TRUE(WriteXMLSettingValue(QString("services//") + setting, value));
    }
    Start();
    Scan();
    // The tracks are selected before the lookup and again before the copy, since the copy goes to
    // the selected rows and their number has to match the album.
    const auto lookUp = [&](const char* fPage) {
        QWidget& page = Child<QWidget>(*Window, fPage);
        Select({0, 1, 2});
        Child<QAction>(page, "ButtGetData").trigger();
        Select({0, 1, 2});
        Child<QAction>(page, "CopyTracks1").trigger();
    };

    lookUp("WEBFrameFreeDB");
    EXPECT_THAT(Witness("TITLE"), ElementsAre("Cddb 1", "Cddb 2", "Cddb 3"));
    // After "cddb+query+" come the disc id, the number of tracks, one offset for each track and
    // the length in seconds, separated by plus signs. For three tracks the offsets are therefore
    // the fields 2 to 4, counted from 0.
    const QByteArray query = server.Requests.first().Target;
    EXPECT_THAT(query.toStdString(), HasSubstr("cddb+query+"));

    lookUp("WEBFrameGD3");
    EXPECT_THAT(Witness("TITLE"), ElementsAre("Gd3 1", "Gd3 2", "Gd3 3"));
    // The service is given the offsets that the CDDB query holds.
    const QStringList offsets = QString(query).section("cddb+query+", 1).section('&', 0, 0).split('+').mid(2, 3);
    const auto match = std::ranges::find_if(server.Requests, [](const TServedRequest& fRequest) {
        return fRequest.Headers["soapaction"].contains("MatchCDID");
    });
    // Has to come before the iterator is used, because the end iterator must not be dereferenced.
    ASSERT_NE(match, server.Requests.end());
    // The offsets are separated by plus signs in the CDDB query but by blanks in the SOAP body,
    // hence the join.
    EXPECT_THAT(match->Body.toStdString(), HasSubstr(offsets.join(' ').toStdString()));

    // This lookup first asks for the search words, filled in with artist and album. The reply must
    // be registered before lookUp, whose first trigger opens the dialog.
    InNextDialog([](QDialog& fWords) {
        EXPECT_EQ(Child<QLineEdit>(fWords, "EDtext").text(), "Gilels Sonatas");
        fWords.accept();
    });
    lookUp("WEBFrameAmazon");
    EXPECT_THAT(Witness("TITLE"), ElementsAre("Amazon 1", "Amazon 2", "Amazon 3"));
    // Its cover, downloaded beside the files, goes into each of them.
    EXPECT_EQ(FileBytes(Scratch("music/Gilels/Sonatas/Cover.jpg")), cover);
    EXPECT_THAT(Witness("pictures"), testing::Each(PictureKey(cover)));

    // The disc files are looked up by the disc that the CDDB page shows, which must be a name in their folder.
    TAudioDataList discFile;
    // Copies the records of the three files and changes only the titles, so that taking the album
    // over is visible in the tags.
    for (int file = 0; file < 3; ++file) {
        discFile.push_back(ReadRecord(Files[file]));
        discFile.back()[etTitle] = "Disc file " + QString::number(file + 1);
    }
    // Saved under the disc id that the served CDDB answer contains, which is the one the CDDB page
    // shows by now.
    ASSERT_TRUE(SaveDiscFile("0a0b0c03", discFile));
    lookUp("WEBFrameQuorlin");
    EXPECT_THAT(Witness("TITLE"), ElementsAre("Disc file 1", "Disc file 2", "Disc file 3"));
    // The disc id also names a file, so an id with a path in it is refused with a message instead
    // of being looked up one folder higher.
    Child<QLineEdit>(Child<QWidget>(*Window, "WEBFrameFreeDB"), "EDASIN").setText("../0a0b0c03");
    Child<QAction>(Child<QWidget>(*Window, "WEBFrameQuorlin"), "ButtGetData").trigger();
    EXPECT_EQ(Messages.Texts.last(), "This is no disc id:\n../0a0b0c03");
}

TEST_F(TaggerWindow, PlaysTheCurrentTrackAndAsksBeforeItIsEdited)
{
    TSoundCapture sound(TSoundCapture::TDevice::Paced);
    Files.append(MakeAudioFile(Scratch("music/Gilels/Sonatas/04 Finale.flac"),
                               {{etTrackNumber, "4"}, {etTitle, "Finale"}, {etAlbum, "Sonatas"}}, {}, 3));
    Digests.append(AudioDigest(Files.last()));
    Start();
    Messages.Answer = mrYes;
    Click("acPopulateLastChoice");
    // Playing goes by the current row and editing by the selection, so both are set to the same
    // file.
    Grid().GridView->SetCurrentRow(Row(3));
    Select({3});
    QAction& play = Child<QAction>(*Window, "acPlay");
    play.trigger();
    EXPECT_EQ(play.text(), "Stop");
    // The number in brackets is the grid row counted from 1, so row 3 is shown as [4].
    EXPECT_EQ(Child<QLabel>(*Window, "StatusPlaying").text(),
              QString("[%1] Track #4 > Finale > Sonatas > ").arg(Row(3) + 1));
    EXPECT_TRUE(sound.WaitForSound());

    // The track that plays is edited only when the user says so.
    for (const TModalResult answer : {mrNo, mrYes}) {
        // With No the edit ends at the message and no dialog opens, so a reply is registered only
        // in the round with Yes.
        Messages.Answer = answer;
        if (answer == mrYes) {
            InNextDialog([](QDialog& fEdit) {
                Child<QLineEdit>(fEdit, "EDTitle").setText("Finale: Presto");
                fEdit.accept();
            });
        }
        Click("acManualEdit");
        EXPECT_THAT(Messages.Texts.last().toStdString(), HasSubstr("You are playing currently this file"));
        EXPECT_EQ(Witness("TITLE").last(), answer == mrYes ? "Finale: Presto" : "Finale");
    }
    // The same action starts and stops the track, and its text names what the next click does.
    play.trigger();
    EXPECT_EQ(play.text(), "Play");
    EXPECT_FALSE(Child<QLabel>(*Window, "StatusPlaying").isVisible());
    EXPECT_FALSE(sound.Take().isEmpty());
}

TEST_F(TaggerWindow, ARetrievedGridComesBackAndItsCoversGoIntoEveryFile)
{
    const QString cover = PutFile(Scratch("music/Gilels/Sonatas/Cover.jpg"), MakePicture(Qt::blue));
    Start();
    Scan();
    for (const int row : Table().AllRows()) {
        TAudioDataRead shown = Table()[row];
        shown[etPictureFileName] = cover;
        Table().EditARecord(row, shown);
    }
    const QString saved = Scratch("grids/sonatas.bak");
    ASSERT_TRUE(QDir().mkpath(Scratch("grids")));
    InNextDialog([&](QDialog& fDialog) {
        // The cast to a reference throws if the dialog that opens is not a QFileDialog, so a
        // different dialog cannot pass for it.
        dynamic_cast<QFileDialog&>(fDialog).selectFile(saved);
        fDialog.accept();
    });
    ASSERT_TRUE(Window->Files.SaveData(true));
    // The grid is emptied first, so the three rows found later can come only from the saved file.
    Click("acClearGrid");
    ASSERT_EQ(Table().ItemsLoaded(), 0);

    InNextDialog([&](QDialog& fDialog) {
        dynamic_cast<QFileDialog&>(fDialog).selectFile(saved);
        fDialog.accept();
    });
    Click("acRetrieveGrid");
    ASSERT_EQ(Table().ItemsLoaded(), 3);
    EXPECT_EQ(Table()[Row(2)][etPictureFileName], cover);

    Messages.Answer = mrYes;
    Click("acEmbedCovers");
    EXPECT_THAT(Witness("pictures"), testing::Each(PictureKey(MakePicture(Qt::blue))));
    EXPECT_TRUE(Table()[Row(0)].IsCoverEmbedded && Table()[Row(2)].IsCoverEmbedded);
}

TEST_F(TaggerWindow, StartedByAnotherProgramWithALibraryThatIsGoneItSaysSoInsteadOfUpdating)
{
    // Neither this file nor its folder exists, and the failed update must not create the library
    // either.
    const QString library = Scratch("gone/QUORLINGONE.FDB");
    ASSERT_TRUE(WriteXMLSettingValue("lib", library));
    Start(true);
    ASSERT_EQ(Table().ItemsLoaded(), 3);
    // Drops messages from the start, so the count of one belongs to the update alone.
    Messages.Texts.clear();
    Click("acLibRefresh");
    ASSERT_EQ(Messages.Texts.size(), 1);
    EXPECT_THAT(Messages.Texts[0].toStdString(), testing::HasSubstr(library.toStdString()));
    EXPECT_THAT(Messages.Texts[0].toStdString(), testing::HasSubstr("does not exist"));
    EXPECT_FALSE(QFileInfo::exists(library));
}

TEST_F(TaggerWindow, StartedByAnotherProgramItReadsTheFoldersAndUpdatesTheLibraryOnClosing)
{
    const QString library = PutEmptyLibrary();
    ASSERT_TRUE(WriteXMLSettingValue("lib", library));
    Start(true);
    ASSERT_EQ(Table().ItemsLoaded(), 3);
    EXPECT_FALSE(Child<QAction>(*Window, "acLibSet").isEnabled());
    EXPECT_FALSE(Child<QAction>(*Window, "ButtLibSet").isEnabled());
    // A declined update leaves the library to be updated on closing.
    Messages.Answer = mrNo;
    Click("acLibRefresh");
    Messages.Texts.clear();
    Messages.Answer = mrYes;
    // One question names the library and asks for the update, whose progress shows; the other is about the grid.
    QString question;
    // Collects the texts of all labels before clicking, because the dialog is gone when the path
    // is checked. The reply to the exit question is registered before Yes is clicked.
    InNextDialog([&](QDialog& fQuestion) {
        for (const QLabel* label : fQuestion.findChildren<QLabel*>())
            question += label->text();
        InNextDialog([](QDialog& fExit) { Child(fExit, "ButtNo").click(); });
        Child(fQuestion, "ButtYes").click();
    });
    bool progressShown = false;
    // The progress window is visible only while close() is running, so it has to be watched from
    // inside. With an interval of 0 the timer fires whenever events are processed, and once the
    // window has been seen the flag stays true.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (const QWidget* window : QApplication::topLevelWidgets())
            progressShown = progressShown || (window->inherits("quorlin::TLoopInteruptionForm") && window->isVisible());
    });
    watch.start(0);
    EXPECT_TRUE(Window->close());
    watch.stop();
    Window.reset();
    // Both questions came as dialogs; no further message was shown on the way.
    EXPECT_THAT(Messages.Texts, IsEmpty());
    EXPECT_THAT(question.toStdString(), HasSubstr(library.toStdString()));
    EXPECT_TRUE(progressShown);
    EXPECT_THAT(Isql(library, "SELECT TITLE FROM TITLES ORDER BY 1"), ElementsAre("Adagio", "Allegro", "Presto"));
}

TEST_F(TaggerWindow, TheLibraryUpdatedOnClosingAfterARenamingHasEachTitleOnceUnderItsNewName)
{
    // An ASSERT that fails inside the helper returns only from the helper; this macro ends the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(StartWithTheFilesInALibrary());

    Select({0, 1, 2});
    InNextDialog([](QDialog& fProposals) { fProposals.accept(); });
    Click("acFileRename");
    for (int index = 0; const char* title : {"Allegro", "Adagio", "Presto"}) {
        // Follows the renaming, for example "02 Adagio.flac" to "(02)Adagio.flac", so the expected
        // library rows below can be built from Files.
        Files[index] = Scratch("music/Gilels/Sonatas/(0%1)%2.flac").arg(index + 1).arg(title);
        ++index;
    }
    ASSERT_TRUE(std::ranges::all_of(Files, [](const QString& fFile) { return QFileInfo::exists(fFile); }));
    CloseUpdatingTheLibrary();
    QStringList expected = Files;
    expected.sort();
    // The complete lists are compared, so an old name left behind or a title stored twice would
    // fail.
    EXPECT_EQ(Isql(Library, "SELECT FILEDIR || '/' || FILENAME FROM TITLES ORDER BY 1"), expected);
    EXPECT_THAT(Isql(Library, "SELECT TITLE FROM TITLES ORDER BY 1"), ElementsAre("Adagio", "Allegro", "Presto"));
}

TEST_F(TaggerWindow, TheLibraryUpdatedAfterAMoveByTheCopyWizardHasEachTitleOnceUnderItsNewPath)
{
    ASSERT_NO_FATAL_FAILURE(StartWithTheFilesInALibrary());

    Select({0, 1, 2});
    InNextDialog([&](QDialog& fWizard) {
        Child(fWizard, "ButtNext").click();
        Child<QLineEdit>(fWizard, "edDestinationpath").setText(Scratch("moved"));
        // The order is that of the wizard: the first Next, above, leads to the page with the
        // destination; then come a choice, Next, the action and Finish.
        for (const char* button : {"RGChoice0", "ButtNext", "RGAction1", "ButtFinish"})
            Child(fWizard, button).click();
    });
    Click("acCopyMove");
    // The files must have been moved and not copied. Files keeps the old paths here, so TearDown
    // passes over them.
    ASSERT_TRUE(std::ranges::none_of(Files, [](const QString& fFile) { return QFileInfo::exists(fFile); }));
    CloseUpdatingTheLibrary();
    const QStringList stored = Isql(Library, "SELECT FILEDIR || '/' || FILENAME FROM TITLES ORDER BY 1");
    EXPECT_EQ(stored.size(), 3);
    for (const QString& path : stored)
        EXPECT_TRUE(path.startsWith(Scratch("moved/")) && QFileInfo::exists(path)) << path.toStdString();
    EXPECT_THAT(Isql(Library, "SELECT TITLE FROM TITLES ORDER BY 1"), ElementsAre("Adagio", "Allegro", "Presto"));
}

TEST_F(TaggerWindow, DroppedFoldersAreAddedAndADroppedTrackListIsOffered)
{
    // Sends a drag enter before the drop, as in a real drag. The events hold only a pointer to the
    // mime data, a local variable that has to live until the wait at the end is over.
    const auto drop = [this](const QStringList& fPaths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : fPaths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        QDragEnterEvent enter({}, Qt::CopyAction, &data, {}, {});
        QDropEvent dropped({}, Qt::CopyAction, &data, {}, {});
        QApplication::sendEvent(Window.get(), &enter);
        QApplication::sendEvent(Window.get(), &dropped);
        QTest::qWait(20); // the drop is taken once the events that brought it are handled
    };
    Files.append(MakeAudioFile(Scratch("more/01 Etude.flac"), {{etTitle, "Etude"}}));
    Digests.append(AudioDigest(Files.last()));
    Start();
    Scan();
    Messages.Answer = mrYes; // added to the grid
    drop({Scratch("more")});
    EXPECT_EQ(Table().ItemsLoaded(), 4);
    // The dropped folder is added in front of the folders that were set before.
    EXPECT_THAT(ReadScanSettings().Folders, ElementsAre(Scratch("more"), Scratch("music")));

    drop({Files[0]});
    EXPECT_THAT(Messages.Texts.last().toStdString(), HasSubstr("directories only"));
    EXPECT_EQ(Table().ItemsLoaded(), 4);

    const QString list = PutFile(Scratch("list/Tracks.XML"), TXMLAudio::TracksToXML({ReadRecord(Files[0])}));
    // The folder is already in the grid, so the count stays at four; the track list opens the page
    // that offers it.
    drop({Scratch("more"), list});
    EXPECT_EQ(Table().ItemsLoaded(), 4);
    EXPECT_EQ(Child<QTabWidget>(*Window, "PCService").currentWidget()->objectName(), "WEBFrameQuorlin");
}

TEST_F(TaggerWindow, StartedByAnotherProgramWithoutALibraryItStillReadsTheFolders)
{
    Start(true);
    EXPECT_EQ(Table().ItemsLoaded(), 3);
    EXPECT_EQ(ProgramLibrary(TLabelsProgram::Tagger), QString());
    Close(false); // and no question about a library
    EXPECT_THAT(Messages.Texts, IsEmpty());
}

TEST_F(TaggerWindow, CancellingTheExitQuestionKeepsTheWindowAndTheGridYetStoresTheSettings)
{
    Start();
    Scan();
    TQuorlinSettingsTagger stored;
    ASSERT_TRUE(stored.ReadXml());
    const int before = stored.FontSize;
    Click("acBiggerFont");
    InNextDialog([](QDialog& fExit) { Child(fExit, "ButtCancel").click(); });
    EXPECT_FALSE(Window->close());
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Table().ItemsLoaded(), 3);
    // Reads the settings again from the file although the window is still open: the larger font
    // was stored before the question was cancelled.
    ASSERT_TRUE(stored.ReadXml());
    EXPECT_GT(stored.FontSize, before);
}

TEST_F(TaggerWindow, ANewFlavorIsEditedRegisteredAndChosen)
{
    Start();
    Messages.Answer = mrYes;
    // Three steps are nested: accepting the name opens the editor, so the editor's reply is
    // registered before the accept.
    InNextDialog([](QDialog& fName) {
        Child<QLineEdit>(fName, "EDtext").setText("R&B");
        InNextDialog([](QDialog& fEditor) {
            QWidget& periods = Child<QWidget>(fEditor, "Periods");
            Child<QAction>(periods, "ButChapter").trigger();
            QTreeWidget& list = Child<QTreeWidget>(periods, "PeriodsView");
            // The newly added period is the last entry of the list, and naming it gives a text to
            // look for in the saved file.
            list.topLevelItem(list.topLevelItemCount() - 1)->setText(0, "Motown");
            Child(fEditor, "ButtSaveRegister").click();
        });
        fName.accept();
    });
    Click("acCreateFlavor");
    const QString file = TFlavors().GenerateFileName("R&B");
    EXPECT_TRUE(FileBytes(file).contains("Motown"));

    auto* choose = Window->findChild<QMenu*>("mmChooseFlavor");
    ASSERT_NE(choose, nullptr);
    const QList<QAction*> items = choose->actions();
    // Qt takes a single & in a menu text as the mark of a shortcut key, so the name R&B is stored
    // in the item as R&&B. The window title shows it with one.
    const auto flavor = std::ranges::find_if(items, [](QAction* fItem) { return fItem->text().contains("R&&B"); });
    ASSERT_NE(flavor, items.end());
    (*flavor)->trigger();
    EXPECT_THAT(Window->windowTitle().toStdString(), HasSubstr("(R&B)"));

    // A name that would leave the flavor folder, or replace the template, is refused.
    for (const char* name : {"../x", "Template"}) {
        InNextDialog([name](QDialog& fName) {
            Child<QLineEdit>(fName, "EDtext").setText(name);
            fName.accept();
        });
        Click("acCreateFlavor");
        EXPECT_THAT(Messages.Texts.last().toStdString(), HasSubstr("cannot"));
    }
}

} // namespace
} // namespace quorlin::test
