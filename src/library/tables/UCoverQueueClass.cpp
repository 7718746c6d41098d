/*
 * Passes tracks to oReceiver in the order of Push, each with the digest of its cover, while pool
 * threads scale the pictures. Push takes the first source that has a picture: the track's own, the
 * file it names, then its folder. JobFor starts a fitting or reuses the last one, and HandOnFirst
 * waits for it, has it stored and falls back to the later sources if it gave nothing. Push leaves
 * up to 48 tracks waiting, so Drain has to follow the last one.
 */
#include "library/tables/UCoverQueueClass.h"

#include "foundation/UMySysutils.h"
#include "library/tables/UTitlePaths.h"
#include "platform/desktop/UFileSystem.h"

#include <QThread>
#include <QThreadPool>

namespace quorlin {

namespace {

// Beyond this many, Push waits for the oldest track's picture, which limits how far reading runs
// ahead of scaling.
constexpr size_t MaxWaiting = 48;

QByteArray NamedPicture(const TAudioDataRead& fTrack)
{
    const QString file = fTrack[etPictureFileName].trimmed();
    const bool isPicture = GraphicClassOfExt(FileExtension(file)) != TGraphicClass::None;
    if (!isPicture)
        return {};
    // The tracks of a portable library name their pictures from the root of their drive.
    const QString path =
        IsPortablePath(file) ? WithNewPrefix(file, "..", MountPointOf(fTrack.FilePath)).value_or(file) : file;
    return ReadWholeFile(path).value_or(QByteArray());
}

QByteArray ReadFolderPicture(const TAudioDataRead& fTrack)
{
    const std::optional<QString> file = FindCoverPicture(ExtractFilePath(fTrack.FilePath), fTrack[etAlbum]);
    return file ? ReadWholeFile(*file).value_or(QByteArray()) : QByteArray();
}

} // namespace

TPictureStream TCoverQueue::FittedCoverOf(const TAudioDataRead& fTrack)
{
    TPictureStream cover = FitPictureStream(fTrack.CoverInMem, LibraryCoverSide);
    for (const auto source : {NamedPicture, ReadFolderPicture}) {
        // A picture that cannot be fitted leaves the cover empty, so the next source gets its
        // turn.
        if (cover.IsEmpty())
            cover = FitPictureStream(source(fTrack), LibraryCoverSide);
    }
    return cover;
}

const QByteArray& TCoverQueue::FolderPicture(const TAudioDataRead& fTrack)
{
    const std::pair album(ExtractFilePath(fTrack.FilePath), fTrack[etAlbum]);
    // The exchange stores the new album while comparing the old one. Consecutive tracks of an
    // album search the folder once, even when it holds no picture.
    if (std::exchange(oLastAlbum, album) != album)
        oLastFolderPicture = ReadFolderPicture(fTrack);
    return oLastFolderPicture;
}

TCoverQueue::TJob* TCoverQueue::JobFor(const QByteArray& fPicture)
{
    if (fPicture.isEmpty())
        return nullptr;
    // The files of an album that one reading thread took share their cover, which need not be compared then.
    if ((fPicture.constData() == oLastPicture.constData() && fPicture.size() == oLastPicture.size()) ||
        fPicture == oLastPicture)
        return oLastJob;
    // Waiting tracks and oLastJob point to this entry, so it has to keep its address while more
    // are added.
    TJob& job = oJobs.emplace_back();
    const auto result = std::make_shared<std::promise<TFitting>>();
    job.Fitted = result->get_future();
    // Not the global pool: Qt's own scaling waits for helpers from that one. As few threads as read the files: one
    // picture comes for a whole album, and each thread that scales keeps a heap of its own.
    static QThreadPool& pool = []() -> QThreadPool& {
        static QThreadPool fitters;
        fitters.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 4));
        return fitters;
    }();
    // The task holds its own shares of the picture, the promise and the digest table, and does not
    // touch the queue itself.
    pool.start([result, fPicture, stored = oStored] {
        TFitting fitting{.OriginalMD5 = StreamMD5Hex(fPicture)};
        {
            // Held for the lookup alone, so that threads do not wait for each other's scaling.
            const std::scoped_lock lock(stored->Lock);
            if (const auto known = stored->ByOriginal.constFind(fitting.OriginalMD5);
                known != stored->ByOriginal.cend()) {
                fitting.MD5 = *known;
                fitting.IsStored = true;
            }
        }
        if (!fitting.IsStored) {
            fitting.Cover = FitPictureStream(fPicture, LibraryCoverSide);
            if (!fitting.Cover.IsEmpty())
                fitting.MD5 = StreamMD5Hex(fitting.Cover.Bytes);
        }
        result->set_value(std::move(fitting));
    });
    oLastPicture = fPicture;
    return oLastJob = &job;
}

QString TCoverQueue::Finish(TJob* fJob)
{
    // A future gives its value once and is invalid afterwards. The first track of a shared job
    // does the storing, and the later ones just read the digest left in the job.
    if (fJob && fJob->Fitted.valid()) {
        const TFitting fitting = fJob->Fitted.get();
        if (fitting.IsStored) {
            fJob->MD5 = fitting.MD5;
        } else if (!fitting.Cover.IsEmpty() && oCovers.StoreCoverOnce(fitting.MD5, fitting.Cover)) {
            fJob->MD5 = fitting.MD5;
            // Entered after the cover is stored, because the tasks take a digest found here as
            // proof of that and skip the scaling.
            const std::scoped_lock lock(oStored->Lock);
            oStored->ByOriginal.insert(fitting.OriginalMD5, fitting.MD5);
        }
    }
    return fJob ? fJob->MD5 : NoCoverMD5;
}

void TCoverQueue::Push(TAudioDataRead fTrack)
{
    // Takes the picture out of the track, so that waiting tracks do not each hold a copy.
    TJob* job = JobFor(std::exchange(fTrack.CoverInMem, {}));
    if (!job)
        job = JobFor(NamedPicture(fTrack));
    if (!job)
        job = JobFor(FolderPicture(fTrack));
    oWaiting.push_back({std::move(fTrack), job});
    if (oWaiting.size() > MaxWaiting)
        HandOnFirst();
}

void TCoverQueue::HandOnFirst()
{
    // Moved out before pop_front destroys the entry.
    const auto [track, job] = std::move(oWaiting.front());
    oWaiting.pop_front();
    QString digest = Finish(job);
    // Without a job, Push found no picture in any source, so there is nothing to try again.
    if (job && digest == NoCoverMD5) // the first source was damaged
        digest = Finish(JobFor(NamedPicture(track)));
    if (job && digest == NoCoverMD5)
        digest = Finish(JobFor(FolderPicture(track)));
    oReceiver(track, digest);
}

void TCoverQueue::Drain()
{
    while (!oWaiting.empty())
        HandOnFirst();
}

} // namespace quorlin
