// What a collector does with the suite, through the real programs on a desktop of their own, checked by witnesses
// that share no code with the suite: isql-fb for the library, mutagen for tags, ALSA's capture for the sound.
#include "journeys/UDesktop.h"
#include "support/UAudioFixtures.h"
#include "support/USoundCaptureClass.h"
#include "support/UTestLibrary.h"

#include "platform/desktop/UFolders.h"

namespace quorlin::test {

namespace {

const QString LibManagerTitle = ".* - Quorlin Library Manager";

/// Starts the library manager for the first time, and leaves its main window with the keyboard.
QString FirstStartOfLibManager(TDesktop& fDesktop)
{
    fDesktop.Start(TProgram::LibManager);
    fDesktop.Answer(fDesktop.WaitForWindow("Select a language"), {"Return"});
    // The welcome assistant comes in a window of the program's own name.
    fDesktop.Answer(fDesktop.WaitForWindow("Quorlin Library Manager"), {"Escape"});
    return fDesktop.WaitForWindow(LibManagerTitle);
}

/// A library that the collector made in the library manager, and the player that shows it.
struct TStudio
{
    QString Music = QDir::homePath() + "/Music/";
    QString Aria;
    QString Library;
    QString Manager;
    QString Player;
};

/// Two tracks in the music folder; then, in the library manager, a new library filled with that folder and played.
void CreateLibraryAndOpenItInThePlayer(TDesktop& fDesktop, TStudio& fStudio)
{
    fStudio.Aria = MakeAudioFile(fStudio.Music + "Bach/Goldberg/01 Aria.flac",
                                 {{etTitle, "Aria"}, {etComposer, "Bach"}, {etAlbum, "Goldberg"}}, {}, 4);
    MakeAudioFile(fStudio.Music + "Bach/Goldberg/02 Variatio 1.flac",
                  {{etTitle, "Variatio 1"}, {etComposer, "Bach"}, {etAlbum, "Goldberg"}}, {}, 4);
    fStudio.Manager = FirstStartOfLibManager(fDesktop);

    // File, Create a new library: a name in place of the one proposed, then the file through the save box, which
    // opens where the proposed library would go.
    fDesktop.Press(fStudio.Manager, {"alt+f", "Down", "Down", "Return"});
    const QString creation = fDesktop.WaitForWindow("Create a new library");
    fDesktop.Press(creation, {"ctrl+a"});
    fDesktop.Type(creation, "Classique");
    fDesktop.Press(creation, {"Tab", "space"});
    const QString fileBox = fDesktop.WaitForWindow("Library location \\(path\\) and file name");
    fDesktop.Press(fileBox, {"ctrl+a"});
    fDesktop.Type(fileBox, fStudio.Music + "Classique");
    fDesktop.Press(fileBox, {"Return"});
    ASSERT_TRUE(fDesktop.WaitWhileShown("Library location \\(path\\) and file name"));
    fDesktop.Press(creation, {"shift+Tab", "Return"});
    fStudio.Library = fStudio.Music + "QUORLINCLASSIQUE.FDB";
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(fStudio.Library); }, JourneyDeadline))
        << fDesktop.Titles().toStdString();

    // Yes to importing now; the music folder is the one in sight, and goes to the list through its pop-up menu.
    fDesktop.Answer(fDesktop.WaitForWindow("Quorlin Lib Manager"), {"shift+Tab", "space"});
    fDesktop.Answer(fDesktop.WaitForWindow("Select directories and audio formats"),
                    {"Menu", "Down", "Return", "Return"});
    // Yes to building from scratch, maybe to keeping the music folder as the library's, and to playing the library.
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const QString& question : fDesktop.Windows("Confirm"))
                fDesktop.Answer(question, {"alt+y"});
            return !fDesktop.Windows("QuorlinPlay.*").isEmpty() || fDesktop.ShowsErrorBox();
        },
        JourneyDeadline))
        << fDesktop.Titles().toStdString();
    fStudio.Player = fDesktop.WaitForWindow("QuorlinPlay.*");
    fStudio.Manager = fDesktop.WaitForWindow(LibManagerTitle);
    EXPECT_FALSE(fDesktop.ShowsErrorBox()) << fDesktop.Titles().toStdString();
    // The manager's connection and the player's.
    ASSERT_TRUE(WaitUntil([&] { return OtherAttachments(fStudio.Library) == 2; }, JourneyDeadline));
}

/// Plays the first title of the grid below the player's browser, with Play now, and waits until it is heard.
void PlayFirstTitle(TDesktop& fDesktop, const TStudio& fStudio, const TSoundCapture& fSound)
{
    // The grid may still be loading on a busy machine, and then the click finds no title yet.
    ASSERT_TRUE(WaitUntil(
        [&] {
            fDesktop.Click(fStudio.Player, 300, 547);
            fDesktop.Press(fStudio.Player, {"ctrl+y"});
            return WaitUntil([&] { return fSound.Heard() > 44'100; }, std::chrono::seconds(5));
        },
        JourneyDeadline))
        << fDesktop.Titles().toStdString();
}

} // namespace

TEST(CollectorJourney, CreatesALibraryInTheManagerFillsItAndPlaysItInThePlayer)
{
    TSoundCapture sound(TSoundCapture::TDevice::Paced);
    TDesktop desktop;
    TStudio studio;
    ASSERT_NO_FATAL_FAILURE(CreateLibraryAndOpenItInThePlayer(desktop, studio));

    EXPECT_EQ(Isql(studio.Library, "SELECT TITLE || '|' || FILEDIR || '|' || FILENAME FROM TITLES ORDER BY TITLE"),
              QStringList({"Aria|" + studio.Music + "Bach/Goldberg|01 Aria.flac",
                           "Variatio 1|" + studio.Music + "Bach/Goldberg|02 Variatio 1.flac"}));
    ASSERT_NO_FATAL_FAILURE(PlayFirstTitle(desktop, studio, sound));
    PostEvent(studio.Library, "STOP");
    const QList<qint32> heard = TrimSilence(sound.Take());
    EXPECT_EQ(heard.mid(0, 1000), TrimSilence(DecodedSamples(studio.Aria)).mid(0, 1000));
    EXPECT_FALSE(desktop.ShowsErrorBox()) << desktop.Titles().toStdString();
}

TEST(CollectorJourney, CompactsTheLibraryInTheManagerWhileThePlayerPlaysFromIt)
{
    TSoundCapture sound(TSoundCapture::TDevice::Paced);
    TDesktop desktop;
    TStudio studio;
    ASSERT_NO_FATAL_FAILURE(CreateLibraryAndOpenItInThePlayer(desktop, studio));
    ASSERT_NO_FATAL_FAILURE(PlayFirstTitle(desktop, studio, sound));
    const QStringList titles = Isql(studio.Library, "SELECT TITLE || '|' || FILENAME FROM TITLES ORDER BY 1");

    // File, Compact library. The copy that the library is restored from lives only while the compaction runs, and
    // stays behind when the restore fails, as it does while the player keeps the library open.
    const QString copy = InternetCacheFolder() + "QUORLINCLASSIQUE.FBK";
    desktop.Press(studio.Manager, {"alt+f", "Down", "Down", "Down", "Down", "Return"});
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(copy); }, JourneyDeadline)) << desktop.Titles().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return !QFile::exists(copy); }, JourneyDeadline)) << desktop.Titles().toStdString();
    EXPECT_TRUE(WaitUntil([&] { return OtherAttachments(studio.Library) == 2; }, JourneyDeadline));
    EXPECT_FALSE(desktop.ShowsErrorBox()) << desktop.Titles().toStdString();
    EXPECT_EQ(Isql(studio.Library, "SELECT TITLE || '|' || FILENAME FROM TITLES ORDER BY 1"), titles);

    // The player listens to the library again: it stops, and plays once more, when another program says so.
    PostEvent(studio.Library, "STOP");
    EXPECT_FALSE(TrimSilence(sound.Take()).isEmpty());
    PostEvent(studio.Library, "PLAY");
    EXPECT_TRUE(WaitUntil([&] { return sound.Heard() > 44'100; }, JourneyDeadline));
    PostEvent(studio.Library, "STOP");
    EXPECT_EQ(TrimSilence(sound.Take()).mid(0, 1000), TrimSilence(DecodedSamples(studio.Aria)).mid(0, 1000));
}

} // namespace quorlin::test
