/*
 * Sets up the tag editor's commands on the files behind the grid and carries them out. A command
 * asks what it must, then hands the work to the store, to the frame's runner over rows or to a
 * dialog, and longer runs pass progress steps back to the worker. Scans take their folders from
 * the settings file, so a caller that wants other folders stores them first. Commands that move
 * files tell the store and collect the old paths in oMovedAway, which the next successful library
 * update uses up. WasActualized follows the same path: an update sets it and a later move takes it
 * back.
 */
#include "tagger/ui/UGridFileCommandsClass.h"

#include "audio/ui/UFileManagerCopyWizForm.h"
#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "foundation/UXMLClassicClass.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/ULockWindowSaverClass.h"
#include "foundation/ui/ULoopInteruptionForm.h"
#include "foundation/ui/UMemoForms.h"
#include "library/UDMLibrary.h"
#include "library/ui/ULibraryDialogs.h"
#include "platform/desktop/USystemCriticalClass.h"
#include "reference/ui/track/UFileSInfoLoopForm.h"
#include "tagger/UFileOperationsClass.h"
#include "tagger/ui/UTaggerDialogs.h"
#include "tagio/UCustomLabels.h"
#include "trackgrid/ui/UTrackGridFrame.h"

#include <QDir>
#include <QFileDialog>
#include <QSpinBox>

namespace quorlin {

namespace {

// The question before a command that goes over the whole grid. With 12 rows it reads "You have 12
// tracks to process", and "Are you sure?" on a line of its own.
QString Counted(int fCount)
{
    return TGridFileCommands::tr("You have %1 tracks to process").arg(fCount) + '\n' +
           TGridFileCommands::tr("Are you sure?");
}

// An empty list shows nothing, so callers hand over their report without testing it first. Without
// a heading of its own the list gets the general one.
void ShowSkipped(QWidget* fOwner, const QList<TFileFailure>& fSkipped, const QString& fHeading = {})
{
    if (fSkipped.isEmpty())
        return;
    // The empty second line sets the heading apart from the files, which follow one to a line with
    // the reason in brackets.
    QStringList lines{fHeading.isEmpty() ? TGridFileCommands::tr("These files were left as they were:") : fHeading,
                      QString()};
    for (const TFileFailure& failure : fSkipped)
        lines.append(failure.Path + "  (" + failure.Reason + ')');
    TMemoMessageForm::ShowMessage(TDMTrans::strgsWarning(), lines, fOwner);
}

// Shared by the open and the save dialog, so that a grid saved through one is offered by the
// other. SaveData adds the same ".bak" to a name that lacks it.
QString GridFilter()
{
    return TGridFileCommands::tr("Tagger grid") + " (*.bak)";
}

} // namespace

// The cast is not checked at run time, so the frame must have been given a TFileTrackStore, as
// TMainForm does. Frame, settings and data module are kept as references and have to outlive this
// object. The handlers hold its address, so it must also stay where it was built.
TGridFileCommands::TGridFileCommands(TTrackGridFrame& fFrame, TQuorlinSettingsTagger& fSettings, TDM& fDM)
    : Store(static_cast<TFileTrackStore&>(*fFrame.Store)), oFrame(fFrame), oSettings(fSettings), oDM(fDM)
{
    QWidget* owner = &fFrame;
    const auto add = [owner](const TCommand& fCommand, std::function<void()> fHandler) {
        return AddCommand(owner, fCommand, std::move(fHandler));
    };
    acPopulateLastChoice = add({"acPopulateLastChoice", tr("Scan current choice"), "folder-open-recent",
                                tr("Read the music folders chosen last time again")},
                               [this] { PopulateGrid(true); });
    acSaveGrid = add({"acSaveGrid", tr("Save grid"), "document-save", tr("Keep the grid to go on with it later"),
                      QKeySequence::Save},
                     [this] { SaveData(false); });
    acRetrieveGrid = add({"acRetrieveGrid", tr("Retrieve grid"), "document-open", tr("Load a grid that was saved")},
                         [this] { LoadData(true); });
    acRefreshGrid = add({"acRefreshGrid", tr("Refresh grid"), "view-refresh", tr("Read every file of the grid again"),
                         QKeySequence::Refresh},
                        [this] { RefreshGrid(); });
    acClearGrid = add({"acClearGrid", tr("Clear grid"), "edit-clear-all", tr("Empty the grid; the files stay")},
                      [this] { oFrame.Table.ClearGrid(); });
    // This action and acTagFromGrid share WriteGrid. The flag chooses the wording of the question
    // and whether a new scan is offered afterwards.
    acWriteGrid = add({"acWriteGrid", tr("Write grid to audio files"), "document-save-all",
                       tr("Write what the grid shows into every file, then read the folders again")},
                      [this] { WriteGrid(true); });
    acTagFromGrid = add({"acTagFromGrid", tr("Tag from grid"), {}, tr("Write what the grid shows into every file")},
                        [this] { WriteGrid(false); });
    acEmbedCovers = add(
        {"acEmbedCovers", tr("Embed album covers"), {}, tr("Copy the picture file of each track into its audio file")},
        [this] { EmbedPictures(); });
    acRectifycovers = add({"acRectifycovers", tr("Rectify/Embed album graphic covers"), "insert-image",
                           tr("Find the cover files of the selected tracks, and offer to embed them")},
                          [this] { RectifyCovers(); });
    acUndo = add(
        {"acUndo", tr("Undo"), "edit-undo", tr("Put back the tags that the last change replaced"), QKeySequence::Undo},
        [this] { Undo(); });
    acTagFromFilenames = add({"acTagFromFilenames", tr("Tag from files name and folders"), "document-import",
                              tr("Take track number, title, album and artist from the names of file and folders")},
                             [this] { TagFromFileName(); });
    AcLowLevel = add({"AcLowLevel", tr("View all tags in files"), "document-properties",
                      tr("Show every tag that the selected files hold")},
                     [this] { InspectTags(); });
    acFileRename = add({"acFileRename", tr("Renaming files from tags"), "edit-rename",
                        tr("Name the selected files after their track numbers and titles")},
                       [this] { RenameFiles(); });
    acCopyMove = add({"acCopyMove", tr("Copy, move or convert files (mp3)"), "edit-copy",
                      tr("Copy or move the selected files elsewhere, or convert them to MP3")},
                     [this] { CopyMoveFiles(); });
    acGroupBoxSet = add(
        {"acGroupBoxSet", tr("Group files per CD"), {}, tr("Move the files of a box set into one folder for each CD")},
        [this] { GroupBoxSetFiles(); });
    acNumberBoxSet = add({"acNumberBoxSet",
                          tr("Number CDs and album"),
                          {},
                          tr("Number the CDs of a box set whose CDs lie in numbered folders")},
                         [this] { NumberBoxSet(); });
    // With true the user picks the library in a dialog, unless another program started the editor;
    // then the stored library is taken.
    acLibRefresh = add({"acLibRefresh", tr("Refresh all tracks in a library"), "database-index",
                        tr("Add the files of the grid to a library, or update them there")},
                       [this] { UpdateLibrary(true); });
    acLibSet = add({"acLibSet", tr("Set the target library"), "server-database", tr("Choose the library to work with")},
                   [this] { SetLib(); });
    acLibCreate = add({"acLibCreate", tr("Create a new one"), "document-new", tr("Make a new, empty library")},
                      [this] { CreateLibrary(); });

    // The answers land in the record's EmbedCover and RemoveCover, so the hook has to run before
    // that record is written.
    oFrame.Edit.CB_AskCoverHandling = [this](TAudioDataWrite& fRecord) { AskCoverHandling(fRecord); };
    // A long list of failed files goes where it can be read whole, and kept.
    Store.Tagger.CB_ShowReport = [this](const QString& fText) {
        // Line breaks are counted, not lines. A text with 18 breaks, which is 19 lines, still goes
        // into the box; one with 19 breaks goes into the memo window.
        constexpr int boxLines = 19;
        if (fText.count('\n') < boxLines)
            ShowErrorBox(fText);
        else
            TMemoForm::ShowMessage(&oFrame, ToEditorLineBreaks(fText));
    };
    // The callback is tested at each call and not here, because the window assigns CB_RecordCount
    // only after this constructor has run.
    const auto count = [this] {
        if (CB_RecordCount)
            CB_RecordCount(oFrame.Table.ItemsLoaded());
    };
    // The frame is the context of both connections, so Qt drops them when the frame goes. A reset
    // is listened to as well, since a model that replaces its whole content need not announce
    // single rows.
    QObject::connect(&oFrame.Table, &QAbstractItemModel::rowsInserted, &oFrame, count);
    QObject::connect(&oFrame.Table, &QAbstractItemModel::modelReset, &oFrame, count);
}

// The folders come from the stored scan settings and from nowhere else, which is why DropFiles and
// ShowBoxSet call SetScanFolders first. Formats that are passed in count for this one scan. The
// result is false without folders, after a refusal, and when the store reports that the scan did
// not finish.
bool TGridFileCommands::PopulateGrid(bool fAsk, const QStringList& fFormats)
{
    TScanSettings scan = ReadScanSettings();
    // This changes only the summary shown to the user. The scan itself gets the formats further
    // down, through the tagger's ScanExtensions.
    if (!fFormats.isEmpty())
        scan.Extensions = fFormats;
    if (scan.Folders.isEmpty()) {
        ShowInformationBox(tr("No music folder is chosen yet.") + '\n' +
                           tr("Use \"Scan music folders\", or drop folders on the window."));
        return false;
    }
    if (fAsk) {
        const QString summary = TDMTrans::strgsLabelled(tr("Directories"), '\n' + scan.Folders.join('\n')) + '\n' +
                                TDMTrans::strgsLabelled(tr("Audio files"), '\n' + scan.Extensions.join('\n')) + '\n';
        // Only a clear yes goes on; closing the box counts as a refusal and leaves the grid as it
        // is.
        if (AskQuestion(summary + '\n' + tr("Do you want to proceed?")) != mrYes)
            return false;
    }
    const TSystemCritical awake(tr("Scanning audio files"));
    // Declared outside the block because the block ends the progress scope before a row is chosen
    // and the focus is set, while the result is still needed for the return.
    bool finished = false;
    {
        const TProgressScope progress(&oFrame, tr("Scanning audio files"), [this] { Store.Tagger.InteruptScan(); });
        // The tagger is lent the progress window's callbacks and its stop flag for this scan. They
        // are taken back before the block ends, so that no later work reports to that window or
        // looks at that flag.
        Store.Tagger.ShowProgressCallBack = [](const QString& fText) { TLoopInteruptionForm::Display(fText); };
        Store.Tagger.ShowProgressCallBackTitle = TLoopInteruptionForm::ChangeCaption;
        Store.Tagger.ToStopPtr = TLoopInteruptionForm::ToStopPtr();
        // Cleared again right after the scan, so that the formats of a box set command do not stay
        // behind in the tagger.
        Store.Tagger.ScanExtensions = fFormats;
        finished = Store.ScanFolders(etrReadCover);
        Store.Tagger.ScanExtensions.clear();
        Store.Tagger.ShowProgressCallBack = Store.Tagger.ShowProgressCallBackTitle = {};
        Store.Tagger.ToStopPtr = nullptr;
    }
    // The count is tested first because front() must not be called on an empty list. The row comes
    // from the view's order, since in a sorted or grouped grid the top line need not be row 0 of
    // the table.
    if (oFrame.Table.ItemsLoaded() > 0)
        oFrame.GridView->SetCurrentRow(oFrame.GridView->RowsInViewOrder().front());
    oFrame.setFocus();
    return finished;
}

// True only once the settings file has been written, so a caller may start a scan on it. Without
// fAdd the stored folders are replaced.
bool TGridFileCommands::SetScanFolders(const QStringList& fFolders, bool fAdd)
{
    TXMLClassic settings;
    // Leaving here keeps a settings file that could not be read from being overwritten with little
    // more than the folders.
    if (!settings.LoadFile())
        return false;
    QStringList folders = fFolders;
    if (fAdd)
        folders += settings.GetUserScanPaths();
    // The first of two equal entries stays, and new folders stand before stored ones. Dropping B
    // and C on a stored A and B gives B, C, A.
    folders.removeDuplicates();
    if (settings.SetUserScanPaths(folders) && settings.SaveFile())
        return true;
    ShowErrorBox(settings.Filename() + '\n' + TDMTrans::strgsCannotSaveSettings());
    return false;
}

// The default backup is both the file loaded without a dialog and the place where the dialog
// opens. The window calls this at every activation with false, so a missing backup is no error
// there.
void TGridFileCommands::LoadData(bool fWithDialog)
{
    QString file = TFileTrackStore::BackupFileName();
    if (fWithDialog)
        file = QFileDialog::getOpenFileName(&oFrame, tr("Retrieve grid"), file, GridFilter());
    else if (!QFileInfo::exists(file))
        return;
    // The dialog returns an empty name when it is cancelled.
    if (file.isEmpty())
        return;
    const auto hourglass = ShowHourglass();
    // The store returns an error text on failure and nothing on success, so entering the branch
    // means that the grid was not loaded.
    if (const auto error = Store.LoadGrid(file))
        ShowErrorBox(file + '\n' + *error + '\n' + tr("The grid and the file are left as they were."));
}

// True only when the file was written. AskExit closes the window on this result, so a cancelled
// dialog or a failed save keeps it open and the grid is not lost.
bool TGridFileCommands::SaveData(bool fWithDialog)
{
    QString file = TFileTrackStore::BackupFileName();
    if (fWithDialog) {
        file = QFileDialog::getSaveFileName(&oFrame, tr("Save grid"), file, GridFilter());
        if (file.isEmpty())
            return false;
        // The test ignores case: "mine" becomes "mine.bak", while "mine.BAK" stays as it is.
        if (!file.endsWith(".bak", Qt::CaseInsensitive))
            file += ".bak";
    }
    // The backup's folder may not exist before the first save. For a folder that is already there
    // mkpath does nothing.
    QDir().mkpath(ExtractFilePath(file));
    const auto hourglass = ShowHourglass();
    const auto error = Store.SaveGrid(file);
    if (error)
        ShowErrorBox(file + '\n' + tr("The grid could not be saved:") + ' ' + *error);
    return !error;
}

void TGridFileCommands::RefreshGrid()
{
    if (AskQuestion(Counted(oFrame.Table.ItemsLoaded())) != mrYes)
        return;
    const TProgressScope progress(&oFrame, tr("Refreshing grid"));
    // The answer of Step goes back to the store, which is how the progress window can have a say
    // in whether the reading goes on.
    Store.RefreshRows([&](const QString& fPath, qsizetype fNumber) { return progress.Step(fPath, fNumber); });
}

// Serves both the command that only writes and the one that reads the folders again afterwards.
void TGridFileCommands::WriteGrid(bool fRescan)
{
    const QString question = fRescan ? tr("Saving grid to audio files") + '\n' + tr("Are you sure?")
                                     : tr("Copying grid data to audio files") + '\n' + tr("Do you want to proceed?");
    // The count stands first, so an empty grid ends the command without a question.
    if (oFrame.Table.ItemsLoaded() == 0 || AskQuestion(question) != mrYes)
        return;
    // The files take what the rows show, also where a saved grid is newer than its files.
    oFrame.ChangeRows(tr("Writing metadata"), oFrame.Table.AllRows(), [this](int fRow, TAudioDataWrite& fRecord) {
        // Each tag goes through Modify, an empty cell too, so that text cleared in the grid is
        // also handed to the file's record.
        const TTrackRow& shown = oFrame.Table[fRow];
        for (const TEnumTags tag : AllTags)
            fRecord.Modify(tag, shown[tag]);
        // Set after the loop, so that it holds whatever Modify did to the record. Copying pictures
        // into the files is the work of EmbedPictures.
        fRecord.EmbedCover = false;
    });
    // This shows the folders and asks once more, so the user can still keep the grid as it stands
    // after the writing.
    if (fRescan)
        PopulateGrid(true);
}

void TGridFileCommands::EmbedPictures()
{
    if (oFrame.Table.ItemsLoaded() == 0 ||
        AskQuestion(tr("Embedding pictures from the grid") + '\n' + tr("Are you sure?")) != mrYes)
        return;
    oFrame.ChangeRows(tr("Embedding covers"), oFrame.Table.AllRows(), [this](int fRow, TAudioDataWrite& fRecord) {
        // The picture's name is taken from the grid's row and has to be in the record before
        // EmbeddingCover, which is given no name of its own.
        fRecord[etPictureFileName] = oFrame.Table[fRow][etPictureFileName];
        fRecord.EmbeddingCover();
    });
}

// Goes over the selection twice: first to find the pictures, then, if the user agrees, to embed
// them. After a no the first pass stands, and Undo can still take it back.
void TGridFileCommands::RectifyCovers()
{
    if (!oFrame.CheckSelection())
        return;
    // Finding the pictures and embedding them are one command, which Undo takes back whole.
    const TTrackStore::TOneUndoStep step(Store);
    oFrame.RunOnSelection(tr("Rectify covers"), [](TAudioDataWrite& fRecord) { fRecord.RectifyCovers(); });
    const QString question = tr("Embedding your albums graphic covers inside the audio files") + '\n' +
                             tr("It might take a while depending of number of files selected") + '\n' +
                             tr("because some audio files might have to be re-written") + '\n' +
                             tr("to allocate space for the graphic") + '\n' + tr("Are you sure?");
    if (AskQuestion(question) == mrYes)
        oFrame.RunOnSelection(tr("Embedding covers"), [](TAudioDataWrite& fRecord) { fRecord.EmbeddingCover(); });
}

void TGridFileCommands::Undo()
{
    // Tested before the progress scope, so that no progress window opens when there is nothing to
    // take back.
    if (!Store.CanUndo())
        return ShowInformationBox(tr("There is nothing to undo."));
    const TProgressScope progress(&oFrame, tr("Undo Operation"));
    Store.Undo([&](const QString& fPath, qsizetype fNumber) { return progress.Step(fPath, fNumber); });
}

void TGridFileCommands::TagFromFileName()
{
    if (!oFrame.CheckSelection())
        return;
    // The tags are chosen once for the whole selection; leaving the dialog without a choice gives
    // no value and changes nothing. Each record gets the choice before TagFromFileName, which
    // takes no argument.
    if (const auto tags = TAutoTagForm::ChooseTags(&oFrame)) {
        oFrame.RunOnSelection(tr("Tag from file name"), [&](TAudioDataWrite& fRecord) {
            fRecord.TagSet = *tags;
            fRecord.TagFromFileName();
        });
    }
}

// Needs no check of the selection: rows whose file is gone are dropped, and an empty remainder,
// whatever its cause, ends in the warning about 0 tracks.
void TGridFileCommands::InspectTags()
{
    QStringList files = oFrame.Table.Paths(oFrame.CollectSelection());
    files.removeIf([](const QString& fPath) { return !QFileInfo(fPath).isFile(); });
    if (files.isEmpty())
        return ShowWarningBox(tr("You have %1 tracks to process").arg(0));
    TFileSInfoLoopForm(&oFrame, files).ShowModal();
}

// No file is touched until the form and the question after it have both been answered with yes;
// the question is not asked when the form was left otherwise.
void TGridFileCommands::RenameFiles()
{
    if (!oFrame.CheckSelection())
        return;
    const auto tracks = oFrame.ReadRows(oFrame.CollectSelection());
    if (!tracks)
        return;
    TChangeFileNameForm form(&oFrame, *tracks);
    if (form.ShowModal() != mrYes || AskQuestion(tr("Renaming files") + '\n' + tr("Are you sure?")) != mrYes)
        return;
    TMoveReport report;
    {
        const TProgressScope progress(&oFrame, tr("Renaming files"));
        // Counted up before each step, so the first file is reported as number 1.
        qsizetype number = 0;
        report = MoveFiles(form.Moves(), [&](const QString& fPath) { return progress.Step(fPath, ++number); });
    }
    // Only the moves that were really made are followed. Files that were skipped keep their path
    // in the grid and in the store.
    FollowMoves(report.Moved);
    ShowSkipped(&oFrame, report.Skipped);
}

// Paths are held in three places: the list for the library, the store and the grid's rows. All
// three have to hear of a move, or later commands would look for files under their old names.
void TGridFileCommands::FollowMoves(const QList<std::pair<QString, QString>>& fMoves)
{
    NoteMoves(fMoves);
    for (const auto& [source, target] : fMoves) {
        Store.FileMoved(source, target);
        // The row still carries the old path here, so it has to be found before the path is
        // changed. The number is negative for a moved file that the grid does not show.
        if (const int row = Store.RowOfPath(source); row >= 0) {
            // A copy is changed and handed back through EditARecord, so that the table itself
            // carries out the change.
            TAudioDataRead moved = oFrame.Table[row];
            moved.FilePath = target;
            oFrame.Table.EditARecord(row, moved);
        }
    }
}

void TGridFileCommands::CopyMoveFiles()
{
    if (!oFrame.CheckSelection())
        return;
    TFileManagerCopyWizForm wizard(&oFrame);
    wizard.CB_IsPlaying = CB_IsPlaying;
    // The wizard gets the selected paths before it opens. How it was closed is not looked at,
    // because moves made before that stand in any case.
    wizard.aFM.LoadFromStrings(oFrame.Table.Paths(oFrame.CollectSelection()));
    wizard.ShowModal();
    // The rows and the closing library update follow the files that the wizard moved.
    FollowMoves(wizard.aFM.Moves());
}

// Works on a folder chosen in the form and not on the selection.
void TGridFileCommands::GroupBoxSetFiles()
{
    TBoxSetFoldersForm form(&oFrame);
    form.SetAudioFormats(TXMLClassic::AllAudioFormats());
    if (form.ShowModal() != mrYes)
        return;
    TBoxSetGrouping grouping;
    grouping.Root = form.RootPath();
    // Expanded once into the grouping, whose list then also goes to the scan at the end, so both
    // handle the same formats.
    grouping.Formats = TXMLClassic::ExpandAudioFormats(form.GetAudioformats());
    grouping.FolderName = form.Numbering();
    grouping.NumberStart = form.EDCDNumberStart->value();
    grouping.NumberLength = form.EDLength->value();
    QString error;
    // No value means that the grouping failed as a whole, with the reason in the error text.
    // Single files that could not be moved come back in the report's Skipped list.
    std::optional<TMoveReport> report;
    {
        const TProgressScope progress(&oFrame, tr("Box set"));
        qsizetype number = 0;
        report = grouping.Run(error, [&](const QString& fText) { return progress.Step(fText, ++number); });
    }
    if (!report)
        return ShowErrorBox(error);
    // The rows are not edited one by one as in FollowMoves; ShowBoxSet offers a fresh scan of the
    // folder instead.
    NoteMoves(report->Moved);
    for (const auto& [source, target] : report->Moved)
        Store.FileMoved(source, target);
    ShowSkipped(&oFrame, report->Skipped);
    ShowBoxSet(grouping.Root, grouping.Formats);
}

void TGridFileCommands::NumberBoxSet()
{
    TBoxSetForm form(&oFrame);
    form.SetAudioFormats(TXMLClassic::AllAudioFormats());
    if (form.ShowModal() != mrYes)
        return;
    const QStringList formats = TXMLClassic::ExpandAudioFormats(form.GetAudioformats());
    // Kept outside the block, since the listing ends with it and the message comes after the
    // progress window.
    QList<TFileFailure> leftOut;
    {
        // Through the store, so that the numbering is one step of undo of its own.
        const TProgressScope progress(&oFrame, tr("Box set"));
        Store.Tagger.ShowProgressCallBack = [](const QString& fText) { TLoopInteruptionForm::Display(fText); };
        const TBoxSet::TListing listing = Store.Tagger.BoxSetFiles(
            form.RootPath(), formats, TBoxSet::TAlbum(form.AlbumName()), TBoxSet::TDiscPrefix(form.Numbering()));
        Store.Tagger.ShowProgressCallBack = {};
        leftOut = listing.LeftOut;
        // The list keeps the order of the listing, which a hash would lose; the hash finds each
        // file's disc data when the store calls back with a path. Both are filled together, so the
        // lookup below finds an entry for every path.
        QStringList paths;
        QHash<QString, TAudioDataWrite> discs;
        for (const auto& [path, disc] : listing.Files) {
            paths.append(path);
            discs.insert(path, disc);
        }
        Store.ChangePaths(
            paths,
            [&](const QString& fPath, TAudioDataWrite& fRecord) { TTrackStore::TakeFlagged(fRecord, discs[fPath]); },
            [&](const QString& fPath, qsizetype fNumber) { return progress.Step(fPath, fNumber); });
    }
    // Disc folders are among them.
    ShowSkipped(&oFrame, leftOut, tr("These folders and files were left as they were:"));
    ShowBoxSet(form.RootPath(), formats);
}

// Replaces the stored scan folders for good. When they cannot be stored there is no scan, because
// it would read the former folders.
void TGridFileCommands::ShowBoxSet(const QString& fRoot, const QStringList& fFormats)
{
    if (SetScanFolders({fRoot}, false))
        PopulateGrid(true, fFormats);
}

// Empty when the file is gone, while LastLib keeps its text, so that UpdateLibrary can still name
// the missing file.
QString TGridFileCommands::LibraryFile() const
{
    return QFileInfo(oSettings.LastLib).isFile() ? oSettings.LastLib : QString();
}

// The choice holds for this run even when the settings cannot be saved, because LastLib is set
// first. The result speaks only of the settings file.
bool TGridFileCommands::StoreLibrary(const QString& fLibrary)
{
    oSettings.LastLib = fLibrary;
    TXMLIO settings;
    // The chain stops at the first failure, so a file that could not be loaded is not saved over.
    // Loading first also keeps its other settings.
    const bool stored = settings.LoadFile() && settings.SetOrCreateWithParents("lib", fLibrary) && settings.SaveFile();
    if (!stored)
        ShowErrorBox(settings.Filename() + '\n' + TDMTrans::strgsCannotSaveSettings());
    SaveProgramLibrary(TLabelsProgram::Tagger, fLibrary);
    return stored;
}

void TGridFileCommands::SetLib()
{
    // A dialog left without a choice gives an empty name, and the library in use stays.
    const QString library = SelectLibraryFile(&oFrame, oSettings.LastLib);
    if (!library.isEmpty() && QFileInfo(library).isFile())
        StoreLibrary(library);
}

void TGridFileCommands::CreateLibrary()
{
    if (const QString library = CreateLibraryFile(&oFrame, oDM.LibDBobj); !library.isEmpty())
        StoreLibrary(library);
}

bool TGridFileCommands::UpdateLibrary(bool fAskForFile, bool fConfirmed)
{
    // When another program started the editor, the dialog is left out even if fAskForFile is set.
    // A library picked here serves this one update and is not stored as the editor's own.
    const bool chosenNow = !WasCalled && fAskForFile;
    const QString library = chosenNow ? SelectLibraryFile(&oFrame, oSettings.LastLib) : LibraryFile();
    if (library.isEmpty() || !QFileInfo(library).isFile()) {
        // A dialog left without a choice needs no answer; a library that was given and is gone does.
        if (!chosenNow)
            ShowInformationBox(tr("There is no library to update.") + '\n' +
                               (oSettings.LastLib.isEmpty()
                                    ? tr("No library was given to the tag editor.")
                                    : oSettings.LastLib + '\n' + tr("The file does not exist.")));
        return false;
    }
    if (!fConfirmed && AskQuestion(tr("You are going to update the library") + '\n' + library) != mrYes)
        return false;
    QStringList files;
    for (const TTrackRow& row : oFrame.Table.Rows()) {
        // Rows marked as failed are left out of the update.
        if (!row.Failed)
            files.append(row.FilePath);
    }
    // The old paths are dropped only after a successful update. After a failed or cancelled one
    // they wait for the next try.
    const bool updated = AddFilesToLibrary(&oFrame, oDM.LibDBobj, library, files, oMovedAway);
    if (updated)
        oMovedAway.clear();
    // A later update that fails does not take back an earlier success; only NoteMoves does.
    WasActualized = WasActualized || updated;
    return updated;
}

void TGridFileCommands::NoteMoves(const QList<std::pair<QString, QString>>& fMoves)
{
    // The list only grows until an update succeeds. A file moved from A to B and then to C leaves
    // both A and B in it.
    for (const auto& [source, target] : fMoves)
        oMovedAway << source;
    // The library no longer matches the files.
    WasActualized = WasActualized && fMoves.isEmpty();
}

bool TGridFileCommands::AskEmbedCover() const
{
    // A settled preference answers at once; the question comes only for the remaining mode.
    switch (oSettings.EmbedCoverMode) {
    case etnever:
        return false;
    case etallways:
        return true;
    default:
        return AskQuestion(tr("Do you want to copy the cover") + '\n' + tr("INSIDE") + '\n' + tr("your audio files?") +
                           "\n\n" + tr("Go to Main menu>Settings>Album covers") + '\n' +
                           tr("to change your preference for handling graphics")) == mrYes;
    }
}

void TGridFileCommands::AskCoverHandling(TAudioDataWrite& fRecord) const
{
    // A record whose picture was not touched, say one with only a new title, brings no question. A
    // new picture name leads to the question about embedding, an emptied one to that about
    // removing.
    if (!fRecord.IsModified(etPictureFileName))
        return;
    if (!fRecord[etPictureFileName].isEmpty())
        fRecord.EmbedCover = AskEmbedCover();
    else
        fRecord.RemoveCover = AskQuestion(tr("Do you want to remove the cover") + '\n' + tr("embedded INSIDE") + '\n' +
                                          tr("your audio files if any?")) == mrYes;
}

void TGridFileCommands::SetCDCoverToSelectedFiles(const QString& fCoverFile)
{
    // The selection is checked last, so only for a picture that exists.
    if (fCoverFile.isEmpty() || !QFileInfo(fCoverFile).isFile() || !oFrame.CheckSelection())
        return;
    // Asked once before the run, so that one answer holds for all the selected files.
    const bool embed = AskEmbedCover();
    oFrame.RunOnSelection(tr("Save covers"), [&](TAudioDataWrite& fRecord) {
        fRecord.Modify(etPictureFileName, fCoverFile);
        fRecord.EmbedCover = embed;
    });
}

} // namespace quorlin
