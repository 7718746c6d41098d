#pragma once

#include "foundation/UQuorlinSettingsClass.h"

namespace quorlin {

class TQuorlinSettingsLibMan : public TQuorlinSettingsRoot
{
public:
    using TQuorlinSettingsRoot::TQuorlinSettingsRoot;

    bool ShowDragMessage = true;
    /// True once the user no longer wants to be asked to leave the default library.
    bool UseDefaultLibary = false;
    bool ShowWelcomePage = true;
    /// The tip before folders go to the tag editor.
    bool ShowRefreshLibMessage = true;
    /// What "Change Path" was asked to search and to replace, the latest first.
    QStringList ChangePathSources;
    QStringList ChangePathTargets;

protected:
    void ReadXMLValues() override;
    void WriteXMLValues() override;
};

} // namespace quorlin
