/*
 * Runs one category of the library as a table of names and keys: it lists rows for panels, finds
 * the titles of a chosen row and keeps the rows in step with TITLES. A selection goes through
 * TitlesWhereSQL into SelectionSQL, which the file and folder searches share. During upkeep KeyFor
 * turns a name into its key, from the table or the remembered names, and calls Insert for a new
 * one. Replacing all rows takes three steps in order: Rebuild, the caller's commit, FinishRebuild.
 */
#include "library/tables/ULookupDBClass.h"

#include "foundation/UDMTrans.h"
#include "library/database/UGenSQL.h"
#include "library/tables/UTitlePaths.h"
#include "platform/desktop/ULongOperationClass.h"

namespace quorlin {

TDBLookup::TDBLookup(TDBFirebirdIBDAC& fDBobj, const TLibraryFeedback& fFeedback, TEnumTags fTag)
    : TCustomAudioDBObjects(fDBobj, fFeedback, LookupTableName(fTag)), Tag(fTag),
      IndexOfField(fTag == etInstruments ? "INSTRUMENT" : TitleColumn(fTag))
{}

QString TDBLookup::SelectAllSQL(const QString& fPrefix) const
{
    return SelectAllNoOrder(fPrefix) + " ORDER BY " + DictionaryKey(fPrefix + '.' + IndexOfField);
}

QString TDBLookup::JoinToTitlesSQL() const
{
    return "INNER JOIN TITLES T ON (T." + TitleKeyColumn(Tag) + " = P.NDX)";
}

QString TDBLookup::PanelRowsSQL(const QString& fKeys) const
{
    // The LEFT JOIN fixes the order of the join: the engine walks the keys of S and fetches the
    // name for each. S draws its keys from this same table, so each finds its row.
    return QString("SELECT A.NDX, A.%1 FROM %2 LEFT JOIN %3 A ON A.NDX = S.NDX ORDER BY A.%1%4")
        .arg(IndexOfField, fKeys, TableName, DictionaryOrder);
}

QString TDBLookup::SelectPanelSQL(const QString& fConditions) const
{
    if (fConditions.trimmed().isEmpty())
        return SelectAllSQL();
    // Keys are made distinct, not names: those would be sorted at their full width, once for each title.
    return PanelRowsSQL("(SELECT DISTINCT P.NDX FROM " + TableName + " P " + JoinToTitlesSQL() + '\n' + fConditions +
                        ") S");
}

TTitlesCondition TDBLookup::TitlesWhereSQL(const QVariant& fKey, const QVariant& fCaption) const
{
    if (fCaption.toString().isEmpty())
        return {};
    return {QString("(T.%1 = %2)").arg(TitleKeyColumn(Tag)).arg(fKey.toInt())};
}

QString TDBLookup::SelectionSQL(const QVariant& fKey, const QVariant& fCaption) const
{
    // A key given alone serves as its own caption, so 7 passes the check for an empty caption. An
    // empty condition becomes 1 = 0 and selects nothing; left out, it would select every title.
    const TTitlesCondition condition = TitlesWhereSQL(fKey, fCaption.isNull() ? fKey : fCaption);
    return (condition.UseTableJoin ? TitlesTableJoint() : QString()) + " WHERE " +
           (condition.SQL.isEmpty() ? "1 = 0" : condition.SQL);
}

QStringList TDBLookup::FindFilesFromCode(const QVariant& fKey, const QVariant& fCaption) const
{
    return SelectTitleFiles(oDBObj, SelectionSQL(fKey, fCaption));
}

QStringList TDBLookup::FindDirectoriesFromCode(const QVariant& fKey, const QVariant& fCaption) const
{
    return SelectTitleFolders(oDBObj, SelectionSQL(fKey, fCaption));
}

std::optional<TTitleCover> TDBLookup::FindCoverForAnAlbum(int fKey) const
{
    if (!oDBObj.Connected())
        return std::nullopt;
    TStatement title = oDBObj.OpenQuery(
        "SELECT FIRST 1 MD5, PICTUREFILENAME FROM TITLES WHERE " + TitleKeyColumn(Tag) + " = ?", {fKey});
    if (!title.Next())
        return std::nullopt;
    return TTitleCover{title.Text(0), TTitlePaths(oDBObj).Resolve(title.Text(1))};
}

QString TDBLookup::IsBlankSQL() const
{
    return QString("(T.%1 IS NULL OR T.%1 = '')").arg(TitleColumn(Tag));
}

void TDBLookup::CheckMissingMetadata() const
{
    const QString finding = TagCaption(Tag) + ' ' + TDMTrans::strgsisblank();
    // The paths are read to the end before the loop, so this query is no longer open while
    // PumpEvents lets other code run.
    for (const QString& path : SelectTitleFiles(oDBObj, "WHERE " + IsBlankSQL())) {
        oFeedback.ReportError({path, TDMTrans::strgsField() + ' ' + finding, "NULL"});
        oFeedback.ReportLog(path, finding, 3);
        PumpEvents();
        if (oFeedback.IsStopped())
            return;
    }
}

QStringList TDBLookup::NamesIn(const QString& fText)
{
    const QString name = StoredText(ColumnSize(IndexOfField), fText);
    return name.isEmpty() ? QStringList() : QStringList{name};
}

int TDBLookup::IndexOf(const QString& fName) const
{
    // The row of key 0 holds a label, not a value: a title whose text happens to equal that label
    // must not get key 0.
    const QVariant key =
        oDBObj.SelectValue("SELECT NDX FROM " + TableName + " WHERE " + IndexOfField + " = ? AND NDX <> 0", {fName});
    return key.isNull() ? -1 : key.toInt();
}

bool TDBLookup::InsertRow(int fKey, const QString& fName)
{
    return oDBObj.EXECQuery("INSERT INTO " + TableName + " (NDX, " + IndexOfField + ") VALUES (?, ?)", {fKey, fName});
}

int TDBLookup::Insert(const QString& fName)
{
    // A row of more than a name is made from its key; a name alone takes its key from the generator in the statement
    // that writes it.
    if (!IsNameAlone() || GeneratorNdxName.isEmpty()) {
        const int key = GetNextNDXNumber();
        return key > 0 && InsertRow(key, fName) && RowsAdded() ? key : -1;
    }
    const QVariant key =
        oDBObj.SelectValue(QString("INSERT INTO %1 (NDX, %2) VALUES (NEXT VALUE FOR %3, ?) RETURNING NDX")
                               .arg(TableName, IndexOfField, GeneratorNdxName),
                           {fName});
    return key.toInt() > 0 && RowsAdded() ? key.toInt() : -1;
}

namespace {

QString AsCompared(QString fName)
{
    while (fName.endsWith(u' '))
        fName.chop(1);
    return fName;
}

} // namespace

int TDBLookup::KeyFor(const QString& fName)
{
    if (!oKnownKeys) {
        const int known = IndexOf(fName);
        return known < 0 ? Insert(fName) : known;
    }
    const QString compared = AsCompared(fName);
    if (const auto known = oKnownKeys->constFind(compared); known != oKnownKeys->cend())
        return *known;
    // With the names in memory, a miss counts as proof that the row is missing, so the table is
    // not asked before the insert.
    const int key = Insert(fName);
    // A failed insert is not remembered, so the next call with this name tries again.
    if (key >= 0)
        oKnownKeys->insert(compared, key);
    return key;
}

void TDBLookup::RememberNames()
{
    // Dropped first, so that a tree or a failed read leaves KeyFor asking the table.
    oKnownKeys.reset();
    if (IsTree())
        return;
    QHash<QString, int> keys;
    TStatement rows = oDBObj.OpenQuery("SELECT NDX, " + IndexOfField + " FROM " + TableName + " WHERE NDX <> 0");
    while (rows.Next()) {
        // A name found twice keeps its first key, as IndexOf gives it.
        if (const QString name = AsCompared(rows.Text(1)); !rows.Value(1).isNull() && !keys.contains(name))
            keys.insert(name, rows.Int(0));
    }
    // Half a list would make KeyFor insert names that the table already has.
    if (!rows.Failed())
        oKnownKeys = std::move(keys);
}

bool TDBLookup::HoldsExactly(const QMap<int, QString>& fRows) const
{
    TStatement stored = oDBObj.OpenQuery("SELECT NDX, " + IndexOfField + " FROM " + TableName);
    qsizetype count = 0;
    for (; stored.Next(); ++count) {
        const auto wanted = fRows.constFind(stored.Int(0));
        if (stored.Value(0).isNull() || wanted == fRows.cend() || *wanted != stored.Text(1))
            return false;
    }
    // Each stored row has found its match by now, so equal counts mean equal sets: two stored rows
    // against three wanted ones differ here. Row 0 counts too and must be in fRows if the table
    // has it.
    return !stored.Failed() && count == fRows.size();
}

bool TDBLookup::Rebuild(const QMap<int, QString>& fRows)
{
    // What a full scan has just filled is most often already what its titles make of it. A tree's codes depend on
    // the order in which its rows came.
    if (!IsTree() && HoldsExactly(fRows))
        return true;
    // A generator knows no rollback, so until the commit it must stay ahead of both the old keys and the new.
    if (!oDBObj.ResetGenerator(GeneratorNdxName, std::max(GetNextNDXNumber(), fRows.isEmpty() ? 0 : fRows.lastKey())) ||
        !oDBObj.EmptyTable(TableName))
        return false;
    oFeedback.ReportLog(TDMTrans::strgsEmpty() + ' ' + TableName, TDMTrans::strgsDone(), 2);
    for (const auto& [key, name] : fRows.asKeyValueRange()) {
        // By now the old rows are gone, so after a false only a rollback brings them back.
        if (!InsertRow(key, name))
            return false;
        PumpEvents();
    }
    return true;
}

bool TDBLookup::FinishRebuild(int fLastKey)
{
    // Example: Rebuild left the generator at 121, above the old keys, and the highest new key is
    // 80; once the new rows are committed it can go down to 80.
    return oDBObj.ResetGenerator(GeneratorNdxName, fLastKey) && RowsAdded();
}

QString TDBLookup::IsUsedSQL(const QString& fAlias) const
{
    return "EXISTS (SELECT 1 FROM TITLES U WHERE U." + TitleKeyColumn(Tag) + " = " + fAlias + ".NDX)";
}

bool TDBLookup::DeleteStray()
{
    // EXISTS is never NULL, so NOT holds for exactly the unused rows, even where titles have NULL
    // keys. The label row goes as well when no title has key 0.
    return oDBObj.EXECQuery("DELETE FROM " + TableName + " A WHERE NOT " + IsUsedSQL("A"));
}

bool TDBLookup::HaveEmpty()
{
    const QString key = TitleKeyColumn(Tag);
    oDBObj.EXECQuery(QString("UPDATE TITLES T SET %1 = 0 WHERE %2 AND (%1 IS NULL OR %1 > 0)").arg(key, IsBlankSQL()));
    return oDBObj.HasRows("SELECT 1 FROM TITLES WHERE " + key + " = 0");
}

bool TDBLookup::AddEmptyLabel(const QString& fLabel)
{
    // Without MATCHING the engine goes by the primary key, so a second call renames row 0 instead
    // of adding another.
    return oDBObj.EXECQuery("UPDATE OR INSERT INTO " + TableName + " (NDX, " + IndexOfField + ") VALUES (0, ?)",
                            {LabelText(fLabel)});
}

} // namespace quorlin
