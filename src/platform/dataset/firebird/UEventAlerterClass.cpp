/*
 * Turns the running event counts of the engine into calls of a handler. Start reads the present
 * counts as a baseline and queues a request; the engine answers it once through Posted, on its own
 * thread, which hands a copy of the counts to Deliver in the alerter's thread. Deliver queues the
 * next request and reports the differences. The ticket, 0 while not listening, ties a callback to
 * the Start it belongs to.
 */
#include "platform/dataset/firebird/UEventAlerterClass.h"

#include "platform/dataset/firebird/UFirebirdApi.h"

#include <QtEndian>

#include <mutex>

namespace quorlin {

namespace {

constexpr char BlockVersion = 1;

// The engine calls back on a thread of its own, possibly after an alerter is gone. So it only knows a ticket.
std::mutex listenersLock;
std::map<quintptr, TEventAlerter*> listeners;

} // namespace

TEventAlerter::TEventAlerter(TFirebirdConnection& fConnection) : oConnection(&fConnection)
{
    connect(&fConnection, &TConnection::Opened, this, &TEventAlerter::Start);
    connect(&fConnection, &TConnection::Closing, this, &TEventAlerter::Stop);
}

void TEventAlerter::SetEventNames(const QStringList& fNames)
{
    Stop();
    oNames = fNames;
    Start();
}

void TEventAlerter::Start()
{
    if (oNames.isEmpty() || !oConnection || !oConnection->IsOpen())
        return;
    QByteArray block(1, BlockVersion);
    // Each name becomes a length byte, its UTF-8 bytes and a 32-bit count; mid(1) drops the tag
    // that ParameterItem puts first.
    for (const QString& name : std::as_const(oNames))
        block += ParameterItem(0, name.toUtf8()).mid(1) + LittleEndian32(0);

    // With counts of 0 this does not wait: it gives the counts as they stand.
    oBlock = block;
    TFirebirdStatus status;
    if (isc_wait_for_event(status, &oConnection->oDatabase, short(block.size()),
                           reinterpret_cast<const uchar*>(block.constData()),
                           reinterpret_cast<uchar*>(oBlock.data())) != 0) {
        oConnection->Fail(status.Text());
        return;
    }
    {
        static quintptr lastTicket = 0;
        const std::lock_guard lock(listenersLock);
        // Registered before Listen, as the callback may come at once and is dropped when its
        // ticket is unknown.
        listeners[oTicket = ++lastTicket] = this;
    }
    Listen();
}

void TEventAlerter::Stop()
{
    if (oTicket == 0)
        return;
    {
        const std::lock_guard lock(listenersLock);
        // Posted holds the same lock while it uses the pointer, so once this returns no callback
        // can reach the alerter.
        listeners.erase(std::exchange(oTicket, 0));
    }
    isc_cancel_events(TFirebirdStatus(), &oConnection->oDatabase, &oRequest);
}

void TEventAlerter::Listen()
{
    TFirebirdStatus status;
    if (isc_que_events(status, &oConnection->oDatabase, &oRequest, short(oBlock.size()),
                       reinterpret_cast<const uchar*>(oBlock.constData()), Posted,
                       reinterpret_cast<void*>(oTicket)) != 0)
        oConnection->Fail(status.Text());
}

void TEventAlerter::Posted(void* fTicket, ushort fSize, const uchar* fBlock)
{
    const std::lock_guard lock(listenersLock);
    const auto found = listeners.find(reinterpret_cast<quintptr>(fTicket));
    if (found == listeners.end() || fSize == 0)
        return;
    const QByteArray block(reinterpret_cast<const char*>(fBlock), fSize);
    // Queued while the lock is held, or the alerter could be destroyed between the lookup and this
    // call.
    QMetaObject::invokeMethod(
        found->second, [listener = *found, block] { listener.second->Deliver(listener.first, block); },
        Qt::QueuedConnection);
}

void TEventAlerter::Deliver(quintptr fTicket, const QByteArray& fBlock)
{
    // A call queued before Stop can arrive after it, or after a new Start whose block has other
    // names.
    if (fTicket != oTicket || fBlock.size() != oBlock.size())
        return;
    // The new counts are the baseline of the next request, so that events posted meanwhile are
    // reported by it.
    const QByteArray before = std::exchange(oBlock, fBlock);
    Listen();

    // The handler may change or destroy this alerter.
    const THandler handler = CB_Event;
    qsizetype position = 1;
    for (const QString& name : QStringList(oNames)) {
        // Steps over the length byte and the name to its count. For "ABC" at position 1 the count
        // is at 5 and the next name at 9; a count that went from 4 to 7 reports 3.
        position += 1 + uchar(before[position]);
        const int count = qFromLittleEndian<qint32>(fBlock.constData() + position) -
                          qFromLittleEndian<qint32>(before.constData() + position);
        position += qsizetype(sizeof(qint32));
        if (count > 0 && handler)
            handler(name, count);
    }
}

} // namespace quorlin
