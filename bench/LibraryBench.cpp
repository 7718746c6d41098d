// The library of a large collection of mixed formats: the full scan beside the music daemon's update of the same files,
// then what a collector does with the library. `LibraryBench 20000 [folder]` measures the scan of one size alone (of
// the files in the folder, when one is given; a folder that does not exist yet is made and kept), for a profiler, and
// `LibraryBench --addition 20000 [folder]` the addition of the same files one by one to an empty library.
#include "UBenchCollection.h"
#include "UBenchPeers.h"
#include "UBenchSupport.h"

#include "foundation/UFirstStart.h"
#include "foundation/UMySysutils.h"
#include "foundation/UXMLClassicClass.h"
#include "library/ULibManagerClass.h"

#include <QDirIterator>

#include <unistd.h>

using namespace quorlin;
using namespace quorlin::bench;

namespace {

struct TTimes
{
    double Scan = 0;
    double Addition = 0;
};

QString Thousands(int fCount)
{
    return QLocale(QLocale::English).toString(fCount);
}

enum class TScope { Whole, Scan, Addition };

TTimes Measure(const TWorkspace& fWorkspace, int fTracks, TScope fScope, const QString& fMusic = {})
{
    const QString root = fMusic.isEmpty() ? fWorkspace.Path("music " + QString::number(fTracks)) : fMusic;
    if (!QFileInfo::exists(root))
        MakeMixedCollection(root, fTracks);
    const QString label = "Library of " + Thousands(fTracks) + ": ";

    // Every file is read once before either: the daemon, which comes first, must not be the one to fetch them from the
    // disk for the suite.
    for (QDirIterator file(root, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        QFile bytes(file.next());
        Require(bytes.open(QIODevice::ReadOnly), "a file of the collection to be readable");
        while (!bytes.read(1 << 20).isEmpty()) {
        }
    }
    // Nor may the system be still writing a collection just made while they run: the suite's forced writes would wait
    // behind it, where the daemon, which forces none, would not.
    sync();
    TCost peer;
    if (fScope != TScope::Addition) {
        TMusicDaemon daemon(fWorkspace.Path("daemon " + QString::number(fTracks)), root);
        peer = daemon.Update();
        Require(daemon.SongCount() == fTracks, "the music daemon to know every file");
    }

    Require(TXMLClassic::WriteScanPathsToXML(ProductName, {root}, true), "the scan folder in the settings");
    TDBFirebirdIBDAC db;
    TLibManager library(db);
    const bool useLabel = true;
    library.UseNoDataLabelPtr = &useLabel;
    const QString file = fWorkspace.Path(QString("library %1.fdb").arg(fTracks));
    const auto startAnew = [&] {
        db.DisConnect();
        QFile::remove(file);
        QFile::remove(ChangeFileExt(file, ".db3"));
        Require(library.CopyLibFromTemplate(file) && library.ConnectToLib(file), "a library");
    };
    const auto timed = [&](const std::function<bool()>& fWork) {
        const double seconds = SecondsOf([&] { Require(fWork(), "the operation to succeed"); });
        Require(library.Titles().CountRecords() == fTracks, "a title for each file");
        return seconds;
    };
    const double share = fTracks / 100'000.0;
    const auto addition = [&] {
        startAnew();
        const double seconds = timed([&] { return library.ScanFiles2(); });
        ReportAtMost(label + "adding the files one by one", seconds, 120 * share, "s");
        return seconds;
    };

    TTimes times;
    if (fScope == TScope::Addition) {
        times.Addition = addition();
        return times;
    }
    startAnew();
    const TCost scan = CostOf([&] { timed([&] { return library.ScanFiles(true, true, false); }); });
    times.Scan = scan.Seconds;
    ReportAtMost(label + "full scan with covers, lookups and index", scan.Seconds, 60 * share, "s");
    Report(label + "the music daemon's update of the same files", peer.Seconds, "s");
    ReportAtMost(label + "full scan, time against the music daemon's", scan.Seconds / peer.Seconds, 1, "times");
    Report(label + "full scan, processor time", scan.CpuSeconds, "s");
    Report(label + "the music daemon's processor time", peer.CpuSeconds, "s");
    ReportAtMost(label + "full scan, processor time against the daemon's", scan.CpuSeconds / peer.CpuSeconds, 1.5,
                 "times");
    ReportAtMost(label + "full scan, highest memory", scan.PeakMegabytes, 150, "MB");
    Report(label + "the music daemon's memory", peer.PeakMegabytes, "MB");
    if (fScope == TScope::Scan)
        return times;

    ReportAtMost(label + "refresh of unchanged files", timed([&] { return library.ScanFiles2(); }), 40 * share, "s");
    Report(label + "synchronisation", timed([&] { return library.SynchLib() && !library.NeedToRefresh; }), "s");

    TDataset& titles = library.Titles().MasterDataset();
    const auto search = [&] {
        return library.SetSearchParametersNew2("dvorakc") &&
               library.Titles().Select(library.Titles().PrepareSQLFromSearch2()) && titles.HasRow(40);
    };
    ReportAtMost(label + "search that finds a sixteenth, to its first rows", 1000 * timed(search), 100, "ms");
    const auto sortAll = [&] {
        library.Titles().SelectAll();
        titles.SetOrderBy("ALBUM;TRACKNUMBER");
        return titles.Open() && titles.HasRow(40);
    };
    Report(label + "first titles in the order of albums", timed(sortAll), "s");
    Report(label + "compaction", timed([&] { return library.CompactDB(); }), "s");

    times.Addition = addition();
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    const TWorkspace workspace;
    const QCoreApplication application(argc, argv);
    PrepareDataFolder();
    Require(CopyFileTo(ProgramDataFolder() + "QuorlinLib.xml", TXMLIO::XMLSettingsFileName(), false), "settings");

    QStringList arguments = application.arguments().mid(1);
    const bool additionAlone = arguments.removeOne("--addition");
    if (!arguments.isEmpty()) {
        const int tracks = arguments[0].toInt();
        Require(tracks > 0, "a number of files");
        Measure(workspace, tracks, additionAlone ? TScope::Addition : TScope::Scan, arguments.value(1));
        return 0;
    }
    const TTimes small = Measure(workspace, 20'000, TScope::Whole);
    const TTimes large = Measure(workspace, 100'000, TScope::Whole);
    ReportAtMost("Library: five times the files take, in a scan", large.Scan / small.Scan, 7.5, "times");
    ReportAtMost("Library: five times the files take, one by one", large.Addition / small.Addition, 7.5, "times");
}
