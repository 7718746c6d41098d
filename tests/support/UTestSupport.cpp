/*
 * Gives tests their files, outside programs, waiting and measuring, and objects that change the
 * state of the whole process. TFullDisk, TFakeProgram and TMessageRecorder put back the limit,
 * PATH or message presenter they replaced when they are destroyed, so nested ones must end in
 * reverse order.
 */
#include "support/UTestSupport.h"

#include "platform/desktop/UFileSystem.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Stands in the global namespace, as QString does, because GoogleTest finds it by the argument's
// type.
void PrintTo(const QString& fText, std::ostream* fOut)
{
    *fOut << '"' << QString(fText).replace('\r', "\\r").replace('\n', "\\n").toStdString() << '"';
}

void PrintTo(const QByteArray& fBytes, std::ostream* fOut)
{
    *fOut << testing::PrintToString(fBytes.left(400).toStdString()) << " (" << fBytes.size() << " bytes)";
}

namespace quorlin::test {

QString Scratch(const QString& fName)
{
    return QDir::homePath() + "/scratch/" + fName;
}

QString PutFile(const QString& fPath, const QByteArray& fBytes)
{
    QDir().mkpath(QFileInfo(fPath).path());
    QFile file(fPath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(fBytes) == fBytes.size()) << fPath.toStdString();
    return fPath;
}

QByteArray FileBytes(const QString& fPath)
{
    // A failed read fails the test but lets it go on with an empty array.
    const auto bytes = ReadWholeFile(fPath);
    EXPECT_TRUE(bytes) << "cannot read " << fPath.toStdString();
    return bytes.value_or(QByteArray());
}

QStringList FolderEntries(const QString& fFolder)
{
    return QDir(fFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray RunWitness(const QString& fProgram, const QStringList& fArguments)
{
    const TProcessResult result = RunProcess(fProgram, fArguments);
    EXPECT_TRUE(result.Succeeded()) << fProgram.toStdString() << ": " << result.Errors.toStdString();
    return result.Output;
}

QByteArray RunPython(const QString& fScript, const QStringList& fArguments)
{
    return RunWitness("/usr/bin/python3", QStringList{"-c", fScript} + fArguments);
}

bool WaitUntil(const std::function<bool()>& fCondition, std::chrono::milliseconds fDeadline)
{
    using namespace std::chrono_literals;
#ifdef __SANITIZE_ADDRESS__
    // Under the address sanitizer every large buffer costs its shadow, and sound devices map gigabytes.
    fDeadline *= 6;
#endif
    // The condition is checked before the deadline, so it is tried at least once. Events are
    // processed between tries, since a condition may depend on signals or timers of this thread.
    for (const QDeadlineTimer deadline(fDeadline); !fCondition(); std::this_thread::sleep_for(2ms)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

namespace {

/// A line of /proc/self/status, in bytes.
qint64 StatusBytes(const QByteArray& fName)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // "VmHWM:   1234 kB" yields 1234, times 1024 is 1263616 bytes.
        if (line.startsWith(fName + ':'))
            return line.mid(fName.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace

TPeakMemory::TPeakMemory()
{
    // Writing 5 starts the peak again from the present size.
    QFile refs("/proc/self/clear_refs");
    EXPECT_TRUE(refs.open(QIODevice::WriteOnly) && refs.write("5") == 1);
    // Read after the reset, so that the growth counts from the size at which the peak starts
    // again.
    oStart = StatusBytes("VmRSS");
}

qint64 TPeakMemory::GrowthBytes() const
{
    return StatusBytes("VmHWM") - oStart;
}

void KillDuring(const std::function<void()>& fWork, std::chrono::microseconds fDelay)
{
    const pid_t child = ::fork();
    // Must return on failure: kill with -1 as the process would signal every process within reach.
    ASSERT_GE(child, 0);
    // The child repeats the work until it is killed, so it never returns into the test's own code.
    while (child == 0)
        fWork();
    std::this_thread::sleep_for(fDelay);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

TFullDisk::TFullDisk(qint64 fMaxFileSize)
{
    // With the signal ignored, a write beyond the limit fails with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &oPrevious);
    // Only the soft limit is lowered; keeping the hard one lets the destructor raise it again
    // without privileges.
    const rlimit limit{static_cast<rlim_t>(fMaxFileSize), oPrevious.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

TFullDisk::~TFullDisk()
{
    ::setrlimit(RLIMIT_FSIZE, &oPrevious);
}

TFakeProgram::TFakeProgram(const QString& fName, const QByteArray& fScript)
{
    const QString folder = QDir::homePath() + "/fake-" + fName;
    QFile::setPermissions(PutFile(folder + '/' + fName, "#!/bin/sh\n" + fScript),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The folder goes in front, so the script is found before a real program of that name.
    qputenv("PATH", QFile::encodeName(folder) + ':' + oPreviousPath);
}

TFakeProgram::~TFakeProgram()
{
    qputenv("PATH", oPreviousPath);
}

TMessageRecorder::TMessageRecorder()
{
    // The presenter holds this object's address and reads Answer at each message, so a test may
    // change the answer in between.
    oPrevious = SetMessagePresenter([this](TMessageKind fKind, const QString& fText) {
        Kinds.append(fKind);
        Texts.append(fText);
        return Answer;
    });
}

TMessageRecorder::~TMessageRecorder()
{
    SetMessagePresenter(std::move(oPrevious));
}

} // namespace quorlin::test
