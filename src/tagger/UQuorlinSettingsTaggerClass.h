#pragma once

#include "foundation/UQuorlinSettingsClass.h"

namespace quorlin {

/// The tag editor's settings. Every value is written, and its element created where an older file lacks it.
class TQuorlinSettingsTagger : public TQuorlinSettings
{
public:
    int FontSize = 8;
    bool ShowWelcome = false;
    /// The fields last ticked for cleaning, a bit for each TEnumTags.
    qint64 LastChecks = 3;
    /// Whether a product search first lets the user change its words.
    bool AskAmazonSearch = true;
    bool AutomaticGroupSelection = false;
    bool AutomaticGroupCount = false;

protected:
    void ReadXMLValues() override;
    void WriteXMLValues() override;
};

} // namespace quorlin
