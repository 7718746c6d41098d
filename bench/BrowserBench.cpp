// The browser over 100,000 titles of 10,000 albums with covers: how soon a pick, a search and the gallery show rows.
// A composer has 1,000 titles, a genre 3,300; the search finds a tenth of the library.
#include "UBenchSupport.h"

#include "browser/ULibManagerPlayerClass.h"
#include "browser/ui/UGalleryCardFrame.h"
#include "browser/ui/USelectionBrowserFrame.h"
#include "browser/ui/UTitlesGridPanelPlayerFrame.h"
#include "foundation/UFirstStart.h"
#include "foundation/UMySysutils.h"
#include "foundation/UXMLClassicClass.h"
#include "platform/widgets/grid/UGroupingGridClass.h"
#include "support/UAudioFixtures.h"

#include <QApplication>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QListView>
#include <QSplitter>

#include <algorithm>
#include <vector>

using namespace quorlin;
using namespace quorlin::bench;

namespace {

constexpr int TitleCount = 100'000;
constexpr int TracksPerAlbum = 10;

void FillLibrary(TLibManagerPlayer& fLibrary)
{
    TDBTitles& titles = fLibrary.Titles();
    Require(titles.ImportDataStart(), "the import");
    for (int title = 0; title < TitleCount; ++title) {
        const int album = title / TracksPerAlbum;
        titles.CB_InsertaRecord(
            QString("/music/%1/%2.flac").arg(album).arg(title % TracksPerAlbum + 1),
            test::MakeRecord(
                {{etAlbum, QString("Album %1").arg(album)},
                 {etTitle, QString("Movement %1").arg(title % TracksPerAlbum + 1)},
                 {etTrackNumber, QString::number(title % TracksPerAlbum + 1)},
                 {etComposer, QString("Composer C%1").arg(album % 100)},
                 {etGenre, QString("(%1) Genre %1").arg(album % 30, 2, 10, QChar('0'))},
                 {etEpoque, QString("(%1) Period %1").arg(album % 10, 2, 10, QChar('0'))},
                 {etAlbumArtists, QString("Player %1 [violin]\r\nOrchestra %2").arg(album % 2000).arg(album % 50)},
                 {etRating, QString::number(album % 6)}}));
    }
    // One cover for each album, as a scan stores it with the titles, before the lookups and the index are made.
    TDBFirebirdIBDAC& db = fLibrary.DBObj();
    Require(titles.ImportDataFinish() &&
                db.EXECQuery("UPDATE TITLES SET MD5 = LPAD(CAST(SUBSTRING(FILEDIR FROM 8) AS INTEGER) + 1, 32, '0')"),
            "titles and their covers");
    for (int album = 0; album < TitleCount / TracksPerAlbum; ++album)
        Require(fLibrary.Covers().Insert(QString("%1").arg(album + 1, 32, 10, QChar('0')), "jpg",
                                         test::MakePicture(QColor::fromHsv(album * 7 % 360, 200, 220))),
                "a cover");
    Require(fLibrary.ReCrossIndexLibrary() && fLibrary.ConnectFTSDB_Build(), "lookups and index");
}

} // namespace

int main(int argc, char** argv)
{
    const TWorkspace workspace;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PrepareDataFolder();
    Require(CopyFileTo(ProgramDataFolder() + "QuorlinPlay.xml", TXMLIO::XMLSettingsFileName(), false), "settings");

    TDBFirebirdIBDAC db;
    TLibManagerPlayer library(db);
    Require(library.CopyLibFromTemplate(workspace.Path("a.fdb")) && library.ConnectToLib(workspace.Path("a.fdb")),
            "a library");
    FillLibrary(library);
    // The updates of the fill leave old versions of every row, which the engine drops as it next reads them. A library
    // in use has long lost them; here they are read away before the clock starts, on a fresh connection that no
    // transaction of the fill still holds back.
    db.DisConnect();
    Require(library.ConnectToLib(workspace.Path("a.fdb")) && db.HasRows("SELECT COUNT(*) FROM TITLES") &&
                db.HasRows("SELECT COUNT(*) FROM TITLEKEYS"),
            "the settled library");

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* splitter = new QSplitter(Qt::Vertical);
    layout->addWidget(splitter);
    auto* browser = new TSelectionBrowserFrame;
    auto* titles = new TTitlesGridPanelPlayerFrame;
    splitter->addWidget(browser);
    splitter->addWidget(titles);
    browser->SetLibman(library);
    titles->SetLibman(library);
    // When the titles of a pick were handed to their grid and painted there.
    QElapsedTimer clock;
    double titlesShown = 0;
    browser->CB_LoadDataForTitleGrid = [&] {
        titles->LoadData();
        titles->Grid->viewport()->repaint();
        titlesShown = clock.nsecsElapsed() / 1e6;
    };
    browser->OnShow("etAlbum", "etComposer;etGenre;etEpoque;etAlbumArtists", "");
    window.resize(1280, 800);
    window.show();
    browser->LoadAllDBData();
    titles->LoadData();
    QApplication::processEvents();

    const auto shown = [&] {
        QApplication::processEvents();
        return titles->Grid->SourceModel()->rowCount() > 0 && library.Titles().MasterDataset().HasRow(20);
    };
    const auto pick = [&](const QString& fWhat, const std::function<void()>& fPick) {
        titlesShown = -1; // or a pick that gave its grid nothing would report the time of the one before
        clock.start();
        fPick();
        Require(titlesShown >= 0, "titles handed to their grid");
        Require(shown(), "titles of the pick");
        const double whole = clock.nsecsElapsed() / 1e6;
        ReportAtMost("Browser of 100,000 titles: " + fWhat + ", to its rows", titlesShown, 100, "ms");
        Report("Browser of 100,000 titles: " + fWhat + ", panels narrowed too", whole, "ms");
    };
    const auto value = [&](TEnumTags fTag, const QString& fValue) {
        return [=] { Require(browser->Panel(fTag)->LocateValue(fValue), "the value to pick"); };
    };
    pick("pick of a composer", value(etComposer, "Composer C7"));
    pick("then a period", value(etEpoque, "Period 07"));
    browser->Panel(etComposer)->DeselectAndAct();
    pick("pick of a genre branch", value(etGenre, "Genre 07"));
    browser->Panel(etGenre)->DeselectAndAct();
    pick("pick of an album artist", value(etAlbumArtists, "Orchestra 7"));
    browser->Panel(etAlbumArtists)->DeselectAndAct();
    // As the player's search field does it.
    const auto search = [&](const QString& fText) {
        return [&, fText] {
            bool searched = false;
            Require(library.SearchTitles(fText, {}, searched) && searched, "the search");
        };
    };
    // A search for C7 finds the titles of the composers C7 and C70 to C79, and the grid shows them, not other titles.
    const auto foundExactly = [&](const QString& fText) {
        const QList<QVariantList> counts =
            db.SelectRows("SELECT COUNT(*), COUNT(IIF(T.COMPOSER STARTING WITH ?, 1, NULL)) FROM SBUFFER B "
                          "JOIN TITLES T ON T.NDX = B.TITLESNDX",
                          {"Composer " + fText});
        const TDataset& shownTitles = library.Titles().MasterDataset();
        return counts.size() == 1 && counts[0][0].toInt() == 11 * TitleCount / 100 && counts[0][1] == counts[0][0] &&
               shownTitles.RecordCount() == counts[0][0].toInt() &&
               shownTitles.ValueAt(20, u"COMPOSER").toString().startsWith("Composer " + fText);
    };
    pick("search of a tenth", search("C7"));
    Require(foundExactly("C7"), "the titles of the search, and only those");
    // Each search replaces the buffer of the one before; what they leave behind must not slow the next. A search is
    // the engine's work on its pages, which takes up to twice as long now and then while other programs run: the goal
    // is the middle one of nine searches in a row, from the fifth on, with the slowest and the count of slow ones.
    for (const QString text : {"C1", "C2", "C3", "C4"})
        search(text)();
    std::vector<double> toRows;
    std::vector<double> toPanels;
    for (const QString text : {"C5", "C6", "C8", "C9", "C1", "C2", "C3", "C4", "C7"}) {
        titlesShown = -1;
        clock.start();
        search(text)();
        Require(shown() && titlesShown >= 0, "titles of the search");
        toPanels.push_back(clock.nsecsElapsed() / 1e6);
        toRows.push_back(titlesShown);
        Require(foundExactly(text), "the titles of the search, and only those");
    }
    const auto median = [](std::vector<double> fValues) {
        std::ranges::nth_element(fValues, fValues.begin() + fValues.size() / 2);
        return fValues[fValues.size() / 2];
    };
    ReportAtMost("Browser of 100,000 titles: searches 5 to 13 in a row, middle one, to its rows", median(toRows), 100,
                 "ms");
    ReportAtMost("Browser of 100,000 titles: searches 5 to 13 in a row, slowest, to its rows", std::ranges::max(toRows),
                 100, "ms");
    Report("Browser of 100,000 titles: searches 5 to 13 in a row, over 100 ms",
           double(std::ranges::count_if(toRows, [](double fMs) { return fMs > 100; })), "of 9");
    Report("Browser of 100,000 titles: searches 5 to 13 in a row, middle one, panels narrowed too", median(toPanels),
           "ms");
    pick("a period within the search", value(etEpoque, "Period 07"));
    library.SetFilteringMode(false);
    browser->LoadAllDBData();
    pick("rating 5", [&] { Require(library.RequeryFromSearchFavorite("5"), "the rating"); });
    browser->LoadAllDBData();

    auto* gallery = new TGalleryCardFrame(db, library.Covers());
    gallery->TileDataset = &library.Titles().MasterDataset();
    QString sort;
    gallery->PSortOrder = &sort;
    splitter->replaceWidget(0, gallery);
    // The titles grid counts the rows of the last pick once the event loop runs, about 25 ms here; in the player that
    // is long done when the artwork view is asked for, and it is none of the gallery's work.
    QApplication::processEvents();
    const double opening = 1000 * SecondsOf([&] {
                               gallery->show();
                               gallery->OnShow();
                               QApplication::processEvents();
                               gallery->Grid->repaint();
                           });
    Require(gallery->Grid->model()->rowCount() == TitleCount / TracksPerAlbum, "a card for each album");
    ReportAtMost("Browser of 100,000 titles: gallery of 10,000 covers opens", opening, 300, "ms");
    ReportAtMost("Browser of 100,000 titles: covers read to open it", gallery->CoversRead(), 200, "");
    ReportAtMost("Browser of 100,000 titles: memory", PeakMegabytes(), 500, "MB");
    return 0;
}
