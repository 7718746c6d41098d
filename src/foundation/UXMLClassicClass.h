#pragma once

#include "foundation/UMyXMLClass.h"

namespace quorlin {

/// A program's settings file, seen from the side of scanning: the audio formats and the folders that the user chose.
class TXMLClassic : public TXMLIO
{
public:
    using TXMLIO::TXMLIO;

    QStringList GetApplicationSupportedAudioFormats() const;
    /// With "aiff" behind "aif".
    QStringList GetUserAudioFormats() const;
    QStringList GetUserScanPaths() const;

    /// Both give False when the element is missing.
    bool SetUserAudioFormats(const QStringList& fFormats);
    /// Also False when a folder cannot be stored.
    bool SetUserScanPaths(const QStringList& fFolders);

    /// A folder with the separator "|" in its name would be read back as other folders.
    static bool CanStoreScanPath(const QString& fFolder);
    /// The extensions that stand for all formats.
    static QStringList AllAudioFormats();
    /// The same list with "aiff" behind "aif", and no extension twice.
    static QStringList ExpandAudioFormats(const QStringList& fFormats);

    /// Stores the folders, and when asked all formats, in the running program's settings file.
    [[nodiscard]] static bool WriteScanPathsToXML(const QString& fAppName, const QStringList& fFolders,
                                                  bool fAllFormats);
    /// Replaces the file by the least that a program needs in order to scan.
    [[nodiscard]] static bool WriteTaggerInitializationXMLFile(const QString& fFilename = XMLSettingsFileName());
};

struct TScanSettings
{
    QStringList Extensions;
    QStringList Folders;
};

/// From the given file, or else from the running program's settings file.
TScanSettings ReadScanSettings(const QString& fAppName = ProductName, const QString& fFilename = {});
QStringList ReadScanPaths(const QString& fAppName = ProductName, const QString& fFilename = {});

} // namespace quorlin
