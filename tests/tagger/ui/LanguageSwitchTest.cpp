#include "support/ULanguageCheck.h"
#include "support/UProgramWindows.h"

#include "platform/widgets/UTranslationLinkClass.h"
#include "tagger/ui/UMainForm.h"

#include <QTabBar>
#include <QTabWidget>

namespace quorlin::test {
namespace {

using testing::IsEmpty;

TEST(TaggerLanguage, EveryOpenWindowSwitchesToFrenchAndBack)
{
    PrepareTagger();
    for (int number = 1; number <= 3; ++number)
        MakeAudioFile(Scratch("music/Gilels/Sonatas/0%1.flac").arg(number),
                      {{etTrackNumber, QString::number(number)}, {etTitle, "Sonata"}, {etAlbum, "Sonatas"}});
    SetScanFolders({Scratch("music")});
    TMessageRecorder messages;
    const TTranslationLink link;

    const std::pair<const char*, std::function<void(TMainForm&)>> states[] = {
        {"as it starts", [](TMainForm&) {}},
        {"with files in the grid",
         [](TMainForm& fWindow) { Child<QAction>(fWindow, "acPopulateLastChoice").trigger(); }},
        {"on its last tabs",
         [](TMainForm& fWindow) {
             for (QTabWidget* tabs : fWindow.findChildren<QTabWidget*>())
                 tabs->setCurrentIndex(tabs->count() - 1);
         }},
    };
    for (const auto& [state, steps] : states) {
        const auto window = ShowMainWindow<TMainForm>(std::make_unique<TMainForm>(false), &TMainForm::IsReady);
        steps(*window);
        for (const TLanguage language : {TLanguage::French, TLanguage::English}) {
            ChooseLanguage(*window, language);
            // The flavor and the periods of the reference data are named by their files, and go into tags as they are.
            EXPECT_THAT(CaptionsLeftBehind({window.get()}, {"Classical"}), IsEmpty()) << state;
            EXPECT_THAT(MenusSharingAKey(*window), IsEmpty()) << state;
            EXPECT_THAT(CommandsSharingAShortcut(*window), IsEmpty()) << state;
            EXPECT_THAT(CutCaptionsOnEveryPage(*window), IsEmpty()) << state;
            // The album sources and the help beside the grid show all their tabs, none behind a scroll arrow.
            const auto& sources = Child<QTabWidget>(*window, "PCService");
            EXPECT_GE(sources.tabBar()->width(), sources.tabBar()->sizeHint().width()) << state;
            EXPECT_EQ(Child<QAction>(*window, "acExit").shortcut(), QKeySequence("Ctrl+Q")) << state;
        }
        messages.Answer = mrNo; // the grid is not saved
        window->close();
    }
}

} // namespace
} // namespace quorlin::test
