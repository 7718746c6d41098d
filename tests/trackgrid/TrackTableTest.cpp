/*
 * Hovers over the header of a custom column whose caption holds markup, and checks that the tip
 * shows the caption literally and that the pipe it could lead to is never opened.
 */
#include "support/UHostileTips.h"

#include "tagio/UCustomLabels.h"
#include "tagio/UTrackFields.h"
#include "trackgrid/UTrackTableClass.h"

#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>

namespace quorlin::test {
namespace {

TEST(TrackTable, TheTipOfACustomColumnShowsItsCaptionAsText)
{
    // The caption of a custom field is the user's text, which Qt would take for markup.
    const QTemporaryDir scratch;
    const TPipeWitness pipe(scratch.filePath("pipe"));
    const QString caption = HostileValues(pipe).at(1);
    const QString before = CustomTables().CustomLabels[0];
    CustomTables().CustomLabels[0] = caption;
    TTrackTable table(TTrackKind::AudioFile);
    QTableView view;
    view.setModel(&table);
    view.resize(600, 300);
    view.show();
    QHeaderView& header = *view.horizontalHeader();
    view.scrollTo(table.index(0, etcust1));
    const int section = etcust1;
    // The middle of the section, in viewport coordinates: one that starts at 100 and is 80 wide
    // gives x = 140.
    const QPoint place(header.sectionViewportPosition(section) + header.sectionSize(section) / 2, header.height() / 2);
    // Clears any earlier tip, so that a visible one comes from this hover.
    QToolTip::hideText();
    QHelpEvent hover(QEvent::ToolTip, place, header.viewport()->mapToGlobal(place));
    QApplication::sendEvent(header.viewport(), &hover);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(ShownText(QToolTip::text()), caption);
    EXPECT_FALSE(pipe.WasOpened());
    // The labels are shared, so later tests need the old one back.
    CustomTables().CustomLabels[0] = before;
}

} // namespace
} // namespace quorlin::test
