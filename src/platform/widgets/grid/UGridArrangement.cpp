/*
 * Works out which rows of a table model to show, in which order and under which groups, without
 * changing the model. ArrangeRows filters the row numbers, turns each group and sort column into
 * integer ranks, sorts by them and lets AddGroups cut the result into nested groups. Ranks are
 * indexed by model row, not by position in the result, so they stay valid while rows are
 * reordered.
 */
#include "platform/widgets/grid/UGridArrangement.h"

#include <QCollator>

#include <numeric>

namespace quorlin {

namespace {

using TRanks = std::vector<int>;

/// Each text's place in dictionary order, with numbers by value: "No. 2" comes before "No. 10".
TRanks RankTexts(const QStringList& fDistinct)
{
    QCollator collator(QLocale::system().language() == QLocale::C ? QLocale(QLocale::English) : QLocale::system());
    collator.setNumericMode(true);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(fDistinct.size());
    for (const QString& text : fDistinct)
        keys.push_back(collator.sortKey(text.isEmpty() ? " " : text));

    TRanks order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](int fLeft, int fRight) {
        const int difference = keys[fLeft].compare(keys[fRight]);
        // Texts that the collator holds equal are ordered by their characters, so no two ranks tie
        // as long as the texts are distinct.
        return difference != 0 ? difference < 0 : fDistinct[fLeft] < fDistinct[fRight];
    });
    // Turns the order inside out: for "No. 10", "No. 2" the order is 1, 0, and so "No. 10" gets
    // rank 1.
    TRanks ranks(order.size());
    for (int rank = 0; const int text : order)
        ranks[text] = rank++;
    return ranks;
}

// Text stays text even if it looks like a number. A NaN is refused too, as it has no place in an
// order and would upset the sort.
std::optional<double> AsNumber(const QVariant& fValue)
{
    switch (fValue.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return static_cast<double>(fValue.toDateTime().toMSecsSinceEpoch());
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return std::nullopt;
    default:
        bool isNumber = false;
        const double number = fValue.toDouble(&isNumber);
        return isNumber && !std::isnan(number) ? std::optional(number) : std::nullopt;
    }
}

/// For each row a number that compares as its cell does, so that sorting reads every cell only once. Empty cells come
/// first, then numbers, then texts.
TRanks RankColumn(const QAbstractItemModel& fModel, const std::vector<int>& fRows, int fColumn, Qt::SortOrder fOrder)
{
    std::vector<std::pair<double, int>> numbers;
    std::vector<std::pair<qsizetype, int>> texts;
    QHash<QString, qsizetype> known;
    QStringList distinct;
    for (const int row : fRows) {
        const QModelIndex cell = fModel.index(row, fColumn);
        QVariant value = cell.data(GridSortRole);
        if (!value.isValid())
            value = cell.data();
        if (const auto number = AsNumber(value)) {
            numbers.emplace_back(*number, row);
        } else if (const QString text = value.toString(); !text.isEmpty()) {
            // Places count from 1, because 0 is what the hash gives for a text not seen before.
            qsizetype& place = known[text];
            if (place == 0) {
                distinct.append(text);
                place = distinct.size();
            }
            texts.emplace_back(place - 1, row);
        }
    }

    TRanks ranks(fModel.rowCount(), 0);
    // Negating the ranks, rather than reversing the rows, keeps equal cells in their earlier
    // order. Empty cells stay at 0 and so come last when descending.
    const int sign = fOrder == Qt::AscendingOrder ? 1 : -1;
    int rank = 0;
    std::ranges::sort(numbers);
    for (size_t index = 0; index < numbers.size(); ++index) {
        rank += index == 0 || numbers[index].first != numbers[index - 1].first;
        ranks[numbers[index].second] = sign * rank;
    }
    const TRanks textRanks = RankTexts(distinct);
    // Cells 5, 7, 5, "b", "a" get 1, 2, 1, 4, 3: equal numbers share a rank, and texts start above
    // the last number.
    for (const auto& [text, row] : texts)
        ranks[row] = sign * (rank + 1 + textRanks[text]);
    return ranks;
}

void ApplyFilter(std::vector<int>& fRows, const QAbstractItemModel& fModel, int fColumn, const TGridFilter& fFilter)
{
    QSet<QString> values;
    for (const QString& value : fFilter.Values)
        values.insert(value.toCaseFolded());
    std::erase_if(fRows, [&](int fRow) {
        const QString text = fModel.index(fRow, fColumn).data().toString();
        // With a list of values the whole text must match one of them, and Contains is not looked
        // at. With neither set, every row stays, since each text contains the empty one.
        return values.isEmpty() ? !text.contains(fFilter.Contains, Qt::CaseInsensitive)
                                : !values.contains(text.toCaseFolded());
    });
}

// Needs the rows sorted by the ranks of all levels, because a group is a run of equal neighbours.
void AddGroups(TArrangedRows& fResult, std::span<const int> fRows, std::span<const TRanks> fLevels, int fLevel,
               bool fByCount)
{
    if (fLevel == std::ssize(fLevels)) {
        fResult.Rows.insert(fResult.Rows.end(), fRows.begin(), fRows.end());
        return;
    }
    const TRanks& ranks = fLevels[fLevel];
    std::vector<std::span<const int>> runs;
    for (auto first = fRows.begin(); first != fRows.end();) {
        const auto end = std::find_if(first, fRows.end(), [&](int fRow) { return ranks[fRow] != ranks[*first]; });
        runs.emplace_back(std::exchange(first, end), end);
    }
    // Smallest group first, within its parent; groups of one size keep their order.
    if (fByCount)
        std::ranges::stable_sort(runs, {}, &std::span<const int>::size);
    for (const std::span<const int> run : runs) {
        // An index, not a reference: the deeper calls append to the same list and may move it.
        const size_t group = fResult.Groups.size();
        fResult.Groups.push_back({fLevel, static_cast<int>(fResult.Rows.size()), static_cast<int>(run.size())});
        AddGroups(fResult, run, fLevels, fLevel + 1, fByCount);
        // Next lies past all subgroups: a group at 0 with two subgroups at 1 and 2 gets 3.
        fResult.Groups[group].Next = static_cast<int>(fResult.Groups.size());
    }
}

} // namespace

bool TGridArrangement::DependsOn(int fFirstColumn, int fLastColumn) const
{
    const auto within = [&](int fColumn) { return fColumn >= fFirstColumn && fColumn <= fLastColumn; };
    return std::ranges::any_of(Sort, within, &TGridSortKey::Column) || std::ranges::any_of(GroupColumns, within) ||
           std::any_of(Filters.keyBegin(), Filters.keyEnd(), within);
}

void TGridArrangement::DropColumnsFrom(int fColumnCount)
{
    const auto missing = [&](int fColumn) { return fColumn < 0 || fColumn >= fColumnCount; };
    Sort.removeIf([&](const TGridSortKey& fKey) { return missing(fKey.Column); });
    GroupColumns.removeIf(missing);
    Filters.removeIf([&](QMap<int, TGridFilter>::iterator fFilter) { return missing(fFilter.key()); });
}

TArrangedRows ArrangeRows(const QAbstractItemModel& fModel, const TGridArrangement& fArrangement)
{
    std::vector<int> rows(fModel.rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    for (const auto [column, filter] : fArrangement.Filters.asKeyValueRange())
        ApplyFilter(rows, fModel, column, filter);

    std::vector<TRanks> ranks;
    for (const int column : fArrangement.GroupColumns) {
        // A group column takes its direction from its sort key and is ascending without one; that
        // key is not ranked again below.
        const bool descending = fArrangement.Sort.contains(TGridSortKey{column, Qt::DescendingOrder});
        ranks.push_back(RankColumn(fModel, rows, column, descending ? Qt::DescendingOrder : Qt::AscendingOrder));
    }
    for (const TGridSortKey& key : fArrangement.Sort) {
        if (!fArrangement.GroupColumns.contains(key.Column))
            ranks.push_back(RankColumn(fModel, rows, key.Column, key.Order));
    }
    // From the least to the most important column: each stable sort keeps the earlier order among
    // equals, and rows equal in all columns stay in model order.
    for (auto column = ranks.rbegin(); column != ranks.rend(); ++column)
        std::ranges::stable_sort(rows, {}, [&](int fRow) { return (*column)[fRow]; });

    TArrangedRows result;
    AddGroups(result, rows, std::span(ranks).first(fArrangement.GroupColumns.size()), 0, fArrangement.GroupsByCount);
    return result;
}

QStringList DistinctCellTexts(const QAbstractItemModel& fModel, int fColumn)
{
    QSet<QString> seen;
    for (int row = 0, count = fModel.rowCount(); row < count; ++row)
        seen.insert(fModel.index(row, fColumn).data().toString());
    const QStringList texts = seen.values();
    QStringList sorted(texts.size());
    // The ranks are a permutation of the indexes, so each slot is filled once.
    for (qsizetype index = 0; const int rank : RankTexts(texts))
        sorted[rank] = texts[index++];
    return sorted;
}

} // namespace quorlin
