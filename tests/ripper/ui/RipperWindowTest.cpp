/*
 * Drives the ripper's main window through its commands and dialogs, with a disc image to read
 * from, and checks what arrives in the grid, on disk, in the library and in the recorded messages.
 * The fixture prepares the ripper but opens no window: its tests call Start themselves, once the
 * settings or files that the window is to find are in place. Steps for a dialog are registered
 * before the command that opens it, because the command does not return until the dialog is done.
 * The last test does without the fixture, since it needs a machine with no disc at all.
 */
#include "albums/UDiscFiles.h"
#include "foundation/UFirstStart.h"
#include "foundation/UMyXMLClass.h"
#include "library/ULibraryTemplate.h"
#include "ripper/UQuorlinSettingsRipperClass.h"
#include "ripper/ui/UMainRipperForm.h"
#include "ripper/ui/UTagFilesFrame.h"
#include "support/UDialogDriver.h"
#include "support/UDiscImage.h"
#include "support/ULoopbackServerClass.h"
#include "support/UProgramWindows.h"
#include "support/UTestLibrary.h"
#include "tagio/UXMLAudioClass.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTabWidget>

namespace quorlin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RipperWindow : public testing::Test
{
protected:
    void SetUp() override { PrepareRipper(); }

    // Opens the window, or closes it and opens a new one, which is how a test checks what outlasts
    // a session. The old window is destroyed before the new one is created, so there are never
    // two. The grid may be read only after the wait, as the tracks are not there at once.
    void Start()
    {
        if (Window)
            Window->close();
        Window.reset();
        Window = TMainRipperForm::Create();
        Window->show();
        ASSERT_TRUE(WaitUntil([&] { return TracksLoaded(*Window); }));
    }

    TTrackGridFrame& Grid() const { return Child<TTrackGridFrame>(*Window, {}); }
    void Click(const char* fCommand) const { Child<QAction>(*Window, fCommand).trigger(); }
    void ShowRippingTab() const { Child<QTabWidget>(*Window, "PC").setCurrentIndex(1); }

    // Takes one value for each row, in the order of the rows: fValues is indexed by row, so a list
    // shorter than the grid would be read past its end. The disc has three tracks, hence the lists
    // of three.
    void Set(TEnumTags fTag, const QStringList& fValues) const
    {
        Grid().Store->ChangeRows(Grid().Table.AllRows(),
                                 [&](int fRow, TAudioDataWrite& fRecord) { fRecord.Modify(fTag, fValues[fRow]); });
    }

    QStringList Column(TEnumTags fTag) const
    {
        QStringList values;
        for (const TTrackRow& row : Grid().Table.Rows())
            values.append(row[fTag]);
        return values;
    }

    const TDiscImage Image;
    TMessageRecorder Messages;
    // Declared last so that it is destroyed first, while the image and the message recorder still
    // exist.
    std::unique_ptr<TMainRipperForm> Window;
};

TEST_F(RipperWindow, AnAlbumFromTheServerIsRippedIntoTheLibrary)
{
    // The id follows from the rest of the query. The tracks start at 150, 450 and 900 frames,
    // which at 75 a second is 2, 6 and 12 seconds; the digits add up to 2 + 6 + 1 + 2 = 11, or 0b.
    // The disc ends at 22 seconds, 20 after the first track, or 0014, and has 03 tracks. The
    // closing & keeps a longer number that begins with 22 from matching. Any other request gets
    // the titles.
    TLoopbackServer server([](const TServedRequest& fRequest) {
        return TLoopbackServer::Answer(
            fRequest.Target.contains("cddb+query+0b001403+3+150+450+900+22&")
                ? "200 classical 0b001403 Gilels / Sonatas\r\n"
                : "210 ok\nDTITLE=Gilels / Sonatas\nTTITLE0=Un\nTTITLE1=Deux\nTTITLE2=Trois\n.\n");
    });
    ASSERT_TRUE(WriteXMLSettingValue("services//cddb//server", server.Url()) &&
                WriteXMLSettingValue("services//cddb//email", "a@b.org"));
    Start();
    EXPECT_THAT(Column(etTitle), ElementsAre("Allegro", "Adagio", "Track03"));
    // The same command unloads and loads: this click empties the grid, the next one reads the disc
    // again.
    Click("ButtLoadEject");
    EXPECT_THAT(Column(etTitle), IsEmpty());
    Click("ButtLoadEject");
    Child<QAction>(Child<QWidget>(*Window, "WEBFrameFreeDB"), "CopyTracks1").trigger();
    EXPECT_THAT(Column(etTitle), ElementsAre("Un", "Deux", "Trois"));

    // What is excluded is the second track of the disc, whatever its number.
    Set(etTrackNumber, {"2", "3", "1"});
    ShowRippingTab();
    // Rows count from 0, so this is Deux, which now has number 3, while Un has number 2. An
    // exclusion by number would drop Un and fail the checks below.
    Child<TGroupingGrid>(*Window, "RipGrid").SetCurrentRow(1);
    Click("ButtExclude");
    const QString library = PutEmptyLibrary();
    Child<QLineEdit>(*Window, "EdLibrary").setText(library);
    Click("ButtFinish");

    EXPECT_THAT(Messages.Texts, ElementsAre("Ripping completed!\nDo you want to add this CD to a library now?"));
    EXPECT_THAT(FolderEntries(Scratch("music/Sonatas")), ElementsAre("Trois.flac", "Un.flac"));
    // Samples counts the disc's tracks from 0, so Trois is 2 although its number is now 1.
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole audio.
    EXPECT_TRUE(TDiscImage::Decoded(Scratch("music/Sonatas/Trois.flac")) == Image.Samples(2));
    EXPECT_THAT(Isql(library, "SELECT TITLE FROM TITLES ORDER BY 1"), ElementsAre("Trois", "Un"));
    EXPECT_THAT(Column(etTitle), IsEmpty());

    // WAV files reach the library only when asked. A file that exists is a warning, and the rip goes on.
    Click("ButtLoadEject");
    Child<QComboBox>(*Window, "LAudioFormats").setCurrentIndex(easwav);
    PutFile(Scratch("music/Sonatas/Un.wav"), "earlier");
    // Forgets the question of the first rip, so that the count below covers the second rip alone.
    Messages.Texts.clear();
    Click("ButtFinish");
    ASSERT_EQ(Messages.Texts.size(), 1);
    EXPECT_THAT(Messages.Texts[0].toStdString(), HasSubstr("already exist"));
    EXPECT_TRUE(TDiscImage::Decoded(Scratch("music/Sonatas/Un.wav")) == Image.Samples(0));
    // Deux is there this time: its title outlasted the reload, its exclusion did not.
    EXPECT_THAT(FolderEntries(Scratch("music/Sonatas")),
                ElementsAre("Deux.wav", "Trois.flac", "Trois.wav", "Un.flac", "Un.wav"));
    // Still the two titles of the first rip; the command below adds the three WAV files, which
    // makes five.
    EXPECT_THAT(Isql(library, "SELECT COUNT(*) FROM TITLES"), ElementsAre("2"));
    Click("ButtAddTolib");
    EXPECT_THAT(Isql(library, "SELECT TITLE FROM TITLES ORDER BY 1"),
                ElementsAre("Deux", "Trois", "Trois", "Un", "Un"));
}

TEST_F(RipperWindow, ANewLibraryReplacesAnOldOneOnlyWhole)
{
    Start();
    const QString old = PutFile(Scratch("QUORLINOLD.FDB"), "earlier library");
    const QString index = PutFile(Scratch("QUORLINOLD.db3"), "its index");
    const auto create = [&] {
        // Registered first, since the click below stays inside the file dialog until these steps
        // accept it.
        InNextDialog([&](QDialog& fDialog) {
            auto& files = dynamic_cast<QFileDialog&>(fDialog);
            files.selectFile(old);
            fDialog.accept();
        });
        Click("mmCreatenew");
    };

    const QString libraryTemplate = LibraryTemplateFile();
    // Without its template the library cannot be made, which forces the failure that the old file
    // has to survive.
    ASSERT_TRUE(QFile::rename(libraryTemplate, libraryTemplate + ".away"));
    create();
    // Put back before the checks, because the second attempt needs it.
    ASSERT_TRUE(QFile::rename(libraryTemplate + ".away", libraryTemplate));
    EXPECT_EQ(FileBytes(old), "earlier library");
    EXPECT_THAT(Messages.Texts.last().toStdString(), HasSubstr(old.toStdString()));
    EXPECT_EQ(Child<QLineEdit>(*Window, "EdLibrary").text(), "");

    create();
    EXPECT_TRUE(FileBytes(old) == FileBytes(libraryTemplate));
    // Holds if the old index is gone as well as if a new one has taken its place; only the old
    // content is wrong beside a new library.
    EXPECT_FALSE(QFile::exists(index) && FileBytes(index) == "its index");
    EXPECT_EQ(Child<QLineEdit>(*Window, "EdLibrary").text(), old);
}

TEST_F(RipperWindow, EditsComeBackOnTheirTracksAndNeverReachAnotherDiscsFile)
{
    Start();
    // Two tracks share number 7, so the edits can only come back correctly if they are kept by
    // position on the disc and not by number.
    Set(etTrackNumber, {"7", "7", "1"});
    Set(etTitle, {"Un", "Deux", "Trois"});
    Start();
    EXPECT_THAT(Column(etTrackNumber), ElementsAre("7", "7", "1"));
    EXPECT_THAT(Column(etTitle), ElementsAre("Un", "Deux", "Trois"));

    // Another disc comes into the drive behind the program's back.
    PutFile(Scratch("image/disc.cue"), FileBytes(Scratch("image/disc.cue")).replace("00:10:00", "00:11:00"));
    ShowRippingTab();
    Click("ButtFinish");
    EXPECT_THAT(Messages.Texts.join('\n').toStdString(), HasSubstr("not the one in the grid"));
    Click("ButtLoadEject");
    Window->close();
    // The third track now starts at 11 seconds instead of 10, which gives the disc another id. A
    // single file, named by the first id, shows that neither the unloading nor the closing saved
    // the old edits under the new one.
    EXPECT_THAT(FolderEntries(RipDataDirectory()), ElementsAre("0b001403.xml"));
    EXPECT_TRUE(FileBytes(DiscFileName(TDiscImage::DiscId)).contains("Trois"));
}

TEST_F(RipperWindow, DataThatDoesNotFitChangesNothing)
{
    // Cut off in the middle and stored under the disc's own name before the window opens, so that
    // loading the disc meets it.
    const QString file = PutFile(DiscFileName(TDiscImage::DiscId), "<root><tracks>");
    Start();
    EXPECT_EQ(FileBytes(file + ".damaged"), "<root><tracks>");

    // Two records for a disc of three tracks: they are refused as a whole, not applied to the
    // first two rows.
    Child<TTagFilesFrame>(*Window, {}).Disc.ReadTracksFromSearchServices(TXMLAudio::TracksToXML({{}, {}}), AllTags);
    EXPECT_EQ(Messages.Texts.last(), "The number of tracks do not match");
    EXPECT_THAT(Column(etTitle), ElementsAre("Allegro", "Adagio", "Track03"));
}

TEST_F(RipperWindow, DuringARipOnlySkipAndCancelAct)
{
    Start();
    ShowRippingTab();
    // These steps run while the click on ButtFinish below has not yet returned, so the commands in
    // them arrive in the middle of the rip. The stop comes last, as it ends the dialog.
    InNextDialog([&](QDialog& fStatus) {
        Click("ButtLoadEject");
        Click("ButtFinish");
        EXPECT_FALSE(Window->close());
        Child(fStatus, "ButtStopx").click();
    });
    Click("ButtFinish");
    // Exactly one message and a grid that is still full show that neither command did anything
    // during the rip.
    EXPECT_THAT(Messages.Texts, ElementsAre("Ripping process aborted"));
    EXPECT_EQ(Column(etTitle).size(), 3);
}

TEST(RipperWithoutDrive, SaysSoAndEnds)
{
    // Linux names CD drives sr0, sr1 and so on. With a real drive the message under test would not
    // appear.
    if (!QDir("/sys/block").entryList({"sr*"}, QDir::Dirs).isEmpty())
        GTEST_SKIP() << "This machine has a CD drive";
    const TMessageRecorder messages;
    EXPECT_EQ(TMainRipperForm::Create(), nullptr);
    // Fatal, because the lines below read the first message.
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(messages.Texts[0].startsWith("No CD drives found\n\n"));
    EXPECT_THAT(messages.Texts[0].toStdString(), HasSubstr("then start the ripper again"));
}

} // namespace
} // namespace quorlin::test
