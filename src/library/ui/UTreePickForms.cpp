/*
 * Shows one of the pick trees in a dialog and leaves the picked label in Value. LoadData must have
 * named a flavor file before the tree can show anything, as exec only reloads that file. The three
 * concrete forms differ in their tree and in the click that accepts.
 */
#include "library/ui/UTreePickForms.h"

#include "foundation/UDMTransQuorlin.h"

namespace quorlin {

TTreePickForm::TTreePickForm(QWidget* fOwner, const QString& fCaption, TPickTreeFrame* fFrame)
    : TDialogForm(fOwner, fCaption), oFrame(fFrame),
      oEmptyHint(new QLabel(tr("This list is empty in the current flavor.")))
{
    oFrame->setObjectName("Tree");
    oFrame->setAccessibleName(fCaption);
    Body().addWidget(oEmptyHint);
    Body().addWidget(oFrame, 1);
    AddProceedAndCancel();
    resize(360, 520);
}

int TTreePickForm::exec()
{
    // Cleared first, so that a cancelled dialog does not return the label of an earlier showing.
    Value.clear();
    // Rebuilds the tree, which also drops old ticks. The hint depends on the item count and so
    // comes after it.
    oFrame->ReLoadData();
    oFrame->setFocus();
    oEmptyHint->setVisible(oFrame->topLevelItemCount() == 0);
    return TDialogForm::exec();
}

bool TTreePickForm::Proceed()
{
    Value = oFrame->CurrentLine();
    return !Value.isEmpty();
}

QString TTreePickForm::PickOver(QWidget* fWindow)
{
    QWidget* owner = parentWidget();
    // Changing the parent would reset the window flags, so they are passed along to keep this a
    // dialog. The old owner is restored afterwards, so that fWindow does not destroy the form
    // along with itself.
    setParent(fWindow, windowFlags());
    exec();
    setParent(owner, windowFlags());
    return Value;
}

TEpoquesTreePickForm::TEpoquesTreePickForm(QWidget* fOwner)
    : TTreePickForm(fOwner, TDMTransQuorlin::strgsPeriods(), new TEpoquesTreeFrame)
{
    connect(oFrame, &QTreeWidget::itemClicked, this, &QDialog::accept);
    resize(width(), 380);
}

TStylesDBTreeForm::TStylesDBTreeForm(QWidget* fOwner)
    : TTreePickForm(fOwner, TDMTransQuorlin::strgsgenres(), new TStylesDBTreeFrame)
{
    connect(oFrame, &QTreeWidget::itemClicked, this, &QDialog::accept);
}

TInstrumentsDBTreeForm::TInstrumentsDBTreeForm(QWidget* fOwner)
    : TTreePickForm(fOwner, TDMTransQuorlin::strgsInstruments(), new TInstrumentsDBTreeFrame)
{
    Body().insertWidget(0, new QLabel(tr("Double-click an instrument, or tick several.")));
    // A single click must remain free for ticking, so here only a double-click accepts.
    connect(oFrame, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
}

} // namespace quorlin
