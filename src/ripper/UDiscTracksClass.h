#pragma once

#include "ripper/UBassCDDeviceClass.h"
#include "trackgrid/UTrackStoreClass.h"

namespace quorlin {

/// The rows of the Tagging tab: one for each track of the disc, in the disc's order, whatever their track numbers say.
/// Failures are shown to the user.
class TDiscTracks
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TDiscTracks)

public:
    TDiscTracks(TTrackStore& fStore, TBassCDDevice& fBassCD) : oStore(fStore), oBassCD(fBassCD) {}

    /// Of the disc that the rows were loaded from; the drive may hold another by now.
    const QString& DiscId() const { return oDiscId; }
    bool GridHasData() const { return oStore.Table.ItemsLoaded() > 0; }

    /// From the drive, and then from the disc's file. Another disc's rows are saved first; without a disc they stay.
    void LoadCD();
    /// Saves the rows, and empties the grid.
    void Unload();
    /// False also for an empty grid, which is never saved.
    bool SaveCDTagData() const;

    /// Gives each row these fields of the track with its number.
    void ReadTracksFromSearchServices(const QByteArray& fTracks, TSetEnumTags fTagSet);
    /// A web address or a local file, for every row.
    void SetCover(const QString& fAddress);
    /// One line for each track.
    QString GetAllISRC() const;

private:
    TTrackRow RowOf(const TCDTrack& fTrack) const;
    void ApplyDiscFile(std::deque<TTrackRow>& fRows) const;

    TTrackStore& oStore;
    TBassCDDevice& oBassCD;
    QString oDiscId;
};

} // namespace quorlin
