#pragma once

#include "foundation/ui/UMainFormBaseClass.h"

namespace quorlin {

/// Every program starts in the language that the user chose last, English until then.
void ApplyStoredLanguage();

/// The whole life of a program: the data folder, the language, message boxes, messages from the other programs, the
/// main window and the event loop. A second player only brings the first one to the front. Without a window
/// the program ends at once.
int RunProgram(int& fArgc, char** fArgv, TProgram fProgram,
               const std::function<std::unique_ptr<TMainFormBase>()>& fCreateWindow);

} // namespace quorlin
