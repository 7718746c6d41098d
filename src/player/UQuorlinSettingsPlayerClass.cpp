/*
 * Loads and stores the player's settings by walking tables that pair an element's path with a
 * pointer to the member that holds its value. ReadXMLValues and WriteXMLValues go through the same
 * tables, so a new row is both read and written. What does not fit a table, such as the fixed
 * panel with its width, is handled by hand in both. The base class does its share first in each.
 */
#include "player/UQuorlinSettingsPlayerClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "foundation/UPrograms.h"

namespace quorlin {

namespace {

using TSelf = TQuorlinSettingsPlayer;

template <typename TValue>
struct TNode
{
    const char* Path;
    TValue TSelf::*Field;
    /// For a value that came later, and which an older file lacks.
    bool IsCreated = false;
};

// The limits count on reading. WriteXMLValues stores the field as it is, so code that sets one of
// these fields has to keep it in range itself.
struct TNumberNode : TNode<int>
{
    int Min;
    int Max;
};

constexpr TNumberNode Numbers[] = {
    {{"audio//bufferms", &TSelf::AudioBufferSizems}, 200, 10'000}, // what playback can use
    {{"audio//vol", &TSelf::Volume}, 0, TSelf::FullVolume},
    {{"iosettings//picwidth", &TSelf::PictureWidth}, 40, 1000},
    {{"iosettings//fontsize", &TSelf::FontSize}, TSelf::MinFontSize, TSelf::MaxFontSize},
    {{"iosettings//coverdim", &TSelf::CoverSize, true}, 25, 250}, // what the gallery's slider offers
    {{"iosettings//loop", &TSelf::LoopMode, true}, 0, 3},
};

constexpr TNode<bool> Flags[] = {
    {"iosettings//covers", &TSelf::ShowCovers},
    {"messages//stopplayer", &TSelf::MsgStopPlayer},
    {"messages//stopediting", &TSelf::MsgStopEditing},
    {"messages//indexlib", &TSelf::MsgIndexLib},
    {"messages//modlib", &TSelf::MsgShowRefreshLib, true},
    {"useexplay", &TSelf::UseExternalPlayer, true},
    {"iosettings//hidemini", &TSelf::HideMiniPlayer, true},
    {"mem", &TSelf::PlayFromMem, true},
};

constexpr TNode<QString> Texts[] = {
    {"audio//output", &TSelf::Output},
    {"iosettings//panelorder", &TSelf::panelorder},
    {"iosettings//panelwidth", &TSelf::panelwidth},
    {"iosettings//skin", &TSelf::SkinName, true},
};

// Decoded on reading and encoded on writing, unlike the rows of Texts, so a row cannot change
// tables without changing how its stored text is understood.
constexpr TNode<QString> EscapedTexts[] = {
    {"iosettings//coversort", &TSelf::CoverSort, true},
    {"explay", &TSelf::ExternalPlayer, true},
};

const QString FixedPanelNode = QStringLiteral("iosettings//panelfixed");

} // namespace

void TQuorlinSettingsPlayer::ReadXMLValues()
{
    TQuorlinSettings::ReadXMLValues();
    NoStoredBounds = usrL + UsrT + UsrW + UsrH == 0;
    for (const auto& node : Numbers)
        ReadIntegerNode(node.Path, this->*node.Field, node.Min, node.Max);
    for (const auto& node : Flags)
        ReadBooleanNode(node.Path, this->*node.Field);
    for (const auto& node : Texts)
        ReadStringNode(node.Path, this->*node.Field);
    for (const auto& node : EscapedTexts)
        this->*node.Field = TXMLIO::DecodeSpecialChar(XML().CoreGetValue(node.Path));
    if (SkinName.isEmpty())
        SkinName = "McSkin";
    // One element holds both values, as WriteXMLValues joins them: "left;300" stands for the panel
    // "left" and a width of 300. A width that is no number gives 380.
    const auto [panel, width] = SplitAtFirst(XML().CoreGetValue(FixedPanelNode), ";", true);
    panelfixed = panel;
    panelfixedWidth = StrToIntOrDefault(width, DefaultQueueWidth);
    if (!XML().NodeExist("CC"))
        CopyCompositionFormatFromRipper();
}

void TQuorlinSettingsPlayer::WriteXMLValues()
{
    TQuorlinSettings::WriteXMLValues();
    const auto write = [this](const auto& fNode, const QString& fText) {
        fNode.IsCreated ? XML().CoreSetORCreateValue(fNode.Path, fText) : XML().CoreSetValue(fNode.Path, fText);
    };
    for (const auto& node : Numbers)
        write(node, QString::number(this->*node.Field));
    for (const auto& node : Flags)
        write(node, BoolToXMLString(this->*node.Field));
    for (const auto& node : Texts)
        write(node, this->*node.Field);
    for (const auto& node : EscapedTexts)
        write(node, TXMLIO::EncodeSpecialChar(this->*node.Field));
    // A width of zero or less is stored as 380, so that the next start does not get a panel
    // without width.
    WriteStringNode(FixedPanelNode,
                    panelfixed + ';' + QString::number(panelfixedWidth > 0 ? panelfixedWidth : DefaultQueueWidth));
}

void TQuorlinSettingsPlayer::CopyCompositionFormatFromRipper()
{
    TXMLIO ripper;
    if (!ripper.SetFilename(ProgramSettingsFile(TProgram::Ripper)) || !ripper.NodeExist("CC"))
        return;
    // Each block is tested by itself: "CC" is known to be missing here, but "refdbs" may exist
    // already and then stays as it is. A block that the ripper's file lacks adds nothing, as
    // append_copy ignores an empty node.
    for (const char* block : {"refdbs", "CC"}) {
        if (!XML().NodeExist(block))
            XML().Root().append_copy(ripper.Root().child(block));
    }
    if (!XML().SaveFile())
        qWarning("Cannot write %s", qUtf8Printable(XmlFileName()));
}

} // namespace quorlin
