/*
 * Plays, edits and inspects the selected rows of the titles grid, through a context menu whose
 * commands can also have keys. SetLibman comes first: it brings the paths, the tagger and the
 * edits, and without it playing and editing return at once. Playing turns rows into tracks and
 * sends them to Queue with a step that says where they go. Editing turns rows into pairs of key
 * and path, asks about music that is playing, reads the tags, shows an editor and saves. Edits,
 * undo and followed moves end by refreshing the dataset, so the grid shows what was stored.
 */
#include "browser/ui/UTitlesGridPanelPlayerFrame.h"

#include "audio/ui/UFileManagerCopyWizForm.h"
#include "browser/ui/UGalleryCardFrame.h"
#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UHTMLMessageForm.h"
#include "foundation/ui/ULoopInteruptionForm.h"
#include "foundation/ui/UMemoForms.h"
#include "library/ULibManagerClass.h"
#include "library/ui/ULibraryDialogs.h"
#include "platform/desktop/UProcesses.h"
#include "platform/widgets/USkins.h"
#include "platform/widgets/grid/UGroupingGridClass.h"
#include "reference/ui/track/UFileSInfoLoopForm.h"
#include "reference/ui/track/UTrackEditorsClass.h"
#include "tagio/UAudioFileClass.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QRandomGenerator>

namespace quorlin {

namespace {

/// The wait cursor, while it lives.
struct TWaitCursor
{
    // Qt keeps override cursors on a stack, so each one set has to be taken off once. The
    // destructor does so on early returns as well; a copy would take off one too many.
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(TWaitCursor)
};

} // namespace

TTitlesGridPanelPlayerFrame::TTitlesGridPanelPlayerFrame(QWidget* fParent)
    : TTitlesGridPanelFrame(fParent), Pop1(new QMenu(this)), CoverForm(new TCoverForm(this))
{
    setObjectName("TitlesGridPlayer");
    LBHeader->hide();
    UberPanel->hide();
    LbTotal->setToolTip({});
    CoverForm->SetStay(1.5);

    // The keys are those of the focused grid: the browser's panels have commands of the same keys.
    const auto command = [this](const TCommand& fCommand, std::function<void()> fHandler) {
        QAction* action = AddCommand(this, fCommand, std::move(fHandler));
        // Qt's default context is the whole window, where two enabled actions with one key are
        // ambiguous and neither is triggered. Here a key works only while the focus is inside this
        // frame.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        return action;
    };
    Pop1->setObjectName("Pop1");
    Pop1->addAction(command({"Playnow1", tr("Play now"), "media-playback-start", {}, {"Ctrl+Y"}},
                            [this] { PlaySelected(TQueueStep::Now); }));
    Pop1->addAction(command({"Playnext1", tr("Play next"), "go-next", {}, {"Ctrl+Shift+N"}},
                            [this] { PlaySelected(TQueueStep::Next); }));
    Pop1->addAction(
        command({"Playlast1", tr("Play last"), "go-last", {}, {"Ctrl+L"}}, [this] { PlaySelected(TQueueStep::Last); }));
    Pop1->addAction(command({"Playfirst1", tr("Play first"), "go-first", {}, {"Ctrl+F"}},
                            [this] { PlaySelected(TQueueStep::First); }));
    Pop1->addSeparator();
    Pop1->addAction(
        command({"Fileinformation1", tr("Selected files information"), "documentinfo", {}, {"Ctrl+M"}}, [this] {
            if (const QStringList files = SelectedFileNames(); !files.isEmpty())
                ShowFilesInfo(files);
        }));
    QMenu* copy = Pop1->addMenu(ThemeIcon("edit-copy"), tr("Copy data to clipboard"));
    copy->setObjectName("Copycompositiondata1");
    copy->addAction(
        command({"Compositions1", tr("Composition"), {}, {}, {"Ctrl+K"}}, [this] { CopyCompositionData(); }));
    copy->addAction(command({"racks1", tr("Selected \"Name, title or movement\""), {}, {}, {}},
                            [this] { CopyTitlesToClipboard(); }));
    copy->addAction(command({"Selectedfoldres1", tr("Selected folders path"), {}, {}, {}},
                            [this] { SelectedDirectoriesToCLipboard(); }));
    Pop1->addAction(command({"Viewcover1", tr("View cover"), "view-preview", {}, {"Ctrl+J"}}, [this] { ViewCover(); }));
    Pop1->addAction(
        command({"Columns1", tr("Show/hide columns"), "view-choose", {}, {}}, [this] { SetVisibleColumns(); }));
    Pop1->addSeparator();
    QMenu* edit = Pop1->addMenu(ThemeIcon("document-edit"), tr("Edit tags"));
    edit->setObjectName("Edittag1");
    edit->addAction(command({"mManualy", tr("Manually"), {}, {}, {"Ctrl+I"}}, [this] {
        QList<int> keys;
        TSetEnumTags tags;
        TTagValues values;
        EditTags(keys, tags, values);
    }));
    // Ten selected tracks of one album give their folder ten times, but it is handed over once, in
    // the order picked. Without a callback or a selection nothing happens.
    const auto folders = [this](const std::function<void(const QStringList&)>& fHandOff) {
        QStringList selected = SelectedDirectories();
        selected.removeDuplicates();
        if (fHandOff && !selected.isEmpty())
            fHandOff(selected);
    };
    // The callback is read from the member when the command runs, so it may be set after
    // construction.
    edit->addAction(command({"InvokeQuorlintagger1", tr("Invoke Quorlin tagger, selected folders"), {}, {}, {"Ctrl+T"}},
                            [this, folders] { folders(CB_InvokeTagger); }));
    edit->addAction(command({"pmDeleteFolders",
                             tr("Remove selected folders from library"),
                             {},
                             tr("Invoke the library manager to remove selected folders"),
                             {"Ctrl+D"}},
                            [this, folders] { folders(CB_RemoveFolders); }));
    Pop1->addAction(
        command({"Undoedit1", tr("Undo last manual edit"), "edit-undo", {}, {"Ctrl+Z"}}, [this] { Undo(); }));
    Pop1->addAction(
        command({"Copyfiles1", tr("Copy or convert files"), "edit-copy", {}, {"Ctrl+C"}}, [this] { CopyFiles(); }));
    Pop1->addAction(command({"Exploredirectory1", tr("Explore directory"), "folder-open", {}, {"Ctrl+O"}},
                            [this] { ExploreFolder(); }));
    Pop1->addSeparator();
    // No reload callback is given, so the draw is from the rows the grid has now; true sends them
    // with the step Now instead of Last.
    Pop1->addAction(command({"Search1", tr("Random tracks"), "media-playlist-shuffle", {}, {}},
                            [this] { RandomTracks(100, true); }));

    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this point in the coordinates of its viewport, so mapping it from the
    // grid itself would shift the menu by the size of the headers.
    connect(Grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& fPoint) { Pop1->exec(Grid->viewport()->mapToGlobal(fPoint)); });
    Grid->setDragEnabled(true);
    CB_PlayFirst = [this] { PlaySelected(TQueueStep::First); };
}

// Defaulted here and not inline, because unique_ptr needs the complete type of the editors to
// delete them.
TTitlesGridPanelPlayerFrame::~TTitlesGridPanelPlayerFrame() = default;

void TTitlesGridPanelPlayerFrame::SetLibman(TLibManager& fLibman)
{
    oLibman = &fLibman;
    // The edits are made anew for the library given, so what could be undone in an earlier one is
    // dropped. They exist just when oLibman is set, which lets EditTags use them unchecked:
    // SelectedTitleFiles is empty without a library.
    oEdits = std::make_unique<TTitleEdits>(fLibman, fLibman.Tagger());
    SetTitles(fLibman.Titles());
}

bool TTitlesGridPanelPlayerFrame::eventFilter(QObject* fWatched, QEvent* fEvent)
{
    // Enter plays here, as a double click does.
    if (fWatched == Grid && fEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(fEvent)->key();
        // The key is taken only when there is a current row, and true then keeps it from the grid;
        // otherwise the base class gets it.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Grid->CurrentRow() >= 0) {
            PlaySelected(TQueueStep::First);
            return true;
        }
    }
    return TTitlesGridPanelFrame::eventFilter(fWatched, fEvent);
}

// ---------------------------------------------------------------------------------------------------------------------
// Playing

void TTitlesGridPanelPlayerFrame::PlaySelected(TQueueStep fStep)
{
    if (!oLibman || !oDataset || !oDataset->IsOpen())
        return;
    const QList<int> rows = Grid->SelectedRows();
    if (rows.isEmpty())
        return;
    TWaitCursor wait;
    Queue.Send(TracksOfRows(*oDataset, rows, oLibman->Titles().Paths()), fStep);
}

void TTitlesGridPanelPlayerFrame::RandomTracks(int fNumber, bool fClearQ, const std::function<void()>& fReload)
{
    if (!oLibman || !oDataset || !oDataset->IsOpen() || oDataset->IsEmpty())
        return;
    // A count that differs from the library's means the grid does not show all titles, and the
    // callback lets the caller reload them before the draw. The range must be read after it, since
    // the reload can change the number of rows, even to 0.
    if (fReload && oDataset->RecordCount() != oLibman->Titles().CountRecords())
        fReload();
    const int range = oDataset->RecordCount();
    if (range == 0)
        return;
    TWaitCursor wait;
    QList<int> rows;
    // bounded gives 0 to range - 1, so each number is a row. The draws are independent and a row
    // can come up twice: with 40 rows and fNumber 100 there are 40 draws, which need not cover the
    // 40 rows.
    for (int draw = 0; draw < std::min(range, fNumber); ++draw)
        rows << int(QRandomGenerator::global()->bounded(range));
    Queue.Send(TracksOfRows(*oDataset, rows, oLibman->Titles().Paths()), fClearQ ? TQueueStep::Now : TQueueStep::Last);
}

// ---------------------------------------------------------------------------------------------------------------------
// Looking at the rows

QStringList TTitlesGridPanelPlayerFrame::SelectedDirectories() const
{
    // One entry for each selected row, repeats included; the folder commands and the clipboard
    // copy take the repeats out themselves.
    QStringList folders;
    for (const QString& folder : SelectedColumnInfo("FILEDIR"))
        folders << (oLibman ? oLibman->Titles().Paths().Resolve(folder) : folder);
    return folders;
}

void TTitlesGridPanelPlayerFrame::CopyTitlesToClipboard()
{
    const QString text = SelectedTracks().join('\n');
    QApplication::clipboard()->setText(text);
    TMemoMessageForm::ShowMessage(tr("Copied to clipboard"), text, this);
}

void TTitlesGridPanelPlayerFrame::SelectedDirectoriesToCLipboard()
{
    QStringList folders = SelectedDirectories();
    folders.sort(Qt::CaseInsensitive);
    // This compares exactly although the sort ignored case, so folders that differ only in case
    // both stay in the list.
    folders.removeDuplicates();
    const QString text = folders.join('\n');
    QApplication::clipboard()->setText(text);
    TMemoMessageForm::ShowMessage(tr("Copied to clipboard"), text, this);
}

void TTitlesGridPanelPlayerFrame::ShowFilesInfo(const QStringList& fFiles)
{
    if (!fFiles.isEmpty())
        TFileSInfoLoopForm(this, fFiles).exec();
}

void TTitlesGridPanelPlayerFrame::ViewCover()
{
    if (!oDataset || Grid->CurrentRow() < 0)
        return;
    const QString file = Filename();
    QString picture = oDataset->ValueAt(Grid->CurrentRow(), u"PICTUREFILENAME").toString();
    if (oLibman)
        picture = oLibman->Titles().Paths().Resolve(picture);
    // The picture file named in the row comes first; the cover inside the audio file is read only
    // when that picture cannot be loaded.
    if (!CoverForm->LoadFromFile(picture))
        CoverForm->SetPicture(TAudioFile::GetEmbeddedCover(file));
    CoverForm->show();
    CoverForm->raise();
}

void TTitlesGridPanelPlayerFrame::ExploreFolder()
{
    const QString folder = CurrentDirectory();
    if (folder.isEmpty())
        return;
    if (!OpenFolderIfExists(folder))
        ShowErrorBox(folder + '\n' + tr("The path does not exist"));
}

void TTitlesGridPanelPlayerFrame::CopyFiles()
{
    const QStringList files = SelectedFileNames();
    if (files.isEmpty()) {
        ShowErrorBox(tr("No files selected"));
        return;
    }
    TFileManagerCopyWizForm wizard(this);
    wizard.CB_IsPlaying = CB_IsPlaying;
    wizard.aFM.LoadFromStrings(files);
    // The next copy starts where this one went.
    if (!LastCopyConvertPath.isEmpty())
        wizard.SetLastCopyConvertPath(LastCopyConvertPath);
    // The result is not looked at: the folder and the moves are taken over however the wizard was
    // closed, because files it has already moved must be followed in the library.
    wizard.ShowModal();
    LastCopyConvertPath = wizard.LastCopyConvertPath();
    FollowMoves(wizard.aFM.Moves());
}

void TTitlesGridPanelPlayerFrame::FollowMoves(const QList<std::pair<QString, QString>>& fMoves)
{
    if (fMoves.isEmpty() || !oLibman)
        return;
    // A failure has been shown; what went through is kept.
    FollowMovesInLibrary(this, *oLibman, oLibman->Tagger(), fMoves);
    // The moves must have reached the library before this, or the refresh would bring back the old
    // paths.
    oLibman->Titles().MasterDataset().Refresh();
    ReloadRows();
}

// ---------------------------------------------------------------------------------------------------------------------
// Editing

QList<TTitleFile> TTitlesGridPanelPlayerFrame::SelectedTitleFiles() const
{
    // Each path goes with the key of its row, so that a change to the file can be carried to the
    // right title.
    QList<TTitleFile> files;
    if (!oLibman || !oDataset || !oDataset->IsOpen())
        return files;
    const TTitlePaths paths = oLibman->Titles().Paths();
    for (const int row : Grid->SelectedRows())
        if (oDataset->HasRow(row))
            files.append({oDataset->ValueAt(row, u"NDX").toInt(),
                          paths.FilePath(oDataset->ValueAt(row, u"FILEDIR").toString(),
                                         oDataset->ValueAt(row, u"FILENAME").toString())});
    return files;
}

TTrackEditors& TTitlesGridPanelPlayerFrame::Editors()
{
    // Made at the first edit. A flavor that came earlier has only been stored by UseFlavor, so it
    // is applied here; a later one goes straight to the editors.
    if (!oEditors) {
        oEditors = std::make_unique<TTrackEditors>(this, TEditorKind::Player, EditLinks);
        oEditors->UseFlavor(oFlavor);
    }
    return *oEditors;
}

void TTitlesGridPanelPlayerFrame::UseFlavor(const TFlavorRec& fFlavor)
{
    oFlavor = fFlavor;
    if (oEditors)
        oEditors->UseFlavor(oFlavor);
}

bool TTitlesGridPanelPlayerFrame::ConfirmEditWhilePlaying(const QList<TTitleFile>& fFiles)
{
    const bool playing = CB_IsPlaying && CB_IsPlaying();
    if (playing && MsgStopPlayer) {
        THTMLMessageQuestion question(this);
        question.setObjectName("AskStopPlaying");
        question.SetWidth(550);
        question.AddHeading(TDMTrans::strgsWarning() + '!');
        question.Add(tr("You are playing currently") + "<br>");
        question.Add(tr("If you plan to <B>embed graphics</B>, you should <B>stop</B> the music") + "<br><br>");
        question.AddPost(tr("Do you want to stop it?"));
        question.ButtNo->setText(tr("No"));
        // Editing goes on whatever the answer.
        if (question.ShowModal(MsgStopPlayer) == mrYes && CB_ClosePlayer)
            CB_ClosePlayer();
    }
    // Asked only now, because the answer to the first question may have closed the player. An
    // unset callback gives an empty name, which counts as no file playing.
    const QString playingFile = CB_PlayingFile ? CB_PlayingFile() : QString();
    const bool editsPlaying = !playingFile.isEmpty() && std::ranges::any_of(fFiles, [&](const TTitleFile& fFile) {
        return fFile.Path == playingFile;
    });
    // Editing goes on unasked when none of the files is the playing one or when MsgStopEditing is
    // off; otherwise any answer but yes ends it.
    if (!editsPlaying || !MsgStopEditing)
        return true;
    THTMLMessageQuestion question(this);
    question.setObjectName("AskEditPlaying");
    question.SetWidth(550);
    question.AddHeading(TDMTrans::strgsWarning() + '!');
    question.Add(tr("You are playing currently this file:") + "<br>");
    // The name is escaped because an ampersand or an angle bracket in it would otherwise be read
    // as markup.
    question.Add("<I>" + playingFile.toHtmlEscaped() + "</I><br><br>");
    question.Add(tr("While trying to edit it at the same time, not a good idea...") + "<br>");
    question.AddPost(tr("Do you want to continue with the editing?"));
    question.ButtNo->setText(tr("No"));
    return question.ShowModal(MsgStopEditing) == mrYes;
}

void TTitlesGridPanelPlayerFrame::AskCoverHandling(TAudioDataWrite& fRecord) const
{
    if (!fRecord.IsModified(etPictureFileName))
        return;
    if (fRecord.Embeddable()) {
        // etallways embeds without a question and etquestion leaves it to the user. For any other
        // choice the second condition fails before the question is shown, and EmbedCover becomes
        // false.
        fRecord.EmbedCover =
            EmbedChoice == etallways ||
            (EmbedChoice == etquestion &&
             AskQuestion(tr("Do you want to copy the cover") + '\n' + tr("INSIDE") + '\n' + tr("your audio files?") +
                         "\n\n" + tr("Go to Main menu>Settings>Album covers") + '\n' +
                         tr("to change your preference for handling graphics")) == mrYes);
    } else if (fRecord.RemovableEmbedded()) {
        fRecord.RemoveCover = AskQuestion(tr("Do you want to remove the cover") + '\n' + tr("embedded INSIDE") + '\n' +
                                          tr("your audio files if any?")) == mrYes;
    }
}

bool TTitlesGridPanelPlayerFrame::EditTags(QList<int>& fRecordNumbers, TSetEnumTags& fTagsChangedValues,
                                           TTagValues& fNewValues)
{
    // Emptied before the first return, so the early exits leave the caller with no results of a
    // former edit.
    fRecordNumbers.clear();
    fTagsChangedValues = {};
    fNewValues = {};
    const QList<TTitleFile> files = SelectedTitleFiles();
    if (files.isEmpty()) {
        if (oDataset && oDataset->IsOpen() && !oDataset->IsEmpty())
            ShowInformationBox(tr("No files selected"));
        return false;
    }
    if (!ConfirmEditWhilePlaying(files))
        return false;
    std::optional<TAudioDataList> tracks;
    {
        // The inner block takes the wait cursor off before a message or an editor is shown.
        TWaitCursor wait;
        tracks = oEdits->ReadForEdit(files);
    }
    if (!tracks) {
        ShowErrorBox(TDMTrans::strgsFileNotfound() + '!');
        return false;
    }
    std::optional<TAudioDataWrite> edited =
        files.size() == 1 ? Editors().EditOneFile(tracks->front(), true) : Editors().EditManyFiles(*tracks, true);
    // No tags have been written up to here, so leaving without a changed field keeps the files and
    // the library as they were.
    if (!edited || !edited->IsModified())
        return false;
    AskCoverHandling(*edited);

    TTitleEdits::TSaved saved;
    {
        // The block ends the progress display before the rows are reloaded and any failures are
        // listed.
        TProgressScope progress(this, tr("Saving tracks metadata"));
        saved = oEdits->Save(files, *edited,
                             [&](const QString& fPath, qsizetype fNumber) { return progress.Step(fPath, fNumber); });
    }
    ReloadRows();
    if (!saved.Failed.isEmpty())
        TMemoMessageForm::ShowMessage(tr("These files could not be saved"), saved.Failed, this);
    oChangedTagSet = edited->ToModify;
    fRecordNumbers = saved.Keys;
    fTagsChangedValues = edited->ToModify;
    fNewValues = edited->ModifiedValues(edited->ToModify);
    // One saved key is enough for True: with five files of which two fail, the failures are listed
    // above and the edit still counts as done.
    return !saved.Keys.isEmpty();
}

bool TTitlesGridPanelPlayerFrame::CanUndo() const
{
    return oEdits && oEdits->CanUndo();
}

void TTitlesGridPanelPlayerFrame::Undo()
{
    // Emptied first, so an undo that cannot run leaves no tags of a former edit behind.
    oChangedTagSet = {};
    if (!CanUndo())
        return;
    {
        TProgressScope progress(this, tr("Undo Operation"));
        oChangedTagSet =
            oEdits->Undo([&](const QString& fPath, qsizetype fNumber) { return progress.Step(fPath, fNumber); });
    }
    ReloadRows();
}

void TTitlesGridPanelPlayerFrame::CleanAlbumArtists(const QString& fOld, const QString& fNew)
{
    if (!oLibman || !oDataset || !oDataset->IsOpen())
        return;
    QList<TTitleFile> files;
    const TTitlePaths paths = oLibman->Titles().Paths();
    // Goes through the rows of the grid's dataset, whatever is selected, until HasRow says there
    // are no more.
    for (int row = 0; oDataset->HasRow(row); ++row)
        files.append(
            {oDataset->ValueAt(row, u"NDX").toInt(), paths.FilePath(oDataset->ValueAt(row, u"FILEDIR").toString(),
                                                                    oDataset->ValueAt(row, u"FILENAME").toString())});
    TTagger& tagger = oLibman->Tagger();
    // The tagger belongs to the library and is the one the edits were given, so files left from
    // other work are dropped first.
    tagger.Files.clear();
    for (const TTitleFile& file : std::as_const(files))
        tagger.Files << file.Path;
    // The files are changed first, the library's rows are then renewed from them, and the grid
    // comes last; renewing the rows earlier would read the old names back.
    tagger.BatchSearcAndReplaceTag(etAlbumArtists, fOld, fNew);
    oEdits->RefreshRowsFromFiles(files);
    ReloadRows();
}

void TTitlesGridPanelPlayerFrame::ReloadRows()
{
    // A closed dataset stays closed; this only renews rows that are already open.
    if (oDataset && oDataset->IsOpen())
        oDataset->Refresh();
}

} // namespace quorlin
