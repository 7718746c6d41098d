/*
 * Builds paths from Qt's standard locations and from the place of the running executable. The two
 * slash routines bring each folder to one form, so that names can simply be appended.
 */
#include "platform/desktop/UFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorlin {

namespace {

QString UserFolderOrHome(QStandardPaths::StandardLocation fLocation)
{
    const QString folder = QStandardPaths::writableLocation(fLocation);
    // A folder that is configured but does not exist is replaced by the home folder.
    return QFileInfo(folder).isDir() ? WithoutTrailingSlash(folder) : QDir::homePath();
}

} // namespace

QString WithTrailingSlash(const QString& fFolder)
{
    // Stripped first, so that "/a//" and "/a" both give "/a/".
    const QString folder = WithoutTrailingSlash(fFolder);
    return folder.endsWith('/') ? folder : folder + '/';
}

QString WithoutTrailingSlash(const QString& fFolder)
{
    qsizetype length = fFolder.size();
    // Stops at one character, which keeps the root.
    while (length > 1 && fFolder[length - 1] == '/')
        --length;
    return fFolder.left(length);
}

QString ExePath()
{
    // The kernel's link to the running program, read once and remembered for later calls.
    static const QString path = QFileInfo("/proc/self/exe").symLinkTarget();
    return path;
}

QString ExeFileWithExt(const QString& fExtension)
{
    // Cuts only the last extension: a program named tool.v2.bin keeps "tool.v2".
    return ExeFolder() + QFileInfo(ExePath()).completeBaseName() + fExtension;
}

QString ExeNameWithExt(const QString& fExtension)
{
    return QFileInfo(ExePath()).completeBaseName() + '.' + fExtension;
}

QString AppDataFolder()
{
    return WithoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString CommonAppDataFolder()
{
    // The first location is the user's own.
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).value(1, "/usr/share");
}

QString MyMusicFolder()
{
    return UserFolderOrHome(QStandardPaths::MusicLocation);
}

QString ExeFolder()
{
    return WithTrailingSlash(QFileInfo(ExePath()).path());
}

QString AppDataSubFolder(const QString& fName, bool fPrivate)
{
    return WithTrailingSlash(WithTrailingSlash(fPrivate ? AppDataFolder() : CommonAppDataFolder()) + fName);
}

QString ProgramDataFolder(const QString& fAppName, bool fPrivate)
{
    return fAppName == PortableAppName ? ExeFolder() : AppDataSubFolder(fAppName, fPrivate);
}

QString InternetCacheFolder()
{
    return WithTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)) + ProductName +
           '/';
}

QString DocumentsFolderPath()
{
    return WithTrailingSlash(UserFolderOrHome(QStandardPaths::DocumentsLocation));
}

QString ShippedDataFolder()
{
    // cleanPath resolves the ".." and drops any slash at the end: /opt/q/bin/ leads to
    // /opt/q/share/quorlin/.
    return QDir::cleanPath(ExeFolder() + "../share/quorlin") + '/';
}

QString ProgramDataFileName(const QString& fAppName, bool fPrivate, const QString& fExtension)
{
    return ProgramDataFolder(fAppName, fPrivate) + ExeNameWithExt(fExtension);
}

} // namespace quorlin
