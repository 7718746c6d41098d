/*
 * Turns mixed paths into a list of audio files, such files into tracks, and a track into its
 * picture. ReadTracks takes a plain file list of the kind that ExpandPlaylistLines returns.
 * FetchThumbnail asks the library by digest first and falls back on FindTrackCover, which has to
 * read files and therefore costs more.
 */
#include "player/queue/UTrackFiles.h"

#include "foundation/UFileScannerClass.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/ULongOperationClass.h"
#include "tagio/UAudioFileClass.h"

#include <QFileInfo>

namespace quorlin {

namespace {

QImage LoadPicture(const QString& fPath)
{
    // A file that cannot be read is handed on as an empty array.
    return LoadPictureFromStream(ReadWholeFile(fPath).value_or(QByteArray()));
}

} // namespace

QStringList ExpandPlaylistLines(const QStringList& fPaths)
{
    QStringList files;
    QStringList folders;
    for (const QString& path : fPaths) {
        const QFileInfo item(path);
        // A path that is neither a folder nor an existing file of a supported type is dropped
        // without a message.
        if (item.isDir())
            folders.append(path);
        else if (item.isFile() && TAudioFile::IsDefined(path))
            files.append(path);
    }
    if (!folders.isEmpty())
        files += TFileScanner::ListAllFiles(folders, TAudioFile::SupportedTypes().split('~'));
    // A file that is named next to its own folder is found twice. The comparison is exact, so
    // "a.flac" and "A.flac" both stay, although the sorting ignores case.
    files.removeDuplicates();
    files.sort(Qt::CaseInsensitive);
    return files;
}

TTrackList ReadTracks(const QStringList& fFiles)
{
    // Marks a long operation for as long as the loop runs. The loop pumps events, so commands can
    // arrive in the middle of it, and code that must not start then can ask
    // TLongOperation::IsRunning.
    const TLongOperation reading;
    TTrackList tracks;
    for (const QString& path : fFiles) {
        PumpEvents();
        const auto tags = TAudioFile::GetTags(path, false);
        if (!tags)
            continue;
        const TAudioDataRead& record = *tags;
        // A disc or track number that is no number becomes 0, and 245.6 seconds become 246. MD5 is
        // not filled in, so it keeps its default, which FetchThumbnail takes to mean that the
        // library has no cover for the track.
        tracks.push_back({.FilePath = path,
                          .ImageFilePath = record[etPictureFileName],
                          .Album = record[etAlbum],
                          .Artist = record[etArtist],
                          .DiscNumber = StrToIntOrDefault(record[etCDNumber], 0),
                          .TrackNumber = StrToIntOrDefault(record[etTrackNumber], 0),
                          .Title = record[etTitle],
                          .Composer = record[etComposer],
                          .Composition = record[etComposition],
                          .Interpreters = record[etAlbumArtists],
                          .Rating = RatingInStars(record[etRating]),
                          .Duration = qRound(record.DurationSec),
                          .Samplerate = record.SampleRate});
    }
    return tracks;
}

QImage FindTrackCover(const TTrack& fTrack)
{
    // The sources are tried from the most specific to the least, and the first picture that loads
    // wins. A picture file that the tags name but that gives no picture does not end the search.
    QImage cover = TAudioFile::GetEmbeddedCover(fTrack.FilePath);
    if (cover.isNull() && !fTrack.ImageFilePath.isEmpty())
        cover = LoadPictureFromStream(LoadPictureFileToStream(fTrack.ImageFilePath).Bytes);
    if (!cover.isNull())
        return cover;
    const auto file = FindCoverPicture(ExtractFilePath(fTrack.FilePath), fTrack.Album);
    return file ? LoadPicture(*file) : QImage();
}

QImage FetchThumbnail(const TTrack& fTrack, const TLibraryCover& fLibraryCover)
{
    // The digest of a default track stands for "no cover". It is not looked up at first, because
    // that would end the search before the track's own files are tried.
    const QString noCover = TTrack().MD5;
    QImage cover = fLibraryCover && fTrack.MD5 != noCover ? fLibraryCover(fTrack.MD5) : QImage();
    if (cover.isNull())
        cover = FindTrackCover(fTrack);
    // Last resort: whatever the library returns for the "no cover" digest. Without a library the
    // result stays null.
    return cover.isNull() && fLibraryCover ? fLibraryCover(noCover) : cover;
}

} // namespace quorlin
