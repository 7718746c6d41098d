/*
 * Drives real dialogs by mouse, keyboard and named controls. Modal calls return only after their
 * dialog has closed, so a test first hands InNextDialog the steps to carry out and then makes the
 * call that opens the dialog; the other way round it would wait with nobody to answer. Results are
 * checked on the returned value, on text copied out of the dialog, or on what was written to the
 * settings file. Some tests point that file at a loopback server, and the clipboard and the active
 * language are shared by the whole process.
 */
#include "support/UDialogDriver.h"
#include "support/UHostileTips.h"
#include "support/ULoopbackServerClass.h"
#include "support/UTestSupport.h"

#include "foundation/UXMLClassicClass.h"
#include "foundation/ui/UCheckListForm.h"
#include "foundation/ui/UDialogFormClass.h"
#include "foundation/ui/UHTMLMessageForm.h"
#include "foundation/ui/UListForm.h"
#include "foundation/ui/ULockWindowSaverClass.h"
#include "foundation/ui/UMemoForms.h"
#include "foundation/ui/UMyInputBoxForm.h"
#include "foundation/ui/UPickGridForm.h"
#include "foundation/ui/UQuorlinMessages.h"
#include "foundation/ui/UScanFilesForLibraryForm.h"
#include "foundation/ui/UShellPickForm.h"
#include "foundation/ui/UWizRootForm.h"
#include "platform/desktop/ULanguage.h"
#include "platform/widgets/UKeyboardLetters.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

namespace quorlin {

using namespace test;
using testing::ElementsAre;

TEST(Dialogs, EnterAnswersAQuestionWithNoAndTheNeverBoxIsReported)
{
    bool showAgain = true;
    InNextDialog([](QDialog& fDialog) {
        // Ticking the box clears showAgain, which is passed by reference, although the question
        // itself is answered with No.
        Child(fDialog, "CBNever").click();
        QTest::keyClick(fDialog.focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(fDialog.isVisible());
    });
    EXPECT_FALSE(AskCleanSettingsQuestion(nullptr, showAgain));
    EXPECT_FALSE(showAgain);

    for (const auto& [button, result] : {std::pair("ButtYes", mrYes), {"ButtNo", mrNo}, {"ButtCancel", mrCancel}}) {
        InNextDialog([name = button](QDialog& fDialog) { Child(fDialog, name).click(); });
        EXPECT_EQ(THTMLMessageQuestionCancel(nullptr).ShowModal(), result);
    }
}

TEST(Dialogs, EachButtonOfAQuestionAnswersToItsOwnLetter)
{
    // The captions come without "&" from the translations: Alt+letter did nothing in these boxes.
    for (const auto& [key, result] : {std::pair(Qt::Key_Y, mrYes), {Qt::Key_N, mrNo}, {Qt::Key_C, mrCancel}}) {
        InNextDialog([key](QDialog& fDialog) {
            fDialog.activateWindow();
            // Keyboard shortcuts are delivered to the active window, so the key must wait until
            // the dialog has become active.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&fDialog));
            QTest::keyClick(&fDialog, key, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return fDialog.isHidden(); })); // the button is clicked as if pressed
        });
        EXPECT_EQ(THTMLMessageQuestionCancel(nullptr).ShowModal(), result);
    }

    // A letter that another control holds already goes to the next word, or the next letter. Buttons in the body
    // keep their captions, which may be data.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QList<QAbstractButton*> row;
    // The letters are handed out in row order. "&Proceed" holds P, so "Print" moves on to r;
    // "Print all" finds P taken and uses its next word; "Pr" has no free letter left and stays
    // bare.
    for (const char* caption : {"&Proceed", "Print", "Print all", "Pr"})
        layout->addWidget(row.emplace_back(new QPushButton(caption)));
    auto* body = new QPushButton("Classical");
    layout->addWidget(body);
    // A row button whose caption is data, such as the keyboard layout's name.
    auto* named = new QPushButton("English (US)");
    layout->addWidget(named);
    // The button is in the row like the others, so this mark is what keeps its caption from being
    // given a letter.
    LeaveWithoutKeyboardLetter(*row.emplace_back(named));
    GiveKeyboardLetters(window, row);
    QStringList captions;
    for (const QAbstractButton* button : row)
        captions << button->text();
    EXPECT_THAT(captions, ElementsAre("&Proceed", "P&rint", "Print &all", "Pr", "English (US)"));
    EXPECT_EQ(body->text(), "Classical");

    // A wizard shown beside its main window, not modal, and its buttons beside the box's.
    struct TWizard : TWizRootForm
    {
        TWizard() : TWizRootForm(nullptr, "Assistant") {}
        bool CanFinish() override { return true; }
        void DoFinish() override {}
    } wizard;
    wizard.show();
    EXPECT_EQ(Child(wizard, "ButtNext").text(), "&Next");
    EXPECT_EQ(Child(wizard, "ButtPrev").text(), "&Previous");
}

TEST(Dialogs, ASmallDialogIsWideEnoughForItsWholeCaption)
{
    // The body is narrower than the caption: a title bar elided it to "Select … nguage".
    TDialogForm form(nullptr, "Select a language or another rather long caption");
    // The caption is measured in bold, usually the wider face, because the title bar is not drawn
    // with the form's own font.
    QFont bold = form.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    form.show();
    // The caption, and the window's icon and three buttons beside it.
    EXPECT_GE(form.width(), metrics.horizontalAdvance(form.windowTitle()) + 4 * metrics.height());
}

TEST(Dialogs, AnErrorTextIsNotTakenForHtml)
{
    // The label holds the escaped form, so the reader sees the tag as typed and no image is looked
    // up.
    InNextDialog([](QDialog& fDialog) { EXPECT_TRUE(Child<QLabel>(fDialog, "Htext").text().contains("&lt;img")); });
    ShowSearchSyntaxHelp(nullptr, "<img src=x>");
}

TEST(Dialogs, TheNewsOfANewVersionKeepsItsFormattingAndOpensNothing)
{
    // The witness has to exist before the news is shown, since it tells afterwards whether
    // anything opened its path.
    const TPipeWitness pipe(Scratch("news-pipe"));
    // Every way that Qt's rich text has of loading a file, each naming the pipe.
    const QString news =
        QString(R"x(<p><b>Faster</b> <font color="#800000" size="4">scans</font></p>)x"
                R"x(<img src="%1"><table background="%1"><tr><td>cell</td></tr></table>)x"
                R"x(<p style="background-image:url(%1)">styled</p><link rel="stylesheet" href="%1">)x"
                R"x(<style>p { background-image: url(%1) }</style><a href="file://%1">notes</a> 1 < 2)x")
            .arg(pipe.Path());
    TLoopbackServer server([&](const TServedRequest&) {
        // The news is markup carried as text inside an XML element, so it is escaped once here and
        // comes back as markup when the answer is parsed.
        return TLoopbackServer::Answer("<r><ver>9.0</ver><hist><EN>" + news.toHtmlEscaped().toUtf8() +
                                       "</EN></hist></r>");
    });
    // The address of the update service is taken from the settings, so the file must be written
    // before the check starts.
    PutFile(TXMLIO::XMLSettingsFileName(),
            "<root><services><update>" + server.Url().toUtf8() + "</update></services></root>");
    QString shown;
    InNextDialog([&](QDialog& fDialog) {
        // Rich text may load its resources when it is laid out and drawn, not when it is set.
        // Without a forced repaint the pipe could stay unopened merely because nothing was painted
        // yet.
        fDialog.repaint();
        // The text is copied out here because the checks run after CheckForUpdates has returned
        // and the dialog is closed.
        shown = Child<QLabel>(fDialog, "Htext").text();
        Child(fDialog, "ButtNo").click();
    });
    QWidget window;
    CheckForUpdates(window, false);
    EXPECT_FALSE(pipe.WasOpened());
    EXPECT_TRUE(shown.contains(R"(<b>Faster</b> <font color="#800000" size="4">scans</font>)")) << shown.toStdString();
    // Text inside the removed markup survives, and a bare "<" that opens no tag is escaped.
    for (const char* text : {"cell", "styled", "notes", "1 &lt; 2"})
        EXPECT_TRUE(shown.contains(text)) << text;
    for (const char* markup : {"img", "background", "stylesheet", "href", "url("})
        EXPECT_FALSE(shown.contains(markup)) << markup;
}

TEST(Dialogs, TheNewsOfANewVersionIsShownUpToAFewScreens)
{
    // Tags nested a hundred thousand deep took two minutes to lay out, with the window frozen meanwhile.
    const QByteArray nested = QByteArray("&lt;b&gt;").repeated(100'000);
    TLoopbackServer server([&](const TServedRequest&) {
        // Both parts of the answer are oversized: 100,000 letters in the version, and as many
        // nested tags of nine bytes each in the news.
        return TLoopbackServer::Answer("<r><ver>9.0.1." + QByteArray(100'000, 'v') + "</ver><hist><EN>first" + nested +
                                       "</EN></hist></r>");
    });
    PutFile(TXMLIO::XMLSettingsFileName(),
            "<root><services><update>" + server.Url().toUtf8() + "</update></services></root>");
    QString shown;
    InNextDialog([&](QDialog& fDialog) {
        shown = Child<QLabel>(fDialog, "Htext").text();
        Child(fDialog, "ButtNo").click();
    });
    QWidget window;
    CheckForUpdates(window, false);
    // The nesting is cut at exactly 32 levels: that many opening tags in a row must be there, and
    // 33 must not.
    EXPECT_TRUE(shown.contains("9.0.1.vvv") && shown.contains("first" + QString("<b>").repeated(32)));
    EXPECT_FALSE(shown.contains(QString("<b>").repeated(33)));
    // The limit applies to the label as a whole, so the long version number counts as well as the
    // news.
    EXPECT_LT(shown.size(), 64 * 1024);
}

TEST(Dialogs, TheNumberBoxStaysOpenUntilItHoldsANumber)
{
    InNextDialog([](QDialog& fDialog) {
        // An empty text and a number too large for a 32-bit int leave the box open, which the
        // check at the start of the next round sees. 42 closes it.
        for (const char* text : {"", "99999999999", "42"}) {
            EXPECT_TRUE(fDialog.isVisible());
            Child<QLineEdit>(fDialog, "EDtext").setText(text);
            Child(fDialog, "ButtOK").click();
        }
    });
    EXPECT_EQ(InputInteger("Tracks", "First number", 1), 42);
    // Steps that enter nothing leave the box without an answer, and the result is then -1 rather
    // than the preset 1.
    InNextDialog([](QDialog&) {});
    EXPECT_EQ(InputInteger("Tracks", "First number", 1), -1);

    // The keys replace the preset "old" instead of being added to it, and the code comes back in
    // capitals.
    InNextDialog([](QDialog& fDialog) { QTest::keyClicks(fDialog.focusWidget(), "bwv\r"); });
    EXPECT_EQ(InputBoxMasked("Catalog", "Code", "old", true, "*"), "BWV");
}

TEST(Dialogs, TheCheckListIsABitSetOfAnyLength)
{
    TCheckListForm form(nullptr);
    // 69 items and "last" make 70, more than a 64-bit value has bits. The value -1 still has to
    // check them all, including those past the last bit.
    form.Chk->AddFromList(QString("x,").repeated(69).append("last").split(','), false);
    form.Chk->SetChkValue(-1);
    EXPECT_EQ(form.Chk->ListChecked().size(), 70);
    form.Chk->SetChkValue(0b101);
    form.show();
    // Items 0 and 2 start checked. The click on the box clears item 2, and the one beside it
    // checks item 1, which turns 0b101 into 0b011.
    for (const auto& [item, x] : {std::pair(2, 8), {1, 200}}) // on the box, and beside it
        QTest::mouseClick(form.Chk->viewport(), Qt::LeftButton, {},
                          {x, form.Chk->visualItemRect(form.Chk->item(item)).center().y()});
    EXPECT_EQ(form.Chk->ChkValue(), 0b011);
}

TEST(Dialogs, ANewFolderStaysBelowTheSelectedOne)
{
    PutFile(Scratch("music/sub/x"));
    TMessageRecorder messages;
    TShellPickForm picker(nullptr);
    picker.SetPath(Scratch("music"));
    // A new folder must be a direct child of the selected one. ".." would lead out of it and
    // "sub/deeper" would skip a level, so both are refused with a message; "Bach" is created and
    // becomes the selected path.
    for (const char* name : {"..", "sub/deeper", "Bach"}) {
        InNextDialog([name](QDialog& fBox) {
            Child<QLineEdit>(fBox, "EDtext").setText(name);
            fBox.accept();
        });
        Child<QAction>(picker, "ButtNewFolder").trigger();
    }
    EXPECT_THAT(messages.Texts,
                ElementsAre("Cannot create " + Scratch("music/.."), "Cannot create " + Scratch("music/sub/deeper")));
    EXPECT_THAT(FolderEntries(Scratch("music/sub")), ElementsAre("x"));
    EXPECT_EQ(picker.Path(), Scratch("music/Bach"));
}

TEST(Dialogs, ScanChoicesAreStoredOnlyByAnAcceptedProceed)
{
    QDir().mkpath(ProgramDataFolder());
    ASSERT_TRUE(TXMLClassic::WriteTaggerInitializationXMLFile());
    // The bytes are kept to show later that a rejected form has written nothing at all.
    const QByteArray before = FileBytes(TXMLIO::XMLSettingsFileName());
    // Both folder names are valid on Linux but awkward: one contains "|", the other ends in a
    // space that trimming would lose.
    for (const char* folder : {"a|b/x", "Bach /x"})
        PutFile(Scratch(folder));
    TMessageRecorder messages;
    {
        TScanFilesForLibraryForm form(nullptr);
        form.accept();
        EXPECT_EQ(messages.Texts.size(), 2);
        QApplication::clipboard()->setText(Scratch("a|b\n\n") + Scratch("Bach \n") + Scratch("Bach /\n") +
                                           Scratch("gone"));
        Child<QAction>(form, "acPaste").trigger();
        // Three more messages for four pasted paths: "a|b" is refused, "Bach /" is the folder just
        // added spelled with a slash, and "gone" does not exist. The blank line is passed over
        // silently.
        EXPECT_EQ(messages.Texts.size(), 5);
        EXPECT_THAT(form.GetPaths(), ElementsAre(Scratch("Bach ")));
        form.accept(); // still without a format
        form.reject();
    }
    EXPECT_EQ(FileBytes(TXMLIO::XMLSettingsFileName()), before);

    TScanFilesForLibraryForm form(nullptr);
    form.AddtoPathToTheScanList(Scratch("Bach "));
    // Bits 0 and 1 check the first two formats, which are stored as "flac" and "mp3".
    Child<TCheckListBox>(form, "CbAudioFormats").SetChkValue(0b11);
    form.accept();
    EXPECT_EQ(form.result(), mrYes);
    EXPECT_THAT(ReadScanSettings().Extensions, ElementsAre("flac", "mp3"));
    // A new form fills its list from the stored settings, and the space at the end of the folder
    // name is still there.
    EXPECT_THAT(TScanFilesForLibraryForm(nullptr).GetPaths(), ElementsAre(Scratch("Bach ")));
}

TEST(Dialogs, ThePickGridGivesTheRowThatIsShownFirst)
{
    TDataset people(QStringList{"NDX", "NAME"});
    people.Assign({{"1", "Verdi"}, {"2", "Bach"}});
    {
        TPickGridForm form(nullptr);
        form.SetDataset(people);
        form.SetReturnFieldsNames("NDX;NAME");
        // Bit 1 stands for the second column, NAME. Sorted by it, Bach comes before Verdi, so
        // Return picks the row with NDX 2 although it is second in the data.
        form.SortByColumns(0b10);
        form.SetWidths(7, 100);
        InNextDialog([](QDialog& fDialog) { QTest::keyClick(fDialog.focusWidget(), Qt::Key_Return); });
        EXPECT_EQ(form.ShowModal(), mrYes);
        EXPECT_EQ(form.aPicked().toString() + form.Picked(1).toString(), "2Bach");
        // Two return fields were named, so index 2 is past the end and gives a null value.
        EXPECT_TRUE(form.Picked(2).isNull());
    }
    // The dataset is the test's own, but by the time the form is gone it has been closed.
    EXPECT_FALSE(people.IsOpen());
}

TEST(Dialogs, AListWithoutButtonsIsAnsweredFromTheList)
{
    TListForm form(nullptr, "Pick", {"Verdi", "Bach"});
    form.HidePanel();
    InNextDialog([](QDialog& fDialog) {
        // The buttons are hidden, not removed: findChild still finds one.
        EXPECT_FALSE(fDialog.findChild<QPushButton*>()->isVisible());
        // The list opens on row 0, so one step down reaches "Bach", whose index is 1.
        QTest::keyClick(fDialog.focusWidget(), Qt::Key_Down);
        QTest::keyClick(fDialog.focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(form.exec(), mrYes);
    EXPECT_EQ(std::pair(form.ndx, form.PickedItem), std::pair(1, QString("Bach")));
}

TEST(Dialogs, ALockedWindowIsNotRedrawnAndShowsTheWaitCursorUntilTheLockEnds)
{
    QWidget window;
    {
        // The lock lasts as long as this variable. Without a name it would end with the statement,
        // and the checks below would see an unlocked window.
        const TLockWindowSaver lock = LockWindowRedraw(&window);
        EXPECT_FALSE(window.updatesEnabled());
        ASSERT_TRUE(QApplication::overrideCursor());
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_TRUE(window.updatesEnabled());
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST(Dialogs, AReportIsCopiedAgainOnClosing)
{
    InNextDialog([](QDialog& fDialog) {
        Child(fDialog, "CBCopy").click();
        // Ticking the box may already have copied the report, so the clipboard is overwritten to
        // prove that closing copies it once more.
        QApplication::clipboard()->setText("something else");
    });
    TMemoDisplayForm::ShowMessage(nullptr, "one\r\ntwo");
    EXPECT_EQ(QApplication::clipboard()->text(), "one\ntwo");
}

TEST(Dialogs, AWizardFinishesOnlyOnItsLastPageAndWhenItCan)
{
    struct TWizard : TWizRootForm
    {
        TWizard() : TWizRootForm(nullptr, "Copy")
        {
            PageControl->addWidget(new QWidget);
            PageControl->addWidget(new QWidget);
        }
        // Refuses the first time it is asked and agrees from then on.
        bool CanFinish() override { return Tries++ > 0; }
        void DoFinish() override { ++Finishes; }
        int Tries = 0;
        int Finishes = 0;
    } wizard;
    InNextDialog([&](QDialog& fDialog) {
        // ButtPrev on the first page and ButtNext on the last must do nothing. ButtFinish on the
        // first page must not even ask CanFinish: that would use up the refusal, and the last
        // click here would finish the wizard too early.
        for (const char* button : {"ButtPrev", "ButtFinish", "ButtNext", "ButtNext", "ButtFinish"})
            Child(fDialog, button).click();
        EXPECT_EQ(Child<QLabel>(fDialog, "Lbnavigation").text(), "2 out of 2");
        EXPECT_EQ(wizard.Finishes, 0);
        Child(fDialog, "ButtFinish").click();
    });
    EXPECT_EQ(wizard.ShowModal(), mrYes);
    EXPECT_EQ(wizard.Finishes, 1);
}

TEST(Dialogs, AWizardInSightFollowsAChangeOfLanguage)
{
    struct TWizard : TWizRootForm
    {
        TWizard() : TWizRootForm(nullptr, "Assistant")
        {
            PageControl->addWidget(new QWidget);
            PageControl->addWidget(new QWidget);
            ShowFirstPage();
        }
        bool CanFinish() override { return true; }
        void DoFinish() override {}
    } wizard;
    wizard.show();
    // The active language belongs to the whole process. The guard puts English back however this
    // test ends, since other tests compare English captions.
    const auto restore = qScopeGuard([] { SetActiveLanguage(TLanguage::English); });
    // The wizard is opened once and stays open, so each round shows that a visible window is
    // rewritten, first into French and then back.
    for (const auto& [language, navigation, next] :
         {std::tuple(TLanguage::French, "1 sur 2", "&Suivant"), {TLanguage::English, "1 out of 2", "&Next"}}) {
        SetActiveLanguage(language);
        EXPECT_EQ(Child<QLabel>(wizard, "Lbnavigation").text(), navigation);
        EXPECT_EQ(Child(wizard, "ButtNext").text(), next);
    }
}

} // namespace quorlin
