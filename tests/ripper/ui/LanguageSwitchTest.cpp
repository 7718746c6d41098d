/*
 * Switches a loaded ripper window to French and back to English in three different states. After
 * each switch it checks that no caption of the other language is left, that menu keys and
 * shortcuts do not clash, that no caption is cut and that Ctrl+Q is still the key to exit. Each
 * state gets a window of its own, so the tabs that one state selects cannot influence the next.
 * The state's name is streamed into the expectations to tell which round failed.
 */
#include "support/UDiscImage.h"
#include "support/ULanguageCheck.h"
#include "support/UProgramWindows.h"

#include "platform/widgets/UTranslationLinkClass.h"
#include "ripper/ui/UMainRipperForm.h"

#include <QTabWidget>

namespace quorlin::test {
namespace {

using testing::IsEmpty;

TEST(RipperLanguage, EveryOpenWindowSwitchesToFrenchAndBack)
{
    const TDiscImage image;
    PrepareRipper(PutEmptyLibrary());
    TMessageRecorder messages;
    const TTranslationLink link;

    const std::pair<const char*, std::function<void(TMainRipperForm&)>> states[] = {
        {"with the disc's tracks", [](TMainRipperForm&) {}},
        {"on the tab of the rip",
         [](TMainRipperForm& fWindow) { Child<QTabWidget>(fWindow, "PC").setCurrentIndex(1); }},
        {"on its last tabs",
         [](TMainRipperForm& fWindow) {
             for (QTabWidget* tabs : fWindow.findChildren<QTabWidget*>())
                 tabs->setCurrentIndex(tabs->count() - 1);
         }},
    };
    for (const auto& [state, steps] : states) {
        const auto window = ShowMainWindow<TMainRipperForm>(
            TMainRipperForm::Create(), [](TMainRipperForm& fWindow) { return TracksLoaded(fWindow); });
        steps(*window);
        // Lets events still queued by the change of tab run before the language changes.
        QApplication::processEvents();
        // French comes first because tests start in English; the second round then checks captions
        // that have already been replaced once.
        for (const TLanguage language : {TLanguage::French, TLanguage::English}) {
            ChooseLanguage(*window, language);
            EXPECT_THAT(CaptionsLeftBehind(QApplication::topLevelWidgets(), {"Classical"}), IsEmpty()) << state;
            EXPECT_THAT(MenusSharingAKey(*window), IsEmpty()) << state;
            EXPECT_THAT(CommandsSharingAShortcut(*window), IsEmpty()) << state;
            EXPECT_THAT(CutCaptionsOnEveryPage(*window), IsEmpty()) << state;
            EXPECT_EQ(Child<QAction>(*window, "acExit").shortcut(), QKeySequence("Ctrl+Q")) << state;
        }
        messages.Answer = mrNo;
        window->close();
    }
}

} // namespace
} // namespace quorlin::test
