/*
 * Checks two parts of the library code that need no database: pick lists that are written to XML
 * and loaded again, and person names turned from one order into the other. Both kinds of list
 * share one file, so each must find its own rows in it.
 */
#include "library/UPickListClasses.h"
#include "library/URefDBClass.h"
#include "support/UTestSupport.h"

using namespace quorlin;
using namespace quorlin::test;

TEST(PickLists, SurviveWritingAndGiveTreeLabels)
{
    TPeriods periods;
    periods.AddItem(3, "Baroque & <co>");
    TInstruments instruments;
    // The third argument is the parent's code. "07.01" names a parent that is not in the list and
    // "09" names itself, so a walk up the tree has to end in both cases.
    instruments.AddItem("01", "Strings", "00");
    instruments.AddItem("01.02", "Violin", "01");
    instruments.AddItem("07.01", "Orphan", "07");
    instruments.AddItem("09", "Loop", "09");
    // The number 3 is padded to "03", and the characters & < > are percent-encoded before they
    // reach the attribute.
    EXPECT_EQ(periods.WriteBlock()[1], R"(<ROW NDX="03" PERIOD="Baroque %26 %3Cco%3E"/>)");
    const QString file = Scratch("flavor.xml");
    ASSERT_TRUE(TXMLIO::WriteIniXmlFile(file, periods.WriteBlock() + instruments.WriteBlock()));

    // Both lists are emptied, so what follows can only come from the file.
    periods.Clear();
    instruments.Clear();
    EXPECT_TRUE(periods.LoadFromXML(file));
    instruments.LoadFromXML(file);
    EXPECT_EQ(periods.Normalise(0), "(03) Baroque & <co>");
    EXPECT_EQ(instruments.IndexOf("ROOT"), 0);
    EXPECT_EQ(instruments.TreePathLabel("01.02"), "(01.02) Strings>Violin");
    EXPECT_EQ(instruments.TreePathLabel("07.01"), "(07.01) Orphan");
    EXPECT_EQ(instruments.TreePathLabel("09"), "(09) Loop");
    EXPECT_EQ(instruments.TreePathLabel("08"), "");
}

TEST(PersonNames, AreTurnedRound)
{
    const std::pair<QString, QString> cases[] = {
        {TRefDB::ReverseComa("Aaa Bbb  Ccc", false), "Ccc, Aaa Bbb"},
        {TRefDB::ReverseComa("Aaa Bbb [Piano][Conductor]", true), "Bbb, Aaa [Piano][Conductor]"},
        {TRefDB::ReverseComa("Aaa Bbb [Piano]", false), "Bbb, Aaa"},
        {TRefDB::ReverseComa("Aaa [Piano]", true), "Aaa [Piano]"},
        {TRefDB::ReverseComa("Aaa Bbb", true), "Aaa Bbb"},
        {TRefDB::ReverseComa("A B C D E F", false), "A B C D E F"},
        {TRefDB::ReverseComa("Aaa de Ccc", false, {{"aaa", "DE", "de Ccc, Aaa"}}), "de Ccc, Aaa"},
        {TRefDB::RevertNameNoComma("Ccc, Aaa Bbb [Organ]", true), "Aaa Bbb Ccc [Organ]"},
        {TRefDB::RevertNameNoComma("Ccc, Aaa Bbb", false), "Aaa Bbb Ccc"},
        {TRefDB::RevertNameNoComma("Ccc", false), "Ccc"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}
