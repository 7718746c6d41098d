/*
 * Runs the cover gallery, the browser panels and the titles grid over one player and a library of
 * real files. A pick in a browser panel narrows the player's titles, the gallery makes its cards
 * from them at the next OnShow, and a clicked card goes back to the browser as a pick. The gallery
 * reads the titles and the saved sort through pointers, so a test changes them and calls OnShow
 * again to see the effect. Copying and tag editing start from the rows selected in the grid. The
 * last tests sum playing times over libraries whose titles have no files, with more rows than the
 * grid has fetched.
 */
#include "browser/UBrowserFixture.h"

#include "audio/ui/UFileManagerCopyWizForm.h"
#include "browser/ULibManagerPlayerClass.h"
#include "browser/ui/UGalleryCardFrame.h"
#include "browser/ui/USelectionBrowserFrame.h"
#include "browser/ui/UTitlesGridPanelPlayerFrame.h"
#include "foundation/UMyDates.h"
#include "foundation/ui/UHTMLMessageForm.h"
#include "library/tables/UTitleColumns.h"
#include "platform/widgets/grid/UGroupingGridClass.h"
#include "support/UDialogDriver.h"
#include "support/UHostileTips.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QTest>

using namespace quorlin;
using namespace quorlin::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Three albums of real files, two of them with a cover; the browser and the titles grid over them. The third shows
/// the library's picture for no cover.
class GalleryAndTitles : public TBrowserFixture
{
protected:
    void SetUp() override
    {
        TBrowserFixture::SetUp();
        const QByteArray red = MakePicture(Qt::red), blue = MakePicture(Qt::blue);
        // In this album the track numbers run against the file names: 1.flac is track 2 and 2.flac
        // is track 1. An order by name can therefore be told from one by track.
        Track("A/1.flac", {{etAlbum, "Alpha"}, {etGenre, "Jazz"}, {etTrackNumber, "2"}}, red);
        Track("A/2.flac", {{etAlbum, "Alpha"}, {etGenre, "Jazz"}, {etTrackNumber, "1"}}, red);
        // The file name holds markup, so a dialog that shows it as rich text has to escape it
        // first.
        Track("B/<b>1.flac", {{etAlbum, "Beta"}, {etGenre, "Baroque"}, {etArtist, "Zed"}}, blue);
        Track("C/1.flac", {{etAlbum, "Gamma"}});
        ASSERT_TRUE(Scan());
        ASSERT_TRUE(player.ConnectToLib(file));
        browser.SetLibman(player);
        browser.OnShow("etAlbum", "etGenre", "");
        browser.LoadAllDBData();
        grid.SetLibman(player);
        grid.LoadData();
        // Records the queued files relative to the music folder. The added 1 skips the slash, so a
        // path ending in "/A/1.flac" is kept as "A/1.flac".
        grid.Queue.CB_AddTracks = [this](const TTrackList& fTracks, TPlacement) {
            for (const TTrack& track : fTracks)
                queued << track.FilePath.mid(music.size() + 1);
        };
        gallery.TileDataset = &player.Titles().MasterDataset();
        // The sort is shared in both directions: the tests set it here, and OnShow writes back the
        // form that it has cleaned.
        gallery.PSortOrder = &sort;
        gallery.CB_SelectInBrowser = [this](TEnumTags fKind, int fKey) {
            return browser.FixedPanelSelect(fKind, fKey);
        };
        gallery.CB_PLAY = [this](const QList<int>& fKeys) { played = fKeys; };
    }
    int Key(const QString& fName) { return player.Titles().FindNdxFromFile(music + '/' + fName); }

    // The player stands first because the gallery's initialiser takes its covers, and members are
    // built in the order of their declaration.
    TLibManagerPlayer player{db};
    TSelectionBrowserFrame browser;
    TTitlesGridPanelPlayerFrame grid;
    TGalleryCardFrame gallery{db, player.Covers()};
    // The middle part names no sort field. OnShow has to drop it and leave "Genre+Artist".
    QString sort = "Genre+Unknown+Artist";
    QStringList queued;
    QList<int> played;
};

} // namespace

TEST_F(GalleryAndTitles, CardsAreTheCoveredAlbumsOfThePicksInTheSavedSort)
{
    // A second folder of Alpha, with a cover of its own, is a card of its own.
    Track("A2/1.flac", {{etAlbum, "Alpha"}, {etGenre, "Jazz"}, {etArtist, "Zed"}}, MakePicture(Qt::green));
    ASSERT_TRUE(Scan());
    browser.LoadAllDBData();
    gallery.resize(600, 400);
    gallery.show();
    gallery.OnShow();
    EXPECT_EQ(sort, "Genre+Artist");
    // This reference is used again after each later OnShow, so the gallery must refill its model
    // rather than put another in its place.
    QAbstractItemModel& cards = *gallery.Grid->model();
    ASSERT_EQ(cards.rowCount(), 4);
    EXPECT_EQ(cards.data(cards.index(1, 0)), "Beta"); // Baroque before Jazz
    EXPECT_EQ(cards.data(cards.index(2, 0)), "Alpha");
    EXPECT_EQ(cards.data(cards.index(3, 0)), "Alpha"); // the folder with an artist
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gallery));
    EXPECT_EQ(gallery.CoversRead(), 4);

    // A pick in the browser leaves its cards.
    ASSERT_TRUE(browser.Panel(etGenre)->LocateValue("Jazz"));
    // The pick alone does not rebuild the cards; OnShow does. Beta and Gamma are not Jazz, which
    // leaves the two folders of Alpha.
    gallery.OnShow();
    ASSERT_EQ(cards.rowCount(), 2);

    // Playing the cards gives the titles of each, card by card, in disc and track order.
    gallery.Grid->selectAll();
    gallery.Playlast1Click();
    // The card of folder A comes first because its titles have no artist. Within it 2.flac, track
    // 1, precedes 1.flac, track 2, and the only title of the second folder follows.
    EXPECT_THAT(played, ElementsAre(Key("A/2.flac"), Key("A/1.flac"), Key("A2/1.flac")));
    gallery.Grid->clearSelection();
    gallery.Playlast1Click();
    EXPECT_THAT(messages.Texts, ElementsAre("Please select one or many covers by clicking"));

    // Without a saved sort the cards are in the order of their albums, still one for each folder.
    sort.clear();
    gallery.OnShow();
    ASSERT_EQ(cards.rowCount(), 2);
    EXPECT_EQ(cards.data(cards.index(0, 0)), "Alpha");
    EXPECT_EQ(cards.data(cards.index(1, 0)), "Alpha");

    // A click picks the card's album, and the titles grid shows the tracks of its folder.
    sort = "Genre+Artist";
    gallery.OnShow();
    gallery.CardClicked(0);
    EXPECT_EQ(browser.Panel(etAlbum)->Value(), "Alpha");
    // Alpha has three titles in two folders. The clicked card stands for folder A, so two titles
    // remain and not three.
    EXPECT_EQ(player.Titles().MasterDataset().RecordCount(), 2);
}

TEST_F(GalleryAndTitles, TipsOfCardsAndTitlesShowMarkupAsTextAndOpenNoPicture)
{
    const TPipeWitness pipe(Scratch("pipe"));
    const QStringList values = HostileValues(pipe);
    // The two values change places between album and title, so each of them is shown both on a
    // card and in a title cell.
    Track("H/1.flac", {{etAlbum, values[0]}, {etTitle, values[1]}, {etGenre, "Jazz"}}, MakePicture(Qt::green));
    Track("I/1.flac", {{etAlbum, values[1]}, {etTitle, values[0]}, {etGenre, "Jazz"}}, MakePicture(Qt::blue));
    ASSERT_TRUE(Scan());
    browser.LoadAllDBData();
    grid.LoadData();
    const auto hoverAll = [&](QAbstractItemView& fView, int fColumn) {
        int hostile = 0;
        for (int row = 0; row < fView.model()->rowCount(); ++row) {
            const QModelIndex cell = fView.model()->index(row, fColumn);
            if (!cell.data().toString().startsWith('<'))
                continue;
            // The hostile cells are counted, since a loop that skipped every row would pass
            // without having checked a tip. Each view must show exactly the two added above.
            ++hostile;
            EXPECT_EQ(ShownText(HoverTip(fView, cell)), cell.data().toString());
        }
        EXPECT_EQ(hostile, 2);
    };
    gallery.resize(600, 400);
    gallery.show();
    gallery.OnShow();
    hoverAll(*gallery.Grid, 0);
    grid.resize(600, 400);
    grid.show();
    ASSERT_TRUE(WaitUntil([&] { return grid.Grid->model()->rowCount() == 6; })); // fetched once shown
    grid.Grid->horizontalHeader()->resizeSection(TTitlesGridPanelFrame::TagColumn(etTitle), 100);
    hoverAll(*grid.Grid, TTitlesGridPanelFrame::TagColumn(etTitle));
    EXPECT_FALSE(pipe.WasOpened());
}

TEST_F(GalleryAndTitles, TitlesWithoutAnAlbumMakeACardNamedAsThePanelsNameThem)
{
    Track("D/1.flac", {{etGenre, "Jazz"}}, MakePicture(Qt::green));
    ASSERT_TRUE(Scan());
    browser.LoadAllDBData();
    gallery.OnShow();
    QStringList captions;
    const QAbstractItemModel& cards = *gallery.Grid->model();
    for (int row = 0; row < cards.rowCount(); ++row)
        captions << cards.data(cards.index(row, 0)).toString();
    // Gamma has no cover in its file and is still a card. Only the set of captions matters here,
    // so their order is left open.
    EXPECT_THAT(captions, testing::UnorderedElementsAre("Alpha", "Beta", "Gamma", "( Unassigned )"));
}

TEST_F(GalleryAndTitles, CardsCaptionsAndOrderAreThoseOfTheirFirstTitleInTitles)
{
    // An album whose titles have two covers, titles without an album or a composition, one without a cover.
    Track("A/3.flac", {{etAlbum, "Alpha"}, {etComposition, "Sonata"}, {etComposer, "Bach"}, {etEpoque, "Baroque"}},
          MakePicture(Qt::green));
    // This file and the next share one cover but differ in album and composition, so one picture
    // must give two cards in either mode.
    Track("D/1.flac", {{etGenre, "Jazz"}, {etComposition, "Fugue"}, {etArtist, "Abel"}, {etComposer, "Bach"}},
          MakePicture(Qt::yellow));
    Track("E/1.flac", {{etAlbum, "Delta"}, {etComposition, "Sonata"}, {etGenre, "Jazz"}, {etEpoque, "Modern"}},
          MakePicture(Qt::yellow));
    // Texts that an order by letters or by UTF-16 would put elsewhere; a line break sorts before the end of a text.
    Track("F/1.flac", {{etAlbum, "\u00c9lan"}, {etComposition, "alpha"}, {etAlbumArtists, "Abel\r\nOrchestra"}},
          MakePicture(Qt::cyan));
    Track("F/2.flac", {{etAlbum, "\uFFFD"}, {etComposition, "Ab"}, {etAlbumArtists, "Abel"}}, MakePicture(Qt::cyan));
    // This clef lies outside the basic plane and starts in UTF-16 with the unit D834, which is
    // below FFFD. By code point it comes after U+FFFD, by UTF-16 units before it.
    Track("F/3.flac", {{etAlbum, "\U0001D11E Clef"}, {etAlbumArtists, "Abel!"}}, MakePicture(Qt::cyan));
    ASSERT_TRUE(Scan());
    browser.LoadAllDBData();

    // Each card as its caption and its titles; each card of the direct query with the values that it is sorted by.
    const auto shownCards = [&] {
        QStringList shown;
        const QAbstractItemModel& cards = *gallery.Grid->model();
        for (int row = 0; row < cards.rowCount(); ++row) {
            // Each card is selected alone, replacing the previous selection, so TitlesOfCards
            // returns the titles of this one card.
            gallery.Grid->selectionModel()->select(cards.index(row, 0), QItemSelectionModel::ClearAndSelect);
            QStringList titles;
            for (const int key : gallery.TitlesOfCards())
                titles << QString::number(key);
            shown << cards.data(cards.index(row, 0)).toString() + ": " + titles.join(',');
        }
        return shown;
    };
    // Works out the expected cards straight from the tables. Titles are grouped by cover and by
    // key, the lowest NDX of a group is its first title, and that title supplies the caption and
    // the values to sort by. An empty sort falls back to the text column of the kind itself.
    const auto directCards = [&](TEnumTags fKind, const QString& fSort, const QString& fPick) {
        QString kept;
        QStringList order = CoverSortToFields(fSort, kept).replaceInStrings(QRegularExpression("^T\\."), "F.");
        if (order.isEmpty())
            order << "F." + TitleColumn(fKind);
        QStringList sortedBy;
        // Joining a null with || would make the whole sort text null, so a null becomes "-" first.
        // The cast lets numbers be joined as text too.
        for (const QString& field : order)
            sortedBy << "COALESCE(CAST(" + field + " AS VARCHAR(2000)), '-')";
        const QString key = TitleKeyColumn(fKind);
        QList<std::pair<QString, QString>> cards;
        for (const QVariantList& card :
             db.SelectRows("SELECT G.MD5, G.K, F." + TitleColumn(fKind) + ", " + sortedBy.join(" || '|' || ") +
                           " FROM (SELECT T.MD5, T." + key + " AS K, MIN(T.NDX) AS FIRSTTITLE FROM TITLES T" +
                           (fPick.isEmpty() ? QString() : " WHERE T.GENRE = '" + fPick + "'") + " GROUP BY T.MD5, T." +
                           key + ") G INNER JOIN COVERS C ON (C.MD5 = G.MD5) INNER JOIN TITLES F ON (F.NDX = " +
                           "G.FIRSTTITLE) ORDER BY " + order.join(", "))) {
            QStringList titles;
            // Titles without an album or composition can have a null key, which a plain equals
            // sign would never match. IS NOT DISTINCT FROM treats two nulls as the same.
            for (const QVariantList& title : db.SelectRows("SELECT NDX FROM TITLES WHERE MD5 = ? AND " + key +
                                                               " IS NOT DISTINCT FROM ? ORDER BY CDNUMBER, TRACKNUMBER",
                                                           {card[0], card[1]}))
                titles << title[0].toString();
            const QString caption = card[2].toString().isEmpty() ? "( Unassigned )" : card[2].toString();
            cards.append({card[3].toString(), caption + ": " + titles.join(',')});
        }
        return cards;
    };

    QStringList sorts = PredefinedCoverSorts();
    sorts << QString() << "Year"
          << "Genre+Artist";
    // Compares the gallery with the direct query for both kinds, with and without a genre pick,
    // and under every sort in the list. An ASSERT in here leaves only this lambda, which therefore
    // has to return nothing; the test itself goes on after the call.
    const auto compareCards = [&] {
        for (const TEnumTags kind : {etAlbum, etComposition}) {
            gallery.SetAlbumOrCompo(kind == etAlbum ? 'A' : 'C');
            for (const QString pick : {"", "Jazz"}) {
                if (pick.isEmpty())
                    browser.Panel(etGenre)->DeselectAndAct();
                else
                    ASSERT_TRUE(browser.Panel(etGenre)->LocateValue(pick));
                for (const QString& order : std::as_const(sorts)) {
                    SCOPED_TRACE((TagCaption(kind) + " sorted by '" + order + "', pick '" + pick + "'").toStdString());
                    sort = order;
                    gallery.OnShow();
                    const QStringList shown = shownCards();
                    const QList<std::pair<QString, QString>> direct = directCards(kind, order, pick);
                    ASSERT_EQ(shown.size(), direct.size()) << shown.join(" / ").toStdString();
                    // Cards that sort equal may come in any order among themselves.
                    for (qsizetype first = 0, next = 0; first < direct.size(); first = next) {
                        QStringList expected, got;
                        // Collects one run of cards with equal sort texts. With texts a, a, b the
                        // first run covers cards 0 and 1 and the second starts at 2. The equal
                        // sizes asserted above keep shown[next] in range.
                        for (next = first; next < direct.size() && direct[next].first == direct[first].first; ++next) {
                            expected << direct[next].second;
                            got << shown[next];
                        }
                        EXPECT_THAT(got, testing::UnorderedElementsAreArray(expected)) << first;
                    }
                }
            }
        }
    };
    compareCards();
    // Titles that a scan under way has written but not yet keyed are named by their own text, and played.
    ASSERT_TRUE(
        db.EXECQuery("UPDATE TITLES SET ALBUMNDX = NULL, COMPOSITIONNDX = NULL WHERE NDX = ?", {Key("E/1.flac")}));
    // Only the two keys of E/1.flac were cleared. Its album and composition texts are still in the
    // row, so the captions still have a source.
    compareCards();
}

TEST_F(GalleryAndTitles, SelectedRowsArePlayedInTheirOrderAndRandomDrawsStayInRange)
{
    // The result of FindRow is used without a test for a missing row, so the name must belong to a
    // title that the dataset holds at that moment.
    const auto row = [&](const QString& fName) { return *player.Titles().MasterDataset().FindRow(u"NDX", Key(fName)); };
    grid.Grid->SelectRows({row("C/1.flac"), row("A/1.flac")});
    grid.PlaySelected(TQueueStep::Last);
    EXPECT_THAT(queued, ElementsAre("C/1.flac", "A/1.flac"));

    queued.clear();
    grid.RandomTracks(10, false);
    EXPECT_EQ(queued.size(), 4); // no more than there are rows
    queued.clear();
    int reloads = 0;
    ASSERT_TRUE(browser.Panel(etGenre)->LocateValue("Jazz"));
    // The pick leaves only the two Jazz titles, one fewer than asked for. The callback is
    // therefore called, once, and loading everything again gives enough rows for three.
    grid.RandomTracks(3, false, [&] {
        ++reloads;
        browser.LoadAllDBData();
    });
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(queued.size(), 3);
}

TEST_F(GalleryAndTitles, ACopyOfFilesStartsWhereTheLastOneWent)
{
    grid.Grid->SelectRows({*player.Titles().MasterDataset().FindRow(u"NDX", Key("A/1.flac"))});
    const QString target = music + "/copies";
    InNextDialog([&](QDialog& fDialog) {
        // The path is set and the dialog then rejected, so the folder has to be remembered even
        // when nothing was copied.
        static_cast<TFileManagerCopyWizForm&>(fDialog).SetLastCopyConvertPath(target);
        fDialog.reject();
    });
    grid.CopyFiles();
    QString offered;
    InNextDialog([&](QDialog& fDialog) {
        offered = static_cast<TFileManagerCopyWizForm&>(fDialog).LastCopyConvertPath();
        fDialog.reject();
    });
    grid.CopyFiles();
    EXPECT_EQ(offered, target);
}

TEST_F(GalleryAndTitles, EditingThePlayingFileAsksAndNoEditsNothing)
{
    const QString playing = music + "/B/<b>1.flac";
    grid.CB_PlayingFile = [&] { return playing; };
    grid.Grid->SelectRows({*player.Titles().MasterDataset().FindRow(u"NDX", Key("B/<b>1.flac"))});
    QString question;
    InNextDialog([&](QDialog& fDialog) {
        question = fDialog.findChild<QLabel*>()->text();
        fDialog.reject();
    });
    QList<int> keys;
    TSetEnumTags tags;
    TTagValues values;
    // The question is answered with no, so the call must return false, leave the lists as they
    // were and add nothing to undo.
    EXPECT_FALSE(grid.EditTags(keys, tags, values));
    EXPECT_TRUE(question.contains("&lt;b&gt;1.flac")) << question.toStdString();
    EXPECT_THAT(keys, IsEmpty());
    EXPECT_FALSE(grid.CanUndo());
}

TEST_F(GalleryAndTitles, AManualEditReachesFileAndLibraryAndUndoRestoresBoth)
{
    const QString path = music + "/A/1.flac";
    grid.Grid->SelectRows({*player.Titles().MasterDataset().FindRow(u"NDX", Key("A/1.flac"))});
    // This file has no title yet, so the undo below has to take the field away again and not
    // merely empty it.
    InNextDialog([](QDialog& fDialog) {
        Child<QLineEdit>(fDialog, "EDTitle").setText("Largo");
        fDialog.accept();
    });
    QList<int> keys;
    TSetEnumTags tags;
    TTagValues values;
    ASSERT_TRUE(grid.EditTags(keys, tags, values));
    EXPECT_THAT(keys, ElementsAre(Key("A/1.flac")));
    EXPECT_TRUE(tags.Contains(etTitle));
    EXPECT_EQ(MutagenTags(path).value("TITLE"), QStringList{"Largo"});
    // C/1.flac has the same file name, so the folder is needed to pick out the right row.
    EXPECT_THAT(Rows("SELECT TITLE FROM TITLES WHERE FILENAME = '1.flac' AND FILEDIR LIKE '%/A'"),
                ElementsAre("Largo"));
    EXPECT_THAT(player.FTS().Search("Largo"), testing::Optional(ElementsAre(Key("A/1.flac"))));

    ASSERT_TRUE(grid.CanUndo());
    grid.Undo();
    // After an undo the changed tags are those that were taken back, so a caller can tell which
    // panels to load again.
    EXPECT_TRUE(grid.ChangedTagSet().Contains(etTitle));
    EXPECT_TRUE(MutagenTags(path).value("TITLE").isEmpty());
    // The row may hold a null or an empty text after the undo; both count as no title here.
    EXPECT_THAT(Rows("SELECT COALESCE(TITLE, '') FROM TITLES WHERE FILENAME = '1.flac' AND FILEDIR LIKE '%/A'"),
                ElementsAre(""));
    EXPECT_THAT(player.FTS().Search("Largo"), testing::Optional(IsEmpty()));
}

TEST_F(GalleryAndTitles, AnAlbumArtistIsReplacedInTheFilesOfEveryRowAndInTheirRows)
{
    for (const char* name : {"A/1.flac", "B/<b>1.flac"})
        MutagenWrite(music + '/' + name, {{"ALBUMARTISTS", {"Old Name"}}});
    // The old name was written to the files behind the library's back and no scan followed, so the
    // rows do not know it. The replacement has to look into the files.
    grid.CleanAlbumArtists("Old Name", "New Name");
    for (const char* name : {"A/1.flac", "B/<b>1.flac"})
        EXPECT_EQ(MutagenTags(music + '/' + name).value("ALBUMARTISTS"), QStringList{"New Name"}) << name;
    EXPECT_TRUE(MutagenTags(music + "/A/2.flac").value("ALBUMARTISTS").isEmpty());
    EXPECT_THAT(Rows("SELECT ALBUMARTIST FROM TITLES WHERE ALBUMARTIST IS NOT NULL"),
                ElementsAre("New Name", "New Name"));
}

namespace {

/// What the player's titles grid shows as the playing time of all the library's titles.
std::optional<QString> PlayingTimeOfAllTitles(TLibManagerPlayer& fPlayer)
{
    // Sets the queries to all titles and so gives up any search in force. A test of search results
    // cannot use this helper.
    fPlayer.DbObjectsSQLAll();
    TTitlesGridPanelPlayerFrame grid;
    grid.SetLibman(fPlayer);
    grid.LoadData();
    std::optional<QString> shown;
    grid.CalculatePlayingTime([&](const QString& fText) { shown = fText; });
    // The text may arrive after CalculatePlayingTime has returned. A wait that runs out needs no
    // handling here: the result stays empty and fails the caller's comparison.
    std::ignore = WaitUntil([&] { return shown.has_value(); });
    return shown;
}

} // namespace

TEST_F(TBrowserFixture, PlayingTimeOfManyTitlesIsTheSumOfTheirTimesReadAsOneByOne)
{
    // More titles than the grid fetches at first, so that the engine sums them; odd texts count as nothing there too.
    const QStringList durations{"03:05", "10:00", " 1 : 02", "7:3", "123:45", "1:75", "-1:30", "bad", ""};
    Fill(QList<TFieldValues>(150));
    qint64 expected = 0;
    for (int title = 1; title <= 150; ++title) {
        // The nine texts are dealt out in turn: title 1 gets "10:00" and title 9 gets "03:05".
        // Over 150 titles each text occurs 16 or 17 times.
        const QString duration = durations[title % durations.size()];
        ASSERT_TRUE(db.EXECQuery("UPDATE TITLES SET DURATION = ? WHERE FILENAME = ?",
                                 {duration, QString("%1.flac").arg(title)}));
        expected += MinSecTextToTime(duration);
    }
    TLibManagerPlayer player{db};
    ASSERT_TRUE(player.ConnectToLib(file));
    EXPECT_EQ(PlayingTimeOfAllTitles(player), DurationToWords(expected));
    // Fewer rows fetched than there are titles shows that the sum was not made from the rows in
    // the grid.
    EXPECT_LT(player.Titles().MasterDataset().FetchedCount(), 150);
}

TEST_F(TBrowserFixture, PlayingTimeOfASearchIsThatOfTheTitlesItFound)
{
    // More found titles than the grid fetches at first, so that the engine sums them.
    QList<TFieldValues> titles;
    // Odd numbers get "Zelenka", so the search finds 150 of the 300 titles.
    for (int title = 1; title <= 300; ++title)
        titles.append({{etComposer, title % 2 ? "Zelenka" : "Fasch"}});
    Fill(titles);
    ASSERT_TRUE(db.EXECQuery("UPDATE TITLES SET DURATION = '1:00'"));
    TLibManagerPlayer player{db};
    ASSERT_TRUE(player.ConnectToLib(file));
    ASSERT_TRUE(player.SetSearchParametersNew2("zelenka") && player.RequeryFromSearch2());
    TTitlesGridPanelPlayerFrame grid;
    grid.SetLibman(player);
    grid.LoadData();
    std::optional<QString> shown;
    grid.CalculatePlayingTime([&](const QString& fText) { shown = fText; });
    ASSERT_TRUE(WaitUntil([&] { return shown.has_value(); }));
    // At one minute each, the found titles last 9000 seconds. A sum over the whole library would
    // give 18000.
    EXPECT_EQ(shown, DurationToWords(150 * 60));
    EXPECT_LT(player.Titles().MasterDataset().FetchedCount(), 150);
}

TEST_F(TBrowserFixture, PlayingTimeOfTitlesWithoutLengthsSaysSoRatherThanNothing)
{
    // One title gets a length of zero and the other is left as Fill made it. The answer must still
    // be a text, not an empty one.
    Fill(QList<TFieldValues>(2));
    ASSERT_TRUE(db.EXECQuery("UPDATE TITLES SET DURATION = '0:00' WHERE FILENAME = '1.flac'"));
    TLibManagerPlayer player{db};
    ASSERT_TRUE(player.ConnectToLib(file));
    EXPECT_EQ(PlayingTimeOfAllTitles(player), "0 seconds");
}
