// What every benchmark needs. Each is a program that makes its own files and prints rows of scripts/bench's table.
#pragma once

#include <QTemporaryDir>

#include <functional>

namespace quorlin::bench {

/// A temporary folder that also holds the XDG folders. Create it first, before the application object.
class TWorkspace
{
public:
    TWorkspace();

    QString Path(const QString& fName = {}) const { return oFolder.path() + '/' + fName; }

private:
    QTemporaryDir oFolder;
};

/// Whether the benchmark's own environment named a time zone before the workspace named the system's for the suite.
bool& TimeZoneWasNamed();

double SecondsOf(const std::function<void()>& fWork);
/// The most memory that this process has held so far.
double PeakMegabytes();
/// What it holds now.
double CurrentMegabytes();
/// Starts the highest mark of resident memory again from what the process holds now.
void ResetHighestMemoryMark();
/// The highest mark of resident memory since it was last reset, which the process's own figures cannot be.
double HighestMegabytes();
/// Ends the benchmark when the measured work did not do what it should.
void Require(bool fCondition, const char* fWhat);

void Report(const QString& fName, double fValue, const QString& fUnit);
void ReportAtMost(const QString& fName, double fValue, double fGoal, const QString& fUnit);
void ReportAtLeast(const QString& fName, double fValue, double fGoal, const QString& fUnit);

} // namespace quorlin::bench
