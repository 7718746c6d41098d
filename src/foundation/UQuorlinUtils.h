// Routines that know about the suite as a whole.
#pragma once

#include "platform/desktop/UFolders.h"

#include <QString>

namespace quorlin {

/// The address below <services> in the program's settings file. Empty when it is no web address; a verbose call then
/// tells the user which setting is missing.
QString ServiceAddress(const QString& fName, bool fVerbose);
/// The message for a setting below <services> that is still empty.
QString MissingServiceSetting(const QString& fName);
/// Opens such an address in the browser.
void OpenServicePage(const QString& fName);
void OpenVideosPage();

/// Whether the player may hold its sound device for itself.
bool PlayerOutputNotDirectSound(const QString& fAppName = ProductName);

struct TRefDBSettings
{
    QString DatabaseFile;
    QString User;
    QString Password;
    QString Language;
};
/// The reference set of a flavor. All but the language are empty when the settings have no such set.
TRefDBSettings ReadRefDBSettings(const QString& fAppName, const QString& fSetName);

/// For a file in the data folder; empty when it is missing or no reference database.
QString RefDBVersionDate(const QString& fFileName);
QString InstalledRefDBVersionDate();

/// "/music/QUORLINMY_LIB.FDB" for "/music/my lib.fdb".
QString LibraryFileNameWithPrefix(const QString& fPath);
QString RatingCaption(const QString& fRating);

/// Asks whether the new root path of a library is to be kept; False when nothing has changed.
bool ConfirmRootPathChange(const QString& fOldPath, const QString& fNewPaths);
/// Whether the file may be written. An existing one is left in place, for the writer to replace in one step.
bool ConfirmReplaceFile(const QString& fFileName);

} // namespace quorlin
