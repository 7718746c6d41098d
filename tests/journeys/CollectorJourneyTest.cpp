// What a collector does with the suite, through the real programs on a desktop of their own, checked by witnesses
// that share no code with the suite: isql-fb for the library, mutagen for tags, ALSA's capture for the sound.
#include "journeys/UDesktop.h"
#include "support/UAudioFixtures.h"
#include "support/USoundCaptureClass.h"
#include "support/UTestLibrary.h"

namespace quorlin::test {

namespace {

const QString LibManagerTitle = ".* - Quorlin Library Manager";

/// Starts the library manager for the first time, and leaves its main window with the keyboard.
QString FirstStartOfLibManager(TDesktop& fDesktop)
{
    fDesktop.Start(TProgram::LibManager);
    fDesktop.Press(fDesktop.WaitForWindow("Select a language"), {"Return"});
    // The welcome assistant comes in a window of the program's own name.
    fDesktop.Press(fDesktop.WaitForWindow("Quorlin Library Manager"), {"Escape"});
    EXPECT_TRUE(fDesktop.WaitWhileShown("Quorlin Library Manager"));
    return fDesktop.WaitForWindow(LibManagerTitle);
}

} // namespace

TEST(CollectorJourney, CreatesALibraryInTheManagerFillsItAndPlaysItInThePlayer)
{
    TSoundCapture sound(TSoundCapture::TDevice::Paced);
    // The save box and the folder tree open in the music folder.
    const QString music = QDir::homePath() + "/Music/";
    const QString aria = MakeAudioFile(music + "Bach/Goldberg/01 Aria.flac",
                                       {{etTitle, "Aria"}, {etComposer, "Bach"}, {etAlbum, "Goldberg"}}, {}, 4);
    MakeAudioFile(music + "Bach/Goldberg/02 Variatio 1.flac",
                  {{etTitle, "Variatio 1"}, {etComposer, "Bach"}, {etAlbum, "Goldberg"}}, {}, 4);
    TDesktop desktop;
    const QString manager = FirstStartOfLibManager(desktop);

    // File, Create a new library: a name, then the file through the save box, which opens in the music folder.
    desktop.Press(manager, {"alt+f", "Down", "Down", "Return"});
    const QString creation = desktop.WaitForWindow("Create a new library");
    desktop.Type(creation, "Classique");
    desktop.Press(creation, {"Tab", "space"});
    const QString fileBox = desktop.WaitForWindow("Library location \\(path\\) and file name");
    desktop.Type(fileBox, "Classique");
    desktop.Press(fileBox, {"Return"});
    ASSERT_TRUE(desktop.WaitWhileShown("Library location \\(path\\) and file name"));
    desktop.Press(creation, {"shift+Tab", "Return"});
    const QString library = music + "QUORLINCLASSIQUE.FDB";
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(library); }, JourneyDeadline)) << desktop.Titles().toStdString();

    // Yes to importing now; the music folder is the one in sight, and goes to the list through its pop-up menu.
    const QString notice = desktop.WaitForWindow("Quorlin Lib Manager");
    desktop.Press(notice, {"shift+Tab", "space"});
    const QString scan = desktop.WaitForWindow("Select directories and audio formats");
    desktop.Press(scan, {"Menu", "Down", "Return", "Return"});
    // Yes to building from scratch, to keeping the music folder as the library's, and to playing the library.
    for (int question = 0; question < 3; ++question)
        desktop.Press(desktop.WaitForWindow("Confirm"), {"alt+y"});
    const QString player = desktop.WaitForWindow("QuorlinPlay.*");
    EXPECT_FALSE(desktop.ShowsErrorBox()) << desktop.Titles().toStdString();

    EXPECT_EQ(Isql(library, "SELECT TITLE || '|' || FILEDIR || '|' || FILENAME FROM TITLES ORDER BY TITLE"),
              QStringList({"Aria|" + music + "Bach/Goldberg|01 Aria.flac",
                           "Variatio 1|" + music + "Bach/Goldberg|02 Variatio 1.flac"}));
    // The manager's connection and the player's.
    ASSERT_TRUE(WaitUntil([&] { return OtherAttachments(library) == 2; }, JourneyDeadline));

    // The first title of the grid below the browser, then Play now.
    desktop.Click(player, 300, 547);
    desktop.Press(player, {"ctrl+y"});
    ASSERT_TRUE(WaitUntil([&] { return sound.Heard() > 44'100 * 8; }, JourneyDeadline)) << desktop.Titles().toStdString();
    PostEvent(library, "STOP");
    const QList<qint32> heard = TrimSilence(sound.Take());
    EXPECT_EQ(heard.mid(0, 1000), TrimSilence(DecodedSamples(aria)).mid(0, 1000));
    EXPECT_FALSE(desktop.ShowsErrorBox()) << desktop.Titles().toStdString();
}

} // namespace quorlin::test
