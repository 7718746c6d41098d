/*
 * Tests the browser that sets category panels side by side, where a pick narrows the panels after
 * it and the list of titles, and the dialogs that choose and order those panels. The fixture
 * connects a player to the filled library, hands it to the browser and records what the browser
 * queues and how often it reloads the titles. Tests fill the library before calling Start, since
 * Start loads all the data. The dialog and caption tests need no library.
 */
#include "browser/UBrowserFixture.h"

#include "browser/ULibManagerPlayerClass.h"
#include "browser/ui/UCategoryPanels.h"
#include "browser/ui/UPanelChooserForms.h"
#include "browser/ui/USelectionBrowserFrame.h"
#include "platform/desktop/ULanguage.h"
#include "platform/widgets/grid/UGroupingGridClass.h"
#include "support/UDialogDriver.h"
#include "tagio/UCustomLabels.h"

#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QTest>

#include <numeric>

using namespace quorlin;
using namespace quorlin::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A browser with composer, genre and period panels and the albums as its fixed panel, together
// with records of its callbacks.
class SelectionBrowser : public TBrowserFixture
{
protected:
    // Returns void because ASSERT_TRUE can only be used in such a function. The player has to be
    // connected and handed over before the panels are set up and loaded.
    void Start()
    {
        ASSERT_TRUE(player.ConnectToLib(file));
        browser.SetLibman(player);
        // The first argument names the fixed panel, which stands last; the second lists the others
        // from left to right.
        browser.OnShow("etAlbum", "etComposer;etGenre;etEpoque", "");
        // Paths are gathered one by one but the place once for each call, so the length of places
        // tells how many batches were queued.
        browser.Queue.CB_AddTracks = [this](const TTrackList& fTracks, TPlacement fPlace) {
            for (const TTrack& track : fTracks)
                queued << track.FilePath;
            places << fPlace;
        };
        browser.CB_LoadDataForTitleGrid = [this] { ++titleReloads; };
        browser.LoadAllDBData();
        browser.resize(1200, 500);
    }
    /// Picks the row of that value, as a click would.
    void Pick(TEnumTags fTag, const QString& fValue) { ASSERT_TRUE(browser.Panel(fTag)->LocateValue(fValue)); }
    // Reads the rows of the dataset behind the panel rather than its view, so it shows what the
    // query returned.
    QStringList Listed(TEnumTags fTag)
    {
        const TDataset& rows = *browser.Panel(fTag)->Dataset();
        QStringList texts;
        for (int row = 0; rows.HasRow(row); ++row)
            texts << rows.ValueAt(row, QString(CategoryKind(fTag).VisibleField)).toString();
        return texts;
    }

    // Declared before the browser that is given it, so it is destroyed after the browser.
    TLibManagerPlayer player{db};
    TSelectionBrowserFrame browser;
    QStringList queued;
    QList<TPlacement> places;
    int titleReloads = 0;
};

} // namespace

TEST_F(SelectionBrowser, APickResetsAndNarrowsOnlyWhatFollows)
{
    Fill({{{etComposer, "Bach"}, {etGenre, "Baroque"}, {etEpoque, "(02) Baroque"}, {etAlbum, "A"}},
          {{etComposer, "Bach"}, {etGenre, "Sacred"}, {etEpoque, "(02) Baroque"}, {etAlbum, "B"}},
          {{etComposer, "Haydn"}, {etGenre, "Sacred"}, {etEpoque, "(03) Classical"}, {etAlbum, "C"}}});
    Start();
    EXPECT_THAT(browser.Layout().VisiblePanels(), ElementsAre(etComposer, etGenre, etEpoque, etAlbum));

    // Sacred keeps the second and third track, which leaves both periods and the albums B and C.
    // The composers stand to the left of the pick and keep both rows.
    Pick(etGenre, "Sacred");
    EXPECT_THAT(Listed(etComposer), ElementsAre("Bach", "Haydn"));
    EXPECT_THAT(Listed(etEpoque), ElementsAre("Baroque", "Classical"));
    EXPECT_THAT(Listed(etAlbum), ElementsAre("B", "C"));
    Pick(etEpoque, "Baroque");
    Pick(etAlbum, "B");
    // Sacred, Baroque and album B together fit the second track only.
    EXPECT_EQ(player.Titles().MasterDataset().RecordCount(), 1);

    // A pick in the first panel forgets those after it, the fixed one too.
    Pick(etComposer, "Haydn");
    EXPECT_FALSE(browser.Panel(etGenre)->HasSelection());
    EXPECT_FALSE(browser.Panel(etEpoque)->HasSelection());
    EXPECT_FALSE(browser.Panel(etAlbum)->HasSelection());
    EXPECT_THAT(Listed(etAlbum), ElementsAre("C"));
    EXPECT_THAT(Listed(etComposer), ElementsAre("Bach", "Haydn"));
    // Four picks were made, each of which reloads the titles. Loading at the start may add to the
    // count.
    EXPECT_GE(titleReloads, 4);

    QStringList fields, values;
    browser.IO_SettingsDBValuesToString(fields, values);
    // The fixed panel is not among the saved fields, and a panel without a pick saves an empty
    // value to keep both lists in step.
    EXPECT_THAT(fields, ElementsAre("COMPOSER", "GENREIO", "PERIODIO"));
    EXPECT_THAT(values, ElementsAre("Haydn", "", ""));
    // Clears the pick first, so that Haydn can only come back from the saved values.
    browser.Panel(etComposer)->DeselectAndAct();
    browser.IO_SettingsDBValuesSelect(fields, values);
    EXPECT_EQ(browser.Panel(etComposer)->Value(), "Haydn");
    const TColumnsSettingRec layout = browser.IO_SettingsToString();
    EXPECT_EQ(layout.panelorder, "etComposer;etGenre;etEpoque");
    EXPECT_EQ(layout.panelfixed, "etAlbum");
    // Three widths are joined by two semicolons.
    EXPECT_EQ(layout.panelwidth.count(';'), 2);
}

TEST_F(SelectionBrowser, ARatingShowsItsTitlesBeforeThePanelsFollowThem)
{
    Fill({{{etComposer, "Bach"}, {etRating, "5"}, {etAlbum, "A"}}, {{etComposer, "Haydn"}, {etAlbum, "B"}}});
    Start();
    QStringList steps;
    // Takes the place of the counter set in Start. A dataset that cannot be opened is logged as
    // -1, which no real count can be.
    browser.CB_LoadDataForTitleGrid = [&] {
        TDataset& titles = player.Titles().MasterDataset();
        steps << "titles " + QString::number(titles.Open() ? titles.RecordCount() : -1);
    };
    // The browser's own callback is kept and called from the new one, so the panels still follow
    // the search while their turn is logged.
    const auto display = player.Call_BackDisplayPanels;
    player.Call_BackDisplayPanels = [&, display](TEnumTags fTag) {
        steps << "panel";
        display(fTag);
    };
    player.ClearInputs();
    browser.LoadVisiblePanels();
    // Only the first track has the rating 5, so the titles come down to one.
    ASSERT_TRUE(player.RequeryFromSearchFavorite("5"));
    ASSERT_GE(steps.size(), 2);
    EXPECT_EQ(steps.first(), "titles 1");
    // All steps but one are panels, so the titles were loaded exactly once, and the check before
    // puts that load first.
    EXPECT_EQ(steps.count("panel"), steps.size() - 1);
    EXPECT_THAT(Listed(etComposer), ElementsAre("Bach"));
    EXPECT_THAT(Listed(etAlbum), ElementsAre("A"));
}

TEST_F(SelectionBrowser, PlayingManyAlbumsQueuesEveryTitleInOrder)
{
    // More titles than one IN list of the engine holds, over 40 albums.
    QList<TFieldValues> tracks;
    // Each album gets 40 titles, 20 on each of two discs. Track 841, for example, goes to album
    // 841 % 40 = 1, disc 1 + 841 / 800 = 2 and number 1 + 21 % 20 = 2.
    for (int track = 0; track < 1600; ++track)
        tracks.append({{etAlbum, QString("Album %1").arg(track % 40, 2, 10, QChar('0'))},
                       {etCDNumber, QString::number(1 + track / 800)},
                       {etTrackNumber, QString::number(1 + track / 40 % 20)}});
    Fill(tracks);
    Start();
    auto* albums = static_cast<TGridPanelFrame*>(browser.Panel(etAlbum));
    albums->Grid->selectAll();
    ASSERT_EQ(albums->Selecteds().Keys.size(), 40);

    // Refusing the question must leave the queue untouched, and the places checked below then hold
    // the second attempt alone.
    messages.Answer = mrNo;
    browser.PlaySelection(TQueueStep::Last);
    EXPECT_THAT(queued, IsEmpty());
    messages.Answer = mrYes;
    browser.PlaySelection(TQueueStep::Last);
    ASSERT_EQ(queued.size(), 1600);
    EXPECT_THAT(places, ElementsAre(TPlacement::End));
    // Album by album, then disc and track: each block of 40 is one album, its titles 40 apart.
    EXPECT_EQ(QSet<QString>(queued.begin(), queued.end()).size(), 1600);
    // Turns a path back into the loop's number: "/m/842.flac" loses its first three and last five
    // characters, and 842 - 1 is 841.
    const auto number = [&](int fIndex) { return queued[fIndex].mid(3).chopped(5).toInt() - 1; };
    for (int index = 0; index < 1600; ++index) {
        // Where an album begins there is no title of the same album before it, so the step of 40
        // does not hold there. Within the first album the numbers run 0, 40, 80 and so on up to
        // 1560.
        if (index % 40 != 0) {
            EXPECT_EQ(number(index), number(index - 1) + 40) << index;
        }
    }
    ASSERT_EQ(messages.Texts.size(), 2);
    EXPECT_TRUE(messages.Texts[0].contains("\n1600 audio tracks\n"));

    // Titles from elsewhere, such as the covers of the gallery.
    queued.clear();
    // The library numbers its titles from 1, so these keys name all 1600.
    QList<int> keys(1600);
    std::iota(keys.begin(), keys.end(), 1);
    browser.PlayNow2(keys);
    EXPECT_EQ(queued.size(), 1600);
    EXPECT_EQ(places.last(), TPlacement::Begin);

    // 300 go without a question.
    queued.clear();
    // The texts of the earlier questions have to go first, or the check for none would fail
    // because of them.
    messages.Texts.clear();
    browser.PlayLast2(keys.mid(0, 300));
    EXPECT_EQ(queued.size(), 300);
    EXPECT_THAT(messages.Texts, IsEmpty());
}

TEST_F(SelectionBrowser, MovingAHeaderKeepsThePicksFromLeftToRight)
{
    Fill({{{etComposer, "Bach"}, {etGenre, "Baroque"}, {etEpoque, "(02) Baroque"}},
          {{etComposer, "Haydn"}, {etGenre, "Sacred"}, {etEpoque, "(03) Classical"}}});
    Start();
    Pick(etComposer, "Bach");
    Pick(etGenre, "Baroque");
    // The picked panel on the right goes in front of the other pick, which must not clear it.
    browser.Panel(etGenre)->CB_HeaderDropped(etGenre, etComposer);
    EXPECT_EQ(browser.PanelOrderString(), "etGenre;etComposer;etEpoque");
    EXPECT_EQ(browser.Panel(etGenre)->Value(), "Baroque");
    EXPECT_EQ(browser.Panel(etComposer)->Value(), "Bach");
    EXPECT_EQ(player.Titles().MasterDataset().RecordCount(), 1);
    // The period has no pick of its own. Putting it in front must not reset the picks now to its
    // right, as a new pick there would.
    browser.Panel(etEpoque)->CB_HeaderDropped(etEpoque, etGenre);
    EXPECT_EQ(browser.PanelOrderString(), "etEpoque;etGenre;etComposer");
    EXPECT_EQ(browser.Panel(etGenre)->Value(), "Baroque");
    EXPECT_EQ(browser.Panel(etComposer)->Value(), "Bach");
    EXPECT_EQ(player.Titles().MasterDataset().RecordCount(), 1);

    // Switches the fixed panel from the albums set in Start to the compositions.
    browser.ChangeFixedColClick();
    EXPECT_EQ(browser.FixedPanel(), etComposition);
    EXPECT_EQ(browser.GetFixedPanelChar(), 'C');
}

TEST(PanelChooser, RefusesTooManyOrNoneAndKnowsPanelsByTag)
{
    TMessageRecorder messages;
    // Two fields with one caption: the dialog can only tell them apart by tag. The captions are
    // shared by the whole program and are reset at the end.
    CustomTables().CustomLabels[0] = CustomTables().CustomLabels[1] = "Label";
    TEnumTags fixed = etAlbum;
    QList<TEnumTags> visibles{etComposer};
    int most = 1;
    // Queued beforehand, because SetPanels returns only after its dialog has closed.
    InNextDialog([](QDialog& fDialog) {
        auto& dialog = static_cast<TPanelFramesChoiceForm&>(fDialog);
        // All 11 panels are chosen here, so the message asks for 11 - 7 = 4 to be removed. A
        // refused accept leaves the dialog open, which lets the steps go on.
        dialog.MoveAllToHot();
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        dialog.MoveAllToCold();
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        // The two custom fields of one caption stay apart.
        for (int row = dialog.LCold->count() - 1; row >= 0; --row)
            if (dialog.LCold->item(row)->text() == "Label") {
                dialog.LCold->setCurrentRow(row);
                dialog.MoveSelectedToHot();
            }
        dialog.MoveToHot(TagCaption(etGenre));
        dialog.SetFixedPanel(etComposition);
        dialog.accept();
    });
    EXPECT_TRUE(TPanelFramesChoiceForm::SetPanels(nullptr, fixed, visibles, most));
    EXPECT_THAT(visibles, ElementsAre(etcust2, etcust1, etGenre));
    EXPECT_EQ(fixed, etComposition);
    // The last argument goes both ways: it came in as 1 and leaves as 3, the number of panels
    // chosen.
    EXPECT_EQ(most, 3);
    EXPECT_THAT(messages.Texts, ElementsAre("You must choose a maximum of 7 columns\nSorry! Please remove 4 columns",
                                            "You must choose at least one column"));
    ResetCustomLabelCaptions();
}

TEST(PanelChooser, DropsReorderTheShownPanelsAndAppendTheAvailableOnes)
{
    TPanelFramesMovingChoiceForm dialog(nullptr);
    ASSERT_THAT(dialog.Visibles(), ElementsAre(etEpoque, etComposer, etGenre, etInstruments, etAlbumArtists));
    dialog.LHot->setCurrentRow(0);
    // The period is taken out of row 0 and put in at row 2 of what remains, so it lands behind
    // composer and genre, and the current row goes with it.
    EXPECT_TRUE(dialog.DropOnHot(dialog.LHot, 2));
    EXPECT_THAT(dialog.Visibles(), ElementsAre(etComposer, etGenre, etEpoque, etInstruments, etAlbumArtists));
    EXPECT_EQ(dialog.LHot->currentRow(), 2);
    // A drop beside the items moves nothing.
    EXPECT_TRUE(dialog.DropOnHot(dialog.LHot, -1));
    EXPECT_THAT(dialog.Visibles(), ElementsAre(etComposer, etGenre, etEpoque, etInstruments, etAlbumArtists));

    dialog.LCold->setCurrentRow(0);
    // The text is copied now because the item leaves this list with the drop. The new panel goes
    // to the end although row 0 was the target.
    const QString first = dialog.LCold->item(0)->text();
    EXPECT_TRUE(dialog.DropOnHot(dialog.LCold, 0));
    EXPECT_EQ(dialog.Hots().last(), first);
    // The available list takes the shown panels only.
    EXPECT_FALSE(dialog.DropOnCold(dialog.LCold));
    dialog.LHot->setCurrentRow(0);
    EXPECT_TRUE(dialog.DropOnCold(dialog.LHot));
    EXPECT_EQ(dialog.LCold->item(dialog.LCold->count() - 1)->text(), TagCaption(etComposer));
    // Five at first, one added from the available list and one given back.
    EXPECT_EQ(dialog.Hots().size(), 5);
}

TEST_F(SelectionBrowser, TheFixedPanelIsResetOrDeselectedAndTheSplitsCloseAndOpen)
{
    Fill({{{etComposer, "Bach"}, {etGenre, "Baroque"}, {etAlbum, "A"}},
          {{etComposer, "Haydn"}, {etGenre, "Sacred"}, {etAlbum, "B"}}});
    Start();
    Pick(etGenre, "Sacred");
    Pick(etAlbum, "B");
    browser.FixedPanelDeSelect(etGenre);
    EXPECT_TRUE(browser.Panel(etGenre)->HasSelection()) << "only the albums and compositions panels answer";
    browser.FixedPanelDeSelect(etAlbum);
    EXPECT_FALSE(browser.Panel(etAlbum)->HasSelection());

    // Albums are picked again because the reset has to drop this pick as well, while the genre
    // stays picked and must no longer narrow the list.
    Pick(etAlbum, "B");
    static_cast<TCoverGridPanelFrame*>(browser.Panel(etAlbum))->ResetFromLibrary();
    EXPECT_THAT(Listed(etAlbum), ElementsAre("A", "B")) << "the whole table, whatever the other picks";
    EXPECT_FALSE(browser.Panel(etAlbum)->HasSelection());

    browser.show();
    auto* splitter = browser.findChild<QSplitter*>();
    ASSERT_TRUE(splitter);
    const QList<int> before = splitter->sizes();
    // The sum of all widths, which the last panel alone must have once the others are closed.
    const int total = std::accumulate(before.begin(), before.end(), 0);
    browser.CloseAllSplits();
    QList<int> sizes = splitter->sizes();
    EXPECT_THAT(sizes.mid(0, sizes.size() - 1), testing::Each(0));
    EXPECT_EQ(sizes.last(), total) << "the last one takes the room";
    browser.OpenAllSplits();
    EXPECT_THAT(splitter->sizes(), testing::Each(testing::Gt(0)));

    // A click on the middle of a handle closes the panel on its left and opens it again as it was; one near an end
    // does nothing.
    QSplitterHandle* handle = splitter->handle(1);
    EXPECT_THAT(handle->toolTip().toStdString(), testing::HasSubstr("Click the center to show / hide the column"));
    const int width = splitter->sizes()[0];
    const auto click = [&](int fY) { QTest::mouseClick(handle, Qt::LeftButton, {}, {2, fY}); };
    click(handle->height() / 2);
    EXPECT_EQ(splitter->sizes()[0], 0);
    click(handle->height() / 2);
    EXPECT_EQ(splitter->sizes()[0], width);
    // Three pixels from the top is near an end, so the width stays as it is.
    click(3);
    EXPECT_EQ(splitter->sizes()[0], width);
}

TEST(SelectionBrowserCaptions, EveryPanelShowsItsWholeCaptionAtItsLeastWidthInEitherLanguageAllAtOneSize)
{
    const QList<TEnumTags> shown{etComposer, etEpoque, etInstruments, etAlbumArtists, etComposition};
    // Collects the header sizes in a set, so a size of 1 means that all the captions share one
    // font size.
    const auto sizes = [&](const TSelectionBrowserFrame& fBrowser) {
        QSet<int> points;
        for (const TEnumTags tag : shown)
            points << Child<QLabel>(*fBrowser.Panel(tag), "LBHeader").font().pointSize();
        return points;
    };
    for (const TLanguage language : {TLanguage::English, TLanguage::French}) {
        SetActiveLanguage(language);
        for (const int points : {9, 12}) {
            TSelectionBrowserFrame browser;
            // No player is set: the captions exist as soon as OnShow has made the panels.
            // Compositions are fixed here and so stand last, as in the list above.
            browser.OnShow("etComposition", "etComposer;etEpoque;etInstruments;etAlbumArtists", "");
            browser.SetFontSize(points);
            browser.show();
            // And at every width above it: the last panel takes what the browser has to spare.
            for (int extra = 0; extra <= 40; ++extra) {
                browser.resize(browser.minimumSizeHint().width() + extra, 300);
                QApplication::processEvents();
                for (const TEnumTags tag : shown) {
                    const auto& header = Child<QLabel>(*browser.Panel(tag), "LBHeader");
                    EXPECT_EQ(header.text(), header.accessibleName()) << int(language) << ' ' << points << ' ' << extra;
                }
                // Captions of several sizes side by side would look ragged.
                EXPECT_EQ(sizes(browser).size(), 1) << int(language) << ' ' << points << ' ' << extra;
            }
            // Panels folded away make the one left open no smaller than it needs.
            browser.CloseAllSplits();
            QApplication::processEvents();
            const TRootPanelFrame& open = *browser.Panel(shown.last());
            EXPECT_EQ(Child<QLabel>(open, "LBHeader").font().pointSize(), open.HeaderPointsThatFit());
            // A header is meant to be two points larger than the browser's font, 11 for 9 and 14
            // for 12, and alone in the whole width the panel has room for that.
            EXPECT_EQ(open.HeaderPointsThatFit(), points + 2);
        }
    }
    SetActiveLanguage(TLanguage::English);
}
