// The commands that fill and maintain the content of the connected library.
#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "foundation/UPrograms.h"
#include "foundation/UQuorlinUtils.h"
#include "foundation/UXMLClassicClass.h"
#include "foundation/ui/UMemoForms.h"
#include "foundation/ui/UQuorlinMessages.h"
#include "foundation/ui/UScanFilesForLibraryForm.h"
#include "libmanager/UCleanReconciliatorClass.h"
#include "libmanager/UErrorRows.h"
#include "libmanager/ui/UAllDataFrame.h"
#include "libmanager/ui/ULibManDialogs.h"
#include "libmanager/ui/ULoopInteruptionFrame.h"
#include "libmanager/ui/UMainLibMgrForm.h"
#include "libmanager/ui/UOperationLogs.h"
#include "libmanager/ui/UQCleanReconciliatorForm.h"
#include "library/UIOKeeperClass.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UProcesses.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "reference/ui/UAudioDataItemsCheckForm.h"
#include "reference/ui/track/UFileSInfoLoopForm.h"
#include "tagio/UAudioFileClass.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTabWidget>

namespace quorlin {

namespace {

/// Commands disabled and the wait cursor while a long operation runs; the log's finish comes last, also on failure.
class TRunningOperation
{
public:
    // The commands go off before Init, because Init handles events and a click waiting in the
    // queue could otherwise start a second operation inside this one.
    TRunningOperation(std::function<void(bool)> fEnable, TLoopInteruptionFrame& fFrame, const QString& fTitle)
        : oEnable(std::move(fEnable)), oFrame(fFrame)
    {
        oEnable(false);
        oFrame.Init(fTitle);
    }
    // The reverse order of the constructor: Kill handles events too, so the commands come back on
    // only after it.
    ~TRunningOperation()
    {
        oFrame.Kill();
        oEnable(true);
    }
    Q_DISABLE_COPY_MOVE(TRunningOperation)

private:
    std::function<void(bool)> oEnable;
    TLoopInteruptionFrame& oFrame;
    // As a member it exists before the constructor's body runs and is destroyed after the
    // destructor's body, so it spans both Init and Kill.
    const TLongOperation oOperation;
};

} // namespace

// Stores the folders of the library's root as the current scan choice and returns the root, which
// callers later compare with what the user picked. Several folders are joined with a bar: "/a|/b"
// is stored as two folders. A failure to store them gives a warning and does not stop the command.
QString TMainLibMgrForm::RememberRootPath()
{
    // Without a root of its own, the folders chosen last time stay offered.
    const QString root = TIOKeeperClass::GetRootPath(LibMan->DBObj());
    if (!root.isEmpty() && !StoreScanHandOff(SplitToList(root, "|")))
        ShowWarningBox(TDMTrans::strgsCannotSaveSettings());
    return root;
}

// Replaces the stored root after the user agrees. An empty new root is refused without a question,
// so a scan without folders cannot wipe the old one. False covers a refusal as well as a failed
// write.
bool TMainLibMgrForm::ConfirmRootPath(const QString& fOld, const QString& fNew)
{
    if (fNew.isEmpty() || !ConfirmRootPathChange(fOld, fNew))
        return false;
    return TIOKeeperClass::SetRootPath(LibMan->DBObj(), fNew);
}

// Lets the user choose folders and, once they accept, runs fOperation with fValue and returns its
// result. With an empty fOperation the dialog only chooses, and true means accepted;
// RefreshFolders and ChangeMusicRoot use it that way. False can mean no connection, a cancelled
// dialog or failed work, so callers cannot tell these apart.
bool TMainLibMgrForm::RunScanDialog(bool fValue, const std::function<bool(bool)>& fOperation,
                                    const QString& fDefaultPath)
{
    if (!RequireConnection())
        return false;
    TScanFilesForLibraryForm dialog(this);
    // A given path takes the place of earlier choices and is named in the window title; the
    // portable commands pass the Music folder of the drive this way.
    if (!fDefaultPath.isEmpty()) {
        dialog.ClearChoices();
        dialog.setWindowTitle(dialog.windowTitle() + " (" + fDefaultPath + ')');
        dialog.SetDefaultPath(fDefaultPath);
    } else if (const QString root = TIOKeeperClass::GetRootPath(LibMan->DBObj()); !root.isEmpty()) {
        // Of several root folders the last one is opened: "/a|/b" gives "/b".
        dialog.SetPathOnOpen(root.section('|', -1));
    }
    const bool accepted = dialog.ShowModal() == mrYes;
    // The closed dialog is cleared from the screen before work begins that may keep the thread
    // busy for long.
    PumpEvents();
    repaint();
    if (!accepted)
        return false;
    SetStatus(tr("Scanning files"));
    PumpEvents();
    return fOperation ? fOperation(fValue) : true;
}

// Updates the folders stored by the scan dialog or by StoreScanHandOff. When oWasCalled is set
// nobody is asked and the letter 'I' is used, which RunUpdate treats as not full.
bool TMainLibMgrForm::UpdateChosenFolders(bool fDesktop)
{
    if (!RequireConnection())
        return false;
    if (oWasCalled)
        return RunUpdate('I', fDesktop);
    TYesNoCancelRadioForm form(this, LibMan->LastConnectedDB());
    form.HideCancel();
    if (form.ShowModal() != mrYes)
        return false;
    return RunUpdate(form.GetMethod(), fDesktop);
}

// The common course of updates, imports, removals and builds: the log starts, the view is emptied,
// fWork runs, the view is filled again and the log finishes. The result is true only if fWork
// succeeded and no stop was asked for, even if the stop came in its last moments.
bool TMainLibMgrForm::RunContentOperation(const QString& fTitle, bool fReload, const std::function<bool()>& fWork)
{
    LogStart();
    // The braces end the running state before the view is loaded, so by then the strip is at rest
    // and the commands are enabled.
    bool done = false;
    {
        const TRunningOperation running([this](bool fOn) { EnableCommands(fOn); }, *LoopFrame, fTitle);
        // The view and its datasets are let go first, because the work is about to change the
        // records behind them.
        AllDataFrame->Clear();
        LibMan->DbObjectsCloseAll();
        done = fWork() && !oToStop;
    }
    // Loading is left out while another tab is in front, even if the caller asked for it.
    if (fReload && PCMain->currentWidget() == TabBrowse)
        ViewData();
    LogFinish();
    return done;
}

bool TMainLibMgrForm::RunUpdate(QChar fMethod, bool fDesktop)
{
    PrepareOperation();
    // Only 'F' or 'f' selects the full update; any other letter gives the partial one.
    const bool full = fMethod.toUpper() == 'F';
    return RunContentOperation(acRefreshfolders->text(), fDesktop, [&] {
        // Read from left to right: a failed or stopped scan ends the chain, and compacting follows
        // only when both fDesktop and full are set. A partial update with fDesktop is thus done
        // right after the scan, while after a full one a failed compaction makes the whole result
        // false.
        return LibMan->UpdateScanFolders(full) && !oToStop && (!fDesktop || !full || CompactLibrary(false));
    });
}

bool TMainLibMgrForm::ImportChosenFolders(bool fReload)
{
    if (!RequireConnection())
        return false;
    // The question is skipped when oWasCalled is set, as in the other content commands, so that a
    // run started that way does not wait for an answer.
    if (!oWasCalled && AskQuestion(TDMTrans::strgsLibrary() + " \n" + LibMan->LastConnectedDB() + ' ' +
                                   tr("is going to import folders")) != mrYes)
        return false;
    PrepareOperation();
    return RunContentOperation(acAddSomeFolders->text(), fReload, [this] { return LibMan->ScanFiles2(); });
}

// Takes the records of the chosen folders out of the library. Unlike ImportChosenFolders it does
// not call PrepareOperation; RemoveFolders and PortableFolders do that before they open the
// dialog.
bool TMainLibMgrForm::RemoveChosenFolders(bool fDesktop)
{
    if (!RequireConnection())
        return false;
    if (!oWasCalled && AskQuestion(TDMTrans::strgsLibrary() + " \n" + LibMan->LastConnectedDB() + "\n " +
                                   tr("is going to remove folders from its records.") + '\n' +
                                   tr("We are NOT deleting audio files")) != mrYes)
        return false;
    return RunContentOperation(acRemoveFolders->text(), fDesktop,
                               [this] { return LibMan->DeletefromTitleschosenFolders2(true); });
}

bool TMainLibMgrForm::BuildFromScratch(bool fReload)
{
    if (!RequireConnection())
        return false;
    const QString library = LibMan->LastConnectedDB();
    // A library without titles has nothing to lose: it is filled without a warning.
    const bool holdsTitles = oDM.LibDBobj.RecordsCount("TITLES") > 0;
    if (!oWasCalled && holdsTitles &&
        AskQuestion(tr("This library") + '\n' + library + ' ' + tr("is going to be built from scratch") + '\n' +
                    tr("If you just want to add folders to it, click: Add some folders") + '\n' +
                    tr("If you want to update folders, click: Refresh folders")) != mrYes)
        return false;
    return RunContentOperation(tr("Scanning Disc"), fReload, [&] {
        // fReload decides two things here: whether the view is filled again afterwards, and
        // whether the new library is compacted once the scan has ended without a stop.
        return LibMan->ScanFiles(true, true, false) && !oToStop && (!fReload || CompactLibrary(false));
    });
}

// The common start of the commands that scan; on false the caller must give up. That happens
// without a connection, and also when the user prefers to make a new library. Creating that
// library can lead into PopulateFromScratch by itself, so going on here would scan a second time.
bool TMainLibMgrForm::StartScanCommand()
{
    PrepareOperation();
    if (!RequireConnection())
        return false;
    // The default library is for trying out: the user is offered to make one of their own instead.
    if (AskLeaveDefaultLibrary()) {
        acCreateNewyLibExecute();
        return false;
    }
    return true;
}

void TMainLibMgrForm::PopulateFromScratch()
{
    if (!StartScanCommand())
        return;
    // The old root is read before the dialog opens, so that ConfirmRootPath can set it against the
    // new choice.
    const QString root = RememberRootPath();
    if (RunScanDialog(true, [this](bool fReload) { return BuildFromScratch(fReload); })) {
        // The result is not looked at: whoever keeps the old root still keeps the records that
        // were just scanned.
        ConfirmRootPath(root, ReadScanPaths().join('|'));
        LibMan->CheckForDuplicateCodes();
    }
    if (!oWasCalled && AskQuestion(tr("Do you want to play the current library?")) == mrYes)
        PlayLibrary();
}

void TMainLibMgrForm::AddSomeFolders()
{
    // The reference stands for the setting itself, not a copy, so the condition tests the same
    // variable that the tip is given.
    if (bool& showTip = Settings<TQuorlinSettingsLibMan>().ShowDragMessage)
        ShowAddFoldersTip(this, showTip);
    if (!StartScanCommand())
        return;
    if (RunScanDialog(true, [this](bool fReload) { return ImportChosenFolders(fReload); })) {
        CheckDuplicates();
        ViewData();
    }
}

void TMainLibMgrForm::RefreshFolders()
{
    if (!StartScanCommand())
        return;
    // The dialog only picks the folders here; UpdateChosenFolders then asks for the method.
    // Cancelling either one leaves the view as it was.
    if (RunScanDialog(true, {}) && UpdateChosenFolders(true)) {
        CheckDuplicates();
        ViewData();
    }
}

void TMainLibMgrForm::RemoveFolders()
{
    PrepareOperation();
    if (RunScanDialog(true, [this](bool fDesktop) { return RemoveChosenFolders(fDesktop); }))
        ViewData();
}

// Works in two steps. SynchLib compares files and library for the chosen folders while
// RunScanDialog is still running, and if it sets NeedToRefresh, UpdateChosenFolders then updates
// the folders that differ. The log, the strip and the disabled commands span both steps and the
// messages after them.
void TMainLibMgrForm::Synchronize()
{
    if (!RequireConnection())
        return;
    PrepareOperation();
    LogStart();
    EnableCommands(false);
    LoopFrame->Init(tr("Scanning audio files"));
    LibMan->ClearErrStream(); // a report is only that of this synchronisation
    const QString root = RememberRootPath();
    // Runs on every way out from here on, so a cancelled dialog or a refused update also clears
    // NeedToRefresh and gives the commands back. It comes after the last message box has been
    // closed.
    const auto finish = qScopeGuard([this] {
        LibMan->NeedToRefresh = false;
        LoopFrame->Kill();
        LogFinish();
        EnableCommands(true);
    });
    // The synchronisation hands the folders that it found changed to the update, in place of those the user chose.
    QString chosen;
    // The choice is read before SynchLib runs, because afterwards ReadScanPaths would return the
    // folders that SynchLib put there.
    const bool accepted = RunScanDialog(true, [this, &chosen](bool) {
        chosen = ReadScanPaths().join('|');
        return LibMan->SynchLib();
    });
    // Taken before the update, so that nothing the update writes can get into the report of the
    // comparison.
    const QString report = LibMan->StreamText();
    if (accepted) {
        const bool updated = LibMan->NeedToRefresh && UpdateChosenFolders(true);
        // Nothing to refresh counts as success, as does a finished update; both show the report
        // or, if it is empty, the message that all is in step. What remains is an update that was
        // needed but was declined, stopped or failed.
        if (!LibMan->NeedToRefresh || updated) {
            if (!report.isEmpty())
                TMemoDisplayForm::ShowMessage(this, report);
            else
                ShowInformationBox(tr("Audio files and library are synchronized"));
        } else {
            ShowInformationBox(TDMTrans::strgsCanceled());
        }
        // The joined texts are compared, so the root is offered for change only when the choice
        // differs from it as text.
        if (!chosen.isEmpty() && chosen != root)
            ConfirmRootPath(root, chosen);
    } else if (!report.isEmpty()) {
        TMemoDisplayForm::ShowMessage(this, report);
    }
}

void TMainLibMgrForm::CrossIndexLibrary()
{
    PrepareOperation();
    if (!RequireConnection(tr("You have to be connected to a library to cross index it."),
                           tr("Please select a library")))
        return;
    qint64 checks = 0x1FFF;
    const TAudioDataItemsCheckForm::TPicked kinds = TAudioDataItemsCheckForm::ReIndexLibColumnsChoices(this, checks);
    // No value means that the dialog was cancelled, and nothing has been started that would need
    // to be undone.
    if (!kinds)
        return;
    LogStart();
    {
        const TRunningOperation running([this](bool fOn) { EnableCommands(fOn); }, *LoopFrame, acCrossIndex->text());
        LibMan->DbObjectsCloseAll();
        // A run that the user stopped also returns false, but it is not entered as an error.
        if (!LibMan->ReCrossIndexLibrary(*kinds) && !oToStop)
            AddError({LibMan->LastConnectedDB(), tr("The library could not be cross indexed"),
                      LibMan->DBObj().Connection().LastError()});
        PumpEvents();
    }
    // Asked after the braces, when the strip is at rest, but before LogFinish, so the entries of
    // the compaction belong to the same log.
    if (AskQuestion(tr("Do you want to compact the library?")) == mrYes)
        CompactLibrary(false);
    LogFinish();
}

void TMainLibMgrForm::ScanEmptyTags()
{
    PrepareOperation();
    if (!RequireConnection(tr("You have to be connected to a library to cross index it."),
                           tr("Please select a library")))
        return;
    const TAudioDataItemsCheckForm::TPicked kinds = TAudioDataItemsCheckForm::ReIndexLibColumnsChoices(
        this, aLastCheckMetadata, tr("Check for missing metadata on fields"));
    if (!kinds)
        return;
    LogStart();
    {
        const TRunningOperation running([this](bool fOn) { EnableCommands(fOn); }, *LoopFrame, acScanEmptyTags->text());
        LibMan->CheckMissingMetadata(*kinds);
        PumpEvents();
    }
    LogFinish();
}

void TMainLibMgrForm::CheckDuplicates()
{
    if (!RequireConnection())
        return;
    // Whatever the checks leave on the strip is cleared on each way out, unless a long operation
    // is still using it.
    const auto rest = qScopeGuard([this] { RestStripUnlessBusy(); });
    const QStringList duplicates = LibMan->CheckForDuplicates();
    if (duplicates.isEmpty()) {
        if (!oWasCalled)
            ShowInformationBox(tr("No duplicate files"));
    } else {
        if (!oWasCalled)
            TMemoMessageForm::ShowMessage(tr("WARNING") + "! " + tr("Duplicate files"), duplicates, this);
        // Lines that cannot be read as a file entry appear in the message but get no row. The rows
        // are added even when oWasCalled suppresses the message boxes, and FixDuplicates later
        // works from them.
        for (const QString& line : duplicates) {
            if (const std::optional<TErrorEntry> row = DuplicateErrorEntry(line))
                AddError(*row);
        }
        PCMain->setCurrentWidget(TabErrors);
    }
    LibMan->CheckForDuplicateCodes();
}

// Takes the folders from the rows now in the error grid instead of searching again. They replace
// the scan choice, are updated like folders picked by hand, and a new check then shows what is
// left.
void TMainLibMgrForm::FixDuplicates()
{
    const QStringList folders = FoldersOfDuplicates(GridError->Rows());
    if (folders.isEmpty()) {
        ShowInformationBox(tr("No duplicate files"));
        return;
    }
    if (!RequireConnection() || !StoreScanHandOff(folders))
        return;
    if (UpdateChosenFolders(true))
        CheckDuplicates();
}

void TMainLibMgrForm::HandToTagger(const QStringList& fFolders)
{
    if (bool& showTip = Settings<TQuorlinSettingsLibMan>().ShowRefreshLibMessage)
        ShowTaggerNotice(this, showTip);
    // The tagger learns the folders and the library from these settings, so it is not started when
    // they could not be written.
    if (WriteTaggerScanSettings(ProductName, fFolders, LibMan->LastConnectedDB()))
        StartTaggerRefresh();
}

void TMainLibMgrForm::ErrorsToTagger()
{
    const QStringList folders = FoldersOfErrorRows(GridError->SelectedRows());
    if (folders.isEmpty()) {
        ShowInformationBox(tr("No errors"));
        return;
    }
    HandToTagger(folders);
}

void TMainLibMgrForm::OpenErrorFolder()
{
    const std::optional<TErrorEntry> row = GridError->FocusedRow();
    if (!row) {
        ShowInformationBox(tr("No errors"));
        return;
    }
    // The row of a duplicate holds the plain path of the file, while in other rows the path first
    // has to be taken out of the text.
    const QString file = row->Value == DuplicateFileValue ? row->File : AudioFileOfErrorRow(row->File);
    OpenFolderIfExists(ExtractFilePath(file));
}

void TMainLibMgrForm::ErrorDetails()
{
    const std::optional<TErrorEntry> row = GridError->FocusedRow();
    if (!row) {
        ShowInformationBox(tr("No errors"));
        return;
    }
    // A problem of the library or of a statement names no audio file: its details are its own texts.
    const QString file = AudioFileOfErrorRow(row->File);
    if (file.isEmpty() || !TAudioFile::IsDefined(file) || !QFileInfo::exists(file)) {
        // Texts without a visible character are dropped, so a row with an empty value gives two
        // lines and no blank third one.
        TMemoMessageForm::ShowMessage(
            tr("Details"),
            QStringList{row->Message, row->File, row->Value}.filter(QRegularExpression("\\S")).join('\n'), this);
        return;
    }
    TFileSInfoLoopForm::ShowFileDetails(this, file);
}

void TMainLibMgrForm::SaveErrorLog()
{
    const QList<TErrorEntry> rows = GridError->Rows();
    if (rows.isEmpty()) {
        ShowInformationBox(tr("No errors"));
        return;
    }
    const QString file = QFileDialog::getSaveFileName(this, tr("Save log"), DocumentsFolderPath() + "QuorlinErrors.txt",
                                                      tr("Text files") + " (*.txt)");
    if (file.isEmpty())
        return;
    TReplacingFile target(file);
    // Commit is reached only after a complete write, and either failure ends in the same message
    // with the file's own error text.
    if (!target.Write(ErrorLogText(rows)) || !target.Commit())
        ShowErrorBox(tr("Cannot write %1").arg(file) + "\n\n" + target.Error());
}

void TMainLibMgrForm::UpdateCovers()
{
    PrepareOperation();
    if (AskQuestion(tr("Refreshing the path of your albums graphic covers") + '\n' + TDMTrans::strgsSure()) != mrYes ||
        !RequireConnection())
        return;
    LogStart();
    {
        const TRunningOperation running([this](bool fOn) { EnableCommands(fOn); }, *LoopFrame, acUpdateCovers->text());
        // False is the ordinary form of this call; the portable commands pass true.
        if (!LibMan->UpdateCovers(false) && !oToStop)
            AddError({LibMan->LastConnectedDB(), tr("Some covers could not be updated"), {}});
    }
    LogFinish();
}

void TMainLibMgrForm::EmbedCovers()
{
    PrepareOperation();
    if (AskQuestion(tr("Embedding your albums graphic covers inside the audio files") + '\n' +
                    tr("It might take a few minutes depending of the size of your library") + '\n' +
                    tr("because some audio files might have to be re-written") + '\n' + TDMTrans::strgsSure()) !=
            mrYes ||
        !RequireConnection())
        return;
    LogStart();
    {
        const TRunningOperation running([this](bool fOn) { EnableCommands(fOn); }, *LoopFrame, acEmbedCovers->text());
        LoopFrame->SetCounterText(TDMTrans::strgsPatience() + ": " + tr("Prepare to embed covers"));
        if (!LibMan->EmbedCovers() && !oToStop)
            AddError({LibMan->LastConnectedDB(), tr("Some covers could not be embedded"), {}});
        LoopFrame->SetCounterText(tr("Embedding covers") + ": " + TDMTrans::strgsDone());
    }
    LogFinish();
}

// Changes only the stored root: the dialog picks the folders, no scan follows, and choosing them
// counts as consent, so ConfirmRootPath is not asked.
void TMainLibMgrForm::ChangeMusicRoot()
{
    if (!RequireConnection())
        return;
    RememberRootPath();
    if (!RunScanDialog(true, {}))
        return;
    if (TIOKeeperClass::SetRootPath(LibMan->DBObj(), ReadScanPaths().join('|')))
        ShowInformationBox(TDMTrans::strgsSaved());
}

// Compares the names in the library with a reference database and offers a list and the tagger for
// those that do not match. A letter that stands for no kind ends the command without a message.
void TMainLibMgrForm::MatchNames(QChar fKind)
{
    if (!RequireConnection())
        return;
    const std::optional<TCleanReconciliator::TKind> kind = TCleanReconciliator::KindFromLetter(fKind);
    if (!kind)
        return;
    PrepareOperation();
    AddLog({QDateTime::currentDateTime(), tr("Process"), tr("Begin"), 6});
    TCleanReconciliator reconciliator(LibMan->DBObj());
    // One button of this group and one of RGFlavor must be checked, because the value is read
    // straight from the checked button.
    reconciliator.ArtistFormat = RGArtistFormat->checkedButton()->property("value").toString();
    reconciliator.ToStopPtr = &oToStop;
    // Display handles events on each report, so a click on Cancel can raise oToStop, which the
    // reconciliator sees through ToStopPtr.
    reconciliator.CB_Progress = [this](const QString& fName, qint64 fRow) { LoopFrame->Display(fName, fRow); };
    LoopFrame->Init(kind == TCleanReconciliator::TKind::Composers ? acMatchComposers->text()
                                                                  : acMatchAlbumArtists->text());
    const auto finish = qScopeGuard([this] {
        LoopFrame->Kill();
        AddLog({QDateTime::currentDateTime(), tr("Process"), tr("Finished"), 6});
    });
    const QString reference = ProgramDataFolder() + RGFlavor->checkedButton()->property("value").toString();
    // A reference database that cannot be set gives -1 too, so one test below covers it together
    // with the negative result of CheckNames. Zero means that the comparison ran and found
    // nothing.
    const int count = reconciliator.SetRefDBPath(reference) ? reconciliator.CheckNames(*kind) : -1;
    if (count < 0) {
        ShowErrorBox(tr("Some problems or procedure cancelled"));
        return;
    }
    if (count == 0) {
        ShowErrorBox(tr("No mismatch found between Quorlin Clean and your library"));
        return;
    }
    TQCleanReconciliatorForm report(this, count, *kind);
    report.ShowModal();
    if (report.CBLookAtList->isChecked())
        ShellOpen(TCleanReconciliator::ListFile(*kind));
    if (report.CBInvokeTagger->isChecked()) {
        // Without a value, or with an empty list, there is nothing to hand over and the tagger is
        // not started.
        if (const std::optional<QStringList> folders = reconciliator.FoldersOfMissingNames(*kind);
            folders && !folders->isEmpty())
            HandToTagger(*folders);
    }
}

void TMainLibMgrForm::ViewData()
{
    // The hint and the data view take turns: exactly one of them is set visible, depending on the
    // connection.
    oBrowseHint->setVisible(!LibMan->Connected());
    AllDataFrame->setVisible(LibMan->Connected());
    if (!LibMan->Connected())
        return;
    AllDataFrame->CustomCaptions();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    AllDataFrame->LoadAll();
    QApplication::restoreOverrideCursor();
    ShowFileCount();
}

void TMainLibMgrForm::ShowFileCount()
{
    SetStatus(QString::number(LibMan->Titles().CountRecords()) + ' ' + TDMTrans::strgsFiles().toLower());
}

} // namespace quorlin
