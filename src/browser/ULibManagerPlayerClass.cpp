#include "browser/ULibManagerPlayerClass.h"

#include "browser/UCategoryKinds.h"
#include "foundation/UMyText.h"

namespace quorlin {

namespace {

/// A condition of its own, which an AND around it cannot split.
QString Enclosed(const QString& fCondition)
{
    return '(' + fCondition + ')';
}

} // namespace

TLibManagerPlayer::TLibManagerPlayer(TDBFirebirdIBDAC& fDBobj) : TLibManager(fDBobj)
{
    // Sorting 100,000 wide rows is slow; only their keys are sorted.
    Titles().MasterDataset().SortKeysOnly("TITLES T", "T.NDX");
}

// The library is remembered only after a successful measurement, so a failed one is tried again on
// the next call.
void TLibManagerPlayer::MeasureIndexesOnce()
{
    if (oMeasuredLibrary != LastConnectedDB() && RefreshIndexStatistics())
        oMeasuredLibrary = LastConnectedDB();
}

void TLibManagerPlayer::ClearInputs()
{
    Panels.clear();
    SelectedKeyValues.clear();
    SelectedValues.clear();
}

void TLibManagerPlayer::PanelSelected(bool fSelected, TEnumTags fTag)
{
    oIsSelected = fSelected;
    oSelectedPanelTag = fTag;
}

// Fills three lists parallel to Panels. A panel without a table still gets an empty entry, so that
// one index means the same panel in all of them. A missing key or value reads as null, that is, as
// no pick.
void TLibManagerPlayer::BuildConditions()
{
    oWhereConditions.clear();
    oTITLESTableJoints.clear();
    oUseTableJoint.clear();
    for (qsizetype index = 0; index < Panels.size(); ++index) {
        const TDBLookup* table = TableForTag(Panels[index]);
        const TTitlesCondition condition =
            table ? table->TitlesWhereSQL(SelectedKeyValues.value(index), SelectedValues.value(index))
                  : TTitlesCondition();
        oWhereConditions << condition.SQL;
        oTITLESTableJoints << (table ? table->TitlesTableJoint() : QString());
        oUseTableJoint << condition.UseTableJoin;
    }
}

bool TLibManagerPlayer::BuildTitleSQL()
{
    TitleSQL = {Titles().SelectAllNoOrder("T")};
    for (qsizetype index = 0; index < oTITLESTableJoints.size(); ++index)
        if (oUseTableJoint[index])
            TitleSQL << oTITLESTableJoints[index];
    QStringList conditions;
    for (const QString& condition : std::as_const(oWhereConditions))
        if (!condition.isEmpty())
            conditions << condition;
    if (!conditions.isEmpty()) {
        TitleSQL << "WHERE";
        // Each condition but the last carries the AND at its end: two of them give the lines
        // "WHERE", "a AND" and "b".
        for (qsizetype index = 0; index < conditions.size(); ++index)
            TitleSQL << conditions[index] + (index + 1 < conditions.size() ? " AND" : "");
    }
    // With picks, the search buffer becomes one more condition. Without any, the search's own
    // query takes the place of the whole statement.
    if (FilteringMode()) {
        if (!conditions.isEmpty())
            TitleSQL << "AND EXISTS(SELECT Z.TITLESNDX FROM SBUFFER Z WHERE Z.TITLESNDX = T.NDX)";
        else
            TitleSQL = SplitToStrings(Titles().PrepareSQLFromSearch2(), CRLF, false, false);
    }
    TDataset& titles = Titles().MasterDataset();
    titles.SetSQL(TitlesStatement());
    // A rating or newest-entries condition outlives its own query, so that later picks narrow
    // within it. It goes to the dataset and not into TitleSQL; ConditionsText adds it for the
    // panels.
    if (oOTHERConditions)
        titles.AddWhere(Enclosed(oOtherConditionsSQL));
    return titles.Open();
}

QString TLibManagerPlayer::TitlesStatement() const
{
    // Only a join in use on a linked kind can list a title more than once; other queries run as
    // they are.
    bool multiplies = false;
    for (qsizetype index = 0; index < oUseTableJoint.size(); ++index)
        multiplies = multiplies || (oUseTableJoint[index] && LinkedKinds.Contains(Panels.value(index)));
    if (!multiplies || TitleSQL.size() < 2)
        return TitleSQL.join(CRLF);
    // A title with two instruments of a picked branch meets the joins twice, but is listed once.
    QString statement = TitleSQL.first();
    // The inner query collects each key once, and the outer one fetches the rows: "SELECT ... FROM
    // TITLES T" becomes "SELECT ... FROM (SELECT DISTINCT T.NDX ...) PICKS INNER JOIN TITLES T".
    // The outer table keeps the alias T, so the column list and a condition added later still fit.
    // The last match is replaced, which leaves the column list before it alone.
    const QString from = " FROM TITLES T";
    return statement.replace(statement.lastIndexOf(from), from.size(),
                             " FROM (SELECT DISTINCT T.NDX AS PICKED FROM TITLES T" + CRLF +
                                 TitleSQL.mid(1).join(CRLF) + ") PICKS INNER JOIN TITLES T ON (T.NDX = PICKS.PICKED)");
}

QString TLibManagerPlayer::ConditionsText() const
{
    QString text;
    for (qsizetype line = 1; line < TitleSQL.size(); ++line)
        text += TitleSQL[line] + CRLF;
    if (oOTHERConditions)
        text += " AND " + Enclosed(oOtherConditionsSQL);
    return text;
}

void TLibManagerPlayer::RequeryPanel(TEnumTags fTag, const QString& fConditions)
{
    TDBLookup* table = TableForTag(fTag);
    if (!table || !IsCategoryTag(fTag))
        return;
    // One panel that fails keeps its rows; the others go on.
    if (table->PrepareMasterDataset(Titles().Keys().Narrowed(table->SelectPanelSQL(fConditions)), true) &&
        Call_BackDisplayPanels)
        Call_BackDisplayPanels(fTag);
}

void TLibManagerPlayer::RequeryPanelsFrom(qsizetype fFirst)
{
    // Built once, since all panels of a run are narrowed by the same text.
    const QString conditions = ConditionsText();
    for (qsizetype index = std::max<qsizetype>(fFirst, 0); index < Panels.size(); ++index)
        RequeryPanel(Panels[index], conditions);
}

// The panels are requeried even when the titles fail to open; the result tells about the titles
// alone.
bool TLibManagerPlayer::RequeryAllData()
{
    const bool opened = RequeryTitles();
    RequeryPanelsAfterPick();
    return opened;
}

bool TLibManagerPlayer::RequeryTitles()
{
    BuildConditions();
    return BuildTitleSQL();
}

// With artists, genres and albums shown, a pick among genres has index 1, so only albums are
// requeried. A tag that is not among the panels gives -1, and so all of them from 0.
void TLibManagerPlayer::RequeryPanelsAfterPick()
{
    // The picked panel and those before it keep their lists.
    RequeryPanelsFrom(Panels.indexOf(oSelectedPanelTag) + 1);
}

// Uses TitleSQL as it was last built; picks set since then count only after RequeryTitles.
void TLibManagerPlayer::FixedSearchPanel(TEnumTags fTag)
{
    RequeryPanel(fTag, ConditionsText());
}

bool TLibManagerPlayer::ReplaceTitleQuery(bool fOtherConditions, const std::function<QString()>& fBuild, bool fOpen)
{
    const bool prepared = ShowReplacingQuery(fOtherConditions, fBuild,
                                             [&] { return Titles().PrepareMasterDataset(TitleSQL.join(CRLF), fOpen); });
    RequeryPanelsOfReplacingQuery();
    return prepared;
}

// The order matters: the old state is cleared, fBuild leaves its query in SQLFromSearch, that is
// copied to TitleSQL, and only then does fOpen run, because it reads TitleSQL. The text that
// fBuild returns is kept only with fOtherConditions, as the condition for later picks.
// CB_TitlesReady is called before any panel is requeried, and only if the titles were prepared.
bool TLibManagerPlayer::ShowReplacingQuery(bool fOtherConditions, const std::function<QString()>& fBuild,
                                           const std::function<bool()>& fOpen)
{
    oOTHERConditions = fOtherConditions;
    oWhereConditions.clear();
    oTITLESTableJoints.clear();
    oUseTableJoint.clear();
    TitleSQL.clear();
    if (fOtherConditions)
        oOtherConditionsSQL.clear();
    const QString other = fBuild();
    if (fOtherConditions)
        oOtherConditionsSQL = other;
    TitleSQL = Titles().SQLFromSearch;
    const bool prepared = fOpen();
    if (prepared && CB_TitlesReady)
        CB_TitlesReady();
    return prepared;
}

// Switches the flag off only while the panels are queried, since ConditionsText would otherwise
// add the condition a second time. It is then restored for the picks that follow.
void TLibManagerPlayer::RequeryPanelsOfReplacingQuery()
{
    // The replacing query holds the condition already, so the panels get it from its lines alone.
    const bool kept = std::exchange(oOTHERConditions, false);
    RequeryPanelsFrom(0);
    oOTHERConditions = kept;
}

// These searches leave no condition of their own behind, hence the false and the empty text. A
// rating or newest-entries condition from before stops applying as well.
bool TLibManagerPlayer::RequeryFromTitlesSearch(const std::function<void()>& fPrepare)
{
    return ReplaceTitleQuery(
        false,
        [&] {
            fPrepare();
            return QString();
        },
        false);
}

bool TLibManagerPlayer::RequeryFromSearch()
{
    return RequeryFromTitlesSearch([this] { Titles().PrepareSQLFromSearch(); });
}

bool TLibManagerPlayer::RequeryFromSearch2()
{
    return RequeryFromTitlesSearch([this] { Titles().PrepareSQLFromSearch2(); });
}

// The callback shows the titles as soon as the keys are known and notes their number. Afterwards
// that number is compared with the titles that the buffer really matches: if 120 keys were shown
// and 2 belong to deleted titles, the count is 118 and everything is queried again from the
// buffer. If the numbers agree, only the panels remain to be done.
bool TLibManagerPlayer::SearchTitles(const QString& fSearch, const QStringList& fFields, bool& fSearched)
{
    const auto bufferQuery = [this] {
        Titles().PrepareSQLFromSearch2();
        return QString();
    };
    std::optional<qsizetype> shownKeys;
    fSearched = SetSearchParametersNew2(fSearch, fFields, [&](const QList<int>& fKeys) {
        const bool shown = ShowReplacingQuery(false, bufferQuery, [&] {
            return Titles().PrepareMasterDataset(TitleSQL.join(CRLF), false) &&
                   Titles().MasterDataset().OpenWithKeys({fKeys.cbegin(), fKeys.cend()});
        });
        if (shown)
            shownKeys = fKeys.size();
    });
    // What was shown before the buffer was written stands only where every key is a title's: an index that lags
    // behind the titles may hold keys of titles deleted since, which the buffer's own query leaves out.
    // Counted in the narrow twin where it is ready: a TITLES row is unpacked whole to be counted.
    const auto titlesInBuffer = [this] {
        // Adding 0 keeps Firebird from using an index on the buffer's column, so that the join
        // goes from the buffer to the titles.
        return DBObj().SelectValue(Titles().Keys().Narrowed(
            "SELECT COUNT(*) FROM SBUFFER B INNER JOIN TITLES T ON (T.NDX = B.TITLESNDX + 0)"));
    };
    // The count runs only if the search ran and its titles were shown. In the other cases the
    // buffer's query decides what is listed, and its result is returned.
    if (!fSearched || !shownKeys || titlesInBuffer().toLongLong() != *shownKeys)
        return RequeryFromSearch2();
    RequeryPanelsOfReplacingQuery();
    return true;
}

// Passing true keeps the returned condition, so that picks made afterwards choose among the rated
// titles. RequeryLastEntries does the same for the newest ones.
bool TLibManagerPlayer::RequeryFromSearchFavorite(const QString& fFavorite)
{
    return ReplaceTitleQuery(
        true, [&] { return Titles().PrepareSQLFromSearchFavorites(fFavorite); }, false);
}

bool TLibManagerPlayer::RequeryLastEntries(int fLast)
{
    return ReplaceTitleQuery(
        true, [&] { return Titles().RequeryLastEntries(fLast); }, true);
}

} // namespace quorlin
