// The album model that every source fills.
#pragma once

#include "tagio/UAudioDataClass.h"

namespace quorlin {

/// One album that a search has found.
struct TCDRecord
{
    QString Genre;
    QString Artist;
    QString Album;
    QString OriginalYear;
    QString ReleaseYear;
    QString Publisher;
    QString DetailURL;
    QString ASIN; // the source's own identifier
    /// Addresses, or CoverCameAlong.
    QString CoverSmall;
    QString CoverMedium;
    QString CoverLarge;
    QString CDNumber;
    QString CDCount;

    /// The medium cover, else the small one.
    const QString& ShownCover() const { return CoverMedium.isEmpty() ? CoverSmall : CoverMedium; }
    /// A dump for diagnostics.
    QString DBG() const;
};

/// Stands in place of a cover's address when the picture itself was part of the answer.
inline const QString CoverCameAlong = QStringLiteral("Yes");

struct TTrackRecord
{
    QString DiscNumber;
    QString TrackNumber;
    QString Artist;
    QString Title;
    QString Composition;
    QString Composer;
    QString Comments;

    /// Also takes what stands before a colon as the composition.
    void SetTitleAndComposition(const QString& fTitle);
    QString DBG() const;
};

/// An album with its tracks.
struct TCD : TCDRecord
{
    /// One "role=name" each.
    QStringList Creators;
    QList<TTrackRecord> TrackList;

    /// The last track's disc; empty without tracks.
    QString DiscCount() const { return TrackList.isEmpty() ? QString() : TrackList.last().DiscNumber; }
    /// In two digits.
    QString TrackCount(const QString& fCDnumber) const;
    /// The creators in the role "Performer", joined by " & "; without any creators, the artist.
    QString FixedArtist() const;
    /// The tracks of one disc as a track list (see TXMLAudio), numbered by their place in the whole album.
    QByteArray DiscToXML(const QString& fCDnumber) const;
    QString DBG() const;
};

} // namespace quorlin
