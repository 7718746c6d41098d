/*
 * Fills a check list with one row per part, each carrying its part letter as user data, and reads
 * order and ticks back from the rows themselves. SetParts rebuilds the rows silently, whereas
 * ticking, dragging and Ctrl with an arrow key all end in Changed. Dragging and keys share the
 * model's rowsMoved signal.
 */
#include "reference/ui/format/UPartOrderListClass.h"

#include "reference/cleaning/UFormatChoices.h"

namespace quorlin {

TPartOrderList::TPartOrderList()
{
    setObjectName("LLOrder");
    setAccessibleName(tr("Elements of a Composition"));
    setToolTip(tr("Drag and drop to change order"));
    setDragDropMode(InternalMove);
    SetParts({}, {});
    // Measured from real rows, so SetParts has to run first.
    setMinimumHeight(sizeHintForRow(0) * count() + 2 * frameWidth() + 4);
    connect(this, &QListWidget::itemChanged, this, &TPartOrderList::Changed);
    connect(model(), &QAbstractItemModel::rowsMoved, this, [this] {
        // Ticking a row that was clear emits Changed through itemChanged as well, so such a move
        // reports twice.
        if (TicksWhatIsMoved && currentItem())
            currentItem()->setCheckState(Qt::Checked);
        emit Changed();
    });
}

void TPartOrderList::SetParts(const QString& fOrder, const QString& fTicked)
{
    const QSignalBlocker quiet(this);
    clear();
    for (const QChar letter : CompletePartOrder(fOrder))
        AddLine(CompositionPartCaption(letter), fTicked.contains(letter))->setData(Qt::UserRole, letter);
    setCurrentRow(0);
}

QString TPartOrderList::Letters(bool fTickedOnly) const
{
    QString letters;
    for (int index = 0; index < count(); ++index) {
        if (!fTickedOnly || IsChecked(index))
            letters += item(index)->data(Qt::UserRole).toChar();
    }
    return letters;
}

void TPartOrderList::keyPressEvent(QKeyEvent* fEvent)
{
    const bool isArrow = fEvent->key() == Qt::Key_Up || fEvent->key() == Qt::Key_Down;
    if (!isArrow || !fEvent->modifiers().testFlag(Qt::ControlModifier))
        return TCheckListBox::keyPressEvent(fEvent);
    // A row moves in front of its target.
    const int target = currentRow() + (fEvent->key() == Qt::Key_Up ? -1 : 2);
    // From row 2, Up gives 1 and Down gives 4, in front of row 4. Up on the first row gives -1 and
    // Down on the last gives count() + 1; both are ignored.
    if (target >= 0 && target <= count())
        model()->moveRow({}, currentRow(), {}, target);
}

} // namespace quorlin
