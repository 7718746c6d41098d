/*
 * Adds the tag editor's own values to the settings that TQuorlinSettings reads and writes. Both
 * methods call the inherited one first and then work on the same XML document. A new setting needs
 * the same path in both, or it will not survive to the next run.
 */
#include "tagger/UQuorlinSettingsTaggerClass.h"

#include "foundation/UEnumNames.h"
#include "foundation/UMyNumbers.h"

namespace quorlin {

void TQuorlinSettingsTagger::ReadXMLValues()
{
    TQuorlinSettings::ReadXMLValues();
    ReadStringNode("lib", LastLib);
    // A size that is missing or outside MinFontSize to MaxFontSize falls back to 8, not to the
    // nearest limit.
    if (!ReadIntegerNode("iosettings//fontsize", FontSize, MinFontSize, MaxFontSize))
        FontSize = 8;
    ReadBooleanNode("messages//welcome", ShowWelcome);
    bool ok = false;
    // Read as text because the mask has 64 bits. Text that is no number gives 3, which is bits 0
    // and 1, the first two fields.
    const qint64 checks = XML().CoreGetValue("iosettings//qcleantopics").toLongLong(&ok);
    LastChecks = ok ? checks : 3;
    ReadBooleanNode("iosettings//amazonask", AskAmazonSearch);
    ReadBooleanNode("iosettings//groupselect", AutomaticGroupSelection);
    ReadBooleanNode("iosettings//groupcount", AutomaticGroupCount);
}

void TQuorlinSettingsTagger::WriteXMLValues()
{
    TQuorlinSettings::WriteXMLValues();
    // The inherited writing leaves out what an older file lacks.
    const std::pair<const char*, QString> values[] = {
        {"lib", LastLib},
        {"lng", QString::number(DefLang)},
        {"embedcover", EmbedChoiceName(EmbedCoverMode)},
        {"edstab", QString::number(EDSTabNumber)},
        {"messages//composet", BoolToXMLString(MSGCompoSetting)},
        {"messages//dragdrop", BoolToXMLString(MSGShowDrag)},
        {"messages//trksort", BoolToXMLString(MSGTrackSortOrder)},
        {"messages//welcome", BoolToXMLString(ShowWelcome)},
        {"iosettings//fontsize", QString::number(FontSize)},
        {"iosettings//qcleantopics", QString::number(LastChecks)},
        {"iosettings//amazonask", BoolToXMLString(AskAmazonSearch)},
        {"iosettings//groupselect", BoolToXMLString(AutomaticGroupSelection)},
        {"iosettings//groupcount", BoolToXMLString(AutomaticGroupCount)}};
    // Runs after the inherited writing, so for a path that both handle, the value set here is the
    // one that stays.
    for (const auto& [path, value] : values)
        XML().SetOrCreateWithParents(path, value);
}

} // namespace quorlin
