#pragma once

#include "library/ULibManagerClass.h"

namespace quorlin {

/// The player's library: from the picks of the browser's panels it builds the query of the titles, and narrows every
/// panel after the picked one to the values that the chosen titles still have. A search, a rating or the newest
/// albums can take the place of the panels' query.
class TLibManagerPlayer : public TLibManager
{
public:
    explicit TLibManagerPlayer(TDBFirebirdIBDAC& fDBobj);

    // Filled by the browser before each RequeryAllData, in parallel: the shown panels, the fixed one last, and the
    // key and the shown value of each one's pick (null without one).

    QList<TEnumTags> Panels;
    QVariantList SelectedKeyValues;
    QVariantList SelectedValues;

    /// Reloads the panel of a tag, whose dataset now holds its new query.
    std::function<void(TEnumTags)> Call_BackDisplayPanels;
    /// A search, a rating or the newest entries have put their titles in place; the panels follow them afterwards.
    std::function<void()> CB_TitlesReady;

    /// The titles query, one clause to a line.
    QStringList TitleSQL;

    /// Has the engine measure the indexes, once for each library: one filled by an older program may have been
    /// measured while empty, which makes the panels' queries slow.
    void MeasureIndexesOnce();

    void ClearInputs();
    /// Where the pick happened that the next RequeryAllData follows.
    void PanelSelected(bool fSelected, TEnumTags fTag);
    /// The titles of all picks, and the panels after the picked one narrowed to them. False when the titles query
    /// failed; a panel that fails is left as it is.
    bool RequeryAllData();
    /// RequeryAllData in two steps, so that the titles can be shown before the panels are narrowed.
    bool RequeryTitles();
    void RequeryPanelsAfterPick();
    /// Narrows that panel alone to the titles that the picks leave.
    void FixedSearchPanel(TEnumTags fTag);

    // Queries that replace the panels' one. Each narrows every panel.

    /// The titles that hold the text of SetSearchParameters in its fields.
    bool RequeryFromSearch();
    /// The titles in the search buffer.
    bool RequeryFromSearch2();
    /// SetSearchParametersNew2, then RequeryFromSearch2's titles and panels; fSearched tells whether the search could
    /// run. The titles are shown from the keys that the index found while the buffer that the panels read is written.
    bool SearchTitles(const QString& fSearch, const QStringList& fFields, bool& fSearched);
    /// "NULL" for no rating, "All" for any, "No0" for above 0, or one rating.
    bool RequeryFromSearchFavorite(const QString& fFavorite);
    /// The titles since the day of the so-manieth newest addition.
    bool RequeryLastEntries(int fLast);

    /// The joins and the WHERE clause of the titles query, which the panels' queries continue.
    QString ConditionsText() const;

private:
    void BuildConditions();
    bool BuildTitleSQL();
    /// What the titles' dataset runs for TitleSQL.
    QString TitlesStatement() const;
    void RequeryPanelsFrom(qsizetype fFirst);
    void RequeryPanel(TEnumTags fTag, const QString& fConditions);
    bool ReplaceTitleQuery(bool fOtherConditions, const std::function<QString()>& fBuild, bool fOpen);
    /// ReplaceTitleQuery in two steps: the titles, which fOpen prepares from TitleSQL, and then the panels.
    bool ShowReplacingQuery(bool fOtherConditions, const std::function<QString()>& fBuild,
                            const std::function<bool()>& fOpen);
    void RequeryPanelsOfReplacingQuery();
    bool RequeryFromTitlesSearch(const std::function<void()>& fPrepare);

    bool oIsSelected = false;
    TEnumTags oSelectedPanelTag = etTrackNumber;
    QStringList oWhereConditions;
    QStringList oTITLESTableJoints;
    QList<bool> oUseTableJoint;
    QString oOtherConditionsSQL;
    QString oMeasuredLibrary;
};

} // namespace quorlin
