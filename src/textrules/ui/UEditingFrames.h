// The frames of the rules that search nothing: insertions, blanks and functions.
#pragma once

#include "textrules/UActionlistClass.h"
#include "textrules/ui/UDataInputRootFrame.h"

namespace quorlin {

class TAddSpaceFrame : public TDataInputRootFrame
{
    Q_OBJECT

public:
    TAddSpaceFrame() : TAddSpaceFrame(estrAddSpace, tr("BLANK SPACES > Add"), tr("Add where")) {}
    QStringList Description() const override;

protected:
    TAddSpaceFrame(TEnumStrAction fAction, const QString& fTitle, const QString& fWhereLabel);
    QStringList Fields() const override;

private:
    TEnumStrAction oAction;
    QComboBox* CBType;
    QLineEdit* EdText;
    QComboBox* RGPosition;
};

class TDelSpaceFrame : public TAddSpaceFrame
{
    Q_OBJECT

public:
    TDelSpaceFrame();
};

class TClipboardFrame : public TDataInputRootFrame
{
    Q_OBJECT

public:
    TClipboardFrame() : TClipboardFrame(tr("ADD > Clipboard"), false) {}
    QStringList Description() const override;

protected:
    TClipboardFrame(const QString& fTitle, bool fWithText);
    QStringList Fields() const override;

private:
    QLineEdit* EdText; // none for the clipboard
    QComboBox* RGPosition;
    QSpinBox* EDOffset;
};

class TAddTextFrame : public TClipboardFrame
{
    Q_OBJECT

public:
    TAddTextFrame() : TClipboardFrame(tr("ADD > Text"), true) {}
};

class TFunctionsRootFrame : public TDataInputRootFrame
{
    Q_OBJECT

public:
    TFunctionsRootFrame();
    QStringList Description() const override;

protected:
    QStringList Fields() const override;
    void UpdateControls() override;

private:
    /// A control of a function, and the field that it gives.
    struct TArgument
    {
        QWidget* Control;
        std::function<QString()> Field;
    };
    struct TFunction
    {
        TEnumStrAction Action;
        QList<TArgument> Arguments;
    };

    QComboBox* RGAction;
    QList<TFunction> oFunctions; // in the order of RGAction
};

/// The settings of the page that numbers movements.
class TMovementFormatFrame : public TParameterFrame
{
    Q_OBJECT

public:
    explicit TMovementFormatFrame(const TMovementFormat& fFormat);
    /// But for the tag, which the page chooses.
    TMovementFormat Format() const;

private:
    QComboBox* CBNumeral;
    QComboBox* CBLeading;
    QComboBox* CBBefore;
    QComboBox* CBAfter;
    QSpinBox* EDOffset;
};

} // namespace quorlin
