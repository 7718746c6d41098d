// Values that Qt would take for HTML: a picture of /dev/zero grows without end, one of a pipe waits for ever.
#pragma once

#include "support/UTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorlin::test {

/// A named pipe that notes whether anyone opened it for reading. The reader is let go at once, so a program that
/// opens it does not hang the test.
class TPipeWitness
{
public:
    explicit TPipeWitness(const QString& fPath) : oPath(QFile::encodeName(fPath))
    {
        EXPECT_EQ(::mkfifo(oPath.constData(), 0600), 0);
        oWatcher = std::jthread([this](const std::stop_token& fStop) {
            while (!fStop.stop_requested()) {
                // Opening the writing end without waiting succeeds only while a reader holds the other one.
                if (const int fd = ::open(oPath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
                    oOpened = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~TPipeWitness()
    {
        oWatcher.request_stop();
        oWatcher.join();
        ::unlink(oPath.constData());
    }
    TPipeWitness(const TPipeWitness&) = delete;
    TPipeWitness& operator=(const TPipeWitness&) = delete;

    bool WasOpened() const { return oOpened; }
    QString Path() const { return QFile::decodeName(oPath); }

private:
    QByteArray oPath;
    std::atomic_bool oOpened = false;
    std::jthread oWatcher;
};

/// The hostile values: one names /dev/zero, one the pipe. Each is long enough to be cut off in any cell.
inline QStringList HostileValues(const TPipeWitness& fPipe)
{
    const QString tail = QString(" and a long tail of words").repeated(4);
    return {"<img src=\"/dev/zero\">" + tail, "<img src=\"" + fPipe.Path() + "\"> <b>bold</b>" + tail};
}

/// What a tip shows to the eye: its text, or the text that its markup renders.
inline QString ShownText(const QString& fTip)
{
    if (!Qt::mightBeRichText(fTip))
        return fTip;
    QTextDocument document;
    document.setHtml(fTip);
    return document.toPlainText();
}

/// Hovers the cell, as the mouse would, and gives the tip that shows; empty when none does.
inline QString HoverTip(QAbstractItemView& fView, const QModelIndex& fCell)
{
    QToolTip::hideText();
    fView.scrollTo(fCell);
    const QPoint place = fView.visualRect(fCell).center();
    QHelpEvent hover(QEvent::ToolTip, place, fView.viewport()->mapToGlobal(place));
    QApplication::sendEvent(fView.viewport(), &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace quorlin::test
