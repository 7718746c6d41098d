// Other programs. Arguments always travel as a list; no shell ever sees them.
#pragma once

#include <QStringList>

#include <functional>

class QProcess;

namespace quorlin {

/// The path of a helper program: in bin/ beside the executable, else on the PATH; empty when there is none.
QString FindProgram(const QString& fName);

/// Marks every file open in this process close-on-exec, so that no program started from here, by the suite or by a
/// library that it uses, keeps one open. The database engine opens its files without that mark, and a program that
/// lived on with the library's file would hold the engine's lock on it, so that the suite could never have it to
/// itself again.
void KeepOpenFilesFromChildren();

/// Has the system's time zone read once, for the life of the process, where no TZ names one. Otherwise the C library
/// looks for a changed zone file at each conversion of a time to local time, which costs a file lookup for each of the
/// several dates of every audio file read.
void ReadTimeZoneOnce();

/// Fixes the heaps' two thresholds, which the C library otherwise raises to the largest block freed so far: a thread's
/// heap then gives back what it frees at its end beyond 1 MB, and blocks of up to 4 MB come from the heaps. Called once
/// at the start, before other threads run.
void KeepHeapsSmall();

/// Gives the system back the pages that freed blocks leave unused, in the heap of every thread. After work spread over
/// a pool, whose threads each keep a heap of their own, those hold more free memory than used.
void ReleaseFreedMemory();

/// Starts a program that lives on by itself.
bool StartDetached(const QString& fProgram, const QStringList& fArguments = {});

/// Asks the user's processes that run a program of this file name, in any folder, to end. False when there is none.
bool TerminateProcessByName(const QString& fName);

/// Opens a file, a folder or a web address in the program that the desktop associates with it.
void ShellOpen(const QString& fTarget);
/// The same; when the desktop has no program for it, the failure is told what the desktop said, from the event loop.
void ShellOpenOrTell(const QString& fTarget, std::function<void(const QString& fError)> fOnFailure);
/// Gives whether the folder exists.
bool OpenFolderIfExists(const QString& fFolder);

struct TProcessResult
{
    enum class TOutcome { Exited, NotStarted, Crashed, Stopped };

    TOutcome Outcome = TOutcome::NotStarted;
    int ExitCode = -1;
    QByteArray Output;
    QByteArray Errors;

    bool Succeeded() const { return Outcome == TOutcome::Exited && ExitCode == 0; }
};

/// Waits for a started process while pumping events, and kills it as soon as fShouldStop says so.
TProcessResult WaitForProcess(QProcess& fProcess, const std::function<bool()>& fShouldStop = {});

/// Starts a program without input and waits for it as WaitForProcess does.
TProcessResult RunProcess(const QString& fProgram, const QStringList& fArguments,
                          const std::function<bool()>& fShouldStop = {});

} // namespace quorlin
