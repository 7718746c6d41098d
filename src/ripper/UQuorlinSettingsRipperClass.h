#pragma once

#include "foundation/UQuorlinSettingsClass.h"
#include "ripper/URipperClass.h"
#include "ripper/USymbolsClass.h"

namespace quorlin {

class TQuorlinSettingsRipper : public TQuorlinSettings
{
public:
    int FontSize = 8;
    bool MSGRipToDisk = true;
    /// The options of the Ripping tab, but for the excluded tracks.
    TRipOptions Rip{{}, TFilePatternCalculator::DefaultPattern, MyMusicFolder(), edupoverride, true};

protected:
    void ReadXMLValues() override;
    void WriteXMLValues() override;
};

} // namespace quorlin
