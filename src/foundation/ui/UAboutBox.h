/*
 * Declares the about dialog, whose private constructor makes ShowAbout the way to open it.
 */
#pragma once

#include "foundation/ui/UDialogFormClass.h"

namespace quorlin {

class TAboutBox : public TDialogForm
{
    Q_OBJECT

public:
    static void ShowAbout(const QString& fProgramName, const QString& fVersion);

private:
    TAboutBox(const QString& fProgramName, const QString& fVersion);
};

} // namespace quorlin
