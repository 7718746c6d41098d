#pragma once

#include "tagio/UTaggerClass.h"
#include "trackgrid/UTrackStoreClass.h"

namespace quorlin {

/// The rows of the tag editor, each with its audio file behind it. Every change is read from the file, written into
/// it, and read back; the files that failed are listed when the change ends.
class TFileTrackStore : public TTrackStore
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TFileTrackStore)

public:
    TFileTrackStore() : TTrackStore(TTrackKind::AudioFile) {}

    TTagger Tagger;

    QList<int> ChangeRows(const QList<int>& fRows, const TChange& fChange, const TProgress& fProgress = {}) override;
    qsizetype ChangePaths(const QStringList& fPaths, const TPathChange& fChange,
                          const TProgress& fProgress = {}) override;
    QList<int> Undo(const TProgress& fProgress = {}) override;

    /// Appends a row for each audio file of the folders in the settings file, an "Err." row for a file whose tags
    /// cannot be read. False when it was stopped; the rows read so far stay.
    bool ScanFolders(TenumTaggerReadSet fOptions);
    /// Reads the rows' files again, in their order; the row of a file that is gone goes too. False when it was
    /// stopped, which keeps the rows not read yet as they were.
    bool RefreshRows(const TProgress& fProgress = {});

    // The grid as a file of its own, to go on with the work in a later run.

    /// The default backup, in the data folder.
    static QString BackupFileName();
    /// Replaces the file only once the whole grid is written. Gives the reason of a failure.
    std::optional<QString> SaveGrid(const QString& fFile) const;
    /// Leaves the grid and the file as they are when the file cannot be read. Gives the reason of a failure.
    std::optional<QString> LoadGrid(const QString& fFile);

protected:
    std::optional<TAudioDataRead> Read(int fRow) override { return ReadPath(Table[fRow].FilePath); }
    std::optional<TAudioDataRead> ReadPath(const QString& fPath) override;
    std::optional<TKeptBytes> KeepPictures(const QString& fPath) override;
    void NoteFailure(const QString& fPath, const QString& fReason) override { Tagger.NoteFailure(fPath, fReason); }
    std::optional<TAudioDataRead> Write(const TAudioDataRead& fBefore, const TAudioDataWrite& fRecord) override;
};

} // namespace quorlin
