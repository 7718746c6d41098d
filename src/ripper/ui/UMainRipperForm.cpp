#include "ripper/ui/UMainRipperForm.h"

#include <QMenuBar>

namespace quorlin {

TMainRipperForm::TMainRipperForm() : TMainFormBase(TProgram::Ripper, std::make_unique<TQuorlinSettings>())
{
    AddFileMenu()->addAction(ExitCommand());
    AddSuiteMenu();
    AddLanguageMenu();
    AddHelpMenu();
}

} // namespace quorlin
