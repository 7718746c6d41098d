/*
 * Drives the player's main window as a user or another program would, then checks the outcome in
 * the window, in the audio files and in the library, which Isql reads back without going through
 * the window. A typical test opens a window, writes small tagged audio files to a scratch folder,
 * connects the window to an empty library by sending it the library's path as text, imports the
 * files and triggers actions by object name. What a test does in a dialog is handed to
 * InNextDialog before the action that opens the dialog. Texts of message boxes collect in the
 * fixture's recorder, which tests clear when they want to judge one step alone. Results that
 * arrive later are awaited with a time limit.
 */
#include "../UQueueFixture.h"
#include "browser/ui/UCategoryPanels.h"
#include "browser/ui/UGalleryCardFrame.h"
#include "browser/ui/UGridColumnsCheckListForm.h"
#include "browser/ui/USelectionBrowserFrame.h"
#include "browser/ui/UTitlesGridPanelFrame.h"
#include "browser/ui/UTitlesGridPanelPlayerFrame.h"
#include "foundation/UFirstStart.h"
#include "foundation/UMyDates.h"
#include "foundation/UMyGraphics.h"
#include "foundation/UMySysutils.h"
#include "foundation/UXMLClassicClass.h"
#include "foundation/ui/ULoopInteruptionForm.h"
#include "foundation/ui/UScanFilesForLibraryForm.h"
#include "foundation/ui/UStartUp.h"
#include "library/ui/UTreePickForms.h"
#include "platform/dataset/USQLiteConnectionClass.h"
#include "platform/dataset/firebird/UFirebirdConnectionClass.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/UProgramMessages.h"
#include "platform/widgets/USkins.h"
#include "platform/widgets/UTranslationLinkClass.h"
#include "platform/widgets/grid/UGroupingGridClass.h"
#include "player/ui/UMainQuorlinPlayForm.h"
#include "player/ui/queue/UPlayerFrame.h"
#include "player/ui/queue/UQueueGridClass.h"
#include "support/UDialogDriver.h"
#include "support/ULanguageCheck.h"
#include "support/UProgramWindows.h"
#include "support/USoundCaptureClass.h"
#include "support/UTestLibrary.h"
#include "support/UTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QSplitter>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

namespace quorlin::test {

using testing::HasSubstr;

struct MainWindow : testing::Test
{
    // Members are constructed before this body runs, so the message recorder and the sound capture
    // already exist when the program's surroundings are prepared.
    MainWindow() { PrepareProgram(TProgram::Player); }

    /// A new window, shown and done with its start.
    std::unique_ptr<TMainQuorlinPlayForm> Open()
    {
        // The test owns the window returned here. It is a local of the test body, so it is
        // destroyed before the recorder and the capture, which belong to the fixture and outlive
        // the body.
        return ShowMainWindowUntil(std::make_unique<TMainQuorlinPlayForm>(), &TMainQuorlinPlayForm::Ready);
    }

    // The text is a path followed by ": Connected", or " No libraries connected" with a leading
    // blank. Tests compare it whole, so that blank counts.
    QString Status(const TMainQuorlinPlayForm& fWindow) const { return Child<QLabel>(fWindow, "SBConnection").text(); }

    /// Posts an event in the library, from another process.
    static void PostEvent(const QString& fLibrary, const QString& fName)
    {
        // POST_EVENT is a statement of Firebird's procedural language, hence the EXECUTE BLOCK
        // around it. The block contains a semicolon of its own, so the terminator is changed to ^
        // for its duration; otherwise isql would cut the statement in two at that semicolon. The
        // name is pasted between single quotes and must not contain one.
        Isql(fLibrary, "SET TERM ^;\nEXECUTE BLOCK AS BEGIN POST_EVENT '" + fName + "'; END^\nSET TERM ;^");
    }

    /// A library with the files of that folder in it.
    QString LibraryOf(TMainQuorlinPlayForm& fWindow, const QString& fFolder)
    {
        // The order matters: the file of the library has to exist before its path is sent, and the
        // window has to be connected before it imports. A failed import is reported with EXPECT
        // because ASSERT returns without a value and cannot be used in a function that returns
        // one. The path is handed back so that the test can query the library directly.
        const QString library = PutEmptyLibrary();
        fWindow.TextReceived(library);
        EXPECT_TRUE(fWindow.ImportFolders({fFolder}));
        return library;
    }

    /// Files a.flac, b.flac… in Music with these tags, imported into a new library that the window connects to.
    QString LibraryOfFiles(TMainQuorlinPlayForm& fWindow, const QList<TFieldValues>& fFiles)
    {
        // The counter is a char declared in the loop's header, so the first set of values goes to
        // a.flac, the second to b.flac and so on in list order. The letters last for 26 files.
        for (char name = 'a'; const TFieldValues& values : fFiles)
            MakeAudioFile(Scratch(QString("Music/%1.flac").arg(name++)), values);
        // The whole Music folder is imported, so files that a test put there beforehand enter the
        // library too.
        return LibraryOf(fWindow, Scratch("Music"));
    }

    /// Files in Music, each with only its title, imported into a new library that the window connects to.
    QString LibraryOfTitles(TMainQuorlinPlayForm& fWindow, const QList<std::pair<QString, QString>>& fFilesAndTitles)
    {
        // The first of each pair is a path relative to Music and may hold sub-folders, as in
        // "Chopin/Op. 27/1.flac". Tests about folders rely on that.
        for (const auto& [file, title] : fFilesAndTitles)
            MakeAudioFile(Scratch("Music/" + file), {{etTitle, title}});
        return LibraryOf(fWindow, Scratch("Music"));
    }

    /// Twenty files in Music, to import into the empty library that the window has connected to.
    static QString TwentyFilesAndAnEmptyLibrary(TMainQuorlinPlayForm& fWindow)
    {
        // Titles are the numbers "0" to "19", matching the file names. Nothing is imported here:
        // the caller starts the import itself, so that it can interfere while the twenty files are
        // being read.
        for (int number = 0; number < 20; ++number)
            MakeAudioFile(Scratch(QString("Music/%1.flac").arg(number)), {{etTitle, QString::number(number)}});
        const QString library = PutEmptyLibrary();
        fWindow.TextReceived(library);
        return library;
    }

    // Collects what message boxes say in Texts. Imports and other preparation may leave texts
    // behind, so a test that expects an exact list clears it just before the step it judges.
    TMessageRecorder messages;
    TSoundCapture sound{TSoundCapture::TDevice::Paced};
};

// Walks the connection through its states by text alone. Each text is either the path of a library
// or a command, and a command counts only in its exact spelling.
TEST_F(MainWindow, ConnectsDisconnectsAndReconnectsWhenAnotherProgramSaysSo)
{
    const auto window = Open();
    EXPECT_EQ(Status(*window), " No libraries connected");
    EXPECT_TRUE(Child<QWidget>(*window, "NoLibraryPage").isVisible());

    const QString library = PutEmptyLibrary();
    // Neither text may connect the window: the first is the command in the wrong case, the second
    // the path of a file that does not exist.
    for (const QString& text : {QString("disconnect"), Scratch("none.fdb")}) {
        window->TextReceived(text);
        EXPECT_FALSE(window->Connected());
    }
    window->TextReceived(library);
    EXPECT_EQ(Status(*window), library + ": Connected");
    window->TextReceived("disconnect"); // no command, and no file
    EXPECT_TRUE(window->Connected());
    // On a case-sensitive file system the upper-case path names no file, yet the window must
    // recognise it as the library it already has open and stay connected.
    window->TextReceived(library.toUpper()); // the library in use, reloaded
    EXPECT_TRUE(window->Connected());
    window->TextReceived("Disconnect");
    EXPECT_FALSE(window->Connected());
    // No path is given, so the window has to remember the library it last let go of. The status
    // line proves that it returned to the same one.
    window->TextReceived("ReConnect");
    EXPECT_EQ(Status(*window), library + ": Connected");
    // Covers the whole sequence: unknown words and missing files are ignored without a message
    // box.
    EXPECT_THAT(messages.Texts, testing::IsEmpty());
}

TEST_F(MainWindow, TheUserConnectsToALibraryAndAddsFolders)
{
    const auto window = Open();
    MakeAudioFile(Scratch("Music/a.flac"), {{etTitle, "a"}});
    const QString library = PutEmptyLibrary();
    // The handler is registered first because trigger() below returns after the dialog has been
    // dealt with, which leaves the test no chance to act in between.
    InNextDialog([&](QDialog& fDialog) {
        auto& files = dynamic_cast<QFileDialog&>(fDialog);
        EXPECT_EQ(Child<QComboBox>(files, "fileTypeCombo").currentText(), "Quorlin libraries");
        files.selectFile(library);
        // accept() is a protected slot of QFileDialog, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(&files, "accept");
    });
    Child<QAction>(*window, "Connect1").trigger();
    EXPECT_EQ(Status(*window), library + ": Connected");
    InNextDialog([&](QDialog& fDialog) {
        dynamic_cast<TScanFilesForLibraryForm&>(fDialog).AddtoPathToTheScanList(Scratch("Music"));
        Child<QPushButton>(fDialog, "ButtYes").click();
    });
    Child<QAction>(*window, "Addfolderstothelibrary1").trigger();
    EXPECT_EQ(Isql(library, "SELECT TITLE FROM TITLES"), QStringList{"a"});
    EXPECT_EQ(Child<TTitlesGridPanelFrame>(*window, "TitlesGridPanelPlayerFrame1").PanelRecordCount(), 1);

    // Reconstituted from another folder, after the warning, the library holds that folder's titles only.
    MakeAudioFile(Scratch("Other/b.flac"), {{etTitle, "b"}});
    InNextDialog([&](QDialog& fDialog) {
        auto& folders = dynamic_cast<TScanFilesForLibraryForm&>(fDialog);
        // The choices are emptied first so that Other is the one folder scanned. If Music were
        // still among them, title "a" would come back and the check for "b" alone would fail.
        folders.ClearChoices();
        folders.AddtoPathToTheScanList(Scratch("Other"));
        Child<QPushButton>(fDialog, "ButtYes").click();
    });
    Child<QAction>(*window, "Reconstitutethelibrary1").trigger();
    EXPECT_THAT(messages.Texts.join('\n').toStdString(), HasSubstr("is going to be built from scratch"));
    EXPECT_EQ(Isql(library, "SELECT TITLE FROM TITLES"), QStringList{"b"});
    EXPECT_EQ(Child<TTitlesGridPanelFrame>(*window, "TitlesGridPanelPlayerFrame1").PanelRecordCount(), 1);
}

TEST_F(MainWindow, CancellingTheChoiceOfALibraryKeepsTheOneInUse)
{
    const auto window = Open();
    const QString library = PutEmptyLibrary();
    window->TextReceived(library);
    InNextDialog([](QDialog& fDialog) { fDialog.reject(); });
    // False tells the caller that nothing was chosen. The connection that existed before the
    // dialog must be untouched, which the status line and the other two panels confirm.
    EXPECT_FALSE(window->SelectAndConnectLibrary());
    EXPECT_TRUE(window->Connected());
    EXPECT_EQ(Status(*window), library + ": Connected");
    for (const char* panel : {"SBBuffer", "SBPlayingTime"})
        EXPECT_THAT(Child<QLabel>(*window, panel).text().toStdString(), testing::Not(HasSubstr("No libraries")));
}

TEST_F(MainWindow, EventsOfOtherProgramsPlayAndStop)
{
    const auto window = Open();
    const QString library = PutEmptyLibrary();
    window->TextReceived(library);
    // Tracks are queued before the event is posted, because PLAY starts what the queue holds. The
    // event comes from another process and arrives at some later moment, so both changes of state
    // are awaited.
    window->Player().Queue.AddTracks(Tracks("ab", 20), TPlacement::End);
    PostEvent(library, "PLAY");
    ASSERT_TRUE(WaitUntil([&] { return window->Player().State() == bspPlaying; }));
    EXPECT_EQ(window->Player().PlayingTrackInfo().Title, "a");
    PostEvent(library, "Stop");
    PostEvent(library, "STOP");
    ASSERT_TRUE(WaitUntil([&] { return window->Player().State() == bspStopped; }));
}

TEST_F(MainWindow, DroppedFoldersAreQueuedAndOtherThingsRefused)
{
    const auto window = Open();
    MakeAudioFile(Scratch("CD/2.flac"), {{etTitle, "two"}});
    MakeAudioFile(Scratch("CD/1.flac"), {{etTitle, "one"}});
    // Sends the pair of events that Qt delivers for a real drop, entering first and dropping
    // second. Both are sent synchronously, so the mime data can live on the stack of this lambda.
    // What the drop leads to happens later, so the callers wait for it.
    const auto drop = [&](const QStringList& fPaths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : fPaths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QDragEnterEvent enter({}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent drop({}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &enter);
        QApplication::sendEvent(window.get(), &drop);
    };
    drop({Scratch("gone.flac")});
    EXPECT_TRUE(WaitUntil([&] { return !messages.Texts.isEmpty(); }));
    EXPECT_EQ(messages.Texts, QStringList{"Audio files format not supported"});
    // A missing file beside a usable folder does not spoil the drop: the folder's two files are
    // still queued.
    drop({Scratch("CD"), Scratch("gone.flac")});
    EXPECT_TRUE(WaitUntil([&] { return window->Player().Queue.Count() == 2; }));
    // Order joins the titles without a separator and writes the current track in capitals. File 2
    // was made before file 1, so "ONEtwo" shows that the folder is queued in the order of its file
    // names or tracks and not in that of creation.
    EXPECT_EQ(Order(window->Player().Queue), "ONEtwo");
}

TEST_F(MainWindow, RatingFromTheQueueReachesFileAndLibraryWhilePlaying)
{
    const auto window = Open();
    // The last argument is the length in seconds. Twenty keep the track playing while its rating
    // is written, so that the final check on the state means something.
    const QString file = MakeAudioFile(Scratch("Music/a.flac"), {{etTitle, "a"}, {etRating, "2"}}, {}, 20);
    const QString library = LibraryOf(*window, Scratch("Music"));
    // Fixes the starting point: without a stored 2, finding 5 later would not prove that the
    // action changed the library.
    ASSERT_EQ(Isql(library, "SELECT RATING FROM TITLES"), QStringList{"2"});
    window->Player().AddFilesToQueue({file});
    window->Player().PlayFirstTrack();
    Child<QAction>(*window, "acRate5").trigger();
    EXPECT_EQ(ReadRecord(file)[etRating], "5");
    EXPECT_EQ(Isql(library, "SELECT RATING FROM TITLES"), QStringList{"5"});
    // The file was rewritten while the player had it in use, and that must not interrupt playback.
    EXPECT_EQ(window->Player().State(), bspPlaying);
}

TEST_F(MainWindow, ACompositionPickedByItsComposerPlaysItsMovementsInOrder)
{
    const auto window = Open();
    // The movements of the Mass are created in the order 3, 1, 2, so an order of 1, 2, 3 in the
    // queue has to come from sorting. The other two compositions must stay out: one shares the
    // composer, the other nothing.
    const std::tuple<const char*, const char*, const char*, int> tracks[] = {
        {"z.flac", "Bach", "Mass in B minor", 3},
        {"a.flac", "Bach", "Mass in B minor", 1},
        {"m.flac", "Bach", "Mass in B minor", 2},
        {"b.flac", "Bach", "Goldberg Variations", 1},
        {"c.flac", "Haydn", "The Creation", 1}};
    for (const auto& [name, composer, composition, number] : tracks) {
        MakeAudioFile(Scratch(QString("Music/") + name),
                      {{etTitle, QString("%1. %2").arg(number).arg(composition)},
                       {etComposer, composer},
                       {etComposition, composition},
                       {etTrackNumber, QString::number(number)},
                       {etAlbum, "Album"}},
                      {}, 2);
    }
    LibraryOf(*window, Scratch("Music"));
    window->RefreshAll();
    auto& browser = Child<TSelectionBrowserFrame>(*window, "SelectionBrowserFrame1");
    ASSERT_EQ(browser.FixedPanel(), etComposition);
    // The composer is picked first, which narrows the compositions, and the composition is then
    // picked in the fixed panel, whose play command queues the titles of its pick.
    ASSERT_TRUE(browser.Panel(etComposer)->LocateValue("Bach"));
    ASSERT_TRUE(browser.Panel(etComposition)->LocateValue("Mass in B minor"));
    browser.FixedPanelFrame()->CB_PlayFirst();
    // The first title is in capitals because it is the current track. The texts run together: "1.
    // MASS IN B MINOR" is followed directly by "2. Mass in B minor".
    EXPECT_EQ(Order(window->Player().Queue), "1. MASS IN B MINOR2. Mass in B minor3. Mass in B minor");
    EXPECT_EQ(window->Player().State(), bspPlaying);
    window->Player().Stop();
    // Reads the sound captured since the start, so the state "playing" is backed by samples that
    // reached the output.
    EXPECT_FALSE(sound.Take().isEmpty());
}

TEST_F(MainWindow, RowsDraggedOntoTheQueueFromTheTitlesThePanelOrTheGalleryBringTheirTitles)
{
    const auto window = Open();
    // Gives album A an embedded picture so that it can appear in the gallery. Album B gets none.
    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(Qt::red);
    for (const int number : {2, 1})
        MakeAudioFile(Scratch(QString("Music/%1.flac").arg(number)),
                      {{etTitle, QString("Mass %1").arg(number)},
                       {etComposition, "Mass"},
                       {etTrackNumber, QString::number(number)},
                       {etAlbum, "A"}},
                      SavePictureToStream(red, TGraphicClass::Jpeg).Bytes);
    MakeAudioFile(Scratch("Music/c.flac"), {{etTitle, "Creation"}, {etComposition, "Creation"}, {etAlbum, "B"}});
    LibraryOf(*window, Scratch("Music"));
    window->RefreshAll();
    TQueueGrid& grid = *window->Queue().Grid;
    // Imitates a drop from the given source. The grid answers with a function that adds the
    // tracks, or with an empty one when the source offers nothing playable, so it is tested before
    // the call. The queue is cleared each time to keep the cases apart, and the result is
    // lower-cased because Order marks the current track with capitals.
    const auto drop = [&](const QWidget* fSource, const QMimeData& fData = QMimeData()) {
        window->Player().Queue.Clear();
        const std::function<void()> addTracks = grid.CB_DropAction(fSource, fData);
        if (addTracks)
            addTracks();
        return Order(window->Player().Queue).toLower();
    };

    auto& titles = Child<TTitlesGridPanelFrame>(*window, "TitlesGridPanelPlayerFrame1");
    titles.Grid->selectAll();
    EXPECT_THAT(drop(titles.Grid->viewport()).toStdString(), HasSubstr("creation"));
    EXPECT_EQ(window->Player().Queue.Count(), 3);
    auto& browser = Child<TSelectionBrowserFrame>(*window, "SelectionBrowserFrame1");
    ASSERT_TRUE(browser.Panel(etComposition)->LocateValue("Mass"));
    // The panel stands for the titles of its picked value. Two of the three tracks belong to
    // "Mass", and they come in track order although file 2 was made first.
    EXPECT_EQ(drop(browser.FixedPanelFrame()), "mass 1mass 2");

    Child<QAction>(*window, "ButtCoverView").trigger();
    auto* gallery = window->findChild<TGalleryCardFrame*>();
    ASSERT_NE(gallery, nullptr);
    gallery->Grid->selectAll();
    // The pick of "Mass" still applies in the artwork view, so selecting every card brings the
    // same two tracks.
    EXPECT_EQ(drop(gallery->Grid->viewport()), "mass 1mass 2");
    Child<QAction>(*window, "ButtCoverView").trigger();

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(Scratch("Music/c.flac"))});
    EXPECT_EQ(drop(nullptr, files), "creation");
    // Comparing a std::function with nullptr asks whether it is empty, so this checks that a drop
    // with no source and no files offers no action at all.
    EXPECT_EQ(grid.CB_DropAction(nullptr, QMimeData()), nullptr); // nothing that plays
}

TEST_F(MainWindow, CancellingAnImportStopsItAndTheNextOneImportsAll)
{
    const auto window = Open();
    const QString library = TwentyFilesAndAnEmptyLibrary(*window);
    // The user presses Cancel as soon as the progress window shows.
    QTimer canceller;
    // Keeps the button from being clicked twice, since the timer goes on firing until it is
    // stopped.
    bool cancelled = false;
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<TLoopInteruptionForm*>(top);
                progress && progress->isVisible() && !cancelled) {
                Child<QPushButton>(*progress, "ButtCancel").click();
                cancelled = true;
            }
    });
    // A timer of zero milliseconds fires whenever events are processed, so it gets its turn inside
    // ImportFolders, which does not return to the test before the import has ended.
    canceller.start(0);
    EXPECT_FALSE(window->ImportFolders({Scratch("Music")}));
    canceller.stop();
    EXPECT_TRUE(cancelled);
    // Titles read before the cancellation may stay, so the number is only bounded: anything below
    // twenty shows that the import stopped early.
    EXPECT_LT(Isql(library, "SELECT TITLE FROM TITLES").size(), 20);
    EXPECT_TRUE(Child<QAction>(*window, "Addfolderstothelibrary1").isEnabled());
    EXPECT_TRUE(window->ImportFolders({Scratch("Music")}));
    // Exactly twenty, so titles left by the cancelled run are neither missing nor entered a second
    // time.
    EXPECT_EQ(Isql(library, "SELECT TITLE FROM TITLES").size(), 20);
}

TEST_F(MainWindow, WhileALibraryOperationRunsItNeitherClosesNorLetsGoOfTheLibrary)
{
    const auto window = Open();
    const QString library = TwentyFilesAndAnEmptyLibrary(*window);
    // Listens for other programs in the role of the player and passes their text to the window,
    // the same path by which a real message would reach it.
    TMessageReceiver receiver(TRole::Player);
    receiver.CB_Text = [&](const QString& fText) { window->TextReceived(fText); };
    // Another program, which waits for the answer to its message.
    QProcess sender;
    // The message is the letter T, the length as four bytes with the highest first, then the text.
    // "Disconnect" has 10 letters, hence the 10 that is packed. The script prints "sent" once the
    // bytes are out, then waits for one byte of answer and exits with 0 if it is a plus sign.
    const QString script = "import socket, struct, sys\n"
                           "s = socket.socket(socket.AF_UNIX)\n"
                           "s.connect(sys.argv[1])\n"
                           "s.sendall(b'T' + struct.pack('>I', 10) + b'Disconnect')\n"
                           "print('sent', flush=True)\n"
                           "sys.exit(0 if s.recv(1) == b'+' else 1)\n";
    // As soon as the progress window shows, that program says "Disconnect" and the user closes the window.
    QTimer meddler;
    QObject::connect(&meddler, &QTimer::timeout, [&] {
        const auto* progress = window->findChild<TLoopInteruptionForm*>();
        // Waiting below processes events, so this timer can fire again while its own handler is
        // still running. The check on the sender's state makes such a nested call return at once
        // instead of starting the process a second time.
        if (sender.state() != QProcess::NotRunning || !progress || !progress->isVisible())
            return;
        sender.start("/usr/bin/python3", {"-c", script,
                                          QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/" +
                                              ProductName + "-player"});
        // The message has gone out, and the window takes it in with its next events.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sender.canReadLine(); }, 60'000));
        QCoreApplication::processEvents();
        window->close();
    });
    meddler.start(0);
    // The import must report success in spite of both interruptions.
    EXPECT_TRUE(window->ImportFolders({Scratch("Music")}));
    meddler.stop();
    EXPECT_EQ(Isql(library, "SELECT TITLE FROM TITLES").size(), 20);
    // The request to close was refused while the operation ran and is not carried out once it
    // ends.
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(WaitUntil([&] { return sender.state() == QProcess::NotRunning; }));
    EXPECT_EQ(sender.exitCode(), 0) << sender.readAllStandardError().toStdString();
    // The command to disconnect, unlike the closing, is put off and not lost: the sender got its
    // plus sign, all twenty titles went in, and the library was let go of afterwards.
    EXPECT_FALSE(window->Connected());
}

TEST_F(MainWindow, ASavedViewBringsBackThePanelsAndThePick)
{
    const auto window = Open();
    LibraryOfFiles(*window, {{{etComposer, "Bach"}, {etComposition, "Mass"}},
                             {{etComposer, "Haydn"}, {etComposition, "Creation"}}});
    window->RefreshAll();
    auto& browser = Child<TSelectionBrowserFrame>(*window, "SelectionBrowserFrame1");
    // Narrows the compositions to Haydn's, so the view about to be saved contains a pick as well
    // as an arrangement of panels.
    ASSERT_TRUE(browser.Panel(etComposer)->LocateValue("Haydn"));
    InNextDialog([](QDialog& fDialog) {
        Child<QComboBox>(fDialog, "CBDEsc").setCurrentText("Haydn only");
        Child<QPushButton>(fDialog, "ButtYes").click();
    });
    Child<QAction>(*window, "mmSaveView").trigger();

    // Moves away from the saved state in both respects before recovering it: the refresh drops the
    // pick and another panel becomes the fixed one. Otherwise the checks below could pass without
    // anything being restored.
    window->RefreshAll();
    browser.SetFixedPanel(etAlbum);
    EXPECT_FALSE(browser.Panel(etComposer)->HasSelection());
    InNextDialog([](QDialog& fDialog) { Child<QPushButton>(fDialog, "ButtYes").click(); });
    Child<QAction>(*window, "mmRecoverView").trigger();
    EXPECT_EQ(browser.FixedPanel(), etComposition);
    EXPECT_EQ(browser.Panel(etComposer)->Value(), "Haydn");
    // Of the two compositions only "Creation" is Haydn's, so a count of 1 shows that the recovered
    // pick really narrows the fixed panel and is not merely displayed.
    EXPECT_EQ(browser.FixedPanelFrame()->PanelRecordCount(), 1);
}

TEST_F(MainWindow, TheArtworkViewStandsInForThePanelsWhileItIsOn)
{
    const auto window = Open();
    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(Qt::red);
    MakeAudioFile(Scratch("Music/a.flac"), {{etComposition, "Mass"}, {etAlbum, "A"}},
                  SavePictureToStream(red, TGraphicClass::Jpeg).Bytes);
    LibraryOf(*window, Scratch("Music"));
    window->RefreshAll();
    auto& toggle = Child<QAction>(*window, "ButtCoverView");
    toggle.trigger();
    // The gallery is found as a child of the window while the view is on and is gone from its
    // children when it is off, so code that wants it has to look it up again after each switch.
    ASSERT_EQ(window->findChildren<TGalleryCardFrame*>().size(), 1);
    EXPECT_EQ(window->findChild<TGalleryCardFrame*>()->Grid->model()->rowCount(), 1);
    // Choosing columns and the music menu concern the panels that the gallery replaces, so both
    // are out of reach until it closes.
    EXPECT_FALSE(Child<QAction>(*window, "ButtColumns").isEnabled());
    EXPECT_FALSE(Child<QMenu>(*window, "mmMusic").menuAction()->isVisible());
    toggle.trigger();
    EXPECT_TRUE(window->findChildren<TGalleryCardFrame*>().isEmpty());
    EXPECT_TRUE(Child<QAction>(*window, "ButtColumns").isEnabled());
    EXPECT_TRUE(Child<QMenu>(*window, "mmMusic").menuAction()->isVisible());

    // The button of the same name in the fixed panel opens it too.
    auto& browser = Child<TSelectionBrowserFrame>(*window, "SelectionBrowserFrame1");
    Child<QToolButton>(*browser.FixedPanelFrame(), "ButtCover").click();
    EXPECT_EQ(window->findChildren<TGalleryCardFrame*>().size(), 1);
    // The button in the panel and the action in the window share one state. If the action were
    // left unchecked here, the next trigger would try to open the gallery instead of closing it.
    EXPECT_TRUE(toggle.isChecked());
    toggle.trigger();
    EXPECT_TRUE(window->findChildren<TGalleryCardFrame*>().isEmpty());
}

TEST_F(MainWindow, ASearchOrARatingNarrowsTheTitlesAndAnEmptyOneShowsThemAll)
{
    const auto window = Open();
    LibraryOfFiles(*window, {{{etComposer, "Bach"}, {etTitle, "Kyrie"}, {etRating, "5"}},
                             {{etComposer, "Haydn"}, {etTitle, "Chaos"}},
                             {{etComposer, "Haydn"}, {etTitle, "Light"}, {etRating, "2"}}});
    window->RefreshAll();
    auto& titles = Child<TTitlesGridPanelFrame>(*window, "TitlesGridPanelPlayerFrame1");
    auto& search = Child<QLineEdit>(*window, "EdSearchTxt");
    auto& button = Child<QAction>(*window, "Buttsearch");
    // The button's icon is the visible sign that the titles are narrowed, so it is checked along
    // with every count.
    const auto filtered = [&] { return button.icon().name() == "view-filter"; };
    EXPECT_FALSE(filtered());
    // "haydn" matches two titles by composer. "chaos haydn" matches one, with one word found in
    // the title and the other in the composer: all the words must occur, but not in the same
    // field. Blanks alone count as an empty search and show all three.
    const std::tuple<QString, int, bool> searches[] = {{"haydn", 2, true}, {"chaos haydn", 1, true}, {"  ", 3, false}};
    for (const auto& [text, count, isFiltered] : searches) {
        search.setText(text);
        button.trigger();
        EXPECT_EQ(titles.PanelRecordCount(), count) << text.toStdString();
        EXPECT_EQ(filtered(), isFiltered) << text.toStdString();
    }
    // The ratings are 5, none and 2. Five stars gives one title, rated gives two, not rated gives
    // one, and all gives three and takes the filter sign away.
    const std::tuple<const char*, int, bool> ratings[] = {
        {"acSelect5", 1, true}, {"acSelectRated", 2, true}, {"acSelectNotRated", 1, true}, {"acSelectAll", 3, false}};
    for (const auto& [filter, count, isFiltered] : ratings) {
        // A rating replaces the search: its words would say that they narrow what shows.
        search.setText("haydn");
        button.trigger();
        Child<QAction>(*window, filter).trigger();
        EXPECT_EQ(titles.PanelRecordCount(), count) << filter;
        EXPECT_EQ(filtered(), isFiltered) << filter;
        EXPECT_EQ(search.text(), "") << filter;
    }
}

TEST_F(MainWindow, ALibraryOperationThatTheLibraryRefusesSaysWhy)
{
    const auto window = Open();
    const QString library = LibraryOfFiles(*window, {{{etComposer, "Bach"}, {etTitle, "Kyrie"}}});
    auto& titles = Child<TTitlesGridPanelFrame>(*window, "TitlesGridPanelPlayerFrame1");
    auto& compact = Child<QAction>(*window, "mmcompact");

    // Another program holds the library open.
    TFirebirdConnection other;
    // This second connection stays open during the first attempt. Compacting needs the library to
    // itself, so the open connection is what makes it fail.
    ASSERT_TRUE(other.Open(library));
    messages.Texts.clear();
    compact.trigger();
    // The box comes once the titles are shown again.
    EXPECT_THAT(messages.Texts, testing::IsEmpty());
    EXPECT_EQ(titles.PanelRecordCount(), 1);
    EXPECT_TRUE(WaitUntil([&] { return !messages.Texts.isEmpty(); }));
    EXPECT_THAT(messages.Texts.join('\n').toStdString(),
                AllOf(HasSubstr("Compacting library"), HasSubstr("while another program has it open")));

    // With the other connection closed the same command must succeed, and in silence.
    other.Close();
    messages.Texts.clear();
    compact.trigger();
    // A box for a failure comes later than trigger() returns, so pending events are run before the
    // absence of messages is checked.
    QCoreApplication::processEvents();
    EXPECT_THAT(messages.Texts, testing::IsEmpty());
    EXPECT_EQ(titles.PanelRecordCount(), 1);
}

TEST_F(MainWindow, AReloadShowsTheWholeLibraryWithAnEmptySearchAndTheBufferIsNamed)
{
    const auto window = Open();
    const QString library = LibraryOfFiles(
        *window, {{{etComposer, "Bach"}, {etTitle, "Kyrie"}}, {{etComposer, "Haydn"}, {etTitle, "Chaos"}}});
    window->RefreshAll();
    auto& titles = Child<TTitlesGridPanelFrame>(*window, "TitlesGridPanelPlayerFrame1");
    auto& search = Child<QLineEdit>(*window, "EdSearchTxt");
    // F5, the library manager's word that the library changed, and a change of language all show the whole library.
    const std::pair<const char*, std::function<void()>> reloads[] = {
        {"F5", [&] { Child<QAction>(*window, "ButtReload").trigger(); }},
        {"manager", [&] { window->TextReceived(library); }},
        {"language", [&] { Child<QAction>(*window, "mmLanguage1").trigger(); }},
    };
    // Every pass first narrows the two titles to one. The reload then has something to undo, and
    // both the count and the search text must show that it did.
    for (const auto& [reload, run] : reloads) {
        search.setText("haydn");
        Child<QAction>(*window, "Buttsearch").trigger();
        ASSERT_EQ(titles.PanelRecordCount(), 1) << reload;
        run();
        EXPECT_EQ(titles.PanelRecordCount(), 2) << reload;
        EXPECT_EQ(search.text(), "") << reload;
    }
    // The last reload switched the language, so it is switched back before an English caption is
    // compared. MatchesRegex has to match the whole text, which rules out a label without its name
    // or its unit.
    Child<QAction>(*window, "mmLanguage0").trigger();
    EXPECT_THAT(Child<QLabel>(*window, "SBBuffer").text().toStdString(),
                testing::MatchesRegex("Audio buffer: [0-9]+ ms"));
}

TEST_F(MainWindow, ASearchThatCannotReadTheIndexShowsNoTitleAndSaysSo)
{
    const auto window = Open();
    // The search index is a separate file beside the library, with the same name and the extension
    // .db3. It can therefore be damaged while the library stays intact.
    const QString index = ChangeFileExt(LibraryOfFiles(*window, {{{etComposer, "Bach"}, {etTitle, "Kyrie"}},
                                                                 {{etComposer, "Haydn"}, {etTitle, "Chaos"}}}),
                                        ".db3");
    auto& titles = Child<TTitlesGridPanelFrame>(*window, "TitlesGridPanelPlayerFrame1");
    auto& composers = *Child<TSelectionBrowserFrame>(*window, "SelectionBrowserFrame1").Panel(etComposer);
    auto& search = Child<QLineEdit>(*window, "EdSearchTxt");
    auto& button = Child<QAction>(*window, "Buttsearch");
    const std::pair<const char*, std::function<void()>> damages[] = {
        // The lists of words, which only a search reads: the index opens, and its titles are counted, as before.
        {"words",
         [&] {
             RunWitness("sqlite3", {index, "UPDATE Lib_segdir SET root = X'0102030405'"});
         }},
        // The whole file, under the connection that the window holds to it.
        {"file", [&] { PutFile(index, QByteArray(5000, 'x')); }},
    };
    // Both kinds of damage go through the same cycle: a full refresh, the damage, a search that
    // fails, a rebuild and a search that works. The rebuild also prepares the intact index that
    // the next pass starts from.
    for (const auto& [damage, harm] : damages) {
        window->RefreshAll();
        ASSERT_EQ(titles.PanelRecordCount(), 2);
        ASSERT_GE(composers.PanelRecordCount(), 2);
        search.setText("haydn"); // a reload of the whole library has cleared it
        messages.Texts.clear();
        harm();
        // The window must not fall back on showing everything when the search fails. No titles, no
        // composers and the sign of a filter agree with each other, and the message gives the
        // reason.
        button.trigger();
        EXPECT_EQ(titles.PanelRecordCount(), 0) << damage;
        EXPECT_EQ(composers.PanelRecordCount(), 0) << damage;
        EXPECT_EQ(button.icon().name(), "view-filter") << damage;
        EXPECT_THAT(messages.Texts.join('\n').toStdString(), HasSubstr("The search could not be run")) << damage;

        // As the message says, the index is built again from the library, and the search runs again.
        Child<QAction>(*window, "mmpopulate").trigger();
        button.trigger();
        EXPECT_EQ(titles.PanelRecordCount(), 1) << damage;
        // The one message is the one from the failed search: neither the rebuild nor the second
        // search may add another.
        EXPECT_EQ(messages.Texts.size(), 1) << damage;
    }

    // The command that the message names says so when it cannot build the index, here held by another writer.
    TSQLiteConnection writer;
    // An exclusive transaction in SQLite locks the file against other writers until it ends, and
    // it is left open here for the rest of the test. The && makes sure that it is begun only on a
    // connection that opened.
    ASSERT_TRUE(writer.Open(index, TSQLiteConnection::TMode::ReadWrite) && writer.Execute("BEGIN EXCLUSIVE"));
    messages.Texts.clear();
    Child<QAction>(*window, "mmpopulate").trigger();
    EXPECT_THAT(messages.Texts.join('\n').toStdString(), HasSubstr("The search index could not be built again"));
}

// Follows the window's state: the mini player appears on minimising and goes on restoring, and the
// menu item switches that off. The window returns to its normal state between steps, because
// minimising a window that is already minimised would be no change to react to.
TEST_F(MainWindow, TheMiniPlayerStandsInForTheMinimisedWindowUnlessHidden)
{
    const auto window = Open();
    QWidget& mini = *window->Queue().BarPlayer;
    window->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(mini.isVisible());
    window->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(mini.isVisible());
    // Its "back" button brings the window back maximised.
    window->setWindowState(Qt::WindowMinimized);
    Child<QAction>(mini, "ButtBack").trigger();
    EXPECT_FALSE(mini.isVisible());
    EXPECT_EQ(window->windowState(), Qt::WindowMaximized);
    window->setWindowState(Qt::WindowNoState);
    Child<QAction>(*window, "mmMiniPlayer").trigger();
    window->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(mini.isVisible());
}

TEST_F(MainWindow, TheSoundCardAloneIsChosenWithAWarningAndTakesEffectAtTheNextStart)
{
    const auto window = Open();
    // Copied out of the dialog because the dialog is finished by the time the texts are compared.
    QString notice;
    InNextDialog([&](QDialog& fDialog) {
        notice = Child<QLabel>(fDialog, "Htext").text();
        EXPECT_FALSE(Child<QCheckBox>(fDialog, "CBNever").isVisible()) << "nothing would keep that choice";
        Child<QPushButton>(fDialog, "ButtYes").click();
    });
    Child<QAction>(*window, "mmOutput1").trigger();
    EXPECT_THAT(notice.toStdString(), HasSubstr("Lower the volume of your amplifier"));
    EXPECT_THAT(notice.toStdString(), HasSubstr("Please close and restart the player to take effect"));
    Child<QAction>(*window, "mmOutput0").trigger();
    // Going back to the first output brings the plain notice and no warning about volume. As the
    // list is exact, it also shows that the earlier choice spoke through its dialog alone and
    // added no message box.
    EXPECT_EQ(messages.Texts, QStringList{"Please close and restart the player to take effect"});
}

TEST_F(MainWindow, TheOutputMenuChecksOnlyTheOutputThatTheSettingGives)
{
    // "A", a JACK server, has no item of its own; anything but "A" and "W" plays on the default device.
    const std::pair<const char*, std::optional<int>> cases[] = {{"D", 0}, {"W", 1}, {"A", std::nullopt}, {"", 0}};
    // Each setting is written before a window opens, as the menu is judged right after the start.
    // An int compared with an empty optional is unequal, so for "A" both items are expected to be
    // unchecked. With "W" the value is 1, and only item 1 matches.
    for (const auto& [output, checked] : cases) {
        ASSERT_TRUE(WriteXMLSettingValue("audio//output", output));
        const auto window = Open();
        for (int item = 0; item < 2; ++item)
            EXPECT_EQ(Child<QAction>(*window, "mmOutput" + QString::number(item)).isChecked(), item == checked)
                << "output \"" << output << "\", item " << item;
    }
}

TEST_F(MainWindow, TheChooserOfTheFieldsToSearchStartsWithThoseTheSearchUses)
{
    const auto window = Open();
    InNextDialog([](QDialog& fDialog) {
        auto& dialog = static_cast<TGridColumnSearchForm&>(fDialog);
        // Accepted without touching anything, so the names read afterwards are those that were
        // ticked when the dialog opened. Their order does not matter.
        dialog.accept();
        EXPECT_THAT(dialog.FieldsNames, testing::UnorderedElementsAre("TITLE", "ALBUM", "ARTIST", "COMPOSER",
                                                                      "COMPOSITION", "ALBUMARTIST"));
    });
    Child<QAction>(*window, "PopTags").trigger();
}

TEST_F(MainWindow, TheOnScreenKeyboardStartsOrTheWindowSaysThatThereIsNone)
{
    const auto window = Open();
    const QByteArray path = qgetenv("PATH");
    // PATH belongs to the whole process and would affect later tests. The guard restores it on
    // every way out, including the early return of a failed ASSERT.
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    QDir().mkpath(Scratch("none"));
    // A PATH that consists of one empty folder makes sure that no keyboard is found, whatever is
    // installed on the machine.
    qputenv("PATH", QFile::encodeName(Scratch("none")));
    Child<QAction>(*window, "Popupkeyboard1").trigger();
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_THAT(messages.Texts[0].toStdString(), HasSubstr("No on-screen keyboard is installed"));

    const QString started = Scratch("started");
    // Stands in for a keyboard program and leaves a file behind as proof that it ran. It calls
    // touch by its full path because PATH will hold nothing but the folder of this script.
    const QString keyboard =
        PutFile(Scratch("keyboards/florence"), "#!/bin/sh\n/usr/bin/touch '" + started.toUtf8() + "'\n");
    QFile::setPermissions(keyboard, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(Scratch("keyboards")));
    messages.Texts.clear();
    Child<QAction>(*window, "ButtPop").trigger();
    // The keyboard is a process of its own and needs time to start, so its file is awaited.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(started); }));
    EXPECT_TRUE(messages.Texts.isEmpty());
}

TEST_F(MainWindow, AtFirstStartTheComposerPanelHasRoomForAComposersWholeName)
{
    const QString name = "Beethoven, Ludwig van";
    const QString withDates = name + " (1770-1827)";
    MakeAudioFile(Scratch("Music/a.flac"), {{etTitle, "a"}, {etComposer, withDates}});
    const auto window = Open();
    LibraryOf(*window, Scratch("Music"));
    window->RefreshAll();
    const auto& browser = Child<TSelectionBrowserFrame>(*window, "SelectionBrowserFrame1");
    auto& grid = Child<TGroupingGrid>(*browser.Panel(etComposer), "Grid");
    ASSERT_TRUE(grid.isVisible());
    // A composer's names are the longest of the panels before the compositions, and the first thing looked for.
    EXPECT_GE(grid.viewport()->width(), grid.fontMetrics().horizontalAdvance(name) + 10);

    // A window manager maximises the window after it has started; the room it gains goes to every panel, not to the
    // compositions alone.
    auto& compositions = Child<TGroupingGrid>(*browser.Panel(etComposition), "Grid");
    // Measured before the window grows, so that the wait below can tell when the new layout has
    // reached the panels.
    const int compositionsBefore = compositions.viewport()->width();
    window->resize(window->width() + 640, window->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return compositions.viewport()->width() > compositionsBefore; }));
    // The panel had to fit the bare name at first. Its share of the 640 extra pixels must now make
    // room for the dates as well, with the same margin of 10.
    EXPECT_GE(grid.viewport()->width(), grid.fontMetrics().horizontalAdvance(withDates) + 10);
}

TEST_F(MainWindow, PanelWidthsKeptFromTheLastRunComeBackAsTheyWereWhenTheWindowIsMaximised)
{
    MakeAudioFile(Scratch("Music/a.flac"), {{etTitle, "a"}, {etComposer, "Beethoven, Ludwig van (1770-1827)"}});
    // Widens the window and returns the panel widths as text from before and after. The wait for
    // the last panel to have a width, followed by a run of pending events, lets the layout settle
    // before the second reading.
    const auto grownBy = [](TMainQuorlinPlayForm& fWindow, int fWidth) {
        const auto& browser = Child<TSelectionBrowserFrame>(fWindow, "SelectionBrowserFrame1");
        const QString before = browser.PanelWidthString();
        fWindow.resize(fWindow.width() + fWidth, fWindow.height());
        EXPECT_TRUE(QTest::qWaitFor([&] { return Child<QSplitter>(browser, "PanelsSplitter").sizes().last() > 0; }));
        QApplication::processEvents();
        return std::pair(before, browser.PanelWidthString());
    };
    // Declared outside the block because the first window must be closed and destroyed before the
    // second one opens.
    QString kept;
    {
        const auto window = Open();
        LibraryOf(*window, Scratch("Music"));
        window->RefreshAll();
        const auto [before, after] = grownBy(*window, 640);
        EXPECT_NE(before, after); // the first start shares the room
        kept = after;
        window->close();
    }
    // The test's window opens at 1280 whatever it closed at, so the row starts narrower than it was left.
    const auto window = Open();
    // The stored widths belong to the wider window. They are compared after the same growth of
    // 640, since a narrower row cannot show them as they were.
    EXPECT_EQ(grownBy(*window, 640).second, kept);
}

TEST_F(MainWindow, TheTitlesOfTheLibraryShowAndPlay)
{
    const auto window = Open();
    for (const char* title : {"a", "b", "c"})
        MakeAudioFile(Scratch(QString("Music/%1.flac").arg(title)), {{etTitle, title}}, {}, 20);
    LibraryOf(*window, Scratch("Music"));
    window->RefreshAll();
    auto& titles = Child<TTitlesGridPanelFrame>(*window, "TitlesGridPanelPlayerFrame1");
    ASSERT_TRUE(titles.isVisible());
    ASSERT_EQ(titles.PanelRecordCount(), 3);
    titles.Grid->selectAll();
    titles.CB_PlayFirst();
    EXPECT_EQ(window->Player().Queue.Count(), 3);
    EXPECT_EQ(window->Player().State(), bspPlaying);
    // The playing time of the titles follows once they show.
    const QLabel& playingTime = Child<QLabel>(*window, "SBPlayingTime");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !playingTime.text().isEmpty(); }));
    EXPECT_EQ(playingTime.text(), DurationToWords(3 * 20));
}

// A sum for a large library is still under way when the window changes library, disconnects or is
// destroyed. In none of these cases may the old total reach the label.
TEST_F(MainWindow, APlayingTimeStillToComeIsDroppedWhenTheLibraryChangesOrCloses)
{
    constexpr int manyTitles = 120; // more than the grid reads, so that the engine sums them
    for (int title = 0; title < manyTitles; ++title)
        MakeAudioFile(Scratch(QString("Many/%1.flac").arg(title)), {{etTitle, "m"}}, {}, 20);
    MakeAudioFile(Scratch("Few/a.flac"), {{etTitle, "a"}}, {}, 20);
    // Not const, unlike in other tests, because the last step destroys the window by hand.
    auto window = Open();
    const QString many = LibraryOf(*window, Scratch("Many"));
    const QString few = PutEmptyLibrary(Scratch("Few.fdb"));
    window->TextReceived(few);
    ASSERT_TRUE(window->ImportFolders({Scratch("Few")}));
    const QLabel& playingTime = Child<QLabel>(*window, "SBPlayingTime");
    // What the label says from now on, each change once, until it says fUntil or the time is up.
    const auto watch = [&](const QString& fUntil, std::chrono::milliseconds fFor) {
        // Starts with the present text and adds one entry for each change, so an old total that
        // showed up even briefly would be in the list. With an empty fUntil the watch lasts its
        // full time.
        QStringList seen{playingTime.text()};
        // Running out of time is no failure by itself. The callers compare the whole list, which
        // shows what was or was not said.
        std::ignore = WaitUntil(
            [&] {
                if (seen.last() != playingTime.text())
                    seen << playingTime.text();
                return !fUntil.isEmpty() && seen.last() == fUntil;
            },
            fFor);
        return seen;
    };
    // Connects to the large library and starts its sum. The final check makes sure that the grid
    // has not read all 120 titles, for then it would know the total at once and nothing would be
    // pending.
    const auto sumOfMany = [&] {
        window->TextReceived(many);
        ASSERT_TRUE(window->Connected());
        window->ShowPlayingTime();
        auto& titles = Child<TTitlesGridPanelFrame>(*window, "TitlesGridPanelPlayerFrame1");
        ASSERT_LT(titles.Dataset()->FetchedCount(), manyTitles);
    };
    const QString manyTime = DurationToWords(manyTitles * 20), fewTime = DurationToWords(20);

    sumOfMany();
    // The label is empty while the sum runs and then changes once, to the time of 120 times 20, or
    // 2400, seconds.
    EXPECT_THAT(watch(manyTime, std::chrono::seconds(60)), testing::ElementsAre(QString(), manyTime));
    sumOfMany();
    window->TextReceived(few);
    // The time of the other library, if it came at all, would come before that of this one.
    EXPECT_THAT(watch(fewTime, std::chrono::seconds(60)), testing::ElementsAre(QString(), fewTime));
    sumOfMany();
    window->TextReceived("Disconnect");
    // No text is expected after disconnecting, so there is nothing to wait for. The label is
    // watched for a second and a half and must stay empty.
    EXPECT_THAT(watch({}, std::chrono::milliseconds(1500)), testing::ElementsAre(QString()));
    sumOfMany();
    // Destroys the window with a sum pending. The half second of events that follows gives a late
    // result the time to arrive with its window gone. The label belonged to that window and is not
    // read again.
    window.reset();
    QTest::qWait(500);
}

TEST_F(MainWindow, TheQueuesFileIsFoundAmongTheTitlesAndPickedFoldersLeaveTheLibrary)
{
    const auto window = Open();
    MakeAudioFile(Scratch("Music/Keep/a.flac"), {{etTitle, "a"}});
    const QString gone = MakeAudioFile(Scratch("Music/Gone/b.flac"), {{etTitle, "b"}});
    const QString library = LibraryOf(*window, Scratch("Music"));
    window->RefreshAll();
    messages.Texts.clear();
    auto& titles = Child<TTitlesGridPanelFrame>(*window, "TitlesGridPanelPlayerFrame1");
    // The Delete key acts on selected rows, so with none selected it must ask for a selection and
    // remove nothing.
    titles.Grid->clearSelection();
    QTest::keyClick(titles.Grid, Qt::Key_Delete);
    EXPECT_EQ(messages.Texts, QStringList{"Please select some tracks"});

    window->Player().AddFilesToQueue({gone});
    Child<QAction>(*window, "acLocateFile").trigger();
    // Locating moves the titles to the file of the queue's track. That row is then selected and
    // decides which folder the next command removes.
    EXPECT_EQ(titles.Filename(), gone);
    titles.Grid->SelectRows({titles.Grid->CurrentRow()});
    Child<QAction>(*window, "mmDeleteFolder").trigger();
    EXPECT_THAT(messages.Texts.last().toStdString(), HasSubstr(Scratch("Music/Gone").toStdString()));
    EXPECT_EQ(Isql(library, "SELECT TITLE FROM TITLES"), QStringList{"a"});
    // Removing a folder takes its titles out of the library, while the audio files stay on the
    // disk.
    EXPECT_TRUE(QFile::exists(gone));
}

// The two commands share a letter and differ in Shift: with it the selected title is queued after
// the playing one, without it the player moves on.
TEST_F(MainWindow, PlayNextAndTheNextTrackHaveKeysOfTheirOwnWhereverTheFocusIs)
{
    const auto window = Open();
    MakeAudioFile(Scratch("Music/a.flac"), {{etTitle, "a"}}, {}, 20);
    LibraryOf(*window, Scratch("Music"));
    window->RefreshAll();
    window->Player().Queue.AddTracks(Tracks("bc", 20), TPlacement::End);
    window->Player().PlayFirstTrack();
    auto& titles = Child<TTitlesGridPanelFrame>(*window, "TitlesGridPanelPlayerFrame1");
    titles.Grid->SelectRows({0});
    QApplication::setActiveWindow(window.get()); // shortcuts reach only the active window
    titles.Grid->setFocus();
    QTest::keyClick(titles.Grid, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier); // play next
    // The queue was b, c with b playing. Title "a" goes in directly behind b and c moves back; the
    // capital shows that b is still the current track.
    EXPECT_EQ(Order(window->Player().Queue), "Bac");
    EXPECT_EQ(window->Player().PlayingTrackInfo().Title, "b");
    QTest::keyClick(titles.Grid, Qt::Key_N, Qt::ControlModifier); // the next track, in the grid as well
    EXPECT_EQ(window->Player().PlayingTrackInfo().Title, "a");
    window->Queue().Grid->setFocus();
    // The same key works with the focus in the queue, and after the inserted "a" it moves on to c.
    QTest::keyClick(window->Queue().Grid, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(window->Player().PlayingTrackInfo().Title, "c");
}

TEST_F(MainWindow, ARefreshScansAgainExactlyTheFoldersThatItEmptied)
{
    const auto window = Open();
    // Op. 27 has a sub-folder, and Op. 28 is its neighbour. The first must be covered by the
    // refresh and the second left alone.
    const QString library = LibraryOfTitles(*window, {{"Beethoven/Op. 27/1.flac", "sonata"},
                                                      {"Beethoven/Op. 27/Bonus/2.flac", "bagatelle"},
                                                      {"Beethoven/Op. 28/1.flac", "pastorale"}});
    // Puts a folder of its own in the stored list of folders to scan. A refresh scans a folder
    // that is not in that list and must leave the list as it found it, which is checked below.
    ASSERT_TRUE(TXMLClassic::WriteScanPathsToXML(ProductName, {Scratch("elsewhere")}, false));
    // Writes the file again with a new title. The library goes on saying "sonata" until the
    // refresh reads the file.
    MakeAudioFile(Scratch("Music/Beethoven/Op. 27/1.flac"), {{etTitle, "moonlight"}});
    // The scan reads the sub-folders as well, so a file gone from one of them loses its title.
    ASSERT_TRUE(QFile::remove(Scratch("Music/Beethoven/Op. 27/Bonus/2.flac")));
    EXPECT_TRUE(window->RefreshFolders({Scratch("Music/Beethoven/Op. 27")}, false, false));
    EXPECT_THAT(Isql(library, "SELECT TITLE FROM TITLES ORDER BY TITLE"),
                testing::ElementsAre("moonlight", "pastorale"));
    EXPECT_EQ(ReadScanPaths(), QStringList{Scratch("elsewhere")});

    // Blanks that end a name are part of it.
    const QString blanks = PutFile(Scratch("Music/Op. 29 /1.flac "));
    // A line may be a folder, a file or a file with a count of duplicates behind it, and the
    // answer is the folder to work on. "/gone/Album /01.flac  (X 2)" loses the count and the file
    // name and becomes "/gone/Album ", with the blank kept. Paths under /gone do not exist, so
    // they have to be resolved from their text alone.
    const std::pair<QString, QString> lines[] = {
        {Scratch("Music/Beethoven/Op. 27"), Scratch("Music/Beethoven/Op. 27")},
        {Scratch("Music/Beethoven/Op. 28/1.flac"), Scratch("Music/Beethoven/Op. 28")},
        {"/gone/Album/01.flac (X 2)", "/gone/Album"},
        {blanks, Scratch("Music/Op. 29 ")},
        {Scratch("Music/Op. 29 "), Scratch("Music/Op. 29 ")},
        {"/gone/Album /01.flac  (X 2)", "/gone/Album "},
    };
    for (const auto& [line, folder] : lines)
        EXPECT_EQ(TConnectDBSKINProtoForm::NormaliseFolders({line}), QStringList{folder});
}

TEST_F(MainWindow, AFolderThatTheSettingsCannotHoldIsNamedAndKeepsItsTitles)
{
    const auto window = Open();
    const QString library = LibraryOfTitles(*window, {{"Live|Studio/1.flac", "pipe"}, {"Bell\aName/1.flac", "bell"}});
    // The box comes before any question, over the titles as they are rather than over panels emptied for the work.
    auto& titles = Child<TTitlesGridPanelFrame>(*window, "TitlesGridPanelPlayerFrame1");
    const QString idle = titles.Grid->EmptyHint();
    QStringList hints;
    // Declared ahead of the assignment because the lambda calls it by reference.
    // SetMessagePresenter returns the presenter that was in place, the fixture's recorder, so each
    // text is passed on to it after the grid's hint at that moment has been noted.
    TMessagePresenter recorder;
    recorder = SetMessagePresenter([&](TMessageKind fKind, const QString& fText) {
        hints << titles.Grid->EmptyHint();
        return recorder(fKind, fText);
    });
    // Puts the fixture's recorder back before the locals that the lambda refers to go out of
    // scope.
    const auto restore = qScopeGuard([&] { SetMessagePresenter(std::move(recorder)); });
    for (const QString& folder : {Scratch("Music/Live|Studio"), Scratch("Music/Bell\aName")}) {
        messages.Texts.clear();
        EXPECT_FALSE(window->DeleteFolders({folder}));
        EXPECT_FALSE(window->RefreshFolders({folder}, false, false));
        EXPECT_FALSE(window->RefreshFolders({folder}, true, false));
        EXPECT_FALSE(window->ImportFolders({folder}));
        // Removing, the two kinds of refresh and importing each refuse the folder, with one
        // message apiece and no further question, which makes four.
        ASSERT_EQ(messages.Texts.size(), 4) << folder.toStdString();
        for (const QString& text : std::as_const(messages.Texts))
            EXPECT_THAT(text.toStdString(), HasSubstr(folder.toStdString() + "\nA folder with \"|\""));
    }
    EXPECT_THAT(Isql(library, "SELECT TITLE FROM TITLES ORDER BY TITLE"), testing::ElementsAre("bell", "pipe"));

    // The same from the menus, with the folder of the track selected in the titles.
    window->RefreshAll();
    titles.Grid->SelectRows({0});
    for (const char* command : {"Refreshlibraryfolders1", "pmDeleteFolders"}) {
        messages.Texts.clear();
        Child<QAction>(*window, command).trigger();
        ASSERT_EQ(messages.Texts.size(), 1) << command;
        EXPECT_THAT(messages.Texts[0].toStdString(), HasSubstr("\nA folder with \"|\""));
    }
    // The grid had its ordinary hint whenever a box appeared, so no command had emptied the titles
    // before refusing.
    EXPECT_THAT(hints, testing::Each(idle));
    EXPECT_THAT(Isql(library, "SELECT TITLE FROM TITLES ORDER BY TITLE"), testing::ElementsAre("bell", "pipe"));
}

TEST_F(MainWindow, RemovingDuplicateEntriesLeavesEachTitleOnceAndTheRestOfTheAlbum)
{
    const auto window = Open();
    const QString library = LibraryOfTitles(*window, {{"Chopin/Op. 27/1.flac", "nocturne 7"},
                                                      {"Chopin/Op. 27/2.flac", "nocturne 8"},
                                                      {"Chopin/Op. 28/1.flac", "prelude"}});
    // Enters the same file a second time under another key. There is still one file on the disk
    // but two rows for it, which is what the command looks for.
    Isql(library, "INSERT INTO TITLES (NDX, FILEDIR, FILENAME, TITLE) SELECT 1000, FILEDIR, FILENAME, "
                  "TITLE FROM TITLES WHERE TITLE = 'nocturne 7'");
    QString shown;
    InNextDialog([&](QDialog& fDialog) {
        shown = Child<QPlainTextEdit>(fDialog, "Memo").toPlainText();
        fDialog.accept();
    });
    Child<QAction>(*window, "mmduplicate").trigger();
    // The path is listed once, with the number of its entries behind it: two rows give "(X 2)".
    EXPECT_EQ(shown, Scratch("Music/Chopin/Op. 27/1.flac") + " (X 2)");
    // "nocturne 8" lies in the same folder as the duplicate and has to survive, so the folder's
    // other titles are not lost while the double entry is removed.
    EXPECT_THAT(Isql(library, "SELECT TITLE FROM TITLES ORDER BY TITLE"),
                testing::ElementsAre("nocturne 7", "nocturne 8", "prelude"));
}

TEST_F(MainWindow, NewFlavorsJoinTheRegisteredOnesAndTheFirstOfThemIsUsed)
{
    const auto window = Open();
    EXPECT_EQ(window->windowTitle(), "QuorlinPlay (Classical)");
    LibraryOfFiles(*window, {{{etTitle, "a"}}});
    window->RefreshAll();
    auto& titles = Child<TTitlesGridPanelFrame>(*window, "TitlesGridPanelPlayerFrame1");
    // The first period that the manual edit offers, of the flavor in use.
    const auto firstPeriod = [&] {
        // The dialog is rejected, so no tag changes. Its tree can still be read afterwards, since
        // the form is found as a child of the window.
        titles.Grid->SelectRows({0});
        InNextDialog([](QDialog& fDialog) { fDialog.reject(); });
        Child<QAction>(*window, "Edittags1").trigger();
        return Child<QTreeWidget>(Child<TEpoquesTreePickForm>(*window, {}), "Tree").topLevelItem(0)->text(0);
    };
    EXPECT_EQ(firstPeriod(), "Medieval");

    InNextDialog([](QDialog& fDialog) { Child<QPushButton>(fDialog, "ButtYes").click(); });
    Child<QAction>(*window, "Unregisternewflavors1").trigger();
    // A star marks the checked flavor, so one comparison covers the names, their order and which
    // of them is in use.
    QStringList captions;
    for (const QAction* item : Child<QMenu>(*window, "Flavors1").actions())
        captions << item->text() + (item->isChecked() ? "*" : "");
    EXPECT_EQ(captions, (QStringList{"Classical", "Jazz*"}));
    EXPECT_EQ(window->windowTitle(), "QuorlinPlay (Jazz)");
    EXPECT_EQ(window->Player().Flavor, ecdjazz);
    EXPECT_EQ(firstPeriod(), "Early jazz");
}

TEST_F(MainWindow, TheTitlesSayWhatHoldsThemBackAndTheirCountLineForgetsAPickThatARefreshDropped)
{
    const auto window = Open();
    LibraryOfTitles(*window, {{"a.flac", "Aria"}, {"b.flac", "Bourrée"}});
    window->RefreshAll();
    auto& titles = Child<TTitlesGridPanelFrame>(*window, "TitlesGridPanelPlayerFrame1");
    const QLabel& count = Child<QLabel>(titles, "LbTotal");
    titles.Grid->SetCurrentRow(0);
    // The click makes a real pick, which setting the current row alone is not relied on to do.
    // Either title may come first, so both are accepted on the count line.
    QTest::mouseClick(titles.Grid->viewport(), Qt::LeftButton, {},
                      titles.Grid->visualRect(titles.Grid->model()->index(0, 1)).center());
    ASSERT_TRUE(titles.HasSelection());
    EXPECT_THAT(count.text().toStdString(), testing::AnyOf("Aria", "Bourrée"));
    window->RefreshAll();
    EXPECT_FALSE(titles.HasSelection());
    // The pick is gone after the refresh, and the line must go back to counting the titles instead
    // of naming the one picked before.
    EXPECT_EQ(count.text(), "All (2 tracks)");

    // While a compaction has closed the tables, the empty grid says so rather than that the library is empty.
    const QString idle = titles.Grid->EmptyHint();
    // Set once and kept: the hint is there just while the tables are closed, and the timer may
    // fire again after they have reopened.
    bool saysCompacting = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        saysCompacting = saysCompacting || titles.Grid->EmptyHint().startsWith("Compacting library…\n");
    });
    watch.start(0);
    Child<QAction>(*window, "mmcompact").trigger();
    watch.stop();
    EXPECT_TRUE(saysCompacting);
    // The special hint must not outlast the operation, or a grid that is empty for another reason
    // would still talk of compacting.
    EXPECT_EQ(titles.Grid->EmptyHint(), idle);
}

TEST_F(MainWindow, ItStartsMaximisedUntilItIsClosedInAWindowOfItsOwnAndThenWhereItWas)
{
    // Shown as the program shows it, in the state that it chose.
    const auto start = [] {
        // Builds the window directly rather than through Open, whose fixed size would hide the
        // state that the window chooses for itself. The signal is connected before show() so that
        // it cannot be missed.
        auto window = std::make_unique<TMainQuorlinPlayForm>();
        bool ready = false;
        QObject::connect(window.get(), &TMainQuorlinPlayForm::Ready, [&] { ready = true; });
        window->show();
        EXPECT_TRUE(WaitUntil([&] { return ready; }));
        return window;
    };
    // The first start has no bounds stored, and a start after closing maximised has none either.
    for (int count = 0; count < 2; ++count) {
        const auto window = start();
        ASSERT_TRUE(window->isMaximized()) << count;
        window->close();
    }
    {
        const auto window = start();
        window->showNormal();
        window->setGeometry(10, 20, 780, 600);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(780, 600); }));
        // The window is minimised when it closes, yet the next start must use the bounds it had
        // before, 780 by 600, and not come up minimised or maximised.
        window->showMinimized(); // closed from the task bar
        window->close();
    }
    const auto window = start();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->size(), QSize(780, 600));
}

TEST_F(MainWindow, LayoutViewsVolumeSkinLanguageAndRecentLibrariesSurviveARestart)
{
    const QString library = PutEmptyLibrary();
    // The first run lives in a lambda that is called on the spot, so its window is closed and
    // destroyed before the second run begins. The order of the panels before any change is all
    // that it hands on.
    const QString defaultOrder = [&] {
        const auto window = Open();
        window->TextReceived(library);
        auto& browser = Child<TSelectionBrowserFrame>(*window, "SelectionBrowserFrame1");
        const QString order = browser.PanelOrderString();
        InNextDialog([](QDialog& fDialog) {
            Child<QComboBox>(fDialog, "CBDEsc").setCurrentText("As it came");
            Child<QPushButton>(fDialog, "ButtYes").click();
        });
        Child<QAction>(*window, "mmSaveView").trigger();
        // Three panels of the user's choice, in the user's order.
        InNextDialog([](QDialog& fDialog) {
            Child<QAction>(fDialog, "Butt2").trigger();
            auto& shown = Child<QListWidget>(fDialog, "LHot");
            // Takes the last shown entry away twice. The count checked after the dialog closes
            // confirms that three panels are left.
            for (int left = 0; left < 2; ++left) {
                shown.setCurrentRow(shown.count() - 1);
                Child<QToolButton>(fDialog, "ButtAdd").click();
            }
            Child<QPushButton>(fDialog, "ButtYes").click();
        });
        Child<QAction>(*window, "ButtColumns").trigger();
        EXPECT_EQ(browser.Layout().VisibleCount, 3);
        auto& titles = Child<TTitlesGridPanelPlayerFrame>(*window, "TitlesGridPanelPlayerFrame1");
        EXPECT_TRUE(titles.Grid->IsColumnVisible(TTitlesGridPanelFrame::TagColumn(etComposer)));
        titles.Grid->SetColumnVisible(TTitlesGridPanelFrame::TagColumn(etComposer), false);
        EXPECT_FALSE(browser.ShowCover());
        Child<QAction>(*window, "SwitchOnOffcovers1").trigger();
        EXPECT_TRUE(browser.ShowCover());
        Child<QAction>(*window, "ButtCoverView").trigger();
        Child<QSlider>(*window->findChild<TGalleryCardFrame*>(), "TbSize").setValue(200);

        Child<QSlider>(*window, "TbVol").setValue(100);
        Child<QComboBox>(*window, "RgLoop").setCurrentIndex(2);
        // Menu items for skins are numbered one higher than their place in SkinNames, so the first
        // skin is mmskin1.
        Child<QAction>(*window, "mmskin" + QString::number(SkinNames().indexOf("DarkRoom") + 1)).trigger();
        Child<QAction>(*window, "mmLanguage1").trigger();
        window->Queue().SetLines(ecdclassical, "NYY@etTitle@etComposer");
        browser.SetFixedPanel(etAlbum);
        auto& splitter = Child<QSplitter>(*window, "cxSplitter1");
        splitter.setSizes({splitter.width() - 500, 500});
        window->close();
        return order;
    }();
    // As a new process would start.
    SetActiveLanguage(TLanguage::English);
    // Language and skin belong to the process and would simply carry over to the next window. Both
    // are set back, so a French menu and a dark skin can come only from the stored settings.
    ApplySkin({});
    ApplyStoredLanguage();
    const auto window = Open();
    EXPECT_EQ(ActiveLanguage(), TLanguage::French);
    EXPECT_EQ(Child<QMenu>(*window, "mmMusic").title(), "&Musique");
    EXPECT_THAT(CaptionsLeftBehind({window.get()}, {"Classical"}), testing::IsEmpty());
    // The slider was set to 100 in the first run, which corresponds to a volume of 0.5 and a tool
    // tip of 50.0%.
    EXPECT_EQ(window->Player().Output().Volume(), 0.5f);
    EXPECT_EQ(Child<QSlider>(*window, "TbVol").toolTip(), "Volume: 50.0%");
    EXPECT_EQ(Child<QComboBox>(*window, "RgLoop").currentIndex(), 2);
    EXPECT_TRUE(IsDarkSkin());
    EXPECT_TRUE(Child<QAction>(*window, "mmskin" + QString::number(SkinNames().indexOf("DarkRoom") + 1)).isChecked());
    EXPECT_THAT(Status(*window).toStdString(), HasSubstr(library.toStdString()));
    EXPECT_EQ(window->Queue().Lines(ecdclassical), "NYY@etTitle@etComposer");
    // The splitter was given 500 for this side. The tolerance of 10 allows for its handle and for
    // rounding in the layout.
    EXPECT_NEAR(Child<QWidget>(*window, "LMDSimplePanel1").width(), 500, 10);
    EXPECT_EQ(Child<QMenu>(*window, "Recent1").actions().value(0)->text(), library);

    auto& browser = Child<TSelectionBrowserFrame>(*window, "SelectionBrowserFrame1");
    EXPECT_EQ(browser.FixedPanel(), etAlbum);
    EXPECT_EQ(browser.Layout().VisibleCount, 3);
    EXPECT_EQ(browser.PanelOrderString(), "etArtist;etAlbumArtists;etGenre");
    // The first three tags come before etInstruments in the enumeration and are the panels that
    // were kept. The last two must be hidden. Asking relative to the window judges each panel's
    // own setting, whether or not the window itself is showing.
    for (const TEnumTags tag : {etArtist, etAlbumArtists, etGenre, etInstruments, etEpoque})
        EXPECT_EQ(browser.Panel(tag)->isVisibleTo(window.get()), tag < etInstruments) << EnumTagName(tag).toStdString();
    EXPECT_FALSE(Child<TTitlesGridPanelPlayerFrame>(*window, "TitlesGridPanelPlayerFrame1")
                     .Grid->IsColumnVisible(TTitlesGridPanelFrame::TagColumn(etComposer)));
    EXPECT_TRUE(browser.ShowCover());
    EXPECT_TRUE(Child<QAction>(*window, "SwitchOnOffcovers1").isChecked());
    Child<QAction>(*window, "ButtCoverView").trigger();
    EXPECT_EQ(Child<QSlider>(*window->findChild<TGalleryCardFrame*>(), "TbSize").value(), 200);
    Child<QAction>(*window, "ButtCoverView").trigger();
    InNextDialog([](QDialog& fDialog) {
        auto& views = Child<QListWidget>(fDialog, "LLLabels");
        ASSERT_EQ(views.count(), 1);
        EXPECT_EQ(views.item(0)->text(), "As it came");
        Child<QPushButton>(fDialog, "ButtYes").click();
    });
    Child<QAction>(*window, "mmRecoverView").trigger();
    // The view was saved before the panels were changed, so recovering it brings back the order of
    // the very first start, across the restart.
    EXPECT_EQ(browser.PanelOrderString(), defaultOrder);
    // The language is shared by the whole process, so it is set back for the tests that follow.
    SetActiveLanguage(TLanguage::English);
}

TEST_F(MainWindow, FilesMovedByTheCopyWizardOfTheTitlesOrOfTheQueueTakeTheirNewPathsInTheLibrary)
{
    const auto window = Open();
    const QString library =
        LibraryOfTitles(*window, {{"a.flac", "Adagio"}, {"b.flac", "Allegro"}, {"c.flac", "Presto"}});
    window->RefreshAll();
    const auto moveTo = [](const QString& fFolder) {
        // The folder is captured by value because the handler runs when the wizard opens, after
        // moveTo has returned and its argument is gone.
        InNextDialog([fFolder](QDialog& fWizard) {
            Child(fWizard, "ButtNext").click();
            Child<QLineEdit>(fWizard, "edDestinationpath").setText(fFolder);
            for (const char* button : {"RGChoice0", "ButtNext", "RGAction1", "ButtFinish"})
                Child(fWizard, button).click();
        });
    };
    // Joins folder and file name into one path and sorts by title, so the three results stay in
    // the order Adagio, Allegro, Presto wherever the files lie.
    const auto stored = [&] { return Isql(library, "SELECT FILEDIR || '/' || FILENAME FROM TITLES ORDER BY TITLE"); };

    auto& titles = Child<TTitlesGridPanelPlayerFrame>(*window, "TitlesGridPanelPlayerFrame1");
    titles.Grid->SelectRows({0, 1});
    moveTo(Scratch("Moved"));
    titles.CopyFiles();
    EXPECT_THAT(stored(),
                testing::ElementsAre(Scratch("Moved/a.flac"), Scratch("Moved/b.flac"), Scratch("Music/c.flac")));

    window->Player().AddFilesToQueue({Scratch("Music/c.flac")});
    moveTo(Scratch("Queued"));
    Child<QAction>(*window, "acCopyQueue").trigger();
    EXPECT_THAT(stored(),
                testing::ElementsAre(Scratch("Moved/a.flac"), Scratch("Moved/b.flac"), Scratch("Queued/c.flac")));
    // The queue holds paths of its own, so it has to learn the new one as well; otherwise its
    // entry would point to a file that has moved away.
    EXPECT_EQ(window->Player().Queue.CollectAllFileNames(), QStringList{Scratch("Queued/c.flac")});
    // The library's paths are checked against the disk too, which shows that the files were moved
    // and not just renamed in the tables.
    for (const QString& path : stored())
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(titles.PanelRecordCount(), 3);
}

} // namespace quorlin::test
