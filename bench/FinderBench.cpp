/*
 * Measures how many distinct title requests the request manager answers in a second. The requests
 * are packed beforehand from the works in the reference tables, in two element orders, and are
 * then sent one after another under the clock. The rate counts only if more than nine tenths of
 * them were found.
 */
#include "UBenchSupport.h"

#include "library/database/UDMAbsReferenceData.h"
#include "reference/UCompositionFormaterClass.h"
#include "reference/URequestManagerClass.h"

using namespace quorlin;
using namespace quorlin::bench;

int main(int argc, char** argv)
{
    const TWorkspace workspace;
    const QCoreApplication application(argc, argv);
    TDMAbsReferenceData reference;
    reference.SetConnectionParameters(ShippedDataFolder() + "userdata/REFCLASSIC.abs");
    Require(reference.Connect(), "the reference database");

    // Every work by its full title, and again without its numbers, which makes the finder try every criterion.
    QStringList requests;
    TReferenceTables tables(reference.DBObj().Connection());
    TCompositionFormater formatter;
    for (const char* order : {"INRCOKTY", "INKT"}) {
        formatter.Order = order;
        for (const TComposerRow& composer : tables.Composers()) {
            for (const TCompositionRow& work : tables.Compositions(composer.NDX)) {
                formatter.SetRawInput(work.FullName);
                requests << TRequestManager::PackedRequest("EN", "%I", 1, formatter.Format() + '@' + composer.FullName);
            }
        }
    }
    // Works that format alike under one composer, or one work that reads the same in both orders,
    // would otherwise be asked and counted twice.
    requests.removeDuplicates();

    TRequestManager manager(reference.DBObj());
    qsizetype found = 0;
    const double seconds = SecondsOf([&] {
        // An answer containing the not-found mark adds 0, any other adds 1.
        for (const QString& request : requests)
            found += !manager.GetSearch(request).contains("!NF!");
    });
    Require(found > requests.size() * 9 / 10, "the titles to be found");
    ReportAtLeast("Finder: distinct titles against the shipped works", double(requests.size()) / seconds, 1000, "/s");
}
