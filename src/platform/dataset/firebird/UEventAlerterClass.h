#pragma once

#include "platform/dataset/firebird/UFirebirdConnectionClass.h"

#include <QPointer>

namespace quorlin {

/// Listens for the events that any program posts in a database, and goes on listening when the connection is reopened.
class TEventAlerter : public QObject
{
public:
    /// Gets the event's name and how often it was posted since the last call. Called from the event loop.
    using THandler = std::function<void(const QString&, int)>;

    explicit TEventAlerter(TFirebirdConnection& fConnection);
    ~TEventAlerter() override { Stop(); }

    const QStringList& EventNames() const { return oNames; }
    void SetEventNames(const QStringList& fNames);
    THandler CB_Event;

private:
    void Start();
    void Stop();
    void Listen();
    void Deliver(quintptr fTicket, const QByteArray& fBlock);
    static void Posted(void* fTicket, ushort fSize, const uchar* fBlock);

    QPointer<TFirebirdConnection> oConnection;
    QStringList oNames;
    QByteArray oBlock; // the names with their counts, in the engine's form
    quintptr oTicket = 0;
    int oRequest = 0;
};

} // namespace quorlin
