/*
 * Drives the grouping grid with clicks, keys and direct calls, and checks what it shows, selects,
 * edits and saves. Two numberings run through the tests: a line is a place on the screen, a row a
 * place in the source model, and the expected lists mostly name rows. Most tests use the fixture's
 * six rows of music; the last two put a database query behind a TDatasetModel and check how little
 * of it is fetched or counted before it is needed.
 */
#include "support/UHostileTips.h"
#include "support/UTestSupport.h"

#include "platform/dataset/USQLiteConnectionClass.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/widgets/UBusyGuard.h"
#include "platform/widgets/UDatasetModelClass.h"
#include "platform/widgets/grid/UGroupingGridClass.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTest>
#include <QToolTip>

namespace quorlin {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

class Grid : public testing::Test
{
protected:
    enum { Composer, Work, Track };

    /// A table T of the numbers N from 1 to 5,000, read as a program reads a shipped file.
    static void OpenNumbers(TSQLiteConnection& fReader)
    {
        TSQLiteConnection writer;
        ASSERT_TRUE(writer.Open(Scratch("t.db"), TSQLiteConnection::TMode::Create));
        // The query counts upwards from 1 and stops after 5,000, so row r of the unsorted table is
        // expected to hold r + 1.
        ASSERT_TRUE(writer.Execute("CREATE TABLE T AS WITH RECURSIVE C(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM C "
                                   "WHERE N < 5000) SELECT N FROM C"));
        ASSERT_TRUE(fReader.Open(Scratch("t.db"), TSQLiteConnection::TMode::ReadOnly));
    }

    void SetUp() override
    {
        Model.setHorizontalHeaderLabels({"Composer", "Work", "Track"});
        // These become rows 0 to 5, by which the tests name them. Rows 0 and 4 share a work, as do
        // 1 and 5, and rows 2 and 4 share a track number.
        Add("Mozart", "Symphony No. 10", 2);
        Add("Bach", "Mass", 10);
        Add("Mozart", "Symphony No. 9", 1);
        Add("Éloy", "Kâmakalâ", 3);
        Add("Mozart", "Symphony No. 10", 1);
        Add("Bach", "Mass", 9);
        View.SetSourceModel(&Model);
        View.resize(600, 500);
        View.show();
    }

    // A negative fRow appends; any other inserts before that row and moves the later ones down by
    // one.
    void Add(const QString& fComposer, const QString& fWork, int fTrack, int fRow = -1)
    {
        auto* track = new QStandardItem;
        // Stored as a number and not as text, which would put 10 before 9.
        track->setData(fTrack, Qt::DisplayRole);
        Model.insertRow(fRow < 0 ? Model.rowCount() : fRow,
                        {new QStandardItem(fComposer), new QStandardItem(fWork), track});
    }

    // Takes a line as shown, not a row of the model. The default fX lies in the text of a line,
    // while a small one hits the sign that opens a group.
    void Click(int fLine, Qt::KeyboardModifiers fKeys = {}, int fX = 80)
    {
        QTest::mouseClick(View.viewport(), Qt::LeftButton, fKeys, {fX, View.rowViewportPosition(fLine) + 5});
    }

    // A group header belongs to no row, so RowOf is negative for it and its accessible text stands
    // in; other lines give their row number.
    QStringList Lines()
    {
        QStringList lines;
        for (int line = 0; line < View.model()->rowCount(); ++line) {
            const QModelIndex index = View.model()->index(line, 0);
            lines << (View.RowOf(index) < 0 ? index.data(Qt::AccessibleTextRole).toString()
                                            : QString::number(View.RowOf(index)));
        }
        return lines;
    }

    QStandardItemModel Model;
    TGroupingGrid View;
};

TEST_F(Grid, SortsTextsLikeADictionaryAndNumbersByValue)
{
    View.SetSort({{Composer}, {Work}, {Track, Qt::DescendingOrder}});
    // Éloy sorts among the E's, between Bach and Mozart, and No. 9 comes before No. 10. Within one
    // work the higher track is first, so 1 precedes 5 and 0 precedes 4.
    EXPECT_THAT(View.RowsInViewOrder(), ElementsAre(1, 5, 3, 2, 0, 4));

    const auto clickTrackHeader = [&] {
        QTest::mouseClick(View.horizontalHeader()->viewport(), Qt::LeftButton, {},
                          {View.columnViewportPosition(Track) + 15, 5});
    };
    clickTrackHeader();
    // Track was already descending, so this click ends the sorting and the order of the model
    // returns. The next one starts again with ascending.
    EXPECT_THAT(View.RowsInViewOrder(), ElementsAre(0, 1, 2, 3, 4, 5));
    clickTrackHeader();
    // The tracks now run 1, 1, 2, 3, 9, 10; rows 2 and 4 are equal and keep their order in the
    // model.
    EXPECT_THAT(View.RowsInViewOrder(), ElementsAre(2, 4, 0, 3, 5, 1));
    EXPECT_THAT(View.SelectedRows(), IsEmpty());
}

TEST_F(Grid, AValueThatItsCellCutsOffShowsWholeInItsTip)
{
    Model.item(1, Work)->setText("Mass in B minor, BWV 232, for soloists, choir and orchestra");
    View.horizontalHeader()->resizeSection(Work, 100);
    const auto tip = [&](int fRow) {
        const QPoint place = View.visualRect(View.model()->index(fRow, Work)).center();
        QHelpEvent hover(QEvent::ToolTip, place, View.viewport()->mapToGlobal(place));
        QApplication::sendEvent(View.viewport(), &hover);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    int cut = -1, whole = -1;
    // Finds the line of the long title and that of the plain "Mass". For other works the
    // assignment goes to line itself and changes nothing.
    for (int line = 0; line < View.model()->rowCount(); ++line) {
        const QString work = View.model()->index(line, Work).data().toString();
        (work.startsWith("Mass in B") ? cut : work == "Mass" ? whole : line) = line;
    }
    ASSERT_GE(cut, 0);
    // Asked first, because a tip still showing from the cut cell would be taken for this one's.
    EXPECT_EQ(tip(whole), "");
    EXPECT_EQ(ShownText(tip(cut)), "Mass in B minor, BWV 232, for soloists, choir and orchestra");
}

TEST_F(Grid, ALastColumnThatFillsTheRowIsNeverSqueezedBelowItsCaption)
{
    View.SetLastColumnFills();
    // Measured anew at each call, since the caption changes below.
    const auto caption = [&] { return View.horizontalHeader()->sectionSizeHint(Track); };
    const auto rightEdge = [&] { return View.columnViewportPosition(Track) + View.columnWidth(Track); };
    // With room to spare it takes what the other columns leave.
    QApplication::processEvents();
    EXPECT_EQ(rightEdge(), View.viewport()->width());
    // Without, it keeps what its caption needs, also a longer one in another language, and the row scrolls.
    View.setColumnWidth(Composer, 250);
    // The two columns now take 500 pixels, more than the whole window of 400.
    View.setColumnWidth(Work, 250);
    View.resize(400, 500);
    QApplication::processEvents();
    Model.setHorizontalHeaderItem(Track, new QStandardItem("Identifiant du disque compact"));
    QApplication::processEvents();
    EXPECT_GE(View.columnWidth(Track), caption());
    EXPECT_GT(rightEdge(), View.viewport()->width());
    // And with room again it fills the row once more.
    View.resize(900, 500);
    QApplication::processEvents();
    EXPECT_EQ(rightEdge(), View.viewport()->width());
}

TEST_F(Grid, ATipShowsMarkupAsTextAndOpensNoPicture)
{
    const TPipeWitness pipe(Scratch("pipe"));
    const QStringList values = HostileValues(pipe);
    Model.item(0, Work)->setText(values[0]);
    Model.item(1, Work)->setText(values[1] + "\nsecond line");
    View.horizontalHeader()->resizeSection(Work, 100);
    for (int line = 0; line < View.model()->rowCount(); ++line) {
        const QModelIndex cell = View.model()->index(line, Work);
        if (cell.data().toString().startsWith('<')) {
            EXPECT_EQ(ShownText(HoverTip(View, cell)), cell.data().toString());
        }
    }
    // Checked after every tip has been shown, since showing one is what could open the pipe.
    EXPECT_FALSE(pipe.WasOpened());
}

TEST_F(Grid, GroupsOnSeveralLevelsWithCounts)
{
    View.GroupBy({Composer, Work});
    EXPECT_TRUE(View.isColumnHidden(Work));
    // Groups start closed, so only the headers of the first level are there.
    EXPECT_THAT(Lines(), ElementsAre("Composer: Bach  (2)", "Composer: Éloy  (1)", "Composer: Mozart  (3)"));
    Click(2, {}, 5);
    Click(4, {}, 25);
    EXPECT_THAT(Lines().mid(3), ElementsAre("Work: Symphony No. 9  (1)", "Work: Symphony No. 10  (2)", "0", "4"));

    View.SetGroupsByCount(true);
    // Smaller groups come first, on both levels: Éloy with 1, Bach with 2, Mozart with 3, and
    // within Mozart No. 9 before No. 10. Rows in closed groups are listed too.
    EXPECT_THAT(View.RowsInViewOrder(), ElementsAre(3, 1, 5, 2, 0, 4));
    View.GroupBy({});
    EXPECT_FALSE(View.isColumnHidden(Work));
}

TEST_F(Grid, TheSelectionKeepsItsOrderThroughEveryChange)
{
    Click(5);
    Click(0, Qt::ControlModifier);
    Click(3, Qt::ControlModifier);
    Click(2, Qt::ControlModifier);
    // The second click on row 3 takes it out of the selection but leaves it the current row.
    Click(3, Qt::ControlModifier);
    EXPECT_THAT(View.SelectedRows(), ElementsAre(5, 0, 2));
    View.SetSort({{Track}});
    EXPECT_THAT(View.SelectedRows(), ElementsAre(5, 0, 2));
    Add("Adams", "Shaker Loops", 1, 0);
    // The new row 0 moves every other down by one, so 5, 0, 2 become 6, 1, 3.
    EXPECT_THAT(View.SelectedRows(), ElementsAre(6, 1, 3));
    Model.removeRow(1);
    // The removed row leaves the selection, and 6 and 3 move up to 5 and 2. The current row went
    // from 3 to 4 and back to 3.
    EXPECT_THAT(View.SelectedRows(), ElementsAre(5, 2));
    EXPECT_EQ(View.CurrentRow(), 3);
    View.SetFilter(Composer, {.Contains = "MOZ"});
    // The filter ignores case. Row 5 is by Bach and is hidden, which also ends its selection.
    EXPECT_THAT(View.SelectedRows(), ElementsAre(2));
    Model.clear();
    EXPECT_THAT(View.SelectedRows(), IsEmpty());
}

TEST_F(Grid, RowsThatAnEditMovesToAnotherGroupStaySelected)
{
    View.GroupBy({Composer});
    View.SelectRows({5, 1});
    Model.item(5)->setText("Bach, Johann Sebastian");
    Model.item(1)->setText("Mozart");
    // Row 5 now forms a group of its own, and row 1 stands among Mozart's rows in the order of the
    // model.
    EXPECT_THAT(View.RowsInViewOrder(), ElementsAre(5, 3, 0, 1, 2, 4));
    EXPECT_THAT(View.SelectedRows(), ElementsAre(5, 1));
}

TEST_F(Grid, AMouseDragDuringALongOperationSelectsNothing)
{
    HoldOffWhileBusy(View);
    Click(0);
    const TLongOperation busy;
    const QPointF place(80, View.rowViewportPosition(3) + 5);
    // A move event names no button as its cause; the held left button is what makes it a drag.
    QMouseEvent drag(QEvent::MouseMove, place, place, Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(View.viewport(), &drag);
    EXPECT_THAT(View.SelectedRows(), ElementsAre(0));
    EXPECT_EQ(View.CurrentRow(), 0);
}

TEST_F(Grid, ARangeCountsFromTheTopWhicheverWayItWasMade)
{
    // With the columns in another order than the model's, a range must still cover whole rows.
    View.horizontalHeader()->moveSection(2, 0);
    Click(4);
    Click(2, Qt::ShiftModifier);
    EXPECT_THAT(View.SelectedRows(), ElementsAre(2, 3, 4));
    View.GroupBy({Composer});
    EXPECT_THAT(View.SelectedRows(), IsEmpty()); // nothing is selected out of sight
    View.selectAll();
    // Selecting everything also takes the rows of closed groups, in group order: Bach, Éloy,
    // Mozart.
    EXPECT_THAT(View.SelectedRows(), ElementsAre(1, 5, 3, 0, 2, 4));
}

TEST_F(Grid, AGroupHeaderSelectsItsRowsWhenAsked)
{
    View.GroupBy({Composer, Work});
    Click(2);
    EXPECT_THAT(View.SelectedRows(), IsEmpty());
    View.AutomaticGroupSelection = true;
    Click(2);
    // All rows below the header are taken, across both works: row 2 of No. 9, then 0 and 4 of No.
    // 10.
    EXPECT_THAT(View.SelectedRows(), ElementsAre(2, 0, 4));
    QTest::keyClick(&View, Qt::Key_Up);
    EXPECT_THAT(View.SelectedRows(), ElementsAre(3));
}

TEST_F(Grid, AnEditReachesTheRightRowAndMovesIt)
{
    View.setEditTriggers(QAbstractItemView::EditKeyPressed);
    View.SetSort({{Composer}});
    Click(0);
    QTest::keyClick(&View, Qt::Key_F2);
    auto* editor = View.viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText("Zelenka");
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt commits the text on Return through a queued call, so the row moves to the end only once
    // events have run.
    EXPECT_TRUE(WaitUntil([&] { return Lines().last() == "1"; }));
    EXPECT_EQ(Model.item(1)->text(), "Zelenka");
    EXPECT_EQ(View.CurrentRow(), 1);
}

TEST_F(Grid, TheLayoutComesBackInAnotherGrid)
{
    View.setColumnWidth(Work, 234);
    View.SetColumnVisible(Work, false);
    View.horizontalHeader()->moveSection(2, 0);
    // Sorted by track downwards, grouped by composer, and filtered to two composers given in lower
    // case, which leaves out Éloy.
    View.SetArrangement({{{Track, Qt::DescendingOrder}}, {Composer}, {{Composer, {.Values = {"bach", "mozart"}}}}});

    TGroupingGrid other;
    other.SetSourceModel(&Model);
    // The text breaks off inside the object, and is refused before the real layout is tried.
    EXPECT_FALSE(other.RestoreLayout("{\"columns\": 3"));
    ASSERT_TRUE(other.RestoreLayout(View.SaveLayout()));
    EXPECT_THAT(other.RowsInViewOrder(), ElementsAre(1, 5, 0, 2, 4));
    EXPECT_EQ(other.horizontalHeader()->visualIndex(Track), 0);
    EXPECT_TRUE(other.isColumnHidden(Work));
    other.SetColumnVisible(Work, true);
    // The width was set before the column was hidden, and must be saved all the same.
    EXPECT_EQ(other.columnWidth(Work), 234);
}

TEST_F(Grid, ADatasetIsFetchedOnlyAsFarAsShownAndSortsItself)
{
    TSQLiteConnection reader;
    ASSERT_NO_FATAL_FAILURE(OpenNumbers(reader));
    TDataset numbers(reader);
    numbers.SetSQL("SELECT N FROM T");
    TDatasetModel model({"N"});
    model.SetDataset(&numbers);
    model.ShowIn(View);
    View.setColumnWidth(0, 222);
    // With this callback the query does the sorting, so the grid need not read all the rows to
    // compare them.
    View.CB_Sort = [&](const QList<TGridSortKey>&) {
        numbers.SetOrderBy("N Desc");
        numbers.Open();
    };
    View.SetSort({{0, Qt::DescendingOrder}});
    Click(3);
    View.grab();
    EXPECT_EQ(numbers.Int(u"N"), 4997);
    EXPECT_EQ(View.RowsInViewOrder().size(), 5000U);
    // The grid knows of all 5,000 rows, yet only those near the visible part may have been
    // fetched.
    EXPECT_LT(numbers.FetchedCount(), 1000);
    EXPECT_EQ(View.columnWidth(0), 222);
}

TEST_F(Grid, ManyRowsShowBeforeTheirNumberComes)
{
    TSQLiteConnection reader;
    ASSERT_NO_FATAL_FAILURE(OpenNumbers(reader));
    TDataset numbers(reader);
    TDatasetModel model({"N"});
    model.CountAfterShowing(100);
    int counted = 0;
    model.CB_Counted = [&] { ++counted; };
    const auto open = [&](const QString& fSql) {
        numbers.SetSQL(fSql);
        ASSERT_TRUE(numbers.Open());
        model.SetDataset(&numbers);
    };
    open("SELECT N FROM T");
    // Until the count is known, the model shows just the first 100 rows.
    EXPECT_EQ(model.rowCount(), 100);
    EXPECT_TRUE(model.IsCountPending());
    EXPECT_EQ(model.data(model.index(99, 0)), 100);
    // The count waits for the event loop, so this one turn brings the remaining rows and a single
    // call of CB_Counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(), 5000);
    EXPECT_FALSE(model.IsCountPending());
    EXPECT_EQ(counted, 1);

    // A query of few rows is counted at once; a count still due for rows replaced since is dropped.
    open("SELECT N FROM T");
    // No events run between the two calls, so the count for the first query is still due when the
    // second replaces it. Its 40 rows stay below the limit of 100, and CB_Counted is not called
    // for them.
    open("SELECT N FROM T WHERE N <= 40");
    EXPECT_EQ(model.rowCount(), 40);
    EXPECT_FALSE(model.IsCountPending());
    QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(), 40);
    EXPECT_EQ(counted, 1);
}

} // namespace quorlin
