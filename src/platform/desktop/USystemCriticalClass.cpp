/*
 * Asks the login manager for an inhibitor lock over the system bus and holds the descriptor from
 * its reply for the life of the object.
 */
#include "platform/desktop/USystemCriticalClass.h"

#include "platform/desktop/UFolders.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace quorlin {

TSystemCritical::TSystemCritical(const QString& fReason)
{
    constexpr int timeoutMilliseconds = 1000;
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                                       "org.freedesktop.login1.Manager", "Inhibit");
    call.setArguments({QString("idle:sleep"), ProductName, fReason, QString("block")});
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, timeoutMilliseconds);
    // An error or a timeout leaves oInhibitor invalid, so IsCritical() is false.
    if (reply.type() == QDBusMessage::ReplyMessage)
        oInhibitor = reply.arguments().value(0);
}

} // namespace quorlin
