#pragma once

#include "albums/UAbstractSearchClass.h"

namespace quorlin {

/// A disc file of the ripper, or any other track list, as an album. SendTracks hands over all its tracks with all
/// their fields, as they were when they were looked up.
class TQuorlinSearch : public TAbstractSearch
{
public:
    TQuorlinSearch() : TAbstractSearch(esQuorlin) {}

    /// The bare CDDB disc id.
    QString CDID;

    /// Chooses the disc file of the CDID, and gives whether it exists.
    bool FoundFile();
    const QString& XmlFile() const { return oFile; }
    void SetXmlFile(const QString& fFile);
    /// Takes the track list from here, in place of a file, and searches it.
    int LoadSearchFromStream(const QByteArray& fStream);

protected:
    int Search() override;
    int Lookup() override;
    QByteArray TracksToSend(const QString&) const override { return oPageContent; }

private:
    std::optional<TAudioDataList> ReadDisc();
    TCDRecord ReadAlbumHeader(const TAudioDataRead& fTrack) const;

    QString oFile;
    QByteArray oPageContent;
};

} // namespace quorlin
