#include "foundation/UFirstStart.h"

#include "foundation/UMySysutils.h"

#include <QDirIterator>

namespace quorlin {

QStringList PrepareDataFolder(const QString& fAppName)
{
    const QString dataFolder = ProgramDataFolder(fAppName);
    if (!QDir().mkpath(dataFolder))
        return {dataFolder};
    const QDir shipped(ShippedDataFolder() + "userdata");
    if (!shipped.exists())
        return {shipped.path()};

    QStringList failures;
    for (QDirIterator files(shipped.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString source = files.next();
        const QString target = dataFolder + shipped.relativeFilePath(source);
        // A sibling that starts at the same moment may be quicker; only a file that is still missing has failed.
        if (!QFileInfo::exists(target) && !CopyFileTo(source, target, true) && !QFileInfo::exists(target))
            failures.append(target);
    }
    return failures;
}

} // namespace quorlin
