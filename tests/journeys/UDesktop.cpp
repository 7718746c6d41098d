#include "journeys/UDesktop.h"

#include "foundation/UDMTrans.h"
#include "platform/desktop/UFolders.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtEndian>

#include <csignal>
#include <thread>

namespace quorlin::test {

namespace {

using namespace std::chrono_literals;

/// Display numbers far above those that servers take by default or by their own search from 0, so that a server that
/// someone starts by hand on the shared machine rarely asks for the same.
constexpr int FirstDisplayNumber = 1000;
constexpr int DisplayNumbers = 8000;

/// The lock that an X server keeps for its display number names the process that holds it.
qint64 LockHolder(int fNumber)
{
    QFile lock(QString("/tmp/.X%1-lock").arg(fNumber));
    return lock.open(QIODevice::ReadOnly) ? lock.readAll().trimmed().toLongLong() : 0;
}

/// Runs the program to its end, as RunProcess does, in this environment.
TProcessResult RunIn(const QProcessEnvironment& fEnvironment, const QString& fProgram, const QStringList& fArguments)
{
    QProcess process;
    process.setProcessEnvironment(fEnvironment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(fProgram, fArguments);
    return WaitForProcess(process);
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
    // The number is the desktop's own once its server holds the number's lock, which the servers that others start
    // respect. A server that asks for a number whose lock another holds ends at once, and the next number is tried.
    // Xvfb's own search for a free number (-displayfd) takes no lock, so that another server could take the number
    // over, and is not used.
    const int first = int(QRandomGenerator::global()->bounded(DisplayNumbers));
    for (int attempt = 0; attempt < 20 && oDisplay.isEmpty(); ++attempt) {
        const int number = FirstDisplayNumber + (first + attempt * 97) % DisplayNumbers;
        if (LockHolder(number) != 0)
            continue;
        oDisplay = ':' + QString::number(number);
        // Without -noreset the server starts over whenever its last client leaves, as the probe below does, and a
        // program that connects meanwhile is refused.
        oServer.start("Xvfb", {oDisplay, "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"});
        const bool ready = oServer.waitForStarted() &&
                           WaitUntil(Polled([this] {
                                         return oServer.state() == QProcess::NotRunning ||
                                                RunIn(Environment(), "xdotool", {"getdisplaygeometry"}).Succeeded();
                                     }),
                                     JourneyDeadline);
        if (!ready || !HoldsDisplay()) {
            oServer.kill();
            oServer.waitForFinished();
            oDisplay.clear();
        }
    }
    if (!HoldsDisplay())
        throw TJourneyStopped("no virtual display of its own");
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
}

bool TDesktop::HoldsDisplay() const
{
    return oServer.state() == QProcess::Running && !oDisplay.isEmpty() &&
           LockHolder(oDisplay.mid(1).toInt()) == oServer.processId();
}

QProcessEnvironment TDesktop::Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", oDisplay);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

QString TDesktop::Xdotool(const QStringList& fArguments) const
{
    return QString::fromUtf8(RunIn(Environment(), "xdotool", fArguments).Output);
}

void TDesktop::Drive(const QStringList& fArguments) const
{
    const TProcessResult result = RunIn(Environment(), "xdotool", fArguments);
    EXPECT_TRUE(result.Succeeded()) << "xdotool " << fArguments.join(' ').toStdString() << ": "
                                    << result.Errors.toStdString();
}

qint64 TDesktop::Start(TProgram fProgram, const QStringList& fArguments)
{
    EXPECT_TRUE(HoldsDisplay()) << "the display " << oDisplay.toStdString() << " is no longer this desktop's";
    auto& program = oPrograms.emplace_back(std::make_unique<QProcess>());
    program->setProcessEnvironment(Environment());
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
    if (!WaitUntil(Polled([&] { return !(found = Windows(fTitlePattern)).isEmpty(); }), JourneyDeadline))
        throw TJourneyStopped("no window " + fTitlePattern.toStdString() + " among: " + Titles().toStdString());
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
    Drive({"windowfocus", "--sync", fWindow});
    Drive(QStringList{"key", "--delay", "150"} + fKeys);
}

void TDesktop::Type(const QString& fWindow, const QString& fText) const
{
    Drive({"windowfocus", "--sync", fWindow});
    Drive({"type", "--delay", "40", fText});
}

void TDesktop::Resize(const QString& fWindow, int fWidth, int fHeight) const
{
    Drive({"windowsize", "--sync", fWindow, QString::number(fWidth), QString::number(fHeight)});
}

QImage TDesktop::Capture(const QString& fWindow) const
{
    const TProcessResult result = RunIn(Environment(), "xwd", {"-silent", "-id", fWindow});
    const QByteArray& dump = result.Output;
    // A header of big-endian 32-bit fields, the window's name, the colour table, then the rows of pixels.
    const auto field = [&](int fIndex) { return qFromBigEndian<quint32>(dump.constData() + 4 * fIndex); };
    if (!result.Succeeded() || dump.size() < 100 || field(2) != 2 || field(11) != 32) // a ZPixmap, 32 bits a pixel
        return {};
    const qsizetype start = field(0) + 12 * qsizetype(field(19));
    const int width = int(field(4));
    const int height = int(field(5));
    const qsizetype rowBytes = field(12);
    if (dump.size() < start + rowBytes * height)
        return {};
    const bool mostSignificantFirst = field(7) == 1;
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char* pixel = dump.constData() + start + y * rowBytes + 4 * x;
            image.setPixel(x, y,
                           mostSignificantFirst ? qFromBigEndian<quint32>(pixel) : qFromLittleEndian<quint32>(pixel));
        }
    }
    return image;
}

void TDesktop::Click(const QString& fWindow, int fX, int fY, int fClicks) const
{
    // Where another window covers the point, the click would go to that one: the desktop has no window manager to
    // raise the window that the collector means.
    Drive({"windowraise", fWindow});
    Drive({"mousemove", "--sync", "--window", fWindow, QString::number(fX), QString::number(fY)});
    Drive({"click", "--repeat", QString::number(fClicks), "1"});
}

qint64 TDesktop::ProcessOf(const QString& fWindow) const
{
    return Xdotool({"getwindowpid", fWindow}).trimmed().toLongLong();
}

} // namespace quorlin::test
