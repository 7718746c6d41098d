/*
 * Gives each test a connected reference database built from a few short text files. The sources go
 * to the scratch folder first, the builder turns them into one database file, and Reference then
 * opens that file.
 */
#pragma once

#include "library/database/UDMAbsReferenceData.h"
#include "reference/tools/UReferenceBuilder.h"
#include "support/UTestSupport.h"

namespace quorlin::test {

/// A small reference database of the test's own, connected.
class TReferenceFixture : public testing::Test
{
protected:
    // A fixture that overrides this must call it before using Reference. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override
    {
        // Lies beside the "set" folder, not in it, although the builder is given only the path of
        // "set".
        PutFile(Scratch("source/vocabulary.txt"),
                "[instruments]\npiano\nviolin\n[terms]\nsonata\nsymphony\n"
                "[small words]\nin\nfor\nthe\nmajor\nminor\nsharp\nflat\n[dictionary | FR | N]\nSonata | Sonate\n"
                "[dictionary | FR | I]\nViolin | Violon\n");
        // The two composers named Johann Strauss differ only in numeral and years.
        PutFile(Scratch("source/set/composers.txt"), "[Old & <new> | Ancien]\n"
                                                     "Beethoven, Ludwig van (1770-1827) | | 45\n"
                                                     "Dvořák, Antonín (1841-1904)\n"
                                                     "Mozart, Wolfgang Amadeus (1756-1791) | K 3\n"
                                                     "Strauss, Johann II (1825-1899)\n"
                                                     "Strauss, Johann I (1804-1849)\n");
        // Barenboim stands under two headings, as pianist and as conductor.
        PutFile(Scratch("source/set/performers.txt"), "[piano | piano]\nBarenboim, Daniel\n"
                                                      "[conductor | chef]\nBarenboim, Daniel\nBöhm, Karl\n"
                                                      "[R&B | R&B]\nLondon Symphony Orchestra\n");
        // Number 5 occurs three times: as a symphony, a piano sonata and a violin sonata.
        PutFile(Scratch("source/set/works/beethoven.txt"), "composer: Beethoven, Ludwig van\n"
                                                           "[Symphony]\n#5 c op67\n#3 Eb op55 \"Eroica\"\n"
                                                           "[Sonata] {Piano}\n#5 c op10/1\n#13 Eb op27/1\n"
                                                           "#14 c# op27/2 \"Moonlight\" 1801\n#5 F op24 {Violin}\n"
                                                           "Bagatelle | a woo59\n");
        // K 331 has both an opus and a catalogue number, and K 331/2 is a part of it.
        PutFile(Scratch("source/set/works/mozart.txt"),
                "composer: Mozart, Wolfgang Amadeus\ncatalog: K\n[Minuet]\nK 1\n[Sonata]\nA op6 K 331\nK 331/2\n");
        PutFile(Scratch("source/set/works/strauss.txt"), "composer: Strauss, Johann II\n[Waltz]\nop228\n");
        // The builder's result must be empty for the build to count as good.
        ASSERT_THAT(BuildReferenceDatabase(Scratch("source/set"), DatabaseFile()), testing::IsEmpty());
        Reference.SetConnectionParameters(DatabaseFile());
        ASSERT_TRUE(Reference.Connect());
    }

    static QString DatabaseFile() { return Scratch("fixture.abs"); }

    TDMAbsReferenceData Reference;
};

} // namespace quorlin::test
