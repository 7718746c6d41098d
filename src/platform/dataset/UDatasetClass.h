#pragma once

#include "platform/dataset/UBackgroundQueryClass.h"
#include "platform/dataset/UConnectionClass.h"
#include "platform/dataset/UPackedRowClass.h"
#include "platform/dataset/USqlText.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

namespace quorlin {

/// The rows of a query, for windows: fetched only as far as they are asked for, then kept for random access. It has a
/// current row, which a grid and the commands that act on "the focused title" share. Rows count from 0. For a single
/// pass over many rows use TStatement, which keeps nothing.
class TDataset : public QObject
{
    Q_OBJECT

public:
    explicit TDataset(TConnection& fConnection);
    /// A table in memory with these text fields, open and empty, to be filled by Append.
    explicit TDataset(const QStringList& fFieldNames);

    // The statement. Changing it closes the dataset.

    void SetSQL(const QString& fSql, const QVariantList& fParameters = {});
    /// As it was set, without added conditions and order.
    const QString& SQL() const { return oSql; }
    QString FinalSQL() const;
    /// With the added conditions, but in the statement's own order: for another query over the same rows.
    QString ConditionedSQL() const;
    /// Joined to the statement's own condition by AND.
    void AddWhere(const QString& fCondition);
    /// Takes the place of the statement's own order. Fields are separated by "," or ";".
    void SetOrderBy(const QString& fFields);
    QString GetOrderBy() const;
    /// Drops added conditions and order; without any, an open dataset stays open.
    void RestoreSQL();
    /// For selects of whole rows from one wide table: only its keys are sorted, and the rows are fetched afterwards, a
    /// page at a time. The engine pads every text to its column's size while sorting, which makes 50 KB of a title.
    void SortKeysOnly(const QString& fTableAndAlias, const QString& fKey);
    /// For a wide table with a narrow twin: gives the statements that count, sum or sort the rows the form that reads
    /// the twin where it holds all they read. The rows themselves still come from the wide table.
    void ReadNarrowThrough(std::function<QString(const QString&)> fNarrowed) { oNarrowed = std::move(fNarrowed); }
    /// The statement as the narrow twin reads it; as it is without one.
    QString Narrowed(const QString& fSql) const { return oNarrowed ? oNarrowed(fSql) : fSql; }
    /// Reads all rows as it opens: for the few rows of a list, quicker than having the engine count them. Where the
    /// test is given, only the statements that it holds true for.
    void ReadWholeOnOpen(std::function<bool(const QString& fSql)> fWhen = {})
    {
        oReadWhole = true;
        oReadWholeWhen = std::move(fWhen);
    }

    /// Runs the statement, also when already open, and goes to the first row. A failure leaves the dataset closed.
    bool Open();
    void Close();
    bool IsOpen() const { return oOpen; }
    /// Reads an open dataset anew, and stays on the same row number where that still exists.
    bool Refresh();
    /// Opens on the rows of the wide table that have these keys, in this order, as the statement would find them once
    /// what it reads is written: the statement itself runs at the next Open or Refresh. False, and the dataset is left
    /// as it was, without a wide table, or where the statement sorts its rows and so would give another order.
    bool OpenWithKeys(std::vector<QVariant> fKeys);
    /// For a table in memory: opens it with these rows, or adds one.
    void Assign(const QList<QVariantList>& fRows);
    void Append(const QVariantList& fRow);

    const QList<TFieldDef>& Fields() const { return oFields; }
    int FieldIndex(QStringView fName) const { return IndexOfField(oFields, fName); }

    // Rows by number

    /// Fetches as far as needed.
    bool HasRow(int fRow) const;
    int FetchedCount() const { return int(oRows.size()); }
    bool AllFetched() const;
    /// Has the engine count the rows that are not fetched yet.
    int RecordCount() const;
    /// The number of rows is known without asking the engine.
    bool IsCounted() const { return oBySortedKeys || oCount || AllFetched(); }
    bool IsEmpty() const { return !HasRow(0); }
    /// NULL, an empty QVariant, also for a row or field that does not exist.
    QVariant ValueAt(int fRow, int fField) const;
    QVariant ValueAt(int fRow, QStringView fField) const { return ValueAt(fRow, FieldIndex(fField)); }
    /// The engine's sum of an expression over the fields, for every row, while rows are left to fetch: a sum over many
    /// rows that fetches none. None when every row is in memory already, or when the engine cannot take the statement
    /// as a sub-query; the caller then sums the rows.
    std::optional<qint64> EngineSum(const QString& fExpression) const;
    /// EngineSum on a thread and a connection of its own, for a sum that would hold a window up. The answer comes from
    /// the event loop; it comes at once, and is nothing, when every row is in memory already. It comes at once from
    /// this connection, too, for a query that reads one of the connection's own tables. A later call, closing the
    /// dataset or opening it with other conditions or parameters drops an answer still to come.
    void EngineSumLater(const QString& fExpression, std::function<void(std::optional<qint64>)> fAnswer);
    /// The first row whose field has the same text as the value.
    std::optional<int> FindRow(QStringView fField, const QVariant& fValue) const;

    // The current row

    int CurrentRow() const { return oCurrent; }
    /// False, and at the end, when there is no such row.
    bool MoveTo(int fRow);
    bool First() { return MoveTo(0); }
    bool Next() { return MoveTo(oCurrent + 1); }
    QVariant Value(int fField) const { return ValueAt(oCurrent, fField); }
    QVariant Value(QStringView fField) const { return ValueAt(oCurrent, fField); }
    QString Text(int fField) const { return Value(fField).toString(); }
    QString Text(QStringView fField) const { return Value(fField).toString(); }
    int Int(int fField) const { return Value(fField).toInt(); }
    int Int(QStringView fField) const { return Value(fField).toInt(); }

signals:
    /// Around every opening, closing, Assign and Append. Fetching more rows is silent.
    void AboutToReset();
    void Reset();
    void Moved(int fRow);

private:
    static constexpr int RowsOfAPage = 100;

    void Replace(const std::function<void()>& fFill);
    bool Run();
    /// The statement of the sorted keys, when the rows of the wide table can be fetched by their keys.
    std::optional<TSelectParts> SortedKeysQuery() const;
    /// The same rows with only their keys, when the statement selects whole rows of the wide table.
    std::optional<TSelectParts> KeysOnly(TSelectParts fParts) const;
    bool RunBySortedKeys(const TSelectParts& fKeys);
    /// The statement that fetches a page of the rows of oSortedKeys.
    bool PrepareKeyPages();
    void FetchPage() const;
    /// The statement of EngineSum; none when every row is in memory already.
    std::optional<QString> EngineSumSQL(const QString& fExpression) const;

    QPointer<TConnection> oConnection;
    QString oSql;
    QVariantList oParameters;
    QStringList oConditions;
    QString oOrderBy;
    QString oWideTable;
    QString oWideTableKey;
    std::function<QString(const QString&)> oNarrowed;
    bool oReadWhole = false;
    std::function<bool(const QString&)> oReadWholeWhen;

    bool oOpen = false;
    int oCurrent = 0;
    QList<TFieldDef> oFields;
    mutable TStatement oStatement; // prepared while there are rows to fetch
    mutable std::vector<TPackedRow> oRows;
    mutable std::optional<int> oCount;
    std::vector<QVariant> oSortedKeys;
    bool oBySortedKeys = false;
    TBackgroundQuery oLaterSum;
    QVariantList oLaterSumParameters; // with the conditions, what the rows of its answer were
    QStringList oLaterSumConditions;
    QString oLaterSumSql;
};

} // namespace quorlin
