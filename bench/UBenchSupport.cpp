/*
 * Sets up a benchmark's environment, measures time, memory and expectations, and prints each
 * result as one row of a fixed-width table. The workspace has to come first, because code that
 * runs later reads the environment variables it sets. Memory figures come from getrusage and from
 * files below /proc/self, and all are brought to units of 1024 kilobytes. An expectation that
 * fails ends the process, so no row follows it.
 */
#include "UBenchSupport.h"

#include "platform/desktop/UProcesses.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace quorlin::bench {

namespace {

QString Figure(double fValue, const QString& fUnit)
{
    // Three significant digits would turn 1234.6 into 1.23e+03, so values from 100 on are printed
    // as whole numbers instead: 1234.6 gives 1235, while 0.01234 gives 0.0123.
    return (fValue >= 100 ? QString::number(fValue, 'f', 0) : QString::number(fValue, 'g', 3)) + ' ' + fUnit;
}

void PrintRow(const QString& fName, const QString& fMeasured, const QString& fGoal, const char* fVerdict)
{
    std::printf("| %-64s | %16s | %19s | %-6s |\n", qPrintable(fName), qPrintable(fMeasured), qPrintable(fGoal),
                fVerdict);
    // Output to a pipe is buffered, and qFatal may abort the process before the buffer is written.
    std::fflush(stdout);
}

} // namespace

TWorkspace::TWorkspace()
{
    Require(oFolder.isValid(), "a temporary folder");
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(oFolder.path()));
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimeZoneWasNamed() = qEnvironmentVariableIsSet("TZ");
    ReadTimeZoneOnce(); // as the programs do when they start
    KeepHeapsSmall();
}

bool& TimeZoneWasNamed()
{
    static bool named = false;
    return named;
}

double SecondsOf(const std::function<void()>& fWork)
{
    QElapsedTimer timer;
    timer.start();
    fWork();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

double PeakMegabytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double CurrentMegabytes()
{
    QFile status("/proc/self/statm");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = status.readAll().split(' ');
    // The second field counts resident pages: 25600 pages of 4096 bytes give 100.
    return pages.size() > 1 ? pages[1].toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0;
}

void ResetHighestMemoryMark()
{
    QFile marks("/proc/self/clear_refs");
    Require(marks.open(QIODevice::WriteOnly) && marks.write("5") == 1, "the highest memory mark is reset");
}

double HighestMegabytes()
{
    QFile status("/proc/self/status");
    Require(status.open(QIODevice::ReadOnly), "the process's status is read");
    for (const QByteArray& line : status.readAll().split('\n')) {
        // From "VmHWM:  20480 kB" the cut leaves "20480 kB", whose first word gives 20.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

void Require(bool fCondition, const char* fWhat)
{
    if (!fCondition)
        qFatal("The benchmark expected %s", fWhat);
}

void Report(const QString& fName, double fValue, const QString& fUnit)
{
    PrintRow(fName, Figure(fValue, fUnit), {}, "");
}

void ReportAtMost(const QString& fName, double fValue, double fGoal, const QString& fUnit)
{
    PrintRow(fName, Figure(fValue, fUnit), "<= " + Figure(fGoal, fUnit), fValue <= fGoal ? "met" : "MISSED");
}

void ReportAtLeast(const QString& fName, double fValue, double fGoal, const QString& fUnit)
{
    PrintRow(fName, Figure(fValue, fUnit), ">= " + Figure(fGoal, fUnit), fValue >= fGoal ? "met" : "MISSED");
}

} // namespace quorlin::bench
