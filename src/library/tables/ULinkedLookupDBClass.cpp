/*
 * Handles lookup tables whose names relate to titles through a separate link table, so that one
 * title can have several names. A tag's text is split into names, each name gets a key, and
 * RefreshColumn replaces the links of the given titles and then drops names that lost their last
 * link. The album artists add their own title condition, panel rows and a scan over the whole
 * table.
 */
#include "library/tables/ULinkedLookupDBClass.h"

#include "foundation/UMyText.h"
#include "library/database/UGenSQL.h"
#include "platform/desktop/ULongOperationClass.h"

namespace quorlin {

// The base is constructed first, so IndexOfField is ready to name the link table.
TDBLinkedLookup::TDBLinkedLookup(TDBFirebirdIBDAC& fDBobj, const TLibraryFeedback& fFeedback, TEnumTags fTag,
                                 QString fSeparators)
    : TDBLookup(fDBobj, fFeedback, fTag), Links(fDBobj, fFeedback, IndexOfField + "_TITLES", TKeys::Given),
      oSeparators(std::move(fSeparators))
{}

// Each separator becomes a line break, and the base then parses each line. With ';' and '/' as
// separators, "Violin;Piano/Violin" gives Violin and Piano: duplicates go at the end, over all
// lines, so that RefreshColumn links a title to a name once.
QStringList TDBLinkedLookup::NamesIn(const QString& fText)
{
    QString text = ToEditorLineBreaks(fText);
    for (const QChar separator : std::as_const(oSeparators))
        text.replace(separator, '\n');
    QStringList names;
    for (const QString& line : text.split('\n'))
        names << TDBLookup::NamesIn(line);
    names.removeDuplicates();
    return names;
}

QString TDBLinkedLookup::JoinToTitlesSQL() const
{
    return "INNER JOIN " + Links.TableName + " PL ON (PL." + LinkColumn() +
           " = P.NDX) INNER JOIN TITLES T ON (PL.TITLENDX = T.NDX)";
}

QString TDBLinkedLookup::IsUsedSQL(const QString& fAlias) const
{
    // With the order, the engine stops at the first link instead of collecting them all.
    return QString("EXISTS (SELECT 1 FROM %1 U WHERE U.%2 = %3.NDX ORDER BY U.%2)")
        .arg(Links.TableName, LinkColumn(), fAlias);
}

bool TDBLinkedLookup::Link(int fNameKey, int fTitleKey)
{
    return oDBObj.EXECQuery("INSERT INTO " + Links.TableName + " (" + LinkColumn() + ", TITLENDX) VALUES (?, ?)",
                            {fNameKey, fTitleKey});
}

// Removes the titles' old links, adds the new ones and then checks the names that were dropped. If
// titles had keys 3 and 5 and the new text gives 5 and 8, only 3 is left in formerKeys to be
// checked. Each failure returns before the commit.
bool TDBLinkedLookup::RefreshColumn(const QString& fNewValue, const QList<int>& fTitleKeys,
                                    const std::function<int(const QString&)>& fKeyOf)
{
    const auto statements = oDBObj.KeepStatements();
    TTransaction transaction = oDBObj.Transaction();
    const QString ofTitle = " FROM " + Links.TableName + " WHERE TITLENDX = ?";
    QSet<int> formerKeys;
    for (const int title : fTitleKeys) {
        // The keys must be read before the links are deleted, as they are the only record of which
        // names may have become unused.
        const QList<int> keys = oDBObj.SelectKeys("SELECT " + LinkColumn() + ofTitle, {title});
        formerKeys.unite({keys.begin(), keys.end()});
        if (!keys.isEmpty() && !oDBObj.EXECQuery("DELETE" + ofTitle, {title}))
            return false;
    }

    // Without titles no name is looked up, so none is created that nothing would link to.
    for (const QString& name : fTitleKeys.isEmpty() ? QStringList() : NamesIn(fNewValue)) {
        // A negative key means that the name could not be found or added. fKeyOf, if given,
        // replaces KeyFor.
        const int key = fKeyOf ? fKeyOf(name) : KeyFor(name);
        if (key < 0 || !std::ranges::all_of(fTitleKeys, [&](int fTitle) { return Link(key, fTitle); }))
            return false;
        formerKeys.remove(key);
    }
    // The check must follow the linking, because IsUsedSQL looks at the links as they now stand.
    return (formerKeys.isEmpty() || DeleteIfStray(formerKeys)) && transaction.Commit();
}

// The test is part of the DELETE, so a name that other titles still use stays and counts as
// success.
bool TDBLinkedLookup::DeleteIfStray(const QSet<int>& fKeys)
{
    return std::ranges::all_of(fKeys, [this](int fKey) {
        return oDBObj.EXECQuery("DELETE FROM " + TableName + " A WHERE A.NDX = ? AND NOT " + IsUsedSQL("A"), {fKey});
    });
}

// Links titles with a blank value to key 0. NOT EXISTS skips those already linked, so it can run
// again. The result tells whether any link to 0 exists, not whether the insert did something.
bool TDBLinkedLookup::HaveEmpty()
{
    oDBObj.EXECQuery(QString("INSERT INTO %1 (%2, TITLENDX) SELECT 0, T.NDX FROM TITLES T WHERE %3"
                             " AND NOT EXISTS (SELECT 1 FROM %1 L WHERE L.%2 = 0 AND L.TITLENDX = T.NDX)")
                         .arg(Links.TableName, LinkColumn(), IsBlankSQL()));
    return oDBObj.HasRows("SELECT 1 FROM " + Links.TableName + " WHERE " + LinkColumn() + " = 0");
}

TTitlesCondition TAlbumArtists::TitlesWhereSQL(const QVariant& fKey, const QVariant&) const
{
    // An empty key has to be caught here, because toInt would turn it into 0, the key for titles
    // without a value.
    if (fKey.toString().isEmpty())
        return {};
    return {QString("(AAT.ALBUMARTISTNDX=%1)").arg(fKey.toInt()), true};
}

QString TAlbumArtists::PanelRowsSQL(const QString& fKeys) const
{
    return "SELECT A.ALBUMARTIST, A.NDX FROM " + fKeys +
           " LEFT JOIN ALBUMARTISTS A ON A.NDX = S.NDX ORDER BY A.ALBUMARTIST" + DictionaryOrder;
}

void TAlbumArtists::Scan(const std::function<void(int, const QString&)>& fCallback) const
{
    // The callback relies on the key being the first column and the name the second. Events are
    // handled after each row while the query is still open, so other handlers can run in the
    // middle of a scan.
    for (TStatement rows = oDBObj.OpenQuery(SelectAllSQL("AA")); rows.Next(); PumpEvents())
        fCallback(rows.Int(0), rows.Text(1));
}

QString TAlbumArtists::SQlPickFromEditForm(const QString& fSearch)
{
    // The collation UNICODE_CI_AI compares without regard to case or accents.
    return "Select albumartist from albumartists where lower(albumartist collate UNICODE_CI_AI)" +
           SearchCondition(fSearch, 'L');
}

} // namespace quorlin
