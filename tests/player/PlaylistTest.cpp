/*
 * Takes the queue through its playlist files and out to other programs. The XML and M3U forms are
 * written, read back and compared byte for byte where the exact text matters; damaged input and a
 * full disk must leave the queue or the old file as it was. The last two tests start small shell
 * scripts in place of a player and leave their arguments in a scratch file, which the test waits
 * for because the programs run on their own.
 */
#include "UQueueFixture.h"
#include "player/queue/UExternalPlayer.h"
#include "player/queue/UPlayerClass.h"
#include "player/queue/UPlaylists.h"

namespace quorlin::test {

struct Playlist : testing::Test
{
    // Declared before the player, so that it exists when the player is made and outlives it.
    TMessageRecorder messages;
    TPlayer player;
};

TEST_F(Playlist, TheXmlFormKeepsEveryValueAndTheCursor)
{
    // The path mixes what an encoder could trip over: 500 characters of length, an ampersand,
    // quotes, a tab, and a literal %2F that must not come back as a slash.
    TTrack track{"/m/" + QString(500, 'x') + "/a&b %2F\t\"é\".flac",
                 "/m/c.jpg",
                 "<Album>",
                 "Artist",
                 2,
                 7,
                 "One\r\nTwo",
                 "Bach",
                 "BWV 1",
                 "A\r\nB",
                 "4",
                 3723,
                 96000,
                 "0123"};
    // Control characters that XML cannot hold stay in a path, which would otherwise name another file.
    const TTrack bell{.FilePath = "/m/bell\a %0D%0A %01.flac", .ImageFilePath = "/m/\x01.jpg", .Title = "bell"};
    player.Queue.AddTracks({Tracks("a")[0], track, {.FilePath = "/b", .Title = "b\x01"}, bell}, TPlacement::End);
    player.Queue.SetCursor(1);
    ASSERT_TRUE(player.SavePlayList(Scratch("new/list.xml")));
    // The line break inside the field is written as %0D%0A, and 3723 seconds as 1 hour, 2 minutes
    // and 3 seconds.
    EXPECT_TRUE(
        FileBytes(Scratch("new/list.xml")).contains(R"(interpreters="A%0D%0AB" rating="4" duration="01:02:03")"));
    EXPECT_TRUE(FileBytes(Scratch("new/list.xml")).contains(R"(artist="Artist" disc="2" track="7")"));

    // Only /b stays. The four loaded rows follow it, so the saved cursor 1 becomes 1 + 1 = 2 and
    // the last row is 4. The title "b\x01" loses its control character, while the paths in row 4
    // keep theirs.
    player.Queue.RemoveRows({0, 1, 3});
    EXPECT_EQ(player.LoadPlayList(Scratch("new/list.xml"), false), 4);
    EXPECT_EQ(player.Queue.Cursor(), 2);
    EXPECT_EQ(TTrack(player.Queue.Rows()[2]), track);
    EXPECT_EQ(player.Queue.Rows()[3].Title, "b");
    EXPECT_EQ(TTrack(player.Queue.Rows()[4]).FilePath, bell.FilePath);
    EXPECT_EQ(TTrack(player.Queue.Rows()[4]).ImageFilePath, bell.ImageFilePath);
}

TEST_F(Playlist, ABrokenOneLeavesTheQueueAlone)
{
    player.Queue.AddTracks(Tracks("ab"), TPlacement::End);
    // Unfinished XML, XML with another root, a foreign extension and a file that does not exist:
    // each yields 0 tracks and one message.
    for (const QString& file :
         {PutFile(Scratch("cut.xml"), "<smil><body><seq><audio src=\"a\"/>"), PutFile(Scratch("other.xml"), "<root/>"),
          PutFile(Scratch("a.pls"), "x"), Scratch("no.m3u")})
        EXPECT_EQ(player.LoadPlayList(file, true), 0);
    EXPECT_EQ(messages.Texts.size(), 4);
    // This list can be read but names only a missing file. Even with nothing to put in their
    // place, the old rows and the cursor stay.
    EXPECT_EQ(player.LoadPlayList(PutFile(Scratch("gone.m3u"), "gone.flac\n"), true), 0);
    EXPECT_EQ(Order(player.Queue), "Ab");
}

TEST_F(Playlist, M3uHasTwoLinesForATrackWhateverItsTags)
{
    // The names are written as the tags have them, dates and hyphens too.
    const TTrack track{.FilePath = "/m/é.flac",
                       .Title = "A\r\n/etc/passwd",
                       .Composer = "Saint-Saëns, Camille (1835-1921)",
                       .Duration = 65};
    // The line break in the title has to become a space. Otherwise "/etc/passwd" would stand on a
    // line of its own and be read as a track.
    ASSERT_TRUE(WritePLayList(Scratch("a.M3U8"), {{track}}, ecdclassical));
    EXPECT_EQ(FileBytes(Scratch("a.M3U8")),
              "\xEF\xBB\xBF#EXTM3U\r\n#EXTINF:65,Saint-Saëns, Camille (1835-1921) - A /etc/passwd\r\n/m/é.flac\r\n");
}

TEST_F(Playlist, M3uLinesResolveAgainstItsFolderAndKeepTheirOrder)
{
    MakeAudioFile(Scratch("l/CD1/é.flac"), {{etTitle, "z"}});
    MakeAudioFile(Scratch("l/b.mp3"), {{etTitle, "b"}});
    PutFile(Scratch("l/bad.flac"), "no audio");
    // The lone byte E9 is é in Latin-1 and not valid UTF-8, yet it must find the file. Line ends
    // are mixed, the last one is absent, and the missing and the unreadable track are passed over,
    // which leaves z and b.
    PutFile(Scratch("l/a.m3u"), "#extm3u\r\nCD1/\xE9.flac\r\nmissing.flac\nbad.flac\nb.mp3");
    EXPECT_EQ(player.LoadDraggedPathsIntoPlayingQueue({Scratch("l/a.m3u")}), 2);
    // The folder brings b and z. The b.mp3 named beside it is not added a second time, and the
    // playlist inside the folder adds no rows.
    EXPECT_EQ(player.LoadDraggedPathsIntoPlayingQueue({Scratch("l"), Scratch("l/b.mp3"), Scratch("gone")}), 2);
    EXPECT_EQ(Order(player.Queue), "Zbbz");
}

TEST_F(Playlist, AppendingCreatesKeepsTheFormatAndRefusesOtherFiles)
{
    const TTrackList tracks = Tracks("ab", 0.05);
    for (const char* name : {"l.txt", "l.m3u"}) {
        ASSERT_TRUE(AddTracksToPlaylist(Scratch(name), {tracks[0]}, ecdjazz));
        ASSERT_TRUE(AddTracksToPlaylist(Scratch(name), {tracks[1]}, ecdjazz));
    }
    EXPECT_EQ(ReadSmilPlayList(Scratch("l.txt")).value().Tracks, tracks);
    EXPECT_EQ(ReadM3UFile(Scratch("l.m3u")), (QStringList{tracks[0].FilePath, tracks[1].FilePath}));
    // Well-formed, but without the inner elements of a playlist, so it is refused and its bytes
    // stay as they are.
    EXPECT_FALSE(AddTracksToPlaylist(PutFile(Scratch("letter.xml"), "<smil/>"), tracks, ecdjazz));
    EXPECT_EQ(FileBytes(Scratch("letter.xml")), "<smil/>");
}

TEST_F(Playlist, AFullDiskKeepsTheOldFile)
{
    player.Queue.AddTracks(Tracks("abcdef"), TPlacement::End);
    const QString file = PutFile(Scratch("l.m3u"), "old\n");
    const TFullDisk disk(40);
    // Opening the old file for writing would already empty it, so neither saving nor appending may
    // touch it before the new content is complete.
    EXPECT_FALSE(player.SavePlayList(file));
    EXPECT_FALSE(AddTracksToPlaylist(file, Tracks("abcdef"), ecdjazz));
    EXPECT_EQ(FileBytes(file), "old\n");
}

TEST_F(Playlist, TheOutsidePlayerGetsOneArgumentAndNoShell)
{
    // The script ends each argument with a bar, so a single bar in the result proves a single
    // argument. Quotes, spaces and $(x) in the program's name would be changed or split by a
    // shell.
    const QString program =
        PutFile(Scratch("my \"player\" $(x)"), "#!/bin/sh\nprintf '%s|' \"$@\" > '" + Scratch("args").toUtf8() + "'\n");
    // Reading is needed besides executing, because /bin/sh opens the script itself.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    player.Queue.AddTracks(Tracks("a"), TPlacement::End);
    SendToExternalPlayer(player, program);
    // Waits for content, not for the file: the redirection creates it empty before printf writes.
    ASSERT_TRUE(WaitUntil([] { return QFileInfo(Scratch("args")).size() > 0; }));
    EXPECT_EQ(FileBytes(Scratch("args")), PlayListFolder().toUtf8() + "_temp.m3u8|");
    EXPECT_TRUE(FileBytes(PlayListFolder() + "_temp.m3u8").contains("a.flac"));
}

TEST_F(Playlist, WithoutAnOutsidePlayerTheDesktopsOpensTheQueueOrTheUserIsToldWhereToChooseOne)
{
    player.Queue.AddTracks(Tracks("a"), TPlacement::End);
    {
        const TFakeProgram opener("xdg-open", "printf '%s' \"$1\" > '" + Scratch("opened").toUtf8() + "'");
        SendToExternalPlayer(player, " ");
        ASSERT_TRUE(WaitUntil([] { return QFileInfo(Scratch("opened")).size() > 0; }));
        EXPECT_EQ(FileBytes(Scratch("opened")), PlayListFolder().toUtf8() + "_temp.m3u8");
        // Gives a late error report the chance to arrive before the list of messages is expected
        // to be empty.
        QCoreApplication::processEvents();
        EXPECT_THAT(messages.Texts, testing::IsEmpty());
    }
    const TFakeProgram opener("xdg-open", "echo 'xdg-open: no method available for opening it' >&2; exit 3");
    SendToExternalPlayer(player, {});
    // The failure is known only after the program has ended, so events are processed on every try
    // until the message is there.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return !messages.Texts.isEmpty();
    }));
    EXPECT_THAT(messages.Texts[0].toStdString(),
                testing::AllOf(testing::HasSubstr("_temp.m3u8"),
                               testing::HasSubstr("Settings › Audio › External player"),
                               testing::HasSubstr("no method available")));
}

} // namespace quorlin::test
