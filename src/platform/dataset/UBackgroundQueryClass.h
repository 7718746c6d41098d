#pragma once

#include "platform/dataset/UConnectionClass.h"

#include <optional>
#include <thread>

namespace quorlin {

/// A query for one value that takes long, run on a thread and a connection of its own, so that the window which asked
/// goes on answering meanwhile. The answer comes from the event loop of the thread that started the query.
///
/// Cancel, a new Start and the end of the object stop a query that still runs and drop its answer. None of them
/// returns before the other thread has closed its connection, so the file is free again afterwards.
class TBackgroundQuery : public QObject
{
public:
    /// The first field of the first row; nothing when the query failed or found no row.
    using TAnswer = std::function<void(const std::optional<QVariant>&)>;

    explicit TBackgroundQuery(QObject* fParent = nullptr) : QObject(fParent) {}
    ~TBackgroundQuery() override { Cancel(); }
    Q_DISABLE_COPY_MOVE(TBackgroundQuery)

    /// On the file of the connection, which must be open.
    void Start(const TConnection& fConnection, const QString& fSql, const QVariantList& fParameters, TAnswer fAnswer);
    void Cancel();

private:
    struct TRun;

    void Deliver(quint64 fGeneration, const std::optional<QVariant>& fValue);

    std::shared_ptr<TRun> oRun;
    std::thread oThread;
    TAnswer oAnswer;
    quint64 oGeneration = 0;
};

} // namespace quorlin
