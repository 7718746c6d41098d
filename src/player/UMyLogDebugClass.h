#pragma once

#include <QStringList>

namespace quorlin {

/// Lines with their times, which replace the file, as UTF-16, when the log ends.
class TMyLogDebug
{
public:
    explicit TMyLogDebug(QString fFileName) : oFileOutput(std::move(fFileName)) {}
    ~TMyLogDebug();
    Q_DISABLE_COPY_MOVE(TMyLogDebug)

    void Add(const QString& fLine);

private:
    QString oFileOutput;
    QString oLog;
};

} // namespace quorlin
