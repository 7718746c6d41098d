// The programs that collectors measure the suite against, run on the same files in the same run.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace quorlin::bench {

/// What a piece of work cost: the time on the clock, the processor time of every thread, the most memory held while it
/// ran.
struct TCost
{
    double Seconds = 0;
    double CpuSeconds = 0;
    double PeakMegabytes = 0;
};

/// The processor time this process has used so far, all its threads together.
double OwnCpuSeconds();
/// The time and processor time of some work of this process.
TCost CostOf(const std::function<void()>& fWork);

/// A music daemon of its own, for one folder of music: its own configuration, database and log in a folder of the
/// benchmark's, no sound (an output that discards it), and a local socket that only this user can reach.
class TMusicDaemon
{
public:
    TMusicDaemon(const QString& fFolder, const QString& fMusic);
    ~TMusicDaemon();
    TMusicDaemon(const TMusicDaemon&) = delete;
    TMusicDaemon& operator=(const TMusicDaemon&) = delete;

    /// Reads the whole folder into the daemon's database, as its client's "update --wait" does; the processor time is
    /// the daemon's own, the memory the most it has held since it started.
    TCost Update();
    /// The songs in the daemon's database.
    int SongCount();

private:
    QString Client(const QStringList& fArguments);
    double CpuSeconds() const;
    double PeakMegabytes() const;

    QString oFolder;
    QProcess oDaemon;
};

/// The command-line FLAC tool over many files, as a script runs it through xargs: as many files to a call as xargs puts
/// on a command line by default. Its costs leave out what each call costs before it reads a file, as the suite's own
/// start is not measured either.
class TFlacTool
{
public:
    /// The files of each call, in their order.
    static QList<QStringList> Calls(const QStringList& fFiles);
    /// What a call costs before it reads a file, as one that only prints the version: the least of a few, measured
    /// once.
    static TCost StartCost();
    /// Prints every file's tags, as a collector who exports them would.
    static TCost ExportTags(const QStringList& fFiles);
    /// Replaces one tag of every file with a new value.
    static TCost SetTag(const QStringList& fFiles, const QString& fName, const QString& fValue);

private:
    static TCost Run(const QStringList& fOptions, const QStringList& fFiles);
};

} // namespace quorlin::bench
