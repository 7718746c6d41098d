/*
 * Points a read-only connection at the reference file; SetConnectionParameters just fills in the
 * fields, so it has to come before Connect.
 */
#include "library/database/UDMAbsReferenceData.h"

#include "foundation/UMySysutils.h"

namespace quorlin {

void TDMAbsReferenceData::SetConnectionParameters(const QString& fFile, const QString&, const QString& fPassword)
{
    ZDBobj.DBFileName = ChangeFileExt(fFile, ".abs");
    ZDBobj.Password = fPassword;
}

QString TDMAbsReferenceData::GetVersionDateString()
{
    return ZDBobj.TableExist("VERSIONS") ? ZDBobj.SelectValue("SELECT TS FROM VERSIONS").toString() : QString();
}

} // namespace quorlin
