#pragma once

#include "foundation/UMyText.h"
#include "foundation/UMyXMLClass.h"

#include <QList>

namespace quorlin {

/// A list of records that is stored as a block of one-line ROW elements, with the data in their attributes.
template <typename TRecord>
class TListObjRoot
{
public:
    virtual ~TListObjRoot() = default;

    QList<TRecord> Items;
    QString AppName = ProductName;

    qsizetype Count() const { return Items.size(); }
    void Clear() { Items.clear(); }

    /// The row of one record.
    virtual QString Line(qsizetype fIndex) const = 0;

    /// All rows, each followed by CR LF.
    QString Lines() const
    {
        QString rows;
        for (qsizetype index = 0; index < Count(); ++index)
            rows += Line(index) + CRLF;
        return rows;
    }

    /// Replaces the block of that name in the file by the rows.
    [[nodiscard]] virtual bool UpdateXML(const QString& fFilename, const QString& fBlock) const
    {
        return TXMLIO::UpdateXML(fFilename, fBlock, Lines());
    }

protected:
    /// The attribute names of a row, in order.
    explicit TListObjRoot(QStringList fItemNames) : ItemNames(std::move(fItemNames)) {}

    /// The decoded attribute values of each row at the path, in the given file or else the program's settings file.
    /// Every row has as many values as there are names, so a damaged one does not shift those behind it.
    QList<QStringList> LoadFromXML(const QString& fFilename, const QString& fPath) const
    {
        TXMLIO document(AppName);
        document.SetFilename(fFilename.isEmpty() ? document.Filename() : fFilename);
        QList<QStringList> rows = document.CoreGetValuesAttributes(fPath);
        for (QStringList& row : rows)
            row.resize(ItemNames.size());
        return rows;
    }

    /// A row with one value for each name.
    QString FormatRow(const QStringList& fValues) const
    {
        QString row = "<ROW";
        for (qsizetype index = 0; index < ItemNames.size(); ++index) {
            const QString value = TXMLIO::EncodeSpecialChar(TXMLIO::WithoutForbiddenChars(fValues.value(index)), true);
            row += ' ' + ItemNames[index] + "=\"" + value + '"';
        }
        return row + "/>";
    }

    QStringList ItemNames;
};

} // namespace quorlin
