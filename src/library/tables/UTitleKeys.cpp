#include "library/tables/UTitleKeys.h"

#include "library/database/UDBFirebirdClass.h"
#include "library/tables/UTitleColumns.h"
#include "platform/dataset/USqlText.h"

#include <QScopedValueRollback>

namespace quorlin {

namespace {

/// The columns that are no key of a lookup, with their types in TITLES.
const QList<std::pair<QString, QString>>& TextColumns()
{
    static const QList<std::pair<QString, QString>> columns{
        {"GENRE", "VARCHAR(255)"}, {"RATING", "VARCHAR(16)"}, {"MD5", "VARCHAR(32) CHARACTER SET ASCII"}};
    return columns;
}

/// Only the kinds of the usual panels, the rating and the genre: each index is upkeep for every title written.
const QStringList& IndexedColumns()
{
    static const QStringList columns{TitleKeyColumn(etArtist),
                                     TitleKeyColumn(etAlbum),
                                     TitleKeyColumn(etGenre),
                                     TitleKeyColumn(etComposer),
                                     TitleKeyColumn(etComposition),
                                     TitleKeyColumn(etEpoque),
                                     "GENRE",
                                     "RATING"};
    return columns;
}

QString IndexOf(const QString& fColumn)
{
    return TTitleKeys::TableName + '_' + fColumn;
}

QString Joined(const QString& fPattern, const QStringList& fColumns, const QString& fSeparator)
{
    QStringList parts;
    for (const QString& column : fColumns)
        parts << QString(fPattern).replace("%c", column);
    return parts.join(fSeparator);
}

} // namespace

const QStringList& TTitleKeys::Columns()
{
    static const QStringList columns = [] {
        QStringList names{"NDX"};
        for (const TEnumTags tag : KeyedKinds)
            names << TitleKeyColumn(tag);
        for (const auto& [name, type] : TextColumns())
            names << name;
        return names;
    }();
    return columns;
}

bool TTitleKeys::IsReady() const
{
    return !oReadyIn.isEmpty() && oReadyIn == oDBobj.ConnectedDatabaseName() &&
           oDBobj.HasRows("SELECT 1 FROM REVISIONS WHERE VNAME = ?", {FilledMark});
}

bool TTitleKeys::Suspend()
{
    if (!IsReady())
        return false;
    TTransaction transaction = oDBobj.Transaction();
    if (!oDBobj.EXECQuery("DELETE FROM REVISIONS WHERE VNAME = ?", {FilledMark}) ||
        !oDBobj.EXECQuery("ALTER TRIGGER " + TriggerName + " INACTIVE") || !transaction.Commit())
        return false;
    // Every row is written anew at the end: an index built then in one pass costs a fraction of its entries made one
    // by one. Where another program uses an index just now, it stays in force.
    SetIndexesActive(false);
    return true;
}

void TTitleKeys::SetIndexesActive(bool fOn)
{
    const QStringList switched = oDBobj.SelectTexts(
        "SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME = ? AND COALESCE(RDB$INDEX_INACTIVE, 0) = ?",
        {TableName, fOn ? 1 : 0});
    const QScopedValueRollback<TMethod1String> quiet(oDBobj.Connection().CB_Error, [](const QString&) {});
    // Only the keys' indexes rest: the engine sorts the keys of a new index at their full declared width, a kilobyte
    // for each genre, which would take more memory than the rest of a scan.
    for (const QString& column : IndexedColumns()) {
        if (const QString index = IndexOf(column); (fOn || column.endsWith("NDX")) && switched.contains(index))
            oDBobj.ActivateIndex(index, fOn);
    }
}

bool TTitleKeys::IsFilled() const
{
    return oDBobj.TableExist("REVISIONS") && oDBobj.TableExist(TableName) &&
           oDBobj.HasRows("SELECT 1 FROM REVISIONS WHERE VNAME = ?", {FilledMark});
}

bool TTitleKeys::Prepare()
{
    oReadyIn.clear();
    if (!oDBobj.Connected() || (!IsFilled() && !(Create() && Fill())))
        return false;
    // Also those that a scan cut short left inactive; the queries are right without them, only slower.
    SetIndexesActive(true);
    oReadyIn = oDBobj.ConnectedDatabaseName();
    return true;
}

bool TTitleKeys::Create()
{
    // Each part is made when missing, so that an attempt cut short is completed by the next.
    if (!oDBobj.TableExist(TableName)) {
        QStringList columns{"NDX INTEGER NOT NULL CONSTRAINT PK_" + TableName + " PRIMARY KEY"};
        for (const TEnumTags tag : KeyedKinds)
            columns << TitleKeyColumn(tag) + " INTEGER";
        for (const auto& [name, type] : TextColumns())
            columns << name + ' ' + type;
        if (!oDBobj.EXECQuery("CREATE TABLE " + TableName + " (" + columns.join(", ") + ')'))
            return false;
    }
    const QStringList indexes = oDBobj.ListIdexes(TableName);
    for (const QString& column : IndexedColumns()) {
        const QString index = IndexOf(column);
        if (!indexes.contains(index) &&
            !oDBobj.EXECQuery("CREATE INDEX " + index + " ON " + TableName + " (" + column + ')'))
            return false;
    }
    const QStringList values = Columns().mid(1);
    return oDBobj.EXECQuery("CREATE OR ALTER TRIGGER " + TriggerName +
                            " FOR TITLES ACTIVE AFTER INSERT OR UPDATE OR DELETE AS\n"
                            "BEGIN\n"
                            "    IF (DELETING OR (UPDATING AND NEW.NDX IS DISTINCT FROM OLD.NDX)) THEN\n"
                            "        DELETE FROM " +
                            TableName +
                            " WHERE NDX = OLD.NDX;\n"
                            "    IF (INSERTING OR (UPDATING AND (" +
                            Joined("NEW.%c IS DISTINCT FROM OLD.%c", Columns(), " OR ") +
                            "))) THEN\n"
                            "        UPDATE OR INSERT INTO " +
                            TableName + " (" + Columns().join(", ") + ") VALUES (" + Joined("NEW.%c", Columns(), ", ") +
                            ") MATCHING (NDX);\n"
                            "END");
}

bool TTitleKeys::Fill()
{
    // The trigger is in force before the copy starts, so no title written meanwhile is missed.
    const QString columns = Columns().join(", ");
    TTransaction transaction = oDBobj.Transaction();
    return oDBobj.EXECQuery("DELETE FROM " + TableName) &&
           oDBobj.EXECQuery("INSERT INTO " + TableName + " (" + columns + ") SELECT " + columns + " FROM TITLES") &&
           oDBobj.EXECQuery("UPDATE OR INSERT INTO REVISIONS (VNAME, REVVAL) VALUES (?, '1') MATCHING (VNAME)",
                            {FilledMark}) &&
           transaction.Commit();
}

QString TTitleKeys::Narrowed(const QString& fSql) const
{
    if (!IsReady())
        return fSql;
    const std::optional<QString> narrowed = ThroughNarrowTable(fSql, "TITLES", "T", TableName, Columns());
    // A column named without its table might be one that the twin lacks: then TITLES is read.
    return narrowed && oDBobj.Connection().TryPrepare(*narrowed).IsPrepared() ? *narrowed : fSql;
}

} // namespace quorlin
