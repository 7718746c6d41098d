/*
 * Checks that open windows follow a change of language and that message boxes are usable in it.
 * The first test builds widgets from translated captions next to identical literal text, switches
 * the language and compares what each shows. The others open a modal message box; because that
 * call blocks, a zero timer started beforehand inspects and answers the box from within its own
 * event loop. The active language is process-wide and outlives a test.
 */
#include "foundation/UDMTrans.h"
#include "foundation/ui/UMessageBoxes.h"
#include "platform/desktop/ULanguage.h"
#include "platform/widgets/UTranslationLinkClass.h"
#include "support/UTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace quorlin::test {
namespace {

using testing::Each;

TEST(Language, OpenWindowsSwitchTheirCaptionsButNotTheirData)
{
    const TTranslationLink link;
    QTabWidget window;
    window.setWindowTitle(TDMTrans::strgsCancel());
    auto* caption = new QLabel(TDMTrans::strgsCancel());
    window.addTab(caption, TDMTrans::strgsCancel());
    auto* menu = new QMenu(TDMTrans::strgsCancel(), &window);
    const QAction* action = menu->addAction(TDMTrans::strgsCancel());
    auto* combo = new QComboBox(&window);
    combo->addItem(TDMTrans::strgsCancel());
    auto* tree = new QTreeWidget(&window);
    tree->setHeaderLabels({TDMTrans::strgsCancel(), "Album"});
    // Column 0 holds literal data and column 1 a translated caption, and both read "Cancel" at
    // first. Only the caption may change, so matching by the visible text alone would not be
    // enough.
    auto* row = new QTreeWidgetItem(tree, {"Cancel", TDMTrans::strgsCancel()});
    auto* child = new QTreeWidgetItem(row, {TDMTrans::strgsCancel()});
    QString composed;
    // Lower-cased text is no longer the caption itself, so it has to be composed anew by a
    // callback after each change.
    OnLanguageChange(&window, [&] { composed = TDMTrans::strgsCancel().toLower(); });
    const auto* album = new QLabel("Cancel", &window);

    for (const auto& [language, text] : {std::pair{TLanguage::French, "Annuler"}, {TLanguage::English, "Cancel"}}) {
        SetActiveLanguage(language);
        // The action's tooltip was never set: Qt derives it from the action's text, so it has to
        // follow along.
        EXPECT_THAT((QStringList{window.windowTitle(), caption->text(), window.tabText(0), menu->title(),
                                 action->text(), action->toolTip(), combo->currentText(), tree->headerItem()->text(0),
                                 row->text(1), child->text(0)}),
                    Each(text));
        EXPECT_EQ(row->text(0), "Cancel");
        EXPECT_EQ(composed, QString(text).toLower());
        EXPECT_EQ(album->text(), "Cancel");
    }
}

TEST(MessageBox, AQuestionIsPlainTextInTheActiveLanguageAndEnterSaysNo)
{
    SetActiveLanguage(TLanguage::French);
    // The timer must be started before the box is presented. It fires once the box runs its event
    // loop, when the box is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        // The "&" that marks the keyboard letter may stand anywhere in the caption, so it is
        // removed before comparing.
        EXPECT_EQ(box->button(QMessageBox::Yes)->text().remove('&'), "Oui");
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(PresentMessageBox(TMessageKind::Question, "<b>Delete?</b>"), mrNo);
}

TEST(MessageBox, AShortMessageIsWideEnoughForItsTitleAndItsTextCanBeCopied)
{
    // Titles differ in length between languages and kinds, so the width is checked for each of the
    // six combinations. Setting the language in each round also makes the test independent of the
    // one left active before.
    for (const TLanguage language : {TLanguage::English, TLanguage::French}) {
        SetActiveLanguage(language);
        for (const TMessageKind kind : {TMessageKind::Information, TMessageKind::Warning, TMessageKind::Error}) {
            QTimer::singleShot(0, [] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QFont bold = box->font();
                bold.setBold(true);
                // The window manager puts its icon and three buttons beside the title.
                EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 100)
                    << box->windowTitle().toStdString();
                EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByMouse);
                box->button(QMessageBox::Ok)->click();
            });
            PresentMessageBox(kind, "Done!");
        }
    }
}

TEST(MessageBox, AListLongerThanTheScreenScrollsAndItsButtonsStayOnTheScreen)
{
    QString folders;
    // Each number fills one line, and 300 lines are taller than an ordinary screen.
    for (int number = 1; number <= 300; ++number)
        folders += QString("%1) /music/Composer %1/Album %1\n").arg(number);
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Without the scroll area the box would grow with its text and push the buttons below the
        // edge of the screen. Its height is held against the available area, which leaves out
        // panels and docks.
        EXPECT_LE(box->height(), box->screen()->availableSize().height());
        EXPECT_NE(box->findChild<QScrollArea*>("MessageScroller"), nullptr);
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(PresentMessageBox(TMessageKind::Question, folders), mrYes);
}

} // namespace
} // namespace quorlin::test
