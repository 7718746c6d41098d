// A long operation pumps events. This keeps them from starting other work in the window that waits for it.
#pragma once

class QObject;
class QWidget;

namespace quorlin {

/// From now on the window takes no clicks, keys, drops or close requests during a long operation. It still scrolls.
/// A dialog that an operation itself opens names that operation's TLongOperation::Depth, and so stays usable.
void HoldOffWhileBusy(QWidget& fWindow, int fIdleDepth = 0);
/// Exempts a command, or a widget with all that it holds: a Stop button, say.
void AllowWhileBusy(QObject& fObject);
/// Whether a command or a widget has to wait for an operation.
bool IsHeldOff(const QObject& fObject);

/// The wait cursor, while it lives.
class TWaitCursor
{
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace quorlin
