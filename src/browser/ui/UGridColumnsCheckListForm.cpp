/*
 * Lets the user tick columns of a grid in a dialog, either to show or hide them or to choose the
 * fields of a search. The lines come from the grid's source model, and each carries its column
 * number, so ticks are matched by column and not by place in the list. The search dialog adds a
 * text input with a paste button and a keyboard layout button, and ready choices of fields. Its
 * Proceed checks the input and leaves the chosen field names in FieldsNames.
 */
#include "browser/ui/UGridColumnsCheckListForm.h"

#include "browser/ui/URootPanelFrame.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMessageService.h"
#include "foundation/ui/UCommands.h"
#include "library/tables/UTitleColumns.h"
#include "platform/widgets/UKeyboard.h"
#include "platform/widgets/USkins.h"
#include "platform/widgets/grid/UGridArrangement.h"
#include "platform/widgets/grid/UGroupingGridClass.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace quorlin {

namespace {

// Holds the model column of a line. The lines may be sorted by caption, so their position says
// nothing about the column.
constexpr int ColumnRole = Qt::UserRole + 1;

} // namespace

// ---------------------------------------------------------------------------------------------------------------------

TInputTextFrame::TInputTextFrame(QWidget* fParent)
    : QFrame(fParent), EDtext(new QLineEdit),
      Buttpaste(NewToolButton("Buttpaste", "edit-paste", TDMTrans::strgspaste())), LBPrompt(new QLabel(tr("Prompt")))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    LBPrompt->setObjectName("LBPrompt");
    LBPrompt->setBuddy(EDtext);
    layout->addWidget(LBPrompt);
    // This row has to stay the second item of the layout, because the derived frame finds it by
    // index 1 to add its own button.
    auto* row = new QHBoxLayout;
    EDtext->setObjectName("EDtext");
    EDtext->setClearButtonEnabled(true);
    row->addWidget(EDtext, 1);
    row->addWidget(Buttpaste);
    layout->addLayout(row);
    connect(Buttpaste, &QToolButton::clicked, this, &TInputTextFrame::ButtPasteClick);
}

void TInputTextFrame::SetForceCapital(bool fOn)
{
    // Capitals are forced on what is typed, so the user's Caps Lock is never touched and needs no giving back.
    if (fOn && !oForceCapital)
        ForceCapitals(*EDtext);
    // Once on, capitals stay on: passing false changes nothing, and passing true again does not
    // install them a second time.
    oForceCapital = oForceCapital || fOn;
}

void TInputTextFrame::SetPrompt(const QString& fPrompt)
{
    oPrompt = fPrompt;
    ShowPrompt();
}

void TInputTextFrame::ShowPrompt()
{
    LBPrompt->setText(oPrompt);
    // A screen reader hears the bare prompt, even where a derived frame writes more into the
    // label.
    EDtext->setAccessibleName(oPrompt);
}

QString TInputTextFrame::Text() const
{
    return EDtext->text();
}

void TInputTextFrame::SetText(const QString& fText)
{
    EDtext->setText(fText);
}

void TInputTextFrame::SetMask(const QString& fMask)
{
    EDtext->setInputMask(fMask);
}

void TInputTextFrame::SetHideButton(bool fHide)
{
    // This is the clear button inside the edit; the paste button beside it is not affected.
    EDtext->setClearButtonEnabled(!fHide);
}

void TInputTextFrame::SetReadOnly(bool fReadOnly)
{
    EDtext->setReadOnly(fReadOnly);
}

void TInputTextFrame::ButtPasteClick()
{
    EDtext->setFocus();
    // With all text selected, the insert replaces it. Unlike setText, insert keeps the undo
    // history, so the former text can be brought back.
    EDtext->selectAll();
    // Line breaks, tabs and runs of blanks become single blanks, and the ends are trimmed, so text
    // copied over two lines fits the single-line edit.
    EDtext->insert(QApplication::clipboard()->text().simplified());
}

TInputTextChangeLanguageFrame::TInputTextChangeLanguageFrame(QWidget* fParent)
    : TInputTextFrame(fParent), ButtLangua(NewToolButton("ButtLangua", "input-keyboard", TDMTrans::strgsChgKeybLng()))
{
    // Item 0 of the layout is the prompt and item 1 the row with edit and paste button, as the
    // base constructor built them. The new button goes to the end of that row.
    Buttpaste->parentWidget()->layout()->itemAt(1)->layout()->addWidget(ButtLangua);
    // The button is hidden where the keyboard layout cannot be switched from here.
    ButtLangua->setVisible(CanSwitchKeyboardLayout());
    connect(ButtLangua, &QToolButton::clicked, this, &TInputTextChangeLanguageFrame::ButtLanguaClick);
    ShowPrompt();
}

void TInputTextChangeLanguageFrame::ShowPrompt()
{
    // The base goes first because it sets the whole label; the language is then written over it.
    // With the prompt "Find" and an English layout the label reads "Find (English)", and without a
    // language name the plain prompt stays.
    TInputTextFrame::ShowPrompt();
    const QString language = KeyboardLanguageName();
    if (!language.isEmpty())
        LBPrompt->setText(Prompt() + " (" + language + ')');
}

void TInputTextChangeLanguageFrame::ButtLanguaClick()
{
    NextKeyboardLayout();
    // Comes after the switch so that the label names the new language. The text typed so far is
    // then dropped, and the edit is ready for typing again.
    ShowPrompt();
    SetReadOnly(false);
    ClearText();
    EDtext->setFocus();
    EDtext->selectAll();
}

// ---------------------------------------------------------------------------------------------------------------------

TGridColumnsCheckListForm::TGridColumnsCheckListForm(QWidget* fOwner, TGroupingGrid& fGrid, const QString& fCaption)
    : TCheckListForm(fOwner, fCaption.isEmpty() ? TDMTrans::strgsChkSelectCol() : fCaption), oGrid(fGrid)
{
    setObjectName("GridColumnsCheckListForm");
    resize(419, 513);
}

bool TGridColumnsCheckListForm::SetVisibleColumns(TGroupingGrid& fGrid, const QList<int>& fExclude, int fHeight,
                                                  QWidget* fOwner)
{
    TGridColumnsCheckListForm dialog(fOwner, fGrid);
    // Has to be set before the columns are loaded, since the loading and SetVisibles both skip the
    // columns in it.
    dialog.Exclude = fExclude;
    dialog.LoadColumnsAndCheckVisible();
    // A height of 0 or less keeps the one from the constructor.
    if (fHeight > 0)
        dialog.resize(dialog.width(), fHeight);
    if (dialog.ShowModal() != mrYes)
        return false;
    // Painting is held back while the columns change one after another, so the grid is drawn once
    // at the end.
    fGrid.setUpdatesEnabled(false);
    dialog.SetVisibles();
    fGrid.setUpdatesEnabled(true);
    return true;
}

void TGridColumnsCheckListForm::AddColumn(int fColumn, bool fChecked)
{
    const QString caption = oGrid.SourceModel()->headerData(fColumn, Qt::Horizontal).toString();
    // The caption is only for display; the number stored beside it is what ColumnOfItem later
    // reads back.
    Chk->AddLine(caption, fChecked)->setData(ColumnRole, fColumn);
}

void TGridColumnsCheckListForm::LoadColumns()
{
    // Lists the columns in the order of the model with none ticked, for callers that set the ticks
    // themselves.
    Chk->clear();
    for (int column = 0; column < oGrid.SourceModel()->columnCount(); ++column)
        if (!Exclude.contains(column))
            AddColumn(column, false);
}

void TGridColumnsCheckListForm::LoadColumnsAndCheckVisible()
{
    Chk->clear();
    for (int column = 0; column < oGrid.SourceModel()->columnCount(); ++column)
        if (!Exclude.contains(column))
            AddColumn(column, oGrid.IsColumnVisible(column));
    Chk->sortItems();
}

void TGridColumnsCheckListForm::SetVisibles()
{
    // The ticks are gathered by column first, because the loop below runs over the model's columns
    // and not over the lines. Excluded columns are not touched and keep their visibility.
    QSet<int> ticked;
    for (int index = 0; index < Chk->count(); ++index)
        if (Chk->IsChecked(index))
            ticked.insert(ColumnOfItem(index));
    for (int column = 0; column < oGrid.SourceModel()->columnCount(); ++column)
        if (!Exclude.contains(column))
            oGrid.SetColumnVisible(column, ticked.contains(column));
}

int TGridColumnsCheckListForm::ColumnOfItem(int fIndex) const
{
    return Chk->item(fIndex)->data(ColumnRole).toInt();
}

bool TGridColumnsCheckListForm::Proceed()
{
    // With no line ticked the answer is false, and no message is shown.
    return !Chk->ListChecked().isEmpty();
}

// ---------------------------------------------------------------------------------------------------------------------

TGridColumnSearchForm::TGridColumnSearchForm(QWidget* fOwner, TGroupingGrid& fGrid)
    : TGridColumnsCheckListForm(fOwner, fGrid, tr("Select the columns you want to search on")),
      InputTextChangeLanguageFrame1(new TInputTextChangeLanguageFrame)
{
    setObjectName("GridColumnSearchForm");
    InputTextChangeLanguageFrame1->setObjectName("InputTextChangeLanguageFrame1");
    InputTextChangeLanguageFrame1->SetPrompt(TDMTrans::strgsLookingfor() + ' ');
    InputTextChangeLanguageFrame1->SetHideButton(true);
    // Position 0 puts the input above the list of columns.
    Body().insertWidget(0, InputTextChangeLanguageFrame1);
    AddBarButton(AddCommand(this,
                            {"ButtClass", TDMTransQuorlin::strgsClassical(), {}, TDMTransQuorlin::strgsClassical()},
                            [this] { ButtClassClick(); }));
    AddBarButton(AddCommand(this,
                            {"ButtOther", TDMTransQuorlin::strgsJazzOrOther(), {}, tr("Jazz or other styles of music")},
                            [this] { ButtOtherClick(); }));
}

QString TGridColumnSearchForm::SearchText() const
{
    return InputTextChangeLanguageFrame1->Text();
}

void TGridColumnSearchForm::SetSearchText(const QString& fText)
{
    InputTextChangeLanguageFrame1->SetText(fText);
}

void TGridColumnSearchForm::SetInputVisible(bool fVisible)
{
    // A hidden input also frees the user from entering a text, as Proceed checks it only when it
    // is shown.
    InputTextChangeLanguageFrame1->setVisible(fVisible);
}

void TGridColumnSearchForm::TickTags(TSetEnumTags fTags)
{
    // By field, not by caption: two custom captions may be the same.
    for (int index = 0; index < Chk->count(); ++index) {
        // The field name comes from the header under its own role and is compared without regard
        // to case.
        const QString field =
            oGrid.SourceModel()->headerData(ColumnOfItem(index), Qt::Horizontal, GridColumnKeyRole).toString();
        bool ticked = false;
        for (const TEnumTags tag : fTags)
            ticked = ticked || field.compare(TitleColumn(tag), Qt::CaseInsensitive) == 0;
        // Each line is set, not only the matching ones, so a ready choice replaces the ticks made
        // before. A tag whose column is not listed has no effect.
        Chk->SetChecked(index, ticked);
    }
}

void TGridColumnSearchForm::SetDefaults()
{
    TickTags({etTitle, etArtist, etAlbum, etAlbumArtists, etComposer, etComposition});
}

void TGridColumnSearchForm::ButtClassClick()
{
    // The defaults without the artist.
    TickTags({etTitle, etAlbum, etAlbumArtists, etComposer, etComposition});
}

void TGridColumnSearchForm::ButtOtherClick()
{
    // The defaults without composer and composition.
    TickTags({etTitle, etArtist, etAlbum, etAlbumArtists});
}

bool TGridColumnSearchForm::Proceed()
{
    // Built anew at each attempt, so names from an attempt that was turned down do not pile up.
    FieldsNames.clear();
    for (int index = 0; index < Chk->count(); ++index)
        if (Chk->IsChecked(index))
            FieldsNames
                << oGrid.SourceModel()->headerData(ColumnOfItem(index), Qt::Horizontal, GridColumnKeyRole).toString();
    if (FieldsNames.isEmpty()) {
        ShowErrorBox(tr("Please check at least one field"));
        return false;
    }
    // isVisibleTo asks whether the input itself was hidden, regardless of whether the dialog is on
    // screen. A text of blanks alone counts as empty.
    if (InputTextChangeLanguageFrame1->isVisibleTo(this) && SearchText().trimmed().isEmpty()) {
        ShowErrorBox(tr("Please enter a search criteria"));
        return false;
    }
    return true;
}

void TGridColumnSearchForm::showEvent(QShowEvent* fEvent)
{
    TGridColumnsCheckListForm::showEvent(fEvent);
    // A hidden input is passed over, so that the focus stays where the dialog put it.
    if (InputTextChangeLanguageFrame1->isVisibleTo(this))
        InputTextChangeLanguageFrame1->EDtext->setFocus();
}

} // namespace quorlin
