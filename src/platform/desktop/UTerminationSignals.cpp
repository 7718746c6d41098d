/*
 * Carries SIGTERM and SIGINT from the handler to the event loop through a non-blocking pipe, which
 * is static because a handler is given no object, and whose -1 descriptors mean that nothing is
 * caught.
 */
#include "platform/desktop/UTerminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace quorlin {

namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGINT};
int SignalPipe[2] = {-1, -1}; // the handler writes, the main thread reads

void OnEndingSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(SignalPipe[1], &byte, 1); // a full pipe already says it
    errno = saved;
}

void CatchEndingSignals()
{
    struct sigaction action = {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : EndingSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

TTerminationSignals::TTerminationSignals(std::function<void()> fEnd) : oEnd(std::move(fEnd))
{
    Q_ASSERT(SignalPipe[0] < 0);
    // Without a pipe no handler is installed and oNotifier stays null, which tells the destructor
    // that there is nothing to undo.
    if (::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    oNotifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
    connect(oNotifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Signals that came close together are drained here and make one call; the empty pipe ends
        // the loop with -1.
        while (::read(SignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        oEnd();
    });
    CatchEndingSignals();
}

void TTerminationSignals::Reclaim()
{
    if (SignalPipe[0] >= 0)
        CatchEndingSignals();
}

TTerminationSignals::~TTerminationSignals()
{
    if (!oNotifier)
        return;
    // The handlers go before the pipe is closed, so that none writes to a closed or reused
    // descriptor.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : EndingSignals)
        ::sigaction(signal, &action, nullptr);
    delete oNotifier;
    ::close(SignalPipe[0]);
    ::close(SignalPipe[1]);
    SignalPipe[0] = SignalPipe[1] = -1;
}

} // namespace quorlin
