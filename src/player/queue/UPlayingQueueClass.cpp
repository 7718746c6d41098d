/*
 * Keeps the rows in playing order together with a cursor, and can return them to their original
 * order. Methods that add, remove or reorder rows do so inside Change, which finds the cursor's
 * track again by its RecNo and, while the original order is in force, renumbers IPosition. Those
 * that should put the cursor elsewhere do it after Change, through RestartAt, which marks the new
 * row as still to be played.
 */
#include "player/queue/UPlayingQueueClass.h"

#include <QCollator>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace quorlin {

namespace {

using TRows = std::vector<TTrackRecNo>;

template <typename TValue, typename TField>
int IndexOf(const TRows& fRows, const TValue& fValue, TField fField)
{
    const auto found = std::ranges::find(fRows, fValue, fField);
    return found == fRows.end() ? -1 : static_cast<int>(found - fRows.begin());
}

// Indexes stop being right as soon as rows move, while RecNo stays. Indexes out of range are
// passed over and duplicates count once.
QSet<int> RecNosOf(const TRows& fRows, const QList<int>& fIndexes)
{
    QSet<int> numbers;
    for (const int index : fIndexes) {
        if (index >= 0 && index < std::ssize(fRows))
            numbers.insert(fRows[index].RecNo);
    }
    return numbers;
}

/// Puts rows of equal text together, by track number. The callback arranges the distinct texts.
void ArrangeGroups(TRows& fRows, const std::function<QString(const TTrack&)>& fText,
                   const std::function<void(QStringList&)>& fArrange)
{
    QHash<QString, TRows> groups;
    for (TTrackRecNo& row : std::exchange(fRows, {})) {
        const QString text = fText(row).trimmed();
        groups[text].push_back(std::move(row));
    }
    // The hash gives its keys in no particular order, so the callback alone decides how the groups
    // follow each other.
    QStringList texts = groups.keys();
    fArrange(texts);
    for (const QString& text : std::as_const(texts)) {
        TRows& group = groups[text];
        // A set of several discs plays disc by disc.
        std::ranges::stable_sort(group, {},
                                 [](const TTrack& fTrack) { return std::pair(fTrack.DiscNumber, fTrack.TrackNumber); });
        std::ranges::move(group, std::back_inserter(fRows));
    }
}

} // namespace

int TPlayingQueue::RowOfRecNo(int fRecNo) const
{
    return IndexOf(oRows, fRecNo, &TTrackRecNo::RecNo);
}

QStringList TPlayingQueue::CollectAllFileNames() const
{
    QStringList paths;
    for (const TTrack& track : oRows)
        paths.append(track.FilePath);
    return paths;
}

qint64 TPlayingQueue::ComputeDuration() const
{
    return std::accumulate(oRows.begin(), oRows.end(), qint64(0),
                           [](qint64 fSum, const TTrack& fTrack) { return fSum + fTrack.Duration; });
}

void TPlayingQueue::SetCursor(int fRow)
{
    if (fRow < 0 || fRow >= Count() || fRow == oCursor)
        return;
    oCursor = fRow;
    oCursorAwaitsTurn = false;
    emit CursorMoved();
}

void TPlayingQueue::RestartAt(int fRow)
{
    SetCursor(fRow);
    // Set after SetCursor, which clears the mark when it moves. If the row does not exist, the
    // cursor is elsewhere and nothing is marked.
    oCursorAwaitsTurn = oCursor == fRow;
}

void TPlayingQueue::Change(const std::function<void()>& fChange)
{
    emit AboutToChange();
    const int current = oCursor < 0 ? 0 : oRows[oCursor].RecNo;
    fChange();
    if (oIsInOriginalOrder) {
        for (int position = 0; TTrackRecNo & row : oRows)
            row.IPosition = ++position;
    }
    oCursor = oRows.empty() ? -1 : std::max(0, RowOfRecNo(current));
    emit Changed();
}

void TPlayingQueue::AddTracks(const TTrackList& fTracks, TPlacement fPlacement)
{
    if (fTracks.empty())
        return;
    int index = 0;
    int position = 0; // the new rows follow this one in the original order
    if (!oRows.empty() && fPlacement == TPlacement::End) {
        index = Count();
        position = std::ranges::max(oRows, {}, &TTrackRecNo::IPosition).IPosition;
    } else if (!oRows.empty() && fPlacement == TPlacement::Next) {
        index = oCursor + 1;
        position = oRows[oCursor].IPosition;
    }
    Change([&] {
        // Makes room in the original order. With positions 1, 2, 3 and the cursor on 2, two tracks
        // added as Next get 3 and 4, and the old 3 becomes 5. This matters while the queue is
        // shuffled or sorted, when Change does not renumber.
        for (TTrackRecNo& row : oRows) {
            if (row.IPosition > position)
                row.IPosition += static_cast<int>(fTracks.size());
        }
        TRows added;
        for (const TTrack& track : fTracks)
            added.push_back({track, ++oLastRecNo, ++position});
        oRows.insert(oRows.begin() + index, std::make_move_iterator(added.begin()),
                     std::make_move_iterator(added.end()));
    });
    if (index == 0)
        RestartAt(0);
}

void TPlayingQueue::RemoveRows(const QList<int>& fRows)
{
    const QSet<int> leaving = RecNosOf(oRows, fRows);
    if (leaving.isEmpty())
        return;
    const auto stays = [&](const TTrackRecNo& fRow) { return !leaving.contains(fRow.RecNo); };
    const bool cursorStays = stays(oRows[oCursor]);
    // Counts the rows left before the cursor, which is where its successor will stand. With the
    // cursor on row 2 and rows 1 and 2 leaving, that is 1, the former row 3.
    const int following = static_cast<int>(std::count_if(oRows.begin(), oRows.begin() + oCursor, stays));
    Change([&] { std::erase_if(oRows, std::not_fn(stays)); });
    if (cursorStays)
        return;
    // If no row is left behind the cursor, there is no successor: RestartAt then ignores the row
    // number, and the cursor stays on the last row.
    SetCursor(Count() - 1);
    RestartAt(following);
}

void TPlayingQueue::Clear()
{
    oIsInOriginalOrder = true;
    Change([this] { oRows.clear(); });
}

void TPlayingQueue::MoveRows(const QList<int>& fRows, int fBefore)
{
    const QSet<int> moving = RecNosOf(oRows, fRows);
    const auto moves = [&](const TTrackRecNo& fRow) { return moving.contains(fRow.RecNo); };
    // Each half gathers its moving rows at the target: A B C D E with A and D moved before C
    // becomes B A, then D C E.
    Change([&] {
        const auto target = oRows.begin() + std::clamp(fBefore, 0, Count());
        std::stable_partition(oRows.begin(), target, std::not_fn(moves));
        std::stable_partition(target, oRows.end(), moves);
    });
}

void TPlayingQueue::SetRating(const QString& fFilePath, const QString& fRating)
{
    for (TTrack& track : oRows) {
        if (track.FilePath == fFilePath)
            track.Rating = fRating;
    }
    emit RatingChanged();
}

void TPlayingQueue::FollowMoves(const QList<std::pair<QString, QString>>& fMoves)
{
    if (fMoves.isEmpty())
        return;
    // Each row's path is looked up once, so with moves A to B and B to C a row of A ends at B, not
    // C.
    QHash<QString, QString> targets;
    for (const auto& [source, target] : fMoves)
        targets.insert(source, target);
    Change([&] {
        for (TTrack& track : oRows)
            track.FilePath = targets.value(track.FilePath, track.FilePath);
    });
}

void TPlayingQueue::RandomList(TEnumRandomizeMode fMode)
{
    const auto shuffle = [](auto& fItems) { std::shuffle(fItems.begin(), fItems.end(), *QRandomGenerator::global()); };
    // Cleared before Change, which would otherwise renumber IPosition after the shuffle and lose
    // the original order. An empty queue has nothing to restore.
    oIsInOriginalOrder = oRows.empty();
    Change([&] {
        if (fMode == erndAll)
            shuffle(oRows);
        else
            ArrangeGroups(oRows, fMode == erndAlbums ? &TTrack::Album : &TTrack::Composition, shuffle);
    });
    RestartAt(0);
}

void TPlayingQueue::SortBy(const std::function<QString(const TTrack&)>& fText)
{
    oIsInOriginalOrder = oRows.empty();
    Change([&] {
        ArrangeGroups(oRows, fText, [](QStringList& fTexts) { std::sort(fTexts.begin(), fTexts.end(), QCollator()); });
    });
}

void TPlayingQueue::BackToOriginalOrder()
{
    // Set first, so that Change also closes the gaps that removed rows have left in the numbering.
    oIsInOriginalOrder = true;
    Change([this] { std::ranges::sort(oRows, {}, &TTrackRecNo::IPosition); });
}

} // namespace quorlin
