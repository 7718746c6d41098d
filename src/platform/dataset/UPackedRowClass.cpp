/*
 * Packs the values of a row one behind another into a single byte array, and finds a field again
 * by stepping over the items before it. Writer and reader share one layout, so a new kind needs
 * its case in both PutValue and Value.
 */
#include "platform/dataset/UPackedRowClass.h"

#include <QtEndian>

namespace quorlin {

namespace {

enum TKind : char { Null, Integer, Real, Moment, Text, Bytes };
// The kind byte and a length of four bytes make 5, so an Integer takes 5 + 8 = 13 bytes and a
// NULL, which has no header, just 1.
constexpr qsizetype HeaderSize = 1 + sizeof(qint32);

void Put(QByteArray& fRow, TKind fKind, QByteArrayView fContent)
{
    const auto size = qint32(fContent.size());
    fRow.append(fKind).append(reinterpret_cast<const char*>(&size), sizeof size).append(fContent);
}

template <typename TNumber>
void PutNumber(QByteArray& fRow, TKind fKind, TNumber fNumber)
{
    Put(fRow, fKind, {reinterpret_cast<const char*>(&fNumber), sizeof fNumber});
}

void PutValue(QByteArray& fRow, const QVariant& fValue)
{
    switch (fValue.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        fRow.append(Null);
        break;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
        PutNumber(fRow, Integer, fValue.toLongLong());
        break;
    case QMetaType::Double:
        PutNumber(fRow, Real, fValue.toDouble());
        break;
    case QMetaType::QDateTime:
        PutNumber(fRow, Moment, fValue.toDateTime().toMSecsSinceEpoch());
        break;
    case QMetaType::QByteArray:
        Put(fRow, Bytes, fValue.toByteArray());
        break;
    default:
        Put(fRow, Text, fValue.toString().toUtf8());
    }
}

} // namespace

TPackedRow::TPackedRow(const QVariantList& fValues)
{
    for (const QVariant& value : fValues)
        PutValue(oBytes, value);
    oBytes.squeeze();
}

QVariant TPackedRow::Value(int fField) const
{
    // No offsets are kept: in a row of NULL, 7 and "ab", field 2 is found at 1 + 13 = 14. A
    // negative field skips the loop and gives NULL below.
    const char* item = oBytes.constBegin();
    for (; fField > 0 && item != oBytes.constEnd(); --fField)
        item += *item == Null ? 1 : HeaderSize + qFromUnaligned<qint32>(item + 1);
    if (fField != 0 || item == oBytes.constEnd() || *item == Null)
        return {};

    // The content can start at any address, which is why the numbers are read unaligned.
    const QByteArrayView content(item + HeaderSize, qFromUnaligned<qint32>(item + 1));
    switch (*item) {
    case Integer:
        return qFromUnaligned<qint64>(content.data());
    case Real:
        return qFromUnaligned<double>(content.data());
    case Moment:
        return QDateTime::fromMSecsSinceEpoch(qFromUnaligned<qint64>(content.data()));
    case Bytes:
        return content.toByteArray();
    default:
        return QString::fromUtf8(content);
    }
}

} // namespace quorlin
