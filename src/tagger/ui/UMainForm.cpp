#include "tagger/ui/UMainForm.h"

#include <QMenuBar>

namespace quorlin {

TMainForm::TMainForm() : TMainFormBase(TProgram::Tagger, std::make_unique<TQuorlinSettings>())
{
    AddFileMenu()->addAction(ExitCommand());
    AddSuiteMenu();
    AddLanguageMenu();
    AddHelpMenu();
}

} // namespace quorlin
