/*
 * Turns a list of input paths into destinations and then copies, moves or converts file by file.
 * The steps build on one another: ConvertToAbsolute fills the list that ComputeDestinations reads,
 * and Perform_Action pairs inputs and outputs by index. TCopyRun does the work on a file, while
 * the manager keeps the order, the failures and the moves. Events are pumped between files, so
 * StopAction can reach the active run through oRun.
 */
#include "audio/UAudioFilesManagerClass.h"

#include "audio/UCopyRunClass.h"
#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UProcesses.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QDir>
#include <QScopedValueRollback>

namespace quorlin {

QString FreeFileName(QString fPath)
{
    // exists() follows links and denies a broken one, so without the second test the name of a
    // dangling link would pass as free.
    while (QFileInfo::exists(fPath) || QFileInfo(fPath).isSymLink())
        fPath = NextNumberedFileName(fPath);
    return fPath;
}

bool TAudioFilesManager::LoadFromFile(const QString& fFileName)
{
    const auto bytes = ReadWholeFile(fFileName);
    if (bytes)
        InputList = SplitToStrings(ToEditorLineBreaks(DecodeText(*bytes)), "\n", true, false);
    return bytes.has_value();
}

bool TAudioFilesManager::IsInputRelative() const
{
    return !InputList.isEmpty() && !InputList.first().startsWith('/');
}

bool TAudioFilesManager::ConvertToAbsolute()
{
    // Cleared before the check, so a refused conversion leaves no inputs of an earlier one behind.
    InputListConvertedToAbsolute.clear();
    if (IsInputRelative() && InputBaseDirectory.isEmpty())
        return false;
    for (const QString& input : std::as_const(InputList)) {
        const bool stays = input.startsWith('/') || InputBaseDirectory.isEmpty();
        InputListConvertedToAbsolute += stays ? input : ResolveRelativePath(InputBaseDirectory, input);
    }
    return true;
}

void TAudioFilesManager::ComputeDestinations()
{
    OutputList.clear();
    if (!DestinationPath.startsWith('/'))
        return;
    for (const QString& input : std::as_const(InputListConvertedToAbsolute))
        OutputList += DestinationOf(input);
}

QString TAudioFilesManager::DestinationOf(const QString& fInput) const
{
    // No ".." of the input may lead out of the destination.
    const QString input = QDir::cleanPath(QFileInfo(fInput).absoluteFilePath());
    if (DestinationMode == edcjustfilename)
        return WithTrailingSlash(DestinationPath) + ExtractFileName(input);
    if (DestinationMode == edcrelative)
        return RebaseFilePath(DestinationPath, input, false);

    QStringList steps = SplitToList(input.mid(MountPointOf(input).size()), "/");
    // Avoids doubling a folder: Music/A/x.flac below the mount point, sent to /home/me/Music,
    // becomes /home/me/Music/A/x.flac. The size test keeps a lone file name that equals the
    // folder's name.
    if (steps.size() > 1 && steps.first() == ExtractFileName(WithoutTrailingSlash(DestinationPath)))
        steps.removeFirst();
    return WithTrailingSlash(DestinationPath) + steps.join('/');
}

TAudioFilesManager::TOutcome
TAudioFilesManager::Perform_Action(const std::function<void(int, const TCopyResult&)>& fCB_Progress)
{
    const TLongOperation operation;
    // The run works on its own copies, because code that runs while events are pumped could change
    // the members. Capping the outputs keeps the index valid for both lists.
    const QStringList inputs = InputListConvertedToAbsolute;
    const QStringList outputs = OutputList.mid(0, inputs.size());
    TCopyRun run(*this, inputs + oMovedFiles, CB_ConvertProgress);
    // Resets oRun on every way out, before run itself is destroyed, so a late StopAction finds
    // null.
    const QScopedValueRollback running(oRun, &run);
    ErrorFileList.clear();

    for (int index = 0; index < outputs.size(); ++index) {
        PumpEvents();
        if (run.IsStopped())
            break;
        const TCopyResult result = run.PerformCopy(inputs[index], outputs[index]);
        if (ActionToPerform == efamove && result.Status == TCopyResult::TStatus::Done) {
            oMovedFiles += result.Target;
            oMoves.append({inputs[index], result.Target});
        }
        if (fCB_Progress)
            fCB_Progress(index, result);
        // Skipped and missing files are neither logged nor a reason to end the run.
        if (result.Status != TCopyResult::TStatus::Failed)
            continue;
        // The callback has already received this failure, so it is not logged as well.
        if (SafeMode)
            return TOutcome::EndedAtFailure;
        ErrorFileList += inputs[index] + "->" + result.Target;
    }
    if (!ErrorFileList.isEmpty())
        ShowErrorLog();
    // A stopped run still shows the log of earlier failures, but reports Stopped rather than the
    // failures.
    if (run.IsStopped())
        return TOutcome::Stopped;
    return ErrorFileList.isEmpty() ? TOutcome::Completed : TOutcome::CompletedWithFailures;
}

void TAudioFilesManager::StopAction()
{
    if (oRun)
        oRun->Stop();
}

QString TAudioFilesManager::ErrorLogPath()
{
    return InternetCacheFolder() + "QuorlinErrLog.txt";
}

void TAudioFilesManager::ShowErrorLog() const
{
    const QString lines = ErrorFileList.join('\n') + '\n';
    // If the log cannot be written, the first ten failures are shown directly.
    if (!QDir().mkpath(InternetCacheFolder()) || !WriteWholeFile(ErrorLogPath(), lines.toUtf8()))
        return ShowErrorBox(TDMTrans::strgsFailure() + ":\n" + ErrorFileList.mid(0, 10).join('\n'));
    ShowWarningBox(TDMTrans::strgsLookProblog() + '\n' + ErrorLogPath());
    OpenFolderIfExists(InternetCacheFolder());
}

} // namespace quorlin
