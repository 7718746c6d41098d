// The grid as the user meets it: painting, mouse, keys and dragging.
#include "platform/widgets/grid/UGroupingGridClass.h"

#include "platform/desktop/ULanguage.h"
#include "platform/desktop/UPlainText.h"
#include "platform/widgets/grid/UGridLinesModelClass.h"
#include "platform/widgets/grid/UOrderedSelectionClass.h"

#include <QDrag>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace quorlin {

void TGroupingGrid::SetRowLines(int fLines)
{
    oRowLines = fLines;
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fLines * fontMetrics().height() + RowPadding);
}

void TGroupingGrid::SetEmptyHint(const QString& fHint)
{
    oEmptyHint = fHint;
    viewport()->update();
}

void TGroupingGrid::resizeEvent(QResizeEvent* fEvent)
{
    QTableView::resizeEvent(fEvent);
    FillWithLastColumn();
}

void TGroupingGrid::changeEvent(QEvent* fEvent)
{
    QTableView::changeEvent(fEvent);
    if (fEvent->type() == QEvent::FontChange)
        SetRowLines(oRowLines);
    else if (fEvent->type() == QEvent::LanguageChange)
        viewport()->update();
}

bool TGroupingGrid::viewportEvent(QEvent* fEvent)
{
    if (fEvent->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(fEvent);
    const auto* help = static_cast<QHelpEvent*>(fEvent);
    const QModelIndex cell = indexAt(help->pos());
    if (!cell.isValid() || !cell.data(Qt::ToolTipRole).isNull())
        return QTableView::viewportEvent(fEvent);
    const QString text = cell.data(Qt::DisplayRole).toString();
    const QVariant cellFont = cell.data(Qt::FontRole);
    const QFontMetrics metrics(cellFont.isValid() ? cellFont.value<QFont>() : font());
    int room = visualRect(cell).width() - 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    if (!cell.data(Qt::DecorationRole).isNull())
        room -= iconSize().width() + 4;
    const QStringList lines = text.split('\n');
    const bool isCut = lines.size() > oRowLines || std::ranges::any_of(lines, [&](const QString& fLine) {
                           return metrics.horizontalAdvance(fLine) > room;
                       });
    if (isCut)
        QToolTip::showText(help->globalPos(), PlainToolTip(text), viewport(), visualRect(cell));
    else
        QToolTip::hideText();
    return true;
}

void TGroupingGrid::paintEvent(QPaintEvent* fEvent)
{
    QTableView::paintEvent(fEvent);
    QPainter painter(viewport());
    if (oLines->rowCount() == 0 && !oArrangeTimer.isActive()) {
        const bool filteredOut = SourceModel() && SourceModel()->rowCount() > 0;
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(viewport()->rect().adjusted(24, 0, -24, 0), Qt::AlignCenter | Qt::TextWordWrap,
                         filteredOut ? tr("No row matches the filter") : Retranslated(oEmptyHint).value_or(oEmptyHint));
    }
    for (int line = rowAt(0); line >= 0 && line < oLines->rowCount(); ++line) {
        if (rowViewportPosition(line) > viewport()->height())
            break;
        if (oLines->GroupOfLine(line))
            PaintGroupLine(painter, line);
    }
}

QRect TGroupingGrid::ExpanderRect(int fLine) const
{
    const TGridGroup* group = oLines->GroupOfLine(fLine);
    const int side = fontMetrics().height() + RowPadding / 2;
    return group ? QRect(group->Level * side, rowViewportPosition(fLine), side, rowHeight(fLine)) : QRect();
}

void TGroupingGrid::PaintGroupLine(QPainter& fPainter, int fLine) const
{
    const TGridGroup& group = *oLines->GroupOfLine(fLine);
    const QRect line(0, rowViewportPosition(fLine), viewport()->width(), rowHeight(fLine));
    const bool marked = currentIndex().row() == fLine || oSelection->isSelected(oLines->index(fLine, 0));
    QColor tint = palette().color(QPalette::Highlight);
    tint.setAlphaF(marked ? 0.55F : 0.3F / static_cast<float>(group.Level + 1));
    fPainter.fillRect(line, palette().base());
    fPainter.fillRect(line.adjusted(0, 0, 0, -1), tint);

    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = ExpanderRect(fLine);
    arrow.state |= QStyle::State_Children | (oLines->IsExpanded(group) ? QStyle::State_Open : QStyle::State_None);
    style()->drawPrimitive(QStyle::PE_IndicatorBranch, &arrow, &fPainter, this);

    QFont captionFont = font();
    captionFont.setBold(group.Level == 0);
    fPainter.setFont(captionFont);
    fPainter.setPen(palette().color(QPalette::Text));
    const QRect text = line.adjusted(arrow.rect.right() + 2, 0, 0, 0);
    fPainter.drawText(text, Qt::AlignVCenter,
                      fPainter.fontMetrics().elidedText(oLines->GroupCaption(group), Qt::ElideMiddle, text.width()));
}

bool TGroupingGrid::HandleGroupKey(int fKey)
{
    const int line = currentIndex().row();
    const TGridGroup* group = oLines->GroupOfLine(line);
    if (!group)
        return false;
    if (fKey == Qt::Key_Return || fKey == Qt::Key_Enter || fKey == Qt::Key_Space)
        SetLineExpanded(line, !oLines->IsExpanded(*group));
    else if (fKey == Qt::Key_Right || fKey == Qt::Key_Plus)
        SetLineExpanded(line, true);
    else if (fKey == Qt::Key_Left || fKey == Qt::Key_Minus)
        SetLineExpanded(line, false);
    else
        return false;
    return true;
}

void TGroupingGrid::keyPressEvent(QKeyEvent* fEvent)
{
    if (HandleGroupKey(fEvent->key()))
        return;
    const bool isEnter = fEvent->key() == Qt::Key_Return || fEvent->key() == Qt::Key_Enter;
    if (isEnter && state() != EditingState && CurrentRow() >= 0) {
        emit RowActivated(CurrentRow());
        return;
    }
    const int line = currentIndex().row();
    QTableView::keyPressEvent(fEvent);
    if (currentIndex().row() != line && !fEvent->modifiers().testFlag(Qt::ShiftModifier))
        SelectCurrentGroup();
}

void TGroupingGrid::mousePressEvent(QMouseEvent* fEvent)
{
    const int line = rowAt(fEvent->pos().y());
    oPressWasOnExpander = fEvent->button() == Qt::LeftButton && ExpanderRect(line).contains(fEvent->pos());
    if (oPressWasOnExpander)
        SetLineExpanded(line, !oLines->IsExpanded(*oLines->GroupOfLine(line)));
    else
        QTableView::mousePressEvent(fEvent);
}

void TGroupingGrid::mouseReleaseEvent(QMouseEvent* fEvent)
{
    if (std::exchange(oPressWasOnExpander, false))
        return setState(NoState);
    QTableView::mouseReleaseEvent(fEvent);
    if (fEvent->button() == Qt::LeftButton && fEvent->modifiers() == Qt::NoModifier &&
        rowAt(fEvent->pos().y()) == currentIndex().row())
        SelectCurrentGroup();
}

void TGroupingGrid::mouseMoveEvent(QMouseEvent* fEvent)
{
    if (!oPressWasOnExpander)
        QTableView::mouseMoveEvent(fEvent);
}

void TGroupingGrid::mouseDoubleClickEvent(QMouseEvent* fEvent)
{
    const int line = rowAt(fEvent->pos().y());
    if (fEvent->button() != Qt::LeftButton)
        return QTableView::mouseDoubleClickEvent(fEvent);
    if (const TGridGroup* group = oLines->GroupOfLine(line)) {
        oPressWasOnExpander = true;
        return SetLineExpanded(line, !oLines->IsExpanded(*group));
    }
    QTableView::mouseDoubleClickEvent(fEvent);
    if (const int row = oLines->RowOfLine(line); row >= 0 && state() != EditingState)
        emit RowActivated(row);
}

QModelIndexList TGroupingGrid::selectedIndexes() const
{
    // One for each line: the view asks before every drag, and all cells could be millions.
    QModelIndexList indexes;
    const int column = FirstShownColumn();
    for (const int line : oSelection->Lines())
        indexes.append(oLines->index(line, column));
    return indexes;
}

void TGroupingGrid::startDrag(Qt::DropActions)
{
    QModelIndexList rows;
    for (const int row : SelectedRows())
        rows.append(SourceModel()->index(row, 0));
    if (QMimeData* data = rows.isEmpty() ? nullptr : SourceModel()->mimeData(rows)) {
        // Unlike the base class this never removes rows: a model that reorders itself has moved them already.
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(SourceModel()->supportedDragActions(), defaultDropAction());
    }
}

} // namespace quorlin
