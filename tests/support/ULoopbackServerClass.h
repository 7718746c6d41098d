#pragma once

#include <QHash>
#include <QTcpServer>

#include <functional>
#include <optional>

namespace quorlin::test {

struct TServedRequest
{
    QByteArray Method;
    QByteArray Target;                     // path and query, as sent
    QHash<QByteArray, QByteArray> Headers; // names in lower case
    QByteArray Body;
};

/// A web server on the loopback address. It runs in the test's own event loop, which every fetch turns.
class TLoopbackServer
{
public:
    /// Gives the raw bytes to send before closing, or nothing to stay silent.
    using THandler = std::function<std::optional<QByteArray>(const TServedRequest&)>;

    explicit TLoopbackServer(THandler fHandler);
    /// Where the handler stays silent, answers in its own time: a trickle, a stall or a flood.
    std::function<void(QTcpSocket& fSocket, const TServedRequest& fRequest)> CB_Stream;

    QString Url(const QString& fTarget = "/") const;
    /// A complete, well-formed answer.
    static QByteArray Answer(const QByteArray& fBody, int fStatus = 200, const QByteArray& fContentType = "text/plain");
    /// For CB_Stream: sends the head, then a megabyte whenever the one before has left, until the client hangs up.
    static void Flood(QTcpSocket& fSocket, const QByteArray& fHead);

    QList<TServedRequest> Requests;

private:
    void Serve(QTcpSocket& fSocket);

    THandler oHandler;
    QTcpServer oServer;
};

} // namespace quorlin::test
