#pragma once

#include "platform/sound/USoundSource.h"

#include <QList>

#include <memory>

namespace quorlin {

inline constexpr int SectorsPerSecond = 75;
inline constexpr int BytesPerSector = 2352;
/// The two seconds before the first sector, which the addresses of a table of contents include.
inline constexpr int LeadInSectors = 150;

struct TDiscTrack
{
    int FirstSector = 0;
    int Sectors = 0;
    bool IsAudio = false;
    QString Title; // from CD-TEXT
};

struct TDiscContents
{
    QList<TDiscTrack> Tracks; // none without a readable disc
    int LeadOutSector = 0;
};

/// A CD drive, or a BIN/CUE image that stands in for one. An image has a door too: while it is open there is no disc.
/// Tracks are named by their position from 0.
class TCdDrive
{
public:
    /// The images of QUORLIN_CD_IMAGES, joined by ":", then the machine's drives.
    static std::vector<std::unique_ptr<TCdDrive>> All();

    TCdDrive(QString fPath, bool fIsImage) : oPath(std::move(fPath)), oIsImage(fIsImage) {}
    ~TCdDrive() { Unlock(); }
    Q_DISABLE_COPY_MOVE(TCdDrive)

    const QString& Path() const { return oPath; }
    /// Vendor, product and revision.
    QString Model() const;
    /// As a multiple of playing speed; 0 when it is not known.
    int MaxSpeed() const;
    void SetToMaxSpeed();

    bool IsDoorOpen() const;
    bool SetDoorOpen(bool fOpen);
    bool HasDisc() const;
    bool Lock();
    /// Gives whether the door was locked.
    bool Unlock();

    TDiscContents ReadContents() const;
    QString ReadIsrc(int fTrack) const;
    /// Reads with verification; a sector that cannot be made sure of is an error. None for a data track.
    std::unique_ptr<TSoundSource> OpenTrack(int fTrack) const;

private:
    int Control(unsigned long fRequest, long fArgument) const;

    QString oPath;
    bool oIsImage;
    bool oImageIsEjected = false;
    bool oIsLocked = false;
};

} // namespace quorlin
