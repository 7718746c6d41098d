#pragma once

#include <QVariant>

namespace quorlin {

/// One row in one allocation. As a list of variants, 100,000 titles would take five times the memory.
class TPackedRow
{
public:
    explicit TPackedRow(const QVariantList& fValues);

    /// NULL for a field that the row lacks.
    QVariant Value(int fField) const;

private:
    QByteArray oBytes; // for each value: its kind, then for most kinds a length and as many bytes
};

} // namespace quorlin
