/*
 * Drives the text-rule dialog as a user would: most tests find widgets by object name, set them
 * and close the form with accept() or reject(). Results are read from the form's AudioList, or
 * from the rule store at Scratch(), which the Butsave action fills and a later form or TActionlist
 * opens again. The test of markup calls the group question directly, without a form.
 */
#include "support/UDialogDriver.h"
#include "support/UTestSupport.h"
#include "textrules/ui/UActionsForms.h"
#include "textrules/ui/UTextProcForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace quorlin::test {
namespace {

using testing::ElementsAre;

// The order matters: a Sonata track parts the two Trio tracks, and 10 comes before 9, so a test
// can tell real grouping and numeric order from mere list order. Largo lacks the "(live)" ending,
// so a rule for it must leave that title alone.
TAudioDataList Tracks()
{
    TAudioDataList tracks;
    for (const auto& [composition, number, title] :
         {std::tuple{"Trio", "10", "Finale (live)"}, {"Sonata", "1", "Largo"}, {"Trio", "9", "Adagio (live)"}}) {
        TAudioDataWrite& track = tracks.emplace_back();
        track[etComposition] = composition;
        track[etTrackNumber] = number;
        track[etTitle] = title;
    }
    return tracks;
}

// Reads indexes 0 to 2, so the form must hold at least three tracks.
QStringList Titles(const TTextProcForm& fForm)
{
    return {fForm.AudioList[0][etTitle], fForm.AudioList[1][etTitle], fForm.AudioList[2][etTitle]};
}

TEST(TextProcForm, SavesWhatThePreviewShowsAndRemembersTheRule)
{
    {
        TTextProcForm form(nullptr, Tracks(), {}, {}, Scratch());
        form.show();
        auto& kinds = Shown<QTreeWidget>(form, "RuleKinds");
        kinds.setCurrentItem(kinds.topLevelItem(0)->child(1));
        Shown<QComboBox>(form, "RGCutPaste").setCurrentIndex(1);
        Shown<QComboBox>(form, "CBDelimitor").setCurrentText("(*)");
        EXPECT_EQ(Shown<QTableView>(form, "Preview").model()->index(0, 2).data().toString(), "Finale");

        // Return in a field must not close the dialog, or the rule would never be saved.
        QTest::keyClick(&Shown<QLineEdit>(form, "EdReplace"), Qt::Key_Return);
        ASSERT_TRUE(form.isVisible());
        form.findChild<QTabWidget*>()->currentWidget()->findChild<QAction*>("Butsave")->trigger();
        // reject() drops the changes to the tracks but not the rule just saved, which the second
        // form needs.
        form.reject();
        EXPECT_FALSE(form.AudioList[0].IsModified());
    }
    TTextProcForm form(nullptr, Tracks(), {}, {}, Scratch());
    form.show();
    // No rule is set up in this form, so the shortened titles can come only from the one that the
    // first form saved.
    form.findChild<QTabWidget*>()->setCurrentIndex(2);
    form.accept();
    EXPECT_THAT(Titles(form), ElementsAre("Finale", "Largo", "Adagio"));
}

TEST(TextProcForm, TheCatalogPresetFindsNumbersOfAnyLength)
{
    TAudioDataList tracks = Tracks();
    tracks[0][etTitle] = "Cantata BWV 1";
    tracks[1][etTitle] = "Partita BWV 1006a";
    TTextProcForm form(nullptr, tracks, {}, {}, Scratch());
    form.show();
    auto& presets = Shown<QComboBox>(form, "RGRegEX");
    for (int press = 0; press < 4; ++press)
        QTest::keyClick(&presets, Qt::Key_Down);
    form.accept();
    EXPECT_THAT(Titles(form), ElementsAre("Cantata", "Partita", "Adagio (live)"));
}

TEST(TextProcForm, AChoiceForAllTracksOutlastsALookAtAnotherField)
{
    TActionlist store;
    ASSERT_TRUE(store.Open(Scratch()) && store.SaveWorkingList({TRule::OnOneTag(etTitle, "estrNumeric2Roman||")}));
    TAudioDataList tracks = Tracks();
    tracks[0][etTitle] = "Act 2";
    TTextProcForm form(nullptr, tracks, {}, {}, Scratch());
    form.show();

    int questions = 0;
    QTimer user;
    // The question blocks the call that opens it, so it is answered from a timer that fires in the
    // dialog's own event loop. The visibility check keeps a closed dialog from being counted
    // again.
    user.callOnTimeout([&] {
        if (auto* question = form.findChild<QDialog*>("PickGroupForm"); question && question->isVisible()) {
            ++questions;
            question->findChild<QListWidget*>()->item(0)->setCheckState(Qt::Checked);
            question->findChild<QCheckBox*>()->setChecked(true);
            question->accept();
        }
    });
    user.start(5);
    form.findChild<QTabWidget*>()->setCurrentIndex(2);
    Shown<QComboBox>(form, "ListField").setCurrentIndex(0);
    form.accept();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(form.AudioList[0][etTitle], "Act II");
}

TEST(TextProcForm, TheQuestionShowsMarkupInTheMatchAsText)
{
    // Were it rendered, a picture's source could name /dev/zero.
    const QString text = "Act <b>bold</b> 2";
    QStringList shown;
    InNextDialog([&](QDialog& fDialog) {
        for (const QLabel* label : fDialog.findChildren<QLabel*>())
            shown << label->text();
    });
    // From offset 4, eleven characters cover the opening tag, the word and the closing tag: 3 + 4
    // + 4.
    TPickGroupForm::Ask(nullptr, text, {TSpan{4, 11}});
    const QString choice = shown.filter("bold").value(0);
    EXPECT_TRUE(choice.contains("&lt;b&gt;bold&lt;/b&gt;")) << choice.toStdString();
}

TEST(TextProcForm, NumbersTheMovementsOfEachCompositionInTheirOrder)
{
    TTextProcForm form(nullptr, Tracks(), {}, {}, Scratch());
    form.show();
    form.findChild<QTabWidget*>()->setCurrentIndex(3);
    Shown<QComboBox>(form, "CBBefore").setCurrentText("");
    form.accept();
    EXPECT_THAT(Titles(form), ElementsAre("II. Finale (live)", "I. Largo", "I. Adagio (live)"));
}

TEST(TextProcForm, EveryKindOfRuleGivesOptionsThatTheEngineKnows)
{
    const TMessageRecorder messages;
    TTextProcForm form(nullptr, Tracks(), {}, {}, Scratch());
    form.show();
    for (const int page : {0, 1}) {
        form.findChild<QTabWidget*>()->setCurrentIndex(page);
        auto& kinds = Shown<QTreeWidget>(form, "RuleKinds");
        QAction* save = form.findChild<QTabWidget*>()->currentWidget()->findChild<QAction*>("Butsave");
        for (QTreeWidgetItemIterator kind(&kinds, QTreeWidgetItemIterator::NoChildren); *kind; ++kind) {
            kinds.setCurrentItem(*kind);
            save->trigger();
        }
        // Runs on page 0 alone, with the last leaf kind of the tree still selected.
        for (int function = 0; page == 0 && function < 7; ++function) {
            Shown<QComboBox>(form, "RGAction").setCurrentIndex(function);
            save->trigger();
        }
    }
    form.reject();

    TActionlist store;
    store.Open(Scratch());
    QStringList options;
    for (const TRule& rule : store.LoadWorkingList())
        options << rule.Params;
    // In these strings || parts the options and !* ends the first half. Rules of page 0 stop
    // there, while those of page 1 go on with this tail. ElementsAre fixes number and order too,
    // so a further kind needs its entry at the right place.
    const QString transfer = "!*estrCopy||espReplace||0||False||||False||False";
    EXPECT_THAT(
        options,
        ElementsAre("estrSearchText||||espNormal||False||False||estrReplace||||0!*",
                    "estrSearchSeparated|| ||espBegin||1||estrReplace||!*",
                    "esrtSearchPosition||espBegin||1||1||estrReplace||!*", "esrtaddtext||||espBegin||0!*",
                    "estrclipboard||espReplace||0!*", "estraddspace||-||espAfter!*", "estrDeleteSpace||-||espAfter!*",
                    "estrFirstLast||False|| & !*", "estrLastFirst||False|| & !*", "estrNumeric2Roman||. !*",
                    "estrRoman2Numeric||||. !*", "estrTransNotes||FR||EN!*", "estrNumMovement||||R||||. ||1!*",
                    "estrPad||1||0!*", "estrCopy" + transfer, "estrSearchText||||espNormal||False||False" + transfer,
                    "estrSearchSeparated|| ||espBegin||1" + transfer, "esrtSearchPosition||espBegin||1||1" + transfer));
}

} // namespace
} // namespace quorlin::test
