/*
 * Builds the dialogs that browse, delete, pick and save views. The browsing form fills its list
 * from a keeper of its own and shows the text of the highlighted row; the picking form builds on
 * it and changes the captions and what accepting does. The saving form works on the caller's
 * keeper, which already holds the view, and uses short-lived keepers on the same database to read
 * the labels.
 */
#include "browser/ui/USavedViewsForms.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/ui/UCheckListForm.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>

namespace quorlin {

TBrowseViewsForm::TBrowseViewsForm(QWidget* fOwner, TDBObjectRoot& fDBobj)
    : TDialogForm(fOwner, tr("Saved views")), LLLabels(new TCheckListBox), mSettings(new QPlainTextEdit),
      oViewsKeeper(fDBobj)
{
    setObjectName("BrowseViewsForm");
    auto* splitter = new QSplitter;
    LLLabels->setObjectName("LLLabels");
    LLLabels->setAccessibleName(tr("Saved views"));
    mSettings->setObjectName("mSettings");
    mSettings->setAccessibleName(tr("Contents of the view"));
    mSettings->setReadOnly(true);
    splitter->addWidget(LLLabels);
    splitter->addWidget(mSettings);
    splitter->setSizes({220, 300});
    Body().addWidget(splitter, 1);
    auto* hint = new QLabel(tr("To delete views, first check each line, then click the button"));
    hint->setObjectName("LBDelete");
    hint->setWordWrap(true);
    Body().addWidget(hint);
    QPushButton* deleting = AddButton("ButtDelete", TDMTrans::strgsdelete(), mrNone);
    connect(deleting, &QPushButton::clicked, this, &TBrowseViewsForm::DeleteCheckedViews);
    AddProceedAndCancel();
    connect(LLLabels, &QListWidget::currentRowChanged, this, &TBrowseViewsForm::ShowHighlighted);
    FillList();
    LLLabels->setFocus();
    resize(560, 400);
}

void TBrowseViewsForm::FillList()
{
    LLLabels->AddFromList(oViewsKeeper.GetViewLabels(), false);
    if (LLLabels->count() > 0)
        LLLabels->setCurrentRow(0);
    // Called outright, because setCurrentRow is skipped for an empty list and the signal stays
    // silent when the row number does not change; the text of a deleted view could stay on show.
    ShowHighlighted();
}

void TBrowseViewsForm::ShowHighlighted()
{
    mSettings->clear();
    if (QListWidgetItem* item = LLLabels->currentItem())
        mSettings->setPlainText(oViewsKeeper.GetSettingForView(item->text()).replace("\r\n", "\n"));
}

void TBrowseViewsForm::DeleteCheckedViews()
{
    if (AskQuestion(tr("Deleting all checked views") + '\n' + TDMTrans::strgsSure()) != mrYes)
        return;
    // A view that cannot be deleted is reported and the loop goes on with the next; the list is
    // then read again from the keeper.
    for (const QString& name : LLLabels->ListChecked())
        if (!oViewsKeeper.Delete(name))
            ShowErrorBox(name + '\n' + tr("This view could not be deleted"));
    FillList();
}

TPickViewsForm::TPickViewsForm(QWidget* fOwner, TDBObjectRoot& fDBobj) : TBrowseViewsForm(fOwner, fDBobj)
{
    setObjectName("PickViewsForm");
    setWindowTitle(tr("Pick a saved view"));
    if (auto* proceed = findChild<QPushButton*>("ButtYes"))
        proceed->setText(TDMTrans::strgsSelect());
}

bool TPickViewsForm::Proceed()
{
    const QListWidgetItem* item = LLLabels->currentItem();
    // With no row highlighted the result is false and the keeper is not touched.
    return item && oViewsKeeper.Recover(item->text());
}

TViewSaveForm::TViewSaveForm(QWidget* fOwner, TDBObjectRoot& fDBobj, TViewsKeeper& fViewsKeeper)
    : TDialogForm(fOwner, tr("Save the view")), CBDEsc(new QComboBox), oDBobj(fDBobj), oViewsKeeper(fViewsKeeper)
{
    setObjectName("ViewSaveForm");
    auto* label = new QLabel(tr("Please enter a name/description for this view"));
    label->setObjectName("LBDesc");
    label->setBuddy(CBDEsc);
    CBDEsc->setObjectName("CBDEsc");
    CBDEsc->setEditable(true);
    // Without this, pressing Enter would add the typed text to the list as if such a view existed.
    CBDEsc->setInsertPolicy(QComboBox::NoInsert);
    CBDEsc->lineEdit()->setMaxLength(TViewsKeeper::MaxNameLength);
    CBDEsc->addItems(TViewsKeeper(fDBobj).GetViewLabels());
    // The first item added to an empty combo box becomes current, so the dialog would otherwise
    // open with the name of an existing view filled in.
    CBDEsc->setCurrentText({});
    Body().addWidget(label);
    Body().addWidget(CBDEsc);
    QPushButton* views = AddButton("ButtView", tr("Saved views"), mrNone);
    connect(views, &QPushButton::clicked, this, &TViewSaveForm::ButtViewClick);
    AddProceedAndCancel()->setText(tr("Save"));
    // As high as its one field needs: a taller window leaves a gap above the buttons.
    resize(420, sizeHint().height());
}

void TViewSaveForm::ButtViewClick()
{
    // A separate keeper, so that the one holding the view to be saved is left alone.
    TViewsKeeper views(oDBobj);
    if (!views.IsThereData()) {
        ShowInformationBox(tr("No views have been saved yet"));
        return;
    }
    TBrowseViewsForm(this, oDBobj).exec();
    // Refilling the list overwrites the edit line, so the typed name is kept aside and put back.
    const QString typed = CBDEsc->currentText();
    CBDEsc->clear();
    CBDEsc->addItems(views.GetViewLabels());
    CBDEsc->setCurrentText(typed);
}

bool TViewSaveForm::Proceed()
{
    return oViewsKeeper.Save(CBDEsc->currentText());
}

} // namespace quorlin
