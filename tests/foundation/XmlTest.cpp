/*
 * Checks reading, writing and escaping of XML values through TXMLIO, both on a document in memory
 * and on files in the scratch folder. Values are set by path, saved, parsed by an independent
 * parser and loaded again, so that a fault in writing cannot be hidden by the same fault in
 * reading. The escaping used for texts is checked by a round trip over many generated inputs.
 */
#include "foundation/UMyXMLClass.h"
#include "support/UTestSupport.h"

namespace quorlin::test {
namespace {

TEST(Xml, PathsReachAnyDepthAndTheFirstMatchWins)
{
    TXMLIO xml;
    // Before a document is loaded there is nothing to create a value in, so the call reports
    // failure.
    EXPECT_FALSE(xml.CoreSetORCreateValue("lng", "2"));
    ASSERT_TRUE(xml.LoadFromString("<root><io><deep><scr>1</scr></deep><scr>2</scr></io><x/></root>"));

    // The deeper element comes first in document order, so it takes the value and the second keeps
    // its "2".
    EXPECT_TRUE(xml.CoreSetValue("io//scr", "first"));
    EXPECT_THAT(xml.CoreGetValues("io//scr"), testing::ElementsAre("first", "2"));
    EXPECT_FALSE(xml.CoreSetValue("io", "would replace elements"));
    EXPECT_FALSE(xml.CoreSetValue("missing", "1"));
    EXPECT_FALSE(xml.CoreCreateValue("messages//trksort", "Y"));
    EXPECT_FALSE(xml.CoreCreateValue("no name", "Y"));
    EXPECT_EQ(xml.CoreGetValue("io//[malformed"), "");

    EXPECT_TRUE(xml.CoreSetORCreateValue("x", "1"));
    EXPECT_EQ(xml.SelectNodes("x").size(), 1U);
    EXPECT_TRUE(xml.SetOrCreateWithParents("a//b//c", "deep"));
    EXPECT_EQ(xml.CoreGetValue("a/b/c"), "deep");
}

TEST(Xml, ValuesSurviveSavingAndLoading)
{
    for (const QString value : {"/Music/two  blanks ", " ", "a\r\nb\n", "<&\"'>", "巴赫 𝄞", ""}) {
        TXMLIO xml;
        xml.LoadFromString("<root><v>old</v></root>");
        // XML 1.0 cannot hold the character U+0001. It has to be dropped on saving, which is why
        // the value read back is compared without it.
        xml.CoreSetValue("v", value + "\x01");
        const QByteArray saved = xml.SaveToStream();
        RunPython("import sys, xml.dom.minidom as d; d.parse(sys.argv[1])", {PutFile(Scratch("v.xml"), saved)});
        ASSERT_TRUE(xml.LoadFromStream(saved));
        EXPECT_EQ(xml.CoreGetValue2("v"), value);
    }
}

TEST(Xml, DeclaredEncodingIsHonoured)
{
    TXMLIO xml;
    xml.LoadFromStream("<?xml version='1.0' encoding='windows-1252'?><root><v>\x8Cuvre</v></root>");
    EXPECT_EQ(xml.CoreGetValue("v"), "Œuvre");
}

TEST(Xml, EscapesAreTheUsualOnesUnlessTheyWouldBeMisread)
{
    // A percent sign is escaped only where it would read back as a code: "AC%2FDC" needs it,
    // lower-case "%2f" does not.
    for (const auto& [text, encoded] : {std::pair{"a/b <c> \"&", "a%2Fb %3Cc%3E %22%26"},
                                        {"100% 100%25 %2f", "100% 100%25 %2f"},
                                        {"AC%2FDC", "AC%252FDC"},
                                        {"a\r\nb", "a%0D%0Ab"}})
        EXPECT_EQ(TXMLIO::EncodeSpecialChar(text, true), encoded);
}

TEST(Xml, EveryTextSurvivesEscaping)
{
    const QStringList pieces{"", "%", "25", "2", "F", "26", "/", "\r\n", "0D", "0A", "%0D%0A"};
    QStringList texts{""};
    for (int length = 0; length < 4; ++length) {
        // Each round extends the texts of the round before by each of the 11 pieces, which gives
        // 11^4 = 14,641 texts after four rounds. The empty piece brings in the shorter ones.
        for (const QString& start : std::exchange(texts, {})) {
            for (const QString& piece : pieces)
                texts.append(start + piece);
        }
    }
    for (const QString& text : texts) {
        for (const bool lineBreaks : {false, true})
            ASSERT_EQ(TXMLIO::DecodeSpecialChar(TXMLIO::EncodeSpecialChar(text, lineBreaks), lineBreaks), text);
    }
}

TEST(Xml, UpdateReplacesOneBlockOrFails)
{
    for (const QByteArray block : {"<flavors />", "<flavors>\n<ROW/></flavors>"}) {
        const QString file = PutFile(Scratch("s.xml"), "<root>é" + block + "<z/></root>");
        // "flavor" is the beginning of "flavors" and must not match it.
        EXPECT_FALSE(TXMLIO::UpdateXML(file, "flavor", "x"));
        EXPECT_TRUE(TXMLIO::UpdateXML(file, "flavors", "$1 \\1 ř"));
        EXPECT_EQ(FileBytes(file), "<root>é<flavors>\r\n$1 \\1 ř</flavors><z/></root>");
    }
    EXPECT_FALSE(TXMLIO::UpdateXML(Scratch("missing.xml"), "flavors", "x"));
}

} // namespace
} // namespace quorlin::test
