/*
 * Moves the ripper's settings between the XML document and the fields, with the base class
 * handling its own share in both directions. Reading checks the values on which later code
 * depends, while writing stores them as they are.
 */
#include "ripper/UQuorlinSettingsRipperClass.h"

#include "foundation/UEnumNames.h"
#include "foundation/UMyNumbers.h"

namespace quorlin {

void TQuorlinSettingsRipper::ReadXMLValues()
{
    TQuorlinSettings::ReadXMLValues();
    ReadStringNode("lib", LastLib);
    ReadIntegerNode("iosettings//fontsize", FontSize, MinFontSize, MaxFontSize);
    ReadBooleanNode("messages//ripdisk", MSGRipToDisk);

    // What is missing, or is none of the choices, keeps its default.
    const auto choice = [this](const char* fPath, qsizetype fCount, int fDefault) {
        // Missing or unreadable text becomes -1, which the range check refuses just like an index
        // that is too high.
        const int index = StrToIntOrDefault(XML().CoreGetValue(fPath), -1);
        return index >= 0 && index < fCount ? index : fDefault;
    };
    if (QString pattern; ReadStringNode("calcfiles//pattern", pattern))
        Rip.FilePattern = pattern;
    if (QString folder; ReadStringNode("calcfiles//dir", folder))
        Rip.TargetDirectory = folder;
    const auto format = EnumValueFromName<TenumAudioSource>(AudioSourceNames, XML().CoreGetValue("rip//format"));
    // An unknown name gives no value; WMA is refused here because TRipper cannot encode to it.
    if (format && format != easwma)
        Rip.Encoding.Format = *format;
    // The format must be settled first, as it decides how many qualities there are: with 5
    // choices, 4 is kept and 5 falls back to 0.
    Rip.Encoding.Quality = choice("rip//formatdet", QualityChoices(Rip.Encoding.Format).size(), 0);
    Rip.ActionForCopy =
        static_cast<TenumDuplicateAction>(choice("calcfiles//copymode", edupskip + 1, Rip.ActionForCopy));
    ReadBooleanNode("rip//embedcover", Rip.EmbedAlbumCover);
}

void TQuorlinSettingsRipper::WriteXMLValues()
{
    // The format is stored by name, but the copy mode and quality by number, so reordering those
    // choices would change what saved settings mean.
    const std::pair<const char*, QString> values[] = {
        {"lib", LastLib},
        {"iosettings//fontsize", QString::number(FontSize)},
        {"messages//ripdisk", BoolToXMLString(MSGRipToDisk)},
        {"messages//composet", BoolToXMLString(MSGCompoSetting)},
        {"calcfiles//pattern", Rip.FilePattern},
        {"calcfiles//dir", Rip.TargetDirectory},
        {"calcfiles//copymode", QString::number(Rip.ActionForCopy)},
        {"rip//format", EnumValueName(AudioSourceNames, Rip.Encoding.Format)},
        {"rip//formatdet", QString::number(Rip.Encoding.Quality)},
        {"rip//embedcover", BoolToXMLString(Rip.EmbedAlbumCover)}};
    for (const auto& [path, value] : values)
        XML().SetOrCreateWithParents(path, value);
    TQuorlinSettings::WriteXMLValues();
}

} // namespace quorlin
