/*
 * Drives the player window through its real widgets and named actions, then checks the queue, the
 * labels and the files that result. The fixture builds a player, a tagger and a shown frame over a
 * captured sound device, and its helpers turn a row number into a mouse position or a drag. Most
 * tests add tracks first, run actions on the frame and compare the play order as a string, where
 * the capital letter marks the current track. The last two tests need no queue and build their own
 * small windows.
 */
#include "../UQueueFixture.h"
#include "player/ui/UBufferSizeForm.h"
#include "player/ui/queue/UPlayerFrame.h"
#include "support/UDialogDriver.h"
#include "support/USoundCaptureClass.h"
#include "tagio/UTaggerClass.h"

#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

namespace quorlin::test {

// Members are built in the order they are declared, so the sound capture exists before the player,
// and the player and tagger before the frame that is given them. The grid is only a reference into
// the frame.
struct QueueFrame : testing::Test
{
    QueueFrame()
    {
        // The rows need a laid-out, visible viewport, since PlaceOf reads their pixel positions.
        frame.resize(380, 700);
        frame.show();
    }

    void Run(const QString& fCommand) { Child<QAction>(frame, fCommand).trigger(); }
    // Five pixels below the row's top edge lies in its upper part.
    QPoint PlaceOf(int fLine) const { return {100, grid.rowViewportPosition(fLine) + 5}; }

    void DragSelectionOnto(int fLine)
    {
        // The index list is empty, so the rows to move come from the grid's selection. The events
        // keep only a raw pointer to the data, which therefore has to outlive both.
        const std::unique_ptr<QMimeData> data(grid.Model->mimeData({}));
        QDragEnterEvent enter(PlaceOf(fLine), Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QDropEvent drop(PlaceOf(fLine), Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(grid.viewport(), &enter);
        QApplication::sendEvent(grid.viewport(), &drop);
    }

    TSoundCapture sound{TSoundCapture::TDevice::Paced};
    TMessageRecorder messages;
    TPlayer player;
    TTagger tagger;
    TPlayerFrame frame{player, tagger};
    TQueueGrid& grid = *frame.Grid;
};

TEST_F(QueueFrame, DraggingAndDeletingLeaveThePlayingTrackAlone)
{
    player.Queue.AddTracks(Tracks("abcdefg", 20), TPlacement::End);
    grid.SetCurrentRow(2);
    QTest::keyClick(&grid, Qt::Key_Return);
    grid.SelectRows({4, 5});
    DragSelectionOnto(1);
    // Rows 4 and 5 moved upwards land before the target b. The playing c slides from row 2 to row
    // 4, and the current row follows it.
    EXPECT_EQ(Order(player.Queue), "aefbCdg");
    EXPECT_EQ(grid.CurrentRow(), 4);
    grid.SelectRows({0, 2});
    DragSelectionOnto(5);
    // Moved downwards, a and f part: a lands behind the target d, and f follows it, still in their
    // old relative order.
    EXPECT_EQ(Order(player.Queue), "ebCdafg");
    grid.SelectRows({3, 4});
    QTest::keyClick(&grid, Qt::Key_Delete);
    // Deleting d and a leaves ebCfg, with c third of five, so the next track is f.
    EXPECT_EQ(Child<QLabel>(frame, "LbStatus").text(), "3 out of 5");
    Run("acNext");
    EXPECT_EQ(player.PlayingTrackInfo().Title, "f");
}

TEST_F(QueueFrame, TheLengthOfTheQueueIsToldOnceItIsKnown)
{
    const auto& length = Child<QLabel>(frame, "LbDuration");
    player.Queue.AddTracks(Tracks("ab"), TPlacement::End);
    EXPECT_EQ(length.text(), "Length unknown"); // tracks of unknown length, which are no empty queue
    TTrackList timed = Tracks("c");
    timed[0].Duration = 3725;
    player.Queue.AddTracks(timed, TPlacement::End);
    // 3725 is 3600 + 2 * 60 + 5. The two tracks of unknown length add nothing to the sum.
    EXPECT_EQ(length.text(), "1 hour 2 minutes 5 seconds");
}

TEST_F(QueueFrame, GroupsShowTheOrderThatIsPlayed)
{
    TTrackList tracks = Tracks("abcd");
    for (int index = 0; TTrack & track : tracks) {
        track.Composer = index % 2 ? "Bach" : "Satie";
        // The numbers fall from 9 to 6 while the composers alternate, so a and c are Satie with 9
        // and 7, b and d Bach with 8 and 6.
        track.TrackNumber = 9 - index++;
    }
    player.Queue.AddTracks(tracks, TPlacement::End);
    Run("acGroupQueue");
    // Bach comes before Satie, and within a group the lower track number comes first: d6, b8, c7,
    // a9. The model's top level then has one row per group.
    EXPECT_EQ(Order(player.Queue), "dbcA");
    EXPECT_EQ(grid.model()->rowCount(), 2);
    Run("acRandomTitles");
    EXPECT_THAT(grid.RowsInViewOrder(), testing::ElementsAre(0, 1, 2, 3));
    Run("acUngroupQueue");
    // Ungrouping brings back the order of adding. Lower case leaves open which track is current
    // after the shuffle.
    EXPECT_EQ(Order(player.Queue).toLower(), "abcd");
    // Nothing follows the last @, so the second line is empty and grouping is refused with a
    // message.
    frame.SetLines(ecdclassical, "NNY@etTitle@");
    Run("acGroupQueue");
    EXPECT_EQ(messages.Texts, QStringList{"This action makes sense only for a 2 lines display"});
}

TEST_F(QueueFrame, RatesAndSeeksInThePlayingTrack)
{
    QStringList stored;
    frame.CB_UpDateRatingInDB = [&](const QString& fPath, const QString& fRating) { stored = {fPath, fRating}; };
    player.Queue.AddTracks(Tracks("a", 20), TPlacement::End);
    Run("acPlay");
    Run("acRate4");
    EXPECT_EQ(ReadRecord(Scratch("a.flac"))[etRating], "4");
    EXPECT_EQ(stored, (QStringList{Scratch("a.flac"), "4"}));

    auto& bar = Child<QSlider>(frame, "pbar");
    bar.resize(200, 20);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, {150, 10});
    // 150 of 200 pixels is three quarters of the 20 second track, hence 15, with some room for the
    // slider's edges and for playback going on.
    EXPECT_NEAR(player.Output().PositionSeconds(), 15, 1.5);
    Run("acPause");
    EXPECT_FALSE(frame.Control->acNext->isEnabled());
    EXPECT_EQ(player.State(), bspPaused);
    EXPECT_THAT(messages.Texts, testing::IsEmpty());
}

TEST_F(QueueFrame, QueueAndCursorAreBackAfterARestart)
{
    player.Queue.AddTracks(Tracks("abcdef"), TPlacement::End);
    Run("acRandomTitles");
    grid.SetCurrentRow(3);
    // Closing stores the queue and the cursor, so it has to come before the second frame is shown.
    // The shuffled order is not predictable and is compared with the first player's.
    frame.Onclose();
    TPlayer next;
    TPlayerFrame nextFrame(next, tagger);
    nextFrame.OnShow();
    EXPECT_EQ(Order(next.Queue), Order(player.Queue));
    EXPECT_EQ(nextFrame.Grid->CurrentRow(), 3);
}

TEST_F(QueueFrame, TheLineChooserChangesOneFormat)
{
    // Registered beforehand, because EditDisplay returns only after the dialog has been answered.
    InNextDialog([](QDialog& fDialog) {
        const QWidget& page = *fDialog.findChild<QTabWidget*>()->currentWidget();
        Child<QListWidget>(page, "LAvailable").setCurrentRow(1);
        Child<QAction>(page, "acAddToLBottom").trigger();
        Child(page, "ChkRating").click();
        Child(fDialog, "ButtYes").click();
    });
    frame.EditDisplay();
    EXPECT_EQ(frame.Lines(ecdclassical), "YNY@etComposer;etComposition@etTitle;etAlbum");
    EXPECT_EQ(frame.Lines(ecdjazz), "YYY@etArtist;etAlbum@etTitle;etAlbumArtists");
}

TEST_F(QueueFrame, TheTrackInformationShowsTheChosenLinesAndKeepsTheChoiceAsDigits)
{
    TTrackInfoFrame& info = *frame.TrackInfo;
    EXPECT_EQ(info.PlayRecord(), "0123456");
    info.Post({.Album = "Goldberg", .TrackNumber = 3, .Title = "Aria", .Composer = "Bach"});
    // Unusable characters are dropped and the rest is kept, so 2 and 5 remain.
    info.SetPlayRecord("25x9"); // no letter, and no line 9
    EXPECT_EQ(info.PlayRecord(), "25");
    EXPECT_THAT(info.toPlainText().toStdString(),
                testing::AllOf(testing::HasSubstr("Goldberg"), testing::HasSubstr("Bach"),
                               testing::Not(testing::HasSubstr("Aria"))));
    // An empty choice changes nothing.
    info.SetPlayRecord("");
    EXPECT_EQ(info.PlayRecord(), "25");
    Child<QAction>(info, "acInfoLine3").trigger(); // as from its menu
    // The added line takes its place by number, not at the end.
    EXPECT_EQ(info.PlayRecord(), "235");
    EXPECT_THAT(info.toPlainText().toStdString(), testing::HasSubstr("(Tr.3) Aria"));
}

TEST(MiniPlayer, ScrollsItsLineWhilePlayingAndStartsAnewOnlyForAnotherTrack)
{
    TBarPlayerForm mini({});
    mini.show();
    const QLabel& line = Child<QLabel>(mini, "lblMarquee");
    mini.SetTrackInfo("Bach>Mass");
    // A closing separator is added, so that the end stays apart from the beginning when the text
    // wraps round.
    EXPECT_EQ(line.text(), "Bach>Mass>");
    mini.SetScrolling(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return line.text().startsWith("ach>"); }));
    mini.SetScrolling(false); // paused
    const QString still = line.text();
    QTest::qWait(250);
    EXPECT_EQ(line.text(), still);
    mini.SetTrackInfo("Bach>Mass");
    // The same text again, as after a pause, keeps the scrolled position. Only the empty text in
    // between makes it start from the beginning.
    EXPECT_EQ(line.text(), still);
    mini.SetTrackInfo({}); // stopped
    EXPECT_EQ(line.text(), "");
    mini.SetTrackInfo("Bach>Mass");
    EXPECT_EQ(line.text(), "Bach>Mass>");
}

TEST(BufferSize, IsNeverBelowTheDevicesMinimum)
{
    TBufferSizeForm form(nullptr, 140, 1000);
    Child<QSlider>(form, "Bar").setValue(0);
    EXPECT_EQ(form.BufferLength(), 140);
}

} // namespace quorlin::test
