/*
 * Shows the dialogs for picking numbers to convert and for viewing, picking and naming saved
 * actions. Ask, ViewActions and PickActions each create a form for the length of one call and show
 * it modally; Ask and PickActions then read the answer from its widgets. The group picker has one
 * row per match, so a row number is also a group number. The view and pick forms share a tree that
 * FillTree builds side by side with oChapters, and Selected and DeleteChecked find their data by
 * the same indexes. The save form supplies a chapter name and whether to replace or append.
 */
#include "textrules/ui/UActionsForms.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace quorlin {

TPickGroupForm::TPickGroupForm(QWidget* fOwner, const QString& fText, const QList<TSpan>& fMatches)
    : TDialogForm(fOwner, tr("Which group do you want to convert?")), oGroups(new QListWidget),
      oApplyToAll(new QCheckBox(tr("Apply this choice to all items")))
{
    setObjectName("PickGroupForm");
    oGroups->setObjectName("Groups");
    oGroups->setAccessibleName(windowTitle());
    oGroups->setSelectionMode(QAbstractItemView::NoSelection);
    oApplyToAll->setObjectName("ApplyToAll");
    const bool isDark = palette().base().color().lightness() < 128;
    // Adds one row per match in the given order. Ask returns the row numbers, so leaving out or
    // sorting rows would convert the wrong groups.
    for (const TSpan& match : fMatches) {
        auto* item = new QListWidgetItem(oGroups);
        item->setCheckState(Qt::Unchecked);
        // The row's text is in a label laid over the item, so the item itself needs a text for
        // screen readers.
        item->setData(Qt::AccessibleTextRole, match.In(fText));
        // The texts are escaped so that a '<' in a title is shown and not read as markup. Passing
        // them in one arg call also keeps a "%2" inside a title from being taken for a
        // placeholder.
        auto* label = new QLabel(QString("%1<b style='color:%2'>%3</b>%4")
                                     .arg(fText.left(match.Start).toHtmlEscaped(), isDark ? "#ff8080" : "#800000",
                                          match.In(fText).toHtmlEscaped(),
                                          fText.mid(match.Start + match.Length).toHtmlEscaped()));
        label->setTextFormat(Qt::RichText);
        // Without this the label would catch the clicks meant for the check box of the item below
        // it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        oGroups->setItemWidget(item, label);
    }
    oGroups->setCurrentRow(0);
    Body().addWidget(new QLabel(windowTitle()));
    Body().addWidget(oGroups);
    Body().addWidget(oApplyToAll);
    AddButton("ButtYes", tr("OK"), mrYes);
    resize(620, 260);
}

TGroupChoice TPickGroupForm::Ask(QWidget* fOwner, const QString& fText, const QList<TSpan>& fMatches)
{
    TPickGroupForm form(fOwner, fText, fMatches);
    // Closing the form without OK counts as choosing no group for all tracks. The formator then
    // converts nothing and does not ask again for each further text.
    if (form.ShowModal() != mrYes)
        return {{}, true};
    TGroupChoice choice{{}, form.oApplyToAll->isChecked()};
    for (int group = 0; group < form.oGroups->count(); ++group) {
        if (form.oGroups->item(group)->checkState() == Qt::Checked)
            choice.GroupNumbers.append(group);
    }
    return choice;
}

TActionsViewForm::TActionsViewForm(QWidget* fOwner, TActionlist& fStore, bool fWithCheckBox)
    : TDialogForm(fOwner, tr("Saved actions")), oStore(fStore), oWithCheckBox(fWithCheckBox), oTree(new QTreeWidget)
{
    oTree->setObjectName("ActionsTree");
    oTree->setAccessibleName(windowTitle());
    oTree->setHeaderLabels({tr("Tags"), tr("Actions"), tr("Notes")});
    oTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Body().addWidget(oTree);
    FillTree();
    resize(860, 460);
}

void TActionsViewForm::ViewActions(QWidget* fOwner, TActionlist& fStore)
{
    TActionsViewForm form(fOwner, fStore, false);
    form.AddButton("ButtYes", tr("OK"), mrYes);
    form.ShowModal();
}

// Can be called again after a deletion. Both the tree and oChapters are emptied first, because
// their indexes have to stay equal.
void TActionsViewForm::FillTree()
{
    oTree->clear();
    oChapters.clear();
    for (const QString& name : oStore.ListActions()) {
        auto* chapter = new QTreeWidgetItem(oTree, {name});
        if (oWithCheckBox) {
            // With auto-tristate, checking a chapter checks its rules, and a chapter with some of
            // its rules checked shows as partly checked.
            chapter->setFlags(chapter->flags() | Qt::ItemIsAutoTristate);
            chapter->setCheckState(0, Qt::Unchecked);
        }
        // The rows are stored in oChapters first, and the loop then runs over the stored list, so
        // child n of a chapter is row n of that list.
        for (const TActionListData& row : oChapters.emplace_back(oStore.ListActionLists(name))) {
            auto* rule = new QTreeWidgetItem(chapter, {row.Rule.TagsDisp, row.Rule.ParamDisp, row.Rule.Notes});
            if (oWithCheckBox)
                rule->setCheckState(0, Qt::Unchecked);
        }
    }
    oTree->expandAll();
}

// Returns the rows in the order of the tree. Without check boxes an item reports itself as
// unchecked, so the list is empty.
QList<TActionListData> TActionsViewForm::Selected() const
{
    QList<TActionListData> rows;
    for (int chapter = 0; chapter < oChapters.size(); ++chapter) {
        for (int rule = 0; rule < oChapters[chapter].size(); ++rule) {
            if (oTree->topLevelItem(chapter)->child(rule)->checkState(0) == Qt::Checked)
                rows.append(oChapters[chapter][rule]);
        }
    }
    return rows;
}

// Deletes the fully checked chapters by name, which also covers one without rules, and then the
// checked rows one by one. The rows of a checked chapter are checked as well, so they come up
// again in the second loop. The result is false as soon as one deletion fails.
bool TActionsViewForm::DeleteChecked()
{
    bool deleted = true;
    for (int chapter = 0; chapter < oChapters.size(); ++chapter) {
        // The &= does not short-circuit, so after a failure the remaining deletions are still
        // tried.
        if (const QTreeWidgetItem* item = oTree->topLevelItem(chapter); item->checkState(0) == Qt::Checked)
            deleted &= oStore.DeleteAction(item->text(0));
    }
    for (const TActionListData& row : Selected())
        deleted &= oStore.DeleteActionListRow(row.NDX, row.RANK);
    return deleted;
}

TActionsPickForm::TActionsPickForm(QWidget* fOwner, TActionlist& fStore) : TActionsViewForm(fOwner, fStore, true)
{
    AddButton("ButtYes", TDMTrans::strgsSelect(), mrYes);
    AddButton("ButtCancel", TDMTrans::strgsCancel(), mrCancel);
    connect(AddButton("ButtDelete", TDMTrans::strgsdelete(), mrNone), &QPushButton::clicked, this,
            &TActionsPickForm::AskAndDelete);
}

QList<TRule> TActionsPickForm::PickActions(QWidget* fOwner, TActionlist& fStore)
{
    TActionsPickForm form(fOwner, fStore);
    QList<TRule> rules;
    if (form.ShowModal() == mrYes)
        std::ranges::transform(form.Selected(), std::back_inserter(rules), &TActionListData::Rule);
    return rules;
}

void TActionsPickForm::AskAndDelete()
{
    if (AskQuestion(tr("Delete record(s)?") + '\n' + TDMTrans::strgsSure()) != mrYes)
        return;
    if (!DeleteChecked())
        ShowErrorBox(tr("Some actions could not be deleted."));
    // Done after a failure too, since part of the deletion may have worked. It also clears the
    // check marks.
    FillTree();
}

TSaveActionsForm::TSaveActionsForm(QWidget* fOwner, TActionlist& fStore)
    : TDialogForm(fOwner, tr("Saving actions...")), CBDEsc(new QComboBox),
      oReplace(new QRadioButton(tr("Replace all the actions by the new ones")))
{
    auto* label = new QLabel(tr("Name of the action chapter to be saved"));
    label->setBuddy(CBDEsc);
    CBDEsc->setObjectName("CBDEsc");
    CBDEsc->setEditable(true);
    CBDEsc->addItems(fStore.ListActions());
    // An editable box would otherwise start with the first chapter, and the user could save into
    // it without having chosen it.
    CBDEsc->setCurrentIndex(-1);
    oReplace->setObjectName("Replace");
    auto* append = new QRadioButton(tr("Append the new actions to the existing ones"));
    // Appending is the default, so existing actions are replaced just when the user asks for it.
    append->setChecked(true);
    auto* choice = new QGroupBox(tr("If the chapter exists, what to do with the previous actions"));
    auto* choices = new QVBoxLayout(choice);
    choices->addWidget(oReplace);
    choices->addWidget(append);

    Body().addWidget(label);
    Body().addWidget(CBDEsc);
    Body().addWidget(choice);
    AddProceedAndCancel();
    // The lambda holds a reference to the store, so the store has to outlive this form.
    connect(AddButton("ButtView", tr("View"), mrNone), &QPushButton::clicked, this,
            [this, &fStore] { TActionsViewForm::ViewActions(this, fStore); });
}

QString TSaveActionsForm::Chapter() const
{
    // Trimmed, so a name made of blanks counts as empty in Proceed.
    return CBDEsc->currentText().trimmed();
}

bool TSaveActionsForm::Replace() const
{
    return oReplace->isChecked();
}

// Returns false for a blank name, after telling the user why.
bool TSaveActionsForm::Proceed()
{
    if (Chapter().isEmpty())
        ShowErrorBox(tr("The chapter name cannot be blank"));
    return !Chapter().isEmpty();
}

} // namespace quorlin
