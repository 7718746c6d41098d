#pragma once

#include "audio/UAudioFormats.h"

#include "audio/UBassPlayerClass.h"
#include "foundation/UQuorlinTypes.h"
#include "platform/cdrom/UCdDriveClass.h"
#include <functional>

namespace quorlin {

struct TCDTrack
{
    int Ndx = 0;
    QString TrackNumber; // two digits
    QString Title;
    qint64 LengthInByte = 0; // 0 for a data track
    QString SizeInMegDisplay;
    QString PlayingTimeDisplay; // with hours only from one hour on

    bool IsData() const { return LengthInByte == 0; }
};

/// The machine's CD drives, and the disc in the current one. Tracks are named by their position from 0.
class TBassCDDevice : public TBassDevice
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TBassCDDevice)

public:
    /// As of the last RetrieveTracks.
    QList<TCDTrack> CDTracks;
    /// One description for each drive.
    QStringList Drives;

    /// False, with the error set, when there is none. All other operations need a drive.
    bool ListDrives();
    void SetCurrentDrive(int fIndex);
    QString GetCDDrive() const { return Drive().Path(); }
    /// The folder that the drive or image lies in, with a trailing slash.
    QString Folder() const;

    /// The CDDB query: disc id, track count, offsets and seconds; or the id alone. Empty without a disc.
    QString GetFreeDBCDID(bool fWithTOC) const;
    /// The offsets of the tracks and of the lead-out, in sectors.
    QString GetTOC() const;
    QString GetISRC(int fTrack) const { return Drive().ReadIsrc(fTrack); }
    void RetrieveTracks();

    int CurrentMaxSpeed() const { return Drive().MaxSpeed(); }
    void SetToMaxSpeed() { Drive().SetToMaxSpeed(); }
    /// True when that closed the door.
    bool OpenCloseDoor();
    /// Closes the door, and gives the disc a few seconds to spin up.
    bool MakesureReady();
    bool ReadyAndLock() { return MakesureReady() && Drive().Lock(); }
    bool MakesureUnlock() { return Drive().Unlock(); }

    /// A failure is shown to the user.
    bool PlayCDTrack(int fTrack);
    /// To be polled while a track plays.
    bool IsPlaying();
    /// Gives whether a track was playing.
    bool StopPlay();

protected:
    virtual std::unique_ptr<TSoundSource> OpenTrack(int fTrack) { return Drive().OpenTrack(fTrack); }

private:
    TCdDrive& Drive() const { return *oDrives[Curdrive]; }
    void WaitForDisc();

    std::vector<std::unique_ptr<TCdDrive>> oDrives;
    size_t Curdrive = 0;
    TBassPlayer oPreview;
};

/// Turns a track into a file.
class TBassCDToAudioFile : public TBassCDDevice
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TBassCDToAudioFile)

public:
    enum TConversion { Converted, Failed, NoFolder, NoStream, NoEncoder, Cancelled };

    std::function<void(int fPercent)> CB_Progress;
    TMethod1String CB_Log;

    /// Why a new file could not be finished; empty when it was.
    using TFinisher = std::function<QString(const QString& fNewFile)>;
    /// The file appears whole or not at all; an existing one is replaced only when that is allowed. Before it takes its
    /// name, the new file is handed to the finisher, to be tagged under its temporary name; a file that could not be
    /// finished never replaces one, and takes a free name only so that its audio is kept. After a failure,
    /// ErrorString has the reason.
    TConversion ConvertAndEncode2(int fTrack, const QString& fOutputFile, TEncoding fEncoding, bool fMayReplace,
                                  const TFinisher& fFinish = {});
    void CancelOp() { oCancelOp = true; }

private:
    bool ReportProgress(int fPercent) const;

    bool oCancelOp = false;
};

} // namespace quorlin
