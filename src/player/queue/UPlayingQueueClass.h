#pragma once

#include "library/UTrackRecord.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace quorlin {

enum TEnumRandomizeMode { erndAll, erndCompositions, erndAlbums };

struct TTrackRecNo : TTrack
{
    /// Identifies a row for as long as the program runs, wherever it moves. 0 is no row.
    int RecNo = 0;
    /// Its place in the order that BackToOriginalOrder restores.
    int IPosition = 0;
};

/// The tracks to play, and a cursor on one of them. The order of the rows is the one that is shown and played.
class TPlayingQueue : public QObject
{
    Q_OBJECT

public:
    const std::vector<TTrackRecNo>& Rows() const { return oRows; }
    int Count() const { return static_cast<int>(oRows.size()); }
    /// -1 when there is no such row.
    int RowOfRecNo(int fRecNo) const;
    QStringList CollectAllFileNames() const;
    /// In seconds.
    qint64 ComputeDuration() const;

    /// -1 only in an empty queue.
    int Cursor() const { return oCursor; }
    void SetCursor(int fRow);
    /// A change of the queue has put the cursor on its row, which has not had its turn yet.
    bool CursorAwaitsTurn() const { return oCursorAwaitsTurn; }
    void TakeTurn() { oCursorAwaitsTurn = false; }

    /// "Next" is behind the cursor. Only "Begin" moves the cursor, to the first new track.
    void AddTracks(const TTrackList& fTracks, TPlacement fPlacement);
    void RemoveRows(const QList<int>& fRows);
    void Clear();
    /// Moves the rows, as one block and in their present order, to stand before that row, or last.
    void MoveRows(const QList<int>& fRows, int fBefore);
    /// For every row of that file.
    void SetRating(const QString& fFilePath, const QString& fRating);
    /// The rows of files that were moved (each source with its target) take the new paths.
    void FollowMoves(const QList<std::pair<QString, QString>>& fMoves);

    /// The tracks of a composition or an album stay together, by track number. The cursor goes to the first row.
    void RandomList(TEnumRandomizeMode fMode);
    /// By that text, and then by track number.
    void SortBy(const std::function<QString(const TTrack&)>& fText);
    void BackToOriginalOrder();

signals:
    void AboutToChange();
    /// Rows have come, gone or moved.
    void Changed();
    void RatingChanged();
    void CursorMoved();

private:
    /// Runs a change of the rows. The cursor stays on its track, or goes to the first row when that has left.
    void Change(const std::function<void()>& fChange);
    void RestartAt(int fRow);

    std::vector<TTrackRecNo> oRows;
    int oCursor = -1;
    bool oCursorAwaitsTurn = false;
    bool oIsInOriginalOrder = true;
    int oLastRecNo = 0;
};

} // namespace quorlin
