#include "foundation/UMySysutils.h"

#include "foundation/UFileScannerClass.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QDir>
#include <QFileInfo>

namespace quorlin {

namespace {

QDateTime MissingFileTime()
{
    return QDate(1900, 1, 1).startOfDay();
}

QStringList FoldersBelowMountPoint(const QString& fFolder)
{
    const QString folder = QDir::cleanPath(QFileInfo(fFolder).absoluteFilePath());
    return SplitToList(folder.mid(MountPointOf(folder).size()), "/");
}

} // namespace

QString ExtractFilePath(const QString& fPath)
{
    return fPath.left(fPath.lastIndexOf('/') + 1);
}

QString ExtractFileName(const QString& fPath)
{
    return fPath.mid(fPath.lastIndexOf('/') + 1);
}

QString ExtractFileExt(const QString& fPath)
{
    const qsizetype dot = fPath.lastIndexOf('.');
    return dot > fPath.lastIndexOf('/') ? fPath.mid(dot) : QString();
}

QString FileExtension(const QString& fPath)
{
    return ExtractFileExt(fPath).mid(1).toLower();
}

QString ChangeFileExt(const QString& fPath, const QString& fExtension)
{
    return fPath.chopped(ExtractFileExt(fPath).size()) + fExtension;
}

QString FileNameWithoutExt(const QString& fPath)
{
    return ChangeFileExt(ExtractFileName(fPath), {});
}

TFolderAndName SplitFolderAndName(const QString& fPath)
{
    return {WithoutTrailingSlash(ExtractFilePath(fPath)), ExtractFileName(fPath)};
}

bool IsPlainFileName(const QString& fName)
{
    return !fName.isEmpty() && fName != "." && fName != ".." && !fName.contains('/') && !fName.contains(QChar::Null);
}

QString NextNumberedFileName(const QString& fPath)
{
    const QString name = FileNameWithoutExt(fPath);
    const QString suffix = RegexFirstMatch(name, R"(_\d\d\z)");
    const int number = StrToIntOrDefault(suffix.mid(1), 0) + 1;
    return ExtractFilePath(fPath) + name.chopped(suffix.size()) + '_' + IntToTwoDigits(number) + ExtractFileExt(fPath);
}

QString ResolveRelativePath(const QString& fBaseFolder, const QString& fRelativePath)
{
    QStringList steps;
    for (const QString& step : SplitToList(fBaseFolder + '/' + fRelativePath, "/")) {
        if (step == "..")
            steps.resize(std::max<qsizetype>(steps.size() - 1, 0));
        else if (step != ".")
            steps.append(step);
    }
    const QString path = (fBaseFolder.startsWith('/') ? "/" : "") + steps.join('/');
    return fRelativePath.endsWith('/') && !path.isEmpty() ? WithTrailingSlash(path) : path;
}

QString RebaseFilePath(const QString& fNewRoot, const QString& fPath, bool fCreateRoot)
{
    if ((fCreateRoot && !QDir().mkpath(fNewRoot)) || !QFileInfo(fPath).isFile())
        return fPath;
    const qsizetype depth = FoldersBelowMountPoint(fNewRoot).size();
    const QStringList kept = FoldersBelowMountPoint(QFileInfo(fPath).path()).mid(depth) << ExtractFileName(fPath);
    return WithTrailingSlash(fNewRoot) + kept.join('/');
}

bool CopyFileByStream(const QString& fSource, const QString& fTarget)
{
    if (IsSameFile(fSource, fTarget))
        return false;
    TReplacingFile target(fTarget);
    return target.CopyFrom(fSource) && target.Commit();
}

bool CopyFileTo(const QString& fSource, const QString& fTarget, bool fKeepExisting)
{
    if (!QFileInfo(fSource).isFile() || fTarget.isEmpty() || !QDir().mkpath(QFileInfo(fTarget).path()))
        return false;
    if (!fKeepExisting)
        return CopyFileByStream(fSource, fTarget);
    if (QFileInfo::exists(fTarget))
        return false;
    TReplacingFile target(fTarget);
    return target.CopyFrom(fSource) && target.CommitAsNew();
}

std::optional<QString> FindCoverPicture(const QString& fFolder, const QString& fPreferredName)
{
    const QStringList extensions{"jpeg", "jpg", "png", "bmp"};
    const QStringList pictures = TFileScannerIOUtils::ListFilesInSingleDirectory(fFolder, extensions);
    if (pictures.size() == 1)
        return pictures.first();

    QStringList names{fPreferredName + ".jpg"};
    for (const QString& extension : extensions)
        names << "cover." + extension << "front." + extension << "folder." + extension;
    for (const QString& name : names) {
        for (const QString& picture : pictures) {
            if (ExtractFileName(picture).compare(name, Qt::CaseInsensitive) == 0)
                return picture;
        }
    }
    return std::nullopt;
}

QDateTime FileAgeDate(const QString& fPath)
{
    return QFileInfo(fPath).lastModified();
}

QDateTime FileLastAccessTime(const QFileInfo& fFile)
{
    return fFile.exists() ? fFile.lastRead() : MissingFileTime();
}

QDateTime FileCreationTime(const QFileInfo& fFile)
{
    if (!fFile.exists())
        return MissingFileTime();
    const QDateTime birth = fFile.birthTime();
    return birth.isValid() ? birth : fFile.lastModified();
}

QString UniqueFileName(const QString& fPath)
{
    QString path = fPath;
    while (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        path = NextNumberedFileName(path);
    return path;
}

} // namespace quorlin
