/*
 * Turns moments and durations into text and back, with whole seconds as the common unit.
 * Fractional durations are rounded and then take the integer path. The parsers turn an unreadable
 * piece into -1 first, so that one check at the end refuses it together with values out of range.
 */
#include "foundation/UMyDates.h"

#include "foundation/UMyNumbers.h"

#include <cmath>

namespace quorlin {

namespace {

// Gives tr a context, so that free functions can have their words translated.
struct TMyDates
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TMyDates)
};

} // namespace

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
    // A duration under 100 minutes, as most are, is put digit by digit: it is asked for file after file.
    if (fSeconds >= 0 && fSeconds < 100 * 60) {
        const auto digit = [](qint64 fValue) { return QChar(static_cast<char16_t>(u'0' + fValue)); };
        // 3725 seconds are 62 minutes and 5 seconds, put as 6, 2, colon, 0, 5. The limit of 100
        // minutes keeps minutes / 10 a single digit.
        const qint64 minutes = fSeconds / 60;
        const qint64 seconds = fSeconds % 60;
        const QChar text[] = {digit(minutes / 10), digit(minutes % 10), u':', digit(seconds / 10), digit(seconds % 10)};
        return QString(text, std::size(text));
    }
    return IntToTwoDigits(fSeconds / 60) + ':' + IntToTwoDigits(fSeconds % 60);
}

QString DurationToMinSec(double fSeconds)
{
    // NaN and infinity cannot be rounded to a whole number, so they count as 0.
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

qint64 TimeToSeconds(const QDateTime& fTime)
{
    // The date is ignored, so 25 hours that went through SecondsToTime come back as 3600.
    return fTime.time().msecsSinceStartOfDay() / 1000;
}

qint64 MinSecTextToTime(const QString& fText)
{
    const qsizetype colon = fText.indexOf(':');
    if (colon < 0)
        return 0;
    const int minutes = TryStrToInt(QStringView(fText).first(colon).trimmed()).value_or(-1);
    const int seconds = TryStrToInt(QStringView(fText).sliced(colon + 1).trimmed()).value_or(-1);
    return minutes >= 0 && seconds >= 0 && seconds < 60 ? minutes * 60LL + seconds : 0;
}

std::optional<qint64> HMSTextToTime(const QString& fText)
{
    const QStringList pieces = fText.split(':');
    const int hours = StrToIntOrDefault(pieces.value(0).trimmed(), -1);
    const int minutes = StrToIntOrDefault(pieces.value(1).trimmed(), -1);
    // Keeping two characters cuts off a fraction: "03.5" counts as 3.
    const int seconds = StrToIntOrDefault(pieces.value(2).trimmed().left(2), -1);
    const qint64 total = hours * 3600LL + minutes * 60LL + seconds;
    // "23:59:59" makes 86399 and passes; "24:00:00" makes 86400 and is refused.
    if (std::min({hours, minutes, seconds}) < 0 || seconds >= 60 || total >= 24 * 3600)
        return std::nullopt;
    return total;
}

QString DurationToWords(qint64 fSeconds)
{
    // 86550 seconds split into 1 day, 0 hours, 2 minutes and 30 seconds; the zero hours are then
    // left out of the words.
    const std::tuple<qint64, QString, QString> units[] = {
        {fSeconds / 86400, TMyDates::tr("day"), TMyDates::tr("days")},
        {fSeconds / 3600 % 24, TMyDates::tr("hour"), TMyDates::tr("hours")},
        {fSeconds / 60 % 60, TMyDates::tr("minute"), TMyDates::tr("minutes")},
        {fSeconds % 60, TMyDates::tr("second"), TMyDates::tr("seconds")}};
    QStringList words;
    for (const auto& [count, one, many] : units) {
        if (count > 0)
            words << QString::number(count) << (count == 1 ? one : many);
    }
    return words.join(' ');
}

QString SumOfDurationsToWords(qint64 fSeconds)
{
    return fSeconds > 0 ? DurationToWords(fSeconds) : "0 " + TMyDates::tr("seconds");
}

} // namespace quorlin
