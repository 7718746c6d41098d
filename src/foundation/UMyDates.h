// Time stamps and durations.
#pragma once

#include <QDateTime>

namespace quorlin {

/// Fifteen digits, from the year down to the milliseconds.
QString DateTimeStamp(const QDateTime& fMoment);
QString NowTimeStamp();

/// Minutes are not folded into hours: "62:05".
QString SecondsToMinSec(qint64 fSeconds);
QString DurationToMinSec(double fSeconds);

/// The moment from which a duration counts when it is held as a date and time: 30 December 1899, 00:00 UTC.
QDateTime DurationOrigin();
/// A duration as a date and time. Whole days move the date.
QDateTime SecondsToTime(qint64 fSeconds);

} // namespace quorlin
