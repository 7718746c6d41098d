#pragma once

#include "foundation/UQuorlinSettingsClass.h"

namespace quorlin {

/// The player's settings file. A field keeps the value given here when its element is missing or unusable.
class TQuorlinSettingsPlayer : public TQuorlinSettings
{
public:
    static constexpr int DefaultQueueWidth = 380;
    static constexpr int FullVolume = 200;

    using TQuorlinSettings::TQuorlinSettings;

    /// See CreatePlayer.
    QString Output = "D";
    int AudioBufferSizems = 1000;
    int Volume = 0;
    int LoopMode = 0;
    bool PlayFromMem = false;
    QString ExternalPlayer;
    bool UseExternalPlayer = false;

    QString panelorder;
    QString panelwidth;
    QString panelfixed;
    /// Of the queue's panel.
    int panelfixedWidth = DefaultQueueWidth;
    int PictureWidth = 140;
    bool ShowCovers = false;
    int CoverSize = 128;
    QString CoverSort;
    int FontSize = 8;
    QString SkinName;
    bool HideMiniPlayer = false;
    /// No window bounds were stored, as at the first start or after the player was closed maximised: it starts
    /// maximised.
    bool NoStoredBounds = true;

    // Whether a notice is still to be shown.
    bool MsgStopPlayer = true;
    bool MsgStopEditing = true;
    bool MsgIndexLib = true;
    bool MsgShowRefreshLib = true;

protected:
    void ReadXMLValues() override;
    void WriteXMLValues() override;

private:
    void CopyCompositionFormatFromRipper();
};

} // namespace quorlin
