// The small dialogs of text processing.
#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "textrules/UActionlistClass.h"
#include "textrules/UTextFormatorClass.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;
class QTreeWidget;

namespace quorlin {

/// Asks which of a text's numbers or numerals are to be converted.
class TPickGroupForm : public TDialogForm
{
    Q_OBJECT

public:
    /// Leaving with Escape converts nothing, here or in the tracks that follow.
    static TGroupChoice Ask(QWidget* fOwner, const QString& fText, const QList<TSpan>& fMatches);

private:
    TPickGroupForm(QWidget* fOwner, const QString& fText, const QList<TSpan>& fMatches);

    QListWidget* oGroups;
    QCheckBox* oApplyToAll;
};

/// Shows the saved chapters with their rules.
class TActionsViewForm : public TDialogForm
{
    Q_OBJECT

public:
    static void ViewActions(QWidget* fOwner, TActionlist& fStore);

protected:
    TActionsViewForm(QWidget* fOwner, TActionlist& fStore, bool fWithCheckBox);

    void FillTree();
    /// The checked rules.
    QList<TActionListData> Selected() const;
    bool DeleteChecked();

private:
    TActionlist& oStore;
    bool oWithCheckBox;
    QTreeWidget* oTree;
    QList<QList<TActionListData>> oChapters;
};

class TActionsPickForm : public TActionsViewForm
{
    Q_OBJECT

public:
    /// None when cancelled.
    static QList<TRule> PickActions(QWidget* fOwner, TActionlist& fStore);

private:
    TActionsPickForm(QWidget* fOwner, TActionlist& fStore);
    void AskAndDelete();
};

class TSaveActionsForm : public TDialogForm
{
    Q_OBJECT

public:
    TSaveActionsForm(QWidget* fOwner, TActionlist& fStore);

    QString Chapter() const;
    bool Replace() const;

protected:
    bool Proceed() override;

private:
    QComboBox* CBDEsc;
    QRadioButton* oReplace;
};

} // namespace quorlin
