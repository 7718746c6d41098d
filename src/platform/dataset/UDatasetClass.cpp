/*
 * Serves the rows of a select, or rows held in memory, by position, and fetches from the engine
 * only as far as needed. Run chooses between two ways: a sorted select of plain rows, once
 * SortKeysOnly has named its table, gets all its keys first and then loads rows by pages of keys;
 * any other is read forward from one open statement. HasRow drives the fetching for both. Replace
 * resets the shared state between its two signals whenever the set is opened, closed or exchanged.
 */
#include "platform/dataset/UDatasetClass.h"

#include "platform/dataset/USqlText.h"

#include <limits>

namespace quorlin {

namespace {

constexpr int LastPossibleRow = std::numeric_limits<int>::max();

TSelectParts WithConditions(const QString& fSql, const QStringList& fConditions)
{
    TSelectParts parts = TSelectParts::Of(fSql);
    for (const QString& condition : fConditions)
        parts.AddWhere(condition);
    return parts;
}

} // namespace

TDataset::TDataset(TConnection& fConnection) : oConnection(&fConnection)
{
    connect(&fConnection, &TConnection::Closing, this, &TDataset::Close);
}

// Has no connection and is open at once; its rows come from Assign and Append.
TDataset::TDataset(const QStringList& fFieldNames) : oOpen(true)
{
    for (const QString& name : fFieldNames)
        oFields << TFieldDef{name};
}

void TDataset::SetSQL(const QString& fSql, const QVariantList& fParameters)
{
    Close();
    RestoreSQL();
    oSql = fSql;
    oParameters = fParameters;
}

QString TDataset::FinalSQL() const
{
    if (oConditions.isEmpty() && oOrderBy.isEmpty())
        return oSql;
    TSelectParts parts = WithConditions(oSql, oConditions);
    if (!oOrderBy.isEmpty())
        parts.OrderBy = oOrderBy;
    return parts.Text();
}

std::optional<TSelectParts> TDataset::SortedKeysQuery() const
{
    const TSelectParts parts = TSelectParts::Of(FinalSQL());
    return parts.OrderBy.isEmpty() ? std::nullopt : KeysOnly(parts);
}

std::optional<TSelectParts> TDataset::KeysOnly(TSelectParts fParts) const
{
    static const QRegularExpression notPlainRows(R"(\b(DISTINCT|FIRST|SKIP)\b|\()",
                                                 QRegularExpression::CaseInsensitiveOption);
    // Keys can stand for the rows only if the select gives plain rows of the table: DISTINCT, a
    // limit or anything in Rest could change which rows come out, and a bracket among the columns
    // may hold an aggregate.
    if (oWideTable.isEmpty() || !fParts.Rest.isEmpty() || !fParts.Limit.isEmpty() ||
        fParts.Columns.contains(notPlainRows))
        return std::nullopt;
    fParts.Columns = "SELECT " + oWideTableKey;
    return fParts;
}

bool TDataset::RunBySortedKeys(const TSelectParts& fKeys)
{
    // The engine reads every row to sort them anyway: fetching all the keys gives the count without a second pass.
    TStatement sorted = oConnection->Prepare(Narrowed(fKeys.Text()));
    if (!sorted.Execute(oParameters))
        return false;
    while (sorted.Next())
        oSortedKeys.push_back(sorted.Value(0));
    return !sorted.Failed() && PrepareKeyPages();
}

bool TDataset::PrepareKeyPages()
{
    const TSelectParts whole = TSelectParts::Of(oSql);
    const QString placeholders = QStringList(RowsOfAPage, "?").join(", ");
    // The conditions are left out because the keys have already met them. The number of
    // placeholders is fixed, so one prepared statement serves every page. The key comes last, to
    // match rows to keys, and is taken off the visible fields.
    oStatement = oConnection->Prepare(whole.Columns + ", " + oWideTableKey + " AS SORTEDKEY FROM " + oWideTable +
                                      " WHERE " + oWideTableKey + " IN (" + placeholders + ')');
    oFields = oStatement.Fields();
    if (oFields.isEmpty())
        return false;
    oFields.removeLast();
    oBySortedKeys = true;
    return true;
}

void TDataset::FetchPage() const
{
    // The rows of the next keys, in the order of the keys; a row that has gone since shows empty.
    const size_t first = oRows.size();
    const size_t last = std::min(first + RowsOfAPage, oSortedKeys.size());
    QVariantList keys(oSortedKeys.begin() + qsizetype(first), oSortedKeys.begin() + qsizetype(last));
    // Spare placeholders repeat the last key, which adds no rows: with pages of 100 and 250 keys,
    // the third page asks for 50 keys and 50 copies. HasRow calls this only while keys remain, so
    // there is a last one.
    while (keys.size() < RowsOfAPage)
        keys << keys.last();
    QHash<QString, QVariantList> rows;
    if (oStatement.Execute(keys)) {
        while (oStatement.Next()) {
            QVariantList row = oStatement.Row();
            rows.insert(row.takeLast().toString(), row);
        }
    }
    // Runs after a failed query too: the page is then filled with empty rows, so the loop in
    // HasRow still comes to an end.
    for (size_t index = first; index < last; ++index)
        oRows.emplace_back(rows.value(oSortedKeys[index].toString(), QVariantList(oFields.size())));
}

QString TDataset::ConditionedSQL() const
{
    return oConditions.isEmpty() ? oSql : WithConditions(oSql, oConditions).Text();
}

void TDataset::AddWhere(const QString& fCondition)
{
    Close();
    if (!fCondition.trimmed().isEmpty())
        oConditions << fCondition;
}

void TDataset::SetOrderBy(const QString& fFields)
{
    Close();
    oOrderBy = fFields.trimmed().replace(';', ',');
}

QString TDataset::GetOrderBy() const
{
    return oOrderBy.isEmpty() ? TSelectParts::Of(oSql).OrderBy : oOrderBy;
}

void TDataset::RestoreSQL()
{
    if (oConditions.isEmpty() && oOrderBy.isEmpty())
        return;
    Close();
    oConditions.clear();
    oOrderBy.clear();
}

void TDataset::SortKeysOnly(const QString& fTableAndAlias, const QString& fKey)
{
    oWideTable = fTableAndAlias;
    oWideTableKey = fKey;
}

void TDataset::Replace(const std::function<void()>& fFill)
{
    emit AboutToReset();
    // The old rows and position go before fFill runs, so a caller that needs the position must
    // save it first, as Refresh does.
    oStatement = {};
    oRows = {};
    oSortedKeys = {};
    oBySortedKeys = false;
    oCount.reset();
    oCurrent = 0;
    fFill();
    // Another set of rows needs another sum; for the same rows read anew, the one that runs is as good.
    if (!oOpen || oSql != oLaterSumSql || oConditions != oLaterSumConditions || oParameters != oLaterSumParameters)
        oLaterSum.Cancel();
    emit Reset();
}

bool TDataset::Run()
{
    if (!oConnection)
        return oSql.isEmpty();
    // Next gives false both at the end and on an error, so the failure count has to show whether
    // the fetching below went through.
    const int failures = oConnection->FailureCount();
    if (const std::optional<TSelectParts> keys = SortedKeysQuery()) {
        if (RunBySortedKeys(*keys)) {
            // Loads the first page now, so that a failing page query makes Open fail.
            HasRow(0);
            if (oConnection->FailureCount() == failures)
                return true;
        }
    } else {
        const QString sql = FinalSQL();
        oStatement = oConnection->Prepare(sql);
        oFields = oStatement.Fields();
        if (oStatement.Execute(oParameters)) {
            const bool whole = oReadWhole && (!oReadWholeWhen || oReadWholeWhen(sql));
            // Asking for row 0 keeps the statement open for later rows. Asking for the last
            // possible row reads to the end and drops the statement, which is needed where an open
            // read would lock others out.
            HasRow(oConnection->MayFetchLazily() && !whole ? 0 : LastPossibleRow);
            if (oConnection->FailureCount() == failures)
                return true;
        }
    }
    oStatement = {};
    oRows.clear();
    oSortedKeys.clear();
    oBySortedKeys = false;
    return false;
}

bool TDataset::Open()
{
    Replace([this] { oOpen = Run(); });
    return oOpen;
}

bool TDataset::OpenWithKeys(std::vector<QVariant> fKeys)
{
    const TSelectParts parts = TSelectParts::Of(FinalSQL());
    // Refused before anything has changed, so the dataset keeps its rows. The keys are taken in
    // the order given and are not checked against the conditions.
    if (!oConnection || !parts.OrderBy.isEmpty() || !KeysOnly(parts))
        return false;
    Replace([&] {
        const int failures = oConnection->FailureCount();
        oSortedKeys = std::move(fKeys);
        oOpen = PrepareKeyPages() && (HasRow(0) || oSortedKeys.empty()) && oConnection->FailureCount() == failures;
        if (!oOpen) {
            oStatement = {};
            oRows.clear();
            oSortedKeys.clear();
            oBySortedKeys = false;
        }
    });
    return oOpen;
}

void TDataset::Close()
{
    if (oOpen)
        Replace([this] { oOpen = false; });
}

bool TDataset::Refresh()
{
    if (!oOpen || !oConnection)
        return oOpen;
    Replace([this, row = oCurrent] {
        oOpen = Run();
        // If the row is gone, looking for it has fetched all the rest: from row 9, with 7 rows
        // left, the position becomes 6. An empty result gives 0.
        oCurrent = HasRow(row) ? row : std::max(FetchedCount() - 1, 0);
    });
    return oOpen;
}

void TDataset::Assign(const QList<QVariantList>& fRows)
{
    Replace([&] {
        oOpen = true;
        for (const QVariantList& row : fRows)
            oRows.emplace_back(row);
    });
}

void TDataset::Append(const QVariantList& fRow)
{
    emit AboutToReset();
    oOpen = true;
    oRows.emplace_back(fRow);
    emit Reset();
}

bool TDataset::HasRow(int fRow) const
{
    // A negative row fetches nothing and is not found. A statement without further rows is
    // dropped, and AllFetched takes that as the sign of the end.
    while (fRow >= FetchedCount() && !AllFetched()) {
        if (oBySortedKeys)
            FetchPage();
        else if (oStatement.Next())
            oRows.emplace_back(oStatement.Row());
        else
            oStatement = {};
    }
    return fRow >= 0 && fRow < FetchedCount();
}

bool TDataset::AllFetched() const
{
    return oBySortedKeys ? oRows.size() >= oSortedKeys.size() : !oStatement.IsPrepared();
}

int TDataset::RecordCount() const
{
    if (oBySortedKeys)
        return int(oSortedKeys.size());
    // The count is kept until the next Replace, so repeated calls cost one query.
    if (!AllFetched() && !oCount) {
        TSelectParts parts = WithConditions(oSql, oConditions);
        parts.OrderBy.clear();
        // Counting needs no columns: without them, the conditions alone may be read from the narrow twin.
        const TSelectParts counted = KeysOnly(parts).value_or(parts);
        TStatement count = oConnection->TryPrepare(Narrowed("SELECT COUNT(*) FROM (" + counted.Text() + ')'));
        if (count.Execute(oParameters) && count.Next())
            oCount = count.Int(0);
        else
            HasRow(LastPossibleRow); // a select with unnamed columns cannot be a sub-query
    }
    return AllFetched() ? FetchedCount() : *oCount;
}

std::optional<QString> TDataset::EngineSumSQL(const QString& fExpression) const
{
    if (!oOpen || !oConnection || AllFetched())
        return std::nullopt;
    TSelectParts parts = WithConditions(oSql, oConditions);
    parts.OrderBy.clear();
    return "SELECT COALESCE(SUM(" + fExpression + "), 0) FROM (" + parts.Text() + ')';
}

std::optional<qint64> TDataset::EngineSum(const QString& fExpression) const
{
    const std::optional<QString> sql = EngineSumSQL(fExpression);
    if (!sql)
        return std::nullopt;
    TStatement sum = oConnection->TryPrepare(*sql);
    if (!sum.Execute(oParameters) || !sum.Next())
        return std::nullopt;
    return sum.Value(0).toLongLong();
}

void TDataset::EngineSumLater(const QString& fExpression, std::function<void(std::optional<qint64>)> fAnswer)
{
    oLaterSum.Cancel();
    const std::optional<QString> sql = EngineSumSQL(fExpression);
    // Here and for the tables below, the answer is given before this method returns; only a sum on
    // the other thread answers later.
    if (!sql) {
        fAnswer(std::nullopt);
        return;
    }
    // Another connection would read this one's own tables empty: a sum over them is asked of this one, now.
    if (NamesAnyOf(*sql, oConnection->ConnectionOwnTables())) {
        fAnswer(EngineSum(fExpression));
        return;
    }
    // Replace compares these, so a Refresh with the same SQL, conditions and parameters leaves the
    // running sum alone.
    oLaterSumSql = oSql;
    oLaterSumConditions = oConditions;
    oLaterSumParameters = oParameters;
    oLaterSum.Start(*oConnection, *sql, oParameters,
                    [answer = std::move(fAnswer)](const std::optional<QVariant>& fSum) {
                        answer(fSum ? std::optional<qint64>(fSum->toLongLong()) : std::nullopt);
                    });
}

QVariant TDataset::ValueAt(int fRow, int fField) const
{
    return HasRow(fRow) ? oRows[size_t(fRow)].Value(fField) : QVariant();
}

std::optional<int> TDataset::FindRow(QStringView fField, const QVariant& fValue) const
{
    const int field = FieldIndex(fField);
    const QString wanted = fValue.toString();
    // Fetches as it searches, so a value that is not there reads the whole set. An unknown field
    // ends the loop at once.
    for (int row = 0; field >= 0 && HasRow(row); ++row) {
        if (ValueAt(row, field).toString() == wanted)
            return row;
    }
    return std::nullopt;
}

bool TDataset::MoveTo(int fRow)
{
    const bool exists = HasRow(fRow);
    // A row past the end leaves the position just behind the last one, where ValueAt gives an
    // empty value.
    const int row = exists ? fRow : FetchedCount();
    if (std::exchange(oCurrent, row) != row)
        emit Moved(row);
    return exists;
}

} // namespace quorlin
