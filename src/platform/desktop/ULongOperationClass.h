// Long work stays on the main thread and keeps the windows alive by pumping events.
#pragma once

#include <QObject>

#include <functional>

namespace quorlin {

/// Handles pending events, at most once in 50 ms, so a loop may call it for every item. Does nothing on other threads.
void PumpEvents();

/// Marks the time in which events are pumped from inside an operation. Commands, drops and messages that would start
/// other work, or close what the operation uses, must be held off meanwhile. Operations nest. Main thread only.
class TLongOperation
{
public:
    TLongOperation();
    ~TLongOperation();
    Q_DISABLE_COPY_MOVE(TLongOperation)

    static bool IsRunning();
    /// How many operations are running, one inside the other.
    static int Depth();
    /// Runs the work now, or from the event loop after the operation has ended; never once the context is gone.
    static void WhenIdle(QObject* fContext, std::function<void()> fWork);
};

} // namespace quorlin
