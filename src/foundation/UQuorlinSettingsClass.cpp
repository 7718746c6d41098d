/*
 * Moves the settings between the members and two stores: the program's XML settings file and, for
 * the no-data label, the INI file that the programs share. Each override of ReadXMLValues and
 * WriteXMLValues in TQuorlinSettings runs the one of TQuorlinSettingsRoot first and then adds its
 * own values. The flavors are not among the values written there; WriteXML puts them into the file
 * in a second step, once the base class has succeeded.
 */
#include "foundation/UQuorlinSettingsClass.h"

#include "foundation/UFlavorsClass.h"
#include "foundation/UIniFileClass.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"

namespace quorlin {

namespace {

const QString ViewSection = QStringLiteral("View");
const QString NoDataLabelKey = QStringLiteral("UseNoDataLabel");

// Fills the targets in the order given. A list that is too short leaves the rest at fDefault:
// "600;800" with four targets sets the first two only, as value() gives an empty text past the
// end.
void SplitNumbers(const QString& fText, std::initializer_list<int*> fTargets, int fDefault)
{
    const QStringList parts = SplitToList(fText, ";");
    for (qsizetype index = 0; int* target : fTargets)
        *target = StrToIntOrDefault(parts.value(index++), fDefault);
}

QString JoinNumbers(std::initializer_list<int> fNumbers)
{
    QStringList parts;
    for (const int number : fNumbers)
        parts.append(QString::number(number));
    return parts.join(';');
}

} // namespace

QString CustomLabelsFileName()
{
    return ProgramDataFolder() + "CustomLabels.ini";
}

void TQuorlinSettingsRoot::ReadUseNoDataLabel()
{
    // Without the INI file the member keeps the value it has.
    if (QFile::exists(CustomLabelsFileName()))
        UseNoDataLabel = UseUnassignedLabel();
}

bool TQuorlinSettingsRoot::UseUnassignedLabel()
{
    return TIniFile(CustomLabelsFileName()).ReadBool(ViewSection, NoDataLabelKey, true);
}

void TQuorlinSettingsRoot::ReadXMLValues()
{
    ReadIntegerNode("lng", DefLang, 1, 2); // English, French
    ReadBooleanNode("new", FirstTime);
    // The order of the targets must match the JoinNumbers call in WriteXMLValues: "600;800;10;20"
    // sets UsrH to 600 and UsrW to 800.
    SplitNumbers(XML().CoreGetValue("iosettings//scr"), {&UsrH, &UsrW, &usrL, &UsrT}, 0);
    ReadUseNoDataLabel();
}

void TQuorlinSettingsRoot::WriteXMLValues()
{
    WriteIntegerNode("lng", DefLang);
    WriteBooleanNode("new", FirstTime);
    WriteStringNode("database//filename", LastLib);
    XML().CoreSetORCreateValue("iosettings//scr", JoinNumbers({qAbs(UsrH), qAbs(UsrW), qAbs(usrL), qAbs(UsrT)}));

    TIniFile labels(CustomLabelsFileName());
    labels.WriteString(ViewSection, NoDataLabelKey, UseNoDataLabel ? "True" : "False");
    // A failure is only logged, since this method has no result to pass it on by.
    if (!labels.UpdateFile())
        qWarning("Cannot write %s", qUtf8Printable(labels.FileName()));
}

bool TQuorlinSettings::WriteXML()
{
    return TQuorlinSettingsRoot::WriteXML() && ReWriteXMLwithFlavors();
}

bool TQuorlinSettings::ReWriteXMLwithFlavors() const
{
    TFlavors flavors;
    flavors.LoadFromSettings(Flavors, FlavorsHotIndex);
    return flavors.UpdateXML(XmlFileName(), TFlavors::XmlTag());
}

void TQuorlinSettings::ReadXMLValues()
{
    TQuorlinSettingsRoot::ReadXMLValues();
    // A text that names no choice leaves the mode as it was.
    EmbedCoverMode = EmbedChoiceFromName(XML().CoreGetValue("embedcover")).value_or(EmbedCoverMode);
    ReadFlavors();
    ReadBooleanNode("messages//composet", MSGCompoSetting);
    ReadBooleanNode("messages//dragdrop", MSGShowDrag);
    EDSTabNumber = StrToIntOrDefault(XML().CoreGetValue("edstab"), DefaultTabNumber);
    ReadBooleanNode("messages//trksort", MSGTrackSortOrder);
    SplitNumbers(XML().CoreGetValue("iosettings//split"), {&SplitPosLeft, &SplitPosRight, &SplitTrackBox}, -1);
}

void TQuorlinSettings::WriteXMLValues()
{
    TQuorlinSettingsRoot::WriteXMLValues();
    WriteStringNode("embedcover", EmbedChoiceName(EmbedCoverMode));
    WriteBooleanNode("messages//composet", MSGCompoSetting);
    WriteBooleanNode("messages//dragdrop", MSGShowDrag);
    WriteIntegerNode("edstab", EDSTabNumber);
    WriteOrCreateBooleanNode("messages//trksort", MSGTrackSortOrder);
    XML().CoreSetORCreateValue("iosettings//split", JoinNumbers({SplitPosLeft, SplitPosRight, SplitTrackBox}));
}

void TQuorlinSettings::ReadFlavors()
{
    // Emptied first, because the rows are appended and a second read would otherwise double them.
    Flavors.clear();
    FlavorsHotIndex = -1;
    for (const QStringList& row : XML().CoreGetValuesAttributes("flavors//ROW")) {
        // Attributes count by position: the first is the flavor, the second marks the hot one. The
        // size before the append is the row's own index, so a marked third row gives 2. If several
        // are marked, the last one wins.
        if (row.value(1) == "1")
            FlavorsHotIndex = static_cast<int>(Flavors.size());
        Flavors.append(row.value(0));
    }
}

} // namespace quorlin
