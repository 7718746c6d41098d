/*
 * Lets the user choose or create a library file, and brings a library up to date with files that
 * were added, moved or removed. Creating settles the final file name first, then asks about
 * replacing an existing file, then copies the template. All updates end in the AddFilesToLibrary
 * that takes a manager: the other overload connects a manager of its own first, and
 * FollowMovesInLibrary turns moves into added and vanished files. There, TLibRefresh does the work
 * while the progress window shows its messages and passes a stop back to it.
 */
#include "library/ui/ULibraryDialogs.h"

#include "foundation/UMessageService.h"
#include "foundation/UQuorlinSettingsClass.h"
#include "foundation/UQuorlinUtils.h"
#include "foundation/ui/ULoopInteruptionForm.h"
#include "library/ULibRefreshClass.h"
#include "library/ULibraryTemplate.h"
#include "platform/dataset/firebird/UFirebirdSetup.h"

#include <QFileDialog>

namespace quorlin {

namespace {

// Gives the free functions here a tr() with a translation context of its own.
struct TLibraryDialogs
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TLibraryDialogs)
};

/// Shown with QFileDialog::HideNameFilterDetails, the file type reads as the libraries, without the patterns of their
/// names.
QString LibraryFilter()
{
    return TLibraryDialogs::tr("Quorlin libraries") + " (QUORLIN*.FDB QUORLIN*.fdb)";
}

bool MayReplaceLibrary(const QString& fFile, TDBFirebirdIBDAC& fDBobj)
{
    if (AskQuestion(fFile + '\n' + TLibraryDialogs::tr("Exists, do you want to overwrite it?")) != mrYes)
        return false;
    // The program's own connection would hold the file too, so it is closed before the claim is
    // tried.
    if (fDBobj.DBFileName == fFile)
        fDBobj.DisConnect();
    // The claim is a temporary that ends with this condition. It tests whether others use the file
    // but does not keep them out during the copy.
    if (!TDatabaseClaim(fFile, TDatabaseClaim::TKind::Exclusive).IsRefused())
        return true;
    ShowWarningBox(fFile + '\n' + TLibraryDialogs::tr("is used by another program, I cannot overwrite it"));
    return false;
}

} // namespace

QString SelectLibraryFile(QWidget* fOwner, const QString& fCurrent)
{
    return QFileDialog::getOpenFileName(fOwner, TLibraryDialogs::tr("Select a Quorlin library"),
                                        fCurrent.isEmpty() ? MyMusicFolder() : fCurrent, LibraryFilter(), nullptr,
                                        QFileDialog::HideNameFilterDetails);
}

QString CreateLibraryFile(QWidget* fOwner, TDBFirebirdIBDAC& fDBobj)
{
    // The dialog must not ask about overwriting, because the name can still change below.
    // MayReplaceLibrary asks about the final one.
    QString file = QFileDialog::getSaveFileName(fOwner, TLibraryDialogs::tr("Create a Quorlin library"),
                                                MyMusicFolder(), LibraryFilter(), nullptr,
                                                QFileDialog::HideNameFilterDetails | QFileDialog::DontConfirmOverwrite);
    if (file.isEmpty())
        return {};
    if (!file.endsWith(".fdb", Qt::CaseInsensitive))
        file += ".fdb";
    // The ending and the prefix must both be in place before the check for an existing file, or
    // the wrong name would be checked.
    file = LibraryFileNameWithPrefix(file);
    if (QFile::exists(file) && !MayReplaceLibrary(file, fDBobj))
        return {};
    if (CopyLibraryTemplate(file))
        return file;
    ShowErrorBox(TLibraryDialogs::tr("The library could not be created:") + '\n' + file);
    return {};
}

bool AddFilesToLibrary(QWidget* fOwner, TDBFirebirdIBDAC& fDBobj, const QString& fLibrary, const QStringList& fFiles,
                       const QStringList& fVanished)
{
    // The manager keeps a pointer to this local, so it is declared first and outlives the manager.
    const bool useNoDataLabel = TQuorlinSettingsRoot::UseUnassignedLabel();
    TLibCoreManager manager(fDBobj);
    manager.UseNoDataLabelPtr = &useNoDataLabel;
    TTagger tagger;
    return fDBobj.ConnectTo(fLibrary) && AddFilesToLibrary(fOwner, manager, tagger, fFiles, fVanished);
}

bool AddFilesToLibrary(QWidget* fOwner, TLibCoreManager& fManager, TTagger& fTagger, const QStringList& fFiles,
                       const QStringList& fVanished)
{
    const QString library = fManager.DBObj().DBFileName;
    TLibRefresh refresh(fManager, fTagger, library);
    if (!refresh.IsConnected())
        return false;

    // Declared after refresh, so the window goes first and its stop callback cannot reach a
    // refresh that is already destroyed.
    const TProgressScope progress(fOwner, library, [&refresh] { refresh.KillProcess(); });
    refresh.ShowProgressCallBack = [](const QString& fText) { TLoopInteruptionForm::Display(fText); };
    refresh.ShowProgressCallBackTitle = TLoopInteruptionForm::ChangeCaption;
    // The total counts only the files to add or refresh, not the vanished ones.
    refresh.SetTotal(fFiles.size());
    refresh.ProcessInitiate();
    for (const QString& file : fFiles)
        refresh.ProcessFile(file);
    for (const QString& file : fVanished)
        refresh.ProcessVanished(file);
    // ProcessStop stands first so that it also runs after the user has stopped; the stop then
    // still makes the result false.
    return refresh.ProcessStop() && !TLoopInteruptionForm::GetStop();
}

bool FollowMovesInLibrary(QWidget* fOwner, TLibCoreManager& fManager, TTagger& fTagger,
                          const QList<std::pair<QString, QString>>& fMoves)
{
    if (fMoves.isEmpty() || !fManager.Connected())
        return true;
    QStringList sources, targets;
    for (const auto& [source, target] : fMoves) {
        sources << source;
        targets << target;
    }
    // The targets are the files to add, and the sources are the vanished ones.
    return AddFilesToLibrary(fOwner, fManager, fTagger, targets, sources);
}

} // namespace quorlin
