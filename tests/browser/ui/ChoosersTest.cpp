/*
 * Drives the column choosers of the titles grid and two small input widgets as a user would, and
 * checks what they hand back. InNextDialog is given its steps before the call that opens the
 * dialog, since that call returns only once the dialog has closed. The steps tick, accept or
 * reject inside the dialog, and the test then looks at the grid or at the returned fields. The
 * last two tests use their widgets without a grid or a library.
 */
#include "browser/UBrowserFixture.h"

#include "browser/ui/UGridColumnsCheckListForm.h"
#include "browser/ui/UPanelChooserForms.h"
#include "browser/ui/UTitlesGridPanelFrame.h"
#include "platform/widgets/grid/UGroupingGridClass.h"
#include "support/UDialogDriver.h"
#include "tagio/UCustomLabels.h"

#include <QLineEdit>
#include <QTest>

using namespace quorlin;
using namespace quorlin::test;
using testing::ElementsAre;

namespace {

class Choosers : public TBrowserFixture
{
protected:
    void SetUp() override
    {
        TBrowserFixture::SetUp();
        // Two custom tags share one caption, so a choice carried by caption instead of by column
        // would show or hide both of them.
        CustomTables().CustomLabels[0] = CustomTables().CustomLabels[1] = "Label";
        grid.CustomCaptions();
    }
    void TearDown() override
    {
        ResetCustomLabelCaptions();
        TBrowserFixture::TearDown();
    }

    /// Ticks the items of these columns alone.
    static void Tick(TGridColumnsCheckListForm& fDialog, const QList<int>& fColumns)
    {
        // Items are matched by the column they stand for, not by their place in the list. Whatever
        // is not named gets unticked, so an empty list clears the dialog.
        for (int index = 0; index < fDialog.Chk->count(); ++index)
            fDialog.Chk->SetChecked(index, fColumns.contains(fDialog.ColumnOfItem(index)));
    }

    TTitlesGridPanelFrame grid;
};

} // namespace

TEST_F(Choosers, VisibleColumnsAreExactlyTheTickedOnesEvenUnderOneCaption)
{
    const int first = grid.TagColumn(etcust1), second = grid.TagColumn(etcust2);
    InNextDialog([&](QDialog& fDialog) {
        auto& dialog = static_cast<TGridColumnsCheckListForm&>(fDialog);
        Tick(dialog, {});
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()); // nothing ticked: it stays open
        Tick(dialog, {second, grid.TagColumn(etComposer)});
        dialog.accept();
    });
    grid.SetVisibleColumns();
    // Goes through every column of the source model, so a column left visible by mistake fails as
    // well as one that is missing.
    for (int column = 0; column < grid.Grid->SourceModel()->columnCount(); ++column)
        EXPECT_EQ(grid.Grid->IsColumnVisible(column), column == second || column == grid.TagColumn(etComposer))
            << column;
    EXPECT_FALSE(grid.Grid->IsColumnVisible(first));

    // A rejected dialog must leave the columns as the previous choice set them.
    InNextDialog([](QDialog& fDialog) { fDialog.reject(); });
    grid.SetVisibleColumns();
    EXPECT_FALSE(grid.Grid->IsColumnVisible(first));
}

TEST_F(Choosers, SearchColumnsGiveFieldsAndRefuseNothing)
{
    QStringList fields;
    qint64 ticks = 0;
    InNextDialog([&](QDialog& fDialog) {
        auto& dialog = static_cast<TGridColumnSearchForm&>(fDialog);
        EXPECT_THAT(dialog.Chk->ListChecked(), ElementsAre("Name, title or movement", "Artist", "Album",
                                                           "Album artists", "Composer", "Composition"));
        // The button takes "Artist" out of the ticks and leaves the other five.
        dialog.ButtClassClick();
        EXPECT_THAT(dialog.Chk->ListChecked(),
                    ElementsAre("Name, title or movement", "Album", "Album artists", "Composer", "Composition"));
        Tick(dialog, {});
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        // The columns are named here with the custom one first, yet TITLE comes out first: Tick
        // goes through the dialog's items in their own order, so the order of its argument has no
        // effect.
        Tick(dialog, {grid.TagColumn(etcust2), grid.TagColumn(etTitle)});
        dialog.accept();
    });
    EXPECT_TRUE(grid.PickFilterFields(fields, ticks));
    EXPECT_THAT(fields, ElementsAre("TITLE", "CUST2"));
    EXPECT_THAT(messages.Texts, ElementsAre("Please check at least one field"));

    // The last ticks come back; with a text to ask for, an empty one is refused.
    QString text;
    InNextDialog([&](QDialog& fDialog) {
        auto& dialog = static_cast<TGridColumnSearchForm&>(fDialog);
        // The ticks written by the first call are passed in again, and the dialog must start from
        // them.
        EXPECT_EQ(dialog.Chk->ChkValue(), ticks);
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        // The blanks around the text are cut off before it is handed back, so " Bach " arrives as
        // "Bach".
        dialog.SetSearchText(" Bach ");
        dialog.accept();
    });
    EXPECT_TRUE(grid.PickFilterFields(fields, ticks, &text));
    EXPECT_EQ(text, "Bach");
    EXPECT_EQ(messages.Texts.last(), "Please enter a search criteria");

    const qint64 before = ticks;
    InNextDialog([](QDialog& fDialog) { fDialog.reject(); });
    // After a rejection the call returns false and the remembered ticks keep their value, so the
    // next dialog starts from the last accepted choice.
    EXPECT_FALSE(grid.PickFilterFields(fields, ticks));
    EXPECT_EQ(ticks, before);
}

TEST(ListChoices, ItemsAreWrittenAndReadAsListsOrOneALine)
{
    TLisBoxChoicesForm form(nullptr);
    form.SetHotString("Album\nComposer");
    form.SetColdString("Genre");
    EXPECT_THAT(form.Hots(), ElementsAre("Album", "Composer"));
    EXPECT_THAT(form.Colds(), ElementsAre("Genre"));
    form.MoveAllToHot();
    EXPECT_EQ(form.HotString(), "Album\nComposer\nGenre");
    EXPECT_EQ(form.ColdString(), "");
    form.SetHots({"Year"});
    form.SetColds({"Album", "Title"});
    EXPECT_EQ(form.HotString() + '|' + form.ColdString(), "Year|Album\nTitle") << "writing replaces the items";
}

TEST(InputText, CapitalsAreForcedOnWhatIsTypedAndAMaskCanBeLifted)
{
    TInputTextFrame frame;
    frame.SetMask("000");
    // The mask "000" admits three digits and nothing else. Were it still in force, the letters
    // typed below would be refused.
    frame.ClearMask();
    frame.SetForceCapital(true);
    // Sent as key presses because the capitals are forced on typed text; setting the text directly
    // would not go that way.
    QTest::keyClicks(frame.EDtext, "bwv 12");
    EXPECT_EQ(frame.Text(), "BWV 12");
}
