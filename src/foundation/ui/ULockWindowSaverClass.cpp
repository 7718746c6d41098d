/*
 * Stops a window's redrawing and sets an override cursor, and undoes both in the destructor.
 */
#include "foundation/ui/ULockWindowSaverClass.h"

#include <QApplication>

namespace quorlin {

// A window whose updates are already off is not taken, so an inner saver cannot switch them on too
// early.
TLockWindowSaver::TLockWindowSaver(QWidget* fWindow, std::optional<Qt::CursorShape> fCursor)
    : oLocked(fWindow && fWindow->updatesEnabled() ? fWindow : nullptr), oCursorIsSet(fCursor.has_value())
{
    if (fCursor)
        QApplication::setOverrideCursor(*fCursor);
    if (oLocked)
        oLocked->setUpdatesEnabled(false);
}

TLockWindowSaver::~TLockWindowSaver()
{
    if (oLocked)
        oLocked->setUpdatesEnabled(true);
    if (oCursorIsSet)
        QApplication::restoreOverrideCursor();
}

} // namespace quorlin
