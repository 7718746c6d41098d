/*
 * Turns the settings of insertions, blanks, functions and movement numbers into rule fields and
 * into a description for the user. The rule frames build their controls in the constructor and
 * read them afresh on each call of Fields or Description, so no copy of the settings has to be
 * kept in step. Many fields come from a list index added to an enum value or looked up in a
 * parallel list, so the order of the captions is part of the rule format. The movement frame gives
 * a TMovementFormat instead of fields.
 */
#include "textrules/ui/UEditingFrames.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace quorlin {

namespace {

// Index 0 is Arabic and 1 is Roman. The marks "N" and "R" and the Numeral of TMovementFormat
// follow this order.
const QStringList Numerals{"1, 2, 3...", "I, II, III..."};

/// What the user sees in a control of any kind.
QString ShownValue(const QWidget* fControl)
{
    // An unchecked box gives an empty string, which TFunctionsRootFrame::Description then leaves
    // out.
    if (const auto* check = qobject_cast<const QCheckBox*>(fControl))
        return check->isChecked() ? check->text() : QString();
    if (const auto* choice = qobject_cast<const QComboBox*>(fControl))
        return choice->currentText();
    // What remains here are spin boxes; cleanText is their number without prefix, suffix or
    // surrounding blanks.
    return fControl->property("cleanText").toString();
}

} // namespace

// The initializers run in the order in which the members are declared, and that is also the order
// of the rows on the form.
TAddSpaceFrame::TAddSpaceFrame(TEnumStrAction fAction, const QString& fTitle, const QString& fWhereLabel)
    : TDataInputRootFrame(fTitle), oAction(fAction),
      CBType(AddChoice("CBType", tr("Blank spaces"), {tr("Around punctuation"), tr("Around specific characters")}, 1)),
      EdText(AddEdit("EdText", tr("Characters"), "-")),
      RGPosition(AddChoice("RGPosition", fWhereLabel, {tr("Before"), tr("After"), tr("Around")}, 1))
{
    // Index 1, the specific characters, opens the edit for typing and starts it with "-". Index 0
    // locks it on ":,;", so Fields can read the edit in both cases.
    connect(CBType, &QComboBox::currentIndexChanged, this, [this](int fType) {
        EdText->setEnabled(fType == 1);
        EdText->setText(fType == 1 ? "-" : ":,;");
    });
}

QStringList TAddSpaceFrame::Fields() const
{
    // The choice in CBType is not a field of its own; the rule carries just the resulting
    // characters. "After" has index 1 and so gives the value espBefore + 1.
    return {StrActionName(oAction), EdText->text(),
            StrParameterName(static_cast<TEnumStrParameter>(espBefore + RGPosition->currentIndex()))};
}

QStringList TAddSpaceFrame::Description() const
{
    return {Title(), RGPosition->currentText() + ' ' + tr("Characters").toLower() + ' ' + EdText->text()};
}

TDelSpaceFrame::TDelSpaceFrame() : TAddSpaceFrame(estrDeleteSpace, tr("BLANK SPACES > Delete"), tr("Delete where"))
{
    // They only tell that the result is always trimmed.
    AddCheck("CBTrimLeft", tr("Trim left"), true)->setEnabled(false);
    AddCheck("CBTrimRight", tr("Trim right"), true)->setEnabled(false);
}

// A null EdText marks the clipboard kind, and Fields and Description branch on it. Text starts
// with "Add at front", the clipboard with "Replace all text".
TClipboardFrame::TClipboardFrame(const QString& fTitle, bool fWithText)
    : TDataInputRootFrame(fTitle), EdText(fWithText ? AddEdit("EdText", tr("Text to insert")) : nullptr),
      RGPosition(AddPlaces(tr("Action"), fWithText ? 0 : 2)), EDOffset(AddNumber("EDOffset", tr("Offset")))
{}

QStringList TClipboardFrame::Fields() const
{
    QStringList fields =
        EdText ? QStringList{StrActionName(esrtaddtext), EdText->text()} : QStringList{StrActionName(estrclipboard)};
    // The place and the offset close the list for both kinds; the text kind has one field more
    // before them. The offset is written even where the place is "Replace all text".
    return fields << PlaceOf(*RGPosition) << EDOffset->cleanText();
}

QStringList TClipboardFrame::Description() const
{
    // An offset means nothing when the whole text is replaced, and 0 changes nothing, so the
    // description names it in neither case.
    const bool usesOffset = PlaceOf(*RGPosition) != StrParameterName(espReplace) && EDOffset->value() > 0;
    return {EdText ? Title() + ' ' + EdText->text() : Title(),
            (usesOffset ? tr("Offset %1 character(s)").arg(EDOffset->value()) + ": " : "") + RGPosition->currentText()};
}

// The controls of all functions are created once on the same form, and UpdateControls shows those
// of the chosen function. The list starts at -1, with no function chosen.
TFunctionsRootFrame::TFunctionsRootFrame()
    : TDataInputRootFrame(tr("FUNCTIONS")),
      RGAction(AddChoice("RGAction", tr("Function list"),
                         {tr("Reverse names: LastName, FirstName to FirstName LastName"),
                          tr("Reverse names: FirstName LastName to LastName, FirstName "),
                          tr("Convert from Numeric to Roman"), tr("Convert from Roman to Numeric"),
                          tr("Translate notes"), tr("Number movements"), tr("Pad numbers")},
                         -1))
{
    // The box itself is sized for a few characters, so the popup gets the width of its longest
    // caption. The height of the box is added as spare room beside the text.
    RGAction->view()->setMinimumWidth(RGAction->view()->sizeHintForColumn(0) + RGAction->height());
    const auto shown = [](QWidget* fControl) {
        return TArgument{fControl, [fControl] { return ShownValue(fControl); }};
    };
    // The field is the mark at the chosen index, not the caption. The lambda keeps its own copy of
    // the marks, because the list passed in may be a temporary; an index of -1 gives an empty
    // string.
    const auto marked = [](QComboBox* fChoice, const QStringList& fMarks) {
        return TArgument{fChoice, [=] { return fMarks.value(fChoice->currentIndex()); }};
    };
    const QStringList languages{"EN", "FR", "DE", "IT"};
    const QStringList leadings{tr("Add nothing"), tr("Add leading 0"), tr("Add leading blank")};
    // These run parallel to the paddings. The last function takes mid(1) of both lists, so that
    // its index 0, "Add leading 0", still meets LeadingMark(1).
    const QStringList leadingMarks{LeadingMark(0), LeadingMark(1), LeadingMark(2)};
    const QStringList endings{". ", ") ", "- ", " "};

    // The two name functions share these controls. The check box gives a boolean name as its
    // field, while the description shows its caption.
    QCheckBox* hasRoles = AddCheck("CBHasName", tr("Performer written with role"));
    const QList<TArgument> names{{hasRoles, [hasRoles] { return StrBooleanName(hasRoles->isChecked()); }},
                                 shown(AddEntry("CBDelim", tr("Delimiter"), {" & ", ";", "+", ",", "\\n", "-"}))};
    // Entry i belongs to caption i of RGAction, and the arguments stand in the order in which
    // Fields writes them. A new function needs its place in both lists.
    oFunctions = {
        {estrFirstLast, names},
        {estrLastFirst, names},
        {estrNumeric2Roman, {shown(AddEntry("CBN2RPost", tr("Text after"), endings))}},
        {estrRoman2Numeric,
         {marked(AddChoice("CBLeading", tr("Padding"), leadings), leadingMarks),
          shown(AddEntry("CBR2NPost", tr("Text after"), endings))}},
        {estrTransNotes,
         {shown(AddChoice("CDFrom", tr("From"), languages, 1)), shown(AddChoice("CBTo", tr("To"), languages))}},
        {estrNumMovement,
         {shown(AddEntry("CBNumPrev", tr("Text before"), {":", "-", "/"}, -1)),
          marked(AddChoice("CBRomanNumeral", tr("Numeral"), Numerals, 1), {"N", "R"}),
          marked(AddChoice("CBNumLeading", tr("Padding"), leadings), leadingMarks),
          shown(AddEntry("CBNumPost", tr("Text after"), endings.mid(0, 3))),
          shown(AddNumber("EDOffset", tr("Offset"), 1))}},
        {estrPad,
         {shown(AddNumber("EDpad", tr("Digits"), 1)),
          marked(AddChoice("EdPadLeading", tr("Padding"), leadings.mid(1)), leadingMarks.mid(1))}}};
    // With no function chosen yet, this hides the rows of all arguments.
    TFunctionsRootFrame::UpdateControls();
}

void TFunctionsRootFrame::UpdateControls()
{
    // value() gives a function without arguments for index -1, so nothing is needed then.
    const QList<TArgument> needed = oFunctions.value(RGAction->currentIndex()).Arguments;
    for (const TFunction& function : std::as_const(oFunctions)) {
        // Each control is looked up among those needed, whichever function it is listed under.
        // Otherwise the row of a shared control, shown for one name function, would be hidden
        // again by the other.
        for (const TArgument& argument : function.Arguments)
            ShowRow(argument.Control, std::ranges::count(needed, argument.Control, &TArgument::Control) > 0);
    }
}

QStringList TFunctionsRootFrame::Fields() const
{
    if (RGAction->currentIndex() < 0)
        return {};
    const TFunction& function = oFunctions[RGAction->currentIndex()];
    QStringList fields{StrActionName(function.Action)};
    for (const TArgument& argument : function.Arguments)
        fields << argument.Field();
    return fields;
}

QStringList TFunctionsRootFrame::Description() const
{
    QStringList values;
    for (const TArgument& argument : oFunctions.value(RGAction->currentIndex()).Arguments) {
        // Blanks in a delimiter are spelled out, since " & " would look like "&" in the
        // description. The field itself keeps the real blanks.
        const bool isDelimiter = argument.Control->objectName() == "CBDelim";
        values << (isDelimiter ? ShownValue(argument.Control).replace(' ', tr("<blank space>"))
                               : ShownValue(argument.Control));
    }
    values.removeAll(QString());
    return {RGAction->currentText().trimmed(), values.join(" > ")};
}

// Numeral and Leading serve as list indexes, so they are clamped to the captions there are: a
// Leading of 5 selects index 2.
TMovementFormatFrame::TMovementFormatFrame(const TMovementFormat& fFormat)
    : CBNumeral(AddChoice("CBNumeral", tr("Numeral"), Numerals, std::clamp(fFormat.Numeral, 0, 1))),
      CBLeading(AddChoice("CBLeading", tr("Padding character if more than 9"),
                          {tr("Add nothing"), tr("Add leading zero"), tr("Add leading blank")},
                          std::clamp(fFormat.Leading, 0, 2))),
      CBBefore(AddEntry("CBBefore", tr("Text before"), {"", ": ", "- ", "/ "})),
      CBAfter(AddEntry("CBAfter", tr("Text after"), {"", ". ", ") ", "-"})),
      EDOffset(AddNumber("EDOffset", tr("Offset"), fFormat.Offset))
{
    // The box is editable, so a stored text that is not in its list is still shown as it is.
    CBBefore->setCurrentText(fFormat.Before);
    CBAfter->setCurrentText(fFormat.After);
}

TMovementFormat TMovementFormatFrame::Format() const
{
    // Numeral and Leading go back as the indexes that the constructor takes, so a format within
    // range survives the round trip.
    return {etTitle,
            CBBefore->currentText(),
            CBNumeral->currentIndex(),
            CBLeading->currentIndex(),
            CBAfter->currentText(),
            EDOffset->value()};
}

} // namespace quorlin
