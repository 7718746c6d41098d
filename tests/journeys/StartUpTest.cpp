// The real programs, each from an empty home folder.
#include "support/UDiscImage.h"
#include "support/ULoopbackServerClass.h"
#include "support/UTestSupport.h"

#include "foundation/UDMTrans.h"
#include "foundation/UPrograms.h"
#include "platform/desktop/UProcesses.h"

#include <QDeadlineTimer>
#include <QProcess>

namespace quorlin {

using namespace test;

namespace {

void Start(QProcess& fProcess, TProgram fProgram)
{
    fProcess.start(ExeFolder() + "../bin/" + ProgramInfo(fProgram).Executable, QStringList());
    ASSERT_TRUE(fProcess.waitForStarted());
}

/// The titles of the windows that the process shows: such as its main window and any box that it opened.
QStringList VisibleWindows(const QProcess& fProcess)
{
    const QString pid = QString::number(fProcess.processId());
    QStringList titles;
    for (const QString& window : QString(RunProcess("xdotool", {"search", "--onlyvisible", "--pid", pid}).Output)
                                     .split('\n', Qt::SkipEmptyParts))
        titles.append(QString(RunWitness("xdotool", {"getwindowname", window})).trimmed());
    return titles;
}

} // namespace

TEST(StartUp, ASecondPlayerLeavesTheFirstAloneAndAKilledOneLeavesNothingBehind)
{
    for (int round = 0; round < 2; ++round) {
        QProcess first, second;
        Start(first, TProgram::Player);
        ASSERT_TRUE(WaitUntil([] { return IsProcessRunning(TRole::Player); }));
        Start(second, TProgram::Player);
        EXPECT_TRUE(second.waitForFinished());
        EXPECT_EQ(second.exitCode(), 0);
        // An error box during the start would keep this from being answered.
        EXPECT_TRUE(SendTextToWindow(TRole::Player, QString("/no such library").repeated(64)));
        first.kill();
        first.waitForFinished();
        EXPECT_FALSE(IsProcessRunning(TRole::Player));
    }
}

TEST(StartUp, EveryProgramOpensFromNothingWithoutTheNetwork)
{
    const TDiscImage disc;
    TLoopbackServer proxy([](const TServedRequest&) { return TLoopbackServer::Answer({}, 502); });
    for (const TProgram program : {TProgram::Player, TProgram::Ripper, TProgram::Tagger, TProgram::LibManager}) {
        QDir(ProgramDataFolder()).removeRecursively();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"http_proxy", "https_proxy", "all_proxy"})
            environment.insert(variable, proxy.Url());
        environment.insert("QT_QPA_PLATFORM", "xcb"); // so that a box that opens can be seen from outside
        QProcess process;
        process.setProcessEnvironment(environment);
        Start(process, program);
        EXPECT_TRUE(WaitUntil([&] { return QFile::exists(ProgramSettingsFile(program)); }));
        // The main window, or a question that comes first, such as the choice of a language.
        EXPECT_TRUE(WaitUntil([&] {
            return process.state() != QProcess::Running || !VisibleWindows(process).isEmpty();
        })) << ProgramInfo(program).Executable.toStdString();
        const QDeadlineTimer settled(500);
        EXPECT_TRUE(WaitUntil([&] { return settled.hasExpired(); }));
        EXPECT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
        // A notice such as a welcome may open too; an error or a warning box must not.
        const QStringList windows = VisibleWindows(process);
        EXPECT_FALSE(windows.contains(TDMTrans::strgsError()) || windows.contains(TDMTrans::strgsWarning()))
            << windows.join(", ").toStdString();
        // Ended from outside, as at logout, it closes whatever it shows and ends by itself.
        process.terminate();
        EXPECT_TRUE(process.waitForFinished(15'000)) << ProgramInfo(program).Executable.toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        process.kill();
        process.waitForFinished();
    }
    EXPECT_TRUE(proxy.Requests.isEmpty());
}

} // namespace quorlin
