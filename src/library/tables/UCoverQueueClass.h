#pragma once

#include "library/tables/UCoversDBClass.h"
#include "tagio/UAudioDataClass.h"

#include <deque>
#include <future>
#include <mutex>

namespace quorlin {

/// Finds the covers of the tracks of one run, stores them, and hands each track on with its cover's digest, in the
/// order in which they came. A track's cover is the one it was read with, else its picture file, else its folder's
/// picture. Each distinct picture is scaled once, on another thread, while the next files are being read; the digests
/// are taken there too, for the thread that hands the tracks on is the one that writes the library.
class TCoverQueue
{
public:
    using TReceiver = std::function<void(const TAudioDataRead& fTrack, const QString& fMD5)>;

    TCoverQueue(TDBCovers& fCovers, TReceiver fReceiver) : oCovers(fCovers), oReceiver(std::move(fReceiver)) {}

    void Push(TAudioDataRead fTrack);
    /// Hands on the tracks that still wait.
    void Drain();

    /// A track's cover as the library would store it; empty without one.
    static TPictureStream FittedCoverOf(const TAudioDataRead& fTrack);

private:
    /// What the other thread made of a picture: its scaled form, or the digest of the same picture stored before.
    struct TFitting
    {
        QString OriginalMD5;
        TPictureStream Cover;
        QString MD5 = NoCoverMD5;
        bool IsStored = false;
    };
    /// The digests of the stored covers, by the digest of the picture that each was scaled from.
    struct TStoredDigests
    {
        std::mutex Lock;
        QHash<QString, QString> ByOriginal;
    };
    /// The scaling of one picture; once that is stored, only its digest.
    struct TJob
    {
        std::future<TFitting> Fitted;
        QString MD5 = NoCoverMD5;
    };
    struct TWaiting
    {
        TAudioDataRead Track;
        TJob* Job;
    };

    TJob* JobFor(const QByteArray& fPicture);
    const QByteArray& FolderPicture(const TAudioDataRead& fTrack);
    QString Finish(TJob* fJob);
    void HandOnFirst();

    TDBCovers& oCovers;
    TReceiver oReceiver;
    std::deque<TWaiting> oWaiting;
    std::deque<TJob> oJobs;
    std::shared_ptr<TStoredDigests> oStored = std::make_shared<TStoredDigests>();

    // An album's tracks come in a row.
    QByteArray oLastPicture;
    TJob* oLastJob = nullptr;
    std::pair<QString, QString> oLastAlbum;
    QByteArray oLastFolderPicture;
};

} // namespace quorlin
