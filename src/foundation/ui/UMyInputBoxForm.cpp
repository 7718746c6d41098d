/*
 * Asks for a line of text or a whole number in a modal dialog. The free functions build the form,
 * set its mode, run it and then read Text(). exec empties the stored answer and Proceed fills it
 * once the entry is acceptable, so a cancelled form leaves it empty.
 */
#include "foundation/ui/UMyInputBoxForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMyNumbers.h"
#include "platform/widgets/UKeyboard.h"
#include "platform/widgets/UKeyboardLetters.h"
#include "platform/widgets/USkins.h"

#include <QRegularExpressionValidator>

namespace quorlin {

TMyInputBoxForm::TMyInputBoxForm(QWidget* fOwner, const QString& fCaption, const QString& fPrompt,
                                 const QString& fDefault)
    : TDialogForm(fOwner, fCaption), EDtext(new QLineEdit(fDefault)), oPrompt(new QLabel)
{
    EDtext->setObjectName("EDtext");
    EDtext->setMinimumWidth(400);
    oPrompt->setTextFormat(Qt::PlainText);
    oPrompt->setWordWrap(true);
    SetPrompt(fPrompt);
    Body().addWidget(oPrompt);
    Body().addWidget(EDtext);
    Body().addStretch();

    AddButton("ButtOK", TDMTrans::strgsOK(), mrYes);
    AddButton("ButtCancel", TDMTrans::strgsCancel(), mrCancel);
    QPushButton* paste = AddButton("ButtPaste", TDMTrans::strgspaste(), mrNone);
    paste->setIcon(ThemeIcon("edit-paste"));
    connect(paste, &QPushButton::clicked, this, [this] {
        EDtext->setFocus();
        EDtext->paste();
    });
    paste->setFocusPolicy(Qt::TabFocus); // a click must not cost the edit its selection

    oLanguage = AddButton("ButtLingua", {}, mrNone);
    oLanguage->setIcon(ThemeIcon("input-keyboard"));
    oLanguage->setToolTip(TDMTrans::strgsChgKeybLng());
    // The caption is the layout's name; Alt and one of its letters would switch the layout and clear the text.
    LeaveWithoutKeyboardLetter(*oLanguage);
    // Stays hidden until ShowLanguageButton finds another layout to switch to.
    oLanguage->hide();
    // Switching the layout also discards what has been entered so far, including the default text.
    connect(oLanguage, &QPushButton::clicked, this, [this] {
        NextKeyboardLayout();
        oLanguage->setText(KeyboardLanguageName());
        EDtext->clear();
        EDtext->setFocus();
    });
}

void TMyInputBoxForm::SetPrompt(const QString& fPrompt)
{
    oPrompt->setText(fPrompt);
    // Keeps the name given to screen readers equal to the visible prompt, so change the prompt
    // through this method.
    EDtext->setAccessibleName(fPrompt);
}

void TMyInputBoxForm::SetMask(const QString& fMask)
{
    const bool isPassword = fMask == "*";
    EDtext->setEchoMode(isPassword ? QLineEdit::Password : QLineEdit::Normal);
    // As an input mask "*" would be a fixed character with no place to type, so password mode
    // removes the mask instead. An empty fMask gives an ordinary edit.
    EDtext->setInputMask(isPassword ? QString() : fMask);
}

void TMyInputBoxForm::ForceCapital()
{
    ForceCapitals(*EDtext);
}

void TMyInputBoxForm::ShowLanguageButton()
{
    oLanguage->setText(KeyboardLanguageName());
    oLanguage->setVisible(CanSwitchKeyboardLayout());
}

// Expects a number of zero or more: setText bypasses the validator, so a negative one would be
// shown, but Proceed would refuse it until it is edited.
void TMyInputBoxForm::SetInteger(int fNumber)
{
    oWantsInteger = true;
    oLanguage->hide();
    EDtext->setAlignment(Qt::AlignRight);
    EDtext->setMinimumWidth(200);
    EDtext->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
    EDtext->setText(QString::number(fNumber));
}

int TMyInputBoxForm::exec()
{
    // Without this, cancelling a second run would still give the answer of the first.
    oText.clear();
    EDtext->setFocus();
    EDtext->selectAll();
    return TDialogForm::exec();
}

bool TMyInputBoxForm::Proceed()
{
    // The digit pattern also matches an empty text and numbers too large for an int, such as
    // 99999999999, hence the conversion test. After a refusal the whole text is selected, so that
    // typing replaces it.
    if (!EDtext->hasAcceptableInput() || (oWantsInteger && !TryStrToInt(EDtext->text()))) {
        EDtext->setFocus();
        EDtext->selectAll();
        return false;
    }
    oText = EDtext->text();
    return true;
}

QString InputBoxWithPaste(const QString& fCaption, const QString& fPrompt, const QString& fDefault)
{
    TMyInputBoxForm box(nullptr, fCaption, fPrompt, fDefault);
    box.ShowModal();
    return box.Text();
}

QString InputBoxMasked(const QString& fCaption, const QString& fPrompt, const QString& fDefault, bool fForceCapitals,
                       const QString& fMask)
{
    TMyInputBoxForm box(nullptr, fCaption, fPrompt, fDefault);
    box.SetMask(fMask);
    if (fForceCapitals)
        box.ForceCapital();
    box.ShowLanguageButton();
    box.ShowModal();
    return box.Text();
}

int InputInteger(const QString& fCaption, const QString& fPrompt, int fDefault)
{
    TMyInputBoxForm box(nullptr, fCaption, fPrompt);
    box.SetInteger(fDefault);
    box.ShowModal();
    // The empty text of a cancelled box becomes -1, which cannot be confused with an entry because
    // the validator admits digits alone.
    return StrToIntOrDefault(box.Text(), -1);
}

} // namespace quorlin
