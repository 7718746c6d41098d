/*
 * Lets the user edit a flavor's periods, genres and instruments, each in a TFlavorListFrame, and
 * writes them back to the flavor's file. Edit is the way in: it builds the form, loads the lists,
 * shows it modally and tells whether anything was saved. The tree widgets hold the only copy of
 * the content while the form is open; Save gathers it through List and Tree and passes it on as a
 * TFlavorContent. Registering always comes after a successful save.
 */
#include "tagger/ui/UFlavorMaintenanceForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UFlavorsClass.h"
#include "foundation/UMessageService.h"
#include "foundation/ui/UCommands.h"
#include "platform/widgets/USkins.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

namespace quorlin {

// An empty fAddMember makes this a flat list, without the button for members and without
// decoration at the root. Both kinds share the remaining commands.
TFlavorListFrame::TFlavorListFrame(const QString& fName, const QString& fAddHeader, const QString& fAddHeaderHint,
                                   const QString& fAddMember, const QString& fAddMemberHint)
    : View(new QTreeWidget), oIsTree(!fAddMember.isEmpty())
{
    setObjectName(fName);
    View->setObjectName(fName + "View");
    View->setAccessibleName(fAddHeader);
    View->setHeaderHidden(true);
    View->setAlternatingRowColors(true);
    View->setRootIsDecorated(oIsTree);
    View->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::SelectedClicked);
    // Dragging is for the flat list alone. In a tree it could carry a member out of its header,
    // which Move prevents as well.
    if (!oIsTree) {
        View->setDragDropMode(QAbstractItemView::InternalMove);
        View->setDefaultDropAction(Qt::MoveAction);
    }
    auto* bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The references it captures are used only during construction; the handlers that outlive it
    // capture this alone.
    const auto add = [&](const TCommand& fCommand, std::function<void()> fHandler) {
        bar->addAction(AddCommand(this, fCommand, std::move(fHandler)));
    };
    add({"ButChapter", fAddHeader, "list-add", fAddHeaderHint}, [this] { AddHeader(); });
    if (oIsTree)
        add({"ButtChild", fAddMember, "list-add", fAddMemberHint}, [this] { AddMember(); });
    add({"ButDelete", tr("Delete"), "list-remove", tr("Delete a line (Ctrl-Delete)"), {"Ctrl+Del"}},
        [this] { DeleteLine(); });
    add({"ButtUp", tr("Move Up"), "go-up"}, [this] { Move(-1); });
    add({"ButtDown", tr("Move Down"), "go-down"}, [this] { Move(1); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(View, 1);
}

QTreeWidgetItem* TFlavorListFrame::NewItem(const QString& fText) const
{
    auto* item = new QTreeWidgetItem({fText});
    // No item accepts drops, so a dragged line can land between others but never on one, which
    // would nest it and hide it from List.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable |
                   (oIsTree ? Qt::NoItemFlags : Qt::ItemIsDragEnabled));
    return item;
}

void TFlavorListFrame::SetList(const QStringList& fLines)
{
    View->clear();
    for (const QString& line : fLines)
        View->addTopLevelItem(NewItem(line));
}

QStringList TFlavorListFrame::List() const
{
    QStringList lines;
    for (int index = 0; index < View->topLevelItemCount(); ++index)
        lines.append(View->topLevelItem(index)->text(0).trimmed());
    // Lines are trimmed first, so those holding only spaces are empty by now and go too.
    lines.removeAll(QString());
    return lines;
}

void TFlavorListFrame::SetTree(const TFlavorTree& fTree)
{
    View->clear();
    for (const TFlavorHeader& header : fTree) {
        QTreeWidgetItem* item = NewItem(header.Name);
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
        View->addTopLevelItem(item);
        for (const QString& member : header.Members)
            item->addChild(NewItem(member));
    }
    // Expanding works on the items that exist, so it comes after the whole tree is filled.
    View->expandAll();
}

TFlavorTree TFlavorListFrame::Tree() const
{
    TFlavorTree tree;
    for (int index = 0; index < View->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* item = View->topLevelItem(index);
        // A header without a name is left out together with its members, which would have no
        // parent to be written under.
        if (item->text(0).trimmed().isEmpty())
            continue;
        TFlavorHeader& header = tree.emplace_back(TFlavorHeader{item->text(0).trimmed(), {}});
        for (int member = 0; member < item->childCount(); ++member) {
            if (const QString name = item->child(member)->text(0).trimmed(); !name.isEmpty())
                header.Members.append(name);
        }
    }
    return tree;
}

void TFlavorListFrame::AddHeader()
{
    QTreeWidgetItem* item = NewItem('<' + tr("Select and type text here") + '>');
    if (oIsTree) {
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
    }
    View->addTopLevelItem(item);
    View->setCurrentItem(item);
    // Opens the editor at once, so that the placeholder can be typed over without another click.
    View->editItem(item);
}

void TFlavorListFrame::AddMember()
{
    QTreeWidgetItem* current = View->currentItem();
    if (!current)
        return ShowInformationBox(tr("Please first select a header"));
    // With a member selected, the new one becomes its sibling. This keeps the tree at two levels,
    // which is all that Tree reads.
    QTreeWidgetItem* header = current->parent() ? current->parent() : current;
    QTreeWidgetItem* item = NewItem('<' + tr("Click and type text here") + '>');
    header->addChild(item);
    // The header must be open before the new member can be shown and edited.
    header->setExpanded(true);
    View->setCurrentItem(item);
    View->editItem(item);
}

void TFlavorListFrame::DeleteLine()
{
    QTreeWidgetItem* current = View->currentItem();
    // Deleting a QTreeWidgetItem also takes it out of its view and deletes its children, so a
    // header goes with all its members.
    if (current && AskQuestion(tr("Delete record(s)?")) == mrYes)
        delete current;
}

void TFlavorListFrame::Move(int fStep)
{
    QTreeWidgetItem* current = View->currentItem();
    if (!current)
        return;
    // A member never leaves its header.
    QTreeWidgetItem* parent = current->parent();
    const int count = parent ? parent->childCount() : View->topLevelItemCount();
    const int from = parent ? parent->indexOfChild(current) : View->indexOfTopLevelItem(current);
    // Both ends are checked before anything is taken out. With 3 lines, moving the last one down
    // gives from 2 and to 3, which equals count and is refused.
    const int to = from + fStep;
    if (to < 0)
        return ShowInformationBox(tr("I am on top"));
    if (to >= count)
        return ShowInformationBox(tr("I hit bottom"));
    // An item taken out of the view loses its expanded state, so it is remembered here and set
    // again after the insertion.
    const bool expanded = current->isExpanded();
    if (parent) {
        // Taking the item out hands it over without deleting it, and inserting gives it back to
        // the tree. Since the target index counts the lines without it, a step of 1 or -1 needs no
        // correction.
        parent->takeChild(from);
        parent->insertChild(to, current);
    } else {
        View->takeTopLevelItem(from);
        View->insertTopLevelItem(to, current);
    }
    current->setExpanded(expanded);
    View->setCurrentItem(current);
}

// The form keeps fFlavors by reference, so it must outlive the form. Periods is given no texts for
// members, which makes it the flat list; the other two are trees.
TFlavorMaintenanceForm::TFlavorMaintenanceForm(QWidget* fOwner, TFlavors& fFlavors, const QString& fSettingsFile,
                                               const QString& fCaption)
    : TDialogForm(fOwner, fCaption),
      Periods(new TFlavorListFrame("Periods", tr("Add Period"), tr("Add Period or Musical style"))),
      Styles(new TFlavorListFrame("Styles", tr("Add Header"), tr("Add a header musical genre"), tr("Add Genre"),
                                  tr("Add a sub-item musical genre below the genre family"))),
      Instruments(new TFlavorListFrame("Instruments", tr("Add Header"), tr("Add an instrument family"),
                                       tr("Add Instrument"), tr("Add an instrument below the instrument family"))),
      oFlavors(fFlavors), oSettingsFile(fSettingsFile), oFlavorName(fCaption)
{
    setObjectName("FlavorMaintenanceForm");
    setWindowTitle(tr("Flavor %1").arg(fCaption));
    auto* pages = new QTabWidget;
    pages->setObjectName("PCFlavor");
    pages->addTab(Periods, tr("Periods or musical styles"));
    pages->addTab(Styles, tr("Genres"));
    pages->addTab(Instruments, tr("Instruments"));
    pages->setMinimumSize(460, 480);
    Body().addWidget(pages);
    // Both saving buttons get mrNone and close the form from their handlers, only after success. A
    // save that is declined or fails thus leaves the edited lists on the screen.
    auto* saveAndRegister = AddButton("ButtSaveRegister", tr("Save and register flavor"), mrNone);
    auto* save = AddButton("ButtSave", tr("Save flavor only"), mrNone);
    save->setToolTip(tr("Will save the flavor file but does not register it"));
    AddButton("ButtExit", tr("Exit without saving changes"), mrCancel);
    connect(saveAndRegister, &QPushButton::clicked, this, [this] { SaveAndRegister(); });
    connect(save, &QPushButton::clicked, this, [this] {
        if (Save())
            done(mrYes);
    });
}

bool TFlavorMaintenanceForm::Edit(QWidget* fOwner, TFlavors& fFlavors, const QString& fSettingsFile,
                                  const QString& fCaption, bool fIsNew)
{
    TFlavorMaintenanceForm form(fOwner, fFlavors, fSettingsFile, fCaption);
    // A new flavor starts from the template's content, but Save writes to the file name generated
    // from the caption, not to the file that was loaded.
    form.Load(fIsNew ? fFlavors.DirectoryPath() + "TemplatePickData.xml" : fFlavors.GenerateFileName(fCaption));
    form.ShowModal();
    // Uses oSaved rather than the dialog's result: when the save succeeds but the registration
    // fails, the user can still leave by the exit button, and the file has changed all the same.
    return form.oSaved;
}

// A file that is not found is reported, and the form still opens, with its lists empty.
void TFlavorMaintenanceForm::Load(const QString& fFile)
{
    const auto content = TFlavorContent::Load(fFile);
    if (!content)
        return ShowInformationBox(fFile + '\n' + TDMTrans::strgsNotfound());
    Periods->SetList(content->Periods);
    Styles->SetTree(content->Styles);
    Instruments->SetTree(content->Instruments);
}

bool TFlavorMaintenanceForm::Save()
{
    const QString flavor = tr("Flavor %1").arg(oFlavorName);
    if (AskQuestion(TDMTrans::strgsWarning() + '\n' + tr("You are going to save your changes") + '\n' + flavor) !=
        mrYes) {
        ShowInformationBox(tr("Saving cancelled") + '\n' + flavor);
        return false;
    }
    TFlavorContent content{Periods->List(), Styles->Tree(), Instruments->Tree()};
    const QString file = oFlavors.GenerateFileName(oFlavorName);
    // An empty file name counts as a failure and is caught before anything is written.
    if (file.isEmpty() || !TFlavors::WriteXmlFlavorFile(file, content.Lines())) {
        ShowErrorBox(file + '\n' + tr("The flavor could not be saved."));
        return false;
    }
    // Set only once the file is written, and never taken back, so a later attempt that is declined
    // does not hide the earlier save.
    oSaved = true;
    ShowInformationBox(flavor + '\n' + TDMTrans::strgsSaved());
    return true;
}

void TFlavorMaintenanceForm::SaveAndRegister()
{
    if (!Save())
        return;
    // When registering fails, the flavor file stays saved and the form stays open, so the button
    // can be used again.
    if (!oFlavors.RegisterFlavor(oSettingsFile, oFlavorName))
        return ShowErrorBox(tr("ERROR Flavor %1 is not Registered").arg(oFlavorName));
    ShowInformationBox(tr("Flavor %1 Registered").arg(oFlavorName));
    done(mrYes);
}

} // namespace quorlin
