#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace quorlin {

/// How long a server may stay silent before the transfer is given up.
inline constexpr std::chrono::milliseconds DefaultHttpTimeout{20'000};
/// How long a whole transfer may take, however steadily the server trickles.
inline constexpr std::chrono::milliseconds DefaultHttpDeadline{60'000};
/// The most of a body that is kept in memory; a longer one fails. A body given to CB_Body has no such bound.
inline constexpr qsizetype DefaultMaxBodyInMemory = 128 * 1024 * 1024;

struct THttpRequest
{
    QString Url;
    QString Agent; // the executable's name when empty
    QList<std::pair<QByteArray, QByteArray>> Headers;
    std::optional<QByteArray> PostBody;
    std::chrono::milliseconds Timeout = DefaultHttpTimeout;
    std::chrono::milliseconds Deadline = DefaultHttpDeadline;
    qsizetype MaxBodyInMemory = DefaultMaxBodyInMemory;
    /// Receives the body of a successful answer piece by piece, in place of THttpResponse::Body. False aborts.
    std::function<bool(const QByteArray&)> CB_Body;
};

struct THttpResponse
{
    enum class TOutcome {
        Success,     // a 2xx status and the whole body
        BadAddress,  // not http or https; nothing was sent
        ErrorStatus, // Body holds the server's error page
        TimedOut,    // silent too long, or not done by the deadline
        Cancelled,   // by the user
        TooLarge,    // a body beyond MaxBodyInMemory
        Failed,      // no connection, a cut body, a refused redirect
    };

    TOutcome Outcome = TOutcome::Failed;
    int Status = 0;
    QString ContentType;
    QByteArray Body;

    bool Ok() const { return Outcome == TOutcome::Success; }
};

/// True for an http or https address with a host.
bool IsWebAddress(const QString& fText);

/// Carries out one request through the system's proxy. It is a long operation: windows repaint and scroll meanwhile,
/// and only what TLongOperation lets through takes input, such as the Cancel of the wait view.
THttpResponse HttpFetch(const THttpRequest& fRequest);

/// Shows a running request, with a Cancel that calls fCancel, for as long as the object lives.
using THttpWaitView = std::function<std::unique_ptr<QObject>(const QUrl& fAddress, std::function<void()> fCancel)>;
/// A program with windows sets one view for all its requests; without it requests run unseen.
void SetHttpWaitView(THttpWaitView fView);

} // namespace quorlin
