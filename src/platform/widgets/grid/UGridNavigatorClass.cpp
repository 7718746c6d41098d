/*
 * Builds the bar that moves a grid's current line and tells where it stands. Each move button
 * computes a target line from the current line, the page and the number of lines, and sets the
 * grid's current index. The grid's signals start a timer, whose timeout writes the summary anew
 * and shows the button that clears the filters only while there are some.
 */
#include "platform/widgets/grid/UGridNavigatorClass.h"

#include "platform/desktop/ULanguage.h"
#include "platform/widgets/USkins.h"
#include "platform/widgets/grid/UGroupingGridClass.h"

#include <QToolButton>

namespace quorlin {

TGridNavigator::TGridNavigator(TGroupingGrid& fGrid, QWidget* fParent) : QWidget(fParent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    const auto addButton = [&](const char* fIcon, const QString& fCaption) {
        auto* button = new QToolButton;
        button->setObjectName(fIcon);
        button->setIcon(ThemeIcon(fIcon));
        button->setText(fCaption);
        button->setToolTip(fCaption);
        button->setAutoRaise(true);
        // A click must not take the keyboard from the grid.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
        return button;
    };
    const auto addMove = [&](const char* fIcon, const QString& fCaption, std::function<int(int, int, int)> fTarget) {
        connect(addButton(fIcon, fCaption), &QToolButton::clicked, &fGrid, [&fGrid, fTarget] {
            const int count = fGrid.model()->rowCount();
            // An empty grid has no row height, and the 1 keeps the division valid.
            const int page = fGrid.viewport()->height() / std::max(1, fGrid.rowHeight(0));
            const int line = std::max(0, std::min(fTarget(fGrid.currentIndex().row(), page, count), count - 1));
            const int column = fGrid.currentIndex().isValid() ? fGrid.currentIndex().column() : fGrid.columnAt(0);
            fGrid.setCurrentIndex(fGrid.model()->index(line, column));
        });
    };
    addMove("go-top", tr("First row"), [](int, int, int) { return 0; });
    addMove("go-up-skip", tr("Previous page"), [](int fLine, int fPage, int) { return fLine - fPage; });
    addMove("go-up", tr("Previous row"), [](int fLine, int, int) { return fLine - 1; });
    addMove("go-down", tr("Next row"), [](int fLine, int, int) { return fLine + 1; });
    addMove("go-down-skip", tr("Next page"), [](int fLine, int fPage, int) { return fLine + fPage; });
    addMove("go-bottom", tr("Last row"), [](int, int, int fCount) { return fCount; });

    auto* info = new QLabel;
    info->setObjectName("InfoPanel");
    info->setIndent(8);
    layout->addWidget(info, 1);
    QToolButton* unfilter = addButton("edit-clear", tr("Remove the filter"));
    unfilter->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    unfilter->hide();
    connect(unfilter, &QToolButton::clicked, &fGrid, &TGroupingGrid::ClearFilters);

    // One change of the grid sends several signals.
    auto* refresh = new QTimer(this);
    refresh->setSingleShot(true);
    connect(refresh, &QTimer::timeout, &fGrid, [&fGrid, info, unfilter] {
        info->setText(Summary(fGrid));
        unfilter->setVisible(!fGrid.Arrangement().Filters.isEmpty());
    });
    const auto refreshSoon = [refresh] { refresh->start(0); };
    connect(&fGrid, &TGroupingGrid::SelectionChanged, refresh, refreshSoon);
    connect(&fGrid, &TGroupingGrid::CurrentRowChanged, refresh, refreshSoon);
    OnLanguageChange(refresh, refreshSoon);
}

QString TGridNavigator::Summary(TGroupingGrid& fGrid)
{
    const QLocale locale;
    // Asked first, since it may arrange the rows, and the count and place below have to come from
    // the result.
    const qsizetype selected = fGrid.SelectedRows().size();
    const std::vector<int>& rows = fGrid.ShownRows();
    // A group header gives row -1, which is in no list, so only the total is shown. With rows {4,
    // 1, 3} and row 1 current the text is "2 of 3".
    const auto current = std::ranges::find(rows, fGrid.RowOf(fGrid.currentIndex()));
    const QString count = locale.toString(std::ssize(rows));
    const QString place = current == rows.end()
                              ? tr("Rows: %1").arg(count)
                              : tr("%1 of %2").arg(locale.toString(current - rows.begin() + 1), count);
    return selected > 1 ? place + "  ·  " + tr("%1 selected").arg(locale.toString(selected)) : place;
}

} // namespace quorlin
