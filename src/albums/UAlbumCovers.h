#pragma once

#include "albums/UCDClass.h"

namespace quorlin {

enum class TCoverSize { Small, Medium, Large };

/// The covers of the album that is on show.
class TAlbumCovers
{
public:
    TAlbumCovers() = default;
    /// Fetches the picture to show, unless one came with the album.
    TAlbumCovers(const TCDRecord& fAlbum, TPictureStream fCameAlong);

    /// Null without a cover.
    const QImage& Shown() const { return oShown; }
    bool CameAlong() const { return !oCameAlong.IsEmpty(); }
    /// A web address, a local file or CoverCameAlong; empty when the size is not available.
    QString Address(TCoverSize fSize) const { return oAddresses[static_cast<size_t>(fSize)]; }
    /// The first there is of medium, small and large.
    QString BestAddress() const;

    /// The album's name, where it is known, as the name of a JPEG file.
    QString ProposedFileName(TCoverSize fSize, const QString& fAlbum) const;
    /// As a JPEG. An existing file is replaced only by a whole picture.
    [[nodiscard]] bool Save(TCoverSize fSize, const QString& fFile) const;

private:
    std::array<QString, 3> oAddresses;
    TPictureStream oCameAlong;
    QImage oShown;
};

} // namespace quorlin
