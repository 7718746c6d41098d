// The dialogs of saved views: saving the current one, looking through them, and picking one to restore.
#pragma once

#include "browser/USavedViewsClass.h"
#include "foundation/ui/UDialogFormClass.h"

class QComboBox;
class QPlainTextEdit;

namespace quorlin {

class TCheckListBox;

/// Lists the views with their contents; the ticked ones can be deleted.
class TBrowseViewsForm : public TDialogForm
{
    Q_OBJECT

public:
    TBrowseViewsForm(QWidget* fOwner, TDBObjectRoot& fDBobj);

    TCheckListBox* const LLLabels;
    QPlainTextEdit* const mSettings;
    TViewsKeeper& ViewsKeeper() { return oViewsKeeper; }

    void FillList();
    void ShowHighlighted();
    /// Asks first.
    void DeleteCheckedViews();

protected:
    TViewsKeeper oViewsKeeper;
};

/// Picks a view: on "Select" the keeper holds it.
class TPickViewsForm : public TBrowseViewsForm
{
    Q_OBJECT

public:
    TPickViewsForm(QWidget* fOwner, TDBObjectRoot& fDBobj);

protected:
    bool Proceed() override;
};

/// Names the view that the keeper holds, and saves it.
class TViewSaveForm : public TDialogForm
{
    Q_OBJECT

public:
    /// The keeper is the caller's, filled with the view to save.
    TViewSaveForm(QWidget* fOwner, TDBObjectRoot& fDBobj, TViewsKeeper& fViewsKeeper);

    QComboBox* const CBDEsc;

    void ButtViewClick();

protected:
    bool Proceed() override;

private:
    TDBObjectRoot& oDBobj;
    TViewsKeeper& oViewsKeeper;
};

} // namespace quorlin
