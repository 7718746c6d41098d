/*
 * Turns lists of tracks into XML text and an XML document back into records. The text grows in one
 * byte array between a fixed opening and closing; the readers select elements by path and pass
 * them through ReadaTrack, where element names decide the fields. SearchTracks finds its track by
 * the same reading, then changes the document in memory.
 */
#include "tagio/UXMLAudioClass.h"

namespace quorlin {

namespace {

// The element CDNumber gives etCDNumber, the form in which tags are looked up and compared here.
QString IdentifierOf(pugi::xml_node fElement)
{
    return "et" + QString::fromUtf8(fElement.name());
}

bool HasElements(pugi::xml_node fTrack)
{
    return !fTrack.find_child([](pugi::xml_node fChild) { return fChild.type() == pugi::node_element; }).empty();
}

} // namespace

void TXMLAudio::BeginBlockDeclaration(QByteArray& fStream)
{
    fStream += FileHeaderUTF8().toUtf8() + "\r\n<root>\r\n<tracks>\r\n";
}

void TXMLAudio::EndBlockDeclaration(QByteArray& fStream)
{
    fStream += "</tracks>\r\n</root>\r\n";
}

QByteArray TXMLAudio::TracksToXML(const TAudioDataList& fTracks, bool fNumbered)
{
    QByteArray stream;
    BeginBlockDeclaration(stream);
    int number = 0;
    for (const TAudioDataWrite& track : fTracks)
        track.WriteXMLToStream(stream, fNumbered ? ++number : -1);
    EndBlockDeclaration(stream);
    return stream;
}

qsizetype TXMLAudio::ReadTracks(const QString& fPath)
{
    const auto tracks = SelectNodes(fPath);
    for (unsigned index = 0; index < tracks.size() && !STOP_SCAN; ++index) {
        // A track without child elements gives no record but still uses up its index, so the
        // indices passed on can have gaps.
        if (CB_ActOnAudioData && HasElements(tracks[index]))
            CB_ActOnAudioData(index, ReadaTrack(tracks[index]));
    }
    return std::ssize(tracks);
}

TAudioDataList TXMLAudio::Tracks() const
{
    TAudioDataList records;
    for (const pugi::xml_node track : SelectNodes(TracksPath)) {
        if (HasElements(track))
            records.append(ReadaTrack(track));
    }
    return records;
}

bool TXMLAudio::SearchTracks(const QString& fPath, const QString& fFilePath, const QString& fName,
                             const QString& fValue)
{
    for (const pugi::xml_node track : SelectNodes(fPath)) {
        if (STOP_SCAN)
            break;
        if (ReadaTrack(track).FilePath != fFilePath)
            continue;
        for (const pugi::xml_node element : track.children()) {
            if (IdentifierOf(element).compare(fName, Qt::CaseInsensitive) == 0)
                SetElementValue(element, EncodeSpecialChar(WithoutForbiddenChars(fValue), true));
        }
        // True once the file is found, even where its track has no element of that name: none is
        // added.
        return true;
    }
    return false;
}

TAudioDataWrite TXMLAudio::ReadaTrack(pugi::xml_node fTrack)
{
    const auto textOf = [](pugi::xml_node fElement) { return DecodeSpecialChar(ElementText(fElement), true); };

    TAudioDataWrite record;
    for (const pugi::xml_node element : fTrack.children()) {
        // An empty element is passed over, as is a name that no tag has.
        if (const auto tag = element.first_child() ? EnumTagFromName(IdentifierOf(element)) : std::nullopt)
            record[*tag] = textOf(element);
    }
    const QString folder = textOf(fTrack.child("FileDir"));
    // An empty folder gets no slash, which would turn a bare file name into a path from the root.
    record.FilePath = (folder.isEmpty() ? folder : WithTrailingSlash(folder)) + textOf(fTrack.child("Filename"));
    return record;
}

} // namespace quorlin
