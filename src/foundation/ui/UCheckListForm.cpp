/*
 * Provides a tick list and a dialog around it with buttons to tick all, none or the opposite. The
 * tick state lives in the list items themselves; texts and bit masks are computed from it on
 * demand. A delegate turns a click on any part of a line into a change of its tick. The dialog's
 * buttons act on the list directly, and derived dialogs can add their own to the same bar.
 */
#include "foundation/ui/UCheckListForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/ui/UCommands.h"

#include <QStyledItemDelegate>
#include <QToolButton>

namespace quorlin {

namespace {

// The width of the qint64 that ChkValue returns; later items have no bit of their own.
constexpr int MaskBits = 64;

class TWholeLineCheck : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& fOption, const QModelIndex& fIndex) const override
    {
        return QStyledItemDelegate::sizeHint(fOption, fIndex) + QSize(0, 4);
    }

    bool editorEvent(QEvent* fEvent, QAbstractItemModel* fModel, const QStyleOptionViewItem& fOption,
                     const QModelIndex& fIndex) override
    {
        // The stock delegate changes the tick only for a click on the box itself. Other events
        // still go to it, which keeps the keyboard working.
        if (fEvent->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent*>(fEvent)->button() != Qt::LeftButton)
            return QStyledItemDelegate::editorEvent(fEvent, fModel, fOption, fIndex);
        const bool checked = fIndex.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return fModel->setData(fIndex, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
};

} // namespace

TCheckListBox::TCheckListBox(QWidget* fParent) : QListWidget(fParent)
{
    setItemDelegate(new TWholeLineCheck(this));
}

QListWidgetItem* TCheckListBox::AddLine(const QString& fText, bool fChecked)
{
    auto* line = new QListWidgetItem(fText);
    line->setCheckState(fChecked ? Qt::Checked : Qt::Unchecked);
    addItem(line);
    return line;
}

void TCheckListBox::AddFromList(const QStringList& fTexts, bool fCheckAll)
{
    clear();
    for (const QString& text : fTexts)
        AddLine(text, fCheckAll);
}

void TCheckListBox::SetChecked(int fIndex, bool fChecked)
{
    // The index must be that of an existing item, since item() gives null for others.
    item(fIndex)->setCheckState(fChecked ? Qt::Checked : Qt::Unchecked);
}

void TCheckListBox::CheckAllItems(bool fChecked)
{
    for (int index = 0; index < count(); ++index)
        SetChecked(index, fChecked);
}

void TCheckListBox::Invert()
{
    for (int index = 0; index < count(); ++index)
        SetChecked(index, !IsChecked(index));
}

QStringList TCheckListBox::ListChecked() const
{
    QStringList texts;
    for (int index = 0; index < count(); ++index) {
        if (IsChecked(index))
            texts.append(item(index)->text());
    }
    return texts;
}

qint64 TCheckListBox::ChkValue() const
{
    quint64 bits = 0;
    // With items 0 and 2 ticked the result is 1 + 4 = 5. The bits are gathered unsigned, so that
    // the 64th can be set without touching a sign; 64 ticked items give -1.
    for (int index = 0; index < std::min(count(), MaskBits); ++index)
        bits |= quint64{IsChecked(index)} << index;
    return static_cast<qint64>(bits);
}

void TCheckListBox::SetChkValue(qint64 fBits)
{
    // The index is tested before the shift, because shifting by 64 or more is undefined. Items
    // beyond the mask follow the one value that means "all", -1.
    for (int index = 0; index < count(); ++index)
        SetChecked(index, index < MaskBits ? (fBits >> index & 1) != 0 : fBits == -1);
}

TCheckListForm::TCheckListForm(QWidget* fOwner, const QString& fCaption)
    : TDialogForm(fOwner, fCaption), Chk(new TCheckListBox), oBar(new QHBoxLayout)
{
    // The stretch goes in first and stays last, which AddBarButton relies on.
    oBar->addStretch();
    AddBarButton(AddCommand(this, {"ButtAll", TDMTrans::strgsAll(), "edit-select-all", TDMTrans::strgsCheckAll()},
                            [this] { Chk->CheckAllItems(true); }));
    AddBarButton(AddCommand(this, {"ButtNone", TDMTrans::strGsNone(), "edit-select-none", TDMTrans::strgsUNCheckAll()},
                            [this] { Chk->CheckAllItems(false); }));
    AddBarButton(AddCommand(this,
                            {"ButtInvert", TDMTrans::strgsInvert(), "edit-select-invert", TDMTrans::strgsInvertSel()},
                            [this] { Chk->Invert(); }));
    Chk->setObjectName("Chk");
    Chk->setAccessibleName(windowTitle());
    Body().addLayout(oBar);
    Body().addWidget(Chk, 1);
    AddProceedAndCancel();
    Chk->setFocus();
    resize(420, 440);
}

void TCheckListForm::AddBarButton(QAction* fAction)
{
    // Inserts just before the closing stretch, so the buttons stay on the left in the order of the
    // calls.
    oBar->insertWidget(oBar->count() - 1, CommandButton(fAction));
}

} // namespace quorlin
