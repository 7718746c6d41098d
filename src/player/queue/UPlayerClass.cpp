/*
 * Drives one output from the queue: PlayCurrentTrack loads the cursor's row, and Poll notices its
 * end and moves on through Advance. What plays is kept in oPlaying, a copy of the row, while the
 * queue has its own cursor, so rows can be changed during playback. Starting, pausing and stopping
 * end in AnnounceState, which blanks that copy once nothing plays. The loading methods read a list
 * first and touch the queue only when that worked.
 */
#include "player/queue/UPlayerClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "player/queue/UPlaylists.h"
#include "player/queue/UTrackFiles.h"

#include <QFileInfo>

namespace quorlin {

QString TPlayer::Status() const
{
    const QString count = QString::number(Queue.Count());
    const int row = Queue.RowOfRecNo(oPlaying.RecNo);
    return row < 0 ? FormatText(TDMTrans::strgsmess_28(), {count})
                   : FormatText(TDMTrans::strgsmess_27(), {QString::number(row + 1), count});
}

void TPlayer::AnnounceState()
{
    if (!IsPlayingState())
        oPlaying = {};
    emit StateChanged();
}

void TPlayer::PlayCurrentTrack()
{
    if (Queue.Count() == 0)
        return;
    Queue.TakeTurn();
    oPlaying = Queue.Rows()[Queue.Cursor()];
    oOutput->SetFileName(oPlaying.FilePath);
    if (State() == bspLoaded)
        oOutput->Play();
    // Announced before the message, so that listeners already see the failed state, with oPlaying
    // blank, while the error is shown.
    AnnounceState();
    if (State() == bspError)
        oOutput->ShowError();
}

void TPlayer::PlayRow(int fRow)
{
    Queue.SetCursor(fRow);
    PlayCurrentTrack();
}

void TPlayer::Advance(int fStep)
{
    const int count = Queue.Count();
    if (LoopType == eLoopOnlyOne || count == 0)
        return Stop();
    const int cursor = Queue.Cursor();
    // After a change of the queue the cursor may stand on a row that has not been played. Going
    // forward then plays that row itself; adding the step would skip it.
    const bool cursorIsDue = fStep > 0 && Queue.CursorAwaitsTurn() && Queue.Rows()[cursor].RecNo != oPlaying.RecNo;
    const int row = LoopType == eloopOne || cursorIsDue ? cursor : cursor + fStep;
    // Adding count before the modulo wraps both ends: with 5 rows, row -1 becomes 4 and row 5
    // becomes 0.
    if (LoopType == eloopAll || (row >= 0 && row < count))
        PlayRow((row + count) % count);
    else
        Stop();
}

void TPlayer::TogglePause()
{
    const bool resumes = State() == bspPaused;
    if (resumes)
        oOutput->Play();
    else if (State() == bspPlaying)
        oOutput->Pause();
    AnnounceState();
    if (resumes && State() == bspError)
        oOutput->ShowError();
}

void TPlayer::Stop()
{
    oOutput->Stop();
    AnnounceState();
}

void TPlayer::Poll()
{
    // RecNo 0 means that nothing plays. AnnounceState blanks it after an error, so an error is
    // announced here once and not at each call.
    if (oPlaying.RecNo == 0)
        return;
    if (State() == bspPlaying && oOutput->HasStopped())
        PlayNextTrackInList();
    else if (State() == bspError)
        AnnounceState();
}

void TPlayer::Empty()
{
    Stop();
    Queue.Clear();
}

int TPlayer::LoadPlayList(const QString& fFileName, bool fClearList)
{
    if (!QFileInfo(fFileName).isFile()) {
        ShowErrorBox(fFileName + '\n' + TDMTrans::strgsNoExist());
    } else if (FileExtension(fFileName) == "xml") {
        return LoadPlayListXML(fFileName, fClearList);
    } else if (!IsM3uFile(fFileName)) {
        ShowErrorBox(fFileName + '\n' + ExtractFileExt(fFileName) + ' ' + tr("Audio format is not supported"));
    } else if (const auto files = ReadM3UFile(fFileName)) {
        return AddFilesToQueue(*files, fClearList);
    } else {
        ShowErrorBox(fFileName + '\n' + TDMTrans::strgsCanotRead());
    }
    return 0;
}

int TPlayer::LoadPlayListXML(const QString& fFileName, bool fClearList)
{
    const auto list = ReadSmilPlayList(fFileName);
    if (!list) {
        ShowErrorBox(fFileName + '\n' + tr("This file is no playlist, or it is damaged."));
        return 0;
    }
    if (fClearList)
        Empty();
    // CurrentPlayTrack counts from 1 within the loaded list: with 3 rows before and a value of 2,
    // the cursor goes to row 4. SetCursor ignores a number beyond the end.
    const int before = Queue.Count();
    Queue.AddTracks(list->Tracks, TPlacement::End);
    // Moving the cursor under a track that plays would skip all that lies between.
    if (list->CurrentPlayTrack >= 1 && !IsPlayingState())
        Queue.SetCursor(before + list->CurrentPlayTrack - 1);
    return Queue.Count() - before;
}

int TPlayer::LoadDraggedPathsIntoPlayingQueue(const QStringList& fItems)
{
    if (fItems.size() == 1 && IsM3uFile(fItems.first()))
        return LoadPlayList(fItems.first(), false);
    return AddFilesToQueue(ExpandPlaylistLines(fItems));
}

int TPlayer::AddFilesToQueue(const QStringList& fFiles, bool fClearList)
{
    const TTrackList tracks = ReadTracks(fFiles);
    if (tracks.empty())
        return 0;
    if (fClearList)
        Empty();
    Queue.AddTracks(tracks, TPlacement::End);
    if (!IsPlayingState())
        Queue.SetCursor(0);
    return static_cast<int>(tracks.size());
}

bool TPlayer::SavePlayList(const QString& fFileName) const
{
    // Copies the rows as plain TTrack, without RecNo and IPosition, which mean nothing outside
    // this queue.
    const TTrackList tracks(Queue.Rows().begin(), Queue.Rows().end());
    return WritePLayList(fFileName, {tracks, tracks.empty() ? -1 : Queue.Cursor() + 1}, Flavor);
}

} // namespace quorlin
