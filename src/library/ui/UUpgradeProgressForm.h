#pragma once

#include "foundation/ui/UDialogFormClass.h"

namespace quorlin {

/// Lists the messages of an upgrade while it runs, the newest on top, and closes when it has ended.
class TUpgradeProgressForm : public TDialogForm
{
    Q_OBJECT

public:
    using TAction = std::function<void(const TMethod1String& fAddLine)>;

    static void ShowProgress(QWidget* fOwner, const QString& fCaption, const TAction& fAction);

    /// An upgrade cannot be left half done.
    void reject() override {}

private:
    using TDialogForm::TDialogForm;
};

} // namespace quorlin
