#include "player/queue/UExternalPlayer.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "platform/desktop/UProcesses.h"
#include "player/queue/UPlayerClass.h"
#include "player/queue/UPlaylists.h"

namespace quorlin {

void SendToExternalPlayer(TPlayer& fPlayer, const QString& fProgram)
{
    fPlayer.Stop();
    const QString playlist = PlayListFolder() + "_temp.m3u8";
    if (!fPlayer.SavePlayList(playlist))
        return ShowErrorBox(playlist + '\n' + TPlayer::tr("Could not be saved"));
    if (fProgram.trimmed().isEmpty())
        return ShellOpen(playlist);
    // That player takes a playlist only when it starts.
    if (fProgram.contains("HQPlayer", Qt::CaseInsensitive))
        TerminateProcessByName(fProgram);
    if (!StartDetached(fProgram, {playlist}))
        ShowErrorBox(fProgram + ' ' + TDMTrans::strgsNotinst());
}

} // namespace quorlin
