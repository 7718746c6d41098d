/*
 * Builds pieces of SQL as text and reads small datasets. Text values get their quotes in
 * QuotedStr, while table and column names go in as given. LikePattern serves both kinds of search:
 * SearchTextToLikePattern with its anchors, and SearchCondition, which BuildPickListSelect puts
 * behind a column.
 */
#include "library/database/UGenSQL.h"

#include "foundation/UIntegerListClass.h"

namespace quorlin {

namespace {

QString Literal(const QVariant& fValue, TFieldType fType)
{
    // NULL and empty values both end as NULL, but a text of spaces is kept, unlike in SQLString.
    if (fValue.toString().isEmpty())
        return "NULL";
    switch (fType) {
    case TFieldType::Text:
        return QuotedStr(fValue.toString());
    case TFieldType::Integer:
        return QString::number(fValue.toLongLong());
    case TFieldType::Real:
        return SQLFloat(fValue, 5);
    case TFieldType::DateTime:
        return SQLDate(fValue.toDateTime());
    default:
        return "NULL";
    }
}

/// Only "*" is a wildcard for the user; the engine's own are text.
QString LikePattern(QString fPattern)
{
    const bool needsEscape = fPattern.contains('%') || fPattern.contains('_');
    // "!" is doubled first, or the marks added for "%" and "_" would be doubled as well. "*" turns
    // into "%" last, so that it stays a wildcard: 50%* becomes '50!%%' ESCAPE '!'.
    if (needsEscape)
        fPattern.replace('!', "!!").replace('%', "!%").replace('_', "!_");
    return QuotedStr(fPattern.replace('*', '%')) + (needsEscape ? " ESCAPE '!'" : "");
}

} // namespace

QString QuotedStr(const QString& fText)
{
    // A zero would end the statement inside the literal.
    return '\'' + QString(fText).remove(QChar(0)).replace('\'', "''") + '\'';
}

QString SQLString(const QString& fText)
{
    return fText.trimmed().isEmpty() ? "NULL" : QuotedStr(fText);
}

QString SQLDate(const QDateTime& fDate)
{
    return fDate.isValid() ? QuotedStr(fDate.date().toString(Qt::ISODate)) : "NULL";
}

QString SQLTranslateTrue(QString fSql)
{
    return fSql.replace("<True>", SQLTRUE, Qt::CaseInsensitive);
}

QString SQLTranslateFalse(QString fSql)
{
    return fSql.replace("<False>", SQLFALSE, Qt::CaseInsensitive);
}

QString SQLFloat(const QVariant& fValue, int fDecimals)
{
    return fValue.isNull() ? "null" : QString::number(fValue.toDouble(), 'f', fDecimals);
}

QString SQLFloat(const QString& fText, const QLocale& fLocale)
{
    // Group separators must go before the decimal point is changed. In a German locale "1.234,5"
    // becomes "1234,5" and then "1234.5"; the other way round, the new point would be removed too.
    const QString text = fText.trimmed().remove(fLocale.groupSeparator()).replace(fLocale.decimalPoint(), ".");
    static const QRegularExpression number(R"(^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$)");
    // The text itself goes into the SQL, so it has to match the number pattern from end to end.
    return text.contains(number) ? text : "0";
}

QStringList SQLListRecordvalues(const TDataset& fRecord)
{
    const QList<TFieldDef>& fields = fRecord.Fields();
    QStringList lines;
    // The last value closes the bracket that CreateInsertHeader leaves open.
    for (int field = 0; field < fields.size(); ++field)
        lines << Literal(fRecord.Value(field), fields[field].Type) + (field + 1 < fields.size() ? ',' : ')');
    return lines;
}

QVariant NullIfBlank(const QString& fText)
{
    return QStringView(fText).trimmed().isEmpty() ? QVariant() : QVariant(fText);
}

QString SQLInList(const QString& fField, const QList<int>& fKeys)
{
    constexpr qsizetype maxListLength = 1500; // Firebird's limit
    TIntegerList keys(fKeys.begin(), fKeys.end());
    // An empty IN list is no valid SQL, hence a condition that is false for every row.
    if (keys.size() <= maxListLength)
        return keys.isEmpty() ? "(1 = 0)" : '(' + fField + " IN (" + keys.StringValue() + "))";

    // Compiling IN lists of 100,000 keys takes the engine minutes. A key is found faster in a text, behind its range.
    constexpr qsizetype chunkLength = 500;
    // Sorting makes the first and last key of a chunk its bounds and keeps the ranges from
    // overlapping widely.
    std::ranges::sort(keys);
    QStringList chunks;
    for (qsizetype first = 0; first < keys.size(); first += chunkLength) {
        const TIntegerList chunk(keys.begin() + first, keys.begin() + std::min(first + chunkLength, keys.size()));
        // The commas around both sides keep key 12 from being found inside 112. 1,501 keys give
        // four chunks, the last with a single key.
        chunks << QString("%1 BETWEEN %2 AND %3 AND POSITION(',' || %1 || ',', ',%4,') > 0")
                      .arg(fField)
                      .arg(chunk.first())
                      .arg(chunk.last())
                      .arg(chunk.StringValue());
    }
    return '(' + chunks.join(" OR ") + ')';
}

QString SearchTextToLikePattern(const QString& fText)
{
    if (fText.trimmed().isEmpty())
        return {};
    // "bach" gives '%bach%', ">bach" gives 'bach%', "bach<" gives '%bach' and ">bach<" gives
    // 'bach'.
    const QString pattern = fText.startsWith('>') ? fText.mid(1) : '*' + fText;
    return LikePattern(pattern.endsWith('<') ? pattern.chopped(1) : pattern + '*');
}

QString SearchCondition(const QString& fText, QChar fCaseMode)
{
    const QChar mode = fCaseMode.toUpper();
    QString text = mode == 'L' ? fText.toLower() : mode == 'U' ? fText.toUpper() : fText;
    if (!text.contains('*'))
        return " starting " + QuotedStr(text);
    // The pattern below adds its own "*" at both ends, so "so*" gives '%so%' and not a doubled
    // wildcard.
    if (text.endsWith('*'))
        text.chop(1);
    return " like " + LikePattern('*' + text + '*');
}

QString BuildPickListSelect(const QString& fSearch, const QString& fTable, const QString& fColumn, bool fDistinct,
                            bool fOrder, QChar fCaseMode, bool fCollate)
{
    QString sql =
        QString("Select %1 %2 from %3 where %2 is not null").arg(fDistinct ? "DISTINCT" : "", fColumn, fTable);
    if (!fSearch.isEmpty()) {
        const QChar mode = fCaseMode.toUpper();
        const QString column = fColumn + (fCollate ? DictionaryOrder : QString());
        // The column gets the same case change that SearchCondition gives the text, or the two
        // could not match: mode 'U' with "ba" compares UPPER(column) with 'BA'.
        const QString compared = mode == 'L'   ? "LOWER(" + column + ')'
                                 : mode == 'U' ? "UPPER(" + column + ')'
                                               : fColumn;
        sql += " AND " + compared + ' ' + SearchCondition(fSearch, mode);
    }
    return fOrder ? sql + " ORDER BY " + fColumn + DictionaryOrder : sql;
}

QString DictionaryKey(const QString& fColumn)
{
    constexpr int keyedLetters = 64;
    return QString("LEFT(%1, %2)").arg(fColumn).arg(keyedLetters) + DictionaryOrder;
}

bool OpenDatasetIfClosed(TDataset& fDataset)
{
    return fDataset.IsOpen() || fDataset.Open();
}

bool DatasetHasRecords(TDataset* fDataset)
{
    // A null pointer and a dataset that fails to open both count as having no records.
    return fDataset && OpenDatasetIfClosed(*fDataset) && !fDataset->IsEmpty();
}

QStringList DatasetColumnToStrings(const TDataset& fDataset)
{
    QStringList texts;
    for (int row = 0; fDataset.HasRow(row); ++row)
        texts << fDataset.ValueAt(row, 0).toString().trimmed();
    return texts;
}

QStringList FillaList(const TDataset& fDataset)
{
    QStringList texts;
    // Reads by row number, so the dataset's current row stays where it is.
    for (int row = fDataset.CurrentRow(); fDataset.HasRow(row); ++row)
        texts << fDataset.ValueAt(row, 0).toString();
    return texts;
}

QString TruncateText(int fLength, const QString& fText)
{
    // The size counts UTF-16 units, which are at least as many as the characters, so a text that
    // passes here is short enough.
    if (fLength <= 0 || fText.size() <= fLength)
        return fText;
    qsizetype end = 0;
    // A surrogate pair counts as one character and is not split: a limit of 2 on "a", a pair and
    // "b" keeps three of the four units.
    for (int count = 0; count < fLength && end < fText.size(); ++count)
        end += fText[end].isHighSurrogate() ? 2 : 1;
    return fText.left(end);
}

} // namespace quorlin
