// Looks for newer versions below the address of the setting "services//update". Nothing is ever installed or run: a
// download is left to the browser. A check that is not verbose speaks only when there is something new.
#pragma once

#include <QString>

#include <functional>

namespace quorlin {

/// Empty when it cannot be fetched.
QString CleanAddonAvailableVersion();
void CheckCleanAddonUpdate(bool fVerbose);

struct TVersionInfo
{
    QString Version;         // empty when it cannot be fetched
    QString News;            // HTML
    bool Cancelled = false;  // by the user, who needs no word about it
    bool Unreadable = false; // the file came, but is no version file
};
TVersionInfo FetchVersionInfo(const QString& fLanguageCode);
bool VersionIsLower(const QString& fOwn, const QString& fOther);

/// True when the user wants the program closed, to install what is being downloaded.
bool UpdateCheck(const QString& fLanguageCode, bool fVerbose,
                 const std::function<bool(const TVersionInfo&)>& fAskUpgrade);

} // namespace quorlin
