// The player's grid of titles: playing them, looking at them and editing their tags.
#pragma once

#include "browser/UQueueHandOff.h"
#include "browser/UTitleEditsClass.h"
#include "browser/ui/UTitlesGridPanelFrame.h"
#include "foundation/UFlavorsClass.h"
#include "foundation/UQuorlinTypes.h"
#include "reference/ui/track/UEditOneFilesInfoForm.h"

class QMenu;

namespace quorlin {

class TCoverForm;
class TLibManager;
class TTrackEditors;

/// The titles below the browser. Its menu plays the selected rows, draws random tracks, copies their data, shows
/// their cover and their files, and edits their tags: the files first, then the library; the last manual edit can be
/// taken back.
class TTitlesGridPanelPlayerFrame : public TTitlesGridPanelFrame
{
    Q_OBJECT

public:
    explicit TTitlesGridPanelPlayerFrame(QWidget* fParent = nullptr);
    ~TTitlesGridPanelPlayerFrame() override;

    /// Not owned. The grid shows its titles and edits through its tagger.
    void SetLibman(TLibManager& fLibman);

    /// Where the titles go when they are played.
    TQueueHandOff Queue;
    /// Whether the player plays, and which file; both may be empty.
    std::function<bool()> CB_IsPlaying;
    std::function<QString()> CB_PlayingFile;
    /// Stops playback.
    std::function<void()> CB_ClosePlayer;
    /// Hands the folders of the selected rows to the tag editor, or to the library manager to remove their titles.
    std::function<void(const QStringList& fFolders)> CB_InvokeTagger;
    std::function<void(const QStringList& fFolders)> CB_RemoveFolders;
    /// What the edit windows get from the owner: the library pick and the two settings commands.
    TEditWindowLinks EditLinks;
    /// Whether to ask before editing while the player plays, and while it plays one of the files; a "never" box
    /// clears them.
    bool MsgStopPlayer = true;
    bool MsgStopEditing = true;
    TenumEmbedChoice EmbedChoice = etquestion;
    /// Where the last copy of files went; the next one starts there.
    QString LastCopyConvertPath;

    QMenu* const Pop1;
    TCoverForm* const CoverForm;

    /// The selected rows, in the order they were picked.
    void PlaySelected(TQueueStep fStep);
    /// What a drop of these rows on the queue does.
    void SelectedPlayLast() { PlaySelected(TQueueStep::Drop); }
    /// Draws that many rows, the same one possibly twice. When the grid shows fewer titles than the library and a
    /// reload is given, it runs first, so that the draw covers the whole library.
    void RandomTracks(int fNumber, bool fClearQ, const std::function<void()>& fReload = {});

    QStringList SelectedTracks() const { return SelectedColumnInfo("TITLE"); }
    QStringList SelectedDirectories() const;
    void CopyTitlesToClipboard();
    void SelectedDirectoriesToCLipboard();
    void ShowFilesInfo(const QStringList& fFiles);
    void ViewCover();
    void ExploreFolder();
    void CopyFiles();
    /// After files were moved, such as by the copy wizard of the queue: the library's titles take the new paths.
    void FollowMoves(const QList<std::pair<QString, QString>>& fMoves);

    /// Edits the tags of the selected rows by hand. True when files were written; then the keys, the fields and the
    /// values that changed come back.
    bool EditTags(QList<int>& fRecordNumbers, TSetEnumTags& fTagsChangedValues, TTagValues& fNewValues);
    /// Takes the last manual edit back, in the files and in the library.
    void Undo();
    bool CanUndo() const;
    /// The fields that the last edit or undo changed.
    TSetEnumTags ChangedTagSet() const { return oChangedTagSet; }
    /// Replaces a value of the album artists in the files of every row, then their rows.
    void CleanAlbumArtists(const QString& fOld, const QString& fNew);
    /// The edit windows offer that flavor's periods, genres and instruments, and ask its reference data.
    void UseFlavor(const TFlavorRec& fFlavor);

protected:
    bool eventFilter(QObject* fWatched, QEvent* fEvent) override;

private:
    QList<TTitleFile> SelectedTitleFiles() const;
    bool ConfirmEditWhilePlaying(const QList<TTitleFile>& fFiles);
    void AskCoverHandling(TAudioDataWrite& fRecord) const;
    TTrackEditors& Editors();
    void ReloadRows();

    TLibManager* oLibman = nullptr;
    std::unique_ptr<TTitleEdits> oEdits;
    std::unique_ptr<TTrackEditors> oEditors;
    TFlavorRec oFlavor;
    TSetEnumTags oChangedTagSet;
};

} // namespace quorlin
