/*
 * Checks the text, number, duration and integer-list helpers by comparing what they return for
 * short literal inputs with literal answers. The cases lean towards the edges: empty text, missing
 * separators, values that are too long, bytes in an unknown encoding. Roman numerals are also
 * converted there and back over their whole range. No case leaves anything behind for another, so
 * their order does not matter.
 */
#include "foundation/UIntegerListClass.h"
#include "foundation/UMyDates.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "support/UTestSupport.h"

namespace quorlin::test {
namespace {

using testing::ElementsAre;

TEST(Text, Splits)
{
    EXPECT_THAT(SplitToStrings("a;;b", ";", false, true), ElementsAre("a", "", "b"));
    EXPECT_THAT(SplitToStrings("a ; ; b", ";", true, false), ElementsAre("a", "b"));
    // An empty text gives no pieces, not one empty piece, even with the flags that keep the empty
    // piece in "a;;b".
    EXPECT_THAT(SplitToStrings("", ";", false, true), ElementsAre());
    EXPECT_EQ(SplitAtFirst("key=value=x", "=", false).Right, "value=x");
    EXPECT_THAT(SplitAtCharSet("op.10  b", u". "), ElementsAre("op", ".", "10", " ", " ", "b"));
    EXPECT_EQ(LastPieces("/", "a/b/c", 2), "b/c");
    // Without a separator in the text the result is empty, not the whole text.
    EXPECT_EQ(LastPieces("/", "a", 1), "");
    // Matches do not overlap: five dots hold two pairs, and the fifth dot is left over.
    EXPECT_EQ(CountOccurrences("..", "....."), 2);
    EXPECT_EQ(NameBeforeComma(" Bach, J. S. (1685, 1750)"), "Bach");
    EXPECT_EQ(NameBeforeComma(", Anonymous (1200)"), ", Anonymous");

    // The position is advanced by each call, so the four calls walk through one text. Leading and
    // doubled separators are skipped, and past the end the token is empty.
    qsizetype position = 0;
    for (const char* token : {"NDX", "NAME", "", ""})
        EXPECT_EQ(TakeNextToken(";NDX;;NAME", position, u";"), token);
}

TEST(Text, ReadsTreeCodes)
{
    const auto coded = SplitNumberPrefix("(01.02.03) Violin (01)");
    ASSERT_TRUE(coded);
    EXPECT_EQ(coded->Number, "01.02.03");
    EXPECT_EQ(coded->Rest, "Violin (01)");
    EXPECT_FALSE(SplitNumberPrefix("(1685) Bach"));
    EXPECT_EQ(ParentTreeCode("01.02.03", "00"), "01.02");
    EXPECT_EQ(ParentTreeCode("01", "00"), "00");
}

TEST(Text, Capitalises)
{
    EXPECT_EQ(CapitalizeFirst(" (ALLEGRO)"), "(Allegro)");
    EXPECT_EQ(CapitalizeFirst("'"), "'");
    EXPECT_EQ(CapitalizeWords("in sonata  in  c", {"in"}), "In Sonata in C");
    // A letter after "." or "/" starts a word too, and a word in the last list takes the spelling
    // given there.
    EXPECT_EQ(TitleCaseWithLists("op.10/NO.2 OF bwv", {"of"}, {"BWV"}), "Op.10/No.2 of BWV");
    EXPECT_EQ(TitleCaseWithLists("DVOŘÁK, élégie", {}, {}), "Dvořák, Élégie");
    EXPECT_EQ(RemoveDiacritics("Æon Élégie Dvořák Straße Þ"), "Aon Elegie Dvorak Strase Þ");
}

TEST(Text, MatchesPatterns)
{
    EXPECT_EQ(RegexFirstMatch("<a>\n<b>", "<.*>"), "<a>\n<b>");
    EXPECT_EQ(RegexFirstMatch("<a>\n<b>", "<.*>", false), "<a>");
    EXPECT_EQ(RegexReplace(R"((\d+))", "Op 10 No 2", "[$1]", true), "Op [10] No [2]");
    // Without the last argument the replacement is literal, so "$1" and "\1" do not refer to the
    // group.
    EXPECT_EQ(RegexReplace(R"((\d+))", "Op 10", R"($1\1)"), R"(Op $1\1)");
    EXPECT_EQ(RegexFirstMatch("x K.\t(a+b)?", RegexEscape("K. (a+b)?")), "K.\t(a+b)?");
    EXPECT_EQ(FormatText("<%s> %d", {"100%d", "2"}), "<100%d> 2");
}

TEST(Text, BlankLinesGo)
{
    EXPECT_EQ(RemoveBlankLines("a\r\n  \r\n b\n\n\tc\n"), "a\r\n b\r\n\tc");
    EXPECT_EQ(RemoveBlankLines(" \n"), "");
}

TEST(Text, DecodesUnknownBytes)
{
    EXPECT_EQ(DecodeText("\x8Cuvre \x80 \xE9 \x9F"), "Œuvre € é Ÿ");
    EXPECT_EQ(DecodeText("\xEF\xBB\xBFŒuvre"), "Œuvre");
    // The bytes FF FE mark little-endian UTF-16, so 59 01 is read as U+0159.
    EXPECT_EQ(DecodeText(QByteArray("\xFF\xFE\x59\x01", 4)), "ř");
    EXPECT_EQ(EncodeWindows1252(u"Œé"), QByteArray("\x8C\xE9"));
    EXPECT_FALSE(EncodeWindows1252(u"Dvořák"));
}

TEST(Numbers, ArePadded)
{
    // Padding also cuts: the number 1234 keeps its first three digits.
    for (const auto& [text, padded] : {std::pair{"7b", "007b"}, {"1234", "123"}, {"BWV", "BWV"}})
        EXPECT_EQ(PadThreeDigits(text), padded);
    for (const auto& [text, padded] : {std::pair{" 7 ", "0007"}, {"12345", "1234"}, {"op", "op"}})
        EXPECT_EQ(PadFourDigits(text), padded);
    for (const auto& [text, padded] : {std::pair{"3 / 12", "03/012"}, {"3", "03"}, {"A3/x", "A03/x"}, {"x/3", "x/3"}})
        EXPECT_EQ(PadNumberPair(text, 2, 3, '/'), padded);
}

TEST(Numbers, AreReadInPairs)
{
    EXPECT_EQ(ParseNumberPair(" 3 "), (TNumberPair{3, 0}));
    EXPECT_EQ(ParseNumberPair("Disc 2-4"), (TNumberPair{2, 4}));
    EXPECT_EQ(ParseNumberPair("7 of 9"), (TNumberPair{7, 0}));
    EXPECT_FALSE(ParseNumberPair("A1"));
}

TEST(Numbers, RomanNumeralsComeBack)
{
    for (int number = 0; number < 4000; ++number)
        ASSERT_EQ(RomanToInt(IntToRoman(number)), number);
    EXPECT_EQ(IntToRoman(1994), "MCMXCIV");
    EXPECT_EQ(RomanToInt(u"xii"), -1);
}

TEST(Durations, KeepWholeDaysAndRoundHalvesToEven)
{
    EXPECT_EQ(SecondsToMinSec(3725), "62:05");
    EXPECT_EQ(SecondsToMinSec(7), "00:07");
    EXPECT_EQ(SecondsToMinSec(5999), "99:59");
    EXPECT_EQ(SecondsToMinSec(6000), "100:00");
    // A half goes to the even second: 58.5 becomes 58, but 59.5 becomes 60 and carries into the
    // minute.
    EXPECT_EQ(DurationToMinSec(58.5), "00:58");
    EXPECT_EQ(DurationToMinSec(59.5), "01:00");
    // 90,061 seconds are one day (86,400) and 3,661 seconds, counted from 1899-12-30.
    EXPECT_EQ(SecondsToTime(90'061).toString(Qt::ISODate), "1899-12-31T01:01:01Z");
    EXPECT_EQ(TimeToSeconds(SecondsToTime(90'061).addMSecs(999)), 3661) << "days and milliseconds are dropped";
}

TEST(IntegerList, EmptyListsHaveNoSay)
{
    // Empty lists are passed over instead of emptying the intersection. The order comes from the
    // first list that has members, hence "3,2".
    const TIntegerList lists[] = {{}, {3, 1, 2}, {}, {2, 3}};
    EXPECT_EQ(TIntegerList::IntersectionStringValue(lists), "3,2");

    TIntegerList kept{7};
    kept.IntersectArray(std::span(lists, 1));
    EXPECT_EQ(kept.StringValue(), "7");
}

} // namespace
} // namespace quorlin::test
