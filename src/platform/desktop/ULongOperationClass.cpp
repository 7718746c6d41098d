/*
 * Counts nested operations and queues work until the count is back at zero. PumpEvents holds an
 * operation of its own while events are handled, and the end of the outermost operation schedules
 * RunHeldWork, which takes the queue in order.
 */
#include "platform/desktop/ULongOperationClass.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <deque>

namespace quorlin {

namespace {

constexpr std::chrono::milliseconds PumpInterval{50};

struct THeldWork
{
    QPointer<QObject> Context;
    std::function<void()> Work;
};

int runningOperations = 0;
std::deque<THeldWork> heldWork;

void RunHeldWork()
{
    // Tested before each item, since another operation may have begun before the timer fired; its
    // end schedules the queue again.
    while (runningOperations == 0 && !heldWork.empty()) {
        const THeldWork held = std::move(heldWork.front());
        // Removed before it runs, so a nested call cannot run it twice.
        heldWork.pop_front();
        if (held.Context)
            held.Work();
    }
}

} // namespace

void PumpEvents()
{
    static QDeadlineTimer nextPump;
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread() || !nextPump.hasExpired())
        return;
    const TLongOperation operation;
    QCoreApplication::processEvents();
    // Counted from the end of the handling, so slow handlers still leave the work its 50 ms.
    nextPump.setRemainingTime(PumpInterval);
}

TLongOperation::TLongOperation()
{
    ++runningOperations;
}

TLongOperation::~TLongOperation()
{
    if (--runningOperations == 0 && !heldWork.empty())
        QTimer::singleShot(0, &RunHeldWork);
}

bool TLongOperation::IsRunning()
{
    return runningOperations > 0;
}

int TLongOperation::Depth()
{
    return runningOperations;
}

void TLongOperation::WhenIdle(QObject* fContext, std::function<void()> fWork)
{
    heldWork.push_back({fContext, std::move(fWork)});
    RunHeldWork();
}

} // namespace quorlin
