/*
 * Loads the cover to show for one album, proposes a file name for it and saves it as a JPEG. A
 * picture that came with the album takes precedence over every address; otherwise a web address is
 * downloaded and anything else is read as a local file. The constructor and Save both make this
 * choice, so a new kind of address concerns both.
 */
#include "albums/UAlbumCovers.h"

#include "foundation/UMyNetLib.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QUrl>

namespace quorlin {

TAlbumCovers::TAlbumCovers(const TCDRecord& fAlbum, TPictureStream fCameAlong)
    : oAddresses{fAlbum.CoverSmall, fAlbum.CoverMedium, fAlbum.CoverLarge}, oCameAlong(std::move(fCameAlong))
{
    if (CameAlong())
        oShown = LoadPictureFromStream(oCameAlong.Bytes);
    else if (IsWebAddress(fAlbum.ShownCover()))
        oShown = DownloadPictureViaCache(fAlbum.ShownCover());
    else
        oShown = LoadPictureFromStream(LoadPictureFileToStream(fAlbum.ShownCover()).Bytes);
}

QString TAlbumCovers::BestAddress() const
{
    for (const TCoverSize size : {TCoverSize::Medium, TCoverSize::Small}) {
        if (!Address(size).isEmpty())
            return Address(size);
    }
    // May be empty as well, for an album without covers.
    return Address(TCoverSize::Large);
}

QString TAlbumCovers::ProposedFileName(TCoverSize fSize, const QString& fAlbum) const
{
    const QString address = Address(fSize);
    QString name = fAlbum.simplified();
    if (name.isEmpty() && !CameAlong())
        name = FileNameWithoutExt(IsWebAddress(address) ? QUrl(address).fileName() : address);
    // Characters that file systems or shells reserve become underscores: "Live: Part 1/2" gives
    // "Live_ Part 1_2.jpg".
    return (name.isEmpty() ? "Cover" : RegexReplace(R"([/:*?"<>|])", name, "_")) + ".jpg";
}

bool TAlbumCovers::Save(TCoverSize fSize, const QString& fFile) const
{
    if (!CameAlong() && IsWebAddress(Address(fSize)))
        return DownloadPictureAsJpeg(Address(fSize), fFile);
    TPictureStream picture = CameAlong() ? oCameAlong : LoadPictureFileToStream(Address(fSize));
    // Bytes that are a JPEG already are written as they are, which spares them a second lossy
    // compression.
    if (picture.Class != TGraphicClass::Jpeg)
        picture = SavePictureToStream(LoadPictureFromStream(picture.Bytes), TGraphicClass::Jpeg);
    return !picture.IsEmpty() && WriteWholeFile(fFile, picture.Bytes);
}

} // namespace quorlin
