/*
 * Drives the main-window base class, its commands, file drops, recent-files menu and progress
 * display with real Qt events on widgets of the test's own. Each test builds its own window or
 * menu, acts on it through keys, clicks or sent events, then reads back what is visible, stored or
 * counted. State that outlives one object, such as the settings file and the stop flag, is checked
 * by building a second object or by looking after the scope has ended.
 */
#include "support/UDialogDriver.h"
#include "support/UTestSupport.h"

#include "foundation/UFirstStart.h"
#include "foundation/ui/UCheckListForm.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UDroppedFiles.h"
#include "foundation/ui/ULoopInteruptionForm.h"
#include "foundation/ui/UMainFormBaseClass.h"
#include "foundation/ui/URecentMenuClass.h"

#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace quorlin {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct TWindow : TMainFormBase
{
    TWindow() : TMainFormBase(TProgram::Tagger, std::make_unique<TQuorlinSettings>()) { AddLanguageMenu(); }
};

void InstallSettings()
{
    // The folder has to be there first, since QFile::copy creates none, and it does not overwrite
    // a file that already exists.
    PrepareDataFolder();
    QFile::copy(ProgramSettingsFile(TProgram::Tagger), TXMLIO::XMLSettingsFileName());
}

} // namespace

TEST(MainWindow, NothingStartsOrClosesDuringALongOperation)
{
    InstallSettings();
    TWindow window;
    int started = 0, stopped = 0;
    auto* button = new QPushButton(&window);
    QObject::connect(button, &QPushButton::clicked, [&] { ++started; });
    QAction* scan = AddCommand(&window, {.Name = "scan", .Shortcut = {"Ctrl+S"}, .Checked = false}, [&] { ++started; });
    AddCommand(&window, {.Name = "stop", .Shortcut = {"Ctrl+P"}, .WhileBusy = true}, [&] { ++stopped; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Closing comes last, because a window that had closed could no longer take the keys and the
    // click. Outside an operation one run adds 3 to started (trigger, Ctrl+S, button) and 1 to
    // stopped.
    const auto tryEverything = [&] {
        scan->trigger();
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        QTest::mouseClick(button, Qt::LeftButton);
        window.close();
    };
    {
        const TLongOperation busy;
        tryEverything();
        // Only the WhileBusy command got through, so stopped is 1. The checkable action must not
        // have flipped its mark either, although trigger() was called on it.
        EXPECT_EQ(std::tuple(started, stopped, scan->isChecked(), window.isVisible()), std::tuple(0, 1, false, true));

        TCheckListForm question(&window); // what the operation itself asks stays usable
        question.Chk->AddLine("Bach", false);
        // Has to be arranged before ShowModal, which does not return until the dialog is closed.
        InNextDialog([](QDialog& fDialog) { Child<QAction>(fDialog, "ButtAll").trigger(); });
        question.ShowModal();
        EXPECT_EQ(question.Chk->ChkValue(), 1);
    }
    // The question took the activation, and shortcuts reach only the active window.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    tryEverything();
    EXPECT_EQ(std::tuple(started, stopped, window.isVisible()), std::tuple(3, 2, false));
}

TEST(MainWindow, ClosingKeepsLanguageSizeAndTheStoredLibrary)
{
    InstallSettings();
    TWindow window;
    window.show();
    window.resize(500, 400);
    Child<QAction>(window, "mmLanguage1").trigger();
    EXPECT_EQ(Child<QAction>(window, "mmLanguage1").isChecked(), true);
    // Written while the window is open, so the check after closing shows that the window does not
    // put another value over it.
    ASSERT_TRUE(WriteXMLSettingValue("database//filename", "/music/QUORLIN.FDB"));
    window.close();
    EXPECT_EQ(ReadXMLSettingValue("lng"), "2");
    EXPECT_EQ(ReadXMLSettingValue("database//filename"), "/music/QUORLIN.FDB");
    // A second window, never shown, takes its size from what the first one stored on closing.
    EXPECT_EQ(TWindow().size(), QSize(500, 400));
}

TEST(MainWindow, DroppedPathsArriveWholeAndAreNeverMoved)
{
    // The folder part alone is 24 × 42 = 1008 characters, so a path cut to a shorter buffer would
    // no longer match.
    const QString deep = PutFile(Scratch(QString("folder with a long name/").repeated(42) + "a.flac"));
    QWidget window;
    QStringList dropped;
    AcceptDroppedFiles(window, [&](const QStringList& fPaths) { dropped = fPaths; });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(deep), QUrl::fromLocalFile(Scratch("gone")), QUrl("http://example.org/")});
    // Shift asks for a move and the source offers one, yet the drop has to end as a copy, or the
    // source might delete its files.
    QDragEnterEvent enter({}, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QDropEvent drop({}, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&window, &enter);
    QApplication::sendEvent(&window, &drop);
    ASSERT_TRUE(WaitUntil([&] { return !dropped.isEmpty(); }));
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_THAT(CollectDroppedFiles(dropped, false), ElementsAre(deep));
    EXPECT_TRUE(CollectDroppedFiles(dropped, true).isEmpty());
}

TEST(MainWindow, ADroppedNameThatIsNotUtf8IsNamedAndLeftOut)
{
    const QString good = PutFile(Scratch("a.flac"));
    QWidget window;
    QStringList dropped;
    TMessageRecorder messages;
    AcceptDroppedFiles(window, [&](const QStringList& fPaths) { dropped = fPaths; });
    // As many as the box shows, as the scanner's list does.
    QList<QUrl> urls{QUrl::fromLocalFile(good)};
    // F8 and E1 are not valid UTF-8 here, so the names are built from encoded bytes, which a
    // QString could not carry. Of the 21 bad names the message lists 20, then an ellipsis.
    for (int number = 1; number <= 21; ++number)
        urls.append(QUrl::fromEncoded(QUrl::fromLocalFile(Scratch()).toEncoded() + "Dvo%F8%E1k" +
                                      QByteArray::number(number) + ".flac"));
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter({}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDropEvent drop({}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &enter);
    QApplication::sendEvent(&window, &drop);
    ASSERT_TRUE(WaitUntil([&] { return !dropped.isEmpty(); }));
    EXPECT_THAT(dropped, ElementsAre(good));
    ASSERT_EQ(messages.Texts.size(), 1);
    const std::string text = messages.Texts[0].toStdString();
    EXPECT_THAT(text, HasSubstr("not valid UTF-8"));
    EXPECT_THAT(text, HasSubstr(Scratch("Dvo\uFFFD\uFFFDk20.flac\n…").toStdString()));
    EXPECT_THAT(text, testing::Not(HasSubstr("k21.flac")));
}

TEST(MainWindow, RecentFilesAreKeptAndLeaveOtherItemsAlone)
{
    QMenu menu;
    menu.addAction("Other");
    auto* recent = new TRecentMenu("QuorlinLib", &menu);
    recent->OnClick = [&](const QString& fFile) { recent->AddItem(fFile); };
    // Five entries are kept and the empty name adds none: "/0" drops out and "/R&B" is the oldest,
    // hence last. Its ampersand is doubled in the label only, as Qt takes a single one for a
    // mnemonic.
    for (const char* file : {"/0", "/R&B", "/2", "/3", "/4", "/5", ""})
        recent->AddItem(file);
    EXPECT_EQ(menu.actions().last()->text(), "/R&&B");
    // OnClick adds the file again, which moves it to the front instead of listing it twice.
    // Without "/3" four entries remain, and "Other" makes five actions.
    menu.actions().last()->trigger();
    EXPECT_TRUE(recent->RemoveItem("/3"));
    EXPECT_EQ(menu.actions().size(), 5);
    EXPECT_THAT((new TRecentMenu("QuorlinLib", &menu))->Items(), ElementsAre("/R&B", "/5", "/4", "/2"));

    recent->SetShowFullPath(false);
    EXPECT_EQ(menu.actions().last()->text(), "2") << "the entries are built anew, with the names alone";
    recent->SetMaxItems(2);
    QMenu other;
    EXPECT_THAT(TRecentMenu("QuorlinLib", &other).Items(), ElementsAre("/R&B", "/5"))
        << "the oldest are dropped and stored";
    // A limit of 0 still keeps the newest entry.
    recent->SetMaxItems(0);
    EXPECT_THAT(recent->Items(), ElementsAre("/R&B"));
}

TEST(Progress, CancelStopsTheLoopAndTheScopeCleansUp)
{
    QWidget owner;
    int cancels = 0;
    {
        const TProgressScope outer(&owner, "Writing", [&] { ++cancels; });
        QLabel& status = Child<QLabel>(owner, "LBstatus");
        {
            const TProgressScope inner(&owner, "Reading");
            // The loop ends only through Cancel, and the click waits until the status shows the
            // name with its markup escaped. The next Step then returns false.
            for (int number = 1; inner.Step("/music/<b>.flac", number); ++number) {
                if (status.text().contains("&lt;b&gt;.flac"))
                    Child(owner, "ButtCancel").click();
            }
        }
        // The inner scope has no cancel callback, so the click reached the outer one's. The stop
        // flag outlasts the inner scope, so that the outer work can stop too, and is cleared when
        // the outer scope ends.
        EXPECT_EQ(cancels, 1);
        EXPECT_TRUE(TLoopInteruptionForm::GetStop());
        EXPECT_EQ(status.window()->windowTitle(), "Writing");
        EXPECT_FALSE(status.isVisible());
    }
    EXPECT_FALSE(TLongOperation::IsRunning() || TLoopInteruptionForm::GetStop() || QApplication::overrideCursor());
}

} // namespace quorlin
