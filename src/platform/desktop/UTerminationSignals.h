#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace quorlin {

/// Turns SIGTERM and SIGINT, as sent at logout or by a user who ends the program, into a call on the main thread, so
/// that the program can save what it saves on close. One at a time.
class TTerminationSignals : public QObject
{
public:
    explicit TTerminationSignals(std::function<void()> fEnd);
    ~TTerminationSignals() override;
    Q_DISABLE_COPY_MOVE(TTerminationSignals)

    /// Takes the signals back from a library that put its own handler in front, as the database engine does when it
    /// first connects: its handler shuts every connection down, before the program could save into them.
    static void Reclaim();

private:
    std::function<void()> oEnd;
    QSocketNotifier* oNotifier = nullptr;
};

} // namespace quorlin
