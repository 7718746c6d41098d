#include "platform/desktop/UProgramMessages.h"

#include "platform/desktop/UFolders.h"
#include "platform/desktop/ULongOperationClass.h"

#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorlin {

namespace {

using namespace std::chrono_literals;

// A message is its kind, the length of its text as four big-endian bytes, and the text in UTF-8. The answer is a byte.
constexpr char TextKind = 'T';
constexpr char RaiseKind = 'R';
constexpr qsizetype HeaderSize = 5;
constexpr qsizetype MaxTextBytes = 3 * MaxMessageLength;
constexpr int ConnectMilliseconds = 1000;

QString SocketPath(TRole fRole)
{
    constexpr const char* names[] = {"player", "libmanager", "edit-many"};
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' + ProductName + '-' +
           names[static_cast<int>(fRole)];
}

bool IsSameUser(const QLocalSocket& fSocket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(fSocket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
}

bool Connect(QLocalSocket& fSocket, TRole fRole)
{
    fSocket.connectToServer(SocketPath(fRole));
    return fSocket.waitForConnected(ConnectMilliseconds) && IsSameUser(fSocket);
}

bool Send(TRole fRole, char fKind, const QByteArray& fText, std::chrono::milliseconds fTimeout)
{
    QLocalSocket socket;
    if (!Connect(socket, fRole))
        return false;
    QByteArray header(HeaderSize, fKind);
    qToBigEndian(static_cast<quint32>(fText.size()), header.data() + 1);
    socket.write(header + fText);

    const TLongOperation operation;
    QEventLoop loop;
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(fTimeout, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return socket.bytesAvailable() > 0;
}

/// Ends the connection at once. An aborted socket need not say that it was disconnected.
void Drop(QLocalSocket* fSocket)
{
    fSocket->abort();
    fSocket->deleteLater();
}

void Answer(QLocalSocket& fSocket)
{
    fSocket.write("+");
    fSocket.flush();
    if (auto* patience = fSocket.findChild<QTimer*>("Patience"))
        patience->start();
}

} // namespace

TMessageReceiver::TMessageReceiver(TRole fRole, QObject* fParent)
    : QObject(fParent), oRole(fRole), oLock(SocketPath(fRole) + ".lock"), oServer(new QLocalServer(this))
{
    connect(oServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = oServer->nextPendingConnection())
            Accept(socket);
    });
    if (oLock.open(QIODevice::ReadWrite, QFile::ReadOwner | QFile::WriteOwner))
        TakeRole();
    else
        qWarning("Cannot create %s", qUtf8Printable(oLock.fileName()));
}

TMessageReceiver::~TMessageReceiver()
{
    // Closing removes the socket's name, which must happen while the lock is still ours.
    oServer->close();
}

void TMessageReceiver::TakeRole()
{
    // The system releases the lock when its holder dies, so a socket found under it is a leftover.
    oTakenByAnother = ::flock(oLock.handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (oTakenByAnother) {
        QTimer::singleShot(500ms, this, &TMessageReceiver::TakeRole);
        return;
    }
    QLocalServer::removeServer(SocketPath(oRole));
    if (!oServer->listen(SocketPath(oRole)))
        qWarning("Cannot receive messages: %s", qUtf8Printable(oServer->errorString()));
}

void TMessageReceiver::Accept(QLocalSocket* fSocket)
{
    connect(fSocket, &QLocalSocket::disconnected, fSocket, &QObject::deleteLater);
    if (!IsSameUser(*fSocket) || oConnections >= MaxMessageConnections)
        return Drop(fSocket);
    ++oConnections;
    connect(fSocket, &QObject::destroyed, this, [this] { --oConnections; });
    fSocket->setReadBufferSize(HeaderSize + MaxTextBytes);
    // Runs while a message is coming in and once it has been answered, never while it waits to be handled.
    auto* patience = new QTimer(fSocket);
    patience->setObjectName("Patience");
    patience->setSingleShot(true);
    connect(patience, &QTimer::timeout, fSocket, [fSocket] { Drop(fSocket); });
    patience->start(Patience);
    connect(fSocket, &QLocalSocket::readyRead, this, [this, fSocket] { Read(fSocket); });
}

void TMessageReceiver::Read(QLocalSocket* fSocket)
{
    if (fSocket->bytesAvailable() < HeaderSize)
        return;
    const QByteArray header = fSocket->peek(HeaderSize);
    const qsizetype length = qFromBigEndian<quint32>(header.data() + 1);
    if (length > MaxTextBytes || (header[0] != TextKind && header[0] != RaiseKind))
        return Drop(fSocket);
    if (fSocket->bytesAvailable() < HeaderSize + length)
        return;
    if (auto* patience = fSocket->findChild<QTimer*>("Patience"))
        patience->stop();
    const QString text = QString::fromUtf8(fSocket->read(HeaderSize + length).mid(HeaderSize));

    if (header[0] == RaiseKind) {
        if (CB_Raise)
            CB_Raise();
        return Answer(*fSocket);
    }
    const auto deliver = [this, text, socket = QPointer(fSocket)] {
        // A sender that has given up has also decided that its text was not handled.
        if (!socket || socket->state() != QLocalSocket::ConnectedState)
            return;
        if (CB_Text)
            CB_Text(text);
        if (socket)
            Answer(*socket);
    };
    // The handler may pump events, which must not happen inside the socket's own signal.
    QTimer::singleShot(0, this, [this, deliver] {
        if (oRole == TRole::ManyTracksEditor)
            deliver();
        else
            TLongOperation::WhenIdle(this, deliver);
    });
}

bool IsProcessRunning(TRole fRole)
{
    QLocalSocket socket;
    return Connect(socket, fRole);
}

bool BringWindowToFront(TRole fRole)
{
    return Send(fRole, RaiseKind, {}, 2s) || IsProcessRunning(fRole);
}

bool SendTextToWindow(TRole fRole, const QString& fText, std::chrono::milliseconds fTimeout)
{
    return fText.size() <= MaxMessageLength && Send(fRole, TextKind, fText.toUtf8(), fTimeout);
}

} // namespace quorlin
