// The paths in a library. A portable one stores "../" for the mount point of the drive that it lies on.
#pragma once

#include "library/database/UDBObjectClass.h"

namespace quorlin {

/// The path with another beginning; nothing unless it is the old folder or lies below it.
std::optional<QString> WithNewPrefix(const QString& fPath, const QString& fOldFolder, const QString& fNewFolder);
bool IsPortablePath(const QString& fStored);

class TTitlePaths
{
public:
    /// For the connected library, on the given drive or else on its own.
    explicit TTitlePaths(TDBObjectRoot& fLibrary, const QString& fDrive = {});

    /// With a slash at its end.
    const QString& Drive() const { return oDrive; }
    /// Where a stored path is on this machine.
    QString Resolve(const QString& fStored) const { return WithNewPrefix(fStored, "..", oDrive).value_or(fStored); }
    QString FilePath(const QString& fFolder, const QString& fName) const;
    /// Nothing for a path on another drive.
    std::optional<QString> PortableForm(const QString& fPath) const { return WithNewPrefix(fPath, oDrive, ".."); }

private:
    QString oDrive;
};

/// The distinct files or folders of the titles, as T, that these joins and this WHERE leave.
QStringList SelectTitleFiles(TDBObjectRoot& fLibrary, const QString& fConditions, const QVariantList& fValues = {});
QStringList SelectTitleFolders(TDBObjectRoot& fLibrary, const QString& fConditions, const QVariantList& fValues = {});

} // namespace quorlin
