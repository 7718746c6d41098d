// The notices that several programs show. Ticking the "never" box clears the flag that is passed.
#pragma once

#include <QString>

class QWidget;

namespace quorlin {

void ShowReorderTracksNotice(QWidget* fOwner, bool& fShowAgain);
bool AskCleanSettingsQuestion(QWidget* fOwner, bool& fShowAgain);
void ShowAddFoldersTip(QWidget* fOwner, bool& fShowAgain);
void ShowTaggerNotice(QWidget* fOwner, bool& fShowAgain);
/// The title is plain text.
void ShowSearchSyntaxHelp(QWidget* fOwner, const QString& fTitle);

bool AskUpgrade(QWidget* fOwner, const QString& fVersion, const QString& fNews);
/// Looks for a newer version of the suite, and closes the window when the user wants to install it.
void CheckForUpdates(QWidget& fWindow, bool fVerbose);

} // namespace quorlin
