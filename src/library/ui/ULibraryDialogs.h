// What the tag editor and the ripper ask of a library.
#pragma once

#include <QStringList>

class QWidget;

namespace quorlin {

class TDBFirebirdIBDAC;

/// Starts on the current library, or else in the music folder. Empty when cancelled.
QString SelectLibraryFile(QWidget* fOwner, const QString& fCurrent = {});

/// Asks for a name and makes an empty library of it. Empty when cancelled, or after a failure, which is shown.
QString CreateLibraryFile(QWidget* fOwner, TDBFirebirdIBDAC& fDBobj);

/// Adds the files, or refreshes those that the library has, behind the progress window, and removes the titles of the
/// vanished files, such as the old paths of files that were moved. False when the user stopped it, or after a failure,
/// which is shown.
bool AddFilesToLibrary(QWidget* fOwner, TDBFirebirdIBDAC& fDBobj, const QString& fLibrary, const QStringList& fFiles,
                       const QStringList& fVanished = {});

} // namespace quorlin
