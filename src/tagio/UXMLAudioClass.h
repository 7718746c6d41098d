#pragma once

#include "foundation/UMyXMLClass.h"
#include "tagio/UAudioDataClass.h"

namespace quorlin {

/// A list of tracks as XML: undo copies, exports, the clipboard and the ripper's disc files. It is written as text,
/// track by track, between BeginBlockDeclaration and EndBlockDeclaration.
class TXMLAudio : public TXMLIO
{
public:
    using TXMLIO::TXMLIO;

    static inline const QString TracksPath = QStringLiteral("tracks//track");

    /// While it is set, the readers stop before the next track. So a reader clears it first.
    bool STOP_SCAN = true;
    /// Receives each track and its position from 0.
    TCB_AudioDataWrite CB_ActOnAudioData;

    static void BeginBlockDeclaration(QByteArray& fStream);
    static void EndBlockDeclaration(QByteArray& fStream);
    /// A whole document; the tracks are numbered from 1 when asked.
    static QByteArray TracksToXML(const TAudioDataList& fTracks, bool fNumbered = false);

    /// Gives the number of elements that the path selects, also when it was stopped.
    qsizetype ReadTracks(const QString& fPath = TracksPath);
    /// All tracks of the document, whatever STOP_SCAN says.
    TAudioDataList Tracks() const;
    /// Sets one field, named by its identifier, in the first track of that file. The caller saves the document.
    bool SearchTracks(const QString& fPath, const QString& fFilePath, const QString& fName, const QString& fValue);

private:
    static TAudioDataWrite ReadaTrack(pugi::xml_node fTrack);
};

} // namespace quorlin
