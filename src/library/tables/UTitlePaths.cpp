/*
 * Swaps the folder at the start of a path, which turns a stored "../" path into one of this
 * machine and back, and lists the files and folders of selected titles with their paths resolved.
 * Both lists come out sorted and without duplicates.
 */
#include "library/tables/UTitlePaths.h"

#include "platform/desktop/UFileSystem.h"

namespace quorlin {

std::optional<QString> WithNewPrefix(const QString& fPath, const QString& fOldFolder, const QString& fNewFolder)
{
    // The slash at the end keeps /music from matching /music2.
    const QString prefix = WithTrailingSlash(fOldFolder);
    if (WithTrailingSlash(fPath) == prefix && !fPath.isEmpty())
        return WithoutTrailingSlash(fNewFolder);
    // With ".." as the old folder and /mnt/usb/ as the new one, ../Music/a.flac becomes
    // /mnt/usb/Music/a.flac.
    return fPath.startsWith(prefix) ? std::optional(WithTrailingSlash(fNewFolder) + fPath.mid(prefix.size()))
                                    : std::nullopt;
}

bool IsPortablePath(const QString& fStored)
{
    return fStored.startsWith("..");
}

TTitlePaths::TTitlePaths(TDBObjectRoot& fLibrary, const QString& fDrive)
    : oDrive(fDrive.isEmpty() ? MountPointOf(fLibrary.DBFileName) : WithTrailingSlash(fDrive))
{}

QString TTitlePaths::FilePath(const QString& fFolder, const QString& fName) const
{
    return WithTrailingSlash(Resolve(fFolder)) + fName;
}

QStringList SelectTitleFiles(TDBObjectRoot& fLibrary, const QString& fConditions, const QVariantList& fValues)
{
    const TTitlePaths paths(fLibrary);
    QStringList files;
    for (TStatement rows = fLibrary.OpenQuery("SELECT T.FILEDIR, T.FILENAME FROM TITLES T " + fConditions, fValues);
         rows.Next();)
        files << paths.FilePath(rows.Text(0), rows.Text(1));
    files.sort();
    files.removeDuplicates();
    return files;
}

QStringList SelectTitleFolders(TDBObjectRoot& fLibrary, const QString& fConditions, const QVariantList& fValues)
{
    const TTitlePaths paths(fLibrary);
    std::set<QString> folders; // the engine's DISTINCT would sort 4 KB for each title
    // Folders are resolved before they go into the set, so the portable and the full form of one
    // folder count once.
    for (TStatement rows = fLibrary.OpenQuery("SELECT T.FILEDIR FROM TITLES T " + fConditions, fValues); rows.Next();)
        folders.insert(paths.Resolve(rows.Text(0)));
    // Titles without a folder would otherwise add an empty entry.
    folders.erase(QString());
    return {folders.begin(), folders.end()};
}

} // namespace quorlin
