// What an engine provides behind TStatement. Not for use outside this folder.
#pragma once

#include "platform/dataset/UStatementClass.h"

#include <QStringList>

namespace quorlin {

class TConnection;

class TStatementDriver
{
public:
    explicit TStatementDriver(TConnection& fConnection) : Connection(fConnection) {}
    virtual ~TStatementDriver() = default;
    Q_DISABLE_COPY_MOVE(TStatementDriver)

    enum class TFetch { Row, End, Failure };

    /// Runs the statement with Parameters. Failures are reported to the connection.
    virtual bool Execute() = 0;
    virtual TFetch Fetch() = 0;
    virtual void CloseCursor() = 0;
    virtual QVariant Value(int fField) = 0;
    virtual int RowsAffected() = 0;

    TConnection& Connection;
    QList<TFieldDef> Fields;
    QStringList ParameterNames; // in upper case; empty for a "?"
    QVariantList Parameters;
    bool OnRow = false;
    bool Failed = false;
};

} // namespace quorlin
