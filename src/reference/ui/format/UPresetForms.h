// Saving and picking a named composition format.
#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "reference/cleaning/UQcleanUsrSettingClass.h"

class QComboBox;
class QListWidget;
class QPlainTextEdit;

namespace quorlin {

/// Asks for a name and notes, and stores the preset on "Proceed".
class TSaveQCleansettingsForm : public TDialogForm
{
    Q_OBJECT

public:
    TSaveQCleansettingsForm(QWidget* fOwner, TQcleanUsrSetting& fStore, TCleanPreset fProposal);

    QString CLabel() const;

protected:
    bool Proceed() override;

private:
    // Held by reference, so the store must outlive the form.
    TQcleanUsrSetting& oStore;
    // Starts as the proposal and is not updated from the controls while the user edits.
    TCleanPreset oPreset;
    QComboBox* oName;
    QPlainTextEdit* oNotes;
};

// Shows the saved presets beside their notes. The pick is read with Current(), and Proceed refuses
// while there is none.
class TQCleanUserSettingsViewForm : public TDialogForm
{
    Q_OBJECT

public:
    TQCleanUserSettingsViewForm(QWidget* fOwner, TQcleanUsrSetting& fStore);

    std::optional<TCleanPreset> Current() const;

protected:
    bool Proceed() override { return Current().has_value(); }

private:
    void Reload();
    void ShowCurrent();
    void DeleteCurrent();

    TQcleanUsrSetting& oStore;
    // In the same order as the rows of oList, since a row number is used as the index here.
    QList<TCleanPreset> oPresets;
    QListWidget* oList;
    QPlainTextEdit* oNotes;
    QList<QPushButton*> oRowButtons;
};

} // namespace quorlin
