/*
 * Reads and writes the scan folders and audio formats, each stored as one text with separators in
 * a single element of the settings file. The getters split that text and the setters join it,
 * changing only the loaded document; WriteScanPathsToXML adds the loading and saving around them.
 * "aiff" is added when the user's formats are read, so "aif" alone is enough in the file.
 */
#include "foundation/UXMLClassicClass.h"

#include "foundation/UFlavorsClass.h"
#include "foundation/UMyText.h"

#include <algorithm>

namespace quorlin {

namespace {

const QString ScanPathsNode = QStringLiteral("iosettings//libscan//path");
const QString ScanFormatsNode = QStringLiteral("iosettings//libscan//ext");
const QString PathSeparator = QStringLiteral("|");
const QString FormatSeparator = QStringLiteral(";");

} // namespace

QStringList TXMLClassic::GetApplicationSupportedAudioFormats() const
{
    return CoreGetValues("audioformats//ext");
}

QStringList TXMLClassic::GetUserAudioFormats() const
{
    return ExpandAudioFormats(SplitToList(CoreGetValue(ScanFormatsNode), FormatSeparator));
}

QStringList TXMLClassic::GetUserScanPaths() const
{
    return SplitToList(CoreGetValue(ScanPathsNode), PathSeparator);
}

bool TXMLClassic::SetUserAudioFormats(const QStringList& fFormats)
{
    return CoreSetValue(ScanFormatsNode, JoinStrings(fFormats, FormatSeparator));
}

bool TXMLClassic::SetUserScanPaths(const QStringList& fFolders)
{
    // The folders are tested before anything is stored, so one bad name leaves the old list whole.
    // An empty list passes and clears the element.
    return std::ranges::all_of(fFolders, CanStoreScanPath) &&
           CoreSetValue(ScanPathsNode, JoinStrings(fFolders, PathSeparator));
}

bool TXMLClassic::CanStoreScanPath(const QString& fFolder)
{
    // A name that WithoutForbiddenChars would alter is refused as well, because it would not come
    // back as the same folder.
    return !fFolder.contains(PathSeparator) && WithoutForbiddenChars(fFolder) == fFolder;
}

QStringList TXMLClassic::AllAudioFormats()
{
    return {"flac", "mp3", "m4a", "mp4", "wma", "ape", "wav", "aif"};
}

// Keeps the first spelling and the order: "aif", "MP3", "mp3" becomes "aif", "aiff", "MP3". An
// "aiff" that was listed before "aif" stays where it was.
QStringList TXMLClassic::ExpandAudioFormats(const QStringList& fFormats)
{
    QStringList formats;
    const auto add = [&](const QString& fFormat) {
        if (!formats.contains(fFormat, Qt::CaseInsensitive))
            formats.append(fFormat);
    };
    for (const QString& format : fFormats) {
        add(format);
        if (format.compare("aif", Qt::CaseInsensitive) == 0)
            add("aiff");
    }
    return formats;
}

bool TXMLClassic::WriteScanPathsToXML(const QString& fAppName, const QStringList& fFolders, bool fAllFormats)
{
    TXMLClassic settings(fAppName);
    // Each step runs only if the one before it succeeded, and saving comes last, so a failure in
    // between leaves the file on disk unchanged.
    return settings.LoadFile() && settings.SetUserScanPaths(fFolders) &&
           (!fAllFormats || settings.SetUserAudioFormats(AllAudioFormats())) && settings.SaveFile();
}

bool TXMLClassic::WriteTaggerInitializationXMLFile(const QString& fFilename)
{
    // The empty elements must be there: the setters above fail on a missing element and do not
    // create it.
    QStringList lines{"<iosettings>", "<libscan>", "<path></path>", "<ext></ext>", "</libscan>", "</iosettings>"};
    lines << OpenBlock("audioformats");
    // The same eight extensions as in AllAudioFormats, in another order. The lists are separate,
    // so a new format has to be added to both.
    for (const char* format : {"flac", "mp3", "m4a", "wma", "ape", "mp4", "wav", "aif"})
        lines << OpenBlock("ext") + format + CloseBlock("ext");
    lines << CloseBlock("audioformats") << TFlavors::XMLFlavorsBlock();
    return WriteIniXmlFile(fFilename, lines);
}

TScanSettings ReadScanSettings(const QString& fAppName, const QString& fFilename)
{
    TXMLClassic settings(fAppName);
    // SetFilename also loads the file, so it is called even when the name stays the same.
    settings.SetFilename(fFilename.isEmpty() ? settings.Filename() : fFilename);
    return {settings.GetUserAudioFormats(), settings.GetUserScanPaths()};
}

QStringList ReadScanPaths(const QString& fAppName, const QString& fFilename)
{
    return ReadScanSettings(fAppName, fFilename).Folders;
}

} // namespace quorlin
