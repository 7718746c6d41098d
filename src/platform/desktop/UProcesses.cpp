#include "platform/desktop/UProcesses.h"

#include "platform/desktop/UFolders.h"
#include "platform/desktop/ULongOperationClass.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <malloc.h>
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

void ReadTimeZoneOnce()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    // The leading colon names a zone file; a missing one means UTC, as it does without TZ.
    qputenv("TZ", ":/etc/localtime");
    ::tzset();
}

void KeepHeapsSmall()
{
    // Raised as it would be, a thread's heap kept up to twice the largest block freed, a picture or a file's window,
    // at its end for good: some 20 MB over the threads of a scan that followed other work. malloc_trim cannot take
    // that end from the heap of a thread other than the first.
    constexpr int mostKeptAtTheEnd = 1 << 20;
    constexpr int largestFromTheHeap = 4 << 20;
    ::mallopt(M_MMAP_THRESHOLD, largestFromTheHeap);
    ::mallopt(M_TRIM_THRESHOLD, mostKeptAtTheEnd);
}

void ReleaseFreedMemory()
{
    ::malloc_trim(0);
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

namespace {

/// A leading dash would be read as an option.
QStringList OpenerArguments(const QString& fTarget)
{
    return {fTarget.startsWith('-') ? "./" + fTarget : fTarget};
}

} // namespace

void ShellOpen(const QString& fTarget)
{
    if (!fTarget.isEmpty())
        StartDetached("xdg-open", OpenerArguments(fTarget));
}

void ShellOpenOrTell(const QString& fTarget, std::function<void(const QString& fError)> fOnFailure)
{
    if (fTarget.isEmpty())
        return;
    // The opener ends at once when the desktop has no program for the target, and otherwise may live as long as the
    // program that it started: it is left to run, and only its failure is heard.
    KeepOpenFilesFromChildren();
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, fOnFailure](int fExitCode, QProcess::ExitStatus fStatus) {
                         if (fExitCode != 0 || fStatus != QProcess::NormalExit)
                             fOnFailure(QString::fromLocal8Bit(opener->readAllStandardError()).trimmed());
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, fOnFailure](QProcess::ProcessError fError) {
        if (fError != QProcess::FailedToStart)
            return;
        fOnFailure(opener->errorString());
        opener->deleteLater();
    });
    opener->start("xdg-open", OpenerArguments(fTarget));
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
