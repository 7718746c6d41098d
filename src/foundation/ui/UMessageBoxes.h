#pragma once

#include "foundation/UMessageService.h"

namespace quorlin {

/// The message service's presenter in the programs: a modal box over the active window, with the text as plain text.
TModalResult PresentMessageBox(TMessageKind fKind, const QString& fText);

} // namespace quorlin
