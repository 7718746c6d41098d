/*
 * Makes a folder of 10,000 empty files and one of 100,000, and times how long the scanner takes to
 * list and sort each. SecondsToList leaves the making of the files out of its time and checks the
 * size of the list before it returns.
 */
#include "UBenchSupport.h"

#include "foundation/UFileScannerClass.h"

#include <QCoreApplication>

using namespace quorlin;
using namespace quorlin::bench;

namespace {

constexpr int TracksPerAlbum = 20;

double SecondsToList(const QString& fFolder, int fFiles)
{
    for (int track = 0; track < fFiles; ++track) {
        const QString album = fFolder + "/Album " + QString::number(track / TracksPerAlbum);
        if (track % TracksPerAlbum == 0)
            QDir().mkpath(album);
        Require(QFile(album + '/' + QString::number(track) + ".flac").open(QIODevice::WriteOnly), "to create a file");
    }

    TFileScannerIOUtils scanner(true);
    scanner.RootFoldersList = {fFolder};
    scanner.SetFilesExtentions("mp3|m4a|wav|flac");
    const double seconds = SecondsOf([&] { scanner.Searchfiles(true); });
    Require(scanner.List().size() == fFiles, "every file in the list");
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    const TWorkspace workspace;
    const QCoreApplication application(argc, argv);

    const double small = SecondsToList(workspace.Path("small"), 10'000);
    const double large = SecondsToList(workspace.Path("large"), 100'000);
    Report("Scanner: list and sort 100,000 files", large, "s");
    // Sorting ten times the files takes about 10 × 5 / 4 = 12.5 times the comparisons, which a
    // limit of 15 allows, while quadratic work would take 100 times.
    ReportAtMost("Scanner: ten times the files takes", large / small, 15, "times");
}
