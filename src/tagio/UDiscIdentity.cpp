/*
 * Turns a disc's track offsets and length into the strings that album services look it up by.
 * Query builds on Id, and Joined puts single spaces between the numbers.
 */
#include "tagio/UDiscIdentity.h"

namespace quorlin {

namespace {

constexpr int FramesPerSecond = 75;

QString Joined(const QList<int>& fNumbers)
{
    QStringList texts;
    for (const int number : fNumbers)
        texts.append(QString::number(number));
    return texts.join(' ');
}

} // namespace

QString TDiscIdentity::Id() const
{
    if (Offsets.isEmpty())
        return {};
    quint32 digitSum = 0;
    for (const int offset : Offsets) {
        for (int seconds = offset / FramesPerSecond; seconds > 0; seconds /= 10)
            digitSum += seconds % 10;
    }
    const auto length = static_cast<quint32>(Seconds - Offsets.first() / FramesPerSecond);
    // Digit sum in the top byte, length in the middle two, track count in the lowest: offsets 150
    // and 15000 with 300 seconds give 4, 298 and 2, so "04012a02".
    return QString::asprintf("%08x", (digitSum % 255 << 24) + (length << 8) + static_cast<quint32>(Offsets.size()));
}

QString TDiscIdentity::Query() const
{
    return Offsets.isEmpty() ? QString()
                             : Id() + ' ' + Joined(QList{static_cast<int>(Offsets.size())} << Offsets << Seconds);
}

QString TDiscIdentity::TOC() const
{
    return Offsets.isEmpty() ? QString() : Joined(Offsets + QList{Seconds * FramesPerSecond});
}

} // namespace quorlin
