/*
 * Shows a long text read-only and without wrapping in a modal dialog, which the static functions
 * build on the stack and run until it is closed; the second form adds a check box for copying the
 * text.
 */
#include "foundation/ui/UMemoForms.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMyText.h"

#include <QClipboard>
#include <QPlainTextEdit>

namespace quorlin {

TMemoMessageForm::TMemoMessageForm(QWidget* fOwner, const QString& fCaption, const QString& fText,
                                   const QString& fButton)
    : TDialogForm(fOwner, fCaption)
{
    auto* memo = new QPlainTextEdit(ToEditorLineBreaks(fText));
    memo->setObjectName("Memo");
    memo->setAccessibleName(windowTitle());
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Body().addWidget(memo);
    AddButton("ButtYes", fButton, mrYes)->setFocus();
    resize(736, 363);
}

void TMemoMessageForm::ShowMessage(const QString& fCaption, const QString& fText, QWidget* fParent)
{
    TMemoMessageForm(fParent, fCaption, fText, tr("OK")).ShowModal();
}

void TMemoMessageForm::ShowMessage(const QString& fCaption, const QStringList& fLines, QWidget* fParent)
{
    ShowMessage(fCaption, fLines.join('\n'), fParent);
}

TMemoDisplayForm::TMemoDisplayForm(QWidget* fOwner, const QString& fText)
    : TMemoMessageForm(fOwner, TDMTrans::strgsInformation(), fText, TDMTrans::strgsProceed())
{
    auto* box = new QCheckBox(tr("Copy to Clipboard"));
    box->setObjectName("CBCopy");
    ButtonRow().insertWidget(0, box);
    // Holds its own copy of the text, since the connections outlive the constructor's parameter.
    const auto copyIfTicked = [box, fText] {
        if (box->isChecked())
            QApplication::clipboard()->setText(ToEditorLineBreaks(fText));
    };
    connect(box, &QCheckBox::toggled, this, copyIfTicked);
    // Copies once more at the end, so a ticked box wins over something else copied while the
    // window was open, such as a part of the memo. Unticking does not restore the former
    // clipboard.
    connect(this, &QDialog::finished, this, copyIfTicked);
}

void TMemoDisplayForm::ShowMessage(QWidget* fOwner, const QString& fText)
{
    TMemoDisplayForm(fOwner, fText).ShowModal();
}

} // namespace quorlin
