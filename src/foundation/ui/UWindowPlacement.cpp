#include "foundation/ui/UWindowPlacement.h"

#include "foundation/UQuorlinSettingsClass.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace quorlin {

namespace {

void ApplyStoredBounds(QWidget& fWindow, const TQuorlinSettingsRoot& fSettings)
{
    const auto storedOr = [](int fStored, int fCurrent) { return fStored != 0 ? fStored : fCurrent; };
    const QPoint place(storedOr(fSettings.usrL, fWindow.x()), storedOr(fSettings.UsrT, fWindow.y()));

    // The screen that the window was last on may be gone, or smaller now.
    const QScreen* screen = QGuiApplication::screenAt(place);
    const QRect room = (screen ? screen : fWindow.screen())->availableGeometry();
    const QSize size = QSize(storedOr(fSettings.UsrW, fWindow.width()), storedOr(fSettings.UsrH, fWindow.height()))
                           .expandedTo({1, 1})
                           .boundedTo(room.size());
    fWindow.resize(size);
    if (fSettings.usrL != 0 || fSettings.UsrT != 0) {
        fWindow.move(std::clamp(place.x(), room.x(), room.x() + room.width() - size.width()),
                     std::clamp(place.y(), room.y(), room.y() + room.height() - size.height()));
    }
}

} // namespace

void SyncWindowPlacement(bool& fFirstTime, QWidget& fWindow, TQuorlinSettingsRoot& fSettings)
{
    if (fWindow.isMaximized() || fWindow.isMinimized() || fWindow.isFullScreen())
        return;
    if (std::exchange(fFirstTime, false))
        ApplyStoredBounds(fWindow, fSettings);
    fSettings.usrL = fWindow.x();
    fSettings.UsrT = fWindow.y();
    fSettings.UsrW = fWindow.width();
    fSettings.UsrH = fWindow.height();
}

} // namespace quorlin
