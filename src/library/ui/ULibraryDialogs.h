// What the tag editor, the player and the ripper ask of a library.
#pragma once

#include <QStringList>

class QWidget;

namespace quorlin {

class TDBFirebirdIBDAC;
class TLibCoreManager;
class TTagger;

/// Starts on the current library, or else in the music folder. Empty when cancelled.
QString SelectLibraryFile(QWidget* fOwner, const QString& fCurrent = {});

/// Asks for a name and makes an empty library of it. Empty when cancelled, or after a failure, which is shown.
QString CreateLibraryFile(QWidget* fOwner, TDBFirebirdIBDAC& fDBobj);

/// Adds the files, or refreshes those that the library has, behind the progress window, and removes the titles of the
/// vanished files, such as the old paths of files that were moved. False when the user stopped it, or after a failure,
/// which is shown.
bool AddFilesToLibrary(QWidget* fOwner, TDBFirebirdIBDAC& fDBobj, const QString& fLibrary, const QStringList& fFiles,
                       const QStringList& fVanished = {});
/// The same, through a manager that is connected to the library, so that its tables see what changed.
bool AddFilesToLibrary(QWidget* fOwner, TLibCoreManager& fManager, TTagger& fTagger, const QStringList& fFiles,
                       const QStringList& fVanished);
/// After files were moved (each source with its target): the library's titles of the sources go, and the targets are
/// added. True when nothing was moved or the manager holds no library.
bool FollowMovesInLibrary(QWidget* fOwner, TLibCoreManager& fManager, TTagger& fTagger,
                          const QList<std::pair<QString, QString>>& fMoves);

} // namespace quorlin
