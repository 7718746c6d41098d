// Pieces of SQL text, for the conditions that windows put together, and small dataset routines.
#pragma once

#include "platform/dataset/UDatasetClass.h"

#include <QDateTime>

namespace quorlin {

// Literals

/// In single quotes, with inner ones doubled.
QString QuotedStr(const QString& fText);
/// The same, but NULL for a blank text.
QString SQLString(const QString& fText);
/// The day alone; NULL for no date.
QString SQLDate(const QDateTime& fDate);
inline const QString SQLTRUE = QStringLiteral("1");
inline const QString SQLFALSE = QStringLiteral("0");
inline QString SQLBool(bool fValue)
{
    return fValue ? SQLTRUE : SQLFALSE;
}
/// Replace "<True>" and "<False>".
QString SQLTranslateTrue(QString fSql);
QString SQLTranslateFalse(QString fSql);
QString SQLFloat(const QVariant& fValue, int fDecimals);
/// From a number as the user's locale writes it; "0" for what is no number.
QString SQLFloat(const QString& fText, const QLocale& fLocale = {});
/// The current row as the lines of a VALUES list.
QStringList SQLListRecordvalues(const TDataset& fRecord);

/// For a parameter: NULL in place of a blank text.
QVariant NullIfBlank(const QString& fText);
/// "The field is one of these keys", for any number of them; never true for none.
QString SQLInList(const QString& fField, const QList<int>& fKeys);

// Searching

/// All that follows LIKE: ">" anchors the text at the start, "<" at the end, and "*" stands for anything.
QString SearchTextToLikePattern(const QString& fText);
/// "Starts with the text", or with a "*" in it "contains the text". Case mode 'L' or 'U' changes the text's case.
QString SearchCondition(const QString& fText, QChar fCaseMode = {});
QString BuildPickListSelect(const QString& fSearch, const QString& fTable, const QString& fColumn, bool fDistinct,
                            bool fOrder, QChar fCaseMode, bool fCollate);
/// Behind a text in ORDER BY, this sorts as a dictionary does.
inline const QString DictionaryOrder = QStringLiteral(" COLLATE UNICODE_CI_AI");
/// What a flat table's dictionary index holds of each name, and so the order that reads the table through it: the
/// name's start only. The engine refuses a key over a quarter of a page, and the dictionary order spells some letters
/// out at length (one ligature as 18 letters), so that the key of a long name of them failed its insert, and with it
/// the transaction of a whole scan. Names that share their first 64 letters come in the order they were added.
QString DictionaryKey(const QString& fColumn);

// Datasets

bool OpenDatasetIfClosed(TDataset& fDataset);
inline void CloseDatasetIfOpen(TDataset& fDataset)
{
    fDataset.Close();
}
/// Opens a closed one.
bool DatasetHasRecords(TDataset* fDataset);
/// The trimmed first field of every row.
QStringList DatasetColumnToStrings(const TDataset& fDataset);
/// The first field, from the current row on.
QStringList FillaList(const TDataset& fDataset);

/// At most so many characters, counted as the database does; 0 or less means no limit.
QString TruncateText(int fLength, const QString& fText);

} // namespace quorlin
