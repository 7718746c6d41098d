#pragma once

#include "foundation/UMessageService.h"
#include "platform/desktop/UProcesses.h"

#include <QByteArray>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

// Readable failure messages.
void PrintTo(const QString& fText, std::ostream* fOut);
void PrintTo(const QByteArray& fBytes, std::ostream* fOut);

namespace quorlin::test {

/// A path in a folder that is empty when a test starts. The XDG folders are just as fresh.
QString Scratch(const QString& fName = {});

/// Writes the file, creating its folders, and gives its path back.
QString PutFile(const QString& fPath, const QByteArray& fBytes = {});
QByteArray FileBytes(const QString& fPath);
/// Every name in the folder, hidden ones too, sorted.
QStringList FolderEntries(const QString& fFolder);

/// Runs a witness such as ffprobe or metaflac and gives its output. The test fails when the program does.
QByteArray RunWitness(const QString& fProgram, const QStringList& fArguments);
/// Runs a script in the system's Python, which has mutagen.
QByteArray RunPython(const QString& fScript, const QStringList& fArguments = {});

/// The timers that wait for a test's next dialog, which end with the test that made them.
inline constexpr const char* NextDialogPollName = "NextDialogPoll";

/// Handles events until the condition holds; False after the deadline, six times as long under the sanitizers.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& fCondition,
                             std::chrono::milliseconds fDeadline = std::chrono::seconds(10));

/// Repeats the work in a child process and kills that after the delay.
void KillDuring(const std::function<void()>& fWork, std::chrono::microseconds fDelay);

/// How far the memory of this process rose above what it held when the object was made.
class TPeakMemory
{
public:
    TPeakMemory();
    qint64 GrowthBytes() const;

private:
    qint64 oStart = 0;
};

/// While it lives, no file grows beyond the size, as on a full disk.
class TFullDisk
{
public:
    explicit TFullDisk(qint64 fMaxFileSize);
    ~TFullDisk();

private:
    rlimit oPrevious{};
};

/// While it lives, this shell script is found in place of the program.
class TFakeProgram
{
public:
    TFakeProgram(const QString& fName, const QByteArray& fScript);
    ~TFakeProgram();

private:
    QByteArray oPreviousPath = qgetenv("PATH");
};

/// While it lives, message boxes are recorded instead of shown.
class TMessageRecorder
{
public:
    TMessageRecorder();
    ~TMessageRecorder();

    QStringList Texts;
    QList<TMessageKind> Kinds;
    TModalResult Answer = mrYes;

private:
    TMessagePresenter oPrevious;
};

} // namespace quorlin::test
