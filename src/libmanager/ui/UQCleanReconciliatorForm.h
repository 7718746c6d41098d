#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "libmanager/UCleanReconciliatorClass.h"

class QCheckBox;

namespace quorlin {

/// How many names the reference data does not know, and what to do about them.
class TQCleanReconciliatorForm : public TDialogForm
{
    Q_OBJECT

public:
    TQCleanReconciliatorForm(QWidget* fOwner, int fCount, TCleanReconciliator::TKind fKind);
    QCheckBox* const CBLookAtList;
    QCheckBox* const CBInvokeTagger;
};

} // namespace quorlin
