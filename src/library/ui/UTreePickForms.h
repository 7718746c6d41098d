#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "library/ui/UPickTreeFrames.h"

class QLabel;

namespace quorlin {

/// Picks a coded label from one of a flavor's lists. It is made once and shown again and again.
class TTreePickForm : public TDialogForm
{
    Q_OBJECT

public:
    /// Empty when nothing was picked.
    QString Value;

    void LoadData(const QString& fFileName) { oFrame->LoadData(fFileName); }
    QString CheckCodeDuplicate(const QString& fText) const { return oFrame->CheckCodeDuplicate(fText); }
    /// Shows the picker in front of another window than its owner, and gives Value.
    QString PickOver(QWidget* fWindow);
    int exec() override;

protected:
    TTreePickForm(QWidget* fOwner, const QString& fCaption, TPickTreeFrame* fFrame);

    bool Proceed() override;

    TPickTreeFrame* const oFrame;

private:
    QLabel* oEmptyHint;
};

class TEpoquesTreePickForm : public TTreePickForm
{
    Q_OBJECT

public:
    explicit TEpoquesTreePickForm(QWidget* fOwner);
};

class TStylesDBTreeForm : public TTreePickForm
{
    Q_OBJECT

public:
    explicit TStylesDBTreeForm(QWidget* fOwner);
};

class TInstrumentsDBTreeForm : public TTreePickForm
{
    Q_OBJECT

public:
    explicit TInstrumentsDBTreeForm(QWidget* fOwner);
};

} // namespace quorlin
