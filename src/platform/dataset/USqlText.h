// Reading and changing SQL text without being misled by literals, comments and sub-queries.
#pragma once

#include <QStringList>

namespace quorlin {

struct TPositionalSql
{
    QString Sql;       // with "?" for every parameter
    QStringList Names; // the distinct parameters; empty for one that was a "?"
    QList<int> Slots;  // for each "?", its index in Names
};
TPositionalSql ToPositionalSql(const QString& fSql);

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

} // namespace quorlin
