// The library manager's all-categories view of a large library: how soon each tab shows its first rows.
#include "UBenchSupport.h"

#include "browser/ui/URootPanelFrame.h"
#include "foundation/UFirstStart.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyXMLClass.h"
#include "libmanager/ui/UAllDataFrame.h"
#include "support/UAudioFixtures.h"

#include <QApplication>
#include <QTabWidget>

using namespace quorlin;
using namespace quorlin::bench;

namespace {

constexpr int Titles = 100'000;

/// Twelve tracks to an album, with as many composers, works and performers as a large classical collection has.
test::TFieldValues Track(int fIndex)
{
    // Integer division groups the tracks. Index 25 is on album 2 as track 2, has the title "2.
    // Adagio – più mosso 25" and belongs to Symphony No. 6, since a work takes four tracks.
    const int album = fIndex / 12;
    return {{etTrackNumber, QString::number(fIndex % 12 + 1)},
            {etTitle, QString("%1. Adagio – più mosso %2").arg(fIndex % 4 + 1).arg(fIndex)},
            {etArtist, QString("Ensemble %1").arg(album % 800)},
            {etAlbum, QString("Symphony Recordings, Vol. %1").arg(album)},
            {etAlbumArtists, QString("Orchestra %1\r\nJiří Maestro %2 [conductor]").arg(album % 300).arg(album % 90)},
            {etGenre, QString("(0%1) Classical").arg(album % 5 + 1)},
            {etComposer, QString("Dvořák%1, Antonín (1841-1904)").arg(album % 400)},
            {etComposition, QString("Symphony No. %1 in G major, Op. %2").arg(fIndex / 4 % 97).arg(album % 90)},
            {etInstruments, QString("(01.0%1) Violin").arg(album % 7 + 1)},
            {etEpoque, QString("(0%1) Romantic").arg(album % 6 + 1)},
            {etGrouping, QString("Box %1").arg(album % 50)},
            {ettech, "FLAC 44.1 kHz"},
            {etcust1, QString("Hall %1").arg(album % 30)},
            {etcust2, QString("Label %1").arg(album % 60)},
            {etcust3, QString("Shelf %1").arg(album % 20)}};
}

} // namespace

int main(int argc, char** argv)
{
    const TWorkspace workspace;
    // Qt reads this variable when the application object is made, so it has to be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    PrepareDataFolder();
    Require(CopyFileTo(ProgramDataFolder() + "QuorlinLib.xml", TXMLIO::XMLSettingsFileName(), false), "settings");

    TDBFirebirdIBDAC db;
    TLibManager library(db);
    // The library is handed the address of the flag, not its value, so this must be a variable and
    // not a literal.
    const bool useLabel = true;
    library.UseNoDataLabelPtr = &useLabel;
    const QString file = workspace.Path("QUORLINBIG.FDB");
    Require(library.CopyLibFromTemplate(file) && library.ConnectToLib(file), "a library");
    TDBTitles& titles = library.Titles();
    Require(titles.ImportDataStart(), "the import");
    // Only records are made here, no files. The index in the path keeps each path distinct.
    for (int index = 0; index < Titles; ++index)
        titles.CB_InsertaRecord(QString("/music/Album %1/%2.flac").arg(index / 12).arg(index),
                                test::MakeRecord(Track(index)));
    // The import has to be finished before the categories are built from its titles; the && also
    // skips the indexing if finishing fails.
    Require(titles.ImportDataFinish() && library.ReCrossIndexLibrary(), "the titles and their categories");
    Require(titles.CountRecords() == Titles, "every title");
    // A populate ends with a compaction, which leaves no old record versions of the cross-indexing for the first
    // reading to collect.
    Require(library.CompactDB(), "the compaction");

    TAllDataFrame view;
    view.SetLibMan(library);
    view.resize(1100, 700);
    view.show();
    QApplication::processEvents();
    // Grabbing renders the view into a pixmap, so the time includes painting and not just loading.
    const double loading = SecondsOf([&] {
        view.LoadAll();
        view.grab();
    });
    ReportAtMost("All-categories view, 100,000 titles: opening on its first tab", 1000 * loading, 300, "ms");
    for (const TEnumTags tag : TAllDataFrame::TabTags()) {
        if (tag == etTitle)
            continue;
        const double shown = SecondsOf([&] {
            // For a tab that is already current this changes nothing, and the time is that of
            // painting it again.
            view.findChild<QTabWidget*>("PCAllData")->setCurrentWidget(&view.Panel(tag));
            view.grab();
        });
        // An empty panel would paint quickly and pass the limit without having shown anything.
        Require(view.Panel(tag).PanelRecordCount() > 0, "rows on every tab");
        ReportAtMost("All-categories view, 100,000 titles: tab of " + TagCaption(tag), 1000 * shown, 300, "ms");
    }
    return 0;
}
