#include "foundation/UMyXMLClass.h"
#include "library/database/UDMAbsReferenceData.h"
#include "reference/UCompositionFormaterClass.h"
#include "reference/UReferenceDataClass.h"
#include "support/UTestSupport.h"

namespace quorlin::test {
namespace {

struct TShippedReference
{
    explicit TShippedReference(const QString& fName)
    {
        Module.SetConnectionParameters(ShippedDataFolder() + "userdata/" + fName);
        EXPECT_TRUE(Module.Connect());
    }

    TDMAbsReferenceData Module;
    TReferenceTables Tables{Module.DBObj().Connection()};
};

TEST(ShippedReference, EveryWorkIsFoundByItsOwnTitle)
{
    TShippedReference reference("REFCLASSIC.abs");
    TReferenceCompositions lookup(reference.Tables, "EN");
    TCompositionFormater formatter;
    formatter.ReadXMLSettingsFromStream(TCompositionFormater::DefaultSettingsDocument());
    formatter.Settings.Opus.Leading = formatter.Settings.Catalog.Leading = "";

    int works = 0;
    for (const TComposerRow& composer : reference.Tables.Composers()) {
        for (const TCompositionRow& work : reference.Tables.Compositions(composer.NDX)) {
            formatter.SetRawInput(work.FullName);
            const QString value = formatter.Format() + '@' + composer.FullName;
            EXPECT_EQ(std::ranges::count(lookup.FindString(value).Records, work.NDX, &TReferenceCompositionRecord::NDX),
                      1)
                << value.toStdString();
            ++works;
        }
    }
    EXPECT_GE(works, 3000);
}

TEST(ShippedReference, PeriodsAreThoseOfTheFlavor)
{
    for (const auto& [file, flavor] : {std::pair{"REFCLASSIC.abs", "Classical"}, {"REFJAZZ.abs", "Jazz"}}) {
        TXMLIO pickData;
        ASSERT_TRUE(pickData.SetFilename(ShippedDataFolder() + "userdata/Flavors/" + flavor + "PickData.xml"));
        QStringList periods;
        for (const QStringList& row : pickData.CoreGetValuesAttributes("PERIODS//ROW"))
            periods.append('(' + row[0] + ") " + row[1]);

        TShippedReference reference(file);
        for (const TComposerRow& composer : reference.Tables.Composers()) {
            EXPECT_THAT(periods, testing::Contains(composer.Period));
            EXPECT_EQ(composer.PeriodFR.left(4), composer.Period.left(4));
            EXPECT_EQ(composer.FullNameAscii.toUtf8().size(), composer.FullNameAscii.size())
                << qPrintable(composer.FullName);
        }
    }
}

} // namespace
} // namespace quorlin::test
