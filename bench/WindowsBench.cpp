// The grouping grid with a large collection, and the progress window in a tight loop.
#include "UBenchSupport.h"

#include "foundation/ui/ULoopInteruptionForm.h"
#include "platform/widgets/grid/UGroupingGridClass.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

using namespace quorlin;
using namespace quorlin::bench;

namespace {

constexpr int Rows = 100'000;

// Computes every cell from its row and column and stores nothing, so the data itself takes no
// memory worth counting beside the grid's.
class TTracks : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex&) const override { return Rows; }
    int columnCount(const QModelIndex&) const override { return 40; }

    QVariant data(const QModelIndex& fIndex, int fRole) const override
    {
        constexpr int distinct[] = {20, 500, 10'000, Rows}; // genres, composers, works, titles
        // 7919 has no common factor with 100,000, so each number below 100,000 comes up exactly
        // once, in a scattered order. Row 13 gives 102,947 and so 2,947, which column 0 shows as
        // 7, column 1 as 447 and column 3 unchanged.
        const qint64 shuffled = fIndex.row() * 7919LL % Rows;
        return fRole == Qt::DisplayRole
                   ? "Sonate für Klavier Nr. " + QString::number(shuffled % distinct[fIndex.column() % 4])
                   : QVariant();
    }
};

struct TPaintCounter : QObject
{
    bool eventFilter(QObject*, QEvent* fEvent) override
    {
        Count += fEvent->type() == QEvent::Paint;
        // False passes the event on, so the label still paints itself.
        return false;
    }
    int Count = 0;
};

void MeasureGrid()
{
    TTracks tracks;
    TGroupingGrid grid;
    grid.SetSourceModel(&tracks);
    grid.resize(1920, 1080);
    grid.show();
    // Grabbing the grid renders it within the measured time, so work that is put off until
    // painting counts too. The steps share one grid, and each starts from the sorting, grouping
    // and selection left by those before.
    const auto measure = [&](const QString& fName, const std::function<void()>& fWork) {
        ReportAtMost("Grid, 100,000 rows: " + fName, SecondsOf([&] {
                         fWork();
                         grid.grab();
                     }),
                     1, "s");
    };
    measure("sort", [&] { grid.SetSort({{3}}); });
    // 20 divides 500 and 500 divides 10,000, so the values nest: 20 outer groups of 25, each of
    // these of 20, with 10 rows in the innermost.
    measure("group by three columns", [&] { grid.GroupBy({0, 1, 2}); });
    measure("select all", [&] {
        grid.selectAll();
        Require(grid.SelectedRows().size() == Rows, "every row is selected");
    });
    measure("sort, grouped and selected", [&] { grid.SetSort({{3, Qt::DescendingOrder}}); });
    measure("filter", [&] { grid.SetFilter(3, {.Contains = "77"}); });
}

void MeasureProgress()
{
    constexpr int seconds = 2;
    QWidget owner;
    const TProgressScope progress(&owner, "Scanning");
    TPaintCounter paints;
    owner.findChild<QLabel*>("LBstatus")->installEventFilter(&paints);
    QElapsedTimer clock;
    clock.start();
    // No event loop runs here, so the click can only arrive while Step handles events.
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, owner.findChild<QPushButton*>("ButtCancel"),
                       &QPushButton::click);
    for (int number = 1; progress.Step("/music/track.flac", number);)
        ++number;
    // Counts only the time after the planned click: a clock at 2035 ms gives 35.
    ReportAtMost("Progress window: stop", static_cast<double>(clock.elapsed() - seconds * 1000), 100, "ms");
    ReportAtMost("Progress window: repaints", static_cast<double>(paints.Count) / seconds, 20, "/s");
}

} // namespace

int main(int argc, char** argv)
{
    const TWorkspace workspace;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    MeasureGrid();
    MeasureProgress();
}
