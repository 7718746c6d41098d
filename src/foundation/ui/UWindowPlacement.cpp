#include "foundation/ui/UWindowPlacement.h"

#include "foundation/UQuorlinSettingsClass.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace quorlin {

namespace {

/// The room on the screen for the window without the frame that the window manager adds, and the frame's parts.
struct TRoom
{
    QRect Screen;
    QRect Client;
    int Border;
    int TitleBar;
};

TRoom RoomOf(const QWidget& fWindow, const QScreen* fScreen)
{
    const QRect screenRoom = (fScreen ? fScreen : fWindow.screen())->availableGeometry();
    // Frames differ between window managers; these are as large as the common ones, with a handle at the bottom.
    const int border = std::max(fWindow.style()->pixelMetric(QStyle::PM_DefaultFrameWidth), 2);
    const int line = fWindow.fontMetrics().height();
    const int titleBar = std::max(fWindow.style()->pixelMetric(QStyle::PM_TitleBarHeight), 2 * line);
    return {screenRoom, screenRoom.adjusted(border, titleBar + border, -border, -border - line / 2), border + line / 2,
            titleBar};
}

void ApplyStoredBounds(QWidget& fWindow, const TQuorlinSettingsRoot& fSettings)
{
    const auto storedOr = [](int fStored, int fCurrent) { return fStored != 0 ? fStored : fCurrent; };
    const QPoint place(storedOr(fSettings.usrL, fWindow.x()), storedOr(fSettings.UsrT, fWindow.y()));

    // The screen that the window was last on may be gone, or smaller now.
    const QScreen* screen = QGuiApplication::screenAt(place);
    // The window manager adds a title bar and borders to the size that is asked, and they must fit on the screen too.
    const auto [screenRoom, room, border, titleBar] = RoomOf(fWindow, screen);
    const QSize size = QSize(storedOr(fSettings.UsrW, fWindow.width()), storedOr(fSettings.UsrH, fWindow.height()))
                           .expandedTo({1, 1})
                           .boundedTo(room.size());
    fWindow.resize(size);
    if (fSettings.usrL != 0 || fSettings.UsrT != 0) {
        // The place is that of the frame.
        fWindow.move(
            std::clamp(place.x(), screenRoom.x(), room.x() + room.width() - size.width() - border),
            std::clamp(place.y(), screenRoom.y(), room.y() + room.height() - size.height() - titleBar - border));
    }
}

} // namespace

void ResizeUnlessStored(QWidget& fWindow, const TQuorlinSettingsRoot& fSettings, const QSize& fSize)
{
    if (fSettings.UsrW == 0 || fSettings.UsrH == 0)
        fWindow.resize(fSize.boundedTo(RoomOf(fWindow, nullptr).Client.size()));
}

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
