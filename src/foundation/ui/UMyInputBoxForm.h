#pragma once

#include "foundation/ui/UDialogFormClass.h"

class QLabel;
class QLineEdit;

namespace quorlin {

class TMyInputBoxForm : public TDialogForm
{
    Q_OBJECT

public:
    TMyInputBoxForm(QWidget* fOwner, const QString& fCaption, const QString& fPrompt, const QString& fDefault = {});

    void SetPrompt(const QString& fPrompt);
    /// "*" hides what is typed; any other text is an input mask.
    void SetMask(const QString& fMask);
    void ForceCapital();
    /// Where the keyboard has another layout to switch to.
    void ShowLanguageButton();
    /// From now on only a whole number is accepted.
    void SetInteger(int fNumber);

    /// What was accepted; empty after Cancel.
    const QString& Text() const { return oText; }
    int exec() override;

    QLineEdit* const EDtext;

protected:
    bool Proceed() override;

private:
    QLabel* oPrompt;
    QPushButton* oLanguage;
    QString oText;
    bool oWantsInteger = false;
};

// These give an empty text, or -1, when they are cancelled.
QString InputBoxWithPaste(const QString& fCaption, const QString& fPrompt, const QString& fDefault);
QString InputBoxMasked(const QString& fCaption, const QString& fPrompt, const QString& fDefault, bool fForceCapitals,
                       const QString& fMask);
int InputInteger(const QString& fCaption, const QString& fPrompt, int fDefault);

} // namespace quorlin
