/*
 * Checks that picks in the browser's panels, ratings and searches narrow the title list and the
 * other panels correctly, against a small library of five titles. A pick is handed to the player
 * as three parallel lists and a requery, and the titles shown are compared with fixed names or
 * with a plain SQL query on the same table. The second fixture runs the search as the player does
 * and records what is visible at the moment the titles are reported ready, before comparing it
 * with the final state.
 */
#include "browser/UBrowserFixture.h"

#include "browser/UCategoryKinds.h"
#include "browser/ULibManagerPlayerClass.h"
#include "browser/UQueueHandOff.h"

using namespace quorlin;
using namespace quorlin::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Picks in a row of panels: composers, genres and periods, then albums as the fixed panel.
class QueryBuilder : public TBrowserFixture
{
protected:
    void SetUp() override
    {
        TBrowserFixture::SetUp();
        // The rows become 1.flac to 5.flac in this order: Bach has 1, 2 and 5, Haydn 3 and 4.
        // Titles 2 and 4 have no rating entry and title 5 an empty one, so both kinds of unrated
        // title occur.
        Fill({{{etComposer, "Bach"}, {etGenre, "(02.01) Baroque>Concerto"}, {etAlbum, "Brandenburg"}, {etRating, "5"}},
              {{etComposer, "Bach"}, {etGenre, "(02.02) Baroque>Suite"}, {etAlbum, "Suites"}},
              {{etComposer, "Haydn"}, {etGenre, "(03) Classical"}, {etAlbum, "Symphonies"}, {etRating, "3"}},
              {{etComposer, "Haydn"}, {etGenre, "(02.01) Baroque>Concerto"}, {etAlbum, "Concertos"}},
              {{etComposer, "Bach"}, {etGenre, "(03) Classical"}, {etAlbum, "Brandenburg"}, {etRating, ""}}});
        ASSERT_TRUE(player.ConnectToLib(file));
        player.DbObjectsSQLAll();
        player.Call_BackDisplayPanels = [this](TEnumTags fTag) { reloaded << fTag; };
        // The order matters: a pick narrows the panels after it, and the last entry is the fixed
        // panel.
        picks = {{etComposer, {}}, {etGenre, {}}, {etEpoque, {}}, {etAlbum, {}}};
    }

    /// The browser's part: the panels, their picks, and the one just picked.
    void Pick(TEnumTags fTag, const QVariant& fKey, const QVariant& fValue)
    {
        // Earlier picks stay in force. A tag outside the row, such as etTrackNumber, changes none
        // of them and simply queries again.
        for (auto& [tag, pick] : picks)
            if (tag == fTag)
                pick = {fKey, fValue};
        // The three lists are only appended to below, so without clearing they would still hold
        // the previous pick.
        player.ClearInputs();
        player.PanelSelected(true, fTag);
        for (const auto& [tag, pick] : picks) {
            player.Panels << tag;
            player.SelectedKeyValues << pick.first;
            player.SelectedValues << pick.second;
        }
        // Cleared right before the query, so that the list names only the panels this pick
        // reloaded.
        reloaded.clear();
        ASSERT_TRUE(player.RequeryAllData());
    }
    QStringList ShownTitles() { return Column(shown.MasterDataset(), u"FILENAME"); }
    QStringList Shown(TEnumTags fTag)
    {
        return Column(player.TableForTag(fTag)->MasterDataset(), QString(CategoryKind(fTag).VisibleField));
    }
    static QStringList Column(const TDataset& fDataset, QStringView fField)
    {
        QStringList texts;
        for (int row = 0; fDataset.HasRow(row); ++row)
            texts << fDataset.ValueAt(row, fField).toString();
        return texts;
    }
    // Asks the table directly, past the player's own query building, which makes it an independent
    // answer to compare with.
    QStringList Direct(const QString& fCondition)
    {
        return Rows("SELECT FILENAME FROM TITLES T WHERE " + fCondition + " ORDER BY NDX");
    }

    QList<std::pair<TEnumTags, std::pair<QVariant, QVariant>>> picks;
    QList<TEnumTags> reloaded;
    TLibManagerPlayer player{db};
    // Bound to a part of player, so it must be declared after it.
    TDBTitles& shown = player.Titles();
};

} // namespace

TEST_F(QueryBuilder, APickNarrowsTheTitlesAndTheLaterPanelsOnly)
{
    Pick(etTrackNumber, {}, {});
    EXPECT_EQ(player.TitleSQL.size(), 1);
    EXPECT_EQ(player.ConditionsText(), "");
    EXPECT_THAT(ShownTitles(), ElementsAre("1.flac", "2.flac", "3.flac", "4.flac", "5.flac"));

    const int bach = player.Composers().IndexOf("Bach");
    Pick(etComposer, bach, "Bach");
    EXPECT_EQ(ShownTitles(), Direct(QString("COMPOSERNDX = %1").arg(bach)));
    // Only the panels after the composers are reloaded.
    EXPECT_THAT(reloaded, ElementsAre(etGenre, etEpoque, etAlbum));
    EXPECT_THAT(Shown(etAlbum), ElementsAre("Brandenburg", "Suites"));
    EXPECT_THAT(Shown(etComposer), ElementsAre("Bach", "Haydn")); // the picked panel keeps its list

    // A top-level genre takes its branch.
    Pick(etGenre, "02", "Baroque");
    // The key "02" takes in both (02.01) and (02.02), which gives Bach's titles 1 and 2. Title 5
    // is Classical and drops out.
    EXPECT_EQ(ShownTitles(), Direct(QString("COMPOSERNDX = %1 AND GENRE STARTING WITH '(02'").arg(bach)));
    EXPECT_THAT(Shown(etAlbum), ElementsAre("Brandenburg", "Suites"));
    EXPECT_THAT(reloaded, ElementsAre(etEpoque, etAlbum));

    // The fixed panel narrows the titles and no panel.
    const int suites = player.Albums().IndexOf("Suites");
    Pick(etAlbum, suites, "Suites");
    EXPECT_THAT(ShownTitles(), ElementsAre("2.flac"));
    EXPECT_THAT(reloaded, IsEmpty());
}

TEST_F(QueryBuilder, ARatingStaysAConditionOfItsOwnUnderLaterPicks)
{
    Pick(etTrackNumber, {}, {});
    ASSERT_TRUE(player.RequeryFromSearchFavorite("NULL"));
    ASSERT_TRUE(shown.MasterDataset().Open());
    // Titles 2 and 4 have no rating and title 5 an empty one; all three count as unrated.
    EXPECT_EQ(ShownTitles(), Direct("(RATING IS NULL OR RATING = '')"));
    EXPECT_THAT(Shown(etComposer), ElementsAre("Bach", "Haydn"));
    EXPECT_THAT(Shown(etAlbum), ElementsAre("Brandenburg", "Concertos", "Suites"));

    // Without the parentheses, "... OR RATING = '' AND COMPOSERNDX = x" would let in Haydn's unrated title.
    const int bach = player.Composers().IndexOf("Bach");
    Pick(etComposer, bach, "Bach");
    EXPECT_EQ(ShownTitles(), Direct(QString("(RATING IS NULL OR RATING = '') AND COMPOSERNDX = %1").arg(bach)));
    EXPECT_THAT(ShownTitles(), ElementsAre("2.flac", "5.flac"));
    EXPECT_THAT(Shown(etAlbum), ElementsAre("Brandenburg", "Suites"));
    EXPECT_TRUE(player.ConditionsText().endsWith(" AND (((T.RATING IS NULL) OR (T.RATING='')))"));

    // Building the queries anew drops the rating condition, so the same pick now brings back the
    // rated 1.flac.
    player.DbObjectsSQLAll();
    Pick(etComposer, bach, "Bach");
    EXPECT_EQ(ShownTitles(), Direct(QString("COMPOSERNDX = %1").arg(bach)));
}

TEST_F(QueryBuilder, ASearchNarrowsLikeItsBuffer)
{
    ASSERT_TRUE(player.SetSearchParametersNew2("Brandenburg"));
    ASSERT_TRUE(player.FilteringMode());
    // The search stays in force under an empty pick and narrows the panels as well: both
    // Brandenburg titles are by Bach.
    Pick(etTrackNumber, {}, {});
    EXPECT_THAT(ShownTitles(), ElementsAre("1.flac", "5.flac"));
    EXPECT_THAT(Shown(etComposer), ElementsAre("Bach"));

    // Titles 3 and 5 are Classical, and the search leaves only 5.
    Pick(etGenre, "03", "Classical");
    EXPECT_EQ(ShownTitles(), Direct("GENRE STARTING WITH '(03' AND EXISTS(SELECT 1 FROM SBUFFER Z WHERE Z.TITLESNDX = "
                                    "T.NDX)"));
    EXPECT_THAT(ShownTitles(), ElementsAre("5.flac"));

    shown.SetSearchParameters("Haydn", {"COMPOSER"});
    ASSERT_TRUE(player.RequeryFromSearch());
    ASSERT_TRUE(shown.MasterDataset().Open());
    // 4.flac is Baroque, so its presence shows that this search does not keep the Classical pick.
    EXPECT_THAT(ShownTitles(), ElementsAre("3.flac", "4.flac"));
    EXPECT_THAT(Shown(etAlbum), ElementsAre("Concertos", "Symphonies"));
}

TEST_F(QueryBuilder, ATitleOfTwoPickedInstrumentsIsListedOnce)
{
    // The numbers are titles: 1 gets piano and organ, 3 gets piano only.
    ASSERT_TRUE(player.Instruments().RefreshColumn("(03.01) Keyboards>Piano;(03.02) Keyboards>Organ", {1}));
    ASSERT_TRUE(player.Instruments().RefreshColumn("(03.01) Keyboards>Piano", {3}));
    picks = {{etInstruments, {}}, {etAlbum, {}}};
    Pick(etInstruments, "03", "Keyboards");
    EXPECT_THAT(ShownTitles(), ElementsAre("1.flac", "3.flac"));
    // Title 1 matches the branch "03" through two instruments. Counting matches instead of titles
    // would give 3.
    EXPECT_EQ(shown.MasterDataset().RecordCount(), 2);
    EXPECT_THAT(Shown(etAlbum), ElementsAre("Brandenburg", "Symphonies"));
    // A new sort order must not bring the duplicate back.
    shown.MasterDataset().SetOrderBy("T.FILENAME Desc");
    ASSERT_TRUE(shown.MasterDataset().Open());
    EXPECT_THAT(ShownTitles(), ElementsAre("3.flac", "1.flac"));
}

TEST_F(QueryBuilder, TracksGoToTheQueueInTheirOrderAndStep)
{
    Pick(etTrackNumber, {}, {});
    QList<std::pair<int, TPlacement>> added;
    QStringList steps;
    TQueueHandOff queue{.CB_PlayerEmptyList = [&] { steps << "empty"; },
                        .CB_AddTracks =
                            [&](const TTrackList& fTracks, TPlacement fPlace) {
                                added.append({int(fTracks.size()), fPlace});
                                steps << fTracks.front().FilePath;
                            },
                        .CB_PlayerGrid_LoadListAndplay = [&](bool fNow) { steps << (fNow ? "play" : "show"); }};
    // Rows count from zero and keep the given order, so 5.flac comes before 1.flac.
    const TTrackList tracks = TracksOfRows(shown.MasterDataset(), {4, 0}, shown.Paths());
    ASSERT_EQ(tracks.size(), 2U);
    EXPECT_EQ(tracks[0].Album, "Brandenburg");
    EXPECT_EQ(tracks[0].Composer, "Bach");
    EXPECT_EQ(tracks[1].Rating, "5");

    for (const TQueueStep step : {TQueueStep::Now, TQueueStep::Next, TQueueStep::Drop})
        EXPECT_TRUE(queue.Send(tracks, step));
    // Now empties the queue, adds and plays; Next adds and only shows; Drop adds and does nothing
    // more.
    EXPECT_THAT(steps, ElementsAre("empty", "/m/5.flac", "play", "/m/5.flac", "show", "/m/5.flac"));
    EXPECT_THAT(added, ElementsAre(std::pair(2, TPlacement::Begin), std::pair(2, TPlacement::Next),
                                   std::pair(2, TPlacement::End)));
    // An empty list is refused.
    EXPECT_FALSE(queue.Send({}, TQueueStep::Last));
}

TEST_F(QueryBuilder, ASearchInChosenFieldsKeepsTheTitlesWhereEachWordIsInOneOfThem)
{
    const std::tuple<QString, QStringList, QStringList> cases[] = {
        {"Brandenburg", {}, {"1.flac", "5.flac"}},                         // the index alone: every field
        {"Brandenburg", {"COMPOSER"}, {}},                                 // the word is only an album's
        {"bach BRANDENBURG", {"COMPOSER", "ALBUM"}, {"1.flac", "5.flac"}}, // each word in one field, in any case
        {"Bach Brandenburg", {"ALBUM"}, {}},                               // every word must be found
        {"Haydn", {"composer", "NDX; DELETE FROM TITLES", "NOSUCH"}, {"3.flac", "4.flac"}}, // no column: ignored
    };
    for (const auto& [search, fields, titles] : cases) {
        ASSERT_TRUE(player.SetSearchParametersNew2(search, fields));
        Pick(etTrackNumber, {}, {});
        EXPECT_EQ(ShownTitles(), titles) << search.toStdString() << " in " << fields.join(',').toStdString();
    }
    // All five titles are still there, so the field name containing a DELETE was never run as SQL.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TITLES"), QStringList{"5"});
}

/// As the player searches: the panels of the picks stay, and the grid opens the titles where they are not open.
class Searching : public QueryBuilder
{
protected:
    void SetUp() override
    {
        QueryBuilder::SetUp();
        // Filled once with empty picks and not cleared again, since the searches here do not go
        // through Pick.
        for (const auto& [tag, pick] : picks) {
            player.Panels << tag;
            player.SelectedKeyValues << QVariant();
            player.SelectedValues << QVariant();
        }
        // Called in the middle of SearchTitles. It keeps a copy of the titles and the buffer as
        // they are then, for comparison with the state after the search.
        player.CB_TitlesReady = [this] {
            if (!shown.MasterDataset().IsOpen())
                shown.MasterDataset().Open();
            titlesWhenShown = ShownTitles();
            bufferWhenShown = Rows("SELECT TITLESNDX FROM SBUFFER ORDER BY 1");
        };
    }
    bool Search(const QString& fText, const QStringList& fFields = {})
    {
        bool searched = false;
        // The call has to succeed and also report that it really searched.
        return player.SearchTitles(fText, fFields, searched) && searched;
    }

    QStringList titlesWhenShown;
    QStringList bufferWhenShown;
};

TEST_F(Searching, TheTitlesAreShownBeforeTheBufferIsWrittenAndAreTheSameOnesAfter)
{
    // The order of the cases matters. A search without fields is recognised by a buffer that still
    // holds the previous result, so it must find other titles than the search before it.
    const std::tuple<QString, QStringList, QStringList> cases[] = {
        {"Brandenburg", {}, {"1.flac", "5.flac"}},
        {"Haydn", {}, {"3.flac", "4.flac"}},
        {"Bach", {"ALBUM"}, {}}, // fields are looked for in the titles, which takes the buffer first
        // The index holds no file name: those fields are looked for in the titles alone.
        {"5", {"FILENAME"}, {"5.flac"}},
        {"suites 2", {"ALBUM", "FILENAME"}, {"2.flac"}},
        {"!", {"FILENAME"}, {}},
        {"Brandenburg", {"ALBUM"}, {"1.flac", "5.flac"}},
    };
    for (const auto& [search, fields, titles] : cases) {
        SCOPED_TRACE(search.toStdString() + " in " + fields.join(',').toStdString());
        ASSERT_TRUE(Search(search, fields));
        EXPECT_EQ(titlesWhenShown, titles);
        EXPECT_EQ(ShownTitles(), titles);
        EXPECT_EQ(Direct("EXISTS(SELECT 1 FROM SBUFFER Z WHERE Z.TITLESNDX = T.NDX)"), titles);
        // Without fields the buffer must still be the old one when the titles are shown; with
        // fields it must already be final. The second case, for example, sees titles 1 and 5 in
        // the buffer, which later holds 3 and 4.
        EXPECT_EQ(bufferWhenShown == Rows("SELECT TITLESNDX FROM SBUFFER ORDER BY 1"), !fields.isEmpty());
    }
    // The panels reflect the last case, whose two titles share one composer and one album.
    EXPECT_THAT(Shown(etComposer), ElementsAre("Bach"));
    EXPECT_THAT(Shown(etAlbum), ElementsAre("Brandenburg"));
}

TEST_F(Searching, NoRowIsShownForATitleThatTheIndexStillHoldsAfterItWasDeleted)
{
    // The titles are counted in the narrow twin, which the library's trigger keeps in step with TITLES.
    ASSERT_TRUE(player.Titles().Keys().IsReady());
    ASSERT_TRUE(Search("Brandenburg"));
    ASSERT_TRUE(db.EXECQuery("DELETE FROM TITLES WHERE FILENAME = '5.flac'")); // not through the library
    // The same search again: the index still finds two titles, but only one of them has a row
    // left.
    ASSERT_TRUE(Search("Brandenburg"));
    EXPECT_THAT(ShownTitles(), ElementsAre("1.flac"));
    // The count has to agree with the visible rows, or the grid would have an entry with nothing
    // behind it.
    EXPECT_EQ(shown.MasterDataset().RecordCount(), 1);
}
