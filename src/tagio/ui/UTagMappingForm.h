#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "tagio/UTagMaps.h"

class QTabWidget;

namespace quorlin {

class TTagMappingFrame;

/// Edits the process's five tag maps. "Proceed" stores them, when something was changed.
class TTagMappingForm : public TDialogForm
{
    Q_OBJECT

public:
    explicit TTagMappingForm(QWidget* fOwner);

    /// Hides the pages of WMA and AIF, which the ripper does not write.
    void HideWMA();
    /// Shows the form. True when changed maps were stored, so that files may now read differently.
    bool EditTagMaps() { return ShowModal() == mrYes && oChanged; }

protected:
    bool Proceed() override;

private:
    QTabWidget* oPages;
    std::array<TTagMappingFrame*, TagMapSections.size()> oFrames{};
    bool oChanged = false;
};

} // namespace quorlin
