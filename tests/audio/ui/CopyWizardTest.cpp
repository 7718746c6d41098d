/*
 * Drives the copy wizard through its real buttons and checks the messages, the resulting files and
 * the page it stands on. The steps are registered with InNextDialog first and run once ShowModal
 * opens the dialog, so a test's checks on the wizard sit inside the callback and those on its
 * results after it. OnLastPage covers the way to the last page for tests that only care about the
 * run itself.
 */
#include "audio/ui/UFileManagerCopyWizForm.h"
#include "support/UAudioFixtures.h"
#include "support/UDialogDriver.h"
#include "support/UTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace quorlin;
using namespace quorlin::test;
using testing::HasSubstr;

namespace {

void Click(QDialog& fWizard, const QStringList& fButtons)
{
    for (const QString& name : fButtons)
        Child(fWizard, name).click();
}

/// Runs the steps on the last page, with "out" as the destination.
void OnLastPage(const QStringList& fInputs, const std::function<void(QDialog&)>& fSteps, bool fPlaying = false)
{
    TFileManagerCopyWizForm wizard(nullptr);
    wizard.CB_IsPlaying = [fPlaying] { return fPlaying; };
    wizard.aFM.LoadFromStrings(fInputs);
    wizard.SetLastCopyConvertPath(Scratch("out"));
    // Has to come before ShowModal, which keeps control until the dialog is closed.
    InNextDialog([&](QDialog& fWizard) {
        Click(fWizard, {"ButtNext", "RGChoice0", "ButtNext"});
        fSteps(fWizard);
    });
    wizard.ShowModal();
}

} // namespace

TEST(CopyWizard, LeadsRelativeInputsToTheirDestination)
{
    PutFile(Scratch("Music/Album/a.flac"), "audio");
    const TMessageRecorder messages;
    TFileManagerCopyWizForm wizard(nullptr);
    wizard.aFM.AddInput("Album/a.flac");
    InNextDialog([](QDialog& fWizard) {
        EXPECT_TRUE(Child<QLabel>(fWizard, "LBTitle").text().endsWith(" (1 file)"));
        Child<QLineEdit>(fWizard, "Edbase").setText(Scratch("Music"));
        // The third Next is refused because no destination is set, so the wizard stays on page 3
        // and the first of the two messages appears.
        Click(fWizard, {"ButtNext", "ButtNext", "ButtNext"});
        EXPECT_EQ(Child<QLabel>(fWizard, "Lbnavigation").text(), "3 out of 4");
        Child<QLineEdit>(fWizard, "edDestinationpath").setText(Scratch("Out"));
        Click(fWizard, {"ButtNext", "RGAction1", "ButtFinish"});
        EXPECT_TRUE(fWizard.isVisible());
    });
    wizard.ShowModal();
    EXPECT_EQ(messages.Texts, QStringList({"Target directory is empty", "Done!"}));
    EXPECT_EQ(FileBytes(Scratch("Out/Album/a.flac")), "audio");
    // RGAction1 moves the file: it arrives below Out with its relative path, and the source is
    // gone.
    EXPECT_FALSE(QFile::exists(Scratch("Music/Album/a.flac")));
}

TEST(CopyWizard, NamesTheFileAtWhichASafeRunEnds)
{
    const TMessageRecorder messages;
    OnLastPage({PutFile(Scratch("bad.flac"), "no audio"), MakeAudioFile(Scratch("good.flac"))}, [](QDialog& fWizard) {
        Click(fWizard, {"RGAction2", "ButtFinish"});
        EXPECT_EQ(Child<QListWidget>(fWizard, "PL").count(), 1);
    });
    // The error is the only message, so a run that ends early must not report "Done!" as well.
    EXPECT_EQ(messages.Kinds, QList({TMessageKind::Error}));
    EXPECT_THAT(messages.Texts.last().toStdString(), HasSubstr("bad.flac could not be converted to mp3"));
}

TEST(CopyWizard, ConvertsAtTheFirstExecuteAndWarnsOnlyWhileSomethingPlays)
{
    for (const bool playing : {false, true}) {
        const TMessageRecorder messages;
        // The flag becomes 0 or 1 in the path, which gives each round a source folder of its own.
        const QString source = MakeAudioFile(Scratch("%1/a.flac").arg(playing));
        OnLastPage(
            {source},
            [](QDialog& fWizard) {
                Click(fWizard, {"RGAction2", "ButtFinish"});
                EXPECT_TRUE(fWizard.isVisible());
            },
            playing);
        const QStringList warning{"Due to a high demand on system resources converting\n"
                                  "during playback might cause the audio to stutter.\n"
                                  "If you are listening better stop and come back."};
        EXPECT_EQ(messages.Texts, (playing ? warning : QStringList()) + QStringList{"Done!"}) << playing;
        EXPECT_TRUE(QFile::exists(Scratch("out/a.mp3"))) << playing;
        // Both rounds write the same name, so a leftover file would let the second one pass
        // without converting.
        QFile::remove(Scratch("out/a.mp3"));
    }
}

TEST(CopyWizard, TakesOnlyStopWhileItRuns)
{
    const TFakeProgram endlessEncoder("lame", "exec sleep 60");
    const TMessageRecorder messages;
    OnLastPage({MakeAudioFile(Scratch("a.flac"))}, [](QDialog& fWizard) {
        // Set before the click on ButtFinish, because that click returns only when the run is
        // over; the timer fires in the middle of it.
        QTimer::singleShot(100, &fWizard, [&fWizard] {
            // Cancel, a second Finish, Escape and closing the window must all do nothing during
            // the run.
            Click(fWizard, {"ButtCancel", "ButtFinish"});
            QTest::keyClick(&Child(fWizard, "ButtStop"), Qt::Key_Escape);
            fWizard.close();
            EXPECT_TRUE(fWizard.isVisible());
            QTest::mouseClick(&Child(fWizard, "ButtStop"), Qt::LeftButton);
        });
        Click(fWizard, {"RGAction2", "ButtFinish"});
    });
    EXPECT_EQ(messages.Texts, QStringList{"The procedure was stopped"});
    // A stopped run leaves no partial file behind.
    EXPECT_EQ(FolderEntries(Scratch("out")), QStringList());
}
