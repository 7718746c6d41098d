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
    if (fProgram.trimmed().isEmpty()) {
        // Without a player of its own choice the desktop's is used, when it has one.
        return ShellOpenOrTell(playlist, [playlist](const QString& fError) {
            ShowInformationBox(TPlayer::tr("No program of the desktop could open the playlist:") + '\n' + playlist +
                               "\n\n" + TPlayer::tr("Choose one under Settings › Audio › External player.") +
                               (fError.isEmpty() ? QString() : "\n\n" + fError.section('\n', 0, 0)));
        });
    }
    // That player takes a playlist only when it starts.
    if (fProgram.contains("HQPlayer", Qt::CaseInsensitive))
        TerminateProcessByName(fProgram);
    if (!StartDetached(fProgram, {playlist}))
        ShowErrorBox(fProgram + ' ' + TDMTrans::strgsNotinst());
}

} // namespace quorlin
