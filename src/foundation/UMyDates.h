// Time stamps and durations.
#pragma once

#include <QDateTime>

#include <optional>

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

/// The seconds of the time of day.
qint64 TimeToSeconds(const QDateTime& fTime);

/// The seconds in "75:30"; 0 for any other kind of text.
qint64 MinSecTextToTime(const QString& fText);
/// The seconds in "1:02:03" or "1:02:03.5"; nothing for any other kind of text.
std::optional<qint64> HMSTextToTime(const QString& fText);
/// "1 day 2 minutes 30 seconds"; empty for 0.
QString DurationToWords(qint64 fSeconds);
/// The same, but "0 seconds" for 0: for a sum that must be seen to have come.
QString SumOfDurationsToWords(qint64 fSeconds);

} // namespace quorlin
