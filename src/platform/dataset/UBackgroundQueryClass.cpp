#include "platform/dataset/UBackgroundQueryClass.h"

#include <mutex>

namespace quorlin {

/// What both threads see of a run.
struct TBackgroundQuery::TRun
{
    std::mutex Mutex;
    bool Cancelled = false;
    TConnection* Connection = nullptr; // while the statement may run on it
};

void TBackgroundQuery::Start(const TConnection& fConnection, const QString& fSql, const QVariantList& fParameters,
                             TAnswer fAnswer)
{
    Cancel();
    const quint64 generation = ++oGeneration;
    oAnswer = std::move(fAnswer);
    TConnectionOpener opener = fConnection.SameFileOpener();
    if (!opener) {
        QMetaObject::invokeMethod(
            this, [this, generation] { Deliver(generation, std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    oRun = std::make_shared<TRun>();
    oThread = std::thread([this, run = oRun, opener = std::move(opener), fSql, fParameters, generation] {
        std::optional<QVariant> value;
        if (const std::unique_ptr<TConnection> connection = opener()) {
            connection->CB_Error = [](const QString&) {}; // a failure is an answer of nothing, and so is a cancel
            const auto publish = [&](TConnection* fConnection) {
                const std::scoped_lock lock(run->Mutex);
                run->Connection = run->Cancelled ? nullptr : fConnection;
                return run->Connection != nullptr;
            };
            if (publish(connection.get())) {
                TStatement statement = connection->TryPrepare(fSql);
                if (statement.Execute(fParameters) && statement.Next())
                    value = statement.Value(0);
                publish(nullptr);
            }
        } // closed here, on the thread that opened it
        // The object outlives the thread; an answer that it no longer wants is dropped by Deliver.
        QMetaObject::invokeMethod(
            this, [this, generation, value] { Deliver(generation, value); }, Qt::QueuedConnection);
    });
}

void TBackgroundQuery::Cancel()
{
    ++oGeneration;
    oAnswer = nullptr;
    if (oRun) {
        const std::scoped_lock lock(oRun->Mutex);
        oRun->Cancelled = true;
        if (oRun->Connection)
            oRun->Connection->Interrupt();
    }
    if (oThread.joinable())
        oThread.join();
    oRun.reset();
}

void TBackgroundQuery::Deliver(quint64 fGeneration, const std::optional<QVariant>& fValue)
{
    if (fGeneration != oGeneration || !oAnswer)
        return;
    if (oThread.joinable())
        oThread.join(); // it has nothing left to do but end
    oRun.reset();
    // The answer may well start another query.
    const TAnswer answer = std::exchange(oAnswer, nullptr);
    answer(fValue);
}

} // namespace quorlin
