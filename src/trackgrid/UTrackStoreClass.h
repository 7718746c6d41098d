#pragma once

#include "trackgrid/UTrackTableClass.h"

namespace quorlin {

/// Where the rows of a grid are read from and written to. Here that is the table itself, as for the tracks of a disc;
/// the tag editor's descendant has a file behind each row.
class TTrackStore
{
public:
    /// Gets a row's record as it is now, and flags what it changes.
    using TChange = std::function<void(int fRow, TAudioDataWrite& fRecord)>;
    /// Is told of each row before its turn, counted from 1. False ends the operation.
    using TProgress = std::function<bool(const QString& fPath, qsizetype fNumber)>;

    explicit TTrackStore(TTrackKind fKind = TTrackKind::DiscTrack) : Table(fKind) {}
    virtual ~TTrackStore() = default;

    TTrackTable Table;

    bool HasFiles() const { return Table.Kind == TTrackKind::AudioFile; }
    /// The rows' records as they are now. It ends early at a row that cannot be read, and when it is stopped.
    TAudioDataList ReadRows(const QList<int>& fRows, const TProgress& fProgress = {});
    /// Writes the flagged fields that differ, and updates the rows. Gives the rows that now are as they should be,
    /// whether they had to be written or not. "Err." rows are passed over.
    virtual QList<int> ChangeRows(const QList<int>& fRows, const TChange& fChange, const TProgress& fProgress = {});

    /// Gives the record the source's flagged fields and its cover requests.
    static void TakeFlagged(TAudioDataWrite& fRecord, const TAudioDataWrite& fSource);

protected:
    virtual std::optional<TAudioDataRead> Read(int fRow) { return Table[fRow]; }
    /// Gives what the row is to show from now on; nothing when the write failed.
    virtual std::optional<TAudioDataRead> Write(const TAudioDataRead& fBefore, const TAudioDataWrite& fRecord);
};

} // namespace quorlin
