#pragma once

#include "foundation/ui/UDialogFormClass.h"

namespace quorlin {

/// Names the MP3 encoder, with the version that is installed.
class TAboutLameForm : public TDialogForm
{
    Q_OBJECT

public:
    static void ShowAbout();

private:
    TAboutLameForm();
};

} // namespace quorlin
