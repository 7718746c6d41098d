// The commands that act on library files as a whole.
#include "foundation/UDMTrans.h"
#include "foundation/UIniFileClass.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UQuorlinSettingsClass.h"
#include "foundation/ui/UHTMLMessageForm.h"
#include "foundation/ui/UMemoForms.h"
#include "libmanager/ui/UAllDataFrame.h"
#include "libmanager/ui/UFavoritesFrame.h"
#include "libmanager/ui/UFoldersTreeForm.h"
#include "libmanager/ui/ULibManDialogs.h"
#include "libmanager/ui/ULoopInteruptionFrame.h"
#include "libmanager/ui/UMainLibMgrForm.h"
#include "library/UFTSLiteClass.h"
#include "library/UIOKeeperClass.h"
#include "library/upgrade/UAppUpgraderClass.h"
#include "platform/dataset/firebird/UFirebirdSetup.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UProcesses.h"
#include "platform/desktop/UProgramMessages.h"
#include "reference/ui/format/UCompositioMappingForm.h"
#include "tagio/UCustomLabels.h"
#include "tagio/ui/UCustomLabelsForm.h"
#include "tagio/ui/UTagMappingForm.h"

#include <QFileDialog>
#include <QTabWidget>

#include <filesystem>

namespace quorlin {

namespace {

/// Two names of one file, by its inode: a link, or another spelling of its path.
bool IsSameFile(const QString& fLeft, const QString& fRight)
{
    // This overload reports trouble through the error code instead of throwing. A path that cannot
    // be examined, such as a target that does not exist yet, therefore counts as a different file.
    std::error_code error;
    return std::filesystem::equivalent(fLeft.toStdString(), fRight.toStdString(), error) && !error;
}

/// The file and its full-text index; an index that the source lacks is not left beside the target either.
bool CopyLibraryFile(const QString& fSource, const QString& fTarget)
{
    // The library goes first: if it cannot be copied, the index beside the target is left as it
    // was.
    if (!CopyFileByStream(fSource, fTarget))
        return false;
    const QString sourceIndex = TFTSLite::FileNameFor(fSource);
    const QString targetIndex = TFTSLite::FileNameFor(fTarget);
    if (QFile::exists(sourceIndex))
        return CopyFileByStream(sourceIndex, targetIndex);
    // Having no index on either side is a success; only an old one that cannot be removed makes
    // the copy fail.
    return !QFile::exists(targetIndex) || QFile::remove(targetIndex);
}

/// The labels of the model library, given to the new one.
bool CopyCustomLabelsSection(const QString& fModel, const QString& fLibrary)
{
    const QString from = LabelsSectionOf(fModel);
    const QString to = LabelsSectionOf(fLibrary);
    TIniFile labels(CustomLabelsFileName());
    // Having nothing to copy is a success as well: no model, a model that shares its section with
    // the new library, or a section that is missing or empty. False is left for a file that could
    // not be saved.
    if (fModel.isEmpty() || from.compare(to, Qt::CaseInsensitive) == 0 || !labels.SectionExists(from) ||
        labels.Keys(from).isEmpty())
        return true;
    WriteCustomLabelsSection(labels, to, ReadCustomLabelsSection(labels, from));
    return labels.UpdateFile();
}

} // namespace

// Connects and then brings the window into line with the result. The labels and the shown state
// are renewed after a failure too, since they have to match whatever connection there is now. The
// old view is emptied only on success.
bool TMainLibMgrForm::ConnectLibrary(const QString& fFile)
{
    const bool connected = LibMan->ConnectToLib(fFile);
    if (connected) {
        PrepareOperation();
        CloseLibraryView();
    }
    LoadCustomLabels();
    ShowConnectionState();
    return connected;
}

void TMainLibMgrForm::CloseLibraryView()
{
    AllDataFrame->Clear();
    LibMan->DbObjectsCloseAll();
    RestStripUnlessBusy(); // closing reports its steps
}

void TMainLibMgrForm::RestStripUnlessBusy()
{
    // Kill during a running operation would take away its title, its wait cursor and its Cancel
    // button.
    if (!TLongOperation::IsRunning())
        LoopFrame->Kill();
}

// Goes from the outside in: first the view and its datasets, then the full-text index, then the
// library they belong to. The label captions are reset last, as they came from that library.
void TMainLibMgrForm::Disconnect()
{
    CloseLibraryView();
    LibMan->FTS().LiteDM().DisConnect();
    LibMan->DBObj().DisConnect();
    ShowConnectionState();
    ResetCustomLabelCaptions();
}

void TMainLibMgrForm::acConnectExecute()
{
    PrepareOperation();
    const QString folder =
        LibMan->LastConnectedDB().isEmpty() ? MyMusicFolder() : ExtractFilePath(LibMan->LastConnectedDB());
    const QString file = QFileDialog::getOpenFileName(this, acConnect->text(), folder, LibraryDialogFilter());
    if (file.isEmpty())
        SetStatus(tr("No library selected"));
    else
        ConnectLibrary(file);
}

// Tells whether fFile may be written. A free name needs no question; an existing file needs the
// user's consent and must not be held by anyone. The form may be disconnected afterwards, if the
// file was its own library, so a caller that wants to return to it has to note its name first.
bool TMainLibMgrForm::ConfirmOverwrite(const QString& fFile)
{
    if (!QFile::exists(fFile))
        return true;
    if (AskQuestion(fFile + "\r\n" + (TDMTrans::strgsExist() + ", " + tr("Do you want to overwrite it?")).toLower()) !=
        mrYes) {
        SetStatus(tr("No library created"));
        return false;
    }
    if (LibMan->Connected())
        LibMan->SendEventClose(fFile);
    // The form's own connection to this file has to go before the exclusive claim is tried.
    // Comparing the files instead of the names also catches a link to the connected library.
    if (LibMan->Connected() && IsSameFile(LibMan->LastConnectedDB(), fFile))
        Disconnect();
    // The file itself is replaced only by a complete copy, which also refuses one that another program holds.
    if (TDatabaseClaim(fFile, TDatabaseClaim::TKind::Exclusive).IsRefused()) {
        ShowInformationBox(tr("Cannot delete") + ' ' + fFile);
        return false;
    }
    return true;
}

// Makes the file and connects to it. Declining the connection still returns true, because the
// library exists; a connection that fails returns false although the file was made.
bool TMainLibMgrForm::CreateFromTemplate(const QString& fFile, bool fAskConnect)
{
    if (!LibMan->CopyLibFromTemplate(fFile)) {
        ShowErrorBox(tr("The library could not be created:") + '\n' + fFile);
        SetStatus(tr("No library created"));
        return false;
    }
    StatusLibrary->setText(fFile + ' ' + tr("library created"));
    if (fAskConnect && AskQuestion(tr("Do you want to connect to") + '\n' + fFile + '?') != mrYes) {
        SetStatus(tr("No library selected"));
        return true;
    }
    return ConnectLibrary(fFile);
}

// Makes a library from the template, gives it the labels of fModel and enters it among the
// favourites. The favourites are touched only if fConnect is set and the connection stands; before
// that point true just means that the file was created.
bool TMainLibMgrForm::CreateLibrary(const QString& fFile, const QString& fDisplayName, const QString& fModel,
                                    bool fConnect, const QString& fPlaceholderFavourite)
{
    // Noted before ConfirmOverwrite, which may disconnect this very library.
    const QString previous = LibMan->Connected() ? LibMan->LastConnectedDB() : QString();
    if (!ConfirmOverwrite(fFile))
        return false;
    // With false there is no question, and the new library is connected at once.
    if (!CreateFromTemplate(fFile, false)) {
        // The library that the overwrite let go is whole still, and is connected again.
        if (!previous.isEmpty() && !LibMan->Connected())
            ConnectLibrary(previous);
        return false;
    }
    if (!CopyCustomLabelsSection(fModel, fFile))
        ShowWarningBox(TDMTrans::strgsCannotSaveSettings() + '\n' + CustomLabelsFileName());
    if (!fConnect || !LibMan->Connected())
        return true;
    // ConnectLibrary loaded the labels before those of the model were copied, so they are read
    // again.
    LoadCustomLabels();
    // The placeholder is moved only while its own file is missing. If the user kept the proposed
    // path, that file exists by now and the favourite already points to it.
    if (!fPlaceholderFavourite.isEmpty() && !QFile::exists(fPlaceholderFavourite))
        Favorites->Repoint(fPlaceholderFavourite, fFile);
    // A library made anew where a favourite points already keeps that favourite, without a word, under the name
    // that was typed for it.
    if (Favorites->PictureOf(fFile) >= 0) {
        if (!fDisplayName.isEmpty())
            Favorites->Rename(fFile, fDisplayName);
        Favorites->Connect(fFile);
    } else if (fDisplayName.isEmpty() || !Favorites->AppendAndShowConnected(fDisplayName, fFile)) {
        Favorites->Connect(fFile);
    }
    // Kept at once, so that the name survives a program that does not end as it should.
    if (!Favorites->SaveFavorites(ProductName))
        ShowWarningBox(tr("The favorite libraries could not be saved"));
    return true;
}

void TMainLibMgrForm::acCreateNewyLibExecute()
{
    PrepareOperation();
    // Until the library of the default favourite is made, a new library is proposed as that one.
    TNameFileForm::TInput proposal;
    const QString defaultLibrary = oDM.LibDBobj.DefaultDatabaseFileName;
    // proposal stays empty if the default library exists or no favourite points to it.
    // CreateLibrary then gets an empty placeholder and leaves the other favourites alone.
    if (!QFile::exists(defaultLibrary)) {
        for (const TFavoriteRec& favourite : Favorites->Favorites()) {
            if (favourite.Path == defaultLibrary)
                proposal = {{}, favourite.Path, favourite.Name};
        }
    }
    const std::optional<TNameFileForm::TInput> input =
        TNameFileForm::UserInput(this, tr("Create a new library"), true, proposal);
    // CreateLibrary can return true without a connection, and importing music needs one, so both
    // are tested.
    if (!input || !CreateLibrary(input->File, input->Name, input->Model, true, proposal.File) || !LibMan->Connected())
        return;
    if (ShowCreationNotice(input->File, input->Name))
        PopulateFromScratch();
}

// Reports the new library and returns true if the user wants to import music now. With oWasCalled
// set there is no notice and the answer is no.
bool TMainLibMgrForm::ShowCreationNotice(const QString& fFile, const QString& fDisplayName)
{
    if (oWasCalled)
        return false;
    THTMLMessageQuestion notice(this);
    notice.SetWidth(550);
    notice.ButtNo->setText(TDMTrans::strgsCancel());
    notice.AddHeading(tr("Library created successfully"));
    // The notice is HTML, so names are escaped: a library called "R&B" would otherwise be read as
    // markup.
    if (!fDisplayName.isEmpty())
        notice.Add("<i>" + tr("Library display name") + ": </i>" + fDisplayName.toHtmlEscaped() + "<br>");
    notice.Add("<i>" + tr("File name") + ": </i>" + ExtractFileName(fFile).toHtmlEscaped() + "<br>");
    notice.Add("<i>" + tr("In folder") + ": </i>" + ExtractFilePath(fFile).toHtmlEscaped() + "<br><br>");
    notice.Add(tr("If you want to import your music") + " <b>" + tr("now") + "</b> " + tr("in this library, click") +
               " <b>" + TDMTrans::strgsYes() + "</b><br>");
    notice.AddPost(tr("Otherwise, click") + " <b>" + TDMTrans::strgsCancel() + "</b>");
    return notice.ShowModal() == mrYes;
}

// Warns before a scan fills the library that comes with the program, and returns true if the user
// would rather create one. The test looks for the file name anywhere in the path and in exactly
// this case.
bool TMainLibMgrForm::AskLeaveDefaultLibrary()
{
    auto& settings = Settings<TQuorlinSettingsLibMan>();
    if (settings.UseDefaultLibary || oWasCalled || !LibMan->LastConnectedDB().contains("QUORLINDEFAULT.FDB"))
        return false;
    THTMLMessageQuestion notice(this);
    notice.SetWidth(550);
    notice.ButtNo->setText(TDMTrans::strgsNo());
    notice.AddHeading(TDMTrans::strgsWarning() + '!');
    notice.Add(tr("You are connected to the default library: QUORLINDEFAULT.FDB") + "<br>");
    notice.Add(tr("Given that Quorlin is a multi-library system,") + "<br>");
    notice.Add(tr("you should create your own set of libraries depending on the major styles of music,") + "<br>");
    notice.Add(tr(" such as ") + "<i>" + tr("Classical, Jazz, Rock, World, Pop") + "</i>" + tr(" etc...") + "<br><br>");
    notice.AddPost("<b>" + tr("Do you want to create a new library?") + "</b>");
    bool askAgain = true;
    const bool create = notice.ShowModal(askAgain) == mrYes;
    settings.UseDefaultLibary = !askAgain;
    return create;
}

// Closes everything that uses the library, compacts it and opens the view again if its tab is in
// front. It starts no log and leaves the strip to the caller, because it also serves as the last
// step of updates, builds and path changes.
bool TMainLibMgrForm::CompactLibrary(bool fReloadViewFirst)
{
    const QString library = LibMan->LastConnectedDB();
    AddLog({QDateTime::currentDateTime(), tr("Compacting") + ' ' + library, tr("Start"), 3});
    if (fReloadViewFirst)
        ViewData();
    AllDataFrame->Clear();
    LibMan->DbObjectsCloseAll();
    // The player keeps the library open, and would hold the file that is restored over it.
    SendToPlayer("Disconnect");
    // The result is kept for later, since the player has to be told to reconnect after a failure
    // as well.
    const bool compacted = LibMan->CompactDB();
    SendToPlayer("ReConnect");
    if (compacted) {
        AddLog({QDateTime::currentDateTime(), tr("Library compacting: completed!") + ' ' + library,
                TDMTrans::strgsDone(), 4});
        if (PCMain->currentWidget() == TabBrowse)
            ViewData();
    } else {
        AddLog({QDateTime::currentDateTime(), tr("Could not restore the library") + ' ' + library,
                TDMTrans::strgsFailure(), 4});
    }
    AddLog({QDateTime::currentDateTime(), tr("Compacting") + ' ' + library,
            compacted ? TDMTrans::strgsDone() : TDMTrans::strgsFailure(), 4});
    // The connection state is shown afresh on both outcomes, because compacting works on the
    // connected file itself.
    ShowConnectionState();
    return compacted;
}

void TMainLibMgrForm::acCompactExecute()
{
    PrepareOperation();
    if (!RequireConnection(tr("You have to be connected to a library to compact it"), tr("Please select a library")))
        return;
    LogStart();
    // The commands are off before Init and come back on after Kill, because both handle events and
    // could let a waiting click start another command.
    EnableCommands(false);
    LoopFrame->Init(acCompact->text());
    CompactLibrary(false);
    LoopFrame->Kill();
    EnableCommands(true);
    LogFinish();
}

void TMainLibMgrForm::acEmptyLibExecute()
{
    if (!RequireConnection())
        return;
    // The name is kept for the error row, so the row names the library that the user was asked
    // about.
    const QString library = LibMan->LastConnectedDB();
    if (AskQuestion(TDMTrans::strgsWarning() + "! " + tr("This library") + '\n' + library + '\n' +
                    tr("is going to be cleared (emptied)") + '\n' + tr("We are NOT deleting your audio files") + '\n' +
                    tr("You will have to re-scan some folders to populate this library")) != mrYes)
        return;
    PrepareOperation();
    LogStart();
    AllDataFrame->Clear();
    LibMan->DbObjectsCloseAll();
    if (!LibMan->ClearDataBase())
        AddError({library, tr("The library could not be emptied"), LibMan->DBObj().Connection().LastError()});
    // No Init came before, but the steps above report on the strip; this removes their last text
    // and the enabled Cancel.
    LoopFrame->Kill();
    LogFinish();
}

void TMainLibMgrForm::ClearScreenSettings()
{
    PrepareOperation();
    if (!RequireConnection() ||
        AskQuestion(tr("Your choice of columns,flavor and spacing") + '\n' + tr("for this library will be cleared") +
                    '\n' + TDMTrans::strgsSure()) != mrYes)
        return;
    // The choices are stored in the library itself, which is why a connection is needed to clear
    // them.
    if (TIOKeeperClass::ClearData(LibMan->DBObj()))
        ShowInformationBox(TDMTrans::strgsDone() + '!');
    else
        ShowErrorBox(TDMTrans::strgsFailure() + '\n' + LibMan->DBObj().Connection().LastError());
}

// Replaces one part of the stored paths by another. With a target the library is first copied
// there and the copy is connected and changed, so the original keeps its paths; with an empty
// target the connected library is changed in place. The result tells about the paths alone, not
// about the compaction that follows.
bool TMainLibMgrForm::ChangePaths(const QString& fTarget, const QString& fSearch, const QString& fReplace)
{
    if (!fTarget.isEmpty()) {
        const QString current = LibMan->LastConnectedDB();
        // Tested before ConfirmOverwrite, which would disconnect the library and clear the way for
        // copying the file onto itself.
        if (QFile::exists(fTarget) && IsSameFile(current, fTarget)) {
            ShowErrorBox(fTarget + '\n' + tr("is the connected library itself. Choose another file to copy it to."));
            return false;
        }
        if (!ConfirmOverwrite(fTarget))
            return false;
        // The form and the player both let go of the library before its file is copied, so that
        // neither writes to it meanwhile. The player is called back before the result is looked
        // at.
        Disconnect();
        SendToPlayer("Disconnect");
        const bool copied = CopyLibraryFile(current, fTarget);
        SendToPlayer("ReConnect");
        if (!copied) {
            ShowErrorBox(tr("Cannot copy file from\n%1\nto\n%2").arg(current, fTarget));
            // After a failed copy, or a copy that cannot be connected, the user is returned to the
            // library they came from.
            ConnectLibrary(current);
            return false;
        }
        if (!ConnectLibrary(fTarget)) {
            ConnectLibrary(current);
            return false;
        }
    }
    if (!RequireConnection())
        return false;
    ShowStatusTab();
    LogStart();
    const QString step = tr("Path from") + ' ' + fSearch + ' ' + tr("to") + ' ' + fReplace;
    AddLog({QDateTime::currentDateTime(), step, tr("Start"), 3});
    LoopFrame->Init(acChangePath->text());
    LoopFrame->SetCounterText(TDMTrans::strgsPatience() + ": " + tr("Transforming library paths"));
    const bool changed = LibMan->ChangePathToRelative(fSearch, fReplace);
    LoopFrame->SetCounterText(TDMTrans::strgsDone() + ": " + tr("Transforming library paths"));
    AddLog({QDateTime::currentDateTime(), step, changed ? TDMTrans::strgsDone() : TDMTrans::strgsFailure(), 4});
    if (!changed)
        AddError({LibMan->LastConnectedDB(), tr("The paths could not be changed"),
                  LibMan->DBObj().Connection().LastError()});
    // Runs after a failed change too, and its own failure shows in the log without altering the
    // result.
    CompactLibrary(false);
    LoopFrame->Kill();
    LogFinish();
    return changed;
}

void TMainLibMgrForm::ChangePathExecute()
{
    if (!RequireConnection())
        return;
    auto& settings = Settings<TQuorlinSettingsLibMan>();
    TChangePathForm form(this, settings.ChangePathSources, settings.ChangePathTargets);
    if (form.ShowModal() != mrYes)
        return;
    // New texts go to the front and known ones keep their place: with "b, a" stored, "c" gives "c,
    // b, a", while "a" changes nothing.
    const auto remember = [](QStringList& fHistory, const QString& fText) {
        if (!fHistory.contains(fText))
            fHistory.prepend(fText);
    };
    remember(settings.ChangePathSources, form.SearchText());
    remember(settings.ChangePathTargets, form.ReplaceText());
    // Saved before the long work starts, so the typed paths are kept even if that work fails.
    SaveSettings();
    PrepareOperation();
    ChangePaths(form.CopyDB(), form.SearchText(), form.ReplaceText());
}

void TMainLibMgrForm::ExportLibrary(bool fAlbumsOnly)
{
    if (!RequireConnection())
        return;
    // The proposed name is that of the library with another ending, in the documents folder:
    // "/music/jazz.fdb" becomes "jazz.txt" there.
    const QString file = QFileDialog::getSaveFileName(
        this, tr("Export library to text file"),
        DocumentsFolderPath() + ExtractFileName(ChangeFileExt(LibMan->LastConnectedDB(), ".txt")),
        tr("Text files") + " (*.txt)");
    if (file.isEmpty())
        return;
    if (!fAlbumsOnly)
        PrepareOperation();
    LoopFrame->Init(tr("Export library to text file"));
    const bool written = fAlbumsOnly ? LibMan->DumpDBAlbumsToText(file) : LibMan->DumpDBToText(file);
    LoopFrame->Kill();
    if (written)
        OpenFolderIfExists(ExtractFilePath(file));
}

// Writes the tags held by the library back into the audio files. The candidates come from a new
// scan or from the stored analysis, the user picks among them in the tree, and only then are files
// written. Each question before that point can end the command with the files unchanged.
void TMainLibMgrForm::RecoverMetadata()
{
    if (!RequireConnection())
        return;
    THTMLMessageQuestion question(this, tr("Restore"));
    question.AddHeading(TDMTrans::strgsWarning());
    question.Add(tr("We are going to write the tags stored the library database") + "<br>");
    question.Add("<i>" + LibMan->LastConnectedDB().toHtmlEscaped() + "</i><br><br>");
    question.AddPost(TDMTrans::strgsSure());
    if (question.ShowModal() != mrYes)
        return;

    TFoldersTreeForm tree(this);
    const TModalResult scan = AskQuestion(tr("Scanning disc for missing or more recent audio files?") + "\r\n" +
                                          tr("Click <No> to use previous analysis."));
    bool fromScan = scan == mrYes;
    // Any answer but yes tries the stored analysis first. If it cannot be loaded, the user has to
    // agree to a scan, and fromScan then leads into the same branch as a yes.
    if (!fromScan && !tree.Tree->LoadContent(TFoldersTreeForm::ContentFileName())) {
        if (AskQuestion(tr("No previous analysis was found!") + "\r\n" +
                        tr("You must scan the disc if you want to proceed ")) != mrYes)
            return;
        fromScan = true;
    }
    if (fromScan) {
        PrepareOperation();
        LoopFrame->Init(acRecoverMetadata->text());
        tree.Tree->Fill(LibMan->Titles().FillMissingOrNewerFiles());
        LoopFrame->Kill();
    }
    // Tested for both sources, so an empty tree is never shown.
    if (tree.Tree->topLevelItemCount() == 0) {
        ShowInformationBox(tr("No files found"));
        return;
    }
    if (tree.ShowModal() != mrYes)
        return;
    const QStringList files = tree.ListAllIncluded();
    PrepareOperation();
    LogStart();
    LoopFrame->Init(acRecoverMetadata->text());
    // Writing that the user stopped is not entered as an error, even though not all files were
    // done.
    if (!LibMan->MetadataFromLibToFiles(files) && !oToStop)
        AddError({LibMan->LastConnectedDB(), tr("Some files could not be written"), {}});
    LoopFrame->Kill();
    LogFinish();
    if (!LibMan->StreamText().isEmpty())
        TMemoDisplayForm::ShowMessage(this, LibMan->StreamText());
    if (AskQuestion(tr("You should check the library against the file system") + '\n' +
                    tr("Do you want to proceed?")) == mrYes)
        Synchronize();
}

void TMainLibMgrForm::LabelCustomTags()
{
    if (!RequireConnection())
        return;
    const TLabelsEdit edit = TCustomLabelsForm::EditLabels(this, LibMan->LastConnectedDB(), CompositionMapEditor());
    if (!edit)
        return;
    // The new labels take effect at once. Only a changed tag mapping calls for a new scan, because
    // the records were filled under the old mapping.
    LoadCustomLabels();
    if (edit.TagChanged && AskQuestion(tr("You have changed the tag mapping of some fields") + "...\n\n" +
                                       tr("You will have to reconstitute the library and scan its music folders") +
                                       ".\n" + tr("Do you want to do it now?")) == mrYes)
        PopulateFromScratch();
}

void TMainLibMgrForm::StandardTagsMapping()
{
    // The mapping can be edited without a connection; PopulateFromScratch checks for one itself if
    // the user goes on.
    TTagMappingForm form(this);
    if (form.EditTagMaps() && AskQuestion(tr("You have changed the tag mapping of some fields") + "...\n\n" +
                                          tr("You will have to reconstitute the library and scan its music folders") +
                                          ".\n" + tr("Do you want to do it now?")) == mrYes)
        PopulateFromScratch();
}

void TMainLibMgrForm::PlayLibrary()
{
    if (!RequireConnection())
        return;
    const QString library = LibMan->LastConnectedDB();
    PumpEvents();
    // A running player is sent the path of the library. If none runs, or the message does not get
    // through, the way below is taken and the player is started.
    if (IsProcessRunning(TRole::Player) && SendTextToWindow(TRole::Player, library)) {
        BringWindowToFront(TRole::Player);
        return;
    }
    // Written before the start, so that the new player finds the library in its settings. If that
    // fails the user is warned and the player is started all the same.
    if (!TLibCoreManager::UpdatePlayerXML(ProgramInfo(TProgram::Player).Executable, library))
        ShowWarningBox(TDMTrans::strgsCannotSaveSettings());
    LaunchSiblingProgram(TProgram::Player);
    PumpEvents();
}

void TMainLibMgrForm::ShowLibraryVersion()
{
    if (LibMan->Connected())
        ShowInformationBox(TDMTrans::strgsVersion() + ": " + TAppUpgrader::LibraryVersion(LibMan->DBObj()));
    else
        ShowInformationBox(TDMTrans::strgsNoLibconnected());
}

bool TMainLibMgrForm::InstallPortableOn(const QString& fDrive)
{
    LoopFrame->Init(acInstallPortable->text());
    const bool installed = LibMan->InstallPortable(fDrive);
    LoopFrame->Kill();
    ShowInformationBox(installed ? tr("Quorlin Portable was installed properly")
                                 : tr("Quorlin Portable was not installed properly"));
    return installed;
}

void TMainLibMgrForm::InstallPortableExecute()
{
    PrepareOperation();
    if (const QString drive = TSelectDriveForm::PickDrive(this); !drive.isEmpty())
        InstallPortableOn(drive);
}

void TMainLibMgrForm::CreatePortableLibraryExecute()
{
    PrepareOperation();
    TSelectDriveQuorlinLibForm form(this);
    if (form.ShowModal() != mrYes)
        return;
    const QString drive = form.GetDrive();
    // For the drive "/media/usb" this is "/media/usb/", then the product name, then "/Data/";
    // ConnectPortableLibrary opens its dialog in the same place.
    const QString folder = WithTrailingSlash(drive) + ProductName + "/Data/";
    // mkpath also succeeds when the folder is already there, so a second library on the same drive
    // is no special case.
    if (!QDir().mkpath(folder)) {
        ShowErrorBox(tr("Cannot create the folder %1").arg(folder));
        return;
    }
    if (CreateLibrary(folder + form.GetLibraryName(), {}, {}, true) && LibMan->Connected())
        PopulatePortable(drive);
}

// Returns the drive once a library from it is connected. An empty text covers a cancelled drive, a
// cancelled file and a failed connection, so callers need a single test.
QString TMainLibMgrForm::ConnectPortableLibrary()
{
    const QString drive = TSelectDriveForm::PickDrive(this);
    if (drive.isEmpty())
        return {};
    const QString file = QFileDialog::getOpenFileName(
        this, acConnect->text(), WithTrailingSlash(drive) + ProductName + "/Data/", LibraryDialogFilter());
    return !file.isEmpty() && ConnectLibrary(file) ? drive : QString();
}

// Scans the drive's Music folder into the connected library and then converts it. Without that
// folder nothing is started and the new library stays empty. The conversion is left out when the
// scan was cancelled or failed.
void TMainLibMgrForm::PopulatePortable(const QString& fDrive)
{
    const QString music = WithTrailingSlash(fDrive) + "Music";
    if (!QFileInfo(music).isDir()) {
        ShowInformationBox(music + ' ' + tr("Does not exist") + '\n' + tr("Cannot populate this library"));
        return;
    }
    // One log for the scan and the conversion that follows it.
    LogStart();
    if (RunScanDialog(
            true, [this](bool fReload) { return BuildFromScratch(fReload); }, music))
        MakeLibraryPortable(fDrive);
    LogFinish();
}

void TMainLibMgrForm::PortableFolders(QChar fOperation)
{
    PrepareOperation();
    const QString drive = ConnectPortableLibrary();
    if (drive.isEmpty())
        return;
    const QString music = WithTrailingSlash(drive) + "Music";
    // Only the choice is made here, with the drive's Music folder as the default; the work follows
    // below so that one log can hold it together with the conversion.
    const bool chosen = RunScanDialog(true, {}, music);
    if (!chosen)
        return;
    // The folders come back as this machine sees them; the library stores them relative to the drive. A stopped
    // update still leaves what it added in that form.
    LogStart();
    // The letters are compared in upper case only: 'A' adds, 'U' updates, and anything else
    // removes, so a new operation needs its own branch before the last one.
    if (fOperation == 'A')
        ImportChosenFolders(true);
    else if (fOperation == 'U')
        UpdateChosenFolders(true);
    else
        RemoveChosenFolders(true);
    MakeLibraryPortable(drive);
    LogFinish();
}

void TMainLibMgrForm::UpdateCoversPortable()
{
    PrepareOperation();
    if (ConnectPortableLibrary().isEmpty())
        return;
    EnableCommands(false);
    LoopFrame->Init(acUpdateCoversPortable->text());
    LibMan->UpdateCovers(true);
    LoopFrame->Kill();
    EnableCommands(true);
}

// Turns a library filled on this machine into one that works from the drive, in three steps:
// paths, covers, compaction. The result is true only if all three succeed.
bool TMainLibMgrForm::MakeLibraryPortable(const QString& fDrive)
{
    PumpEvents();
    EnableCommands(false);
    LoopFrame->Init(tr("Setting the library to portable"));
    LoopFrame->SetCounterText(TDMTrans::strgsPatience());
    const bool moved = LibMan->MakePathsPortable(fDrive);
    LoopFrame->SetTitle(tr("Updating covers to portable"));
    // Each step is tied to the one before by the operator, so a failure skips the rest: if the
    // paths could not be changed, neither the covers nor the compaction are tried and the final
    // message reports failure.
    const bool covers = moved && LibMan->UpdateCovers(true);
    LoopFrame->SetTitle(tr("Compacting library"));
    const bool compacted = covers && CompactLibrary(true);
    LoopFrame->Kill();
    ShowInformationBox(compacted ? tr("Completed") : TDMTrans::strgsFailure());
    // Comes after the message box, so the commands stay off until the user has seen the result.
    EnableCommands(true);
    return compacted;
}

} // namespace quorlin
