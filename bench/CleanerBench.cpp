/*
 * Times one run of the tag cleaner over 20,000 made-up tracks, whose tags come from the reference
 * tables that also answer the cleaner's requests. The tracks are built before the clock starts, so
 * only the cleaning and its lookups are measured. The share of changed composers is required as
 * well, since a run that did nothing would be fast.
 */
#include "UBenchSupport.h"
#include "library/database/UDMAbsReferenceData.h"
#include "reference/URequestManagerClass.h"
#include "reference/cleaning/UTagCleaner2Class.h"

using namespace quorlin;
using namespace quorlin::bench;

namespace {

constexpr int TrackCount = 20'000;

/// Untidy tags for the shipped works, four movements each. No two recordings spell a work alike.
TAudioDataList UntidyTracks(TReferenceTables& fTables)
{
    TAudioDataList tracks;
    TCompositionFormater formatter;
    for (int round = 0; tracks.size() < TrackCount; ++round) {
        for (const TComposerRow& composer : fTables.Composers()) {
            for (const TCompositionRow& work : fTables.Compositions(composer.NDX)) {
                formatter.SetRawInput(work.FullName);
                TAudioDataWrite track;
                // The name up to its first " (", in lower case: "Bach, Johann (1685-1750)" becomes
                // "bach, johann".
                track[etComposer] = composer.FullName.section(" (", 0, 0).toLower();
                // Round 0 adds nothing, round 2 adds two dots, so a work is spelled differently in
                // each pass.
                track[etComposition] = formatter.Format() + QString(round, '.');
                // The list grows by four, so sizes 0, 4 and 8 take performer 0 and size 12 moves
                // on to performer 1.
                track[etAlbumArtists] = fTables.Performers()[tracks.size() / 12 % fTables.Performers().size()].FullName;
                tracks.append(TAudioDataList(4, track));
            }
        }
    }
    // The size is tested only between whole passes, so the last pass can run past the count.
    return tracks.first(TrackCount);
}

} // namespace

int main(int argc, char** argv)
{
    const TWorkspace workspace;
    const QCoreApplication application(argc, argv);
    TDMAbsReferenceData reference;
    reference.SetConnectionParameters(ShippedDataFolder() + "userdata/REFCLASSIC.abs");
    Require(reference.Connect(), "the reference data opens");

    TReferenceTables tables(reference.DBObj().Connection());
    TRequestManager manager(reference.DBObj());
    TTagCleaner2 cleaner;
    cleaner.AudioList = UntidyTracks(tables);
    cleaner.TagsToClean = {etComposer, etAlbumArtists, etComposition};
    cleaner.CB_Request = [&](const QString& fRequest) { return manager.GetSearch(fRequest); };

    const double seconds = SecondsOf([&] { Require(cleaner.Process(), "the run ends"); });
    const auto cleaned =
        std::ranges::count_if(cleaner.AudioList, [](auto& fTrack) { return fTrack.IsModified(etComposer); });
    Require(cleaned > TrackCount * 9 / 10, "the composers are cleaned");
    ReportAtMost("Clean 20,000 tracks", seconds, 5, "s");
}
