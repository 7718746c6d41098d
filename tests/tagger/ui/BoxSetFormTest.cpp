/*
 * Fills in the two box set forms on their own, with no main window around them, and reads back
 * what they make of it. Text goes into fields that are looked up by object name, and the result
 * comes from the example label or from RootPath.
 */
#include "support/UHostileTips.h"
#include "tagger/ui/UTaggerDialogs.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace quorlin::test {
namespace {

TEST(BoxSetForm, TheExampleShowsAFolderNameAsText)
{
    // A folder's name may hold what Qt would take for markup, a picture of a pipe among it.
    const QTemporaryDir scratch;
    // Lies inside the scratch directory and is declared after it, so it is destroyed first.
    const TPipeWitness pipe(scratch.filePath("pipe"));
    const QString root = "/music/<img src=\"" + pipe.Path() + "\"> <b>Box</b>";
    for (const bool perDisc : {false, true}) {
        std::unique_ptr<TBoxSetRootForm> form;
        if (perDisc)
            form = std::make_unique<TBoxSetFoldersForm>(nullptr);
        else
            form = std::make_unique<TBoxSetForm>(nullptr);
        form->show();
        form->findChild<QLineEdit*>("EDRootPath")->setText(root);
        if (auto* album = form->findChild<QLineEdit*>("EdAlbumName"))
            album->setText("<b>Album</b>");
        auto& example = *form->findChild<QLabel*>("EDExample");
        // Drawing the label is what would make Qt load a picture named in its markup, so the
        // pipe's check after the loop needs it.
        example.grab();
        const QString shown = example.textFormat() == Qt::PlainText ? example.text() : ShownText(example.text());
        EXPECT_TRUE(shown.contains("<b>")) << perDisc << ' ' << shown.toStdString();
    }
    EXPECT_FALSE(pipe.WasOpened());
}

TEST(BoxSetForm, AFolderWhoseNameEndsInABlankIsTheOneTaken)
{
    const QTemporaryDir scratch;
    // Both folders exist, so a path that lost its last blank would still name a real folder.
    ASSERT_TRUE(QDir(scratch.path()).mkpath("Ring ") && QDir(scratch.path()).mkpath("Ring"));
    TBoxSetFoldersForm form(nullptr);
    auto& root = *form.findChild<QLineEdit*>("EDRootPath");
    root.setText(scratch.filePath("Ring "));
    EXPECT_EQ(form.RootPath(), scratch.filePath("Ring "));
    // Blanks typed around a name are no part of it.
    root.setText(' ' + scratch.filePath("Ring") + "  ");
    EXPECT_EQ(form.RootPath(), scratch.filePath("Ring"));
}

} // namespace
} // namespace quorlin::test
