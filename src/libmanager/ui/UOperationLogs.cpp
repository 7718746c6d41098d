/*
 * Shows the running log of operations and the list of scan problems as two three-column grids on
 * one shared base. Each grid turns an entry into texts and passes them to the base, which appends
 * the row, widens the columns and scrolls to it. The items themselves are the only store: the
 * reading methods rebuild log lines or error entries from the column texts, so column order and
 * the entry conversions must change together.
 */
#include "libmanager/ui/UOperationLogs.h"

#include "foundation/UDMTrans.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/widgets/UPlainTips.h"
#include "platform/widgets/USkins.h"

#include <QEvent>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QStyle>

namespace quorlin {

namespace {

// By image index: a note, a warning, the process, a step begun, a step done, something removed, a part done.
constexpr const char* LevelIcons[] = {"dialog-information", "dialog-warning", "system-run", "go-next",
                                      "dialog-ok-apply",    "edit-delete",    "checkbox"};
// Indexed by level, giving an index into LevelIcons: level 2 gives 5, "edit-delete". Each value
// must stay within that array, since AddEntry checks only for a negative image.
constexpr int LevelImages[] = {0, 1, 5, 3, 4, 6, 2};

} // namespace

TOperationGrid::TOperationGrid(const QString& fName, QWidget* fParent) : QTreeWidget(fParent)
{
    setObjectName(fName);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setColumnCount(3);
    // The columns grow to their texts, the last one too, and the grid scrolls sideways rather than cutting a reason.
    header()->setStretchLastSection(false);
    setColumnWidth(2, 300);
    ShowPlainTips(*this);
}

// Only the headers and the accessible name change with the language; rows already added keep the
// texts they were given.
void TOperationGrid::changeEvent(QEvent* fEvent)
{
    QTreeWidget::changeEvent(fEvent);
    if (fEvent->type() == QEvent::LanguageChange)
        Retranslate();
}

void TOperationGrid::paintEvent(QPaintEvent* fEvent)
{
    QTreeWidget::paintEvent(fEvent);
    if (topLevelItemCount() > 0)
        return;
    // An item view shows its content on the viewport, so the hint is drawn there, after the base
    // has painted the background.
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(viewport()->rect().adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap, EmptyHint());
}

// The tree owns the returned item, so callers may decorate it but must not delete it while it is
// in the grid.
QTreeWidgetItem* TOperationGrid::AppendRow(const QStringList& fTexts, const QString& fToolTip)
{
    auto* item = new QTreeWidgetItem(this, fTexts);
    item->setToolTip(1, fToolTip);
    // Each column is as wide as its longest text so far; a text longer than the window shows whole in its tip too.
    for (int column = 0; column < columnCount() && column < fTexts.size(); ++column) {
        // With a text of 500 pixels and a header margin of 4, column 1 wants 512 and grows from
        // 420 to that; a shorter text never narrows it.
        const int wanted = fontMetrics().horizontalAdvance(fTexts[column]) +
                           3 * style()->pixelMetric(QStyle::PM_HeaderMargin) + (column == 0 ? indentation() : 0);
        // A column on ResizeToContents, such as the log's time, is sized by the header itself and
        // is passed over.
        if (header()->sectionResizeMode(column) == QHeaderView::Interactive && wanted > columnWidth(column))
            setColumnWidth(column, wanted);
    }
    for (int column = 0; column < fTexts.size(); ++column) {
        if (item->toolTip(column).isEmpty())
            item->setToolTip(column, fTexts[column]);
    }
    // The newest row becomes the current one, replacing whichever row the user was on.
    setCurrentItem(item);
    scrollToItem(item);
    PumpEvents();
    return item;
}

TOperationLogGrid::TOperationLogGrid(QWidget* fParent) : TOperationGrid("GridLog", fParent)
{
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header()->setSectionResizeMode(1, QHeaderView::Interactive);
    setColumnWidth(1, 420);
    TOperationLogGrid::Retranslate();
}

void TOperationLogGrid::Retranslate()
{
    setHeaderLabels({tr("Time"), tr("Object"), tr("Status")});
    setAccessibleName(tr("Status of operations"));
}

QString TOperationLogGrid::EmptyHint() const
{
    return tr("The steps of each operation are listed here.\n\nConnect to a library, or create one, then fill it with "
              "\"Populate from scratch\" on the Music tab.");
}

// Levels repeat every 128: 130 counts as 2 and gives image 5. A remainder of 7 or more, or a
// negative one, gives -1, meaning no icon.
int TOperationLogGrid::ImageIndexOfLevel(int fLevel)
{
    const int level = fLevel % 128;
    return level >= 0 && level < static_cast<int>(std::size(LevelImages)) ? LevelImages[level] : -1;
}

void TOperationLogGrid::AddEntry(const TLogEntry& fEntry)
{
    // The time reads in the language of the window, whatever the system's own.
    const QLocale locale(ActiveLanguage() == TLanguage::French ? QLocale::French : QLocale::English,
                         ActiveLanguage() == TLanguage::French ? QLocale::France : QLocale::UnitedKingdom);
    const int image = ImageIndexOfLevel(fEntry.Level);
    QTreeWidgetItem* item =
        AppendRow({locale.toString(fEntry.Time, QLocale::ShortFormat), fEntry.Text, fEntry.Status}, fEntry.Text);
    if (image >= 0)
        item->setIcon(0, ThemeIcon(LevelIcons[image]));
    // The image index is kept with the row even when it is -1.
    item->setData(0, Qt::UserRole, image);
}

QStringList TOperationLogGrid::Lines() const
{
    QStringList lines;
    for (int row = 0; row < topLevelItemCount(); ++row)
        lines << topLevelItem(row)->text(1) + " | " + topLevelItem(row)->text(2);
    return lines;
}

TErrorGrid::TErrorGrid(QWidget* fParent) : TOperationGrid("GridError", fParent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setColumnWidth(0, 220);
    setColumnWidth(1, 440);
    TErrorGrid::Retranslate();
}

void TErrorGrid::Retranslate()
{
    setHeaderLabels({tr("Error type"), tr("Audio file"), tr("Error value")});
    setAccessibleName(tr("Fixing problems..."));
}

QString TErrorGrid::EmptyHint() const
{
    return tr("The problems that a scan finds, such as unreadable or duplicate files, are listed here.");
}

void TErrorGrid::AddEntry(const TErrorEntry& fEntry)
{
    AppendRow({fEntry.Message, fEntry.File, fEntry.Value}, fEntry.File);
}

// Undoes AddEntry: the grid shows the message first, while the entry starts with the file, hence
// column 1 before column 0.
TErrorEntry TErrorGrid::EntryOf(const QTreeWidgetItem& fItem)
{
    return {fItem.text(1), fItem.text(0), fItem.text(2)};
}

QList<TErrorEntry> TErrorGrid::Rows() const
{
    QList<TErrorEntry> rows;
    for (int row = 0; row < topLevelItemCount(); ++row)
        rows << EntryOf(*topLevelItem(row));
    return rows;
}

// Rows come in grid order, not in the order they were picked; with nothing selected, the whole
// list is returned.
QList<TErrorEntry> TErrorGrid::SelectedRows() const
{
    QList<TErrorEntry> rows;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->isSelected())
            rows << EntryOf(*topLevelItem(row));
    }
    return rows.isEmpty() ? Rows() : rows;
}

std::optional<TErrorEntry> TErrorGrid::FocusedRow() const
{
    // Without a current item the first row stands in; topLevelItem(0) is null on an empty grid,
    // which leads to nullopt.
    if (const QTreeWidgetItem* item = currentItem() ? currentItem() : topLevelItem(0))
        return EntryOf(*item);
    return std::nullopt;
}

} // namespace quorlin
