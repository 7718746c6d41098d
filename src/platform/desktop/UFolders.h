// Where the programs and their data live. No routine here creates a folder.
#pragma once

#include <QString>

namespace quorlin {

/// The application name under which all four programs keep their data.
inline const QString ProductName = QStringLiteral("Quorlin");
/// An application name that keeps the data beside the executable.
inline const QString PortableAppName = QStringLiteral("<PORTABLE>");

/// The folder with exactly one slash at its end; "/" for an empty text.
QString WithTrailingSlash(const QString& fFolder);
/// The folder without slashes at its end; the root stays "/".
QString WithoutTrailingSlash(const QString& fFolder);

QString ExePath();
/// The executable's path with another extension, given with its dot.
QString ExeFileWithExt(const QString& fExtension);
/// The executable's name with another extension, given without its dot.
QString ExeNameWithExt(const QString& fExtension);

// These have no trailing slash.
QString AppDataFolder();
QString CommonAppDataFolder();
QString MyMusicFolder();

// These end with a slash.
QString ExeFolder();
QString AppDataSubFolder(const QString& fName, bool fPrivate = true);
QString ProgramDataFolder(const QString& fAppName = ProductName, bool fPrivate = true);
QString InternetCacheFolder();
QString DocumentsFolderPath();
/// The read-only data that was installed with the programs.
QString ShippedDataFolder();

/// The running program's own file of this extension (without its dot) in the data folder.
QString ProgramDataFileName(const QString& fAppName, bool fPrivate, const QString& fExtension);

} // namespace quorlin
