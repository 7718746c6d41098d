/*
 * Writes periods and instruments to one XML file, loads each tree frame from it and checks what
 * the frame writes back.
 */
#include "library/ui/UPickTreeFrames.h"
#include "support/UTestSupport.h"

using namespace quorlin;
using namespace quorlin::test;

TEST(PickTrees, PeriodsAreWrittenBackNumberedFromZeroAndCodedListsAsTheyAre)
{
    TPeriods periods;
    periods.AddItem(5, "Baroque");
    periods.AddItem(9, "Romantic");
    TInstruments instruments;
    instruments.AddItem("01", "Strings", "00");
    instruments.AddItem("01.02", "Violin", "01");
    const QString file = Scratch("flavor.xml");
    ASSERT_TRUE(TXMLIO::WriteIniXmlFile(file, periods.WriteBlock() + instruments.WriteBlock()));

    TEpoquesTreeFrame periodTree;
    periodTree.LoadData(file);
    const QStringList block = periodTree.WriteToXML();
    ASSERT_EQ(block.size(), 4);
    // Keys 5 and 9 come back as 00 and 01, since a period's number is its place in the list.
    EXPECT_EQ(block[1], R"(<ROW NDX="00" PERIOD="Baroque"/>)");
    EXPECT_EQ(block[2], R"(<ROW NDX="01" PERIOD="Romantic"/>)");
    TInstrumentsDBTreeFrame instrumentTree;
    instrumentTree.LoadData(file);
    TInstruments reloaded;
    ASSERT_TRUE(TXMLIO::WriteIniXmlFile(Scratch("again.xml"), instrumentTree.WriteToXML()));
    reloaded.LoadFromXML(Scratch("again.xml"));
    // The label names the parent too, so both codes and the link from 01.02 to 01 must survive the
    // second writing.
    EXPECT_EQ(reloaded.TreePathLabel("01.02"), "(01.02) Strings>Violin");
}
