#pragma once

#include "foundation/ui/UDialogFormClass.h"

class QLabel;
class QStackedWidget;

namespace quorlin {

/// The base of page-by-page wizards. It ends with mrYes after Finish, and with mrCancel otherwise.
class TWizRootForm : public TDialogForm
{
    Q_OBJECT

public:
    TWizRootForm(QWidget* fOwner, const QString& fCaption);

    void SetTitle(const QString& fTitle);
    int exec() override;

protected:
    virtual bool CanFinish() = 0;
    virtual void DoFinish() = 0;
    /// False keeps the wizard on its page when Next is clicked.
    virtual bool CanGoNext() { return true; }
    /// Runs after every change of page.
    virtual void UpdateNavigation();

    void ShowFirstPage() { ShowPage(0); }
    void ShowPage(int fIndex);
    QString NavigationText() const;
    bool Proceed() override;

    QStackedWidget* const PageControl;
    QPushButton* const ButtPrev;
    QPushButton* const ButtNext;
    QPushButton* const ButtFinish;
    QPushButton* const ButtCancel;

private:
    QLabel* oTitle;
    QLabel* oNavigation;
};

} // namespace quorlin
