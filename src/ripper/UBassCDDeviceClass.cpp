/*
 * Lists the CD drives, reads the disc in the current one, plays its tracks and converts them to
 * audio files. Everything about a disc goes through the current drive, so ListDrives has to find
 * one first. Playing and the door share one preview player, which is stopped before the drive, the
 * door or the track changes. A conversion writes to a temporary file, lets the caller finish it,
 * for instance with tags, and only then gives it its final name.
 */
#include "ripper/UBassCDDeviceClass.h"

#include "audio/UEncoder.h"
#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyDates.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "tagio/UDiscIdentity.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

namespace quorlin {

namespace {

using namespace std::chrono_literals;

constexpr size_t MaxDrives = 10;
// The longest wait for a disc after the door has been closed.
constexpr auto SpinUpTime = 15s;

// The position counts from 0 and the shown number from 1, so an untitled track at position 0 is
// called "Track01". A data track returns early, without size or playing time.
TCDTrack Describe(int fPosition, const TDiscTrack& fTrack)
{
    const QString number = IntToTwoDigits(fPosition + 1);
    const QString title = fTrack.Title.isEmpty() ? "Track" + number : fTrack.Title;
    if (!fTrack.IsAudio)
        return {fPosition, number, title + " (data)"};
    const qint64 bytes = qint64(fTrack.Sectors) * BytesPerSector;
    // Parts of a second are dropped. The hours appear only from one hour on: "59:59", then
    // "01:00:00".
    const QTime time = SecondsToTime(fTrack.Sectors / SectorsPerSecond).time();
    return {fPosition,
            number,
            title,
            bytes,
            QString::number(double(bytes) / (1024 * 1024), 'f', 2),
            time.toString(time.hour() > 0 ? "HH:mm:ss" : "mm:ss")};
}

TDiscIdentity IdentityOf(const TDiscContents& fContents)
{
    // Disc identities count from before the lead-in, while the drive's sectors start after it. A
    // track at sector 0 therefore gets the offset LeadInSectors, and the lead-out is shifted alike
    // before it is turned into seconds.
    TDiscIdentity disc{{}, (fContents.LeadOutSector + LeadInSectors) / SectorsPerSecond};
    for (const TDiscTrack& track : fContents.Tracks)
        disc.Offsets.append(track.FirstSector + LeadInSectors);
    return disc;
}

} // namespace

bool TBassCDDevice::ListDrives()
{
    oDrives = TCdDrive::All();
    oDrives.resize(std::min(oDrives.size(), MaxDrives));
    // The old index belonged to the old list and could lie beyond the end of the new one.
    Curdrive = 0;
    Drives.clear();
    for (const auto& drive : oDrives)
        Drives.append('[' + ExtractFileName(drive->Path()) + "] " + drive->Model());
    if (oDrives.empty())
        SetError({TSoundFault::NoDevice}, TDMTrans::strgsNodrive());
    return !oDrives.empty();
}

void TBassCDDevice::SetCurrentDrive(int fIndex)
{
    StopPlay();
    // An index out of range keeps the current drive, though playing has been stopped by then.
    if (fIndex >= 0 && fIndex < std::ssize(oDrives))
        Curdrive = fIndex;
}

QString TBassCDDevice::Folder() const
{
    return ExtractFilePath(Drive().Path());
}

QString TBassCDDevice::GetFreeDBCDID(bool fWithTOC) const
{
    const TDiscIdentity disc = IdentityOf(Drive().ReadContents());
    return fWithTOC ? disc.Query() : disc.Id();
}

QString TBassCDDevice::GetTOC() const
{
    return IdentityOf(Drive().ReadContents()).TOC();
}

void TBassCDDevice::RetrieveTracks()
{
    CDTracks.clear();
    for (const TDiscTrack& track : Drive().ReadContents().Tracks)
        CDTracks.append(Describe(static_cast<int>(CDTracks.size()), track));
}

// Toggles the door: false after opening it, true after closing it. True does not mean that a disc
// was found, as the answer of MakesureReady is not passed on.
bool TBassCDDevice::OpenCloseDoor()
{
    StopPlay();
    if (!Drive().IsDoorOpen()) {
        Drive().SetDoorOpen(true);
        return false;
    }
    MakesureReady();
    return true;
}

bool TBassCDDevice::MakesureReady()
{
    // Waits only when this call has closed the door. With the door already shut and no disc
    // inside, the answer comes at once.
    if (Drive().IsDoorOpen() && Drive().SetDoorOpen(false))
        WaitForDisc();
    return Drive().HasDisc();
}

void TBassCDDevice::WaitForDisc()
{
    const TLongOperation operation;
    // Looks for the disc every 50 ms until it is there or the time is up. Events are handled in
    // between, so other handlers can run in the middle of this call.
    for (const QDeadlineTimer deadline(SpinUpTime); !Drive().HasDisc() && !deadline.hasExpired(); QThread::msleep(50))
        PumpEvents();
}

bool TBassCDDevice::PlayCDTrack(int fTrack)
{
    StopPlay();
    // The track is opened only once a disc is ready; no disc and an unreadable track end in the
    // same message.
    std::unique_ptr<TSoundSource> source = MakesureReady() ? OpenTrack(fTrack) : nullptr;
    if (!source) {
        ShowErrorBox(tr("This track cannot be played."));
        return false;
    }
    oPreview.SetSource(std::move(source), CDTracks.value(fTrack).Title);
    if (oPreview.State() == bspLoaded)
        oPreview.Play();
    // Checked after both steps, so it catches a failure to load as well as one to start playing.
    if (oPreview.State() == bspError)
        oPreview.ShowError();
    return oPreview.State() == bspPlaying;
}

bool TBassCDDevice::IsPlaying()
{
    return oPreview.State() == bspPlaying && !oPreview.HasStopped() && oPreview.State() == bspPlaying;
}

bool TBassCDDevice::StopPlay()
{
    // Has to be read before Stop, which changes the state.
    const bool wasPlaying = oPreview.State() == bspPlaying;
    oPreview.Stop();
    return wasPlaying;
}

TBassCDToAudioFile::TConversion TBassCDToAudioFile::ConvertAndEncode2(int fTrack, const QString& fOutputFile,
                                                                      TEncoding fEncoding, bool fMayReplace,
                                                                      const TFinisher& fFinish)
{
    SetError({});
    ErrMsg.clear();
    // Runs at every return below. Without it a cancelled conversion would leave the flag set and
    // stop the next one at its first progress report.
    const auto reset = qScopeGuard([this] {
        oCancelOp = false;
        ReportProgress(0);
    });
    if (!QDir().mkpath(ExtractFilePath(fOutputFile)))
        return NoFolder;
    const std::unique_ptr<TSoundSource> source = OpenTrack(fTrack);
    if (!source)
        return NoStream;

    if (CB_Log && fEncoding.Format != easwav)
        CB_Log(tr("Encoding") + ' ' + fOutputFile);
    // The encoder writes under a temporary name, so an existing file is not touched before the
    // commit.
    TReplacingFile target(fOutputFile);
    const TEncodeResult result =
        EncodeSound(*source, fEncoding, target, [this](int fPercent) { return ReportProgress(fPercent); });
    if (result.Stopped)
        return Cancelled;
    if (result.Succeeded() && fFinish && target.Ok()) {
        // Such as tags that a nearly full disk has no room for: an untagged file must not replace a tagged one.
        if (const QString failure = fFinish(target.TemporaryPath());
            !failure.isEmpty() && QFileInfo::exists(fOutputFile)) {
            SetError({TSoundFault::CannotCreateFile, failure});
            return Failed;
        }
    }
    // The two commits differ in whether an existing file may be replaced. When the commit fails,
    // the code below reports the target's error.
    if (result.Succeeded() && (fMayReplace ? target.Commit() : target.CommitAsNew()))
        return Converted;
    // An error of the encoder goes before one of the target file. A missing codec gets a result of
    // its own.
    SetError(result.Error ? result.Error : TSoundError{TSoundFault::CannotCreateFile, target.Error()});
    return ErrorCode() == TSoundFault::NoCodec ? NoEncoder : Failed;
}

/// Gives whether to go on.
bool TBassCDToAudioFile::ReportProgress(int fPercent) const
{
    if (CB_Progress)
        CB_Progress(fPercent);
    // The encoder gets this answer with each report, so setting the flag takes effect at the next
    // one.
    return !oCancelOp;
}

} // namespace quorlin
