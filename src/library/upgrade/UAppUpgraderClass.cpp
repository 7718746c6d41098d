/*
 * Brings an older library up to the current version in steps and records the version reached in
 * the table REVISIONS. DoMe reads the version once and chooses the steps from it: new tags for MP3
 * files, the batch move that a callback does, and wider columns. Each step records its version
 * only after it has succeeded, so a later run resumes after the last finished step.
 */
#include "library/upgrade/UAppUpgraderClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMySysutils.h"
#include "library/tables/UTitlePaths.h"
#include "library/upgrade/UUpdatemp3.h"
#include "platform/desktop/ULongOperationClass.h"

namespace quorlin {

// Empty without a connection or a stored version. A library without the table counts as "0.0.00",
// which is below every step.
QString TAppUpgrader::LibraryVersion(TDBObjectRoot& fDBobj)
{
    if (!fDBobj.Connected())
        return {};
    if (!fDBobj.TableExist("REVISIONS"))
        return "0.0.00";
    return fDBobj.SelectValue("SELECT REVVAL FROM REVISIONS WHERE VNAME = 'library'").toString();
}

bool TAppUpgrader::DoMe(const TMethod1String& fProgress)
{
    const TLongOperation operation;
    const TMethod1String report = fProgress ? fProgress : [](const QString&) {};
    // Counted before the version is read, so that a failed read is not mistaken for an old
    // library.
    const int failures = oDBobj.Connection().FailureCount();
    const QString version = GetLibVersion();
    if (!oDBobj.Connected() || oDBobj.Connection().FailureCount() != failures)
        return false;
    // Versions are compared as text, so each part needs a fixed number of digits: "3.10.00" would
    // sort before "3.3.00".
    if (version >= CurrentLibraryVersion)
        return true;
    if (version < "3.1.01" && !(RetagMp3Files(report) && Record("3.1.01", report)))
        return false;
    // Without the callback this step cannot be done, and the upgrade ends with false.
    if (version < "3.3.00" && !(CB_Batchmove && CB_Batchmove(report) && Record("3.3.00", report)))
        return false;
    // The columns are widened only if the library was at 3.3.01 when the run began; version does
    // not change as the earlier steps record theirs.
    return (version != "3.3.01" || WidenFields()) && Record(CurrentLibraryVersion, report);
}

bool TAppUpgrader::Record(const QString& fVersion, const TMethod1String& fReport)
{
    fReport(tr("Set version in table REVISIONS"));
    return (oDBobj.TableExist("REVISIONS") ||
            oDBobj.EXECQuery("CREATE TABLE REVISIONS (VNAME VARCHAR(32) NOT NULL PRIMARY KEY, REVVAL VARCHAR(16))")) &&
           oDBobj.EXECQuery("UPDATE OR INSERT INTO REVISIONS (VNAME, REVVAL) VALUES ('library', ?) MATCHING (VNAME)",
                            {fVersion});
}

// A file whose tags cannot be updated is reported but does not stop the upgrade, and the result is
// true even then.
bool TAppUpgrader::RetagMp3Files(const TMethod1String& fReport)
{
    QStringList folders;
    for (const QString& path : SelectTitleFiles(oDBobj, "WHERE LOWER(T.FILENAME) LIKE '%.mp3'")) {
        // Noted before the check for the file, so folders of missing files are refreshed as well.
        folders << SplitFolderAndName(path).Folder;
        if (!QFile::exists(path))
            continue;
        fReport(tr("Tag %1").arg(path));
        if (!UpdateMp3Frames(path))
            fReport(TDMTrans::strgsFailure() + ": " + path);
        PumpEvents();
    }
    folders.removeDuplicates();
    if (CBRefreshFolders)
        CBRefreshFolders(folders);
    return true;
}

// Columns that already hold 128 characters are not selected, so a repeated run takes up only those
// still to be done.
bool TAppUpgrader::WidenFields()
{
    // Version 3.3.01 has too little room in the columns whose types the engine numbered thus. Keys cannot be altered.
    const QList<QVariantList> columns = oDBobj.SelectRows(
        "SELECT C.RDB$RELATION_NAME, C.RDB$FIELD_NAME FROM RDB$RELATION_FIELDS C"
        " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = C.RDB$FIELD_SOURCE WHERE F.RDB$CHARACTER_LENGTH < 128"
        " AND F.RDB$FIELD_NAME IN ('RDB$46', 'RDB$47', 'RDB$48', 'RDB$53', 'RDB$84', 'RDB$88')"
        " AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS K JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = K.RDB$INDEX_NAME"
        " WHERE K.RDB$RELATION_NAME = C.RDB$RELATION_NAME AND S.RDB$FIELD_NAME = C.RDB$FIELD_NAME)");
    // The names come from the system tables and are quoted, with inner quotes doubled, so that
    // unusual ones work too.
    const auto quoted = [](const QVariant& fName) { return '"' + fName.toString().replace('"', "\"\"") + '"'; };
    // Stops at the first column that cannot be altered, and then DoMe does not record the new
    // version.
    return std::ranges::all_of(columns, [&](const QVariantList& fColumn) {
        return oDBobj.EXECQuery("ALTER TABLE " + quoted(fColumn[0]) + " ALTER " + quoted(fColumn[1]) +
                                " TYPE VARCHAR(128)");
    });
}

} // namespace quorlin
