#pragma once

#include "library/database/UDBObjectClass.h"

namespace quorlin {

inline const QString CurrentLibraryVersion = QStringLiteral("5.1.00");

/// Brings an older library up to the present structure, step by step. Versions compare as texts.
class TAppUpgrader
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TAppUpgrader)

public:
    explicit TAppUpgrader(TDBObjectRoot& fDBobj) : oDBobj(fDBobj) {}

    /// Gets the folders whose files were retagged, to refresh them in the library.
    std::function<void(const QStringList&)> CBRefreshFolders;
    /// Moves the library into the new structure; see TDM::BatchMoveToNewDBStructure. That step fails without it.
    std::function<bool(const TMethod1String& fProgress)> CB_Batchmove;

    /// Empty without a connection; "0.0.00" for a library from before there were versions.
    static QString LibraryVersion(TDBObjectRoot& fDBobj);
    QString GetLibVersion() const { return LibraryVersion(oDBobj); }

    /// Runs the steps that the library still needs. After a failure the version of the last good step stays recorded.
    bool DoMe(const TMethod1String& fProgress);

private:
    bool RetagMp3Files(const TMethod1String& fReport);
    bool WidenFields();
    bool Record(const QString& fVersion, const TMethod1String& fReport);

    TDBObjectRoot& oDBobj;
};

} // namespace quorlin
