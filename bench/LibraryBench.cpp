#include "UBenchCollection.h"
#include "UBenchSupport.h"

#include "foundation/UFirstStart.h"
#include "foundation/UMySysutils.h"
#include "foundation/UXMLClassicClass.h"
#include "library/ULibManagerClass.h"

using namespace quorlin;
using namespace quorlin::bench;

namespace {

struct TTimes
{
    double Scan = 0;
    double Addition = 0;
};

TTimes Measure(const TWorkspace& fWorkspace, int fTracks, const QString& fName)
{
    const QString root = fWorkspace.Path("music");
    MakeCollection(root, fTracks);
    Require(TXMLClassic::WriteScanPathsToXML(ProductName, {root}, true), "the scan folder in the settings");
    TDBFirebirdIBDAC db;
    TLibManager library(db);
    const bool useLabel = true;
    library.UseNoDataLabelPtr = &useLabel;
    const auto startAnew = [&] {
        db.DisConnect();
        Require(library.CopyLibFromTemplate(fWorkspace.Path("a.fdb")) && library.ConnectToLib(fWorkspace.Path("a.fdb")),
                "a library");
    };
    const auto timed = [&](const std::function<bool()>& fWork) {
        const double seconds = SecondsOf([&] { Require(fWork(), "the operation to succeed"); });
        Require(library.Titles().CountRecords() == fTracks, "a title for each file");
        return seconds;
    };
    const QString label = "Library of " + fName + ": ";
    const double share = fTracks / 100'000.0;

    TTimes times;
    startAnew();
    times.Scan = timed([&] { return library.ScanFiles(true, true, false); });
    ReportAtMost(label + "full scan with covers, lookups and index", times.Scan, 60 * share, "s");
    ReportAtMost(label + "memory so far", PeakMegabytes(), 300, "MB");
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

    startAnew();
    times.Addition = timed([&] { return library.ScanFiles2(); });
    ReportAtMost(label + "adding the files one by one", times.Addition, 120 * share, "s");
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    const TWorkspace workspace;
    const QCoreApplication application(argc, argv);
    PrepareDataFolder();
    Require(CopyFileTo(ProgramDataFolder() + "QuorlinLib.xml", TXMLIO::XMLSettingsFileName(), false), "settings");

    const TTimes small = Measure(workspace, 10'000, "10,000");
    const TTimes large = Measure(workspace, 100'000, "100,000");
    ReportAtMost("Library: ten times the files take, in a scan", large.Scan / small.Scan, 15, "times");
    ReportAtMost("Library: ten times the files take, one by one", large.Addition / small.Addition, 15, "times");
}
