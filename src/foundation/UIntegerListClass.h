#pragma once

#include <QList>
#include <QString>

#include <span>

namespace quorlin {

/// Keys in the order in which they were found, to be narrowed down by other such lists.
class TIntegerList : public QList<int>
{
public:
    using QList<int>::QList;

    /// Keeps the numbers that the other list holds too.
    void Intersect(const TIntegerList& fOther);
    /// Becomes what the lists have in common. Empty lists have no say; when all are empty nothing changes.
    void IntersectArray(std::span<const TIntegerList> fLists);
    /// The numbers joined by commas.
    QString StringValue() const;

    /// -1 when all are empty.
    static qsizetype FirstNonEmpty(std::span<const TIntegerList> fLists);
    static QString IntersectionStringValue(std::span<const TIntegerList> fLists);
};

} // namespace quorlin
