/*
 * Connects the player's window to a library and runs the library's long operations behind a
 * progress window. The public operations end in RunWithProgress, which closes the tables on
 * request, redirects the library's progress and error callbacks, runs the work and puts everything
 * back on every way out. Operations on given folders also pass through WithScanFolders, which
 * swaps the scan folders in the settings file for the length of the work. Cancel reaches the
 * library through oToStop, a flag whose address the library manager holds.
 */
#include "player/ui/UConnectDBProtoSKINForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "foundation/UPrograms.h"
#include "foundation/UXMLClassicClass.h"
#include "foundation/ui/ULoopInteruptionForm.h"
#include "library/ui/ULibraryDialogs.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/ULongOperationClass.h"

#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace quorlin {

namespace {

QLabel* StatusPanel(const char* fName)
{
    auto* panel = new QLabel;
    panel->setObjectName(fName);
    // A library path may hold characters that a label would otherwise take for markup.
    panel->setTextFormat(Qt::PlainText);
    return panel;
}

} // namespace

// DM is declared before LibMan in the class, so its database object exists when the factory
// receives it and is still there when the manager is destroyed.
TConnectDBSKINProtoForm::TConnectDBSKINProtoForm(TProgram fProgram, std::unique_ptr<TQuorlinSettingsRoot> fSettings,
                                                 const TLibraryFactory& fCreateLibrary)
    : TMainFormBase(fProgram, std::move(fSettings)), SBConnection(StatusPanel("SBConnection")),
      SBBuffer(StatusPanel("SBBuffer")), SBPlayingTime(StatusPanel("SBPlayingTime")),
      LibMan(fCreateLibrary(DM.LibDBobj))
{
    // From here on the manager can see a Cancel, which RunWithProgress records in this flag.
    LibMan->ToStopPtr = &oToStop;
    // The factory may hand over a manager that is connected already; its structures are then
    // prepared here.
    if (LibMan->Connected())
        LibMan->PrepareStructures();
    SBConnection->setMinimumWidth(320);
    statusBar()->addWidget(SBConnection, 1);
    statusBar()->addPermanentWidget(SBPlayingTime);
    statusBar()->addPermanentWidget(SBBuffer);
    OnLanguageChange(this, [this] { ShowConnectionStatus(); });
}

TConnectDBSKINProtoForm::~TConnectDBSKINProtoForm() = default;

bool TConnectDBSKINProtoForm::CheckConnected()
{
    if (Connected())
        return true;
    ShowInformationBox(tr("Sorry!") + '\n' + tr("You have to be connected to the library to proceed."));
    return false;
}

void TConnectDBSKINProtoForm::ShowConnectionStatus()
{
    SBConnection->setText(Connected() ? LibraryFile() + ": " + tr("Connected") : ' ' + TDMTrans::strgsNoLibconnected());
}

bool TConnectDBSKINProtoForm::SelectAndConnectLibrary()
{
    // The dialog starts in the folder of the last choice made in this window, or else in the
    // folder of the last connected library.
    const QString file =
        SelectLibraryFile(this, oLibraryFolder.isEmpty() ? ExtractFilePath(LibraryFile()) : oLibraryFolder);
    if (file.isEmpty())
        return false;
    // Remembered even when the connection then fails, so that the next attempt starts in the same
    // place.
    oLibraryFolder = ExtractFilePath(file);
    return ConnectToLibrary(file);
}

bool TConnectDBSKINProtoForm::ConnectToLibrary(const QString& fDbName)
{
    const bool connected = LibMan->ConnectToLib(fDbName);
    // A failed attempt may have closed the library that was open before.
    ShowConnectionStatus();
    return connected;
}

bool TConnectDBSKINProtoForm::RunWithProgress(const QString& fCaption, bool fCloseTables, bool fHideCancel,
                                              const std::function<bool()>& fWork)
{
    // A Cancel left over from elsewhere must not stop this run at its start.
    oToStop = false;
    const TProgressScope progress(this, fCaption, [this] { oToStop = true; });
    TLoopInteruptionForm::EnableButton(!fHideCancel);
    // The old callback is kept, for the guard below puts it back.
    const TMethod1String saved =
        std::exchange(LibMan->CallBack_Progress, [](const QString& fText) { TLoopInteruptionForm::Display(fText); });
    // The library's refusals (another program holds it open, the disk is full) come back from its connection, which
    // in the player reports them to nobody: one that ended the work is said.
    TConnection& library = LibMan->DBObj().Connection();
    // Declared before the rollback, and so destroyed after it: the handler that refers to this
    // list is gone before the list is.
    QStringList refusals;
    const QScopedValueRollback reporting(library.CB_Error);
    library.CB_Error = [&refusals, previous = library.CB_Error](const QString& fReason) {
        refusals << fReason;
        // The handler that was there before still hears of each refusal.
        if (previous)
            previous(fReason);
    };
    // Declared last, so it runs first on leaving: the tables are reported open again while the
    // progress window and the error handler are still in place. It also covers an exception thrown
    // by the work.
    const auto restore = qScopeGuard([&] {
        LibMan->CallBack_Progress = saved;
        oToStop = false;
        if (fCloseTables)
            TablesClosed({});
    });
    if (fCloseTables) {
        // The tables are closed before the windows are told, and told with the caption, for an
        // empty text would mean that they are open again.
        LibMan->DbObjectsCloseAll();
        TablesClosed(fCaption);
    }
    // Lets the progress window appear before the work takes over the thread.
    PumpEvents();
    // A cancelled run counts as not done, even if the work itself returned true. The flag must be
    // read here, since the guard clears it on the way out.
    const bool done = fWork() && !oToStop;
    // Said once the caller has shown the library again, so that the box does not stand over emptied panels.
    if (!done && !oToStop && !refusals.isEmpty())
        // The caller's reload pumps events, so the box waits for the moment when no long work runs.
        QTimer::singleShot(0, this, [this, text = fCaption + '\n' + refusals.last()] {
            // The text was copied into the capture, because the list of refusals no longer exists
            // when this runs.
            TLongOperation::WhenIdle(this, [text] { ShowErrorBox(text); });
        });
    return done;
}

bool TConnectDBSKINProtoForm::WithScanFolders(const QStringList& fFolders, const std::function<bool()>& fWork)
{
    const QStringList stored = ReadScanPaths();
    // Set up before the first write, so the stored folders are also put back when that write
    // fails. A failure to restore is just logged, as the result of the work is settled by then.
    const auto restore = qScopeGuard([&] {
        if (!TXMLClassic::WriteScanPathsToXML(ProductName, stored, false))
            qWarning("Cannot restore the scan folders");
    });
    if (!TXMLClassic::WriteScanPathsToXML(ProductName, fFolders, false)) {
        ShowErrorBox(TXMLIO::XMLSettingsFileName() + '\n' + TDMTrans::strgsCannotSaveSettings());
        return false;
    }
    // The folders stay swapped until the work has returned, so the work has to be finished by then
    // and must not leave anything running that reads them.
    return fWork();
}

bool TConnectDBSKINProtoForm::CanHoldScanFolders(const QStringList& fFolders)
{
    // Stops at the first folder that fails, so the user sees one box at most. An empty list
    // passes.
    return std::ranges::all_of(fFolders, CheckScanFolder);
}

bool TConnectDBSKINProtoForm::AskAboutFolders(const QString& fWhat, const QStringList& fFolders, const QString& fNote)
{
    QString question = TDMTrans::strgsLibrary() + " \n" + LibraryFile() + '\n' + fWhat + "\n\n";
    if (!fNote.isEmpty())
        question += fNote + "\n\n";
    // Numbers the folders from 1, as in "1) /music/Album".
    for (int number = 0; const QString& folder : fFolders)
        question += QString::number(++number) + ") " + folder + '\n';
    return AskQuestion(question) == mrYes;
}

bool TConnectDBSKINProtoForm::CompactLibrary()
{
    return RunWithProgress(tr("Compacting library"), true, false, [this] { return LibMan->CompactDB(); });
}

bool TConnectDBSKINProtoForm::ReIndexLibrary(TSetEnumTags fTags)
{
    // Compacting follows only if the indexing succeeded. Capturing by reference is sound because
    // RunWithProgress runs the work before it returns.
    return RunWithProgress(tr("Indexing Library"), true, false,
                           [&] { return LibMan->ReCrossIndexLibrary(fTags) && LibMan->CompactDB(); });
}

bool TConnectDBSKINProtoForm::DeleteFolders(const QStringList& fFolders)
{
    // Asks nothing itself; a caller that wants the user's consent has to get it first.
    if (!CanHoldScanFolders(fFolders))
        return false;
    return RunWithProgress(tr("Indexing Library"), true, false, [&] {
        // WithScanFolders sits inside the progress run, so the stored folders are back in the
        // settings before the tables are reported open.
        return WithScanFolders(fFolders, [this] { return LibMan->DeletefromTitleschosenFolders2(true); });
    });
}

QStringList TConnectDBSKINProtoForm::NormaliseFolders(const QStringList& fLines)
{
    // Matches an optional blank and "(X 2)" at the very end, with one to three digits.
    // "/music/Album/01.flac (X 2)" becomes "/music/Album/01.flac" and then, by its folder,
    // "/music/Album".
    static const QRegularExpression duplicateMark(R"( ?\(X\s\d{1,3}\)$)");
    QStringList folders;
    for (const QString& line : fLines) {
        // Noted before the mark is removed. A duplicate's line then stands for its folder even if
        // the file has been deleted since, when isFile would say no.
        const bool isDuplicate = line.contains(duplicateMark);
        // Names may begin or end with blanks: only the mark that the duplicates' list adds goes.
        QString path = QString(line).remove(duplicateMark);
        // "Op. 27" is a folder: only a duplicate's line or a real file stands for its folder.
        if (isDuplicate || QFileInfo(path).isFile())
            path = QFileInfo(path).path();
        if (!path.isEmpty())
            folders.append(path);
    }
    // Two tracks of one album lead to the same folder, which must be refreshed once.
    folders.removeDuplicates();
    folders.sort();
    return folders;
}

bool TConnectDBSKINProtoForm::RefreshFolders(const QStringList& fFolders, bool fAsk, bool fHideCancel)
{
    const QStringList folders = NormaliseFolders(fFolders);
    // The order matters: nothing is asked about an empty list or about folders that the settings
    // cannot hold. The question shows the normalised folders, which are those that will be
    // refreshed.
    if (folders.isEmpty() || !CanHoldScanFolders(folders) ||
        (fAsk && !AskAboutFolders(tr("is going to refresh folders"), folders)))
        return false;
    // The very folders whose titles go are scanned again, whatever the settings say.
    return RunWithProgress(tr("Indexing Library"), true, fHideCancel, [&] {
        return WithScanFolders(folders, [this] { return LibMan->RefreshScanFolders(true); });
    });
}

bool TConnectDBSKINProtoForm::ImportFolders(const QStringList& fFolders)
{
    // Unlike a refresh, an import always asks and takes the folders as they are given, without
    // normalising them.
    if (!CanHoldScanFolders(fFolders) || !AskAboutFolders(tr("is going to import folders"), fFolders))
        return false;
    return RunWithProgress(tr("Indexing Library"), true, false,
                           [&] { return WithScanFolders(fFolders, [this] { return LibMan->ScanFiles2(); }); });
}

bool TConnectDBSKINProtoForm::EmptyLibrary()
{
    return RunWithProgress(TDMTrans::strgsEmpty(), true, false,
                           [this] { return LibMan->ClearDataBase() && LibMan->CompactDB(); });
}

bool TConnectDBSKINProtoForm::RebuildLibrary()
{
    // Does not go through WithScanFolders, so the scan works on the folders that the settings file
    // holds.
    return RunWithProgress(TDMTrans::strgsEmpty(), true, false,
                           [this] { return LibMan->ScanFiles(true, true, false) && LibMan->CompactDB(); });
}

} // namespace quorlin
