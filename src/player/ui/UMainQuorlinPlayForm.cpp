#include "player/ui/UMainQuorlinPlayForm.h"

#include <QMenuBar>

namespace quorlin {

TMainQuorlinPlayForm::TMainQuorlinPlayForm() : TMainFormBase(TProgram::Player, std::make_unique<TQuorlinSettings>())
{
    AddFileMenu()->addAction(ExitCommand());
    AddSuiteMenu();
    AddLanguageMenu();
    AddHelpMenu();
}

} // namespace quorlin
