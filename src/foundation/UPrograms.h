// The four programs, and how they start each other and hand work over.
#pragma once

#include "platform/desktop/UFolders.h"
#include "platform/desktop/UProgramMessages.h"

#include <QStringList>

#include <optional>

namespace quorlin {

inline const QString SuiteVersion = QStringLiteral("5.1.00");

enum class TProgram { Player, Ripper, Tagger, LibManager };

struct TProgramInfo
{
    QString Executable; // also the name of its settings file and of its icon
    QString Title;
    QString Name; // in menus and in the About box
    QString HelpName;
    std::optional<TRole> Role;
};

const TProgramInfo& ProgramInfo(TProgram fProgram);
QString ProgramSettingsFile(TProgram fProgram, const QString& fAppName = ProductName);

/// Starts a program that lies beside this one, or tells the user that it is not installed. A running player is
/// brought to the front instead.
bool LaunchSiblingProgram(TProgram fProgram, const QStringList& fArguments = {});
/// Gives whether the file exists.
bool OpenFileOrReportMissing(const QString& fFile);
/// In the desktop's file manager; the user is told where the folder lies when no program can show it. Gives whether
/// the folder exists.
bool OpenFolderOrTell(const QString& fFolder);

/// Tells the user, and gives False, when the folder's name cannot be stored in a list of scan folders.
bool CheckScanFolder(const QString& fFolder);
/// Stores what the tag editor is to load. False, after telling the user, when it was not stored: the tag editor must
/// not be started then, for it would load the folders of last time.
[[nodiscard]] bool WriteTaggerScanSettings(const QString& fAppName, const QStringList& fFolders,
                                           const QString& fLibraryFile);
bool StartTaggerRefresh();

/// The program's help in the active language.
QString HelpFileName(TProgram fProgram);
/// In the browser. A context other than 0 is the page's anchor "context" followed by that number.
void OpenHelp(TProgram fProgram, int fContext = 0);

} // namespace quorlin
