#pragma once

#include <QString>

#include <deque>

namespace quorlin {

/// Lines with their times, which replace the file, as UTF-16, when the log ends. It keeps the latest lines, up to
/// MaxCharacters, and each line up to MaxLineLength, so that messages from outside cannot make it grow without end.
class TMyLogDebug
{
public:
    explicit TMyLogDebug(QString fFileName) : oFileOutput(std::move(fFileName)) {}
    ~TMyLogDebug();
    Q_DISABLE_COPY_MOVE(TMyLogDebug)

    static constexpr qsizetype MaxCharacters = 1024 * 1024;
    static constexpr qsizetype MaxLineLength = 1000;

    void Add(const QString& fLine);
    /// The lines as the file will hold them.
    QString Text() const;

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
    std::deque<QString> oLines;
    qsizetype oCharacters = 0;
};

} // namespace quorlin
