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
    /// Gets a file's record as it is now, and flags what it changes.
    using TPathChange = std::function<void(const QString& fPath, TAudioDataWrite& fRecord)>;
    /// The same for files, whether the grid shows them or not. Gives how many are as they should be.
    virtual qsizetype ChangePaths(const QStringList& fPaths, const TPathChange& fChange,
                                  const TProgress& fProgress = {});

    /// Gives the record the source's flagged fields and its cover requests.
    static void TakeFlagged(TAudioDataWrite& fRecord, const TAudioDataWrite& fSource);

    /// Whether a change wrote something that Undo can put back.
    bool CanUndo() const { return !oUndo.empty(); }
    /// How many tracks Undo would restore.
    qsizetype UndoCount() const { return static_cast<qsizetype>(oUndo.size()); }
    /// Writes back the fields of the tracks as the last change found them, and clears their statuses. Gives the rows
    /// that were restored; a track that cannot be restored stays to be undone.
    virtual QList<int> Undo(const TProgress& fProgress = {});
    /// While it lives, the changes make one step of Undo, as that of a command that changes the files twice: a track
    /// keeps what the first change found of it.
    class TOneUndoStep
    {
    public:
        explicit TOneUndoStep(TTrackStore& fStore) : oStore(fStore)
        {
            if (oStore.oStepDepth++ == 0)
                oStore.oStepHasUndo = false;
        }
        ~TOneUndoStep() { --oStore.oStepDepth; }
        TOneUndoStep(const TOneUndoStep&) = delete;
        TOneUndoStep& operator=(const TOneUndoStep&) = delete;

    private:
        TTrackStore& oStore;
    };
    /// A file that was moved keeps its place in the undo.
    void FileMoved(const QString& fFrom, const QString& fTo);
    /// The row of that path; -1 when none.
    int RowOfPath(const QString& fPath) const;

protected:
    virtual std::optional<TAudioDataRead> Read(int fRow) { return Table[fRow]; }
    /// A track that has no row any more; none where tracks are only rows.
    virtual std::optional<TAudioDataRead> ReadPath(const QString&) { return std::nullopt; }
    /// The picture that the track holds, with every picture of the file as the file stores them; none where tracks
    /// are only rows.
    struct TStoredCover
    {
        QByteArray Bytes;
        /// The file class's own form of all its pictures, so that a replaced cover comes back as it was stored.
        QByteArray Pictures;
    };
    virtual TStoredCover EmbeddedCover(const QString&) { return {}; }
    /// Gives what the row is to show from now on; nothing when the write failed.
    virtual std::optional<TAudioDataRead> Write(const TAudioDataRead& fBefore, const TAudioDataWrite& fRecord);

private:
    /// A track as a change found it. The values are kept as they were read, so that they come back exactly.
    struct TUndoEntry
    {
        /// -1 for a file that had no row.
        int Row;
        TAudioDataRead Before;
        /// The fields that the change wrote; only they are put back.
        TSetEnumTags Changed;
        /// The picture that the change replaced or removed.
        TStoredCover Cover;
    };

    /// Writes what the change flags of the track and updates its row; false when the write failed.
    bool ChangeOne(int fRow, const TAudioDataRead& fBefore, const std::function<void(TAudioDataWrite&)>& fChange,
                   std::vector<TUndoEntry>& fUndo);
    std::optional<TAudioDataRead> ReadForUndo(const TUndoEntry& fEntry);
    /// What a change wrote becomes what Undo puts back, or joins it within one step.
    void KeepUndo(std::vector<TUndoEntry> fUndo);

    std::vector<TUndoEntry> oUndo;
    int oStepDepth = 0;
    bool oStepHasUndo = false;
};

} // namespace quorlin
