/*
 * Runs other programs, the mpd daemon with its client mpc and the metaflac tool, and measures what
 * they cost, for comparison with the process's own work, which CostOf measures. A daemon lives as
 * long as its TMusicDaemon object and its processor time and memory come from /proc, while
 * metaflac runs anew for each call and is measured through the processor time of ended children.
 * The figures for metaflac's work leave out its start.
 */
#include "UBenchPeers.h"

#include "UBenchSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <limits>

#include <sys/resource.h>
#include <unistd.h>

namespace quorlin::bench {

namespace {

double Seconds(const timeval& fTime)
{
    return double(fTime.tv_sec) + double(fTime.tv_usec) / 1e6;
}

// Counts children that have ended and been waited for, so a running daemon adds nothing and a
// metaflac call counts once RunFlacTool returns.
double ChildrenCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

QByteArray Quoted(const QString& fText)
{
    QString text = fText;
    // Backslashes go first; the other way round, the one put before a quote would be doubled as
    // well.
    return '"' + text.replace('\\', "\\\\").replace('"', "\\\"").toUtf8() + '"';
}

/// The peers run as a shell would start them, without the time zone that the suite names for itself.
QProcessEnvironment PeerEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!TimeZoneWasNamed())
        environment.remove("TZ");
    return environment;
}

} // namespace

double OwnCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

TCost CostOf(const std::function<void()>& fWork)
{
    const double cpu = OwnCpuSeconds();
    // Reset before the work, so that the peak is the highest total of the process during it, not
    // the growth.
    ResetHighestMemoryMark();
    TCost cost;
    cost.Seconds = SecondsOf(fWork);
    cost.CpuSeconds = OwnCpuSeconds() - cpu;
    cost.PeakMegabytes = HighestMegabytes();
    return cost;
}

TMusicDaemon::TMusicDaemon(const QString& fFolder, const QString& fMusic) : oFolder(fFolder)
{
    Require(QDir().mkpath(fFolder) &&
                QFile::setPermissions(fFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
            "a private folder for the music daemon");
    QFile configuration(fFolder + "/mpd.conf");
    Require(configuration.open(QIODevice::WriteOnly), "the music daemon's configuration");
    configuration.write("music_directory " + Quoted(fMusic) + "\n" +              //
                        "db_file " + Quoted(fFolder + "/database") + "\n" +       //
                        "log_file " + Quoted(fFolder + "/log") + "\n" +           //
                        "bind_to_address " + Quoted(fFolder + "/socket") + "\n" + //
                        "auto_update \"no\"\nzeroconf_enabled \"no\"\n"           //
                        "audio_output {\n  type \"null\"\n  name \"discarded\"\n}\n");
    configuration.close();
    oDaemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    oDaemon.setProcessEnvironment(PeerEnvironment());
    // Without --no-daemon, mpd would go to the background as another process, and oDaemon's
    // process number would no longer lead to its figures in /proc.
    oDaemon.start("mpd", {"--no-daemon", configuration.fileName()});
    Require(oDaemon.waitForStarted(), "the music daemon (Debian's mpd) to start");
    // It listens once it has read its configuration and its (empty) database.
    for (int attempt = 0; attempt < 600 && !QFileInfo::exists(fFolder + "/socket"); ++attempt)
        QThread::msleep(50);
    Require(QFileInfo::exists(fFolder + "/socket"), "the music daemon's socket");
}

TMusicDaemon::~TMusicDaemon()
{
    oDaemon.terminate();
    if (!oDaemon.waitForFinished(10'000))
        oDaemon.kill();
    oDaemon.waitForFinished();
}

QString TMusicDaemon::Client(const QStringList& fArguments)
{
    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.setProcessEnvironment(PeerEnvironment());
    client.start("mpc", QStringList{"--host=" + oFolder + "/socket"} + fArguments);
    // No time limit, as an update with --wait lasts as long as the daemon's scan.
    Require(client.waitForFinished(-1) && client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0,
            "the music daemon's client (Debian's mpc) to succeed");
    return QString::fromUtf8(client.readAllStandardOutput());
}

double TMusicDaemon::CpuSeconds() const
{
    QFile stat(QString("/proc/%1/stat").arg(oDaemon.processId()));
    Require(stat.open(QIODevice::ReadOnly), "the music daemon's figures");
    // The name in parentheses may hold blanks; user and system time are the 14th and 15th fields.
    const QByteArray text = stat.readAll();
    // What follows the last parenthesis and its blank starts at the 3rd field, so the 14th is at
    // index 11 and the 15th at 12.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(::sysconf(_SC_CLK_TCK));
}

// VmHWM is the highest since the daemon started, so a second Update reports at least the first
// one's peak. Without a match the result is 0.
double TMusicDaemon::PeakMegabytes() const
{
    QFile status(QString("/proc/%1/status").arg(oDaemon.processId()));
    Require(status.open(QIODevice::ReadOnly), "the music daemon's memory");
    static const QRegularExpression peak(R"(VmHWM:\s*(\d+)\s*kB)");
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toDouble() / 1024;
}

TCost TMusicDaemon::Update()
{
    const double cpu = CpuSeconds();
    TCost cost;
    cost.Seconds = SecondsOf([&] { Client({"update", "--wait"}); });
    cost.CpuSeconds = CpuSeconds() - cpu;
    cost.PeakMegabytes = PeakMegabytes();
    return cost;
}

int TMusicDaemon::SongCount()
{
    static const QRegularExpression songs(R"(Songs:\s*(\d+))");
    return songs.match(Client({"stats"})).captured(1).toInt();
}

QList<QStringList> TFlacTool::Calls(const QStringList& fFiles)
{
    // What xargs takes for its command lines unless told otherwise, the program's name and options included.
    constexpr qsizetype CommandLineBytes = 128 * 1024;
    constexpr qsizetype OptionBytes = 256;
    QList<QStringList> calls;
    // Starts as full, so the first file opens the first call and calls.last() always has a list;
    // no files give no calls. With 256 bytes kept for the options, 130,816 remain: paths of 99
    // bytes, with a closing zero each, go 1,308 to a call.
    qsizetype bytes = CommandLineBytes;
    for (const QString& file : fFiles) {
        const qsizetype size = QFile::encodeName(file).size() + 1;
        if (bytes + size > CommandLineBytes) {
            calls.emplace_back();
            bytes = OptionBytes;
        }
        calls.last().append(file);
        bytes += size;
    }
    return calls;
}

namespace {

void RunFlacTool(const QStringList& fArguments)
{
    QProcess tool;
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.setProcessEnvironment(PeerEnvironment());
    tool.start("metaflac", fArguments);
    Require(tool.waitForFinished(-1) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
            "metaflac (Debian's flac) to succeed");
}

} // namespace

TCost TFlacTool::Run(const QStringList& fOptions, const QStringList& fFiles)
{
    // Taken before the processor time is read: the first StartCost runs metaflac five times, which
    // would count as work here.
    const TCost start = StartCost();
    const QList<QStringList> calls = Calls(fFiles);
    const double cpu = ChildrenCpuSeconds();
    TCost cost;
    cost.Seconds = SecondsOf([&] {
        for (const QStringList& files : calls)
            RunFlacTool(fOptions + files);
    });
    cost.CpuSeconds = ChildrenCpuSeconds() - cpu;
    const auto starts = static_cast<double>(calls.size());
    // Three calls that take 0.5 s with a start of 0.002 s cost 0.494 s; the max keeps a small job
    // from falling below zero.
    cost.Seconds = std::max(cost.Seconds - starts * start.Seconds, 0.0);
    cost.CpuSeconds = std::max(cost.CpuSeconds - starts * start.CpuSeconds, 0.0);
    return cost;
}

TCost TFlacTool::StartCost()
{
    // Measured once in the process and then reused. Time and processor time each keep their own
    // least of five runs, since other load only adds to them.
    static const TCost least = [] {
        TCost cost{.Seconds = std::numeric_limits<double>::max(), .CpuSeconds = std::numeric_limits<double>::max()};
        for (int attempt = 0; attempt < 5; ++attempt) {
            const double cpu = ChildrenCpuSeconds();
            cost.Seconds = std::min(cost.Seconds, SecondsOf([] { RunFlacTool({"--version"}); }));
            cost.CpuSeconds = std::min(cost.CpuSeconds, ChildrenCpuSeconds() - cpu);
        }
        return cost;
    }();
    return least;
}

TCost TFlacTool::ExportTags(const QStringList& fFiles)
{
    // The dash sends the tags to standard output, which RunFlacTool discards.
    return Run({"--export-tags-to=-"}, fFiles);
}

TCost TFlacTool::SetTag(const QStringList& fFiles, const QString& fName, const QString& fValue)
{
    // --set-tag adds a field beside any of the same name, so the old one is removed first.
    return Run({"--remove-tag=" + fName, "--set-tag=" + fName + '=' + fValue}, fFiles);
}

} // namespace quorlin::bench
