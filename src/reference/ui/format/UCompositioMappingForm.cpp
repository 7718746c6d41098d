/*
 * Edits a mapping code and shows in words what it does. A code is a row of part letters, with a
 * delimiter in square brackets before them when all parts are to be joined: "CO" takes the first
 * choice there is, "[ / ]CO" takes both. SetMap spreads a code over the controls, Map puts it
 * together again, and ShowPreview runs after each change.
 */
#include "reference/ui/format/UCompositioMappingForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMessageService.h"
#include "platform/desktop/ULanguage.h"
#include "reference/UCodedComposition.h"
#include "reference/ui/format/UPartOrderListClass.h"
#include "reference/ui/format/URadioGroupClass.h"

namespace quorlin {

namespace {

QString CaptionOf(const QString& fCode)
{
    return MappingCodeCaption(fCode, static_cast<int>(ActiveLanguage()));
}

} // namespace

TCompositionMapEditor CompositionMapEditor()
{
    // The form lives only for the length of the call. Cancel gives nothing, so the caller can keep
    // the code it had.
    return {CaptionOf, [](QWidget* fOwner, const QString& fTitle, const QString& fCode) {
                TCompositionMappingForm form(fOwner, fTitle);
                form.SetMap(fCode);
                return form.ShowModal() == mrYes ? std::optional(form.Map()) : std::nullopt;
            }};
}

TCompositionMappingForm::TCompositionMappingForm(QWidget* fOwner, const QString& fCaption)
    : TDialogForm(fOwner, fCaption), oOrder(new TPartOrderList),
      oMode(new TRadioGroup("RGAAFormat", tr("The field takes"),
                            {tr("One of the choice in decreasing importance"),
                             tr("All of the choices with delimiter (provided data exist) ")})),
      oDelimiterGroup(new QGroupBox(tr("Delimiter"))), oDelimiter(new QComboBox), oPreview(new QLabel)
{
    oOrder->TicksWhatIsMoved = true;
    // Called through TPartOrderList, so the text is looked up among that class's translations and
    // not this form's.
    auto* parts = new QGroupBox(TPartOrderList::tr("Elements of a Composition"));
    auto* partsLayout = new QHBoxLayout(parts);
    partsLayout->addWidget(oOrder, 1);
    partsLayout->addWidget(
        new QLabel(tr("Check to show a field\nin the tag") + "\n\n" + tr("Drag within the list\nto change the order")),
        1, Qt::AlignTop);

    oDelimiter->setObjectName("CBDelim");
    oDelimiter->setAccessibleName(tr("Delimiter"));
    oDelimiter->setEditable(true);
    // The default completer would fill in a suggestion while the user types, turning a lone blank
    // into " - ".
    oDelimiter->setCompleter(nullptr);
    // Blanks belong to the delimiter, so " - " and "-" are different choices.
    oDelimiter->addItems({"", " - ", " / ", " + ", " & ", " : ", " . ", " ; ", "-", "/", "+", "&", ":", ".", ";"});
    (new QVBoxLayout(oDelimiterGroup))->addWidget(oDelimiter);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(oMode, 1);
    modeRow->addWidget(oDelimiterGroup);

    oPreview->setObjectName("LbTest");
    oPreview->setTextFormat(Qt::PlainText);
    oPreview->setWordWrap(true);
    auto* result = new QGroupBox(tr("Result"));
    (new QVBoxLayout(result))->addWidget(oPreview);

    Body().addWidget(parts, 1);
    Body().addLayout(modeRow);
    Body().addWidget(result);
    AddBottomButtons();

    connect(oOrder, &TPartOrderList::Changed, this, &TCompositionMappingForm::ShowPreview);
    connect(oDelimiter, &QComboBox::editTextChanged, this, &TCompositionMappingForm::ShowPreview);
    connect(oMode, &TRadioGroup::Changed, this, [this] {
        // Switching to joining puts in a delimiter when there is none, since Proceed refuses an
        // empty one.
        if (JoinsAll() && oDelimiter->currentText().isEmpty())
            oDelimiter->setEditText(" - ");
        ShowPreview();
    });
    // Also hides the delimiter box when the starting mode does not join.
    ShowPreview();
    resize(600, 480);
}

void TCompositionMappingForm::AddBottomButtons()
{
    // An empty code clears the ticks and the delimiter but leaves the parts in their present
    // order.
    connect(AddButton("BtClear", tr("Clear choices"), mrNone), &QPushButton::clicked, this, [this] { SetMap({}); });
    const std::pair<QString, QString> examples[] = {{tr("Catalog number or Opus"), "CO"},
                                                    {tr("Catalog number / Opus (both)"), "[ / ]CO"},
                                                    {TDMTransQuorlin::strgsyear(), "Y"},
                                                    {TDMTransQuorlin::strgsTonality(), "T"}};
    auto* menu = new QMenu(this);
    // The code is captured by value, because the array is gone by the time the menu is used.
    for (const auto& [caption, code] : examples)
        menu->addAction(caption, this, [this, code] { SetMap(code); });
    AddButton("BtExamples", tr("Examples"), mrNone)->setMenu(menu);
    AddButton("ButtYes", tr("Save"), mrYes);
    AddButton("ButtCancel", TDMTrans::strgsCancel(), mrCancel);
}

bool TCompositionMappingForm::JoinsAll() const
{
    return oMode->ItemIndex() == 1;
}

// With C and O ticked in that order and " / " as the delimiter, joining gives "[ / ]CO"; otherwise
// the result is "CO".
QString TCompositionMappingForm::Map() const
{
    return (JoinsAll() ? '[' + oDelimiter->currentText() + ']' : QString()) + oOrder->Ticked();
}

void TCompositionMappingForm::SetMap(const QString& fCode)
{
    const auto [delimiter, letters] = TMappingCode::Parse(fCode);
    // The letters of the code go to the front and the present order follows, so unticked parts
    // stay in the list. With the order "NCO", the code "O" passes "ONCO", in which O occurs twice.
    oOrder->SetParts(letters + oOrder->Order(), letters);
    oMode->SetItemIndex(delimiter ? 1 : 0);
    // Set after the mode, whose handler can put " - " into an empty field; the delimiter of the
    // code has the last word.
    oDelimiter->setEditText(delimiter.value_or(QString()));
    ShowPreview();
}

void TCompositionMappingForm::ShowPreview()
{
    // Hiding the box does not empty it, so the delimiter is still there when the user switches
    // back.
    oDelimiterGroup->setVisible(JoinsAll());
    oPreview->setText(CaptionOf(Map()));
}

// Reports the first rule that is broken. A delimiter with "]" is refused because that character
// closes the delimiter in the code. A delimiter left in the hidden box is not checked, as Map
// leaves it out.
bool TCompositionMappingForm::Proceed()
{
    if (JoinsAll() && oDelimiter->currentText().isEmpty())
        ShowWarningBox(tr("The delimiter must be not null"));
    else if (JoinsAll() && oDelimiter->currentText().contains(']'))
        ShowWarningBox(tr("The delimiter cannot contain \"]\""));
    else if (oOrder->Ticked().isEmpty())
        ShowWarningBox(tr("You must check at least one element"));
    else
        return true;
    return false;
}

} // namespace quorlin
