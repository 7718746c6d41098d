/*
 * Narrows lists of numbers down to what they share and writes the outcome as text, in the order of
 * the first non-empty list.
 */
#include "foundation/UIntegerListClass.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace quorlin {

void TIntegerList::Intersect(const TIntegerList& fOther)
{
    // The set makes each lookup cheap, and removing in place keeps the order of this list.
    const QSet<int> wanted(fOther.begin(), fOther.end());
    removeIf([&](int fNumber) { return !wanted.contains(fNumber); });
}

void TIntegerList::IntersectArray(std::span<const TIntegerList> fLists)
{
    const qsizetype first = FirstNonEmpty(fLists);
    if (first < 0)
        return;
    TIntegerList common = fLists[first];
    for (const TIntegerList& list : fLists.subspan(first + 1)) {
        // An empty list is skipped, but an intersection that has run empty stays empty: {},
        // {3,1,2}, {2,3} give 3,2, while {1}, {2} give nothing.
        if (!list.isEmpty())
            common.Intersect(list);
    }
    *this = std::move(common);
}

QString TIntegerList::StringValue() const
{
    QStringList numbers;
    for (const int number : *this)
        numbers.append(QString::number(number));
    return numbers.join(',');
}

qsizetype TIntegerList::FirstNonEmpty(std::span<const TIntegerList> fLists)
{
    const auto found = std::ranges::find_if_not(fLists, &TIntegerList::isEmpty);
    return found == fLists.end() ? -1 : found - fLists.begin();
}

QString TIntegerList::IntersectionStringValue(std::span<const TIntegerList> fLists)
{
    TIntegerList common;
    common.IntersectArray(fLists);
    return common.StringValue();
}

} // namespace quorlin
