/*
 * Drives the category panels and the titles grid as live widgets over a small library that each
 * test fills itself. A test first fills the library, then builds a panel, which loads its rows at
 * once, then picks by key, mouse or call and reads back the count line, the tip, the rows or the
 * recorded notices. Filling therefore has to come before building. The skin and the language
 * belong to the whole application, so a test that changes one sets it again at its end.
 */
#include "browser/UBrowserFixture.h"
#include "support/UHostileTips.h"

#include "browser/ui/UCategoryPanels.h"
#include "browser/ui/UTitlesGridPanelFrame.h"
#include "platform/desktop/ULanguage.h"
#include "platform/widgets/USkins.h"
#include "platform/widgets/grid/UGroupingGridClass.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

using namespace quorlin;
using namespace quorlin::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Adds to the browser fixture a panel factory and a record of what the panels report.
class Panels : public TBrowserFixture
{
protected:
    // The order matters: the panel is bound to the library before LoadData reads its rows. The
    // caller owns the panel, and because the notice callback captures the fixture, the panel must
    // not outlive the test.
    std::unique_ptr<TRootPanelFrame> Panel(TEnumTags fTag)
    {
        std::unique_ptr<TRootPanelFrame> panel(CreateCategoryPanel(fTag));
        BindCategoryPanel(*panel, library);
        // Each notice appends two entries, the flag as 0 or 1 and then the tag, so three notices
        // make six entries.
        panel->ExecuteOnSelect = [this](bool fSelected, TEnumTags fPanelTag) { notices << fSelected << fPanelTag; };
        panel->LoadData();
        panel->resize(300, 400);
        return panel;
    }
    // Looks the label up by its object name and does not check for null, so every panel passed in
    // must have an LbTotal.
    static QString CountLine(const TRootPanelFrame& fPanel) { return fPanel.findChild<QLabel*>("LbTotal")->text(); }

    QList<int> notices;
};

} // namespace

TEST_F(Panels, CountLineSaysHowManyAndWhatIsPicked)
{
    // The second track has a composer only, and the album artist of the first does not count as an
    // etArtist, which is why that panel holds nothing but its unassigned row.
    Fill({{{etComposer, "Bach"}, {etAlbumArtists, "Jane Doe [violin]"}}, {{etComposer, "Haydn"}}});
    const std::tuple<TEnumTags, QString> cases[] = {
        {etComposer, "All (2 composers)"}, // the rows of the table, without the unassigned one
        {etArtist, "All (1 artist)"},      // only "( Unassigned )"
        {etEpoque, "All (1 period)"},      // the singular is the plural less its last letter
        {etGenre, "All (1 genre)"},        // a tree
        {ettech, "All (1 Audio Spec.)"},   // one word for both
    };
    // The temporary panel lives until the end of the whole expression, so the reference that
    // CountLine takes stays valid.
    for (const auto& [tag, text] : cases)
        EXPECT_EQ(CountLine(*Panel(tag)), text) << EnumTagName(tag).toStdString();

    // A condition that no row meets leaves the composers table open but empty. It has to be in
    // place before the panel is built, and the line then has a wording of its own instead of a
    // count of 0.
    library.Composers().PrepareMasterDataset("SELECT * FROM COMPOSERS WHERE 1 = 0", true);
    const auto empty = Panel(etComposer);
    EXPECT_EQ(CountLine(*empty), "No composer");
}

TEST_F(Panels, TheCountLineTakesTheTextColourOfEachNewSkin)
{
    Fill({{{etComposer, "Bach"}}});
    ApplySkin("DarkRoom"); // a palette that sets every colour
    const auto panel = Panel(etComposer);
    // A pick, and clearing it, make the player colour the line from then on.
    ASSERT_TRUE(panel->GoToKey(library.Composers().IndexOf("Bach")));
    panel->SetValuesAndActNotFirst();
    panel->DeselectAndAct();
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    const QLabel& line = *panel->findChild<QLabel*>("LbTotal");
    for (const QString& skin : {QString("McSkin"), QString()}) {
        ApplySkin(skin);
        // Lets events still waiting after the change of skin reach the label before its colours
        // are read.
        QApplication::processEvents();
        // The expected colour is asked for anew after each change, so a colour kept from the skin
        // before would fail here.
        EXPECT_EQ(line.palette().color(QPalette::WindowText), SkinTextColor()) << skin.toStdString();
        EXPECT_EQ(line.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    }
    // A picked value's orange is a shade darker on a light skin, and follows the skin too.
    panel->SetValuesAndActNotFirst();
    ASSERT_TRUE(panel->HasSelection());
    QList<QColor> picked;
    // Going back to the first skin shows that the shade is worked out from the skin in use: were
    // it darkened from its last value, the third colour would differ from the first.
    for (const QString& skin : {QString("DarkRoom"), QString("McSkin"), QString("DarkRoom")}) {
        ApplySkin(skin);
        QApplication::processEvents();
        picked << line.palette().color(QPalette::WindowText);
    }
    EXPECT_NE(picked[0], picked[1]);
    EXPECT_EQ(picked[0], picked[2]);
    // The loop above ends on DarkRoom, which must not stay on for the tests that follow.
    ApplySkin({});
}

TEST_F(Panels, APickIsReportedAndShownAndClickingTheCountLineClearsIt)
{
    Fill({{{etComposer, "Bach"}}, {{etComposer, "Haydn"}}});
    const auto panel = Panel(etComposer);
    panel->show();
    auto* grid = panel->findChild<TGroupingGrid*>("Grid");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    // Rows count from 0, so 1 is Haydn. Moving the current row is not yet a pick: the notices
    // checked below hold one for Return and one for each of the two clicks, and none for this.
    grid->SetCurrentRow(1);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(panel->Value(), "Haydn");
    // The key of a composer is its index in the library's table, not its row in the grid.
    EXPECT_EQ(panel->KeyValue().toInt(), library.Composers().IndexOf("Haydn"));
    EXPECT_EQ(CountLine(*panel), "Haydn");

    QTest::mouseClick(panel->findChild<QLabel*>("LbTotal"), Qt::LeftButton);
    EXPECT_FALSE(panel->HasSelection());
    EXPECT_EQ(CountLine(*panel), "All (2 composers)");
    EXPECT_FALSE(grid->selectionModel()->hasSelection()); // no row looks picked
    // Clearing is reported too, also when nothing was picked.
    QTest::mouseClick(panel->findChild<QLabel*>("LbTotal"), Qt::LeftButton);
    // The flag is true for clearing as well as for picking, so a listener cannot tell the two
    // apart by it and has to ask the panel.
    EXPECT_THAT(notices, ElementsAre(true, etComposer, true, etComposer, true, etComposer));

    EXPECT_TRUE(panel->GoToKey(library.Composers().IndexOf("Bach")));
    EXPECT_EQ(panel->Value(), "Bach");
    // With two composers in the table no row has the key 999, and the return value says so.
    EXPECT_FALSE(panel->GoToKey(999));
}

TEST_F(Panels, ACountOrPickedValueTooLongForThePanelIsShortenedAndWholeInItsTip)
{
    const QString name = "Bach, Johann Sebastian (1685-1750)";
    Fill({{{etComposer, name}}, {{etComposer, "Haydn"}}});
    // Set before the panel is built, so the count line is worded in French from its first load.
    SetActiveLanguage(TLanguage::French); // its count words are longer
    const auto panel = Panel(etComposer);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    auto* count = panel->findChild<QLabel*>("LbTotal");
    // Sends the hover event straight to the label, which needs neither a real pointer nor its
    // delay. The result is empty when no tip is up.
    const auto tip = [&] {
        QToolTip::hideText();
        QHelpEvent hover(QEvent::ToolTip, {2, 2}, count->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(count, &hover);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // A count keeps its number, where its words do not fit.
    EXPECT_EQ(panel->ShownCountLine(), "Tous (2 compositeurs)");
    // While the whole line fits, the tip is only the label's own; once the line is cut, the full
    // text goes in front of it on a line of its own.
    EXPECT_EQ(tip(), count->toolTip());
    panel->resize(panel->minimumWidth(), 400);
    QApplication::processEvents();
    EXPECT_EQ(panel->ShownCountLine(), "Tous (2)");
    EXPECT_EQ(ShownText(tip()), "Tous (2 compositeurs)\n" + count->toolTip());

    // A picked value has no shorter form than its start.
    panel->resize(300, 400);
    ASSERT_TRUE(panel->GoToKey(library.Composers().IndexOf(name)));
    EXPECT_EQ(panel->ShownCountLine(), name);
    EXPECT_EQ(tip(), count->toolTip()); // it fits
    panel->resize(120, 400);
    QApplication::processEvents();
    // U+2026 is the ellipsis. With it chopped off, what is left must be the beginning of the name,
    // as "Bach, Joh" is for a line cut after nine characters.
    EXPECT_TRUE(panel->ShownCountLine().endsWith(QChar(0x2026)));
    EXPECT_TRUE(name.startsWith(panel->ShownCountLine().chopped(1)));
    EXPECT_EQ(ShownText(tip()), name + '\n' + count->toolTip());
    SetActiveLanguage(TLanguage::English);
}

TEST_F(Panels, APickedValueThatLooksLikeMarkupShowsInItsTipAsText)
{
    const QTemporaryDir scratch;
    // Notes whether anything opens the pipe, which is what loading the picture named in the value
    // would do.
    const TPipeWitness pipe(scratch.filePath("pipe"));
    // Only the pipe: were the tip rendered, a picture of /dev/zero would take all memory before the test could fail.
    const QString name = HostileValues(pipe).at(1);
    Fill({{{etComposer, name}}, {{etComposer, "Haydn"}}});
    const auto panel = Panel(etComposer);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    // The value gets into the tip only when the line is too narrow for it, so without this width
    // the test would prove nothing.
    panel->resize(120, 400);
    auto* count = panel->findChild<QLabel*>("LbTotal");
    ASSERT_TRUE(panel->GoToKey(library.Composers().IndexOf(name)));
    QApplication::processEvents();
    QToolTip::hideText();
    QHelpEvent hover(QEvent::ToolTip, {2, 2}, count->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(count, &hover);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(ShownText(QToolTip::text()), name + '\n' + count->toolTip());
    // Showing the value as text needs no access to what it names, so the pipe must still be
    // unopened after the tip has come up.
    EXPECT_FALSE(pipe.WasOpened());
}

TEST_F(Panels, NamesThatShareTheirStartStayApartInANarrowPanel)
{
    // The names agree in their first 22 characters, up to the bracket. Cut at the right in a
    // narrow column, both would read the same.
    const QStringList names{"Beethoven, Ludwig van (1770-1827)", "Beethoven, Ludwig van [arr. Liszt]"};
    Fill({{{etComposer, names[0]}}, {{etComposer, names[1]}}});
    const auto panel = Panel(etComposer);
    panel->resize(panel->minimumWidth(), 400);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    auto& grid = *panel->findChild<TGroupingGrid*>("Grid");
    QStringList shown;
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        // Column 1 holds the names. Rows of other text, such as an unassigned one, are passed over
        // below.
        const QModelIndex cell = grid.model()->index(row, 1);
        const QString text = cell.data().toString();
        if (!text.startsWith("Beethoven"))
            continue;
        // As the view draws it: the cell less the margins of its text.
        const int room =
            grid.visualRect(cell).width() - 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        // Were there room for the whole text, the two would differ anyway and the check at the end
        // would say nothing about shortening.
        ASSERT_LT(room, grid.fontMetrics().horizontalAdvance(text));
        // Uses the grid's own elide mode, so a change of that mode to one that drops the ends
        // makes this test fail.
        shown << grid.fontMetrics().elidedText(text, grid.textElideMode(), room);
    }
    ASSERT_EQ(shown.size(), 2);
    EXPECT_NE(shown[0], shown[1]);
}

TEST_F(Panels, EachWheelEventScrollsOneRowHoweverFarTheWheelTurned)
{
    QList<TFieldValues> tracks;
    // Sixty rows are more than a panel 400 high can show, so the bar has a range to move in. The
    // numbers are padded to two digits, which makes the order by name the order by number.
    for (int number = 0; number < 60; ++number)
        tracks << TFieldValues{{etComposer, QString("Composer %1").arg(number, 2, 10, QChar('0'))}};
    Fill(tracks);
    const auto panel = Panel(etComposer);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    auto* grid = panel->findChild<TGroupingGrid*>("Grid");
    QScrollBar& bar = *grid->verticalScrollBar();
    // Qt gives the turn of a wheel in eighths of a degree, and a usual notch is 120. Negative
    // values scroll down.
    const auto turn = [&](int fDelta) {
        QWheelEvent wheel({10, 10}, grid->viewport()->mapToGlobal(QPoint(10, 10)), {}, {0, fDelta}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &wheel);
    };
    const int step = bar.singleStep();
    // Three notches in one event move the bar one step, from 0 to step. The next event makes it 2
    // * step, and five notches back at once take off one step only, where counting every notch
    // would have ended at 0.
    turn(-3 * 120);
    EXPECT_EQ(bar.value(), step);
    turn(-120);
    EXPECT_EQ(bar.value(), 2 * step);
    turn(5 * 120);
    EXPECT_EQ(bar.value(), step);
}

TEST_F(Panels, ATreeSelectsByCodeOnlyOnANode)
{
    // The code in front belongs to the last name of the path: 02.01 is Concerto, and 02 is
    // Baroque, its parent. Jazz has no code.
    Fill({{{etGenre, "(02.01) Baroque>Concerto"}}, {{etGenre, "(02) Baroque"}}, {{etGenre, "Jazz"}}});
    const auto panel = Panel(etGenre);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    auto* tree = panel->findChild<QTreeView*>("Grid");
    ASSERT_EQ(tree->model()->rowCount(), 2); // Baroque and Jazz
    EXPECT_EQ(tree->model()->rowCount(tree->model()->index(0, 0)), 1);
    EXPECT_TRUE(tree->rootIsDecorated());

    // The lower right corner lies below the three nodes, so this click hits none of them and must
    // not be reported.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      {tree->viewport()->width() - 2, tree->viewport()->height() - 2});
    EXPECT_THAT(notices, IsEmpty());
    // Concerto is the first child of the first root. Its rectangle is of use only while Baroque is
    // expanded, so the click also relies on the tree opening its nodes.
    const QModelIndex concerto = tree->model()->index(0, 0, tree->model()->index(0, 0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(concerto).center());
    EXPECT_EQ(panel->KeyValue(), "02.01");
    EXPECT_EQ(panel->Value(), "Concerto");
    // In a tree the key is the code as text. Only the first track has 02.01; the second, filed
    // under the parent's code, is not found.
    EXPECT_THAT(library.Genres().FindFilesFromCode(panel->KeyValue()), ElementsAre("/m/1.flac"));
}

TEST_F(Panels, InstrumentFilterMatchesBracketsAsPlainText)
{
    // Several brackets of one name make a single item, joined in the order they were written, and
    // a name without brackets stands for Ensemble/Orchestra, which comes first.
    EXPECT_THAT(TAlbumArtistsGridPanelFrame::InstrumentItems({"X [violin][piano]", "Choir", "Y [50%_off]"}),
                ElementsAre("Ensemble/Orchestra", "50%_off", "violin & piano"));
    // The last name is there for the wild cards: read as an SQL LIKE pattern, 50%_off would match
    // 5000_off too.
    const QStringList names{"A [violin][piano]", "B [violin]", "Orchestre", "C [50%_off]", "D [5000_off]"};
    const std::tuple<QStringList, QStringList> cases[] = {
        {{"violin & piano"}, {"A [violin][piano]"}},
        {{"Violin"}, {"A [violin][piano]", "B [violin]"}},
        {{"Ensemble/Orchestra"}, {"Orchestre"}},
        {{"50%_off"}, {"C [50%_off]"}}, // no wild cards
        {{"piano", "Ensemble/Orchestra"}, {"A [violin][piano]", "Orchestre"}},
    };
    // An item with "&" asks for all its instruments, whatever the case of the letters, while
    // several items are alternatives: piano with Ensemble/Orchestra lets through the names that
    // meet either one.
    for (const auto& [items, passing] : cases) {
        QStringList passed;
        for (const QString& name : names)
            if (TAlbumArtistsGridPanelFrame::PassesFilter(name, items))
                passed << name;
        EXPECT_EQ(passed, passing) << items.join('+').toStdString();
    }

    // The line break separates two artists of one track, so the two tracks give three rows.
    Fill({{{etAlbumArtists, "A [violin]\r\nOrchestre"}}, {{etAlbumArtists, "B [piano]"}}});
    const auto panel = Panel(etAlbumArtists);
    auto& artists = static_cast<TAlbumArtistsGridPanelFrame&>(*panel);
    auto* grid = panel->findChild<TGroupingGrid*>("Grid");
    artists.SetFilterInstruments({"piano"});
    EXPECT_EQ(grid->RowsInViewOrder().size(), 1U);
    artists.SetFilterInstruments({"cello"});
    EXPECT_THAT(grid->RowsInViewOrder(), IsEmpty());
    // An empty list takes the filter off instead of hiding every row.
    artists.SetFilterInstruments({});
    EXPECT_EQ(grid->RowsInViewOrder().size(), 3U);
}

TEST_F(Panels, TitlesGridShowsCodesWithoutNumberingAndSortsOnTheServer)
{
    Fill({{{etGenre, "Baroque (02.01)"}, {etAlbumArtists, "A (1)\r\nB (2.3)"}, {etRating, "3"}, {etTitle, "b"}},
          {{etTitle, "a"}}});
    // Only the bracketed code goes and the blank before it stays. That is why the two artists
    // below read "A  & B ", with two blanks before the sign.
    EXPECT_EQ(TTitlesGridPanelFrame::CodesRemoved("Baroque (02.01)"), "Baroque ");
    TTitlesGridPanelFrame grid;
    // The order given here is the one the grid has to return to when its sort is cleared.
    ASSERT_TRUE(titles.Select(titles.SelectAllNoOrder() + " ORDER BY T.NDX"));
    grid.SetTitles(titles);
    grid.LoadData();
    QAbstractItemModel& model = *grid.Grid->SourceModel();
    EXPECT_EQ(model.data(model.index(0, grid.TagColumn(etGenre))), "Baroque ");
    EXPECT_EQ(model.data(model.index(0, grid.TagColumn(etAlbumArtists))), "A  & B ");
    EXPECT_EQ(model.data(model.index(0, grid.TagColumn(etRating))), "★★★☆☆");
    EXPECT_EQ(model.headerData(grid.TagColumn(etTitle), Qt::Horizontal), "Name, title or movement");
    EXPECT_EQ(grid.findChild<QLabel*>("LbTotal")->text(), "All (2 tracks)");

    // A sort is passed on to the query, so the first row of the dataset itself changes and not
    // only the view of it.
    grid.Grid->SetSort({{grid.TagColumn(etTitle), Qt::DescendingOrder}});
    EXPECT_EQ(titles.MasterDataset().GetOrderBy(), "T.TITLE Desc");
    EXPECT_EQ(titles.MasterDataset().ValueAt(0, u"TITLE"), "b");
    grid.Grid->SetSort({{grid.TagColumn(etTitle), Qt::AscendingOrder}});
    EXPECT_EQ(titles.MasterDataset().ValueAt(0, u"TITLE"), "a");
    grid.Grid->SetSort({});
    EXPECT_EQ(titles.MasterDataset().GetOrderBy(), "T.NDX");

    EXPECT_THAT(grid.SelectedFileNames(), IsEmpty());
    // Back in T.NDX order, row 0 is track 1 with title b and row 1 is track 2 with title a. Both
    // results follow the order passed to SelectRows, not that of the rows.
    grid.Grid->SelectRows({1, 0});
    EXPECT_THAT(grid.SelectedFileNames(), ElementsAre("/m/2.flac", "/m/1.flac"));
    EXPECT_THAT(grid.SelectedColumnInfo("TITLE"), ElementsAre("a", "b"));

    // Saved while the composer column is still visible, so loading it has to bring the column back
    // after it is hidden. Bytes that are no layout are refused with false.
    const QByteArray layout = grid.SaveIOGridSettings();
    grid.Grid->SetColumnVisible(grid.TagColumn(etComposer), false);
    EXPECT_TRUE(grid.LoadIOGridSettings(layout));
    EXPECT_TRUE(grid.Grid->IsColumnVisible(grid.TagColumn(etComposer)));
    EXPECT_FALSE(grid.LoadIOGridSettings("no layout"));
}

TEST_F(Panels, ManyTitlesShowTheirFirstRowsBeforeTheirNumber)
{
    Fill(QList<TFieldValues>(250, {{etTitle, "t"}}));
    TTitlesGridPanelFrame grid;
    ASSERT_TRUE(titles.Select(titles.SelectAllNoOrder()));
    grid.SetTitles(titles);
    grid.LoadData();
    const QAbstractItemModel& model = *grid.Grid->SourceModel();
    // No event may be processed between LoadData and this line, because the remaining 150 rows and
    // the number in the count line arrive through the event loop.
    EXPECT_EQ(model.rowCount(), 100);
    EXPECT_EQ(CountLine(grid), "All");
    QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(), 250);
    EXPECT_EQ(CountLine(grid), "All (250 tracks)");
}

TEST_F(Panels, CaptionsShowWholeAtTheLeastWidthAndTreesLineUpWithLists)
{
    Fill({{{etEpoque, "Baroque"}, {etInstruments, "Violin"}, {etComposer, "Bach"}}, {{etComposer, "Haydn"}}});
    for (const TEnumTags tag : {etEpoque, etAlbumArtists, etInstruments, etComposition}) {
        const auto panel = Panel(tag);
        panel->SetLeastWidth(100);
        panel->show();
        panel->resize(panel->minimumWidth(), 400);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        QApplication::processEvents();
        const auto& header = *panel->findChild<QLabel*>("LBHeader");
        // The accessible name keeps the whole caption while the text may be shortened, so the two
        // are equal only when nothing was cut.
        EXPECT_EQ(header.text(), header.accessibleName()) << EnumTagName(tag).toStdString();
    }

    // Without branches a tree's rows start at its edge, as high as those of a list.
    const auto list = Panel(etEpoque);
    const auto tree = Panel(etInstruments);
    const auto& view = *tree->findChild<QTreeView*>("Grid");
    ASSERT_GE(view.model()->rowCount(), 2); // "( Unassigned )" and Violin
    // None of these nodes has children, so the tree leaves out the room for branches, unlike the
    // genre tree with its nested codes.
    EXPECT_FALSE(view.rootIsDecorated());
    EXPECT_EQ(view.visualRect(view.model()->index(0, 0)).height(),
              list->findChild<TGroupingGrid*>("Grid")->verticalHeader()->defaultSectionSize());
    EXPECT_EQ(view.visualRect(view.model()->index(0, 0)).left(), view.visualRect(view.model()->index(1, 0)).left());
}
