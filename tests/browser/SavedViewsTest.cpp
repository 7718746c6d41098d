/*
 * Writes a browser view to the library's database, wipes the object that held it and reads it back
 * under its name. Snapshot sets sizes, panels and filter values on one shared keeper, Save stores
 * them, and Blank makes sure that whatever Recover shows came from the database. The second test
 * follows the names instead: how they are trimmed, compared and limited, and which message a
 * refusal leaves.
 */
#include "browser/UBrowserFixture.h"

#include "browser/USavedViewsClass.h"

using namespace quorlin;
using namespace quorlin::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SavedViews : public TBrowserFixture
{
protected:
    void Snapshot(const QString& fValue)
    {
        keeper.Blank();
        keeper.Height = 800;
        keeper.Width = 1280;
        keeper.cols.panelorder = "etComposer;nonsense;etGenre";
        keeper.cols.panelwidth = "120;80;90";
        keeper.cols.panelfixed = "etComposition";
        keeper.DBField = {"COMPOSER", "X", "GENREIO"};
        keeper.FilteredValue = {fValue, "", ""};
    }

    TViewsKeeper keeper{db};
};

} // namespace

TEST_F(SavedViews, AValueComesBackAsItWasPicked)
{
    // Two of the values already look percent-encoded, so a decoding without its matching encoding
    // would show: "%22" would come back as a quotation mark.
    for (const QString value : {"Bach & Sons <\"Live\">", "50%25 off", "a\r\nb", "%22"}) {
        Snapshot(value);
        ASSERT_TRUE(keeper.Save("View"));
        keeper.Blank();
        ASSERT_TRUE(keeper.Recover("View"));
        EXPECT_THAT(keeper.FilteredValue, ElementsAre(value, "", "")) << value.toStdString();
        EXPECT_THAT(keeper.DBField, ElementsAre("COMPOSER", "X", "GENREIO"));
        EXPECT_EQ(keeper.cols.panelwidth, "120;80;90");
        EXPECT_EQ(keeper.Width, 1280);
    }
    // The keeper still holds the last value of the loop, "%22". The unknown panel name stays in
    // its place as it was written, and the fixed panel comes after the ordered ones.
    EXPECT_EQ(keeper.ColumnsStrings(), "Composer = %22\r\nnonsense\r\nGenre\r\nComposition");
}

TEST_F(SavedViews, NamesAreTrimmedAndKeptApart)
{
    // An older library may lack the table; saving makes it.
    ASSERT_TRUE(db.EXECQuery("DROP TABLE SCRVIEWS"));
    EXPECT_FALSE(keeper.Recover("View"));
    EXPECT_FALSE(keeper.IsThereData());
    EXPECT_THAT(messages.Texts, ElementsAre("You need to first save a view"));
    Snapshot("Bach");
    ASSERT_TRUE(keeper.Save(" Leading blank "));
    EXPECT_THAT(keeper.GetViewLabels(), ElementsAre("Leading blank"));
    EXPECT_TRUE(keeper.Recover("Leading blank"));

    Snapshot("Haydn");
    keeper.Height = keeper.Width = 0; // maximised
    ASSERT_TRUE(keeper.Save("Leading blank"));
    // Names that differ only in case are two views, while saving "Leading blank" again replaces
    // the first one: three saves, two labels.
    ASSERT_TRUE(keeper.Save("leading blank"));
    EXPECT_EQ(keeper.GetViewLabels().size(), 2);
    ASSERT_TRUE(keeper.LoadView("Leading blank"));
    EXPECT_EQ(keeper.FilteredValue.value(0), "Haydn");
    EXPECT_EQ(keeper.Height + keeper.Width + keeper.Left + keeper.Top, 0);

    messages.Texts.clear();
    EXPECT_FALSE(keeper.Save(QString(101, 'x')));
    EXPECT_FALSE(keeper.Save("  "));
    EXPECT_TRUE(keeper.Save(QString(100, 'x')));
    EXPECT_FALSE(keeper.Recover("O'Neill"));
    EXPECT_THAT(messages.Texts, ElementsAre("The view name cannot be longer than 100 characters",
                                            "The view name cannot be blank", "Sorry! Cannot find the item O'Neill"));

    ASSERT_TRUE(keeper.Delete("leading blank"));
    EXPECT_THAT(keeper.GetViewLabels(), testing::UnorderedElementsAre("Leading blank", QString(100, 'x')));
    EXPECT_TRUE(keeper.IsThereData());
}
