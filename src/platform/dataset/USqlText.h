// Reading and changing SQL text without being misled by literals, comments and sub-queries.
#pragma once

#include <QStringList>

#include <optional>

namespace quorlin {

struct TPositionalSql
{
    QString Sql;       // with "?" for every parameter
    QStringList Names; // the distinct parameters; empty for one that was a "?"
    QList<int> Slots;  // for each "?", its index in Names
};
/// Parameters are "?" or ":NAME"; in an EXECUTE BLOCK only "?", as ":NAME" names the block's variables there.
TPositionalSql ToPositionalSql(const QString& fSql);

/// Whether the statement names one of the tables, outside its literals and comments. Names ignore case.
bool NamesAnyOf(const QString& fSql, const QStringList& fTables);

/// A SELECT cut at its clauses. Where and OrderBy come without their keywords.
struct TSelectParts
{
    QString Columns; // "SELECT ..."
    QString From;    // "FROM ...", with its joins
    QString Where;
    QString Rest; // GROUP BY, HAVING, UNION and what follows them
    QString OrderBy;
    QString Limit; // ROWS or LIMIT behind the order

    static TSelectParts Of(const QString& fSql);
    void AddWhere(const QString& fCondition);
    QString Text() const;
};

/// The statement with each "fTable fAlias" outside literals read from fNarrowTable under the same alias, when all that
/// it names of the alias is among fColumns: for a narrow table that holds some columns of a wide one, row for row.
/// Nothing when the statement names another column of the alias, or all of them with "*", or does not read fTable so.
std::optional<QString> ThroughNarrowTable(const QString& fSql, const QString& fTable, const QString& fAlias,
                                          const QString& fNarrowTable, const QStringList& fColumns);

} // namespace quorlin
