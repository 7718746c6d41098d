/*
 * Lets the user pick one text. Each exec clears the last pick and selects the first row; only
 * Proceed stores a new one, so cancelling leaves it empty.
 */
#include "foundation/ui/UListForm.h"

#include <QDialogButtonBox>
#include <QListWidget>

namespace quorlin {

TListForm::TListForm(QWidget* fOwner, const QString& fCaption, const QStringList& fItems)
    : TDialogForm(fOwner, fCaption), List(new QListWidget)
{
    List->setObjectName("List");
    List->setAccessibleName(fCaption);
    List->setSpacing(1);
    List->addItems(fItems);
    Body().addWidget(List);
    AddProceedAndCancel();
    connect(List, &QListWidget::doubleClicked, this, &QDialog::accept);
    resize(380, 360);
}

void TListForm::HidePanel()
{
    Buttons().hide();
    connect(List, &QListWidget::activated, this, &QDialog::accept);
}

int TListForm::exec()
{
    PickedItem.clear();
    ndx = -1;
    List->setCurrentRow(0);
    List->setFocus();
    return TDialogForm::exec();
}

bool TListForm::Proceed()
{
    ndx = List->currentRow();
    // An empty list has no current index, which reads as an empty text. Where two items have the
    // same text, ndx tells them apart.
    PickedItem = List->currentIndex().data().toString();
    return true;
}

} // namespace quorlin
