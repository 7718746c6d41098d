#pragma once

#include <QVariant>

#include <memory>

namespace quorlin {

class TStatementDriver;

enum class TFieldType { Text, Integer, Real, DateTime, Blob };

struct TFieldDef
{
    QString Name;
    TFieldType Type = TFieldType::Text;
    int Size = 0; // the most characters that a text field holds; 0 without a limit
};

/// Names ignore case; -1 when there is no such field.
int IndexOfField(const QList<TFieldDef>& fFields, QStringView fName);

/// A prepared statement, and the forward-only cursor over its rows. Parameters are written "?" or ":NAME" (in an
/// EXECUTE BLOCK only "?"). Values are texts, numbers, QDateTime or QByteArray; an empty QVariant is NULL.
///
/// A statement that could not be prepared, or whose connection was closed since, gives False and no rows.
class TStatement
{
public:
    TStatement() = default;
    explicit TStatement(const std::shared_ptr<TStatementDriver>& fDriver) : oDriver(fDriver) {}
    TStatement(TStatement&&) = default;
    TStatement& operator=(TStatement&& fOther) noexcept;
    ~TStatement();

    bool IsPrepared() const { return !oDriver.expired(); }
    QList<TFieldDef> Fields() const;

    /// The values go to the parameters in the order of their first appearance. Outside a transaction, a change is
    /// committed at once.
    bool Execute(const QVariantList& fValues = {});
    int RowsAffected() const;

    /// Moves to the next row, at first to the first one. False at the end, and on a failure.
    bool Next();
    /// Gives up the remaining rows.
    void CloseCursor();
    /// Whether the last execution, or the reading of its rows, failed.
    bool Failed() const;

    QVariant Value(int fField) const;
    QString Text(int fField) const { return Value(fField).toString(); }
    int Int(int fField) const { return Value(fField).toInt(); }
    QVariantList Row() const;

private:
    std::weak_ptr<TStatementDriver> oDriver; // owned by the connection, which must outlive the engine's handles
};

} // namespace quorlin
