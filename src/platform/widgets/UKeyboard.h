#pragma once

#include <QString>

class QLineEdit;

namespace quorlin {

/// False with a single layout, and under Wayland, where only the desktop may switch.
bool CanSwitchKeyboardLayout();
void NextKeyboardLayout();
QString KeyboardLanguageName();

/// Turns what is typed or pasted into capitals, without touching the user's Caps Lock.
void ForceCapitals(QLineEdit& fEdit);

} // namespace quorlin
