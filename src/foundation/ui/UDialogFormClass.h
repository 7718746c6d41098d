#pragma once

#include "foundation/UQuorlinTypes.h"

#include <QDialog>

class QAbstractButton;
class QBoxLayout;
class QDialogButtonBox;
class QPushButton;

namespace quorlin {

/// The window that a new dialog should open over: the owner's, else the one in front.
QWidget* PopupParent(QWidget* fOwner);

/// The base of the suite's dialogs: a body above a row of buttons. Accepting gives mrYes; Escape and the close box
/// give mrCancel. While a long operation that was started from the dialog runs, it takes no input.
class TDialogForm : public QDialog
{
    Q_OBJECT

public:
    explicit TDialogForm(QWidget* fOwner, const QString& fCaption = {});

    TModalResult ShowModal() { return static_cast<TModalResult>(exec()); }

    int exec() override;
    void accept() override;
    /// Wide enough for the whole caption in the title bar, beside the window manager's buttons.
    QSize sizeHint() const override;
    void reject() override { done(mrCancel); }

protected:
    /// Checks the input and takes it over. False keeps the dialog open.
    virtual bool Proceed() { return true; }
    /// Wide enough for the whole title beside the window manager's buttons.
    void showEvent(QShowEvent* fEvent) override;

    QBoxLayout& Body() const { return *oBody; }
    /// The row of the buttons; what is inserted at 0 stands to their left.
    QBoxLayout& ButtonRow() const { return *oButtonRow; }
    QDialogButtonBox& Buttons() const { return *oButtons; }

    /// mrYes makes the default button, which accepts. With mrNone the caller connects the button.
    QPushButton* AddButton(const QString& fName, const QString& fCaption, TModalResult fResult);
    /// "ButtYes" and "ButtCancel"; gives the first.
    QPushButton* AddProceedAndCancel();

private:
    /// The buttons of the box and those beside it, which take keyboard letters when the dialog shows.
    QList<QAbstractButton*> RowButtons() const;

    QBoxLayout* oBody;
    QBoxLayout* oButtonRow;
    QDialogButtonBox* oButtons;
};

} // namespace quorlin
