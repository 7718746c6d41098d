#include "foundation/UFirstStart.h"

#include "foundation/UMySysutils.h"
#include "platform/dataset/USQLiteConnectionClass.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QDirIterator>

namespace quorlin {

namespace {

QStringList TableNames(TConnection& fDatabase)
{
    QStringList names;
    TStatement tables = fDatabase.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    for (tables.Execute(); tables.Next();)
        names.append(tables.Text(0));
    return names;
}

/// A reference database of an earlier version lacks tables that the finder now reads. They are copied in from the
/// shipped one, with their indexes, into a copy of the user's file that takes its place only once whole; every other
/// table, the user's own edits included, stays as it is. Gives the reason of a failure, else nothing.
QString AddMissingTables(const QString& fShipped, const QString& fTarget)
{
    TSQLiteConnection shipped;
    TSQLiteConnection target;
    if (!shipped.Open(fShipped, TSQLiteConnection::TMode::ReadOnly))
        return shipped.LastError();
    if (!target.Open(fTarget, TSQLiteConnection::TMode::ReadOnly))
        return target.LastError();
    const QStringList present = TableNames(target);
    QStringList missing = TableNames(shipped);
    missing.removeIf([&](const QString& fTable) { return present.contains(fTable, Qt::CaseInsensitive); });
    target.Close();
    if (missing.isEmpty())
        return {};

    TReplacingFile upgraded(fTarget);
    if (!upgraded.CopyFrom(fTarget))
        return upgraded.Error();
    TSQLiteConnection copy;
    if (!copy.Open(upgraded.TemporaryPath(), TSQLiteConnection::TMode::ReadWrite))
        return copy.LastError();
    TTransaction transaction(copy);
    for (const QString& table : missing) {
        TStatement schema = shipped.Prepare(
            "SELECT sql FROM sqlite_master WHERE tbl_name = ? AND sql IS NOT NULL ORDER BY type = 'index'");
        for (schema.Execute({table}); schema.Next();) {
            if (!copy.Execute(schema.Text(0)))
                return copy.LastError();
        }
        const QString quoted = '"' + QString(table).replace('"', "\"\"") + '"';
        TStatement rows = shipped.Prepare("SELECT * FROM " + quoted);
        if (!rows.Execute())
            return shipped.LastError();
        TStatement insert;
        while (rows.Next()) {
            const QVariantList values = rows.Row();
            if (!insert.IsPrepared())
                insert = copy.Prepare("INSERT INTO " + quoted + " VALUES (" +
                                      QStringList(values.size(), "?").join(',') + ')');
            if (!insert.Execute(values))
                return copy.LastError();
        }
        if (rows.Failed())
            return shipped.LastError();
    }
    if (!transaction.Commit())
        return copy.LastError();
    copy.Close();
    return upgraded.Commit() ? QString() : upgraded.Error();
}

} // namespace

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
        else if (const QString reason = source.endsWith(".abs") ? AddMissingTables(source, target) : QString();
                 !reason.isEmpty())
            failures.append(target + ": " + reason);
    }
    return failures;
}

} // namespace quorlin
