/*
 * Finds the picture file to use for an album. ResolveCoverFile tries the stored reference, then
 * the same name beside the audio, and at last has FindCoverInFolder search the audio folder. For a
 * portable library, "../" is swapped for the mount point before the disk is asked and put back in
 * the result. A search that stays undecided opens the folder for the user, held back by a timer
 * that all searches share.
 */
#include "tagio/UCoverDiscovery.h"

#include "foundation/UFileScannerClass.h"
#include "foundation/UMySysutils.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/UProcesses.h"

#include <QDeadlineTimer>
#include <QFileInfo>

namespace quorlin {

namespace {

const QString PortableRoot = QStringLiteral("../");

bool IsFile(const QString& fPath)
{
    return QFileInfo(fPath).isFile();
}

/// A batch asks about an album's folder once for each of its tracks; one window is enough.
void ShowFolderOnce(const QString& fFolder)
{
    static QString lastFolder;
    static QDeadlineTimer quietTime;
    // The timer restarts at each request, even when no window opens. Requests for one folder at 0,
    // 4 and 8 seconds open it once; the next to open it comes after second 13. Another folder
    // opens at once.
    if (fFolder != lastFolder || quietTime.hasExpired())
        OpenFolderIfExists(fFolder);
    lastFolder = fFolder;
    quietTime.setRemainingTime(std::chrono::seconds(5));
}

QString WithRoot(const QString& fPath, const QString& fOldRoot, const QString& fNewRoot)
{
    return fPath.startsWith(fOldRoot) ? fNewRoot + fPath.mid(fOldRoot.size()) : fPath;
}

} // namespace

std::optional<QString> ResolveCoverFile(const TCoverRecord& fCover)
{
    // Outside a portable library the drive equals PortableRoot, so each WithRoot below leaves its
    // path as it is.
    const QString drive = fCover.IsPortable ? WithTrailingSlash(fCover.DriveLetter) : PortableRoot;
    const QString audioDir = WithRoot(fCover.AudioDir, PortableRoot, drive);
    if (IsFile(WithRoot(fCover.CoverDir, PortableRoot, drive) + fCover.CoverName)) {
        // A portable library cannot rely on a picture that it names by an absolute path.
        if (!fCover.IsPortable || fCover.CoverDir.startsWith('.'))
            return std::nullopt;
    } else if (IsFile(audioDir + fCover.CoverName)) {
        // Built from the stored folder, not from audioDir, so that a portable path keeps its
        // "../".
        return fCover.AudioDir + fCover.CoverName;
    }
    const auto found = FindCoverInFolder(audioDir, {});
    return found ? std::optional(WithRoot(*found, drive, PortableRoot)) : std::nullopt;
}

std::optional<QString> FindCoverInFolder(const QString& fFolder, const QString& fAlbum)
{
    const QStringList pictures = TFileScannerIOUtils::ListFilesInSingleDirectory(fFolder, {"jpeg", "jpg", "png"});
    if (pictures.size() <= 1)
        return pictures.isEmpty() ? std::nullopt : std::optional(pictures.first());

    const QStringList names{"cover.jpg", "cover.jpeg", "cover.png",    "front.jpg",
                            "front.png", "folder.jpg", fAlbum + ".jpg"};
    // The order of the names is the preference: with "folder.jpg" and "Cover.PNG" present,
    // "Cover.PNG" wins.
    for (const QString& name : names) {
        const auto named = std::ranges::find_if(pictures, [&](const QString& fPath) {
            return ExtractFileName(fPath).compare(name, Qt::CaseInsensitive) == 0;
        });
        if (named != pictures.end())
            return *named;
    }
    ShowFolderOnce(fFolder);
    return std::nullopt;
}

} // namespace quorlin
