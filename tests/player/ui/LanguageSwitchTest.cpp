/*
 * Switches the main window to French and back to English in four states and looks for captions
 * left behind, clashing menu keys and shortcuts, and cut texts. Each state gets a window of its
 * own, while the library is shared, so withLibrary imports only when the titles are not there yet.
 * English comes second on purpose of the round trip: a text that changes once but does not return
 * is found as well.
 */
#include "support/ULanguageCheck.h"
#include "support/UProgramWindows.h"
#include "support/USoundCaptureClass.h"

#include "platform/widgets/UTranslationLinkClass.h"
#include "player/ui/UMainQuorlinPlayForm.h"
#include "player/ui/queue/UPlayerFrame.h"

namespace quorlin::test {
namespace {

using testing::IsEmpty;

TEST(PlayerLanguage, EveryOpenWindowSwitchesToFrenchAndBack)
{
    PrepareProgram(TProgram::Player);
    QStringList files;
    for (const char* title : {"Kyrie", "Gloria"})
        files.append(MakeAudioFile(Scratch(QString("Music/Bach/%1.flac").arg(title)),
                                   {{etTitle, title}, {etComposer, "Bach"}, {etAlbum, "Mass"}}, {}, 2));
    // Has no composer or album and is not put in the queue; it is the third title in the library.
    MakeAudioFile(Scratch("Music/Anonymous.flac"), {{etTitle, "Chant"}});
    TMessageRecorder messages;
    const TSoundCapture sound{TSoundCapture::TDevice::Paced};
    const TTranslationLink link;
    const QString library = PutEmptyLibrary();
    const auto withLibrary = [&](TMainQuorlinPlayForm& fWindow) {
        fWindow.TextReceived(library);
        // Three titles mean that an earlier state has imported the folder, and refreshing the
        // panels is enough.
        if (Isql(library, "SELECT COUNT(*) FROM TITLES") == QStringList{"3"}) {
            fWindow.RefreshAll();
        } else {
            messages.Answer = mrYes;
            // In a lambda, ASSERT ends only the lambda; the checks for this state still run.
            ASSERT_TRUE(fWindow.ImportFolders({Scratch("Music")}));
        }
        fWindow.Player().AddFilesToQueue(files);
    };

    const std::pair<const char*, std::function<void(TMainQuorlinPlayForm&)>> states[] = {
        {"without a library", [](TMainQuorlinPlayForm&) {}},
        {"with a library and a queue", withLibrary},
        {"in the artwork view",
         [&](TMainQuorlinPlayForm& fWindow) {
             withLibrary(fWindow);
             Child<QAction>(fWindow, "ButtCoverView").trigger();
         }},
        {"with the mini player",
         [&](TMainQuorlinPlayForm& fWindow) {
             withLibrary(fWindow);
             fWindow.setWindowState(Qt::WindowMinimized);
         }},
    };
    // The window's commands that act on the titles grid or the browser, whose own commands of the same keys win there.
    const QList<std::pair<QString, QString>> sameCommands = {
        {"Edittags1", "mManualy"},
        {"InvokeQuorlintaggerselectedfolders1", "InvokeQuorlintagger1"},
        {"Copyorconvertfiles1", "Copyfiles1"},
        {"Undo1", "Undoedit1"},
        {"mmDeleteFolder", "pmDeleteFolders"},
        {"mmClearplayingqueue2", "RandomErase"},
        {"mmAppendtoplayingqueue2", "RandomAppend"},
    };
    for (const auto& [state, steps] : states) {
        const auto window = ShowMainWindowUntil(std::make_unique<TMainQuorlinPlayForm>(), &TMainQuorlinPlayForm::Ready);
        steps(*window);
        QApplication::processEvents();
        // The order matters, since the window starts the next state's comparison only after both
        // switches have been checked.
        for (const TLanguage language : {TLanguage::French, TLanguage::English}) {
            ChooseLanguage(*window, language);
            // The flavor is named by its file.
            EXPECT_THAT(CaptionsLeftBehind(QApplication::topLevelWidgets(), {"Classical"}), IsEmpty()) << state;
            EXPECT_THAT(MenusSharingAKey(*window), IsEmpty()) << state;
            EXPECT_THAT(CommandsSharingAShortcut(*window, sameCommands), IsEmpty()) << state;
            // The mini player state minimizes the main window, so its pages are not measured
            // there; the other checks still apply.
            if (!window->isMinimized()) {
                EXPECT_THAT(CutCaptionsOnEveryPage(*window), IsEmpty()) << state;
            }
            // The shortcut for quitting must not be translated along with the caption.
            EXPECT_EQ(Child<QAction>(*window, "acExit").shortcut(), QKeySequence("Ctrl+Q")) << state;
        }
    }
}

} // namespace
} // namespace quorlin::test
