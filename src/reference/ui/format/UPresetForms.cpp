/*
 * Two dialogs work on one preset store that the caller owns. The first joins a typed name and
 * edited notes with the settings text of a proposed preset and writes them to the store. The
 * second loads all presets, shows the notes of the current row and can delete that preset, after
 * which it loads the list again. Notes pass through a line break conversion in both directions,
 * between the stored form and the editor's.
 */
#include "reference/ui/format/UPresetForms.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyText.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>

namespace quorlin {

// The proposal is moved into oPreset, so the notes must be read from there. That works because
// oPreset is declared before oNotes and is therefore initialised first.
TSaveQCleansettingsForm::TSaveQCleansettingsForm(QWidget* fOwner, TQcleanUsrSetting& fStore, TCleanPreset fProposal)
    : TDialogForm(fOwner, tr("Saving Quorlin Clean settings")), oStore(fStore), oPreset(std::move(fProposal)),
      oName(new QComboBox), oNotes(new QPlainTextEdit(ToEditorLineBreaks(oPreset.Notes)))
{
    oName->setObjectName("CBDEsc");
    oName->setEditable(true);
    oName->setCompleter(nullptr); // which would turn a new name into an old one, and so replace that preset
    oName->addItems(oStore.GetSavedSettingsNames());
    // Filling an empty combo box selects its first entry. Clearing the index leaves the name
    // blank, so an existing preset is replaced only if its name is picked or typed.
    oName->setCurrentIndex(-1);
    oNotes->setObjectName("EdNotes");
    oNotes->setTabChangesFocus(true);

    const std::pair<QString, QWidget*> rows[] = {{tr("Name of the settings to be saved"), oName},
                                                 {tr("Notes"), oNotes}};
    for (const auto& [caption, control] : rows) {
        control->setAccessibleName(caption);
        Body().addWidget(new QLabel(caption));
        Body().addWidget(control);
    }
    AddProceedAndCancel();
    oName->setFocus();
    resize(560, 380);
}

QString TSaveQCleansettingsForm::CLabel() const
{
    return oName->currentText().trimmed();
}

bool TSaveQCleansettingsForm::Proceed()
{
    // The name is tested after trimming, so one made of spaces counts as blank. Only the XML is
    // taken from the proposal; name and notes come from the controls.
    if (CLabel().isEmpty())
        ShowErrorBox(tr("The settings name cannot be blank"));
    else if (!oStore.SaveSettingsToDB({CLabel(), ToStoredLineBreaks(oNotes->toPlainText()), oPreset.XML}))
        ShowErrorBox(tr("The settings could not be saved.") + '\n' + oStore.LastError());
    else
        return true;
    return false;
}

TQCleanUserSettingsViewForm::TQCleanUserSettingsViewForm(QWidget* fOwner, TQcleanUsrSetting& fStore)
    : TDialogForm(fOwner, tr("Your Quorlin Settings")), oStore(fStore), oList(new QListWidget),
      oNotes(new QPlainTextEdit)
{
    oList->setObjectName("Grid");
    oList->setAccessibleName(windowTitle());
    oNotes->setObjectName("Notes");
    oNotes->setAccessibleName(TSaveQCleansettingsForm::tr("Notes"));
    oNotes->setReadOnly(true);
    auto* split = new QSplitter;
    split->addWidget(oList);
    split->addWidget(oNotes);
    split->setSizes({200, 440});
    Body().addWidget(split, 1);

    // Both buttons need a current preset, so ShowCurrent enables and disables them together.
    oRowButtons = {AddButton("ButtDelete", TDMTrans::strgsdelete(), mrNone), AddProceedAndCancel()};
    connect(oRowButtons.first(), &QPushButton::clicked, this, &TQCleanUserSettingsViewForm::DeleteCurrent);
    connect(oList, &QListWidget::currentRowChanged, this, &TQCleanUserSettingsViewForm::ShowCurrent);
    connect(oList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    Reload();
    oList->setFocus();
    resize(660, 380);
}

std::optional<TCleanPreset> TQCleanUserSettingsViewForm::Current() const
{
    // The row is -1 when nothing is current, for instance while Reload has cleared the list. The
    // caller gets a copy, which stays valid when oPresets is replaced.
    const int row = oList->currentRow();
    return row >= 0 && row < oPresets.size() ? std::optional(oPresets[row]) : std::nullopt;
}

void TQCleanUserSettingsViewForm::Reload()
{
    oList->clear();
    oPresets = oStore.SelectAll();
    for (const TCleanPreset& preset : std::as_const(oPresets))
        oList->addItem(preset.Label);
    oList->setCurrentRow(0);
    // With an empty store no row becomes current and currentRowChanged need not fire, so the hint
    // and the disabled buttons have to be set here.
    ShowCurrent();
}

void TQCleanUserSettingsViewForm::ShowCurrent()
{
    const auto preset = Current();
    oNotes->setPlainText(preset
                             ? ToEditorLineBreaks(preset->Notes)
                             : tr("You have no saved settings yet. \"Save as\" keeps the current ones under a name."));
    for (QPushButton* button : std::as_const(oRowButtons))
        button->setEnabled(preset.has_value());
}

void TQCleanUserSettingsViewForm::DeleteCurrent()
{
    const auto preset = Current();
    if (!preset ||
        AskQuestion(tr("You are going to delete") + '\n' + preset->Label + '\n' + TDMTrans::strgsSure()) != mrYes)
        return;
    if (!oStore.Delete(preset->Label))
        ShowErrorBox(tr("The settings could not be deleted.") + '\n' + oStore.LastError());
    // Also runs after a failed deletion, so the list again shows what the store returns. The first
    // row becomes current.
    Reload();
}

} // namespace quorlin
