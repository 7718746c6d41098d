#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace quorlin {

/// How long a server may stay silent before the transfer is given up.
inline constexpr std::chrono::milliseconds DefaultHttpTimeout{20'000};

struct THttpRequest
{
    QString Url;
    QString Agent; // the executable's name when empty
    QList<std::pair<QByteArray, QByteArray>> Headers;
    std::optional<QByteArray> PostBody;
    std::chrono::milliseconds Timeout = DefaultHttpTimeout;
    /// Receives the body of a successful answer piece by piece, in place of THttpResponse::Body. False aborts.
    std::function<bool(const QByteArray&)> CB_Body;
};

struct THttpResponse
{
    enum class TOutcome {
        Success,     // a 2xx status and the whole body
        BadAddress,  // not http or https; nothing was sent
        ErrorStatus, // Body holds the server's error page
        TimedOut,
        Failed, // no connection, a cut or endless body, a refused redirect
    };

    TOutcome Outcome = TOutcome::Failed;
    int Status = 0;
    QString ContentType;
    QByteArray Body;

    bool Ok() const { return Outcome == TOutcome::Success; }
};

/// True for an http or https address with a host.
bool IsWebAddress(const QString& fText);

/// Carries out one request through the system's proxy. Windows repaint meanwhile but take no input.
THttpResponse HttpFetch(const THttpRequest& fRequest);

} // namespace quorlin
