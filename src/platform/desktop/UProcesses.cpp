#include "platform/desktop/UProcesses.h"

#include "platform/desktop/UFolders.h"
#include "platform/desktop/ULongOperationClass.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace quorlin {

namespace {

constexpr int PollMilliseconds = 20;

} // namespace

QString FindProgram(const QString& fName)
{
    const QString bundled = QStandardPaths::findExecutable(fName, {ExeFolder() + "bin"});
    return bundled.isEmpty() ? QStandardPaths::findExecutable(fName) : bundled;
}

void KeepOpenFilesFromChildren()
{
    for (const QString& entry :
         QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const int descriptor = entry.toInt();
        if (const int flags = ::fcntl(descriptor, F_GETFD); descriptor > STDERR_FILENO && flags >= 0)
            ::fcntl(descriptor, F_SETFD, flags | FD_CLOEXEC);
    }
}

bool StartDetached(const QString& fProgram, const QStringList& fArguments)
{
    // The engine may have opened more files since it last attached a library.
    KeepOpenFilesFromChildren();
    return QProcess::startDetached(fProgram, fArguments);
}

bool TerminateProcessByName(const QString& fName)
{
    const QString name = QFileInfo(fName).fileName();
    bool terminated = false;
    for (const QFileInfo& process : QDir("/proc").entryInfoList({"[1-9]*"}, QDir::Dirs)) {
        const QString program = QFileInfo(QFile::symLinkTarget(process.filePath() + "/exe")).fileName();
        if (!name.isEmpty() && program == name && process.ownerId() == ::geteuid())
            terminated = ::kill(process.fileName().toInt(), SIGTERM) == 0;
    }
    return terminated;
}

void ShellOpen(const QString& fTarget)
{
    // A leading dash would be read as an option.
    if (!fTarget.isEmpty())
        StartDetached("xdg-open", {fTarget.startsWith('-') ? "./" + fTarget : fTarget});
}

bool OpenFolderIfExists(const QString& fFolder)
{
    const bool exists = QFileInfo(fFolder).isDir();
    if (exists)
        ShellOpen(fFolder);
    return exists;
}

TProcessResult WaitForProcess(QProcess& fProcess, const std::function<bool()>& fShouldStop)
{
    using enum TProcessResult::TOutcome;
    const TLongOperation operation;
    bool stopped = false;
    while (fProcess.state() != QProcess::NotRunning && !fProcess.waitForFinished(PollMilliseconds)) {
        PumpEvents();
        if (!stopped && fShouldStop && fShouldStop()) {
            stopped = true;
            fProcess.kill();
        }
    }
    if (fProcess.error() == QProcess::FailedToStart)
        return {.Outcome = NotStarted, .Errors = fProcess.errorString().toUtf8()};

    const auto outcome = fProcess.exitStatus() == QProcess::NormalExit ? Exited : Crashed;
    return {stopped ? Stopped : outcome, fProcess.exitCode(), fProcess.readAllStandardOutput(),
            fProcess.readAllStandardError()};
}

TProcessResult RunProcess(const QString& fProgram, const QStringList& fArguments,
                          const std::function<bool()>& fShouldStop)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(fProgram, fArguments);
    return WaitForProcess(process, fShouldStop);
}

} // namespace quorlin
