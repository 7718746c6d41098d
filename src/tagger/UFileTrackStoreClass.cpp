/*
 * Puts the audio files behind the rows of the grid, and keeps the grid itself in a backup file.
 * The inherited TTrackStore drives changes and Undo, and calls back into ReadPath, KeepPictures
 * and Write here, which go through the one shared Tagger. Scanning fills Table row by row, whereas
 * RefreshRows and LoadGrid build a separate deque and swap it in at the end, so that a failed load
 * leaves the grid untouched. The two stream operators define the backup's layout and must stay
 * mirror images of each other.
 */
#include "tagger/UFileTrackStoreClass.h"

#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QDataStream>
#include <QIODevice>

namespace quorlin {

namespace {

// A backup begins with these, so that another file, or one of another build, is refused whole.
constexpr quint32 BackupMagic = 0x51544752; // "QTGR"
// The rows carry no field names, so a change to the order, number or types of the streamed fields,
// to AllTags or to the statuses needs a new number here. Otherwise an older backup would pass the
// check and its values would land in the wrong fields.
constexpr quint32 BackupVersion = 1;

QDataStream& operator<<(QDataStream& fOut, const TTrackRow& fRow)
{
    // The integers and the enum are cast to qint32, so that their size in the file does not depend
    // on the types used in the row.
    fOut << fRow.FilePath << fRow.FileDate << fRow.DateCreated << fRow.DateModified << fRow.DateLastAccessed
         << fRow.AudioType << fRow.StrDuration << fRow.Version << fRow.ChannelMode << fRow.FileSizeInKB
         << fRow.DurationSec << qint32(fRow.BitRate) << qint32(fRow.SampleRate) << qint32(fRow.BitDepth)
         << qint32(fRow.GraphicType) << qint32(fRow.CoverWidth) << qint32(fRow.CoverHeight) << fRow.IsCoverEmbedded
         << fRow.Failed;
    for (const TEnumTags tag : AllTags)
        fOut << fRow[tag];
    for (const TeCleanStatusGUI status : fRow.Statuses)
        fOut << qint32(status);
    return fOut;
}

QDataStream& operator>>(QDataStream& fIn, TTrackRow& fRow)
{
    // Values are read at the width they were written with, and only then converted to the row's
    // own types.
    qint32 bitRate = 0, sampleRate = 0, bitDepth = 0, graphic = 0, width = 0, height = 0;
    fIn >> fRow.FilePath >> fRow.FileDate >> fRow.DateCreated >> fRow.DateModified >> fRow.DateLastAccessed >>
        fRow.AudioType >> fRow.StrDuration >> fRow.Version >> fRow.ChannelMode >> fRow.FileSizeInKB >>
        fRow.DurationSec >> bitRate >> sampleRate >> bitDepth >> graphic >> width >> height >> fRow.IsCoverEmbedded >>
        fRow.Failed;
    fRow.BitRate = bitRate;
    fRow.SampleRate = sampleRate;
    fRow.BitDepth = bitDepth;
    fRow.GraphicType = static_cast<TGraphicClass>(graphic);
    fRow.CoverWidth = width;
    fRow.CoverHeight = height;
    for (const TEnumTags tag : AllTags)
        fIn >> fRow[tag];
    for (TeCleanStatusGUI& status : fRow.Statuses) {
        qint32 value = 0;
        fIn >> value;
        // A number outside ecstInactive to ecstManual becomes ecstInactive, so that no status
        // holds a value its enum does not have.
        status = value >= ecstInactive && value <= ecstManual ? static_cast<TeCleanStatusGUI>(value) : ecstInactive;
    }
    return fIn;
}

} // namespace

QList<int> TFileTrackStore::ChangeRows(const QList<int>& fRows, const TChange& fChange, const TProgress& fProgress)
{
    // The batch is a local object that lives until the inherited call has returned, so it spans
    // all the reading and writing of this change. ChangePaths and Undo do the same.
    const TTagger::TBatch batch(Tagger);
    return TTrackStore::ChangeRows(fRows, fChange, fProgress);
}

qsizetype TFileTrackStore::ChangePaths(const QStringList& fPaths, const TPathChange& fChange,
                                       const TProgress& fProgress)
{
    const TTagger::TBatch batch(Tagger);
    return TTrackStore::ChangePaths(fPaths, fChange, fProgress);
}

QList<int> TFileTrackStore::Undo(const TProgress& fProgress)
{
    const TTagger::TBatch batch(Tagger);
    return TTrackStore::Undo(fProgress);
}

std::optional<TAudioDataRead> TFileTrackStore::ReadPath(const QString& fPath)
{
    TAudioDataRead record;
    if (!Tagger.ReadAFile(fPath, record, etrStoredForms))
        return std::nullopt;
    // The path is set here for the callers: Write later takes the file to save from the FilePath
    // of the record it is given.
    record.FilePath = fPath;
    return record;
}

// Reads the covers as well as the stored forms, which ReadPath leaves out. An empty result after a
// failed Keep has its reason noted under the file's path.
std::optional<TKeptBytes> TFileTrackStore::KeepPictures(const QString& fPath)
{
    TAudioDataRead record;
    if (!Tagger.ReadAFile(fPath, record, TenumTaggerReadSet(etrReadCover) | etrStoredForms))
        return std::nullopt;
    QString reason;
    auto kept = TKeptBytes::Keep(record.StoredForms.value(etPictureFileName), reason);
    if (!kept)
        NoteFailure(fPath, tr("Its pictures could not be kept for Undo, so nothing was written: %1").arg(reason));
    return kept;
}

std::optional<TAudioDataRead> TFileTrackStore::Write(const TAudioDataRead& fBefore, const TAudioDataWrite& fRecord)
{
    if (!Tagger.SaveFile(fBefore.FilePath, fRecord))
        return std::nullopt;
    // The row shows what the file holds now; should it not read back, what was meant to be written.
    if (auto after = ReadPath(fBefore.FilePath))
        return after;
    return TTrackStore::Write(fBefore, fRecord);
}

bool TFileTrackStore::ScanFolders(TenumTaggerReadSet fOptions)
{
    // The old rows go before the scan begins, so a scan that is stopped leaves just the rows it
    // has read itself.
    Table.ClearGrid();
    Tagger.DisplayTagDataCallBack = [this](const QString& fPath, const TAudioDataRead& fRecord) {
        TAudioDataRead row = fRecord;
        row.FilePath = fPath;
        Table.InsertARecord(row);
    };
    const bool finished = Tagger.ReadAllFilesFromXML(fOptions);
    // Taken away after the scan, so that no later reading through Tagger can add rows to the grid.
    Tagger.DisplayTagDataCallBack = {};
    return finished;
}

bool TFileTrackStore::RefreshRows(const TProgress& fProgress)
{
    const TTagger::TBatch batch(Tagger);
    std::deque<TTrackRow> rows;
    bool finished = true;
    qsizetype number = 0;
    // Once stopped, finished is False and the condition ends there, so the progress is not asked
    // again while the remaining rows are copied.
    for (const TTrackRow& old : Table.Rows()) {
        // What the user stops keeps its rows as they were.
        if (!finished || (fProgress && !fProgress(old.FilePath, ++number))) {
            finished = false;
            rows.push_back(old);
            continue;
        }
        TTrackRow row;
        // A file that was read, or that exists but failed, keeps a row. When ReadAFile returns
        // False without setting Failed, the row is dropped.
        if (Tagger.ReadAFile(old.FilePath, row) || row.Failed) {
            row.FilePath = old.FilePath;
            TTrackTable::Compact(row, rows.empty() ? nullptr : &rows.back());
            rows.push_back(std::move(row));
        }
        // A file that is gone loses its row.
    }
    // Replaced only after the loop, which is still walking over the table's own rows.
    Table.Replace(std::move(rows));
    return finished;
}

QString TFileTrackStore::BackupFileName()
{
    return ProgramDataFileName(ProductName, true, "bak");
}

std::optional<QString> TFileTrackStore::SaveGrid(const QString& fFile) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // LoadGrid must set the same stream version, since it decides how Qt encodes the strings and
    // dates.
    out.setVersion(QDataStream::Qt_6_4);
    out << BackupMagic << BackupVersion << quint64(Table.ItemsLoaded());
    for (const TTrackRow& row : Table.Rows())
        out << row;
    TReplacingFile file(fFile);
    if (file.Write(bytes) && file.Commit())
        return std::nullopt;
    return file.Error();
}

std::optional<QString> TFileTrackStore::LoadGrid(const QString& fFile)
{
    const auto bytes = ReadWholeFile(fFile);
    if (!bytes)
        return tr("The file cannot be read.");
    QDataStream in(*bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, version = 0;
    quint64 count = 0;
    in >> magic >> version >> count;
    // A file too short for this heading leaves zeros behind and is refused by the first
    // comparison. Each row takes far more than one byte, so a count above the file's size cannot
    // be true and is refused before any row is made.
    if (magic != BackupMagic || version != BackupVersion || count > quint64(bytes->size()))
        return tr("This is no grid that this program saved.");
    std::deque<TTrackRow> rows;
    // The pointer stays valid while rows grows, because adding at the end of a std::deque does not
    // move its elements. With a std::vector it could dangle.
    const TTrackRow* previous = nullptr;
    for (quint64 number = 0; number < count && in.status() == QDataStream::Ok; ++number) {
        TTrackRow& row = rows.emplace_back();
        in >> row;
        TTrackTable::Compact(row, previous);
        previous = &row;
    }
    // Bytes left over after the last row count as damage too. An empty grid, with a count of 0 and
    // nothing after the heading, is accepted and empties the table.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return tr("The file is damaged.");
    Table.Replace(std::move(rows));
    return std::nullopt;
}

} // namespace quorlin
