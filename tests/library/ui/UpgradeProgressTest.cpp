/*
 * Runs work under a modal progress form and inspects the form from inside that work, the only time
 * it is up.
 */
#include "library/ui/UUpgradeProgressForm.h"
#include "support/UDialogDriver.h"
#include "support/UTestSupport.h"

#include <QListWidget>

using namespace quorlin;
using namespace quorlin::test;

TEST(UpgradeProgress, ShowsTheNewestLineFirstAndCannotBeClosedEarly)
{
    TUpgradeProgressForm::ShowProgress(nullptr, "Upgrade", [](const TMethod1String& fAddLine) {
        fAddLine("Tag /home/me/Music/Dvořák/01 Allegro.mp3");
        fAddLine("Set version in table REVISIONS");
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->close());
        EXPECT_EQ(Child<QListWidget>(*form, "Lines").item(0)->text(), "Set version in table REVISIONS");
    });
    // The refusal to close ends with the work: once ShowProgress returns, no modal window is left.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
