/*
 * Turns the controls of the search, swap and transfer frames into rule fields and a description. A
 * search frame supplies its own part through SearchFields and SearchDescription, and
 * TSearchingFrame appends what to do with the text found. That second part exists only after
 * AddIfFound has been called; without it the frame describes a bare search, as the two-column page
 * needs. The presets write a regular expression into the ordinary search text, so they leave no
 * trace of their own in the rule.
 */
#include "textrules/ui/USearchFrames.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMyText.h"
#include "platform/desktop/ULanguage.h"
#include "platform/widgets/USkins.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace quorlin {

namespace {

// In the order of the captions of RGRegEX, whose index is used as the preset.
enum TPreset { TonalityPreset, OpusPreset, WoOPreset, CatalogPreset, YearPreset, ClearPreset };

QString CatalogExpression(const QString& fInitials)
{
    const QString initials = R"(\b)" + RegexEscape(fInitials);
    // "Hob" is accepted in either case and takes a Roman group and a number, as in "Hob. XVI:52".
    // The two forms below need their initials in capitals.
    if (fInitials.compare("Hob", Qt::CaseInsensitive) == 0)
        return initials + R"((\.|:)?\s?[XVI]{1,5}[a-h]?(\/|:)([A-H]?)([a-h]?)\d{1,3}(bis)?\b)";
    if (fInitials == "MWV")
        return initials + R"((\.|:)?\s?[A-W]\s?\d{1,3})";
    if (fInitials == "W")
        return initials + R"((\.|:)?\s?[A-I]\s?(\d{1,3}\w?|inc\d))";
    // Other initials take up to four digits and two more word characters, as in "BWV 1007" or "KV
    // 385a".
    return initials + R"(\s?\d{1,4}\w{0,2}\b)";
}

QString PresetExpression(int fPreset, const QString& fInitials)
{
    switch (fPreset) {
    case TonalityPreset:
        // The language is read when the preset is applied; an expression already in the edit does
        // not change with it. The second form finds "in C sharp minor", for instance.
        return ActiveLanguage() == TLanguage::French
                   ? R"(\ben\s(do|re|mi|fa|sol|la|si|do|ré)\s?(bemol|dieze|dièse|bémol)?\s?(mineur|majeur)?\b)"
                   : R"(\bin\s[A-G]\s?(f|#|sharp\s|flat\s)?(-m|minor|major?)?\b)";
    case OpusPreset:
        return R"(\b(opus|op\.?)\s?\d{1,3}\s?[a-fA-F]?(no\.\s\d{1,2}\w?|\#\d{1,2}\w?|\/\d{1,2}\w?)?\b)";
    case WoOPreset:
        return R"(\bWoO\s?\d{1,3}\w?)";
    case CatalogPreset:
        return CatalogExpression(fInitials);
    case YearPreset:
        // Finds a year or a span in parentheses, such as "(1808)" or "(1808-10)".
        return R"(\(\d{4}(-\d{1,4})?\))";
    // "Clear" and the index -1 of an untouched list both give an empty search text.
    default:
        return {};
    }
}

QString BeginOrEnd(const QComboBox& fChoice)
{
    // Serves several lists whose first caption means the front: Beginning, Left and Front.
    return StrParameterName(fChoice.currentIndex() == 0 ? espBegin : espEnd);
}

QString IfChecked(const QCheckBox& fCheck)
{
    // The leading blank lets callers append the result directly, with nothing added when the box
    // is not checked.
    return fCheck.isChecked() ? ' ' + fCheck.text() : QString();
}

} // namespace

// Adds the action to a search frame. It calls SearchFields, so the search controls of the subclass
// must exist before it runs.
void TSearchingFrame::AddIfFound()
{
    RGAction = AddChoice("RGAction", tr("If the text is found"), {tr("Replace by"), tr("Move to")});
    EdReplace = AddEdit("EdReplace", tr("Text"));
    // An empty replacement deletes the text found, and the placeholder says so.
    EdReplace->setPlaceholderText(TDMTrans::strgsdelete());
    RGMoveTo = AddChoice("RGMoveTo", tr("Position"), {tr("Beginning"), tr("End")}, 1);
    EDMoveOffset = AddNumber("EDMoveOffset", tr("Offset"));
    if (SearchFields().first() == StrActionName(estrSearchText)) { // only there is "$" a line break
        QAction* lineBreak = EdReplace->addAction(ThemeIcon("format-text-direction-ltr"), QLineEdit::TrailingPosition);
        lineBreak->setObjectName("buttEOL");
        lineBreak->setToolTip(tr("Click to indicate a new line "));
        connect(lineBreak, &QAction::triggered, this, [this] { EdReplace->setText(EdReplace->text() + '$'); });
    }
    // "Replace by" is chosen at first, so this hides the two rows of "Move to".
    UpdateControls();
}

bool TSearchingFrame::Moves() const
{
    return RGAction->currentIndex() == 1;
}

void TSearchingFrame::UpdateControls()
{
    // A subclass can come here from its constructor before AddIfFound has run, or have no action
    // at all.
    if (!RGAction)
        return;
    ShowRow(EdReplace, !Moves());
    ShowRow(RGMoveTo, Moves());
    ShowRow(EDMoveOffset, Moves());
}

QStringList TSearchingFrame::Fields() const
{
    if (!RGAction)
        return SearchFields();
    // The search comes first, then the action and its arguments. Moving to the end with offset 0
    // appends the move action, the name of espEnd and "0".
    if (Moves())
        return SearchFields() << StrActionName(estrMove) << BeginOrEnd(*RGMoveTo) << EDMoveOffset->cleanText();
    return SearchFields() << StrActionName(estrReplace) << EdReplace->text();
}

QStringList TSearchingFrame::Description() const
{
    const QString search = Title() + ' ' + SearchDescription();
    if (!RGAction)
        return {search};
    // The description has two entries, the search and the action; an empty replacement is worded
    // as a deletion.
    if (!Moves())
        return {search, RGAction->currentText() + ' ' +
                            (EdReplace->text().isEmpty() ? TDMTrans::strgsdelete() : EdReplace->text())};
    const QString offset =
        EDMoveOffset->value() > 0 ? tr("offset %1 character(s)").arg(EDMoveOffset->value()) + ": " : "";
    return {search, RGAction->currentText() + ' ' + offset + tr("%1 position").arg(RGMoveTo->currentText().toLower())};
}

TSearchRootFrame::TSearchRootFrame(const QString& fTitle)
    : TSearchingFrame(fTitle), EdText(AddEdit("EdText", tr("Text to find"))),
      CBType(AddChoice("CBType", tr("Kind of search"), {tr("Normal"), tr("Wildcards with ? and *"), tr("RegEx")})),
      cbCase(AddCheck("cbCase", tr("Case sensitive"))), CbWord(AddCheck("CbWord", tr("Whole word"))),
      RGRegEX(AddChoice(
          "RGRegEX", tr("Find (Quorlin RegEx)"),
          {tr("Tonality"), tr("Opus"), tr("WoO (without Opus)"), tr("Catalog number"), tr("Year"), tr("Clear")}, -1)),
      CBCatalog(AddEntry("CBCatalog", tr("Catalog initials"), {"BWV", "D", "Hob", "HWV", "K", "KV", "RV", "Wq", "WAB"}))
{
    ShowRow(CBCatalog, false);
    // The signal activated comes only from the user, and also when the same preset is picked
    // again, which restores an expression edited by hand.
    connect(RGRegEX, &QComboBox::activated, this, &TSearchRootFrame::ApplyPreset);
    // New initials rebuild the expression at once. Their row is visible only while the catalog
    // preset is chosen.
    connect(CBCatalog, &QComboBox::currentTextChanged, this, &TSearchRootFrame::ApplyPreset);
}

void TSearchRootFrame::ApplyPreset()
{
    const int preset = RGRegEX->currentIndex();
    ShowRow(CBCatalog, preset == CatalogPreset);
    // The reverse of SearchFields, which adds the index of this list to espNormal.
    CBType->setCurrentIndex(preset == ClearPreset ? 0 : espRegEx - espNormal);
    // The opus expression is written in lower case and has to find "Op." as well, so case must not
    // count. Word limits are part of the expressions where they are wanted.
    cbCase->setChecked(false);
    CbWord->setChecked(false);
    EdText->setText(PresetExpression(preset, CBCatalog->currentText().trimmed()));
}

QStringList TSearchRootFrame::SearchFields() const
{
    // The captions of CBType must follow the enum from espNormal on. TSearchTextFrame::Description
    // relies on the search text being field 1.
    return {StrActionName(estrSearchText), EdText->text(),
            StrParameterName(static_cast<TEnumStrParameter>(espNormal + CBType->currentIndex())),
            StrBooleanName(cbCase->isChecked()), StrBooleanName(CbWord->isChecked())};
}

QString TSearchRootFrame::SearchDescription() const
{
    return EdText->text() + " (" + CBType->currentText() + ')' + IfChecked(*cbCase) + IfChecked(*CbWord);
}

TSearchTextFrame::TSearchTextFrame() : TSearchRootFrame(tr("SEARCH > From text"))
{
    AddIfFound();
    EDOccur = AddNumber("EDOccur", tr("Occurrence") + ' ' + tr("(0 = All)"));
}

QStringList TSearchTextFrame::Fields() const
{
    // The occurrence closes the rule, after the action and its arguments, whose number differs
    // between replacing and moving.
    return TSearchRootFrame::Fields() << EDOccur->cleanText();
}

QStringList TSearchTextFrame::Description() const
{
    QStringList lines = TSearchRootFrame::Description();
    // With nothing to search for, the action and the occurrence would say nothing, so just the
    // first line is kept.
    if (SearchFields()[1].isEmpty())
        return {lines.first()};
    // An occurrence of 0 is worded as all of them; 2 gives the word for occurrence and "2".
    lines.last() +=
        ", " + (EDOccur->value() == 0 ? TDMTrans::strgsAll() : tr("Occurrence") + ' ' + EDOccur->cleanText());
    return lines;
}

TSplitRootFrame::TSplitRootFrame()
    : TSearchingFrame(tr("SEARCH > For words or delimiters")),
      RGCutPaste(AddChoice("RGCutPaste", tr("Search options"), {tr("Separated by"), tr("Delimited by")})),
      CBSeparator(AddSeparators(tr("Separator"))),
      RGRightLeft(AddChoice("RGRightLeft", tr("Part to consider"), {tr("Left"), tr("Right")})),
      CBDelimitor(AddEntry("CBDelimitor", tr("Delimiters"),
                           {"\"*\"", "'*'", "(*)", "[*]", "{*}", "<*>", "/*/", "\\*\\", "|*|", ",*:", ",*;", ":*;"},
                           1)),
      CBInclude(AddCheck("CBInclude", tr("Include delimiter"), true)),
      EDOccurrence(AddNumber("EDOccurrence", tr("Occurrence"), 1))
{
    // Allows one "*" with at most one character on either side. Shorter entries such as "(*" pass
    // too, as they occur while typing.
    CBDelimitor->setValidator(new QRegularExpressionValidator(QRegularExpression(R"(.?\*.?)"), this));
    // Hides the rows of the delimiters, because "Separated by" is the first choice.
    TSplitRootFrame::UpdateControls();
}

bool TSplitRootFrame::IsDelimited() const
{
    return RGCutPaste->currentIndex() == 1;
}

void TSplitRootFrame::UpdateControls()
{
    // The base class handles the rows of the action, which do not depend on the kind of split.
    TSearchingFrame::UpdateControls();
    ShowRow(CBSeparator, !IsDelimited());
    ShowRow(RGRightLeft, !IsDelimited());
    ShowRow(CBDelimitor, IsDelimited());
    ShowRow(CBInclude, IsDelimited());
}

QStringList TSplitRootFrame::SearchFields() const
{
    // The two kinds have different actions and arguments, but both end with the occurrence.
    if (!IsDelimited())
        return {StrActionName(estrSearchSeparated), SeparatorOf(*CBSeparator), BeginOrEnd(*RGRightLeft),
                EDOccurrence->cleanText()};
    const QString entry = CBDelimitor->currentText();
    // The "*" stands for the text between the delimiters and is dropped: "(*)" gives "()". An
    // entry without exactly three characters gives an empty field.
    return {StrActionName(estrSearchDelimiter), entry.size() == 3 ? entry.left(1) + entry.right(1) : QString(),
            StrBooleanName(CBInclude->isChecked()), EDOccurrence->cleanText()};
}

QString TSplitRootFrame::SearchDescription() const
{
    const QString what = IsDelimited() ? CBDelimitor->currentText() + IfChecked(*CBInclude)
                                       : CBSeparator->currentText() + " (" + RGRightLeft->currentText() + ')';
    return "> " + RGCutPaste->currentText() + ' ' + what + ' ' + tr("Occurrence") + ' ' + EDOccurrence->cleanText();
}

TPositionTexRootFrame::TPositionTexRootFrame()
    : TSearchingFrame(tr("SEARCH > From position")),
      RGPosition(AddChoice("RGPosition", tr("From"), {tr("Front"), tr("End")})),
      EDOffset(AddNumber("EDOffset", tr("Offset"), 1)), EDLength(AddNumber("EDLength", tr("Length"), 1))
{}

QStringList TPositionTexRootFrame::SearchFields() const
{
    // The length comes before the offset here, although the form shows them the other way round.
    return {StrActionName(esrtSearchPosition), BeginOrEnd(*RGPosition), EDLength->cleanText(), EDOffset->cleanText()};
}

QString TPositionTexRootFrame::SearchDescription() const
{
    return tr("Length %1 > offset %2 character(s) from %3")
        .arg(EDLength->cleanText(), EDOffset->cleanText(), RGPosition->currentText().toLower());
}

TSwapFrame::TSwapFrame()
    : TDataInputRootFrame(tr("COLUMNS > Copy or swap")),
      RGAction(AddChoice("RGAction", tr("Entire text"), {tr("Copy"), tr("Swap")}))
{}

QStringList TSwapFrame::Fields() const
{
    // A single field without arguments; TOptionFrame2Col::IsSWap recognizes a swap by it.
    return {StrActionName(RGAction->currentIndex() == 0 ? estrCopy : estrSwap)};
}

QStringList TSwapFrame::Description() const
{
    return {RGAction->currentText()};
}

// Starts with "Replace all text" as the position and with no delimiter to add.
TTextProc2ColFrame::TTextProc2ColFrame()
    : RGAction(AddChoice("RGTransfer", tr("If the text is found"), {tr("Copy only"), tr("Cut & Paste")})),
      RGPosition(AddPlaces(tr("Position"), 2)), EDOffset(AddNumber("EDOffset", tr("Offset"))),
      CBAddDelim(AddCheck("CBAddDelim", tr("Add delimiter?"))), CBSeparator(AddSeparators(tr("Delimiter"))),
      CBDeleteSource(AddCheck("CBDeleteSource", tr("Delete source"))),
      CBDelTarget(AddCheck("CBDelTarget", tr("Delete target")))
{
    TTextProc2ColFrame::UpdateControls();
}

void TTextProc2ColFrame::UpdateControls()
{
    // The separator counts only if one is to be added, so its row follows the check box.
    ShowRow(CBSeparator, CBAddDelim->isChecked());
}

QString TTextProc2ColFrame::Parameters() const
{
    // Without a delimiter its field is left empty rather than omitted, so that the two delete
    // flags keep their positions.
    return TRuleFields::Join({StrActionName(RGAction->currentIndex() == 0 ? estrCopy : estrCutPaste),
                              PlaceOf(*RGPosition), EDOffset->cleanText(), StrBooleanName(CBAddDelim->isChecked()),
                              CBAddDelim->isChecked() ? SeparatorOf(*CBSeparator) : QString(),
                              StrBooleanName(CBDeleteSource->isChecked()), StrBooleanName(CBDelTarget->isChecked())});
}

QString TTextProc2ColFrame::Explaination() const
{
    QStringList parts{RGAction->currentText(), RGPosition->currentText()};
    // Settings that change nothing, such as an offset of 0 or an unchecked box, are not mentioned.
    if (EDOffset->value() != 0)
        parts << tr("Offset") + ' ' + EDOffset->cleanText();
    if (CBAddDelim->isChecked())
        parts << tr("Delimiter") + ' ' + CBSeparator->currentText();
    for (const QCheckBox* check : {CBDeleteSource, CBDelTarget}) {
        if (check->isChecked())
            parts << check->text();
    }
    return parts.join(" > ");
}

} // namespace quorlin
