/*
 * Reads audio CDs through libcdio and its paranoia library, and controls door and speed with Linux
 * ioctls; an image takes the same reading path but keeps its door state in memory. OpenTrack looks
 * the track up with ReadContents and hands it to a TTrackSource, which owns a disc handle of its
 * own and delivers the sound sector by sector. TCdDrive itself keeps no handle open between calls.
 */
#include "platform/cdrom/UCdDriveClass.h"

#include <QScopeGuard>

#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace quorlin {

namespace {

// A frame is one 16-bit sample for each of two channels, 4 bytes, so a sector holds 2352 / 4 = 588
// frames.
constexpr int FramesPerSector = BytesPerSector / 4;
/// Lead-out, lead-in and pregap between the audio of an enhanced CD and its data session.
constexpr int SessionGapSectors = 11'400;
constexpr int MaxReadRetries = 20;

using TDisc = std::unique_ptr<CdIo_t, decltype(&cdio_destroy)>;

void SilenceLibrary()
{
    // Its own handler ends the program on an error.
    cdio_log_set_handler([](cdio_log_level_t, const char*) {});
}

TDisc OpenDisc(const QString& fPath, bool fIsImage)
{
    SilenceLibrary();
    return {cdio_open(QFile::encodeName(fPath).constData(), fIsImage ? DRIVER_BINCUE : DRIVER_DEVICE), cdio_destroy};
}

class TTrackSource : public TSoundSource
{
public:
    // Stops at the first step that fails and leaves oParanoia null, which IsOpen reports; the
    // destructor frees what was reached.
    TTrackSource(TDisc fDisc, const TDiscTrack& fTrack) : oDisc(std::move(fDisc)), oTrack(fTrack)
    {
        oDrive = oDisc ? cdio_cddap_identify_cdio(oDisc.get(), CDDA_MESSAGE_FORGETIT, nullptr) : nullptr;
        if (!oDrive)
            return;
        oDrive->bigendianp = 0; // as every drive of today; a guess from the sound itself can go wrong
        if (cdio_cddap_open(oDrive) != 0)
            return;
        oParanoia = cdio_paranoia_init(oDrive);
        // Full verification, but with skipping allowed: a bad sector then ends in a skip event
        // after the retries, and Read turns that into an error.
        cdio_paranoia_modeset(oParanoia, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
    }

    // Paranoia works on the drive and the drive on the disc, so they are released in that order.
    // The disc handle is left to oDisc, or it would be freed twice.
    ~TTrackSource() override
    {
        if (oParanoia)
            cdio_paranoia_free(oParanoia);
        if (oDrive)
            cdio_cddap_close_no_free_cdio(oDrive);
    }

    bool IsOpen() const { return oParanoia != nullptr; }
    TSoundFormat Format() const override { return {FramesPerSector * SectorsPerSecond, 2, 16}; }
    qint64 Length() const override { return qint64(oTrack.Sectors) * FramesPerSector; }

    TSoundError Seek(qint64 fFrame) override
    {
        if (fFrame < 0 || fFrame >= Length() ||
            cdio_paranoia_seek(oParanoia, oTrack.FirstSector + fFrame / FramesPerSector, SEEK_SET) < 0)
            return {TSoundFault::InvalidPosition};
        oFrame = fFrame;
        return {};
    }

    TSoundError Read(TSamples& fSamples) override
    {
        fSamples.clear();
        if (oFrame >= Length())
            return {};

        // The library's callback takes no context.
        static thread_local bool gaveUp;
        // The callback reports through this thread's flag, which must be cleared so that an
        // earlier skip does not fail this read.
        gaveUp = false;
        const auto watch = [](long, paranoia_cb_mode_t fEvent) { gaveUp |= fEvent == PARANOIA_CB_SKIP; };
        const int16_t* sector = cdio_paranoia_read_limited(oParanoia, watch, MaxReadRetries);
        if (!sector || gaveUp)
            return {TSoundFault::Damaged, qt_error_string(EIO)};

        // Paranoia is placed on whole sectors, so a read after a seek may have to drop the start
        // of one: at frame 1000 it drops 412 frames, gives 176 and moves oFrame to 1176, where the
        // next sector starts.
        const qint64 firstFrame = oFrame % FramesPerSector;
        for (qint64 sample = 2 * firstFrame; sample < 2 * FramesPerSector; ++sample)
            fSamples.push_back(qint32(sector[sample]) << 16);
        oFrame += FramesPerSector - firstFrame;
        return {};
    }

private:
    TDisc oDisc;
    TDiscTrack oTrack;
    cdrom_drive_t* oDrive = nullptr;
    cdrom_paranoia_t* oParanoia = nullptr;
    qint64 oFrame = 0;
};

} // namespace

std::vector<std::unique_ptr<TCdDrive>> TCdDrive::All()
{
    std::vector<std::unique_ptr<TCdDrive>> drives;
    for (const QString& image : qEnvironmentVariable("QUORLIN_CD_IMAGES").split(':', Qt::SkipEmptyParts)) {
        if (QFileInfo(image).isFile())
            drives.push_back(std::make_unique<TCdDrive>(QFileInfo(image).absoluteFilePath(), true));
    }
    // The kernel's own names: links such as /dev/cdrom would list a drive twice, and a drive needs no disc to count.
    for (const QString& name : QDir("/sys/block").entryList({"sr*"}, QDir::Dirs))
        drives.push_back(std::make_unique<TCdDrive>("/dev/" + name, false));
    return drives;
}

QString TCdDrive::Model() const
{
    const TDisc disc = OpenDisc(oPath, oIsImage);
    cdio_hwinfo_t info{};
    if (oIsImage || !disc || !cdio_get_hwinfo(disc.get(), &info))
        return oIsImage ? "BIN/CUE" : QString();
    return (QString(info.psz_vendor) + ' ' + info.psz_model + " v" + info.psz_revision).simplified();
}

int TCdDrive::MaxSpeed() const
{
    // A table with one column for each drive.
    QFile table("/proc/sys/dev/cdrom/info");
    if (oIsImage || !table.open(QIODevice::ReadOnly))
        return 0;
    const QStringList lines = QString::fromLatin1(table.readAll()).split('\n');
    const auto row = [&](const char* fName) {
        return lines.filter(fName).value(0).section(':', 1).simplified().split(' ');
    };
    // With the names "sr1 sr0" and the speeds "48 24", sr0 has index 1 and gives 24. A drive that
    // is not listed has index -1, which gives an empty text and so 0.
    return row("drive speed:").value(row("drive name:").indexOf(QFileInfo(oPath).fileName())).toInt();
}

void TCdDrive::SetToMaxSpeed()
{
    if (!oIsImage)
        Control(CDROM_SELECT_SPEED, 0);
}

int TCdDrive::Control(unsigned long fRequest, long fArgument) const
{
    // O_NONBLOCK lets the device open with no disc in it or the tray out, which the status and
    // door requests need.
    const int device = ::open(QFile::encodeName(oPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (device < 0)
        return -1;
    const auto closer = qScopeGuard([device] { ::close(device); });
    return ::ioctl(device, fRequest, fArgument);
}

bool TCdDrive::IsDoorOpen() const
{
    return oIsImage ? oImageIsEjected : Control(CDROM_DRIVE_STATUS, CDSL_CURRENT) == CDS_TRAY_OPEN;
}

bool TCdDrive::SetDoorOpen(bool fOpen)
{
    if (!oIsImage)
        return Control(fOpen ? CDROMEJECT : CDROMCLOSETRAY, 0) == 0;
    // A locked image stays as it is. The result tells whether the door is where the caller wants
    // it, so closing a closed one succeeds.
    if (!oIsLocked)
        oImageIsEjected = fOpen;
    return oImageIsEjected == fOpen;
}

bool TCdDrive::HasDisc() const
{
    return oIsImage ? !oImageIsEjected && QFile::exists(oPath)
                    : Control(CDROM_DRIVE_STATUS, CDSL_CURRENT) == CDS_DISC_OK;
}

bool TCdDrive::Lock()
{
    return oIsLocked = oIsImage || Control(CDROM_LOCKDOOR, 1) == 0;
}

bool TCdDrive::Unlock()
{
    // Without the flag no request is sent, so the end of an object that never locked the door
    // leaves the device alone.
    return std::exchange(oIsLocked, false) && (oIsImage || Control(CDROM_LOCKDOOR, 0) == 0);
}

TDiscContents TCdDrive::ReadContents() const
{
    const TDisc disc = HasDisc() ? OpenDisc(oPath, oIsImage) : TDisc(nullptr, cdio_destroy);
    const track_t count = disc ? cdio_get_num_tracks(disc.get()) : 0;
    // When libcdio cannot read the table, it gives an invalid track number above the maximum.
    if (count == 0 || count > CDIO_CD_MAX_TRACKS)
        return {};

    TDiscContents contents{{}, cdio_get_track_lsn(disc.get(), CDIO_CDROM_LEADOUT_TRACK)};
    const cdtext_t* text = cdio_get_cdtext(disc.get());
    const track_t first = cdio_get_first_track_num(disc.get());
    const auto isAudio = [&](int fNumber) { return cdio_get_track_format(disc.get(), fNumber) == TRACK_FORMAT_AUDIO; };
    for (int number = first, last = first + count - 1; number <= last; ++number) {
        const lsn_t start = cdio_get_track_lsn(disc.get(), number);
        lsn_t end = number == last ? contents.LeadOutSector : cdio_get_track_lsn(disc.get(), number + 1);
        // A data track at the end of a real disc is taken as a second session. With starts at
        // 200000 and 231400, the audio track before it shrinks from 31400 to 20000 sectors.
        if (!oIsImage && number + 1 == last && !isAudio(last) && end - start > SessionGapSectors)
            end -= SessionGapSectors;
        if (start < 0 || end < start)
            return {};
        contents.Tracks.append(
            {start, end - start, isAudio(number),
             QString::fromUtf8(text ? cdtext_get_const(text, CDTEXT_FIELD_TITLE, number) : nullptr)});
    }
    return contents;
}

QString TCdDrive::ReadIsrc(int fTrack) const
{
    const TDisc disc = OpenDisc(oPath, oIsImage);
    if (!disc || fTrack < 0 || fTrack >= cdio_get_num_tracks(disc.get()))
        return {};
    char* code = cdio_get_track_isrc(disc.get(), cdio_get_first_track_num(disc.get()) + fTrack);
    const auto release = qScopeGuard([code] { cdio_free(code); });
    return QString::fromLatin1(code);
}

std::unique_ptr<TSoundSource> TCdDrive::OpenTrack(int fTrack) const
{
    // A position out of range gives a default track, which is not audio and so ends here too.
    const TDiscTrack track = ReadContents().Tracks.value(fTrack);
    if (!track.IsAudio)
        return nullptr;
    auto source = std::make_unique<TTrackSource>(OpenDisc(oPath, oIsImage), track);
    // Seek(0) places paranoia on the track's first sector, which Read relies on; it also refuses a
    // track of no sectors.
    return source->IsOpen() && !source->Seek(0) ? std::move(source) : nullptr;
}

} // namespace quorlin
