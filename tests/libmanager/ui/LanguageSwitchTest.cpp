/*
 * Checks that open windows of the library manager follow a change of language or palette while
 * they are on screen. The main test puts a fresh main window into one state after another,
 * switches it to French and back to English, and inspects captions, menu keys, shortcuts and cut
 * texts after both switches. The others follow the wizard's page text, the colours of the wizard
 * and status panel, and the width of the command tabs. The wizard is reached through
 * TWizDevexHtmlForm::Instance(), which the tests share, and language and skin outlast a window, so
 * each test closes or restores what it changed.
 */
#include "support/ULanguageCheck.h"
#include "support/UProgramWindows.h"

#include "browser/ui/URootPanelFrame.h"
#include "libmanager/UDMWiz.h"
#include "libmanager/ui/UAllDataFrame.h"
#include "libmanager/ui/UMainLibMgrForm.h"
#include "libmanager/ui/UWizHtmlForm.h"
#include "platform/widgets/USkins.h"
#include "platform/widgets/UTranslationLinkClass.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>

namespace quorlin::test {
namespace {

using testing::IsEmpty;

TEST(LibManagerLanguage, EveryOpenWindowSwitchesToFrenchAndBack)
{
    PrepareLibManager();
    ASSERT_TRUE(WriteXMLSettingValue("database//filename", PutEmptyLibrary()));
    PutTwoComposersFolders(Scratch("Music"));
    MakeAudioFile(Scratch("Music/Anonymous.flac"), {{etTitle, "Chant"}});
    TMessageRecorder messages;
    const TTranslationLink link;
    // A failed ASSERT in these lambdas leaves just the lambda; the test is marked as failed but
    // goes on with its checks.
    const auto fill = [](TMainLibMgrForm& fWindow) {
        ASSERT_TRUE(TXMLClassic::WriteScanPathsToXML(ProductName, {Scratch("Music")}, true));
        fWindow.ActOnSwitch("-R");
    };

    // Each entry pairs a text for the failure output with the steps that bring a new window into
    // that state.
    const std::pair<const char*, std::function<void(TMainLibMgrForm&)>> states[] = {
        {"with an empty library", [](TMainLibMgrForm&) {}},
        {"with its logs after a refresh", fill},
        {"viewing all the data",
         [&](TMainLibMgrForm& fWindow) {
             fill(fWindow);
             Child<QAction>(fWindow, "acViewData").trigger();
             // Makes the panels current one after another, so that the switch meets tabs that have
             // already been shown and not just the first.
             for (const TEnumTags tag : TAllDataFrame::TabTags())
                 Child<QTabWidget>(fWindow.AllData(), "PCAllData").setCurrentWidget(&fWindow.AllData().Panel(tag));
         }},
        {"on its last tabs",
         [](TMainLibMgrForm& fWindow) {
             for (QTabWidget* tabs : fWindow.findChildren<QTabWidget*>())
                 tabs->setCurrentIndex(tabs->count() - 1);
         }},
        {"with the wizard",
         [](TMainLibMgrForm& fWindow) {
             Child<QAction>(fWindow, "acWizard").trigger();
             ASSERT_TRUE(WaitUntil([] { return TWizDevexHtmlForm::Instance() != nullptr; }));
         }},
    };
    for (const auto& [state, steps] : states) {
        const auto window = ShowMainWindow(std::make_unique<TMainLibMgrForm>(amInstalled));
        steps(*window);
        QApplication::processEvents();
        // English comes second, so the same checks also prove that nothing French is left behind
        // on the way back.
        for (const TLanguage language : {TLanguage::French, TLanguage::English}) {
            ChooseLanguage(*window, language);
            // Takes the top-level widgets of the application, not just the main window, so the
            // wizard's window is checked as well.
            EXPECT_THAT(CaptionsLeftBehind(QApplication::topLevelWidgets(), {"Classical", "Quorlin Library"}),
                        IsEmpty())
                << state;
            EXPECT_THAT(MenusSharingAKey(*window), IsEmpty()) << state;
            EXPECT_THAT(CommandsSharingAShortcut(*window), IsEmpty()) << state;
            EXPECT_THAT(CutCaptionsOnEveryPage(*window), IsEmpty()) << state;
            EXPECT_EQ(Child<QAction>(*window, "acExit").shortcut(), QKeySequence("Ctrl+Q")) << state;
        }
        // The wizard is a window of its own. Left open, it would satisfy the next test's wait for
        // an instance at once, with an old wizard.
        if (TWizDevexHtmlForm::Instance())
            TWizDevexHtmlForm::Instance()->close();
    }
}

TEST(LibManagerLanguage, TheWizardsPagesFollowASwitch)
{
    PrepareLibManager();
    const auto window = ShowMainWindow(std::make_unique<TMainLibMgrForm>(amInstalled));
    Child<QAction>(*window, "acWizard").trigger();
    ASSERT_TRUE(WaitUntil([] { return TWizDevexHtmlForm::Instance() != nullptr; }));
    const auto firstPage = [] { return Child<QTextBrowser>(*TWizDevexHtmlForm::Instance(), "Lab0").toPlainText(); };
    // The stored HTML goes through a QTextDocument so that both sides of the comparison are plain
    // text produced by Qt in the same way. The connection is checked with EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    const auto storedPage = [](const QString& fLanguage) {
        TDMWiz data;
        EXPECT_TRUE(data.Connect(WizardDatabaseFile()));
        QTextDocument page;
        page.setHtml(data.Body(fLanguage, "LIB", 0));
        return page.toPlainText();
    };
    EXPECT_EQ(firstPage(), storedPage("EN"));
    ChooseLanguage(*window, TLanguage::French);
    EXPECT_EQ(firstPage(), storedPage("FR"));
    // If both languages held the same text, the comparisons around the switch would pass even when
    // the page did not change.
    EXPECT_NE(storedPage("FR"), storedPage("EN"));
    ChooseLanguage(*window, TLanguage::English);
    EXPECT_EQ(firstPage(), storedPage("EN"));
    TWizDevexHtmlForm::Instance()->close();
}

TEST(LibManagerLanguage, TheWizardAndTheStatusPanelTakeTheColoursOfANewPalette)
{
    PrepareLibManager();
    // Applied before the window exists, so that the wizard and the status panel are first built
    // with these colours and must drop them later.
    ApplySkin(" darkside"); // a palette that sets every colour
    const auto window = ShowMainWindow(std::make_unique<TMainLibMgrForm>(amInstalled));
    Child<QAction>(*window, "acWizard").trigger();
    ASSERT_TRUE(WaitUntil([] { return TWizDevexHtmlForm::Instance() != nullptr; }));
    const QWidget& page = Child<QTextBrowser>(*TWizDevexHtmlForm::Instance(), "Lab0");
    const QLabel& status = Child<QLabel>(*window, "LBstatus"); // its first word in the link colour
    for (const QString& skin : {QString(), QString("DarkRoom")}) {
        ApplySkin(skin);
        QApplication::processEvents();
        for (const auto role : {QPalette::Base, QPalette::Text, QPalette::Link})
            EXPECT_EQ(page.palette().color(role), QApplication::palette().color(role)) << skin.toStdString() << role;
        // The label carries its link colour as a name such as #rrggbb inside its own text, which a
        // new palette does not alter by itself. The text must therefore have been written again
        // after the skin changed.
        EXPECT_THAT(status.text().toStdString(),
                    testing::HasSubstr(QApplication::palette().color(QPalette::Link).name().toStdString()));
    }
    TWizDevexHtmlForm::Instance()->close();
    // The palette belongs to the application, so it is put back for the tests that follow.
    ApplySkin({});
}

TEST(LibManagerLanguage, TheCommandTabsStayWholeAtTheSmallestSizeAfterASwitch)
{
    PrepareLibManager();
    const TTranslationLink link;
    const auto window = ShowMainWindow(std::make_unique<TMainLibMgrForm>(amInstalled));
    ChooseLanguage(*window, TLanguage::French); // its captions are longer
    // The smallest size is asked for after the switch, so that it is worked out from the French
    // captions.
    window->resize(window->minimumSizeHint());
    QApplication::processEvents();
    for (const char* name : {"PCCentre", "PCMain"}) {
        const QTabBar& bar = *Child<QTabWidget>(*window, name).tabBar();
        // The last tab ends furthest to the right, so it stands for the whole row. In a bar 400
        // pixels wide a right edge at 399 passes, while one at 430 would mean that tabs are cut or
        // have to be scrolled.
        EXPECT_LE(bar.tabRect(bar.count() - 1).right(), bar.width()) << name << " " << bar.tabText(0).toStdString();
    }
    ChooseLanguage(*window, TLanguage::English);
}

} // namespace
} // namespace quorlin::test
