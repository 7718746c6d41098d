#include "libmanager/ui/UMainLibMgrForm.h"

#include <QMenuBar>

namespace quorlin {

TMainLibMgrForm::TMainLibMgrForm() : TMainFormBase(TProgram::LibManager, std::make_unique<TQuorlinSettingsRoot>())
{
    AddFileMenu()->addAction(ExitCommand());
    AddSuiteMenu();
    AddLanguageMenu();
    AddHelpMenu();
}

} // namespace quorlin
