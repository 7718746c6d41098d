// Every message box of the suite goes through here, so code without a display can ask and report too.
#pragma once

#include "foundation/UQuorlinTypes.h"

namespace quorlin {

enum class TMessageKind { Information, Warning, Error, Question };

/// Shows one plain text and gives the answer.
using TMessagePresenter = std::function<TModalResult(TMessageKind, const QString&)>;

/// Gives the presenter that it replaces. Without one, messages go to the log and every question is answered No.
TMessagePresenter SetMessagePresenter(TMessagePresenter fPresenter);

/// Only mrYes means yes; No is the default.
[[nodiscard]] TModalResult AskQuestion(const QString& fText);
void ShowInformationBox(const QString& fText);
void ShowErrorBox(const QString& fText);
void ShowWarningBox(const QString& fText);

} // namespace quorlin
