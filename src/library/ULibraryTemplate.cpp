#include "library/ULibraryTemplate.h"

#include "foundation/UMySysutils.h"
#include "foundation/UMyXMLClass.h"
#include "library/UFTSLiteClass.h"
#include "platform/dataset/firebird/UFirebirdSetup.h"

namespace quorlin {

QString LibraryTemplateFile(const QString& fAppName)
{
    const QString name = ReadXMLSettingValue("database//template", fAppName).trimmed();
    return ProgramDataFolder(fAppName) + (name.isEmpty() ? "QuorlinTemplate.fdb" : name);
}

bool CopyLibraryTemplate(const QString& fLibraryFile, const QString& fAppName)
{
    const QString source = LibraryTemplateFile(fAppName);
    const TDatabaseClaim claim(fLibraryFile, TDatabaseClaim::TKind::Exclusive);
    // The index goes first: should the copy fail, an empty index is refilled at the next connection.
    return !claim.IsRefused() && QFile::exists(source) && TFTSLite::EmptyIndexOf(fLibraryFile) &&
           CopyFileTo(source, fLibraryFile, false);
}

} // namespace quorlin
