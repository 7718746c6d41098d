/*
 * Reads one XML track list and turns it into an album with its tracks. The text comes either from
 * a file, read anew at each search or lookup, or from bytes handed over directly; an empty oFile
 * selects the bytes. Search and Lookup both go through ReadDisc, and the text parsed last stays in
 * oPageContent, from where TracksToSend gives it out.
 */
#include "albums/UQuorlinSearchClass.h"

#include "albums/UDiscFiles.h"
#include "platform/desktop/UFileSystem.h"
#include "tagio/UXMLAudioClass.h"

namespace quorlin {

bool TQuorlinSearch::FoundFile()
{
    SetXmlFile(DiscFileName(CDID, AppName));
    return QFileInfo(oFile).isFile();
}

void TQuorlinSearch::SetXmlFile(const QString& fFile)
{
    oFile = fFile;
    oPageContent.clear();
}

int TQuorlinSearch::LoadSearchFromStream(const QByteArray& fStream)
{
    // An empty name makes ReadDisc keep these bytes instead of loading a file over them.
    oFile.clear();
    oPageContent = fStream;
    return LoadSearch();
}

std::optional<TAudioDataList> TQuorlinSearch::ReadDisc()
{
    // Reset before reading, so that after a failure CDx holds no earlier album.
    CDx = {};
    if (!oFile.isEmpty())
        oPageContent = ReadWholeFile(oFile).value_or(QByteArray());
    TXMLAudio document;
    // A document without a "tracks" node is a bad format, but an empty track list still counts as
    // success.
    return document.LoadFromStream(oPageContent) && document.NodeExist("tracks") ? std::optional(document.Tracks())
                                                                                 : std::nullopt;
}

TCDRecord TQuorlinSearch::ReadAlbumHeader(const TAudioDataRead& fTrack) const
{
    const QString& cover = fTrack[etPictureFileName];
    return {.Genre = fTrack[etGenre],
            .Artist = fTrack[etArtist],
            .Album = fTrack[etAlbum],
            .ReleaseYear = fTrack[etYear],
            .Publisher = fTrack[etPublisher],
            .ASIN = CDID,
            .CoverSmall = cover,
            .CoverMedium = cover,
            .CoverLarge = cover,
            .CDNumber = fTrack[etCDNumber],
            .CDCount = fTrack[etCDCount]};
}

int TQuorlinSearch::Search()
{
    FoundCDs.clear();
    const auto tracks = ReadDisc();
    if (tracks && !tracks->isEmpty())
        FoundCDs.append(ReadAlbumHeader(tracks->first()));
    return tracks ? srSuccess : srBadFormat;
}

int TQuorlinSearch::Lookup()
{
    const auto tracks = ReadDisc();
    if (!tracks)
        return srBadFormat;
    // This replaces CDx whole, so it must come before the tracks are appended.
    if (!tracks->isEmpty())
        CDx = {ReadAlbumHeader(tracks->first())};
    for (const TAudioDataRead& track : *tracks) {
        CDx.TrackList.append({track[etCDNumber], track[etTrackNumber], track[etAlbumArtists], track[etTitle],
                              track[etComposition], track[etComposer], track[etComments]});
    }
    return srSuccess;
}

} // namespace quorlin
