/*
 * Checks the queue's row order, cursor and remembered original order, then a player working
 * through such a queue, and last the texts made from a track's tags. Order writes the row of the
 * cursor in capitals, so one string shows sequence and position together. The playback tests use
 * files of 0.05 seconds and drive the player by calling Poll, with Listen collecting the titles as
 * they change. Shuffles are random, so their results are tested for properties and not for a fixed
 * sequence.
 */
#include "UQueueFixture.h"
#include "player/queue/UPlayerClass.h"
#include "player/queue/UQueueLines.h"
#include "player/queue/UTrackTextsClass.h"
#include "support/USoundCaptureClass.h"

namespace quorlin::test {

using testing::HasSubstr;
using testing::Not;

TEST(Queue, PlacesTracksFirstNextAndLast)
{
    TPlayingQueue queue;
    queue.AddTracks(Tracks("abc"), TPlacement::Next);
    EXPECT_EQ(Order(queue), "Abc");
    queue.SetCursor(1);
    // Goes in right behind the cursor row, and the cursor stays on b. On the empty queue above,
    // the same placement simply starts the list.
    queue.AddTracks(Tracks("no"), TPlacement::Next);
    queue.AddTracks(Tracks("z"), TPlacement::End);
    EXPECT_EQ(Order(queue), "aBnocz");
    // Unlike the other placements, this one takes the cursor along, to the first of the new rows.
    queue.AddTracks(Tracks("fg"), TPlacement::Begin);
    EXPECT_EQ(Order(queue), "Fgabnocz");
}

TEST(Queue, MovesRowsAsOneBlockAndKeepsTheCursorOnItsTrack)
{
    // The target is counted in the rows before the move, and the block keeps queue order whatever
    // order the rows are named in: moving {6, 0, 3} before row 2, which is c, gives b, then a d g,
    // then c e f. A target of 99 means the end.
    const std::tuple<QList<int>, int, QString> cases[] = {
        {{4, 5}, 1, "aefbCdg"}, {{1, 2}, 6, "adefbCg"}, {{6, 0, 3}, 2, "badgCef"}, {{0}, 99, "bCdefga"}};
    for (const auto& [rows, before, expected] : cases) {
        TPlayingQueue queue;
        queue.AddTracks(Tracks("abcdefg"), TPlacement::End);
        queue.SetCursor(2);
        queue.MoveRows(rows, before);
        // Must change nothing: a move made while the queue is not shuffled becomes part of the
        // original order.
        queue.BackToOriginalOrder();
        EXPECT_EQ(Order(queue), expected);
    }
}

TEST(Queue, TheOriginalOrderSurvivesShufflingRemovingAndAdding)
{
    TPlayingQueue queue;
    queue.AddTracks(Tracks("abcdefghijklmnop"), TPlacement::End);
    queue.RandomList(erndAll);
    EXPECT_NE(Order(queue).toLower(), "abcdefghijklmnop");
    // A move within a shuffled queue, by contrast, is forgotten when the original order returns.
    queue.MoveRows({9}, 0);
    const QString shuffled = Order(queue).toLower();
    // Both rows come from one snapshot and go in one call; removing the first alone could shift
    // the second.
    queue.RemoveRows({int(shuffled.indexOf('a')), int(shuffled.indexOf('b'))});
    queue.AddTracks(Tracks("z"), TPlacement::End);
    queue.BackToOriginalOrder();
    EXPECT_EQ(Order(queue).toLower(), "cdefghijklmnopz");
}

TEST(Queue, AShuffleOfGroupsKeepsEachTogetherAndInOrder)
{
    for (const auto& [mode, field] :
         {std::pair{erndAlbums, &TTrack::Album}, {erndCompositions, &TTrack::Composition}}) {
        // Twenty groups of two discs, each disc numbered from 1, added last disc first and last track first.
        TTrackList tracks(80);
        for (int index = 0; TTrack & track : tracks) {
            track.DiscNumber = 2 - index / 40;
            track.TrackNumber = 2 - index / 20 % 2;
            // Group 5 consists of the indexes 5, 25, 45 and 65, which are disc 2 track 2, disc 2
            // track 1, disc 1 track 2 and disc 1 track 1. Two of the names carry a leading space,
            // so grouping has to ignore it.
            track.*field = QString(index / 20 % 2, ' ') + QString::number(index % 20);
            ++index;
        }
        TPlayingQueue queue;
        queue.AddTracks(tracks, TPlacement::End);
        const auto groupOrder = [&] {
            queue.RandomList(mode);
            QStringList groups;
            for (int row = 0; row < 80; ++row) {
                const TTrack& track = queue.Rows()[row];
                // Each group fills four rows in the order of disc and track. Row 6 has 6 % 4 = 2,
                // hence disc 2, track 1, and belongs with row 4.
                EXPECT_EQ(std::pair(track.DiscNumber, track.TrackNumber), std::pair(row % 4 / 2 + 1, row % 2 + 1))
                    << row;
                groups << (track.*field).trimmed();
                EXPECT_EQ(groups[row], groups[row - row % 4]);
            }
            return groups;
        };
        // Two shuffles of twenty groups practically never agree, so equal results would mean that
        // nothing was shuffled.
        EXPECT_NE(groupOrder(), groupOrder());
    }
}

struct Playing : testing::Test
{
    Playing() { player.Queue.AddTracks(Tracks("abcd", 0.05), TPlacement::End); }

    /// The titles that are heard from now on, the playing one first.
    QString Listen(int fAtMost = 9)
    {
        // The current track changed state before the connection below existed, so its title is
        // taken here. Titles are single letters, which makes the length of the text the number of
        // tracks heard.
        QString heard = player.PlayingTrackInfo().Title;
        const QObject listener;
        // The listener is the context of the connection, which therefore ends with this call and
        // cannot write to the local string later.
        QObject::connect(&player, &TPlayer::StateChanged, &listener, [&] { heard += player.PlayingTrackInfo().Title; });
        EXPECT_TRUE(WaitUntil([&] {
            if (heard.size() < fAtMost)
                player.Poll();
            return heard.size() >= fAtMost || !player.IsPlayingState();
        }));
        return heard;
    }

    TSoundCapture sound;
    TMessageRecorder messages;
    TPlayer player;
};

TEST_F(Playing, FollowsTheLoopMode)
{
    // Played from c, the third of four. Two of the modes never end by themselves, which is why
    // Listen is limited to six titles.
    const std::pair<TenumLoop, QString> cases[] = {
        {eloopNone, "cd"}, {eloopAll, "cdabcd"}, {eloopOne, "cccccc"}, {eLoopOnlyOne, "c"}};
    for (const auto& [mode, expected] : cases) {
        player.LoopType = mode;
        player.PlayRow(2);
        EXPECT_EQ(Listen(6), expected);
    }
    EXPECT_EQ(player.Status(), "none out of 4");
    player.LoopType = eloopAll;
    player.PlayFirstTrack();
    // Going back from the first row wraps round to the last under eloopAll.
    player.PlayPreviousTrackInList();
    EXPECT_EQ(player.Status(), "4 out of 4");
}

TEST_F(Playing, NoTrackIsSkippedWhenTheQueueChangesUnderThePlayingOne)
{
    player.PlayRow(2);
    player.Queue.RemoveRows({0});
    EXPECT_EQ(player.Status(), "2 out of 3");
    // Row 1 is c itself, the track being played. It is heard to its end, and d follows without
    // being skipped.
    player.Queue.RemoveRows({1});
    EXPECT_EQ(Listen(), "cd");

    player.Queue.AddTracks(Tracks("efgh", 0.05), TPlacement::End);
    player.PlayFirstTrack();
    player.Queue.RandomList(erndAll);
    const QString shown = Order(player.Queue).toLower();
    // The shuffle may have moved b, which is playing. Play then continues from the top of the new
    // order, so b is heard once more at its own place, unless it is already first.
    EXPECT_EQ(Listen(), shown.startsWith('b') ? shown : 'b' + shown);
}

TEST_F(Playing, AMissingFileIsReportedOnceAndEndsPlayback)
{
    QFile::remove(Scratch("b.flac"));
    player.PlayFirstTrack();
    EXPECT_EQ(Listen(), "a");
    // One more round after the failure must not report it again. The cursor stays on the missing
    // track.
    player.Poll();
    EXPECT_EQ(player.State(), bspError);
    EXPECT_EQ(messages.Texts.size(), 1);
    EXPECT_EQ(Order(player.Queue), "aBcd");
}

TEST(QueueLines, ShowTheChosenFieldsAndSurviveTheirSetting)
{
    const TTrack track{.Composer = " Bach ", .Interpreters = "Gould\r\nMenuhin"};
    // The unknown name "what" and the fields without a value leave no gap or stray separator.
    // Surrounding blanks go, and a line break becomes an ampersand.
    EXPECT_EQ(QueueLine(track, LineFields("etComposer; etYear;what;etAlbumArtists;etTitle")), "Bach » Gould & Menuhin");
    // A blank setting falls back to the default of the flavor. One with two flags gains the third
    // as Y, and one without any @ is rejected.
    EXPECT_EQ(LineSettingText(*ReadLineSetting(" ", ecdclassical)), "YYY@etComposer;etComposition@etTitle");
    EXPECT_EQ(LineSettingText(*ReadLineSetting("NN@etTitle@", ecdjazz)), "NNY@etTitle@");
    EXPECT_EQ(LineSettingText(*ReadLineSetting("YNN@@etAlbum", ecdjazz)), "YNN@@etAlbum");
    EXPECT_FALSE(ReadLineSetting("YYY", ecdjazz));
}

TEST(TrackTexts, TagsAreNeverTakenForMarkup)
{
    const TTrack track{
        .Album = "<img src=x>", .Artist = "%b", .Title = "A < B", .Interpreters = "R&B <i>\r\nTwo & Three"};
    const TTrackTexts texts;
    const std::string information = texts.Information(track, TInfoLines().set()).toStdString();
    // "%b" must pass as plain text and not act as a placeholder when the text is put together.
    EXPECT_THAT(information, HasSubstr("<B>%b</B>"));
    EXPECT_THAT(information, HasSubstr("R&amp;B &lt;i&gt;<BR>Two<BR>Three"));
    for (const std::string& html : {information, texts.Description(track, ecdjazz).toStdString()}) {
        EXPECT_THAT(html, HasSubstr("A &lt; B"));
        EXPECT_THAT(html, Not(HasSubstr("<img")));
    }
}

TEST(TrackTexts, ACompositionLosesOnlyWhatOtherLinesSay)
{
    // The composer is recognised without accents or first name. The second digit decides whether
    // his name is dropped and the first whether the part after the semicolon is; commas inside the
    // work's own title stay.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Dvorak, Symphony No. 9, Op. 95; Kubelik", "1110000", "Symphony No. 9, Op. 95"},
        {"Dvorak, Symphony; Kubelik", "1010000", "Dvorak, Symphony"},
        {"Dvorak, Symphony; Kubelik", "0110000", "Symphony; Kubelik"},
        {"Symphony No. 9, Op. 95", "1110000", "Symphony No. 9, Op. 95"},
    };
    for (const auto& [composition, lines, expected] : cases) {
        const TTrack track{.Composer = "Dvořák, Antonín (1841-1904)", .Composition = composition};
        EXPECT_THAT(TTrackTexts().Information(track, TInfoLines(lines)).toStdString(),
                    HasSubstr("<B>" + std::string(expected) + "</B>"));
    }
}

} // namespace quorlin::test
