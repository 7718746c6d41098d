/*
 * Puts four pages over one shared list of tracks and one rule store into a tabbed dialog. Rules
 * made on the first two pages go by callback to the action list page, which reports its changes
 * back so that its tab can show the count. Proceed() leaves the saving to the page in sight, and
 * done() stores the working list and the movement format whatever the result.
 */
#include "textrules/ui/UTextProcForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/ui/ULockWindowSaverClass.h"
#include "textrules/ui/UTextProcPages.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

namespace quorlin {

// Members are initialised in the order of their declaration: the pages keep references to
// AudioList and Keys, and the store must be open before the action list page loads its rules from
// it.
TTextProcForm::TTextProcForm(QWidget* fOwner, TAudioDataList fTracks, QList<int> fKeys, const TTextProcFields& fFields,
                             const QString& fPrivateFolder)
    : TDialogForm(fOwner, tr("Text processing")), AudioList(std::move(fTracks)), Keys(std::move(fKeys)),
      oStoreIsOpen(ActionListStore.Open(fPrivateFolder)), oPages(new QTabWidget),
      oOneTag(new TOneTagPage(AudioList, Keys, fFields.TagOneCol)),
      oTwoTags(new TTwoTagsPage(AudioList, Keys, fFields.TagSource, fFields.TagTarget)),
      oActionList(new TActionListPage(AudioList, Keys, fFields.TagOneCol, ActionListStore, oStoreIsOpen)),
      oMovements(
          new TMovementsPage(AudioList, Keys, oStoreIsOpen ? ActionListStore.GetMovementFormat() : TMovementFormat()))
{
    setObjectName("TextProcForm");
    oPages->setObjectName("Pages");
    oPages->addTab(oOneTag, tr("Format 1 tag"));
    oPages->addTab(oTwoTags, tr("Operations with 2 tags"));
    oPages->addTab(oActionList, {});
    oPages->addTab(oMovements, tr("Numbering movements"));
    oOneTag->CB_SaveAction = oTwoTags->CB_SaveAction = [this](const TRule& fRule) { AddRule(fRule); };
    oActionList->CB_ListChanged = [this] { ShowRuleCount(); };
    // Connected after the tabs are added, because the first addTab() already changes the current
    // page. The first page therefore gets its Enter() by hand below.
    connect(oPages, &QTabWidget::currentChanged, this, [this] { ShownPage().Enter(); });
    Body().addWidget(oPages);

    // Enter alone belongs to the edits: it must not write thousands of files.
    QPushButton* save = AddButton("ButtYes", tr("Save metadata"), mrNone);
    Buttons().addButton(save, QDialogButtonBox::ApplyRole);
    save->setToolTip(QKeySequence("Shift+Return").toString(QKeySequence::NativeText));
    connect(save, &QPushButton::clicked, this, &TTextProcForm::accept);
    for (QPushButton* button : {save, AddButton("ButtCancel", TDMTrans::strgsCancel(), mrCancel)})
        button->setAutoDefault(false);
    // Qt has separate key codes for the main Return key and the Enter key of the keypad.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        new QShortcut(QKeyCombination(Qt::ShiftModifier, key), this, save, &QPushButton::click);

    // The list page filled its table before CB_ListChanged was set, so its tab has no caption
    // until now.
    ShowRuleCount();
    oOneTag->Enter();
    resize(1200, 700);
}

TTextProcForm::~TTextProcForm()
{
    // The pages look at the tracks and the store, which go before the base class deletes its children.
    oPages->disconnect(this);
    delete oPages;
}

TTextProcFields TTextProcForm::Fields() const
{
    return {oOneTag->Tag(), oTwoTags->Source(), oTwoTags->Target()};
}

TTextProcPage& TTextProcForm::ShownPage() const
{
    // The cast holds as long as each tab is a TTextProcPage.
    return *static_cast<TTextProcPage*>(oPages->currentWidget());
}

void TTextProcForm::AddRule(const TRule& fRule)
{
    if (fRule.Options().isEmpty())
        ShowInformationBox(tr("Choose a function first."));
    else
        oActionList->Append({fRule});
}

void TTextProcForm::ShowRuleCount()
{
    const qsizetype count = oActionList->Rules().size();
    oPages->setTabText(oPages->indexOf(oActionList),
                       tr("Action list") + (count > 0 ? QString(" (%1)").arg(count) : ""));
}

bool TTextProcForm::Proceed()
{
    findChild<QPushButton*>("ButtYes")->setFocus(); // takes over a cell that is still being edited
    const auto hourglass = ShowHourglass();
    return ShownPage().Save();
}

void TTextProcForm::done(int fResult)
{
    // QDialog comes here on cancelling too, so the rule list is kept even then. A failure gives a
    // warning, but the dialog still closes.
    if (!ActionListStore.SaveWorkingList(oActionList->Rules()) ||
        (oStoreIsOpen && !ActionListStore.SetMovementFormat(oMovements->Format())))
        ShowWarningBox(tr("The actions could not be saved in %1").arg(ActionListStore.FilePath()));
    TDialogForm::done(fResult);
}

} // namespace quorlin
