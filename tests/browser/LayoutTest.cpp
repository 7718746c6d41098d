/*
 * Checks how the browser's saved settings for panel order, fixed panel and column widths are read,
 * including unknown names, too many items and unusable numbers, and which panels are shown as a
 * result.
 */
#include "browser/UBrowserLayout.h"

#include <gmock/gmock.h>

using namespace quorlin;
using testing::ElementsAre;

TEST(BrowserLayout, OrderKeepsFloatingPanelsOfTheFirstSevenItems)
{
    const std::tuple<QString, QString, int> cases[] = {
        {"etComposer;etAlbum;nonsense;etGenre", "etComposer;etGenre", 2},
        {"etComposition", "etArtist;etAlbumArtists;etGenre;etComposer;etEpoque", 5}, // nothing valid: the default
        {"", "etArtist;etAlbumArtists;etGenre;etComposer;etEpoque", 5},
        {"etArtist;etGenre;etComposer;etEpoque;etGrouping;ettech;etcust1;etcust2", // the eighth is not looked at
         "etArtist;etGenre;etComposer;etEpoque;etGrouping;ettech;etcust1", 7},
        {"ETCOMPOSER;etComposer", "etComposer", 1},
    };
    for (const auto& [order, kept, count] : cases) {
        TBrowserLayout layout;
        layout.ApplyOrderString(order);
        EXPECT_EQ(layout.OrderString(), kept) << order.toStdString();
        EXPECT_EQ(layout.VisibleCount, count);
    }
}

TEST(BrowserLayout, TheShownPanelsNeverOutnumberThePositions)
{
    TBrowserLayout layout;
    layout.VisibleCount = 7;
    // Seven are asked for but six come out: the five of the default order and then the fixed
    // panel.
    EXPECT_THAT(layout.VisiblePanels(), ElementsAre(etArtist, etAlbumArtists, etGenre, etComposer, etEpoque, etAlbum));
    layout.VisibleCount = 2;
    layout.ApplyFixedString("etComposition");
    EXPECT_THAT(layout.VisiblePanels(), ElementsAre(etArtist, etAlbumArtists, etComposition));
    // A genre cannot be the fixed panel, so the choice falls back to albums instead of keeping
    // etComposition.
    layout.ApplyFixedString("etGenre");
    EXPECT_EQ(layout.Fixed, etAlbum);
    layout.ApplyFixedString("no tag");
    EXPECT_EQ(layout.Fixed, etAlbum);
}

TEST(BrowserLayout, WidthsAreTheFirstDigitsOfEachItem)
{
    // Three widths are asked for, so 80 is dropped. "120px" gives 120, "wide" has no digits and
    // gives none, and 99999999999 does not fit an int and comes out as 40.
    EXPECT_THAT(ParsePanelWidths("120px;wide;99999999999;80", 3), ElementsAre(120, std::nullopt, 40));
    EXPECT_THAT(ParsePanelWidths("", 3), ElementsAre());
    EXPECT_EQ(PanelWidthsString({120, 80}), "120;80");
}
