/*
 * Builds dialogs in which items move between a list of available ones and an ordered list of shown
 * ones. Buttons, double clicks and drops all end in the same few move methods, which hand the list
 * item itself from one list to the other, so its text and its stored value travel together. The
 * panel dialogs built on this store a tag in each item and read the choice back from those tags in
 * list order. When the user proceeds, the last dialog checks the number of panels, and its static
 * method copies the choice to the caller's variables only after the dialog was confirmed.
 */
#include "browser/ui/UPanelChooserForms.h"

#include "browser/UCategoryKinds.h"
#include "browser/ui/URootPanelFrame.h"
#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyText.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace quorlin {

namespace {

// Holds the item's own value beside its text. Items made from plain text hold an invalid value
// here, which Visibles skips.
constexpr int ValueRole = Qt::UserRole + 1;

/// A list of the chooser that leaves to the dialog which drags it takes and what their drop does.
class TChoiceList : public QListWidget
{
public:
    // Both callbacks must be set before a drag can be taken; with either one empty, Takes answers
    // false and the event is ignored. The source passed in is null when the drag does not come
    // from a list widget.
    std::function<bool(const QListWidget* fSource)> Accepts;
    /// The row under the drop, -1 for none.
    std::function<void(const QListWidget* fSource, int fRow)> Drop;

protected:
    // Entering and moving are judged alike, since a drag accepted on entry is asked about again at
    // each move.
    void dragEnterEvent(QDragEnterEvent* fEvent) override { Consider(fEvent); }
    void dragMoveEvent(QDragMoveEvent* fEvent) override { Consider(fEvent); }
    void dropEvent(QDropEvent* fEvent) override
    {
        // The source is checked once more here, so Drop runs only for a list that Accepts agreed
        // to.
        if (!Takes(fEvent)) {
            fEvent->ignore();
            return;
        }
        // Empty space below the last item has no item under the pointer and is passed on as row
        // -1.
        const QListWidgetItem* target = itemAt(fEvent->position().toPoint());
        Drop(Source(fEvent), target ? row(target) : -1);
        // The item has moved already: a move would have the source take it away once more.
        fEvent->setDropAction(Qt::CopyAction);
        fEvent->accept();
    }

private:
    // A drag from another program has no source object, and one from another kind of widget fails
    // the cast; both give null, which matches neither list of the dialog.
    static const QListWidget* Source(const QDropEvent* fEvent)
    {
        return qobject_cast<const QListWidget*>(fEvent->source());
    }
    bool Takes(const QDropEvent* fEvent) const { return Accepts && Drop && Accepts(Source(fEvent)); }
    // Enter events are move events by inheritance, so one method serves both handlers.
    void Consider(QDragMoveEvent* fEvent)
    {
        if (Takes(fEvent))
            fEvent->acceptProposedAction();
        else
            fEvent->ignore();
    }
};

// The object made is a TChoiceList although the return type is its base; the dialog's constructor
// relies on this when it casts the lists back to set their callbacks. Single selection makes the
// current row stand for the dragged item, which the drop methods count on.
QListWidget* NewList(const char* fName, const QString& fAccessibleName)
{
    auto* list = new TChoiceList;
    list->setObjectName(fName);
    list->setAccessibleName(fAccessibleName);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDefaultDropAction(Qt::MoveAction);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QStringList Texts(const QListWidget& fList)
{
    QStringList texts;
    for (int row = 0; row < fList.count(); ++row)
        texts << fList.item(row)->text();
    return texts;
}

} // namespace

// The lists stand in columns 0 and 2 of the grid with the move buttons in column 1 between them.
// The drop callbacks are set last, so until then neither list takes a drag.
TLisBoxChoicesForm::TLisBoxChoicesForm(QWidget* fOwner, const QString& fCaption)
    : TDialogForm(fOwner, fCaption), LBLeft(new QLabel(tr("Available"))), LBRight(new QLabel(tr("To show"))),
      LCold(NewList("LCold", tr("Available"))), LHot(NewList("LHot", tr("To show"))), Presets(new QToolBar)
{
    Presets->setObjectName("Presets");
    Presets->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Body().addWidget(Presets);
    auto* lists = new QGridLayout;
    LBLeft->setBuddy(LCold);
    LBRight->setBuddy(LHot);
    lists->addWidget(LBLeft, 0, 0);
    lists->addWidget(LBRight, 0, 2);
    lists->addWidget(LCold, 1, 0);
    lists->addWidget(LHot, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    // The move is passed as a generic parameter because each lambda has a type of its own. Since
    // the lambdas call virtual methods at the time of the click, a derived dialog's version is the
    // one that runs.
    const auto addButton = [&](const char* fName, const QString& fIcon, const QString& fHint, auto fMove) {
        QToolButton* button = NewToolButton(fName, fIcon, fHint);
        button->setAutoRaise(false);
        connect(button, &QToolButton::clicked, this, fMove);
        buttons->addWidget(button);
    };
    // ButtRemove and ButtRemoveAll move towards the shown list, ButtAdd and ButtAddAll back to the
    // available one; the names count from the available list.
    addButton("ButtRemove", "go-next", tr("Show the selected item"), [this] { MoveSelectedToHot(); });
    addButton("ButtAdd", "go-previous", tr("Leave out the selected item"), [this] { MoveSelectedToCold(); });
    addButton("ButtRemoveAll", "go-last", tr("Show every item"), [this] { MoveAllToHot(); });
    addButton("ButtAddAll", "go-first", tr("Leave out every item"), [this] { MoveAllToCold(); });
    buttons->addStretch();
    lists->addLayout(buttons, 1, 1);
    Body().addLayout(lists, 1);
    AddProceedAndCancel();
    connect(LHot, &QListWidget::itemDoubleClicked, this, [this] { MoveSelectedToCold(); });
    // The cast holds because NewList made both lists as TChoiceList.
    auto& hot = static_cast<TChoiceList&>(*LHot);
    // The shown list also takes drags from itself, which is how its items are reordered.
    hot.Accepts = [this](const QListWidget* fSource) { return fSource == LHot || fSource == LCold; };
    hot.Drop = [this](const QListWidget* fSource, int fRow) { DropOnHot(fSource, fRow); };
    auto& cold = static_cast<TChoiceList&>(*LCold);
    // The available list refuses its own items, so it cannot be reordered by dragging.
    cold.Accepts = [this](const QListWidget* fSource) { return fSource == LHot; };
    cold.Drop = [this](const QListWidget* fSource, int) { DropOnCold(fSource); };
    connect(LCold, &QListWidget::itemDoubleClicked, this, [this] { MoveSelectedToHot(); });
    resize(520, 420);
}

// The new item belongs to no list yet; whichever list it is added to takes ownership of it.
QListWidgetItem* TLisBoxChoicesForm::NewItem(const QString& fText, const QVariant& fValue)
{
    auto* item = new QListWidgetItem(fText);
    item->setData(ValueRole, fValue);
    return item;
}

// Replaces the shown list alone. The available list is not compared with it, so a caller who wants
// each item on one side only must pass matching contents to SetColds.
void TLisBoxChoicesForm::SetHots(const QStringList& fItems)
{
    LHot->clear();
    for (const QString& text : fItems)
        LHot->addItem(NewItem(text));
}

void TLisBoxChoicesForm::SetColds(const QStringList& fItems)
{
    LCold->clear();
    for (const QString& text : fItems)
        LCold->addItem(NewItem(text));
}

QStringList TLisBoxChoicesForm::Hots() const
{
    return Texts(*LHot);
}

QStringList TLisBoxChoicesForm::Colds() const
{
    return Texts(*LCold);
}

void TLisBoxChoicesForm::SetHotString(const QString& fText)
{
    SetHots(SplitToList(fText, "\n"));
}

void TLisBoxChoicesForm::SetColdString(const QString& fText)
{
    SetColds(SplitToList(fText, "\n"));
}

// Taking an item releases it from its list and adding it gives it to the other, so nothing is
// copied or deleted. A row out of range does nothing; this covers the -1 that currentRow gives
// when no item is current.
void TLisBoxChoicesForm::MoveItem(QListWidget& fFrom, int fRow, QListWidget& fTo)
{
    if (fRow < 0 || fRow >= fFrom.count())
        return;
    fTo.addItem(fFrom.takeItem(fRow));
}

// Taking row 0 until the list is empty keeps the order: available A, B moved onto shown X gives X,
// A, B.
void TLisBoxChoicesForm::MoveAllToHot()
{
    while (LCold->count() > 0)
        MoveItem(*LCold, 0, *LHot);
}

void TLisBoxChoicesForm::MoveAllToCold()
{
    while (LHot->count() > 0)
        MoveItem(*LHot, 0, *LCold);
}

void TLisBoxChoicesForm::MoveSelectedToCold()
{
    MoveItem(*LHot, LHot->currentRow(), *LCold);
}

void TLisBoxChoicesForm::MoveSelectedToHot()
{
    MoveItem(*LCold, LCold->currentRow(), *LHot);
}

// Where several available items have this text, the first one moves; where none has it, nothing
// happens.
void TLisBoxChoicesForm::MoveToHot(const QString& fText)
{
    const QList<QListWidgetItem*> found = LCold->findItems(fText, Qt::MatchExactly);
    if (!found.isEmpty())
        MoveItem(*LCold, LCold->row(found.first()), *LHot);
}

// Works on the current row of the source list, not on data carried by the drag. An item from the
// available list goes to the end whatever row it was dropped on.
bool TLisBoxChoicesForm::DropOnHot(const QListWidget* fSource, int fTargetRow)
{
    if (fSource == LCold) {
        MoveSelectedToHot();
        return true;
    }
    if (fSource != LHot)
        return false;
    const int from = LHot->currentRow();
    // A drop on empty space, on the item itself or with no current row changes nothing, yet counts
    // as taken.
    if (from >= 0 && fTargetRow >= 0 && fTargetRow < LHot->count() && from != fTargetRow) {
        // The item is taken out before it is put back, so it ends at the row number it was dropped
        // on in either direction. With A B C D, dragging A onto row 2 gives B C A D, and dragging
        // D onto row 1 gives A D B C.
        LHot->insertItem(fTargetRow, LHot->takeItem(from));
        LHot->setCurrentRow(fTargetRow);
    }
    return true;
}

bool TLisBoxChoicesForm::DropOnCold(const QListWidget* fSource)
{
    if (fSource != LHot)
        return false;
    MoveSelectedToCold();
    return true;
}

// ---------------------------------------------------------------------------------------------------------------------

const QList<TEnumTags> TPanelFramesMovingChoiceForm::ClassicalLayout{etEpoque, etComposer, etGenre, etInstruments,
                                                                     etAlbumArtists};
// The order of the tags is the order of the panels from left to right.
const QList<TEnumTags> TPanelFramesMovingChoiceForm::JazzLayout{etArtist, etAlbumArtists, etGenre, etInstruments,
                                                                etEpoque};
// Same as the jazz layout, except that the composer stands where the instruments do there.
const QList<TEnumTags> TPanelFramesMovingChoiceForm::OtherLayout{etArtist, etAlbumArtists, etGenre, etComposer,
                                                                 etEpoque};

TPanelFramesMovingChoiceForm::TPanelFramesMovingChoiceForm(QWidget* fOwner)
    : TLisBoxChoicesForm(fOwner, tr("Arrange columns"))
{
    setObjectName("PanelFramesChoiceForm");
    LBLeft->setText(tr("Available columns"));
    LBRight->setText(tr("Columns to show, from left to right"));
    Presets->addWidget(new QLabel(tr("Ready layouts:")));
    // The second argument is the fixed panel that suits the layout. This class ignores it;
    // TPanelFramesChoiceForm overrides ApplyLayout and selects the matching radio button.
    Presets->addAction(TDMTransQuorlin::strgsClassical(), this, [this] { ApplyLayout(ClassicalLayout, etComposition); })
        ->setObjectName("Butt1");
    Presets->addAction(tr("Jazz"), this, [this] { ApplyLayout(JazzLayout, etAlbum); })->setObjectName("Butt2");
    QAction* other = Presets->addAction(tr("Other musical style"), this, [this] { ApplyLayout(OtherLayout, etAlbum); });
    other->setObjectName("Butt3");
    other->setToolTip(tr("Rock, pop, world music etc."));
    // Fills both lists at once, so the dialog has a valid choice even when the caller sets none.
    SetVisibles(ClassicalLayout);
}

void TPanelFramesMovingChoiceForm::ApplyLayout(const QList<TEnumTags>& fTags, TEnumTags)
{
    SetVisibles(fTags);
}

// Items without a value are left out, so anything added through SetHots does not appear in the
// result.
QList<TEnumTags> TPanelFramesMovingChoiceForm::Visibles() const
{
    QList<TEnumTags> tags;
    for (int row = 0; row < LHot->count(); ++row)
        if (const QVariant tag = LHot->item(row)->data(ValueRole); tag.isValid())
            tags << TEnumTags(tag.toInt());
    return tags;
}

// Shown panels keep the order of fTags; the remaining tags of FloatingCategoryTags go to the
// available list in that list's own order. Both lists are rebuilt, so an earlier arrangement is
// lost.
void TPanelFramesMovingChoiceForm::SetVisibles(const QList<TEnumTags>& fTags)
{
    LHot->clear();
    LCold->clear();
    for (const TEnumTags tag : fTags)
        LHot->addItem(NewItem(TagCaption(tag), int(tag)));
    for (const TEnumTags tag : FloatingCategoryTags)
        if (!fTags.contains(tag))
            LCold->addItem(NewItem(TagCaption(tag), int(tag)));
}

// The count must equal fMax exactly; a smaller one is an error too. With 9 chosen and 7 wanted,
// the difference is 2 and the text asks to remove 2 columns; with 6 chosen it asks to add 1
// column, in the singular.
QString TPanelFramesMovingChoiceForm::ColumnCountError(int fChosen, int fMax)
{
    // Tested before equality, so that choosing nothing is an error even when fMax is 0.
    if (fChosen == 0)
        return tr("You must choose at least one column");
    if (fChosen == fMax)
        return {};
    const int difference = std::abs(fMax - fChosen);
    return FormatText(TDMTransQuorlin::strgsmess_62(), {QString::number(fMax), TDMTrans::strgscolumns()}) + '\n' +
           FormatText(TDMTransQuorlin::strgsmess_61(),
                      {fMax > fChosen ? TDMTrans::strgsadd() : TDMTrans::strgsremove(), QString::number(difference),
                       difference == 1 ? TDMTrans::strgscolumn() : TDMTrans::strgscolumns()});
}

// ---------------------------------------------------------------------------------------------------------------------

TPanelFramesChoiceForm::TPanelFramesChoiceForm(QWidget* fOwner)
    : TPanelFramesMovingChoiceForm(fOwner), oRGRight(new QButtonGroup(this))
{
    auto* box = new QGroupBox(tr("Right fixed column (Album or Composition)"));
    box->setObjectName("RGRight");
    auto* row = new QHBoxLayout(box);
    for (const TEnumTags tag : {etAlbum, etComposition}) {
        auto* button =
            new QRadioButton(tag == etAlbum ? TDMTransQuorlin::strgsAlbum() : TDMTransQuorlin::strgsComposition());
        button->setObjectName(EnumTagName(tag));
        // The tag itself is the button's id, so FixedPanel and SetFixedPanel need no table between
        // buttons and tags.
        oRGRight->addButton(button, tag);
        row->addWidget(button);
    }
    row->addStretch();
    Body().addWidget(box);
    // The base constructor filled in the classical layout through SetVisibles, which leaves the
    // fixed panel alone; this picks the composition that goes with that layout.
    SetFixedPanel(etComposition);
}

// With no button checked the id is -1, which falls to the album.
TEnumTags TPanelFramesChoiceForm::FixedPanel() const
{
    return oRGRight->checkedId() == etComposition ? etComposition : etAlbum;
}

// Other tags are ignored, as the group has no button for them.
void TPanelFramesChoiceForm::SetFixedPanel(TEnumTags fTag)
{
    if (fTag == etAlbum || fTag == etComposition)
        oRGRight->button(fTag)->setChecked(true);
}

void TPanelFramesChoiceForm::ApplyLayout(const QList<TEnumTags>& fTags, TEnumTags fFixed)
{
    SetVisibles(fTags);
    SetFixedPanel(fFixed);
}

// The maximum is first set to the chosen count, capped at MostPanels, and the count is then
// checked against it. Five panels give a maximum of 5 and pass; nine give 7, and the error asks to
// remove 2; none gives 0 and is refused by the test for an empty choice.
bool TPanelFramesChoiceForm::Proceed()
{
    // From one to seven panels are taken as they are; more are refused with the number to take away.
    SetMaxFloatingPanels(std::min<int>(LHot->count(), MostPanels));
    const QString error = ColumnCountError(LHot->count(), MaxFloatingPanels());
    if (!error.isEmpty()) {
        ShowErrorBox(error);
        return false;
    }
    return true;
}

// The three references are both the starting choice and the result. They are left untouched unless
// the dialog ends with mrYes, and fMax then comes back as the number of panels that Proceed
// accepted, not as the value passed in.
bool TPanelFramesChoiceForm::SetPanels(QWidget* fOwner, TEnumTags& fFixed, QList<TEnumTags>& fVisibles, int& fMax)
{
    TPanelFramesChoiceForm dialog(fOwner);
    dialog.SetMaxFloatingPanels(fMax);
    dialog.SetVisibles(fVisibles);
    dialog.SetFixedPanel(fFixed);
    if (dialog.ShowModal() != mrYes)
        return false;
    fVisibles = dialog.Visibles();
    fFixed = dialog.FixedPanel();
    fMax = dialog.MaxFloatingPanels();
    return true;
}

} // namespace quorlin
