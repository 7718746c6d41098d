/*
 * Runs text rules on tag values and checks the text that comes out, then stores rules and reads
 * them back. A rule is built from option strings with fields joined by "||", the first naming the
 * operation. The first two tests hand single rules to a formatter; the next two give tracks to a
 * TRuleRun, where SetRules works out the changes and Save puts them into the tracks. The last one
 * sends rules through TRuleFields and a TActionlist on disk.
 */
#include "support/UTestSupport.h"
#include "textrules/UActionlistClass.h"
#include "textrules/URuleRunClass.h"

namespace quorlin::test {
namespace {

using testing::ElementsAre;

TEST(TextRules, OnOneTag)
{
    // Rule, input, expected text. Offsets count whole characters: one from the end of "a𝄞" lands
    // before the clef, not inside its surrogate pair. The pattern "(" is invalid and (a+)+$
    // backtracks exponentially on sixty "a" and a "!". Both must return the input untouched,
    // although the second pattern also matches the leading "b".
    const std::array<QString, 3> cases[] = {
        {"esrtaddtext||A  ||espBegin||0", "b   c", "A b c"},
        {"esrtaddtext||!||espEnd||1", "a𝄞", "a!𝄞"},
        {"esrtaddtext||x||espEnd||0", "Bach\r\nHandel", "Bach\r\nHandelx"},
        {"esrtaddtext||x||espBegin||3", "a\r\nb", "ax\r\nb"},
        {"estrclipboard||espReplace||0", "old", "pasted"},
        {"ESTRADDSPACE||-||espAround", "Op.1-3 - 4", "Op.1 - 3 - 4"},
        {"estrDeleteSpace||:,||espBefore", "a : b , c", "a: b, c"},
        {"estrSearchText||no||espNormal||False||False||estrReplace||X||2", "No no NO", "No X NO"},
        {"estrSearchText||Faure||espNormal||True||True||estrReplace||X||0", "Faure Faureé faure", "X Faureé faure"},
        {"estrSearchText||;||espNormal||False||False||estrReplace||$||0", "a; b", "a\r\nb"},
        {"estrSearchText||(*)||espWildcard||False||False||estrReplace||||1", "a (b) c (d)", "a c (d)"},
        {"estrSearchText||Op*||espWildcard||False||False||estrReplace||||0", "a Op. 1\r\nb", "a\r\nb"},
        {R"(estrSearchText||(\w+), (\w+)||espRegEx||True||False||estrReplace||\2 \1||0)", "Bach, Jo", "Jo Bach"},
        {"estrSearchText||op||espNormal||False||True||estrMove||espEnd||0||0", "Op a op chop", "a chop Op"},
        {"estrSearchText||b||espNormal||False||False||estrMove||espEnd||3||1", "b cde", "cd be"},
        {"estrSearchText||(||espRegEx||False||False||estrReplace||X||0", "a  (", "a  ("},
        {"estrSearchText||b|(a+)+$||espRegEx||True||False||estrReplace||X||0", "b" + QString(60, 'a') + '!',
         "b" + QString(60, 'a') + '!'},
        {"estrSearchDelimiter||()||False||2||estrReplace||$", "(1) 1 (1)", "(1) 1 ($)"},
        {"estrSearchDelimiter||*?||True||1||estrMove||espBegin||0", "a *b? c", "*b? a c"},
        {"estrSearchSeparated|| ||espEnd||2||estrReplace||X", "1 No. 1", "1 No. X"},
        {"estrSearchSeparated|| ||espBegin||3||estrReplace||X", "a b c", "X"},
        {"esrtSearchPosition||espEnd||1||1||estrReplace||2", "1 No. 1", "1 No. 2"},
        {"esrtSearchPosition||espEnd||3||0||estrReplace||-", "abcdef", "abcd-"},
        {"estrLastFirst||False|| & ", R"(Anton Webern\nAlban Berg & Hugo Wolf)",
         R"(Webern, Anton\nBerg, Alban & Wolf, Hugo)"},
        {R"(estrFirstLast||False||\n)", "Webern, Anton\r\nBerg, Alban", "Anton Webern\r\nAlban Berg"},
        {"estrNumeric2Roman||. ", "4 Allegro 2", "IV. Allegro 2"},
        {"estrRoman2Numeric||0||)", "BWV Mélodie A-III IX", "BWV Mélodie A-III 09)"},
        {"estrTransNotes||FR||EN", "Trio en si bémol mineur, op. 1", "Trio in B flat minor, op. 1"},
        {"estrTransNotes||EN||FR", "Walk in a garden", "Walk in a garden"},
        {"estrTransNotes||FR||EN", "Sonata in C major", "Sonata in C major"},
        {"estrNumMovement||||N|| ||. ||1", "Adagio", " 7. Adagio"},
        {"estrPad||3||0", "No. 7, 8", "No. 007, 8"},
        {"estrPad||2|| ", " 7. Allegro ", " 7. Allegro"},
        {"", "a  b", "a  b"}};
    for (const auto& [options, input, output] : cases) {
        TTextFormator engine;
        engine.CB_PickGroup = [](const QString&, const QList<TSpan>&) { return TGroupChoice{{0}}; };
        engine.Counter = 7;
        engine.InputClipLine = "pasted";
        engine.SetRule(TRule::OnOneTag(etComposer, options));
        EXPECT_EQ(engine.Format(input), output) << options.toStdString();
    }
}

TEST(TextRules, OnTwoTags)
{
    // Rule, transfer, then the title and grouping expected afterwards. In the third row the part
    // behind ":" is " No. 1"; it is cut together with the separator, leaving "1 Trio", and joins
    // "old" after ";" as "old; No. 1". When the search finds nothing, as in the last row, both
    // tags stay as they are.
    const std::array<QString, 4> cases[] = {
        {"estrCopy", "estrCopy||espReplace||0||False||||True||False", "", "1 Trio: No. 1"},
        {"estrSwap", "estrCopy||espReplace||0||False||||True||True", "old", "1 Trio: No. 1"},
        {"estrSearchSeparated||:||espEnd||1", "estrCutPaste||espEnd||0||True||;||False||False", "1 Trio", "old; No. 1"},
        {"estrSearchSeparated||:||espBegin||1", "estrCutPaste||espBegin||0||True|| ||False||False", " No. 1",
         "1 Trio old"},
        {"esrtSearchPosition||espEnd||1||1", "estrCutPaste||espReplace||0||False||||False||False", "1 Trio: No.", "1"},
        {"estrSearchText||absent||espNormal||False||False", "estrCopy||espEnd||0||False||||True||True", "1 Trio: No. 1",
         "old"}};
    for (const auto& [options, transfer, source, target] : cases) {
        TTagValues values;
        values[etTitle] = "1 Trio: No. 1";
        values[etGrouping] = "old";
        TTextFormator2Lines engine;
        engine.SetRule(TRule::OnTwoTags(etTitle, etGrouping, options, transfer));
        engine.Apply(values);
        EXPECT_THAT((QStringList{values[etTitle], values[etGrouping]}), ElementsAre(source, target));
    }
}

TEST(TextRules, AListKeepsValuesWholeAndCountsEachTrack)
{
    TAudioDataList tracks(3);
    for (TAudioDataWrite& track : tracks) {
        track[etTitle] = "Part 2";
        track[etAlbumArtists] = "Choir & Orchestra\r\nSolti";
        track[etInstruments] = "Flute & Harp\r\n Viola";
    }
    // Were it not excluded, this rule would replace the instruments by "x".
    TRule excluded = TRule::OnOneTag(etInstruments, "esrtaddtext||x||espReplace||0");
    excluded.Include = false;
    const QList<TRule> rules{TRule::OnOneTag(etTitle, "estrNumeric2Roman||"),
                             TRule::OnOneTag(etTitle, "estrNumMovement||||N||||. ||1"),
                             TRule::OnOneTag(etAlbumArtists, "estrclipboard||espEnd||0"), excluded};

    TRuleRun run(tracks);
    int questions = 0;
    run.CB_PickGroup = [&](const QString&, const QList<TSpan>&) {
        // The first answer picks no group, so the first track keeps "Part 2". The second picks
        // index 0 and its flag extends the answer to the remaining tracks, so no third question
        // comes.
        return ++questions == 1 ? TGroupChoice{} : TGroupChoice{{0}, true};
    };
    // The callback has to be set before this call, which asks the questions. The clip text is
    // dealt out by line: the first track gets an empty one, which leaves its artists unmodified,
    // and the second gets " & Price".
    run.SetRules(rules, "\n & Price");
    EXPECT_EQ(questions, 2);
    run.Save();

    EXPECT_THAT((QStringList{tracks[0][etTitle], tracks[1][etTitle], tracks[2][etTitle]}),
                ElementsAre("1. Part 2", "2. Part II", "3. Part II"));
    EXPECT_EQ(tracks[1][etAlbumArtists], "Choir & Orchestra\r\nSolti\r\nPrice");
    EXPECT_EQ(tracks[1][etInstruments], "Flute & Harp\r\n Viola");
    EXPECT_EQ(tracks[0].ToModify, TSetEnumTags{etTitle});
}

TEST(TextRules, AlbumArtistsAreReversedOneByOneWhateverTheDelimiter)
{
    // The artists already stand on separate lines, so the delimiter must not split "Choir &
    // Orchestra", even when it is " & ".
    for (const QString delimiter : {" & ", ";", R"(\n)"}) {
        TAudioDataList tracks(1);
        tracks[0][etAlbumArtists] = "Georg Solti\r\nChoir & Orchestra\r\nLeontyne Price";
        TRuleRun run(tracks);
        run.SetRules({TRule::OnOneTag(etAlbumArtists, "estrLastFirst||False||" + delimiter)});
        run.Save();
        EXPECT_EQ(tracks[0][etAlbumArtists], "Solti, Georg\r\nChoir & Orchestra\r\nPrice, Leontyne");
    }
}

TEST(TextRules, AreStoredAndReadBackWhateverTheyHold)
{
    // Text that a careless encoding would break: the field separator itself, a "%7C" that must not
    // turn into "|", a private-use character and a quote.
    const QStringList values{"estrSearchText", "a||b!*", "|", "100%7C", "\uE000x", "it's"};
    TRule rule =
        TRule::OnTwoTags(etTitle, etAlbum, TRuleFields::Join(values), TRuleFields::Join({"|"}), "What it does");
    rule.Notes = "Ma note";
    for (qsizetype field = 0; field < values.size(); ++field)
        EXPECT_EQ(TRuleFields(rule.Options()).Text(field), values[field]);
    EXPECT_EQ(TRuleFields(rule.TransferParameters()).Text(0), "|");

    TRule excluded = rule;
    excluded.Include = false;
    const TMovementFormat format{etGrouping, "", 0, 2, ") ", 3};
    {
        // This store is gone at the end of the block, so the next one has to find everything on
        // disk.
        TActionlist store;
        ASSERT_TRUE(store.Open(Scratch()));
        EXPECT_EQ(store.GetMovementFormat(), TMovementFormat());
        EXPECT_TRUE(store.SetMovementFormat(format) && store.SaveWorkingList({rule, excluded}));
        EXPECT_TRUE(store.SaveChapter("Opéra", {rule, excluded}, false) && store.SaveChapter("OPÉRA", {rule}, false));
    }
    TActionlist store;
    ASSERT_TRUE(store.Open(Scratch()));
    EXPECT_EQ(store.GetMovementFormat(), format);
    EXPECT_THAT(store.LoadWorkingList(), ElementsAre(rule, excluded));
    EXPECT_THAT(store.ListActions(), ElementsAre("Opéra"));
    const auto saved = store.ListActionLists("opéra");
    ASSERT_EQ(saved.size(), 2);
    // Three rules were passed and two came back: a chapter drops excluded rules, unlike the
    // working list, and the second save was appended as rank 2. "OPÉRA" went into the existing
    // chapter, so names match regardless of case, accented letters included.
    EXPECT_TRUE(saved[1].RANK == 2 && saved[1].Rule == rule);

    EXPECT_TRUE(store.SaveChapter("Opéra", {rule}, true));
    EXPECT_EQ(store.ListActionLists("Opéra").size(), 1);
    EXPECT_TRUE(store.DeleteAction("Opéra"));
    // A separate program counts the rows, so the deletion must have reached the file while the
    // store is still open.
    EXPECT_EQ(RunWitness("sqlite3", {store.FilePath(), "SELECT COUNT(*) FROM ACTIONSLIST"}), "0\n");
}

} // namespace
} // namespace quorlin::test
