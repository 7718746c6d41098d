#include "journeys/UDesktop.h"

#include "foundation/UDMTrans.h"
#include "platform/desktop/UFolders.h"

#include <QRegularExpression>

#include <csignal>
#include <thread>

namespace quorlin::test {

namespace {

using namespace std::chrono_literals;

QString Xdotool(const QStringList& fArguments)
{
    return QString::fromUtf8(RunProcess("xdotool", fArguments).Output);
}

/// A condition that asks outside programs, asked a few times a second only.
std::function<bool()> Polled(std::function<bool()> fCondition)
{
    return [fCondition = std::move(fCondition)] {
        std::this_thread::sleep_for(50ms);
        return fCondition();
    };
}

} // namespace

TDesktop::TDesktop()
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The server names its display once it accepts clients. Servers that other tests start at the same time may
    // contend for the same number, and the loser's display then takes nobody: it is started again.
    bool reachable = false;
    for (int attempt = 0; attempt < 5 && !reachable; ++attempt) {
        if (oServer.state() != QProcess::NotRunning) {
            oServer.kill();
            oServer.waitForFinished();
        }
        oServer.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        if (!oServer.waitForStarted() || !WaitUntil([this] { return oServer.canReadLine(); }, JourneyDeadline))
            continue;
        qputenv("DISPLAY", ':' + oServer.readLine().trimmed());
        reachable = RunProcess("xdotool", {"getdisplaygeometry"}).Succeeded();
    }
    EXPECT_TRUE(reachable) << "no virtual display";
}

TDesktop::~TDesktop()
{
    QList<qint64> others;
    for (const QString& window : Windows(".*"))
        if (const qint64 process = ProcessOf(window); process > 0 && !others.contains(process))
            others.append(process);
    for (const auto& program : oPrograms) {
        others.removeAll(program->processId());
        program->kill();
        program->waitForFinished();
    }
    // Programs that the suite started by itself, such as the player from the library manager.
    for (const qint64 process : std::as_const(others))
        ::kill(pid_t(process), SIGKILL);
    oServer.terminate();
    oServer.waitForFinished();
    qputenv("DISPLAY", oPreviousDisplay);
    qputenv("QT_QPA_PLATFORM", oPreviousPlatform);
}

qint64 TDesktop::Start(TProgram fProgram, const QStringList& fArguments)
{
    auto& program = oPrograms.emplace_back(std::make_unique<QProcess>());
    program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program->start(ExeFolder() + "../bin/" + ProgramInfo(fProgram).Executable, fArguments);
    EXPECT_TRUE(program->waitForStarted());
    return program->processId();
}

QStringList TDesktop::Windows(const QString& fTitlePattern) const
{
    // xdotool matches a part of the title, and only its own way; the whole title is matched here.
    const QRegularExpression whole(QRegularExpression::anchoredPattern(fTitlePattern));
    QStringList found;
    for (const QString& window : Xdotool({"search", "--onlyvisible", "--name", "."}).split('\n', Qt::SkipEmptyParts))
        if (whole.match(Xdotool({"getwindowname", window}).trimmed()).hasMatch())
            found.append(window);
    return found;
}

QString TDesktop::WaitForWindow(const QString& fTitlePattern) const
{
    QStringList found;
    EXPECT_TRUE(WaitUntil(Polled([&] { return !(found = Windows(fTitlePattern)).isEmpty(); }), JourneyDeadline))
        << "no window " << fTitlePattern.toStdString() << " among: " << Titles().toStdString();
    return found.value(0);
}

bool TDesktop::WaitWhileShown(const QString& fTitlePattern) const
{
    return WaitUntil(Polled([&] { return Windows(fTitlePattern).isEmpty(); }), JourneyDeadline);
}

void TDesktop::Answer(const QString& fWindow, const QStringList& fKeys) const
{
    if (fWindow.isEmpty())
        return;
    Press(fWindow, fKeys);
    EXPECT_TRUE(WaitUntil(Polled([&] { return !Windows(".*").contains(fWindow); }), JourneyDeadline))
        << "still open after " << fKeys.join(' ').toStdString() << ": " << Titles().toStdString();
}

QString TDesktop::Titles() const
{
    QStringList titles;
    for (const QString& window : Xdotool({"search", "--onlyvisible", "--name", "."}).split('\n', Qt::SkipEmptyParts))
        titles.append('"' + Xdotool({"getwindowname", window}).trimmed() + '"');
    return titles.join(", ");
}

bool TDesktop::ShowsErrorBox() const
{
    return !Windows(QRegularExpression::escape(TDMTrans::strgsError()) + '|' +
                    QRegularExpression::escape(TDMTrans::strgsWarning()))
                .isEmpty();
}

void TDesktop::Press(const QString& fWindow, const QStringList& fKeys) const
{
    RunWitness("xdotool", {"windowfocus", "--sync", fWindow});
    RunWitness("xdotool", QStringList{"key", "--delay", "150"} + fKeys);
}

void TDesktop::Type(const QString& fWindow, const QString& fText) const
{
    RunWitness("xdotool", {"windowfocus", "--sync", fWindow});
    RunWitness("xdotool", {"type", "--delay", "40", fText});
}

void TDesktop::Click(const QString& fWindow, int fX, int fY, int fClicks) const
{
    RunWitness("xdotool", {"mousemove", "--sync", "--window", fWindow, QString::number(fX), QString::number(fY)});
    RunWitness("xdotool", {"click", "--repeat", QString::number(fClicks), "1"});
}

qint64 TDesktop::ProcessOf(const QString& fWindow)
{
    return Xdotool({"getwindowpid", fWindow}).trimmed().toLongLong();
}

} // namespace quorlin::test
