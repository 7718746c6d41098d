/*
 * Serves HTTP requests on the test's event loop. Each arrival of bytes runs Serve, which peeks at
 * the socket and lets ParseRequest judge whether the request is complete. A complete one is
 * appended to Requests before the handler sees it; the handler's bytes then end the connection, or
 * CB_Stream takes the socket over.
 */
#include "support/ULoopbackServerClass.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

namespace quorlin::test {

namespace {

/// Nothing while the request is incomplete.
std::optional<TServedRequest> ParseRequest(const QByteArray& fBytes)
{
    const qsizetype headerEnd = fBytes.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return std::nullopt;
    // Splitting at '\n' leaves a '\r' on each line: trimmed() drops it from header values, and on
    // the request line it clings to the third word, which is not kept.
    QByteArrayList lines = fBytes.left(headerEnd).split('\n');
    const QByteArrayList words = lines.takeFirst().split(' ');
    TServedRequest request{words.value(0), words.value(1), {}, fBytes.mid(headerEnd + 4)};
    for (const QByteArray& line : lines)
        request.Headers.insert(line.left(line.indexOf(':')).toLower(), line.mid(line.indexOf(':') + 1).trimmed());
    // Without a content-length the value reads as 0, so the request is complete at its blank line.
    if (request.Body.size() < request.Headers.value("content-length").toLongLong())
        return std::nullopt;
    return request;
}

} // namespace

TLoopbackServer::TLoopbackServer(THandler fHandler) : oHandler(std::move(fHandler))
{
    EXPECT_TRUE(oServer.listen(QHostAddress::LocalHost));
    QObject::connect(&oServer, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = oServer.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Serve(*socket); });
    });
}

QString TLoopbackServer::Url(const QString& fTarget) const
{
    return "http://127.0.0.1:" + QString::number(oServer.serverPort()) + fTarget;
}

QByteArray TLoopbackServer::Answer(const QByteArray& fBody, int fStatus, const QByteArray& fContentType)
{
    return "HTTP/1.1 " + QByteArray::number(fStatus) + " Status\r\nConnection: close\r\nContent-Type: " + fContentType +
           "\r\nContent-Length: " + QByteArray::number(fBody.size()) + "\r\n\r\n" + fBody;
}

void TLoopbackServer::Flood(QTcpSocket& fSocket, const QByteArray& fHead)
{
    static const QByteArray block(1024 * 1024, 'f');
    fSocket.write(fHead + block);
    QObject::connect(&fSocket, &QTcpSocket::bytesWritten, &fSocket, [&fSocket] {
        // Refilling only below one block keeps less than two megabytes waiting, however slowly the
        // client reads.
        if (fSocket.bytesToWrite() < block.size())
            fSocket.write(block);
    });
}

void TLoopbackServer::Serve(QTcpSocket& fSocket)
{
    // Peeking leaves a partial request in the socket, so the next readyRead parses it again from
    // its first byte.
    const auto request = ParseRequest(fSocket.peek(fSocket.bytesAvailable()));
    if (!request)
        return;
    fSocket.readAll();
    Requests.append(*request);
    if (const auto answer = oHandler(*request)) {
        fSocket.write(*answer);
        // Closes only after the pending bytes have been written.
        fSocket.disconnectFromHost();
    } else if (CB_Stream) {
        CB_Stream(fSocket, *request);
    }
}

} // namespace quorlin::test
