#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace quorlin {

/// Turns SIGTERM and SIGINT, as sent at logout or by a user who ends the program, into a call on the main thread, so
/// that the program can save what it saves on close. It must be made before the database engine first connects: the
/// engine then leaves these signals to the program instead of taking them for its own shutdown. One at a time.
class TTerminationSignals : public QObject
{
public:
    explicit TTerminationSignals(std::function<void()> fEnd);
    ~TTerminationSignals() override;
    Q_DISABLE_COPY_MOVE(TTerminationSignals)

private:
    std::function<void()> oEnd;
    QSocketNotifier* oNotifier = nullptr;
};

} // namespace quorlin
