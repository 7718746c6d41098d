#include "foundation/UMyDates.h"

#include "foundation/UMyNumbers.h"

#include <cmath>

namespace quorlin {

QString DateTimeStamp(const QDateTime& fMoment)
{
    return fMoment.toString("yyMMddHHmmsszzz");
}

QString NowTimeStamp()
{
    return DateTimeStamp(QDateTime::currentDateTime());
}

QString SecondsToMinSec(qint64 fSeconds)
{
    return IntToTwoDigits(fSeconds / 60) + ':' + IntToTwoDigits(fSeconds % 60);
}

QString DurationToMinSec(double fSeconds)
{
    return SecondsToMinSec(std::isfinite(fSeconds) ? std::llrint(fSeconds) : 0);
}

QDateTime DurationOrigin()
{
    return QDate(1899, 12, 30).startOfDay(Qt::UTC);
}

QDateTime SecondsToTime(qint64 fSeconds)
{
    return DurationOrigin().addSecs(fSeconds);
}

} // namespace quorlin
