/*
 * Moves tracks between the queue and files, with a dialog before each transfer. Saving, adding and
 * loading share PickPlaylist, which also remembers the last folder; an empty name from it means
 * that the user cancelled. Copying hands the queue's files to a wizard and afterwards makes the
 * queue follow those that were moved.
 */
#include "player/ui/queue/UPlaylistCommandsClass.h"

#include "audio/ui/UFileManagerCopyWizForm.h"
#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UQuorlinUtils.h"
#include "foundation/ui/ULockWindowSaverClass.h"
#include "platform/desktop/UFolders.h"
#include "player/queue/UPlaylists.h"

#include <QFileDialog>

namespace quorlin {

QString TPlaylistCommands::PickPlaylist(const QString& fCaption, bool fToWrite)
{
    // In the order of the filters below, since a filter's position picks the extension. The filter
    // prepended for reading shifts them, but then no extension is added.
    const QStringList extensions{"xml", "m3u8", "m3u"};
    QStringList filters{tr("Quorlin playlist files (*.xml)"), tr("Unicode M3u (*.m3u8)"), tr("M3u (*.m3u)"),
                        tr("All files (*)")};
    if (!fToWrite)
        filters.prepend(tr("All playlists (*.xml *.m3u8 *.m3u)"));
    QFileDialog dialog(oOwner, fCaption, oFolder.isEmpty() ? PlayListFolder() : oFolder);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(fToWrite ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(fToWrite ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Save asks about replacing by itself, and adding to an existing playlist is no replacement.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (fToWrite)
        dialog.selectNameFilter(filters[2]);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QString file = dialog.selectedFiles().value(0);
    oFolder = ExtractFilePath(file);
    // What follows the dot of "Op. 27" is no extension.
    static const QRegularExpression extension(R"(\.[A-Za-z]\w{0,4}$)");
    // "mix.m3u8" is kept. "Op. 27" has a space after its dot, so with the Unicode filter, at
    // position 1, it becomes "Op. 27.m3u8". "All files" is at position 3, beyond the list, and
    // gives "m3u".
    if (fToWrite && !file.contains(extension))
        file += '.' + extensions.value(filters.indexOf(dialog.selectedNameFilter()), "m3u");
    return file;
}

void TPlaylistCommands::ReportSaving(const QString& fFileName, bool fSaved)
{
    if (fSaved)
        ShowInformationBox(fFileName + '\n' + TDMTrans::strgsSaved());
    else
        ShowErrorBox(fFileName + '\n' + TPlayer::tr("Could not be saved"));
}

bool TPlaylistCommands::CheckQueueHasTracks() const
{
    if (oPlayer.Queue.Count() == 0)
        ShowInformationBox(tr("The list is empty"));
    return oPlayer.Queue.Count() > 0;
}

void TPlaylistCommands::Save()
{
    if (!CheckQueueHasTracks())
        return;
    if (const QString file = PickPlaylist(tr("Save as playlist"), true); ConfirmReplaceFile(file))
        ReportSaving(file, oPlayer.SavePlayList(file));
}

void TPlaylistCommands::AppendToplayList(const TTrackList& fTracks)
{
    if (fTracks.empty())
        return ShowInformationBox(tr("Please select some tracks"));
    // Opens the dialog for writing, so that a name can also be typed and not just an existing file
    // picked.
    if (const QString file = PickPlaylist(tr("Add to a playlist"), true); !file.isEmpty())
        ReportSaving(file, AddTracksToPlaylist(file, fTracks, oPlayer.Flavor));
}

void TPlaylistCommands::Load(bool fClearList)
{
    if (const QString file = PickPlaylist(tr("Load playlist"), false); !file.isEmpty())
        oPlayer.LoadPlayList(file, fClearList);
}

void TPlaylistCommands::PickToAppendToplayList()
{
    const QStringList files = QFileDialog::getOpenFileNames(
        oOwner, tr("Pick tracks to add to playing queue"), MyMusicFolder(),
        tr("All audio files") + " (*.m4a *.mp4 *.mp3 *.aif *.aiff *.wav *.wma *.flac *.ape)");
    // Set after the dialog has closed, and held in a variable so that it lasts until the files are
    // added.
    const auto hourglass = ShowHourglass();
    oPlayer.AddFilesToQueue(files);
}

void TPlaylistCommands::CopyFiles()
{
    if (!CheckQueueHasTracks())
        return;
    TFileManagerCopyWizForm wizard(oOwner);
    wizard.CB_IsPlaying = [this] { return oPlayer.IsPlayingState(); };
    for (const QString& file : oPlayer.Queue.CollectAllFileNames())
        wizard.aFM.AddInput(file);
    wizard.ShowModal();
    // Runs once the wizard is done, while it still holds the list of moves. The queue takes the
    // new paths before the listener hears of them.
    oPlayer.Queue.FollowMoves(wizard.aFM.Moves());
    if (CB_FilesMoved)
        CB_FilesMoved(wizard.aFM.Moves());
}

} // namespace quorlin
