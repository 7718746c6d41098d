#include "platform/widgets/grid/UOrderedSelectionClass.h"

namespace quorlin {

QList<int> TOrderedSelection::Lines() const
{
    QList<int> lines;
    for (const QItemSelectionRange& range : selection()) {
        for (int line = range.top(); range.left() == 0 && line <= range.bottom(); ++line)
            lines.append(line);
    }
    std::ranges::sort(lines, {}, [this](int fLine) { return oPickedAt[fLine]; });
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

void TOrderedSelection::SetLines(const QList<int>& fLines)
{
    oPickedAt.resize(model()->rowCount());
    for (const int line : fLines)
        oPickedAt[line] = ++oClock;

    QList<int> sorted = fLines;
    std::ranges::sort(sorted);
    QItemSelection ranges;
    for (auto first = sorted.cbegin(); first != sorted.cend();) {
        auto last = std::adjacent_find(first, sorted.cend(), [](int fLine, int fNext) { return fNext > fLine + 1; });
        if (last == sorted.cend())
            --last;
        ranges.select(model()->index(*first, 0), model()->index(*last, model()->columnCount() - 1));
        first = last + 1;
    }
    // Comparing many old ranges with many new ones would take quadratic time.
    if (ranges.size() > 1)
        clearSelection();
    QItemSelectionModel::select(ranges, ClearAndSelect);
}

void TOrderedSelection::select(const QItemSelection& fSelection, SelectionFlags fCommand)
{
    if (fCommand.testAnyFlags(Select | Toggle)) {
        oPickedAt.resize(model()->rowCount());
        for (const QItemSelectionRange& range : fSelection) {
            for (int line = range.top(); range.isValid() && line <= range.bottom(); ++line)
                oPickedAt[line] = oClock + 1 + line;
        }
        oClock += std::ssize(oPickedAt);
    }
    QItemSelectionModel::select(fSelection, fCommand == NoUpdate ? fCommand : fCommand | Rows);
}

} // namespace quorlin
