#pragma once

#include "foundation/UMyXMLClass.h"
#include "foundation/ui/UDialogFormClass.h"
#include "library/database/UDBSQLiteClass.h"
#include "reference/UCompositionFormaterClass.h"
#include "reference/cleaning/UQcleanUsrSettingClass.h"

class QComboBox;
class QLineEdit;

namespace quorlin {

class TFormatPage;

/// Edits how reference compositions and performers are written, with a live sample and named presets. "Apply" stores
/// the format in the settings file and gives mrYes.
class TCleanCompoSettingForm : public TDialogForm
{
    Q_OBJECT

public:
    explicit TCleanCompoSettingForm(QWidget* fOwner, const QString& fXmlFile = TXMLIO::XMLSettingsFileName(),
                                    QString fUserSettingFile = ProgramDataFolder() + "actions.db3");

    const QString& ComposerDelimiter() const { return oFormator.ComposerDelimiter; }
    const QString& PerformerDelimiter() const { return oFormator.PerformerDelimiter; }
    /// "L,F" or "FL".
    const QString& AlbumArtist() const { return oFormator.AlbumArtist; }

protected:
    bool Proceed() override;

private:
    void AddSampleRows();
    void AddPages();
    /// From the formatter into the controls, and back.
    void GetData();
    void SetData();
    bool OpenPresets();
    void SaveUsrSetting();
    void PickUsrSetting();

    QString oXmlFile;
    QString oUserSettingFile;
    TCompositionFormater oFormator;
    TDMAct oActions;
    TQcleanUsrSetting oUsrSettings{oActions.DBobj};
    QList<TFormatPage*> oPages;
    QComboBox* oSample;
    QLineEdit* oResult;
    QLineEdit* oName;
    bool oLoading = false;
};

} // namespace quorlin
