// What a collector does with the suite, through the real programs on a desktop of their own, checked by witnesses
// that share no code with the suite: isql-fb for the library, mutagen for tags, ALSA's capture for the sound.
#include "journeys/UDesktop.h"
#include "support/UAudioFixtures.h"
#include "support/UDiscImage.h"
#include "support/USoundCaptureClass.h"
#include "support/UTestLibrary.h"

#include "foundation/UDMTrans.h"
#include "platform/desktop/UFolders.h"

namespace quorlin::test {

namespace {

const QString LibManagerTitle = ".* - Quorlin Library Manager";

/// The first row of the titles grid below the player's browser, in the player's first window: the panels take a
/// little over half the height above it.
constexpr int FirstTitleX = 300;
constexpr int FirstTitleY = 500;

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
    /// As the files give it.
    QString Composer = "Bach";
    QString Aria;
    QString Library;
    QString Manager;
    QString Player;
};

/// Two tracks in the music folder; then, in the library manager, a new library filled with that folder and played.
void CreateLibraryAndOpenItInThePlayer(TDesktop& fDesktop, TStudio& fStudio)
{
    fStudio.Aria = MakeAudioFile(fStudio.Music + "Bach/Goldberg/01 Aria.flac",
                                 {{etTitle, "Aria"}, {etComposer, fStudio.Composer}, {etAlbum, "Goldberg"}}, {}, 4);
    MakeAudioFile(fStudio.Music + "Bach/Goldberg/02 Variatio 1.flac",
                  {{etTitle, "Variatio 1"}, {etComposer, fStudio.Composer}, {etAlbum, "Goldberg"}}, {}, 4);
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
    const QString folders = fDesktop.WaitForWindow("Select directories and audio formats");
    fDesktop.Press(folders, {"Menu", "Down", "Return"});
    // A key pressed while the pop-up menu closes may be lost.
    ASSERT_TRUE(WaitUntil(
        [&] {
            fDesktop.Press(folders, {"Return"});
            return WaitUntil([&] { return !fDesktop.Windows(".*").contains(folders); }, std::chrono::seconds(5));
        },
        JourneyDeadline))
        << fDesktop.Titles().toStdString();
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
            fDesktop.Click(fStudio.Player, FirstTitleX, FirstTitleY);
            fDesktop.Press(fStudio.Player, {"ctrl+y"});
            return WaitUntil([&] { return fSound.Heard() > 44'100; }, std::chrono::seconds(5));
        },
        JourneyDeadline))
        << fDesktop.Titles().toStdString();
}

/// Gives the main window of a program started for the first time, once it has been given the language; throws
/// TJourneyStopped when none comes.
QString FirstStart(TDesktop& fDesktop, TProgram fProgram, const QString& fTitlePattern)
{
    fDesktop.Start(fProgram);
    QString window;
    if (!WaitUntil(
            [&] {
                for (const QString& question : fDesktop.Windows("Select a language"))
                    fDesktop.Answer(question, {"Return"});
                return !(window = fDesktop.Windows(fTitlePattern).value(0)).isEmpty();
            },
            JourneyDeadline))
        throw TJourneyStopped("no window " + fTitlePattern.toStdString() +
                              " among: " + fDesktop.Titles().toStdString());
    return window;
}

/// Repeats the command until the window that it opens is there: a window just shown may not yet take it.
QString OpenWith(TDesktop& fDesktop, const std::function<void()>& fCommand, const QString& fTitlePattern)
{
    QString opened;
    if (!WaitUntil(
            [&] {
                fCommand();
                return WaitUntil([&] { return !(opened = fDesktop.Windows(fTitlePattern).value(0)).isEmpty(); },
                                 std::chrono::seconds(5));
            },
            JourneyDeadline))
        throw TJourneyStopped("no window " + fTitlePattern.toStdString() +
                              " among: " + fDesktop.Titles().toStdString());
    return opened;
}

/// Waits until a program takes commands again: keys pressed while it is at work, such as reading its grid, are not
/// taken, and a command whose first keys were lost would act on something else. The probe opens a window with the
/// title only once the program is idle; it is closed at once.
void WaitUntilTakingCommands(TDesktop& fDesktop, const std::function<void()>& fProbe, const QString& fTitlePattern)
{
    fDesktop.Answer(OpenWith(fDesktop, fProbe, fTitlePattern), {"Escape"});
}

/// Opens the tag editor on the folders of the titles chosen with the keys in the player, past its tip; gives its
/// window.
QString OpenTagEditorFromThePlayer(TDesktop& fDesktop, const TStudio& fStudio, const QStringList& fKeys)
{
    const QString tip = OpenWith(
        fDesktop,
        [&] {
            fDesktop.Click(fStudio.Player, FirstTitleX, FirstTitleY);
            fDesktop.Press(fStudio.Player, fKeys);
        },
        "Loading Quorlin Tagger");
    fDesktop.Answer(tip, {"Return"});
    const QString tagger = fDesktop.WaitForWindow("Quorlin Tagger \\(.*\\)");
    // The tag editor reads its grid first: Show/hide columns opens only then.
    WaitUntilTakingCommands(
        fDesktop,
        [&] {
            for (const QString& box : fDesktop.Windows("Information"))
                fDesktop.Answer(box, {"Return"});
            fDesktop.Press(tagger, {"ctrl+h"});
        },
        QRegularExpression::escape(TDMTrans::strgsChkSelectCol()));
    return tagger;
}

/// Selects every row of the tag editor's grid, then gives the command with the keys; gives the window it opens.
QString OnEveryRow(TDesktop& fDesktop, const QString& fTagger, const QStringList& fKeys, const QString& fTitlePattern)
{
    return OpenWith(
        fDesktop,
        [&] {
            for (const QString& box : fDesktop.Windows("Information"))
                fDesktop.Answer(box, {"Return"});
            fDesktop.Click(fTagger, 400, 91);
            fDesktop.Press(fTagger, QStringList{"ctrl+a"} + fKeys);
        },
        fTitlePattern);
}

/// Reloads the player, queues its titles as it shows them, then File, Playlists, Save as playlist; gives its lines.
QStringList SaveShownTitlesAsPlaylist(TDesktop& fDesktop, const TStudio& fStudio)
{
    fDesktop.Press(fStudio.Player, {"F5"});
    // The player reads the library again first: the information of its first title, named by its file, comes only
    // then.
    WaitUntilTakingCommands(
        fDesktop,
        [&] {
            fDesktop.Click(fStudio.Player, FirstTitleX, FirstTitleY);
            fDesktop.Press(fStudio.Player, {"ctrl+m"});
        },
        QRegularExpression::escape(fStudio.Music + "Bach/Goldberg/") + ".*\\.flac");
    fDesktop.Click(fStudio.Player, FirstTitleX, FirstTitleY);
    fDesktop.Press(fStudio.Player, {"ctrl+a", "ctrl+l", "alt+f", "Return", "Return"});
    const QString fileBox = fDesktop.WaitForWindow("Save as playlist");
    const QString playlist = fStudio.Music + "Goldberg.m3u";
    fDesktop.Press(fileBox, {"ctrl+a"});
    fDesktop.Type(fileBox, playlist);
    fDesktop.Press(fileBox, {"Return"});
    fDesktop.Answer(fDesktop.WaitForWindow("Information"), {"Return"});
    return QString::fromUtf8(FileBytes(playlist)).split("\r\n", Qt::SkipEmptyParts);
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

// The player hands the folder of its titles to the tag editor, which spells the composer as the reference data does
// and brings the library up to date; reloaded, the player shows the new spelling, here in the playlist of its queue.
TEST(CollectorJourney, CleansThePlayersFoldersInTheTagEditorAndThePlayerShowsItAfterItsReload)
{
    TSoundCapture sound(TSoundCapture::TDevice::Paced);
    TDesktop desktop;
    TStudio studio;
    studio.Composer = "beethoven";
    ASSERT_NO_FATAL_FAILURE(CreateLibraryAndOpenItInThePlayer(desktop, studio));

    // Edit, Invoke the tag editor on the selected folders, after a tip.
    const QString tagger = OpenTagEditorFromThePlayer(desktop, studio, {"alt+e", "Down", "Down", "Down", "Return"});

    // Quorlin Clean of every row, with the settings kept and the columns that it proposes.
    const QString settings = OnEveryRow(desktop, tagger, {"ctrl+m"}, "Quorlin Tagger");
    desktop.Answer(settings, {"Return"});
    desktop.Answer(desktop.WaitForWindow("Check columns to clean from reference database"), {"Return"});
    const QString cleaned = "Beethoven, Ludwig van (1770-1827)";
    // The rows are written in turn: the library is refreshed once the last has been.
    const QStringList files{studio.Aria, studio.Music + "Bach/Goldberg/02 Variatio 1.flac"};
    const auto composers = [&] {
        QStringList found;
        for (const QString& file : files)
            found += MutagenTags(file).value("COMPOSER");
        return found;
    };
    ASSERT_TRUE(WaitUntil(
        [&] {
            return composers() == QStringList{cleaned, cleaned};
        },
        JourneyDeadline))
        << composers().join('|').toStdString();

    // Library, Refresh all tracks in a library: the one that the player named.
    desktop.Press(tagger, {"alt+l", "Return"});
    desktop.Answer(desktop.WaitForWindow("Confirm"), {"alt+y"});
    ASSERT_TRUE(WaitUntil(
        [&] { return Isql(studio.Library, "SELECT COMPOSER FROM COMPOSERS WHERE NDX <> 0") == QStringList{cleaned}; },
        JourneyDeadline))
        << Isql(studio.Library, "SELECT COMPOSER FROM COMPOSERS").join('|').toStdString();

    // Reloaded, the player shows the new spelling.
    const QStringList lines = SaveShownTitlesAsPlaylist(desktop, studio);
    EXPECT_THAT(lines, testing::Contains("#EXTINF:4,Beethoven, Ludwig van (1770-1827) - Aria"))
        << lines.join('\n').toStdString();
    PostEvent(studio.Library, "STOP");
    EXPECT_FALSE(desktop.ShowsErrorBox()) << desktop.Titles().toStdString();
}

// The README's first ten minutes with a renaming: titles chosen in the player go to the tag editor (Ctrl+T), which
// names their files after their tags and updates the library as it closes; the player then has each title once, under
// its new name, and plays each.
TEST(CollectorJourney, RenamesFilesInTheTagEditorAndThePlayerHasEachTitleOnceAndPlaysIt)
{
    TSoundCapture sound(TSoundCapture::TDevice::Paced);
    TDesktop desktop;
    TStudio studio;
    ASSERT_NO_FATAL_FAILURE(CreateLibraryAndOpenItInThePlayer(desktop, studio));
    const QString album = studio.Music + "Bach/Goldberg/";
    const QStringList before = QDir(album).entryList(QDir::Files, QDir::Name);

    const QString tagger = OpenTagEditorFromThePlayer(desktop, studio, {"ctrl+a", "ctrl+t"});

    // Every row, then Edit, Renaming files from tags: the names that it proposes, and yes.
    const QString proposals =
        OnEveryRow(desktop, tagger, {"alt+e", "Down", "Down", "Down", "Return"}, "Renaming files");
    desktop.Answer(proposals, {"Return"});
    desktop.Answer(desktop.WaitForWindow("Confirm"), {"alt+y"});
    const auto renamed = [&] {
        const QStringList now = QDir(album).entryList(QDir::Files, QDir::Name);
        return now.size() == before.size() && !now.contains(before[0]) && !now.contains(before[1]);
    };
    ASSERT_TRUE(WaitUntil(renamed, JourneyDeadline))
        << QDir(album).entryList(QDir::Files).join('|').toStdString() << desktop.Titles().toStdString();
    QStringList files;
    for (const QString& name : QDir(album).entryList(QDir::Files, QDir::Name))
        files << album + name;

    // Closing the tag editor: yes to updating the library, no to keeping the grid.
    desktop.Press(tagger, {"ctrl+q"});
    // No is the default of both.
    int answered = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const QString& question : desktop.Windows("Quorlin Tagger"))
                desktop.Answer(question, answered++ == 0 ? QStringList{"shift+Tab", "space"} : QStringList{"Return"});
            return desktop.Windows("Quorlin Tagger.*").isEmpty();
        },
        JourneyDeadline))
        << desktop.Titles().toStdString();
    EXPECT_EQ(Isql(studio.Library, "SELECT FILEDIR || '/' || FILENAME FROM TITLES ORDER BY 1"), files);

    // Reloaded, the player shows each file once, and no other.
    QStringList listed;
    for (const QString& line : SaveShownTitlesAsPlaylist(desktop, studio))
        if (!line.startsWith('#'))
            listed << line;
    listed.sort();
    EXPECT_EQ(listed, files);

    // The first, then the second: together longer than the first alone, and no error about a stream.
    ASSERT_NO_FATAL_FAILURE(PlayFirstTitle(desktop, studio, sound));
    desktop.Press(studio.Player, {"Down", "ctrl+y"});
    EXPECT_TRUE(WaitUntil([&] { return sound.Heard() > 6 * 44'100 || desktop.ShowsErrorBox(); }, JourneyDeadline));
    EXPECT_FALSE(desktop.ShowsErrorBox()) << desktop.Titles().toStdString();
    PostEvent(studio.Library, "STOP");
}

// The disc is an image of the test's own making, which the ripper takes for the first drive.
TEST(CollectorJourney, RipsADiscImageIntoTheLibrary)
{
    const TDiscImage image;
    TDesktop desktop;
    const QString music = QDir::homePath() + "/Music/";
    const QString library = PutEmptyLibrary(music + "QUORLINRIPS.FDB");
    const QString ripper = FirstStart(desktop, TProgram::Ripper, "Quorlin Ripper \\(.*\\)");

    // The file names are made of the artist, which the disc lacks: Manual edit of every track.
    const QString edit = OpenWith(
        desktop,
        [&] {
            desktop.Click(ripper, 400, 123);
            desktop.Press(ripper, {"ctrl+a", "ctrl+i"});
        },
        "Edit Multiple Files");
    desktop.Press(edit, {"ctrl+a"});
    desktop.Type(edit, "Sonates");
    desktop.Click(edit, 344, 190);
    desktop.Type(edit, "Gilels");
    desktop.Answer(edit, {"alt+s"});

    // The Ripping tab, its library, then Rip CD; yes to the advice about drives, and to adding the disc to the library.
    desktop.Click(ripper, 105, 32);
    desktop.Click(ripper, 103, 396);
    desktop.Click(ripper, 288, 428);
    desktop.Type(ripper, library);
    desktop.Click(ripper, 50, 73);
    desktop.Answer(desktop.WaitForWindow("Quorlin Ripper"), {"shift+Tab", "space"});
    desktop.Answer(desktop.WaitForWindow("Confirm"), {"alt+y"});

    const QString album = music + "Gilels/Sonates/";
    ASSERT_TRUE(
        WaitUntil([&] { return Isql(library, "SELECT COUNT(*) FROM TITLES") == QStringList{"3"}; }, JourneyDeadline))
        << desktop.Titles().toStdString();
    EXPECT_THAT(Isql(library, "SELECT FILENAME || '|' || TITLE FROM TITLES ORDER BY 1"),
                testing::ElementsAre("(01)Allegro.flac|Allegro", "(02)Adagio.flac|Adagio", "(03)Track03.flac|Track03"));
    EXPECT_TRUE(TDiscImage::Decoded(album + "(01)Allegro.flac") == image.Samples(0));
    EXPECT_TRUE(TDiscImage::Decoded(album + "(03)Track03.flac") == image.Samples(2));
    EXPECT_EQ(MutagenTags(album + "(02)Adagio.flac").value("ARTIST"), QStringList{"Gilels"});
    EXPECT_FALSE(desktop.ShowsErrorBox()) << desktop.Titles().toStdString();
}

} // namespace quorlin::test
