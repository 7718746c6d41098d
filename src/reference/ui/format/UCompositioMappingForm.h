#pragma once

#include "tagio/ui/UCustomLabelsForm.h"

class QComboBox;
class QLabel;

namespace quorlin {

class TPartOrderList;
class TRadioGroup;

/// Builds a TMappingCode: which parts of a reference composition fill a custom field.
class TCompositionMappingForm : public TDialogForm
{
    Q_OBJECT

public:
    TCompositionMappingForm(QWidget* fOwner, const QString& fCaption);

    QString Map() const;
    void SetMap(const QString& fCode);

protected:
    bool Proceed() override;

private:
    void AddBottomButtons();
    bool JoinsAll() const;
    void ShowPreview();

    TPartOrderList* oOrder;
    TRadioGroup* oMode;
    QWidget* oDelimiterGroup;
    QComboBox* oDelimiter;
    QLabel* oPreview;
};

/// For the custom-label editors.
TCompositionMapEditor CompositionMapEditor();

} // namespace quorlin
