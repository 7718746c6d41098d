#pragma once

#include "foundation/UQuorlinTypes.h"
#include "foundation/UXMLSettingsClass.h"

namespace quorlin {

/// The INI file that all four programs share: custom labels, tag maps and one display option.
QString CustomLabelsFileName();

/// The settings that every program has.
class TQuorlinSettingsRoot : public TXMLSettings
{
public:
    using TXMLSettings::TXMLSettings;

    /// The main window's bounds; 0 where none is stored.
    int UsrW = 0;
    int UsrH = 0;
    int UsrT = 0;
    int usrL = 0;
    /// The number of a TLanguage.
    int DefLang = 1;
    bool FirstTime = true;
    /// The current library. It is only written here: the database object reads it.
    QString LastLib;
    /// Whether the library's panels have an entry for the titles without a value.
    bool UseNoDataLabel = true;

    void ReadUseNoDataLabel();
    static bool UseUnassignedLabel();

protected:
    void ReadXMLValues() override;
    void WriteXMLValues() override;
};

/// The settings that the player, the tag editor and the ripper share.
class TQuorlinSettings : public TQuorlinSettingsRoot
{
public:
    using TQuorlinSettingsRoot::TQuorlinSettingsRoot;

    TenumEmbedChoice EmbedCoverMode = etquestion;
    QStringList Flavors;
    int FlavorsHotIndex = -1;
    bool MSGCompoSetting = true;
    bool MSGShowDrag = false;
    bool MSGTrackSortOrder = true;
    int EDSTabNumber = DefaultTabNumber;
    /// -1 where none is stored.
    int SplitPosLeft = -1;
    int SplitPosRight = -1;
    int SplitTrackBox = -1;
    QString AppLanguage = "EN";

    bool WriteXML() override;
    bool ReWriteXMLwithFlavors() const;

protected:
    void ReadXMLValues() override;
    void WriteXMLValues() override;

private:
    static constexpr int DefaultTabNumber = 3;

    void ReadFlavors();
};

} // namespace quorlin
