#pragma once

#include "foundation/UQuorlinTypes.h"

#include <QDateTime>

namespace quorlin {

struct TLogEntry
{
    QDateTime Time;
    QString Text;
    QString Status;
    int Level = 0; // 3 starts a step, 4 ends it, 5 ends a part of it, 2 tells of something removed
};

struct TErrorEntry
{
    QString File; // empty for a statement that failed
    QString Message;
    QString Value;
};

/// How the library talks to the window that drives it. The manager and all its tables share one; nothing need be set.
struct TLibraryFeedback
{
    TMethod1String CallBack_Progress;
    TMethod1String CallBack_ProgressTitle;
    std::function<void(const TLogEntry&)> CallBack_Log;
    std::function<void(const TErrorEntry&)> CallBack_ErrLog;
    const bool* ToStopPtr = nullptr;
    /// Whether the lookup tables have a row for the titles without a value.
    const bool* UseNoDataLabelPtr = nullptr;

    bool IsStopped() const { return ToStopPtr && *ToStopPtr; }
    bool UsesNoDataLabel() const { return UseNoDataLabelPtr && *UseNoDataLabelPtr; }

    void ReportProgress(const QString& fText) const
    {
        if (CallBack_Progress)
            CallBack_Progress(fText);
    }
    void ReportProgressTitle(const QString& fText) const
    {
        if (CallBack_ProgressTitle)
            CallBack_ProgressTitle(fText);
    }
    void ReportLog(const QString& fText, const QString& fStatus, int fLevel) const
    {
        if (CallBack_Log)
            CallBack_Log({QDateTime::currentDateTime(), fText, fStatus, fLevel});
    }
    void ReportError(const TErrorEntry& fEntry) const
    {
        if (CallBack_ErrLog)
            CallBack_ErrLog(fEntry);
    }
};

} // namespace quorlin
