/*
 * Adds the library manager's own values to the settings that the base class reads and writes as
 * XML. Both methods call the base first and must use the same node names, or a value would not
 * come back.
 */
#include "libmanager/UQuorlinSettingsLibManClass.h"

#include "foundation/UMyText.h"

namespace quorlin {

void TQuorlinSettingsLibMan::ReadXMLValues()
{
    TQuorlinSettingsRoot::ReadXMLValues();
    QString history;
    // A missing node leaves the list as it was. The "|" is the separator with which WriteXMLValues
    // joins the entries, so both sides must change together.
    if (ReadStringNode("chpath//src", history))
        ChangePathSources = SplitToList(history, "|");
    if (ReadStringNode("chpath//trg", history))
        ChangePathTargets = SplitToList(history, "|");
    // The switches are read in order, and the first that is missing ends the reading; the last defaults to True.
    if (!ReadBooleanNode("messages//dragdrop", ShowDragMessage) ||
        !ReadBooleanNode("messages//deflib", UseDefaultLibary) ||
        !ReadBooleanNode("messages//welcome", ShowWelcomePage))
        return;
    // Reached only when the three switches above were found.
    if (!ReadBooleanNode("messages//modlib", ShowRefreshLibMessage))
        ShowRefreshLibMessage = true;
}

void TQuorlinSettingsLibMan::WriteXMLValues()
{
    TQuorlinSettingsRoot::WriteXMLValues();
    WriteStringNode("chpath//src", ChangePathSources.join('|'));
    WriteStringNode("chpath//trg", ChangePathTargets.join('|'));
    WriteBooleanNode("messages//dragdrop", ShowDragMessage);
    WriteBooleanNode("messages//deflib", UseDefaultLibary);
    WriteBooleanNode("messages//welcome", ShowWelcomePage);
    WriteOrCreateBooleanNode("messages//modlib", ShowRefreshLibMessage);
}

} // namespace quorlin
