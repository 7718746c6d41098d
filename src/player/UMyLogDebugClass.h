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

    /// The player's log of this run, "Debug.txt" in the documents folder, while main runs; else nothing.
    static TMyLogDebug* Current;
    /// To the current log, when there is one.
    static void Log(const QString& fLine)
    {
        if (Current)
            Current->Add(fLine);
    }

private:
    QString oFileOutput;
    QString oLog;
};

} // namespace quorlin
