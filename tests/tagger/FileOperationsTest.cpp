/*
 * Checks the names proposed for files, plain moves, and the grouping of a box set's files into one
 * folder for each disc. The tests put small files under Scratch, run the operation, then compare
 * folder listings and file bytes as well as the TMoveReport, so that a wrong report and a wrong
 * move both show. The BoxSets fixture supplies a grouping over the folder box, which a test may
 * alter before it hands it to Run.
 */
#include "support/UTestSupport.h"

#include "tagger/UFileOperationsClass.h"

#include <QFileInfo>

#include <fstream>

#include <unistd.h>

namespace quorlin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(ProposedNames, KeepTheFolderAndTheExtensionWholeAndFitTheFileSystem)
{
    // A title of which nothing usable is left drops out, so ":.,;" gives the bare "(01).mp3", and
    // the pair "\r\n" turns into one underscore, not two.
    const struct
    {
        QString Number, Title, Extension, Expected;
    } cases[] = {
        {"1", "Sonata: I. Allegro, K. 330", ".flac", "(01)Sonata_ I_ Allegro_ K_ 330.flac"},
        {"1", ":.,;", ".mp3", "(01).mp3"},
        {"12", "Dvořák\r\nSymphony", ".flac", "(12)Dvorak_Symphony.flac"},
        {"3", "a/b", ".m4a", "(03)a_b.m4a"},
    };
    for (const auto& [number, title, extension, expected] : cases)
        EXPECT_EQ(ProposeFileName(number, title, extension), expected) << title.toStdString();

    // Too long a title loses what the name cannot hold, never the extension; a character of two halves goes whole.
    const QString name = ProposeFileName("1", QString(300, 'x') + QString::fromUtf8("𝄞𝄞𝄞"), ".flac");
    // "(01)" takes 4 bytes and ".flac" 5, so 246 of the 300 letters fit and the clefs behind them
    // are cut.
    EXPECT_EQ(name.toUtf8().size(), 255);
    EXPECT_TRUE(name.endsWith("x.flac"));
    // Here 46 bytes are left beside the 200 letters. A clef takes 4 in UTF-8, so whole ones cannot
    // end on 255 exactly, and the test sets a bound instead of a length.
    const QString wide = ProposeFileName("1", QString(200, 'x') + QString::fromUtf8("𝄞").repeated(30), ".flac");
    EXPECT_LE(wide.toUtf8().size(), 255);
    // Without its 5 characters of extension the name must not end in the first half of a surrogate
    // pair.
    EXPECT_FALSE(wide.chopped(5).back().isHighSurrogate());
    EXPECT_TRUE(wide.endsWith(".flac"));

    for (const char* refused : {"", "  ", "a/b", "..", "."})
        EXPECT_FALSE(IsUsableFileName(refused)) << refused;
    EXPECT_FALSE(IsUsableFileName(QString(256, 'y')));
    EXPECT_TRUE(IsUsableFileName("(01) Allegro.flac"));
}

TEST(MovingFiles, NeverReplacesAFileAndListsWhatItLeft)
{
    const QString first = PutFile(Scratch("a.flac"), "first");
    const QString second = PutFile(Scratch("b.flac"), "second");
    // Both moves ask for the same target in one call, so the second meets the file that the first
    // has just put there.
    const TMoveReport report = MoveFiles({{first, Scratch("c.flac")}, {second, Scratch("c.flac")}});
    ASSERT_THAT(report.Moved, SizeIs(1));
    ASSERT_THAT(report.Skipped, SizeIs(1));
    EXPECT_EQ(report.Skipped.first().Path, second);
    EXPECT_EQ(FileBytes(Scratch("c.flac")), "first");
    EXPECT_EQ(FileBytes(second), "second");
}

class BoxSets : public testing::Test
{
protected:
    TBoxSetGrouping Grouping() const
    {
        TBoxSetGrouping grouping;
        grouping.Root = Scratch("box");
        grouping.Formats = {"flac"};
        grouping.FolderName = "CD";
        return grouping;
    }

    // Returns the error text, empty on success. A failed run leaves fReport as the caller made it.
    QString Run(const TBoxSetGrouping& fGrouping, TMoveReport& fReport) const
    {
        QString error;
        if (const auto report = fGrouping.Run(error))
            fReport = *report;
        return error;
    }
};

TEST_F(BoxSets, FilesGoIntoOneFolderForEachDiscAndNoneReplacesAnother)
{
    for (const char* name : {"01-01 Allegro.flac", "02-01 Largo.flac", "02-02 Presto.flac", "00-01 Booklet.flac",
                             "xx-01 Notes.flac", "03-01 Cover.jpg"})
        PutFile(Scratch("box/") + name, name);
    // Takes the place that the file of the same name in box would move to.
    PutFile(Scratch("box/CD2/02-02 Presto.flac"), "already there");

    TMoveReport report;
    ASSERT_EQ(Run(Grouping(), report), QString());
    EXPECT_THAT(FolderEntries(Scratch("box")), ElementsAre("00-01 Booklet.flac", "02-02 Presto.flac", "03-01 Cover.jpg",
                                                           "CD1", "CD2", "xx-01 Notes.flac"));
    EXPECT_THAT(FolderEntries(Scratch("box/CD1")), ElementsAre("01-01 Allegro.flac"));
    EXPECT_THAT(FolderEntries(Scratch("box/CD2")), ElementsAre("02-01 Largo.flac", "02-02 Presto.flac"));
    EXPECT_EQ(FileBytes(Scratch("box/CD2/02-02 Presto.flac")), "already there");
    // The files without a usable disc number and the one of another format also stayed, but only
    // the collision counts as skipped.
    ASSERT_THAT(report.Skipped, SizeIs(1));
    EXPECT_EQ(report.Skipped.first().Path, Scratch("box/02-02 Presto.flac"));
}

TEST_F(BoxSets, AFileWhoseNameIsNotUtf8IsListedAndStaysWhereItIs)
{
    PutFile(Scratch("box/01 Allegro.flac"));
    // Built as raw bytes, because a path held in a QString would reach the disk as UTF-8.
    const std::string latin1 = Scratch("box/").toStdString() + "10 Dvo\xF8\xE1k.flac";
    std::ofstream(latin1).put('x');

    // Its disc is the last: the folders take its width, so that none is made again once it is renamed.
    TMoveReport report;
    ASSERT_EQ(Run(Grouping(), report), QString());
    ASSERT_THAT(report.Moved, SizeIs(1));
    EXPECT_EQ(report.Moved.first().second, Scratch("box/CD01/01 Allegro.flac"));
    // The folder of disc 10 is made although its one file could not be moved into it.
    EXPECT_TRUE(QFileInfo(Scratch("box/CD10")).isDir());
    ASSERT_THAT(report.Skipped, SizeIs(1));
    EXPECT_EQ(report.Skipped.first().Path, Scratch("box/10 Dvo\uFFFD\uFFFDk.flac"));
    EXPECT_THAT(report.Skipped.first().Reason.toStdString(), testing::HasSubstr("UTF-8"));
    EXPECT_EQ(::access(latin1.c_str(), F_OK), 0);
}

TEST_F(BoxSets, TheFolderNamesTakeTheWidthOfTheLastDisc)
{
    for (int disc = 1; disc <= 12; ++disc)
        PutFile(Scratch("box/%1.flac").arg(disc, 2, 10, QChar('0')));
    TMoveReport report;
    ASSERT_EQ(Run(Grouping(), report), QString());
    EXPECT_EQ(FolderEntries(Scratch("box")).first(), "CD01");
    EXPECT_THAT(FolderEntries(Scratch("box")), SizeIs(12));
    EXPECT_THAT(report.Moved, SizeIs(12));
}

TEST_F(BoxSets, WhatCannotBeGroupedCreatesNothing)
{
    PutFile(Scratch("box/1999 Live.flac"));
    TBoxSetGrouping year = Grouping();
    year.NumberLength = 4;
    TBoxSetGrouping slash = Grouping();
    slash.FolderName = "../CD";
    TBoxSetGrouping missing = Grouping();
    missing.Root = Scratch("nowhere");
    for (const TBoxSetGrouping& grouping : {year, slash, missing}) {
        TMoveReport report;
        EXPECT_NE(Run(grouping, report), QString());
    }
    EXPECT_THAT(FolderEntries(Scratch("box")), ElementsAre("1999 Live.flac"));
    // "../CD" would land beside box, so the parent folder is checked too.
    EXPECT_THAT(FolderEntries(Scratch()), ElementsAre("box"));
}

} // namespace
} // namespace quorlin::test
