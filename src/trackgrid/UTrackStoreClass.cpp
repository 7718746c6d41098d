#include "trackgrid/UTrackStoreClass.h"

namespace quorlin {

namespace {

/// Readings are lossy: a full date reads as its year, and writing that back would destroy the rest.
void UnflagUnchanged(TAudioDataWrite& fRecord, const TAudioDataRead& fBefore)
{
    const bool changesCover =
        fRecord.Embeddable() ? fRecord.EmbedCover : fRecord.RemoveCover && fBefore.IsCoverEmbedded;
    for (const TEnumTags tag : TSetEnumTags(fRecord.ToModify)) {
        const bool staysAbsent = NumberTags.Contains(tag) && fRecord[tag].isEmpty() && fBefore[tag] == u"0";
        if ((fRecord[tag] == fBefore[tag] || staysAbsent) && !(tag == etPictureFileName && changesCover))
            fRecord.ToModify.Exclude(tag);
    }
}

} // namespace

TAudioDataList TTrackStore::ReadRows(const QList<int>& fRows, const TProgress& fProgress)
{
    TAudioDataList records;
    for (const int row : fRows) {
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
    qsizetype number = 0;
    for (const int row : fRows) {
        if (fProgress && !fProgress(Table[row].FilePath, ++number))
            break;
        const auto before = Table[row].Failed ? std::nullopt : Read(row);
        if (!before)
            continue;
        TAudioDataWrite record(*before);
        fChange(row, record);
        UnflagUnchanged(record, *before);
        if (const auto after = record.IsModified() ? Write(*before, record) : before) {
            Table.EditARecord(row, *after);
            done.append(row);
        }
    }
    return done;
}

void TTrackStore::TakeFlagged(TAudioDataWrite& fRecord, const TAudioDataWrite& fSource)
{
    for (const TEnumTags tag : fSource.ToModify)
        fRecord.Modify(tag, fSource[tag]);
    fRecord.EmbedCover = fSource.EmbedCover;
    fRecord.RemoveCover = fSource.RemoveCover;
}

std::optional<TAudioDataRead> TTrackStore::Write(const TAudioDataRead& fBefore, const TAudioDataWrite& fRecord)
{
    TAudioDataRead after = fBefore;
    for (const TEnumTags tag : fRecord.ToModify)
        after[tag] = fRecord[tag];
    return after;
}

} // namespace quorlin
