// A desktop of its own for journeys through the real programs: a virtual display that no other test types into,
// the programs as separate processes on it, and xdotool for the collector's keys and clicks.
#pragma once

#include "support/UTestSupport.h"

#include "foundation/UPrograms.h"

#include <QImage>
#include <QProcess>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace quorlin::test {

/// Long enough for a program that starts, scans or compacts on a loaded machine.
inline constexpr std::chrono::seconds JourneyDeadline{90};

/// Ends a journey that cannot go on, such as one whose next window never came; the test fails with its message at
/// once, instead of waiting in turn for every window that would have followed.
struct TJourneyStopped : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

class TDesktop
{
public:
    /// Starts a display server on a number that no other server holds; the programs started here show their windows
    /// there, however many other displays the machine has.
    TDesktop();
    /// Ends every program that showed a window here, then the display.
    ~TDesktop();
    Q_DISABLE_COPY_MOVE(TDesktop)

    /// The display's name, such as ":4711", which every program started here is given.
    const QString& Display() const { return oDisplay; }
    /// Whether the server still runs and still holds the lock of its display number.
    bool HoldsDisplay() const;

    /// Starts the program with these arguments and gives its process id.
    qint64 Start(TProgram fProgram, const QStringList& fArguments = {});

    /// The visible windows whose whole title matches the pattern, of any process.
    QStringList Windows(const QString& fTitlePattern) const;
    /// Waits for such a window and gives it; throws TJourneyStopped when none comes.
    QString WaitForWindow(const QString& fTitlePattern) const;
    /// Waits until no window has such a title.
    [[nodiscard]] bool WaitWhileShown(const QString& fTitlePattern) const;
    /// Presses the keys in the window, and waits until it has gone.
    void Answer(const QString& fWindow, const QStringList& fKeys) const;
    /// The title of every visible window, for failure messages.
    QString Titles() const;
    /// Whether a box titled as an error or a warning is open.
    bool ShowsErrorBox() const;

    /// Gives the window the keyboard, then presses the keys in turn, as xdotool names them.
    void Press(const QString& fWindow, const QStringList& fKeys) const;
    /// Types the text into the window.
    void Type(const QString& fWindow, const QString& fText) const;
    /// Gives the window a new size, as a window manager would.
    void Resize(const QString& fWindow, int fWidth, int fHeight) const;
    /// The window as the display shows it now; a null image when it cannot be read.
    QImage Capture(const QString& fWindow) const;
    /// Raises the window above the others, then clicks, or double-clicks, at a point of it.
    void Click(const QString& fWindow, int fX, int fY, int fClicks = 1) const;
    /// The process that shows the window.
    qint64 ProcessOf(const QString& fWindow) const;

private:
    /// This process's environment, with this display.
    QProcessEnvironment Environment() const;
    QString Xdotool(const QStringList& fArguments) const;
    /// Runs xdotool on this display; the test fails when it does.
    void Drive(const QStringList& fArguments) const;

    QProcess oServer;
    QString oDisplay;
    std::vector<std::unique_ptr<QProcess>> oPrograms;
};

} // namespace quorlin::test
