/*
 * Applies changes to the tracks of a table and remembers what they overwrote, so that the last
 * change or step can be put back. ChangeRows and ChangePaths read each track and hand it to
 * ChangeOne, which drops flags that change nothing, writes the rest, updates the row and collects
 * an undo entry. KeepUndo then replaces or extends oUndo, and Undo writes its entries back.
 * Reading and writing go through virtual methods, which here work on the table alone.
 */
#include "trackgrid/UTrackStoreClass.h"

#include <QFile>
#include <QTemporaryDir>

namespace quorlin {

namespace {

/// Readings are lossy: a full date reads as its year, and writing that back would destroy the rest.
void UnflagUnchanged(TAudioDataWrite& fRecord, const TAudioDataRead& fBefore)
{
    const bool changesCover =
        fRecord.Embeddable() ? fRecord.EmbedCover : fRecord.RemoveCover && fBefore.IsCoverEmbedded;
    for (const TEnumTags tag : TSetEnumTags(fRecord.ToModify)) {
        // An empty number and a read "0" both mean that there is none: clearing a disc count that
        // reads as "0" writes nothing.
        const bool staysAbsent = NumberTags.Contains(tag) && fRecord[tag].isEmpty() && fBefore[tag] == u"0";
        // The picture field can keep its text while the picture itself is to be embedded or
        // removed, so a cover change keeps the flag.
        if ((fRecord[tag] == fBefore[tag] || staysAbsent) && !(tag == etPictureFileName && changesCover))
            fRecord.ToModify.Exclude(tag);
    }
}

} // namespace

TAudioDataList TTrackStore::ReadRows(const QList<int>& fRows, const TProgress& fProgress)
{
    TAudioDataList records;
    for (const int row : fRows) {
        // Each earlier row has added one record, or the loop would have ended, so the size gives
        // this row's number.
        if (fProgress && !fProgress(Table[row].FilePath, records.size() + 1))
            break;
        const auto record = Read(row);
        if (!record)
            break;
        records.emplace_back(*record).CoverInMem = {};
    }
    return records;
}

QList<int> TTrackStore::ChangeRows(const QList<int>& fRows, const TChange& fChange, const TProgress& fProgress)
{
    QList<int> done;
    std::vector<TUndoEntry> undo;
    qsizetype number = 0;
    for (const int row : fRows) {
        // Stopping leaves the loop, not the method: the rows already written must still reach
        // KeepUndo to be undoable.
        if (fProgress && !fProgress(Table[row].FilePath, ++number))
            break;
        const auto before = Table[row].Failed ? std::nullopt : Read(row);
        if (before && ChangeOne(
                          row, *before, [&](TAudioDataWrite& fRecord) { fChange(row, fRecord); }, undo))
            done.append(row);
    }
    KeepUndo(std::move(undo));
    return done;
}

qsizetype TTrackStore::ChangePaths(const QStringList& fPaths, const TPathChange& fChange, const TProgress& fProgress)
{
    qsizetype done = 0;
    std::vector<TUndoEntry> undo;
    qsizetype number = 0;
    for (const QString& path : fPaths) {
        if (fProgress && !fProgress(path, ++number))
            break;
        const int row = RowOfPath(path);
        const auto before = row >= 0 ? Read(row) : ReadPath(path);
        if (before && ChangeOne(
                          row, *before, [&](TAudioDataWrite& fRecord) { fChange(path, fRecord); }, undo))
            ++done;
    }
    KeepUndo(std::move(undo));
    return done;
}

bool TTrackStore::ChangeOne(int fRow, const TAudioDataRead& fBefore,
                            const std::function<void(TAudioDataWrite&)>& fChange, std::vector<TUndoEntry>& fUndo)
{
    TAudioDataWrite record(fBefore);
    fChange(record);
    UnflagUnchanged(record, fBefore);
    const bool toWrite = record.IsModified();
    const bool changesCover = toWrite && fBefore.IsCoverEmbedded && record.IsModified(etPictureFileName) &&
                              (record.EmbedCover || record.RemoveCover);
    // Has to come before Write, which may replace the picture in the file.
    const TStoredCover cover = changesCover ? EmbeddedCover(fBefore.FilePath) : TStoredCover();
    // With nothing to write, the values just read are the result: the row is refreshed and
    // reported as done, without an undo entry.
    const auto after = toWrite ? Write(fBefore, record) : std::optional(fBefore);
    if (!after)
        return false;
    if (toWrite) {
        // A count joins a number that the file held only elsewhere, as "5/12" with ID3v1's 5: both go back.
        TSetEnumTags changed = record.ToModify;
        for (const auto& [number, count] : {std::pair(etTrackNumber, etTrackCount), std::pair(etCDNumber, etCDCount)}) {
            if (changed.Contains(count) && fBefore.ReadElsewhere.Contains(number))
                changed.Include(number);
        }
        fUndo.push_back({fRow, fBefore, changed, cover});
    }
    if (fRow >= 0)
        Table.EditARecord(fRow, *after);
    return true;
}

void TTrackStore::KeepUndo(std::vector<TUndoEntry> fUndo)
{
    // A change that wrote nothing, such as a cancelled one, leaves the last one to be undone.
    if (fUndo.empty())
        return;
    // Outside a step, each change that wrote something replaces the undo. Within one, only the
    // first such change does: with changes A and B in a step, A replaces oUndo and sets
    // oStepHasUndo, and B is merged below.
    if (oStepDepth == 0 || !oStepHasUndo) {
        oUndo = std::move(fUndo);
        oStepHasUndo = oStepDepth > 0;
        return;
    }
    for (TUndoEntry& entry : fUndo) {
        const auto earlier = std::ranges::find_if(oUndo, [&](const TUndoEntry& fEarlier) {
            // Files are matched by path, since those without a row all have -1; tracks that are
            // only rows, by row.
            return HasFiles() ? fEarlier.Before.FilePath == entry.Before.FilePath : fEarlier.Row == entry.Row;
        });
        if (earlier == oUndo.end()) {
            oUndo.push_back(std::move(entry));
            continue;
        }
        // The earlier Before stays. If the first change turns a field from A to B and the second
        // from B to C, Undo gives A back.
        earlier->Changed |= entry.Changed;
        if (earlier->Cover.Bytes.isEmpty())
            earlier->Cover = std::move(entry.Cover);
    }
}

void TTrackStore::FileMoved(const QString& fFrom, const QString& fTo)
{
    for (TUndoEntry& entry : oUndo) {
        if (entry.Before.FilePath == fFrom)
            entry.Before.FilePath = fTo;
    }
}

int TTrackStore::RowOfPath(const QString& fPath) const
{
    const auto& rows = Table.Rows();
    const auto found = std::ranges::find(rows, fPath, &TTrackRow::FilePath);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

std::optional<TAudioDataRead> TTrackStore::ReadForUndo(const TUndoEntry& fEntry)
{
    if (!HasFiles())
        return fEntry.Row < Table.ItemsLoaded() ? Read(fEntry.Row) : std::nullopt;
    // The row is looked up again by path, as the stored number may be out of date.
    const int row = RowOfPath(fEntry.Before.FilePath);
    return row >= 0 && !Table[row].Failed ? Read(row) : ReadPath(fEntry.Before.FilePath);
}

QList<int> TTrackStore::Undo(const TProgress& fProgress)
{
    QList<int> restored;
    std::vector<TUndoEntry> left;
    qsizetype number = 0;
    for (TUndoEntry& entry : oUndo) {
        // An entry that is refused, cannot be read or cannot be written moves to left, which
        // becomes oUndo at the end.
        if (fProgress && !fProgress(entry.Before.FilePath, ++number)) {
            left.push_back(std::move(entry));
            continue;
        }
        const auto now = ReadForUndo(entry);
        if (!now) {
            left.push_back(std::move(entry));
            continue;
        }
        // Only what the change wrote goes back, so that a later change of other fields stays.
        TAudioDataWrite record = TAudioDataWrite::GivingBack(*now, entry.Before, entry.Changed);
        // The picture that the change replaced comes back from its bytes, and the file's other pictures with it, as
        // they were stored; one that it added goes again.
        std::optional<QTemporaryDir> scratch;
        if (const QByteArray& cover = entry.Cover.Bytes; !cover.isEmpty()) {
            // The record carries only the picture's path, so the folder has to outlive this block
            // until Write is done; scratch then deletes it.
            const QString picture =
                scratch.emplace().filePath("cover." + GraphicClassExt(GraphicClassOfContent(cover)));
            QFile file(picture);
            if (!file.open(QIODevice::WriteOnly) || file.write(cover) != cover.size()) {
                left.push_back(std::move(entry));
                continue;
            }
            file.close();
            record.Modify(etPictureFileName, picture);
            record.EmbedCover = true;
            if (!entry.Cover.Pictures.isEmpty())
                record.StoredForms.insert(etPictureFileName, entry.Cover.Pictures);
        } else {
            if (entry.Changed.Contains(etPictureFileName))
                record.Modify(etPictureFileName, entry.Before[etPictureFileName]);
            record.RemoveCover =
                entry.Changed.Contains(etPictureFileName) && now->IsCoverEmbedded && !entry.Before.IsCoverEmbedded;
            record.EmbedCover = false;
        }
        // Lossy readings can look equal while the stored values differ, so these fields are
        // flagged again after the comparison, which thus decides only about the picture.
        const TSetEnumTags fields = record.ToModify - TSetEnumTags{etPictureFileName};
        UnflagUnchanged(record, *now);
        record.ToModify |= fields;
        const auto after = record.IsModified() ? Write(*now, record) : now;
        if (!after) {
            left.push_back(std::move(entry));
            continue;
        }
        // A file that has no row now is restored too, but is not in the result.
        const int row = HasFiles() ? RowOfPath(entry.Before.FilePath) : entry.Row;
        if (row >= 0) {
            Table.EditARecord(row, *after);
            Table.ClearStatuses({row});
            restored.append(row);
        }
    }
    oUndo = std::move(left);
    return restored;
}

void TTrackStore::TakeFlagged(TAudioDataWrite& fRecord, const TAudioDataWrite& fSource)
{
    for (const TEnumTags tag : fSource.ToModify)
        fRecord.Modify(tag, fSource[tag]);
    // Both requests are copied even when false, so they replace any that the record had.
    fRecord.EmbedCover = fSource.EmbedCover;
    fRecord.RemoveCover = fSource.RemoveCover;
}

std::optional<TAudioDataRead> TTrackStore::Write(const TAudioDataRead& fBefore, const TAudioDataWrite& fRecord)
{
    // The new values on top of the old ones are the whole result; the caller puts them into the
    // row.
    TAudioDataRead after = fBefore;
    for (const TEnumTags tag : fRecord.ToModify)
        after[tag] = fRecord[tag];
    return after;
}

} // namespace quorlin
