/*
 * Drives the library manager's main window and some of its parts as a user or a calling program
 * would: through switches, actions, drops, clicks and dialogs. Most tests share a fixture that
 * prepares settings, an empty library and two composers' folders, then hand over a list of folders
 * through the settings and let a switch or command read it. Results are checked from outside where
 * possible, by querying the library file, reading tags with another tool or looking at recorded
 * messages. Handlers for dialogs must be registered before the step that opens them, because that
 * step returns after the dialog has been dealt with.
 */
#include "support/UAudioFixtures.h"
#include "support/UDialogDriver.h"
#include "support/UHostileTips.h"
#include "support/ULanguageCheck.h"
#include "support/UProgramWindows.h"
#include "support/UTestLibrary.h"
#include "support/UTestSupport.h"

#include "browser/ui/URootPanelFrame.h"
#include "foundation/UFirstStart.h"
#include "foundation/UXMLClassicClass.h"
#include "foundation/ui/UScanFilesForLibraryForm.h"
#include "libmanager/ui/UAllDataFrame.h"
#include "libmanager/ui/UFavoritesFrame.h"
#include "libmanager/ui/UFoldersTreeForm.h"
#include "libmanager/ui/ULibManDialogs.h"
#include "libmanager/ui/ULoopInteruptionFrame.h"
#include "libmanager/ui/UMainLibMgrForm.h"
#include "libmanager/ui/UOperationLogs.h"
#include "libmanager/ui/UWizHtmlForm.h"
#include "library/UFTSLiteClass.h"
#include "library/UFavoritesClass.h"
#include "library/UIOKeeperClass.h"
#include "library/ULibraryTemplate.h"
#include "platform/dataset/firebird/UFirebirdConnectionClass.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UProgramMessages.h"
#include "platform/widgets/UTranslationLinkClass.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

namespace quorlin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives each test its own empty library and music folders with four files, two by Bach and two by
// Haydn. No window is made here, so a test can still change settings before it calls Window.
class LibManagerWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        PrepareLibManager();
        // Must be written before a window is built: the window connects to this library during
        // construction, as the tests that find it connected straight after Window() rely on.
        ASSERT_TRUE(WriteXMLSettingValue("database//filename", PutEmptyLibrary(library)));
        PutTwoComposersFolders(music);
    }

    // Sets a fixed size so that layout does not depend on the screen. The window is not shown;
    // tests that need visible widgets or real clicks call show themselves.
    std::unique_ptr<TMainLibMgrForm> Window(TEnumAppMode fMode = amInstalled)
    {
        auto window = std::make_unique<TMainLibMgrForm>(fMode);
        window->resize(1280, 800);
        return window;
    }

    // Leaves the folders in the settings, where the next switch or build picks them up. A failed
    // ASSERT ends just this helper, so the calling test carries on.
    static void HandOver(const QStringList& fFolders)
    {
        ASSERT_TRUE(TXMLClassic::WriteScanPathsToXML(ProductName, fFolders, true));
    }
    // Asks the library by its file path and not through the window's objects, so it reports what
    // has been stored. The order by title lets most tests compare an exact list.
    QStringList Titles() { return Isql(library, "SELECT TITLE FROM TITLES ORDER BY TITLE"); }

    const QString music = Scratch("Music");
    const QString library = Scratch("Libraries/QUORLINTEST.FDB");
    // Records the texts and kinds of the program's messages and gives the reply set in Answer.
    // Tests clear Texts before a step whose messages they want to count.
    TMessageRecorder messages;
};

TEST(OperationLists, TipsShowMarkupAsTextAndOpenNoPicture)
{
    // The hostile values are built around this pipe, so a tip that tried to load a picture from it
    // would be noticed at the end.
    const TPipeWitness pipe(Scratch("pipe"));
    TOperationLogGrid log;
    TErrorGrid problems;
    for (const QString& value : HostileValues(pipe)) {
        log.AddEntry({QDateTime::currentDateTime(), value, "Started", 3});
        problems.AddEntry({value, "Field TITLE truncation", value});
    }
    for (QTreeWidget* list : std::initializer_list<QTreeWidget*>{&log, &problems}) {
        list->resize(500, 300);
        list->show();
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QModelIndex cell = list->model()->index(row, 1);
            // A tip that took the value as rich text would swallow its tags, and the shown text
            // would then differ from the plain text of the cell.
            EXPECT_EQ(ShownText(HoverTip(*list, cell)), cell.data().toString());
        }
    }
    EXPECT_FALSE(pipe.WasOpened());
}

TEST_F(LibManagerWindow, ShowsEveryTabAndHeadingWholeOnASmallScreenInBothLanguages)
{
    const TTranslationLink link;
    // The size that the program takes on a 1280×800 screen at its first start.
    const auto window = Window();
    // Multiplying a QSize by a fraction rounds each side: 1280 × 0.92 = 1177.6 becomes 1178, and
    // 800 × 0.92 is 736.
    window->resize(QSize(1280, 800) * 0.92);
    HandOver({music + "/Bach", music + "/Haydn"});
    window->ActOnSwitch("-R");
    window->show();
    for (const TLanguage language : {TLanguage::French, TLanguage::English}) {
        ChooseLanguage(*window, language);
        // The search goes through the whole tree of widgets, so tab widgets nested inside a page
        // of another one are walked too.
        for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
            for (int page = 0; page < pages->count(); ++page) {
                if (!pages->isTabVisible(page))
                    continue;
                pages->setCurrentIndex(page);
                // The new page needs its layout before anything is measured; the pending events
                // bring it.
                QApplication::processEvents();
                EXPECT_THAT(CutCaptions(*window), IsEmpty()) << pages->objectName().toStdString() << ' ' << page;
                // A page of commands shows all of them, and the choices below, without scrolling.
                if (auto* scroll = qobject_cast<QScrollArea*>(pages->currentWidget())) {
                    // A scroll bar whose maximum is 0 has nowhere to go, which means that the
                    // content fits the visible area.
                    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0)
                        << pages->objectName().toStdString() << ' ' << page << ' '
                        << pages->tabText(page).toStdString();
                }
            }
        }
    }
}

TEST_F(LibManagerWindow, SwitchesDoTheirWorkWithoutAQuestion)
{
    const auto window = Window();
    ASSERT_TRUE(window->LibManager().Connected());
    HandOver({music + "/Bach", music + "/Haydn"});
    // Both folders are read into the empty library, two titles from each.
    window->ActOnSwitch("-R");
    EXPECT_THAT(Titles(), ElementsAre("Bach piece 1", "Bach piece 2", "Haydn piece 1", "Haydn piece 2"));

    // Rewrites an existing file, so the update has to replace "Bach piece 2" and not add a fifth
    // title.
    MakeAudioFile(music + "/Bach/2.flac", {{etTitle, "Bach Toccata"}, {etComposer, "Bach"}});
    HandOver({music + "/Bach"});
    window->ActOnSwitch("-U");
    // Compared without order, because the place of "Bach Toccata" depends on the collation: a
    // capital T comes before a small p in byte order but after it in alphabetical order.
    EXPECT_THAT(Titles(),
                testing::UnorderedElementsAre("Bach piece 1", "Bach Toccata", "Haydn piece 1", "Haydn piece 2"));
    // The full-text index has to follow the update as well; a title changed in the table alone
    // would not be found here.
    EXPECT_THAT(window->LibManager().FTS().Search("toccata"), testing::Optional(testing::SizeIs(1)));

    // No new list is handed over: the Bach folder from the update is the one whose titles go, and
    // Haydn's stay.
    window->ActOnSwitch("-D");
    EXPECT_THAT(Titles(), ElementsAre("Haydn piece 1", "Haydn piece 2"));
    // A composer whose last title has gone must go too. The row numbered 0 is left out of the
    // query because it is there whatever the files say.
    EXPECT_THAT(Isql(library, "SELECT COMPOSER FROM COMPOSERS WHERE NDX <> 0"), ElementsAre("Haydn"));
    EXPECT_TRUE(window->WasCalled());
    EXPECT_THAT(messages.Texts, IsEmpty());

    // Only the exact switch counts.
    HandOver({music + "/Haydn"});
    // An unknown switch must leave no trace: the two Haydn titles stay although their folder is in
    // the list, WasCalled turns false again and no wizard appears.
    window->ActOnSwitch("-d");
    EXPECT_FALSE(window->WasCalled());
    EXPECT_EQ(Titles().size(), 2);
    EXPECT_EQ(TWizDevexHtmlForm::Instance(), nullptr);
}

TEST_F(LibManagerWindow, BetweenOperationsTheStripOffersNoCancel)
{
    const auto window = Window();
    window->show();
    auto& cancel = Child<QPushButton>(*window, "ButtCancel");
    HandOver({music + "/Bach"});
    window->ActOnSwitch("-R");
    Child<QAction>(*window, "acViewData").trigger();
    // Leaving the view closes its tables, and so does connecting again: each reports its steps, then the strip rests.
    auto& pages = Child<QTabWidget>(*window, "PCMain");
    pages.setCurrentWidget(&Child<QWidget>(*window, "TabErrors"));
    // Checked straight after the page changes, so a strip that was started by closing the tables
    // and not ended would show an enabled button here.
    EXPECT_FALSE(cancel.isEnabled());
    window->Disconnect();
    ASSERT_TRUE(window->ConnectLibrary(library));
    EXPECT_FALSE(cancel.isEnabled());
    // The title as well as the button has to return to its resting state.
    EXPECT_EQ(Child<QLabel>(*window, "LbTitle").text(), "Status panel");
    // The duplicate check reports every two hundred files that it reads, here between operations.
    Child<TLoopInteruptionFrame>(*window, "LoopInteruptionFrame").SetCounterText("200 " + music + "/Bach/1.flac");
    // The library holds two files, far too few for the check to report by itself, so the text set
    // above plays the part of such a report. The check must leave the strip at rest all the same.
    Child<QAction>(*window, "acCheckDuplicates").trigger();
    EXPECT_FALSE(cancel.isEnabled());
}

TEST_F(LibManagerWindow, DroppedItemsMustBeFoldersThatAListCanHold)
{
    const auto window = Window();
    // A single audio file is refused with a message and nothing is scanned.
    window->ImportDroppedFolders({music + "/Bach/1.flac"});
    EXPECT_THAT(messages.Texts, ElementsAre("Audio files not supported"));

    // The folder really exists, so it is the bar in its name that gets it refused and not a
    // missing path.
    const QString barred = music + "/Bach | Haydn";
    QDir().mkpath(barred);
    window->ImportDroppedFolders({barred});
    // One message from the audio file above and one from this folder.
    EXPECT_EQ(messages.Texts.size(), 2);
    EXPECT_THAT(Titles(), IsEmpty());

    // In a mixed drop the folder is taken and the file beside it is passed over. The call returns
    // with the scan done, since the titles are read right after it.
    window->ImportDroppedFolders({music + "/Haydn", music + "/Bach/1.flac"});
    EXPECT_THAT(Titles(), ElementsAre("Haydn piece 1", "Haydn piece 2"));

    // While an operation runs the window takes no drop; one taken just before it is scanned after it, not inside.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(music + "/Bach")});
    // Sends the enter and drop events to the window directly, as a drag from a file manager would
    // end, and returns whether the window accepted the drop.
    const auto dropFolder = [&] {
        QDragEnterEvent enter({}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent drop({}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &enter);
        QApplication::sendEvent(window.get(), &drop);
        return drop.isAccepted();
    };
    {
        // The object marks a long operation as running for as long as it lives, so the braces set
        // the length of the operation.
        const TLongOperation running;
        EXPECT_FALSE(dropFolder());
    }
    // Accepted while nothing runs, but the scan is still pending when the next block begins its
    // operation.
    ASSERT_TRUE(dropFolder());
    {
        const TLongOperation running;
        // Several rounds of events give the pending scan every chance to start. The count stays at
        // the two Haydn titles, which shows that it waits for the operation to end.
        for (int round = 0; round < 5; ++round)
            QApplication::processEvents();
        EXPECT_EQ(Titles().size(), 2);
    }
    // With the operation over, the postponed scan runs from the event loop and adds the two Bach
    // titles, 2 + 2 = 4.
    ASSERT_TRUE(WaitUntil([&] { return Titles().size() == 4; }));
    EXPECT_THAT(Titles(), ElementsAre("Bach piece 1", "Bach piece 2", "Haydn piece 1", "Haydn piece 2"));
}

TEST_F(LibManagerWindow, TheModeDecidesTheCommandsAlsoAfterAnOperation)
{
    for (const TEnumAppMode mode : {amInstalled, amPortable, amFull}) {
        const auto window = Window(mode);
        const auto visible = [&](const char* fName) { return Child<QAction>(*window, fName).isVisible(); };
        // Runs an operation first, because the commands are set again when one ends and the mode
        // must still count then.
        Child<QAction>(*window, "acCompact").trigger();
        // The installed mode shows the two commands for creating and filling a library, the
        // portable mode shows the two portable commands, and the full mode shows both pairs.
        EXPECT_EQ(visible("acCreateNewyLib"), mode != amPortable) << mode;
        EXPECT_EQ(visible("acPopulateFromScratch"), mode != amPortable) << mode;
        EXPECT_EQ(visible("acInstallPortable"), mode != amInstalled) << mode;
        EXPECT_EQ(visible("acRefreshFoldersPortable"), mode != amInstalled) << mode;
        EXPECT_EQ(Child<QAction>(*window, "acInstallPortable").isEnabled(), mode != amInstalled) << mode;
    }
}

/// A player in a process of its own, which notes each text that it is sent.
class TFakePlayer
{
public:
    // Starts the script and waits for its ready file. The script creates that file after it has
    // begun to listen, so a window built later can connect at once.
    TFakePlayer()
    {
        // A message is five bytes of header followed by the text: one byte that the script
        // ignores, then the length as a 32-bit big-endian number. For "Disconnect" the length
        // bytes are 0, 0, 0 and 10. The script appends the text to its log and then answers with a
        // plus sign, so a text is on disk before the sender gets its reply. A connection that
        // closes before a full header is dropped without an entry.
        const QString script = R"(
import os, socket, struct, sys
path, log = sys.argv[1], sys.argv[2]
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path)
server.listen(8)
open(log + '.ready', 'w').close()
while True:
    connection, _ = server.accept()
    header = connection.recv(5, socket.MSG_WAITALL)
    if len(header) == 5:
        text = connection.recv(struct.unpack('>I', header[1:])[0], socket.MSG_WAITALL)
        with open(log, 'a', encoding='utf-8') as file:
            file.write(text.decode() + '\n')
        connection.sendall(b'+')
    connection.close()
)";
        // With -c, Python puts the arguments after the script into sys.argv from index 1, so the
        // order here must match the script's first assignment.
        oProcess.start("python3", {"-c", script, oSocket, oLog});
        EXPECT_TRUE(WaitUntil([this] { return QFile::exists(oLog + ".ready"); }));
    }
    // The killed script cannot remove its socket file itself. It has to go after the process has
    // ended, because binding to a path that still exists would fail for the next player.
    ~TFakePlayer()
    {
        oProcess.kill();
        oProcess.waitForFinished();
        QFile::remove(oSocket);
    }
    Q_DISABLE_COPY_MOVE(TFakePlayer)

    QStringList Received() const { return QString::fromUtf8(FileBytes(oLog)).split('\n', Qt::SkipEmptyParts); }

private:
    // The program under test has to find the player here, so both the folder and the name are
    // fixed and cannot be moved to the scratch folder.
    QString oSocket = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/Quorlin-player";
    QString oLog = Scratch("player.log");
    QProcess oProcess;
};

TEST_F(LibManagerWindow, CompactingLetsThePlayerGoAndTakesItBack)
{
    const TFakePlayer player;
    const auto window = Window();
    HandOver({music + "/Bach"});
    window->ActOnSwitch("-R");
    ASSERT_TRUE(window->CompactLibrary(false));
    // The list is exact: neither connecting the window nor the refresh before sends the player
    // anything, and the release comes before the return.
    EXPECT_THAT(player.Received(), ElementsAre("Disconnect", "ReConnect"));
    EXPECT_TRUE(window->LibManager().Connected());
    EXPECT_EQ(Titles().size(), 2);
}

TEST_F(LibManagerWindow, ARefusedCompactionSaysWhyInItsBoxItsLogAndItsDetails)
{
    const auto window = Window();
    HandOver({music + "/Bach"});
    window->ActOnSwitch("-R");
    window->ActOnSwitch({}); // the user's own command from now on
    // Another program holds the library open.
    TFirebirdConnection other;
    // Compacting needs the library for itself, so this second connection is enough to make it
    // fail.
    ASSERT_TRUE(other.Open(library));
    messages.Texts.clear();
    Child<QAction>(*window, "acCompact").trigger();
    // One box and no more; if the count is wrong, the log of the operation is printed to show what
    // happened.
    ASSERT_EQ(messages.Texts.size(), 1) << window->LogGrid().Lines().join('\n').toStdString();
    const QList<TErrorEntry> rows = window->ErrorGrid().Rows();
    ASSERT_FALSE(rows.isEmpty());
    // The box must contain the same message as the first row of the error list, and it must name
    // the cause in words a user understands.
    EXPECT_THAT(messages.Texts[0].toStdString(), HasSubstr(rows[0].Message.toStdString()));
    EXPECT_THAT(messages.Texts[0].toStdString(), HasSubstr("another program"));
    // Each column shows its text whole.
    const TErrorGrid& grid = window->ErrorGrid();
    // The heading of a column does not count here: the width is compared with the drawn length of
    // the first row's text.
    for (int column = 0; column < grid.columnCount(); ++column)
        EXPECT_GE(grid.columnWidth(column), grid.fontMetrics().horizontalAdvance(grid.topLevelItem(0)->text(column)))
            << column;
    // The row names no audio file: its details are what it says.
    messages.Texts.clear();
    QString details;
    // Collects the text of the details and closes them. Without the reject the trigger below would
    // wait for the dialog.
    InNextDialog([&](QDialog& fDetails) {
        for (const QPlainTextEdit* text : fDetails.findChildren<QPlainTextEdit*>())
            details += text->toPlainText();
        fDetails.reject();
    });
    Child<QAction>(*window, "acDetails").trigger();
    EXPECT_THAT(messages.Texts, IsEmpty());
    EXPECT_THAT(details.toStdString(), HasSubstr(rows[0].Message.toStdString()));
    other.Close();
}

TEST_F(LibManagerWindow, ALibraryCreatedOverTheConnectedOneStartsEmptyWithItsIndex)
{
    const auto window = Window();
    HandOver({music + "/Bach"});
    window->ActOnSwitch("-R");
    // Shows that the index had something to lose before the library is overwritten.
    ASSERT_THAT(window->LibManager().FTS().Search("Bach"), testing::Optional(testing::SizeIs(2)));

    const QString index = TFTSLite::FileNameFor(library);
    // The index is a separate SQLite file beside the library. It is counted with the sqlite3 tool,
    // so the result does not depend on the program's own search.
    ASSERT_EQ(RunWitness("sqlite3", {index, "SELECT COUNT(*) FROM Lib"}).trimmed(), "2");
    ASSERT_TRUE(window->CreateLibrary(library, "Fresh", {}, true));
    EXPECT_TRUE(window->LibManager().Connected());
    EXPECT_THAT(Titles(), IsEmpty());
    // An index left over from the old library would still find two pieces that the fresh one no
    // longer holds.
    EXPECT_THAT(window->LibManager().FTS().Search("Bach"), testing::Optional(IsEmpty()));
    EXPECT_EQ(RunWitness("sqlite3", {index, "SELECT COUNT(*) FROM Lib"}).trimmed(), "0");
    EXPECT_EQ(window->FavoritesFrame().PictureOf(library), 1);

    // The reply declines the overwriting, so the call reports failure and leaves the library as it
    // is.
    messages.Answer = mrNo;
    EXPECT_FALSE(window->CreateLibrary(library, "Again", {}, true));

    // The library that is overwritten stays whole until the fresh copy is complete.
    messages.Answer = mrYes;
    // The list with the Bach folder still stands in the settings and fills the fresh library with
    // two titles again.
    window->ActOnSwitch("-R");
    ASSERT_EQ(Titles().size(), 2);
    // With the template out of the way the fresh copy cannot be made, although the overwriting has
    // been agreed to.
    ASSERT_TRUE(QFile::rename(LibraryTemplateFile(), LibraryTemplateFile() + ".away"));
    // Uses EXPECT so that a failure still reaches the next line, which puts the template back for
    // later tests.
    EXPECT_FALSE(window->CreateLibrary(library, "Broken", {}, true));
    ASSERT_TRUE(QFile::rename(LibraryTemplateFile() + ".away", LibraryTemplateFile()));
    // The two titles, the connection and the remembered path show that the failed attempt cost the
    // user nothing.
    EXPECT_EQ(Titles().size(), 2);
    EXPECT_TRUE(window->LibManager().Connected());
    EXPECT_EQ(window->LibManager().LastConnectedDB(), library);
}

TEST_F(LibManagerWindow, ChangePathRefusesToCopyOntoTheConnectedLibrary)
{
    const auto window = Window();
    HandOver({music + "/Bach"});
    window->ActOnSwitch("-R");
    const QString link = Scratch("link.fdb");
    // The link has another path but leads to the same file, so comparing the two names as text
    // would not be enough to notice it.
    ASSERT_TRUE(QFile::link(library, link));

    EXPECT_FALSE(window->ChangePaths(link, music, "/elsewhere"));
    EXPECT_TRUE(window->LibManager().Connected());
    EXPECT_EQ(window->LibManager().LastConnectedDB(), library);
    EXPECT_EQ(Isql(library, "SELECT DISTINCT FILEDIR FROM TITLES"), QStringList{music + "/Bach"});

    // A copy that cannot be written leaves the original connected and untouched.
    const QString blocker = PutFile(Scratch("blocker"));
    messages.Texts.clear();
    EXPECT_FALSE(window->ChangePaths(blocker + "/QUORLINCOPY.FDB", music, "/elsewhere"));
    // The failure is told once, and the checks that follow repeat those made after the refused
    // link.
    EXPECT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(window->LibManager().Connected());
    EXPECT_EQ(window->LibManager().LastConnectedDB(), library);
    EXPECT_EQ(Isql(library, "SELECT DISTINCT FILEDIR FROM TITLES"), QStringList{music + "/Bach"});

    const QString copy = Scratch("Libraries/QUORLINCOPY.FDB");
    // The old root at the start of a folder is exchanged for the new one: Bach below the music
    // folder becomes /elsewhere/Bach. The change goes into the copy, which is then the connected
    // library, while the original keeps its folders.
    EXPECT_TRUE(window->ChangePaths(copy, music, "/elsewhere"));
    EXPECT_EQ(window->LibManager().LastConnectedDB(), copy);
    EXPECT_EQ(Isql(copy, "SELECT DISTINCT FILEDIR FROM TITLES"), QStringList{"/elsewhere/Bach"});
    EXPECT_EQ(Isql(library, "SELECT DISTINCT FILEDIR FROM TITLES"), QStringList{music + "/Bach"});
}

TEST_F(LibManagerWindow, SynchronisingTheSameRootAsksNothingOfItAfterARefresh)
{
    const auto window = Window();
    HandOver({music});
    window->ActOnSwitch("-R");
    // Stores the music folder as the library's root beforehand, so that synchronising with the
    // same folder has no change of root to ask about.
    ASSERT_TRUE(TIOKeeperClass::SetRootPath(window->LibManager().DBObj(), music));
    // A new file makes its folder one to refresh, which the synchronisation hands to the update.
    MakeAudioFile(music + "/Haydn/3.flac", {{etTitle, "Haydn piece 3"}});
    // The report opens as a result of the click, so its handler has to be in place before the
    // click.
    InNextDialog([](QDialog& fScan) {
        InNextDialog([](QDialog& fReport) { fReport.accept(); });
        Child(fScan, "ButtYes").click();
    });
    messages.Texts.clear();
    Child<QAction>(*window, "acSynchronize").trigger();
    EXPECT_THAT(Titles(), testing::Contains("Haydn piece 3"));
    EXPECT_THAT(messages.Texts, IsEmpty());
    // The refresh writes into the log of the synchronisation, which keeps what it found.
    const QStringList log = window->LogGrid().Lines();
    // A second start or finish would mean that the update had begun a log of its own; if it had
    // cleared the shared log, the folder line checked below would be missing.
    EXPECT_EQ(log.count("Process | Started"), 1);
    EXPECT_EQ(log.count("Process | Finished"), 1);
    EXPECT_TRUE(log.contains(music + "/Haydn | Folder to refresh in library")) << log.join('\n').toStdString();
    EXPECT_EQ(TIOKeeperClass::GetRootPath(window->LibManager().DBObj()), music);
}

TEST_F(LibManagerWindow, DuplicatesBecomeRowsThatTheirFixRefreshes)
{
    const auto window = Window();
    HandOver({music + "/Bach"});
    window->ActOnSwitch("-R");
    // Writes a second row for 1.flac straight into the table, since refreshing a folder does not
    // produce one. The number 1000 lies clear of the two titles already there, which now makes
    // three rows.
    Isql(library, "INSERT INTO TITLES (NDX, FILEDIR, FILENAME, TITLE) SELECT 1000, FILEDIR, FILENAME, "
                  "TITLE FROM TITLES WHERE FILENAME = '1.flac'");
    window->CheckDuplicates();
    const QList<TErrorEntry> rows = window->ErrorGrid().Rows();
    // The two rows of the same file are reported as one problem that carries the count.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].File, music + "/Bach/1.flac");
    EXPECT_EQ(rows[0].Message, "File duplicated 2 times in this library");

    // The command works from the rows in the error list, so the check has to run first. Refreshing
    // the file leaves one row for it and brings the table from three back to two.
    Child<QAction>(*window, "acErrFixDuplicates").trigger();
    EXPECT_EQ(Isql(library, "SELECT COUNT(*) FROM TITLES"), QStringList{"2"});

    window->ErrorGrid().clear();
    // A list that holds some other kind of problem gives the command nothing to do, and it must
    // say so and not refresh this file.
    window->ErrorGrid().AddEntry({"/m/a.flac", "Some other problem", "x"});
    messages.Texts.clear();
    Child<QAction>(*window, "acErrFixDuplicates").trigger();
    EXPECT_THAT(messages.Texts, ElementsAre("No duplicate files"));
}

TEST_F(LibManagerWindow, EveryTabOfTheAllCategoriesViewShowsItsRows)
{
    const QString sonata = music + "/Corelli/1.flac";
    // No other file made here is given this genre by the test, so the genre leads to this one file
    // later on.
    MakeAudioFile(sonata, {{etTitle, "Sonata"}, {etComposer, "Corelli"}, {etGenre, "Chamber"}});
    const auto window = Window();
    HandOver({music + "/Bach", music + "/Haydn", music + "/Corelli"});
    window->ActOnSwitch("-R");
    window->show();
    Child<QAction>(*window, "acViewData").trigger();
    TAllDataFrame& view = window->AllData();
    for (const TEnumTags tag : TAllDataFrame::TabTags()) {
        // A panel gets its data when its tab becomes current, so each tab is selected before its
        // dataset is examined.
        Child<QTabWidget>(view, "PCAllData").setCurrentWidget(&view.Panel(tag));
        ASSERT_TRUE(view.Panel(tag).Dataset()) << tag;
        EXPECT_TRUE(view.Panel(tag).Dataset()->IsOpen()) << tag;
    }
    Child<QTabWidget>(view, "PCAllData").setCurrentWidget(&view.Panel(etComposer));
    // The panel looks for a composer's number and not the name, so the name is translated first.
    ASSERT_TRUE(view.Panel(etComposer).GoToKey(window->LibManager().Composers().IndexOf("Haydn")));
    EXPECT_THAT(view.SelectedFolders(), ElementsAre(music + "/Haydn"));
    EXPECT_THAT(view.SelectedFiles(), ElementsAre(music + "/Haydn/1.flac", music + "/Haydn/2.flac"));

    // The files of a genre are listed under it before their tags are shown.
    Child<QTabWidget>(view, "PCAllData").setCurrentWidget(&view.Panel(etGenre));
    // The cast is not checked at run time; it holds because the panel for genres is a tree panel.
    QTreeView& genres = *static_cast<TTreePanelFrame&>(view.Panel(etGenre)).Tree;
    // Genres can lie below other genres, so the search has to be recursive. It stops at the first
    // hit, so a size of 1 says that the genre was found, not that it occurs once.
    const QModelIndexList chamber = genres.model()->match(genres.model()->index(0, 0), Qt::DisplayRole, "Chamber", 1,
                                                          Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(chamber.size(), 1);
    genres.setCurrentIndex(chamber[0]);
    QStringList shown;
    // Two dialogs follow each other: the list of files, whose lines go into shown, and after it is
    // accepted the tags, of which just the class name is noted. The handler for the second is set
    // before the first is accepted.
    InNextDialog([&](QDialog& fList) {
        shown = Child<QPlainTextEdit>(fList, "Memo").toPlainText().split('\n');
        InNextDialog([&](QDialog& fTags) {
            shown << fTags.metaObject()->className();
            fTags.reject();
        });
        fList.accept();
    });
    Child<QAction>(*window, "acViewMetadata").trigger();
    // Two lines from the list, the genre and its file, plus the class name of the dialog with the
    // tags.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown[0].endsWith(" Chamber")) << shown[0].toStdString();
    EXPECT_EQ(shown[1], sonata);
    EXPECT_EQ(shown[2], "quorlin::TFileSInfoLoopForm");
}

TEST_F(LibManagerWindow, FavouritesNumberAfterTheHighestAndKnowTheirFiles)
{
    const auto window = Window();
    TFavoritesFrame& favorites = window->FavoritesFrame();
    favorites.LoadFavorites(ProductName);
    // The list may begin with favourites of its own, so the rows added below are found relative to
    // this count.
    const qsizetype start = favorites.Favorites().size();
    ASSERT_TRUE(favorites.AppendAndShowConnected("Première", Scratch("a.fdb")));
    ASSERT_TRUE(favorites.AppendAndShowConnected("Second", library));
    // A file can be registered once; the different name does not help, and one message says so.
    EXPECT_FALSE(favorites.AppendAndShowConnected("Other name", library));
    EXPECT_EQ(messages.Texts.size(), 1);
    // Nothing was ever created at this path, while the library below it is connected, so the two
    // get different pictures.
    EXPECT_EQ(favorites.PictureOf(Scratch("a.fdb")), 2);
    EXPECT_EQ(favorites.PictureOf(library), 1);

    // The row at the old count is "Première", the first one added here.
    favorites.Grid()->setCurrentItem(favorites.Grid()->topLevelItem(static_cast<int>(start)));
    favorites.RemoveFromList();
    // Numbering by the count of rows would fail here. With four favourites at the start the new
    // ones get 5 and 6; after 5 is removed five rows remain, so count plus one would give 6 a
    // second time, while the highest plus one gives 7.
    ASSERT_TRUE(favorites.AppendAndShowConnected("Troisième", Scratch("c.fdb")));
    const QTreeWidget& grid = *favorites.Grid();
    // The last two rows are "Second" and "Troisième", the pair that would share a number.
    EXPECT_NE(grid.topLevelItem(grid.topLevelItemCount() - 1)->data(0, Qt::UserRole),
              grid.topLevelItem(grid.topLevelItemCount() - 2)->data(0, Qt::UserRole));

    // Removing the connected one disconnects it first; the names keep their letters through the settings.
    favorites.Connect(library);
    for (int row = 0; row < grid.topLevelItemCount(); ++row) {
        // Column 1 holds the path of the file, which finds the row whatever its position or name.
        if (grid.topLevelItem(row)->text(1) == library)
            favorites.Grid()->setCurrentItem(grid.topLevelItem(row));
    }
    favorites.RemoveFromList();
    EXPECT_FALSE(window->LibManager().Connected());
    ASSERT_TRUE(favorites.SaveFavorites(ProductName));
    // Loading again replaces what is in memory, so the checks that follow see what went through
    // the settings.
    favorites.LoadFavorites(ProductName);
    EXPECT_FALSE(favorites.Favorites().contains(TFavoriteRec{"Première", Scratch("a.fdb")}));
    EXPECT_TRUE(favorites.Favorites().contains(TFavoriteRec{"Troisième", Scratch("c.fdb")}));
}

TEST_F(LibManagerWindow, FromAnEmptyDataFolderToABrowsedLibraryWithoutAnErrorBox)
{
    // Together these settings make a first start: new program, welcome wanted and no library
    // chosen.
    ASSERT_TRUE(WriteXMLSettingValue("new", "Y") && WriteXMLSettingValue("messages//welcome", "Y") &&
                WriteXMLSettingValue("database//filename", {}));
    // The language is asked for while the window is being built, so the handler must be ready
    // before Window() is called.
    InNextDialog([](QDialog& fLanguage) { Child(fLanguage, "ButtOK").click(); });
    const auto window = Window();
    EXPECT_EQ(ReadXMLSettingValue("new"), "N");
    EXPECT_FALSE(window->LibManager().Connected());
    window->show();
    // The wizard is not modal and appears some time after the window is shown, so the test has to
    // wait for it.
    ASSERT_TRUE(WaitUntil([] { return TWizDevexHtmlForm::Instance() != nullptr; }));
    TWizDevexHtmlForm& wizard = *TWizDevexHtmlForm::Instance();
    EXPECT_GE(wizard.VisibleCount(), 3);
    Child(wizard, "ButtNext").click();
    Child(wizard, "ButtCancel").click();

    const QString created = Scratch("Libraries/QUORLINCLASSICAL.FDB");
    // The dialogs come one inside the other: the name and file, then the notice about the new
    // library, then the scan. Each handler registers the next before it clicks the button that
    // opens it.
    InNextDialog([&](QDialog& fName) {
        Child<QLineEdit>(fName, "EDName").setText("Classical");
        Child<QLineEdit>(fName, "EDFile").setText(created);
        InNextDialog([&](QDialog& fNotice) {
            InNextDialog([&](QDialog& fScan) {
                // Adds the folder directly to the list of the scan form, which avoids a further
                // dialog for choosing it.
                static_cast<TScanFilesForLibraryForm&>(fScan).AddtoPathToTheScanList(music);
                Child(fScan, "ButtYes").click();
            });
            Child(fNotice, "ButtYes").click();
        });
        Child(fName, "ButtYes").click();
    });
    Child<QAction>(*window, "acCreateNewyLib").trigger();
    EXPECT_EQ(window->LibManager().LastConnectedDB(), created);
    // Two composers with two files each.
    EXPECT_EQ(Isql(created, "SELECT COUNT(*) FROM TITLES"), QStringList{"4"});
    // The status bar counts what the library holds now.
    EXPECT_EQ(Child<QLabel>(*window, "StatusLast").text(), "4 files");
    EXPECT_EQ(window->FavoritesFrame().PictureOf(created), 1);

    Child<QAction>(*window, "acViewData").trigger();
    for (const TEnumTags tag : TAllDataFrame::TabTags()) {
        Child<QTabWidget>(window->AllData(), "PCAllData").setCurrentWidget(&window->AllData().Panel(tag));
        EXPECT_GT(window->AllData().Panel(tag).PanelRecordCount(), 0) << tag;
    }
    // Looks at the kinds of the messages and not at their number, because questions and plain
    // notices are allowed on this path.
    EXPECT_FALSE(messages.Kinds.contains(TMessageKind::Error)) << messages.Texts.join('\n').toStdString();
    EXPECT_FALSE(messages.Kinds.contains(TMessageKind::Warning)) << messages.Texts.join('\n').toStdString();
}

TEST_F(LibManagerWindow, TheFirstLibraryIsProposedWhereTheDefaultFavouritePointsUnderTheNameTyped)
{
    ASSERT_TRUE(WriteXMLSettingValue("database//filename", {}));
    const auto window = Window();
    const QString proposed = WithTrailingSlash(MyMusicFolder()) + "QUORLINMIXED.FDB";
    const QString named = WithTrailingSlash(MyMusicFolder()) + "QUORLINEARLY_MUSIC.FDB";
    ASSERT_EQ(window->FavoritesFrame().PictureOf(proposed), 2);
    // A double click on the favourite of a library not made yet says once what to do; so does Enter.
    QTreeWidget& favorites = *window->FavoritesFrame().Grid();
    window->show();
    // Real clicks need a window that is on the screen and a row that has been laid out, so the
    // position below is asked for afterwards.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    favorites.setCurrentItem(favorites.topLevelItem(0));
    // The rectangle is in coordinates of the viewport, so the clicks have to be sent to the
    // viewport and not to the tree.
    const QPoint row = favorites.visualItemRect(favorites.topLevelItem(0)).center();
    // As a desktop delivers it: press and release, then the double click and its release.
    QTest::mouseClick(favorites.viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(favorites.viewport(), Qt::LeftButton, {}, row);
    // The sequence contains a click and a double click on the same row, yet it must lead to a
    // single message.
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_THAT(messages.Texts[0].toStdString(), HasSubstr("File not found\n\nCreate this library with"));
    // Enter goes to the tree itself, which holds the current row, and brings the count to two.
    QTest::keyClick(&favorites, Qt::Key_Return);
    EXPECT_EQ(messages.Texts.size(), 2);
    messages.Texts.clear();
    InNextDialog([&](QDialog& fName) {
        auto& file = Child<QLineEdit>(fName, "EDFile");
        auto& name = Child<QLineEdit>(fName, "EDName");
        EXPECT_EQ(file.text(), proposed);
        EXPECT_EQ(name.text(), "Quorlin Library");
        // The proposed file follows the name as it is typed; a character that a file name cannot hold does not
        // lead it out of the folder.
        name.selectAll();
        // Keys are sent one by one, so the file is worked out after each. Capitals replace small
        // letters, both slashes become underscores and the dots stay, which gives JAZZ_.._BLUES: a
        // single odd name and not a step up to another folder.
        QTest::keyClicks(&name, "Jazz/../Blues");
        EXPECT_EQ(file.text(), WithTrailingSlash(MyMusicFolder()) + "QUORLINJAZZ_.._BLUES.FDB");
        name.selectAll();
        // An empty name brings back the first proposal and not a file name without an ending of
        // its own.
        QTest::keyClick(&name, Qt::Key_Delete);
        EXPECT_EQ(file.text(), proposed);
        // Spaces at the ends are dropped and the one inside becomes an underscore, which gives
        // EARLY_MUSIC.
        QTest::keyClicks(&name, " Early music ");
        EXPECT_EQ(file.text(), named);
        // Collects the labels to make sure that the notice names both the favourite and its file,
        // then declines the offer; the library has been created all the same.
        InNextDialog([](QDialog& fNotice) {
            QStringList texts;
            for (const QLabel* label : fNotice.findChildren<QLabel*>())
                texts << label->text();
            EXPECT_THAT(texts.join(QChar(10)).toStdString(), HasSubstr("Early music"));
            EXPECT_THAT(texts.join(QChar(10)).toStdString(), HasSubstr("QUORLINEARLY_MUSIC.FDB"));
            Child(fNotice, "ButtNo").click();
        });
        Child(fName, "ButtYes").click();
    });
    Child<QAction>(*window, "acCreateNewyLib").trigger();
    EXPECT_EQ(window->LibManager().LastConnectedDB(), named);
    EXPECT_FALSE(QFile::exists(proposed));
    // The favourite that pointed at a library never made is the new one, connected under the name that was typed,
    // and the user is not told it is registered already; it is kept at once.
    const QList<TFavoriteRec> renamed{{"Early music", named}};
    EXPECT_EQ(window->FavoritesFrame().Favorites(), renamed);
    EXPECT_EQ(window->FavoritesFrame().PictureOf(named), 1);
    EXPECT_THAT(messages.Texts, IsEmpty());
    // Reads the settings into a separate object. Nothing in this test saves the favourites, so
    // finding them here shows that the program did.
    Tfavorites stored;
    stored.LoadFromSettings(ProductName);
    EXPECT_EQ(stored.Items, renamed);

    // Filling the empty library asks nothing: there is nothing in it to lose.
    HandOver({music + "/Bach"});
    EXPECT_TRUE(window->BuildFromScratch(false));
    EXPECT_EQ(Isql(named, "SELECT COUNT(*) FROM TITLES"), QStringList{"2"});
    EXPECT_THAT(messages.Texts, IsEmpty());
    // Now the library has two titles to lose, so the same call must ask. The refusal makes it
    // return false and leaves both titles in place.
    messages.Answer = mrNo;
    EXPECT_FALSE(window->BuildFromScratch(false));
    EXPECT_EQ(messages.Texts.size(), 1);
    EXPECT_EQ(Isql(named, "SELECT COUNT(*) FROM TITLES"), QStringList{"2"});
}

TEST_F(LibManagerWindow, AChosenFileKeepsItsNameWhateverTheFavouriteIsCalled)
{
    ASSERT_TRUE(WriteXMLSettingValue("database//filename", {}));
    const auto window = Window();
    const QString chosen = Scratch("Libraries/QUORLINOPERA.FDB");
    InNextDialog([&](QDialog& fName) {
        InNextDialog([&](QDialog& fSave) {
            // A cast to a reference throws if the dialog is of another class, so a wrong dialog
            // stops the test here.
            auto& files = dynamic_cast<QFileDialog&>(fSave);
            files.selectFile(Scratch("Libraries/opera.fdb"));
            // QFileDialog keeps accept protected, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(&files, "accept");
        });
        Child(fName, "ButtFile").click();
        // The chosen opera.fdb is given the usual prefix and capitals, and so becomes
        // QUORLINOPERA.FDB in the same folder.
        EXPECT_EQ(Child<QLineEdit>(fName, "EDFile").text(), chosen);
        // Before a file is chosen, typing a name would change the file as well; once one has been
        // chosen, it must stay.
        QTest::keyClicks(&Child<QLineEdit>(fName, "EDName"), " and more");
        EXPECT_EQ(Child<QLineEdit>(fName, "EDFile").text(), chosen);
        Child(fName, "ButtCancel").click();
    });
    Child<QAction>(*window, "acCreateNewyLib").trigger();
    // The dialog was cancelled, so choosing the file must not have created it.
    EXPECT_FALSE(QFile::exists(chosen));
}

TEST_F(LibManagerWindow, CancelLeavesALibraryThatOpens)
{
    // Forty files without a composer join the four from the fixture, 44 in all, which leaves
    // plenty to read after the click.
    for (int number = 1; number <= 40; ++number)
        MakeAudioFile(music + QString("/Many/%1.flac").arg(number), {{etTitle, QString("Piece %1").arg(number)}});
    const auto window = Window();
    HandOver({music});
    // Cancel is clicked while the scan reads its first files.
    int reports = 0;
    // The callback runs inside the scan, so the click on the fifth report reaches the program in
    // the middle of its work.
    window->LibManager().SetCallBack_Progress([&](const QString&) {
        if (++reports == 5)
            Child<QPushButton>(*window, "ButtCancel").click();
    });
    EXPECT_FALSE(window->BuildFromScratch(false));

    // Closing and opening again shows that the file itself is sound and not just the connection
    // that was open during the scan.
    window->Disconnect();
    ASSERT_TRUE(window->ConnectLibrary(library));
    // How far the scan got is not fixed, so the test asks for fewer than 44 titles and not for an
    // exact number.
    EXPECT_LT(Isql(library, "SELECT COUNT(*) FROM TITLES").value(0).toInt(), 44);
    HandOver({music + "/Bach"});
    window->ActOnSwitch("-U");
    // Whether or not the cancelled scan had already read this folder, the update must leave each
    // of its two files there once.
    EXPECT_EQ(Isql(library, "SELECT COUNT(*) FROM TITLES WHERE FILEDIR = '" + music + "/Bach'"), QStringList{"2"});
}

TEST_F(LibManagerWindow, MaintenanceCommandsWorkFromTheWindow)
{
    const auto window = Window();
    HandOver({music + "/Bach", music + "/Haydn"});
    window->ActOnSwitch("-R");
    QApplication::processEvents();

    // The check for empty tags: no title has an album.
    InNextDialog([](QDialog& fFields) { Child(fFields, "ButtYes").click(); });
    Child<QAction>(*window, "acScanEmptyTags").trigger();
    const QList<TErrorEntry> rows = window->ErrorGrid().Rows();
    // Other rows may be listed too; what matters is the one that names this file and the caption
    // of the missing album.
    EXPECT_TRUE(std::ranges::any_of(rows, [&](const TErrorEntry& fRow) {
        return fRow.File == music + "/Bach/1.flac" && fRow.Message.contains(TagCaption(etAlbum));
    }));

    // Recovery writes the library's tags back into a file that was changed behind its back.
    const QString changed = music + "/Haydn/1.flac";
    // Changes the title with another tool, so the library still holds "Haydn piece 1" and knows
    // nothing of the change.
    MutagenWrite(changed, {{"TITLE", {"Overwritten"}}});
    {
        QFile file(changed); // newer than the library
        // The file has to be open for its time to be set, and opening it to append keeps its
        // content. A minute into the future makes it newer than the library, however coarse the
        // clock of the file system is.
        ASSERT_TRUE(file.open(QIODevice::Append) &&
                    file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }
    // Four dialogs follow one another: a warning, the tree of files, the report and an offer to
    // scan, which is cancelled. Each handler is set just before the step that opens its dialog.
    InNextDialog([&](QDialog& fWarning) {
        InNextDialog([&](QDialog& fTree) {
            InNextDialog([&](QDialog& fReport) {
                InNextDialog([](QDialog& fScan) { Child(fScan, "ButtCancel").click(); });
                fReport.accept();
            });
            auto& tree = static_cast<TFoldersTreeForm&>(fTree);
            // The tree must offer the changed file and none of the three others, since their tags
            // are to be left alone.
            EXPECT_THAT(tree.ListAllIncluded(), ElementsAre(changed));
            Child(fTree, "ButtYes").click();
        });
        Child(fWarning, "ButtYes").click();
    });
    Child<QAction>(*window, "acRecoverMetadata").trigger();
    // Read back with the other tool, so the title is known to be in the file and not just in the
    // program's view of it.
    EXPECT_EQ(MutagenTags(changed).value("TITLE"), QStringList{"Haydn piece 1"});

    // Synchronisation drops the title of a file that is gone.
    ASSERT_TRUE(QFile::remove(music + "/Bach/2.flac"));
    InNextDialog([](QDialog& fScan) {
        InNextDialog([](QDialog& fReport) { fReport.accept(); });
        Child(fScan, "ButtYes").click();
    });
    Child<QAction>(*window, "acSynchronize").trigger();
    EXPECT_THAT(Titles(), ElementsAre("Bach piece 1", "Haydn piece 1", "Haydn piece 2"));
    EXPECT_TRUE(window->LibManager().Connected());

    // The caption beside the "(Unassigned)" box toggles it too.
    auto& unassigned = Child<QCheckBox>(*window, "CBUnassigned");
    const bool before = unassigned.isChecked();
    // The click lands on the label and not on the box, so the box changes just if the label passes
    // it on.
    QTest::mouseClick(&Child<QLabel>(*window, "LBUnassigned"), Qt::LeftButton);
    EXPECT_NE(unassigned.isChecked(), before);
}

TEST_F(LibManagerWindow, CoverAndExportCommandsWorkFromTheWindow)
{
    const QByteArray picture = MakePicture(Qt::green);
    const QString cover = PutFile(music + "/Bach/front.jpg", picture);
    // The tag points to a folder that does not exist, while a picture of the same name lies beside
    // the file.
    MakeAudioFile(music + "/Bach/1.flac", {{etTitle, "Bach piece 1"}, {etPictureFileName, "/gone/front.jpg"}});
    const auto window = Window();
    HandOver({music + "/Bach"});
    window->ActOnSwitch("-R");

    // The cover that moved is found again, then written into each file.
    Child<QAction>(*window, "acUpdateCovers").trigger();
    EXPECT_EQ(Isql(library, "SELECT PICTUREFILENAME FROM TITLES WHERE FILENAME = '1.flac'"), QStringList{cover});
    Child<QAction>(*window, "acEmbedCovers").trigger();
    // The picture found in the file must have the same key as the one made above, which shows that
    // it was written without a change.
    EXPECT_THAT(MutagenTags(music + "/Bach/1.flac")["pictures"], ElementsAre(PictureKey(picture)));
    EXPECT_THAT(window->ErrorGrid().Rows(), IsEmpty());
    messages.Texts.clear();

    // Stands in for the desktop's opener and adds one line to a file for each call, so the calls
    // can be counted later.
    const TFakeProgram opener("xdg-open", "echo \"$1\" >> \"$HOME/opened\"");
    // Chooses the target in the file dialog and then triggers the command. The handler is set
    // first, because the command opens the dialog.
    const auto exportTo = [&](const char* fCommand, const QString& fFile) {
        InNextDialog([&](QDialog& fDialog) {
            auto& files = dynamic_cast<QFileDialog&>(fDialog);
            files.selectFile(fFile);
            QMetaObject::invokeMethod(&files, "accept");
        });
        Child<QAction>(*window, fCommand).trigger();
    };
    const QString tracks = Scratch("Export/tracks.txt");
    const QString albums = Scratch("Export/albums.txt");
    QDir().mkpath(Scratch("Export"));
    exportTo("acDumpAll", tracks);
    exportTo("acDumpAlbums", albums);
    EXPECT_TRUE(FileBytes(tracks).contains("Bach piece 2"));
    // The list of albums must not name single pieces. The check after it makes sure that this is
    // not true just because the file is empty.
    EXPECT_FALSE(FileBytes(albums).contains("Bach piece 2"));
    EXPECT_FALSE(FileBytes(albums).isEmpty());
    EXPECT_THAT(messages.Texts, IsEmpty());

    // A file that cannot be written is said so, and no folder is opened for it.
    const QString blocker = PutFile(Scratch("blocker"));
    // The target lies below a plain file, so writing must fail even though the dialog has accepted
    // the name.
    exportTo("acDumpAll", blocker + "/tracks.txt");
    EXPECT_EQ(messages.Texts.size(), 1) << messages.Texts.join('\n').toStdString();
    // The opener runs as a process of its own, so its file may appear some time after the command
    // has returned.
    ASSERT_TRUE(WaitUntil([] { return QFile::exists(QDir::homePath() + "/opened"); }));
    // Leaves time for a wrong third call to show up; without the pause the count could be taken
    // too early.
    QTest::qWait(100);
    // One line for each of the two exports that worked and none for the one that failed.
    EXPECT_EQ(FileBytes(QDir::homePath() + "/opened").count('\n'), 2);
}

TEST_F(LibManagerWindow, TheDefaultLibraryNoticeStaysAwayOnceToldTo)
{
    const QString defaultLibrary = PutEmptyLibrary(Scratch("Libraries/QUORLINDEFAULT.FDB"));
    const auto window = Window();
    ASSERT_TRUE(window->ConnectLibrary(defaultLibrary));
    messages.Answer = mrNo;
    QStringList dialogs;
    // Registers a handler that notes the class of the dialog that comes next, which is how the
    // test tells the notice from the scan.
    const auto cancelScan = [&] { InNextDialog([&](QDialog& fScan) { dialogs << fScan.metaObject()->className(); }); };
    InNextDialog([&](QDialog& fNotice) {
        dialogs << fNotice.metaObject()->className();
        // Set before the buttons are clicked, because the scan follows as soon as the notice is
        // answered.
        cancelScan();
        Child(fNotice, "CBNever").click();
        Child(fNotice, "ButtNo").click();
    });
    Child<QAction>(*window, "acPopulateFromScratch").trigger();
    // The second time the first dialog to appear must be the scan itself. Were the notice shown
    // again, its class name would take the third place in the list.
    cancelScan();
    Child<QAction>(*window, "acPopulateFromScratch").trigger();
    EXPECT_THAT(dialogs, ElementsAre("quorlin::THTMLMessageQuestion", "quorlin::TScanFilesForLibraryForm",
                                     "quorlin::TScanFilesForLibraryForm"));
}

TEST(LibManagerParts, TheProgressStripEscapesAndResets)
{
    TLoopInteruptionFrame frame;
    auto& status = Child<QLabel>(frame, "LBstatus");
    // The first word is set in bold and the rest follows as plain text, so the brackets and the
    // ampersand of a path must arrive escaped.
    frame.SetCounterText("Scanning /m/<Bach> & sons");
    EXPECT_TRUE(status.text().contains("<b>Scanning </b>"));
    EXPECT_TRUE(status.text().contains("/m/&lt;Bach&gt; &amp; sons"));
    // With a single word nothing follows the bold part, and the markup must still be closed
    // properly.
    frame.SetCounterText("Alone");
    EXPECT_TRUE(status.text().contains("<b>Alone </b></font>"));

    // Cancel is offered only while a process reports.
    auto& cancel = Child<QPushButton>(frame, "ButtCancel");
    frame.Kill();
    EXPECT_FALSE(cancel.isEnabled());
    frame.Init("Working");
    EXPECT_TRUE(cancel.isEnabled());
    // No stop flag has been attached yet, so the click just brings the strip back to rest.
    cancel.click();
    EXPECT_EQ(frame.Title(), "Status panel");
    EXPECT_FALSE(cancel.isEnabled());
    bool stop = false;
    // The strip writes to the flag of the process that it reports for. The click sets the flag,
    // and stopping is then up to that process.
    frame.ToStopPtr = &stop;
    frame.Init("Working");
    cancel.click();
    EXPECT_TRUE(stop);

    EXPECT_EQ(TOperationLogGrid::ImageIndexOfLevel(2), 5);
    EXPECT_EQ(TOperationLogGrid::ImageIndexOfLevel(130), 5);
    // A level that has no picture gives -1, while the two levels above share one.
    EXPECT_EQ(TOperationLogGrid::ImageIndexOfLevel(7), -1);
}

TEST(LibManagerParts, InvertTurnsEachFileAndAFolderItsFiles)
{
    TFoldersTreeFrame tree;
    // The third value marks a file as left out, so the list that follows holds the first and the
    // last file. They come sorted by folder, although /m/b was given first.
    tree.Fill({{"/m/b", "2.flac", false}, {"/m/a", "1.flac", true}, {"/m/a", "0.flac", false}});
    EXPECT_THAT(tree.ListAllIncluded(), ElementsAre("/m/a/0.flac", "/m/b/2.flac"));
    // Inverting goes file by file: in /m/a the check moves from 0.flac to 1.flac, and 2.flac in
    // /m/b loses its own. Flipping whole folders would not give this result.
    tree.Check('I');
    EXPECT_THAT(tree.ListAllIncluded(), ElementsAre("/m/a/1.flac"));
    // Item 1 is the folder /m/b; checking it checks the file inside.
    tree.topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_THAT(tree.ListAllIncluded(), ElementsAre("/m/a/1.flac", "/m/b/2.flac"));

    ASSERT_TRUE(tree.SaveContent(Scratch("scan.log")));
    TFoldersTreeFrame again;
    ASSERT_TRUE(again.LoadContent(Scratch("scan.log")));
    // Comparing with the tree that was saved shows that the checks survive the file, not just the
    // names.
    EXPECT_EQ(again.ListAllIncluded(), tree.ListAllIncluded());
    again.Check('N');
    EXPECT_THAT(again.ListAllIncluded(), IsEmpty());
}

TEST(LibManagerParts, ADriveLibraryNameIsMadeSafe)
{
    TSelectDriveQuorlinLibForm form(nullptr, {"/media/stick"});
    auto& name = Child<QLineEdit>(form, "EDName");
    name.setText(" My Lib ");
    // The outer spaces go, the inner one becomes an underscore, and prefix and ending are added
    // around the result.
    EXPECT_EQ(form.GetLibraryName(), "QuorlinMy_Lib.FDB");
    EXPECT_EQ(form.GetDrive(), "/media/stick");

    const TMessageRecorder messages;
    // A slash is not replaced in this form. Pressing Yes brings a message with the whole name, and
    // the form ends as cancelled, so no caller goes on with such a name.
    name.setText("a/b");
    InNextDialog([](QDialog& fDialog) { Child(fDialog, "ButtYes").click(); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_THAT(messages.Texts, ElementsAre("Quorlina/b.FDB\nInvalid file name"));
}

TEST(LibManagerParts, TheWizardWithOnePageCanOnlyFinish)
{
    bool showAgain = true;
    // Created without an owner and not deleted here: once finished, the wizard deletes itself.
    auto* wizard = new TWizDevexHtmlForm(nullptr, {});
    // Gives the wizard a place to write the user's choice. Ticking the box and finishing turns it
    // to false, so the variable has to live until then.
    wizard->ShowMessagePtr = &showAgain;
    wizard->ShowNeverBox(true);
    wizard->SetText(0, "<h2>Only</h2>");
    wizard->ShowNonModal();
    EXPECT_EQ(TWizDevexHtmlForm::Instance(), wizard);
    // With one page there is nothing before or after it, so Finish is the sole way on.
    EXPECT_FALSE(Child(*wizard, "ButtPrev").isEnabled());
    EXPECT_FALSE(Child(*wizard, "ButtNext").isEnabled());
    EXPECT_TRUE(Child(*wizard, "ButtFinish").isEnabled());
    Child(*wizard, "CBNever").click();
    Child(*wizard, "ButtFinish").click();
    // The deletion is merely posted when the wizard closes and no event loop is running here.
    // Sending it by hand lets the last check find the instance gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(showAgain);
    EXPECT_EQ(TWizDevexHtmlForm::Instance(), nullptr);
}

TEST_F(LibManagerWindow, ThePortableEditionGoesOntoADriveWithItsLauncher)
{
    // The name holds an accent and a space, as names of real drives may, so paths must survive
    // both.
    const QString drive = Scratch("Clé USB");
    QDir().mkpath(drive);
    const auto window = Window(amFull);
    ASSERT_TRUE(window->LibManager().InstallPortable(drive, ExeFolder() + "../bin/Portable"));
    // The launcher lies at the top of the drive, and the programs lie in the Quorlin folder below
    // it.
    EXPECT_TRUE(QFileInfo(drive + "/RunQuorlinPlay").isExecutable());
    for (const QString program : {"QuorlinPlay", "QuorlinLib", "QuorlinTag", "QuorlinRip"})
        EXPECT_TRUE(QFileInfo(drive + "/Quorlin/bin/" + program).isExecutable()) << program.toStdString();
    EXPECT_TRUE(QFile::exists(drive + "/Quorlin/share/quorlin/userdata/QuorlinTemplate.fdb"));
    // A link would lead back to this computer and be of no use on another one.
    EXPECT_FALSE(QFileInfo(drive + "/Quorlin/bin/QuorlinPlay").isSymLink());
}

/// Two mount points of this test's own, where the system lets it make them.
class PortableLibrary : public LibManagerWindow
{
protected:
    // The folders are made by the test, but mounting on them usually needs special rights. Where
    // it fails the test is skipped; GoogleTest still runs TearDown then, so a first drive that was
    // mounted before the second failed is released.
    void SetUp() override
    {
        LibManagerWindow::SetUp();
        for (const QString& drive : {first, second}) {
            QDir().mkpath(drive);
            if (QProcess::execute("mount", {"-t", "tmpfs", "none", drive}) != 0)
                GTEST_SKIP() << "cannot mount a drive here";
            // Noted after the mount has worked, so that TearDown releases just what is really
            // mounted.
            mounted << drive;
        }
    }
    void TearDown() override
    {
        // The lazy form detaches the drive at once even if something on it is still in use.
        for (const QString& drive : std::as_const(mounted))
            QProcess::execute("umount", {"-l", drive});
    }

    const QString first = Scratch("usb1");
    const QString second = Scratch("usb2");
    QStringList mounted;
};

TEST_F(PortableLibrary, ALibraryMadeOnOneMountPointFindsItsFilesOnAnother)
{
    const QString onFirst = first + "/Quorlin/Data/QUORLINUSB.FDB";
    PutEmptyLibrary(onFirst);
    for (int number = 1; number <= 2; ++number)
        MakeAudioFile(first + QString("/Music/Album/%1.flac").arg(number), {{etTitle, QString("Song %1").arg(number)}});
    {
        const auto window = Window(amPortable);
        ASSERT_TRUE(window->ConnectLibrary(onFirst));
        HandOver({first + "/Music/Album"});
        window->ActOnSwitch("-R");
        ASSERT_TRUE(window->MakeLibraryPortable(first));
        // The stored folder is relative to the Quorlin folder on the drive and not to Data, where
        // the library lies: from Quorlin, one step up and into Music/Album leads to the files.
        EXPECT_EQ(Isql(onFirst, "SELECT DISTINCT FILEDIR FROM TITLES"), QStringList{"../Music/Album"});
        window->Disconnect();
    }
    // The trailing dot copies the content of the first drive into the second and not the folder
    // usb1 itself.
    ASSERT_EQ(QProcess::execute("cp", {"-a", first + "/.", second}), 0);
    const QString onSecond = second + "/Quorlin/Data/QUORLINUSB.FDB";
    const auto window = Window(amPortable);
    ASSERT_TRUE(window->ConnectLibrary(onSecond));
    // On reading, the stored ../Music/Album is turned into a full path again, now below the second
    // mount point.
    const auto files = window->LibManager().Titles().ListLibFiles();
    ASSERT_TRUE(files);
    ASSERT_EQ(files->size(), 2);
    for (const TFileRec& file : *files) {
        // The first drive is still mounted with the same files, so a path that exists is not
        // enough; it must begin with the second drive.
        EXPECT_TRUE(file.Path.startsWith(second + "/Music/Album/")) << file.Path.toStdString();
        EXPECT_TRUE(QFile::exists(file.Path));
    }
    // A refresh on the second drive compares in stored form, so it adds nothing again.
    HandOver({second + "/Music/Album"});
    window->ActOnSwitch("-R");
    ASSERT_TRUE(window->MakeLibraryPortable(second));
    // If the full paths handed over had been compared with the relative ones as they stand, both
    // songs would have been added again and the count would be four.
    EXPECT_EQ(Isql(onSecond, "SELECT COUNT(*) FROM TITLES"), QStringList{"2"});
    window->Disconnect();
}

} // namespace
} // namespace quorlin::test
