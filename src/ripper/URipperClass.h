#pragma once

#include "audio/UAudioFilesManagerClass.h"
#include "ripper/UBassCDDeviceClass.h"
#include "ripper/UMyStatusInfo.h"
#include "tagio/UAudioDataClass.h"

namespace quorlin {

struct TRipOptions
{
    TEncoding Encoding;
    QString FilePattern;
    QString TargetDirectory;
    TenumDuplicateAction ActionForCopy = edupskip;
    /// Else the cover becomes a file in the album's folder.
    bool EmbedAlbumCover = false;
    /// The tracks not to rip, by their position on the disc from 0.
    QSet<int> Excluded;
};

/// One rip of the disc in the drive, with the tags of its disc file. The steps are called in the order in which they
/// stand here; each leaves its outcome in Err.
class TRipper
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TRipper)

public:
    enum TError {
        NoError = 0,
        CannotReadCD = 1,
        TagFileNotFound = 2,
        TrackCountMismatch = 4,
        MissingData = 8,
        NoTitleInPattern = 16,
        DriveNotReady = 32,
        Aborted = 64,
        FileError = 128, // ErrorText lists the tracks or files
        FormatNotSupported = 256,
        FilesExist = 512, // a warning only
        DuplicateNames = 1024,
        TagFileUnreadable = 2048,
    };

    TRipper(TBassCDToAudioFile& fBassCD, TRipOptions fOptions) : oBassCD(fBassCD), oOptions(std::move(fOptions)) {}

    TError Err = NoError;
    /// The track number is 0 for a line about none.
    std::function<void(int fTrackNumber, const QString& fText)> CB_Log = [](int, const QString&) {};
    /// Receives each status line of the rip.
    TMethod1String CB_Status = [](const QString&) {};

    void ComputeFileNames();
    /// Applies the rule for files that exist.
    void ComputeFileNamesFinal();
    void ShowComputedFilesIO() const;
    /// Goes on behind a track that fails or is skipped.
    void Rip();
    /// These two work on the files that were completed, whatever became of the others.
    void TagFiles();
    void DownloadCover();

    void SkipTrack() { oBassCD.CancelOp(); }
    void StopRipping();

    QString ErrorText() const;
    QStringList CompletedFiles() const;
    QStringList DirFilesRipped() const;

private:
    struct TPlannedTrack
    {
        enum TState { Planned, Excluded, Skipped, Completed };

        TAudioDataWrite Tags;
        TState State = Planned;
        QString File;
        /// The tags went into the file before it took its name.
        bool Tagged = false;
    };

    TError LoadDiscFile();
    bool NameTrack(int fPosition);
    TError CheckTargets();
    void RipTrack(int fPosition);
    void AddStatus(int fCode, int fPosition, const QString& fText, const QString& fDetail = {});
    void Fail(const QStringList& fDetails);
    QString LabelOf(const TPlannedTrack& fTrack) const;
    bool PlaceCover(const QString& fCover);

    TBassCDToAudioFile& oBassCD;
    TRipOptions oOptions;
    QString oCDId;
    QString oTagfileName;
    QList<TPlannedTrack> oTracks;
    TMyStatusInfoList oErrs;
    QStringList oExtraErrMessage;
    bool oStopRipping = false;
};

} // namespace quorlin
