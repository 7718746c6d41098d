/*
 * Shows a folder tree in a dialog and hands back the selected path. The tree holds the only copy
 * of the selection: Path and SetPath pass through to it, and the read-only line below follows its
 * PathChanged signal. Pasting and making a folder both end in SetPath, so they move the selection
 * in the same way.
 */
#include "foundation/ui/UShellPickForm.h"

#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UDroppedFiles.h"
#include "foundation/ui/UMyInputBoxForm.h"
#include "platform/desktop/UFolders.h"
#include "platform/widgets/UFolderTreeClass.h"

#include <QToolButton>

namespace quorlin {

TShellPickForm::TShellPickForm(QWidget* fOwner) : TDialogForm(fOwner, tr("Pick a Directory")), oTree(new TFolderTree)
{
    auto* bar = new QHBoxLayout;
    bar->addWidget(CommandButton(
        AddCommand(this, {"ButtNewFolder", tr("Make New Folder"), "folder-new"}, [this] { MakeNewFolder(); })));
    // Only the first path on the clipboard is used. If there is none, or it is not an existing
    // folder, the selection stays as it is.
    bar->addWidget(CommandButton(AddCommand(this, {"ButtPaste", tr("Paste Folder Name"), "edit-paste"}, [this] {
        if (const QString folder = PathsOnClipboard().value(0); QFileInfo(folder).isDir())
            SetPath(folder);
    })));
    bar->addStretch();

    // Starts with the tree's present path, since the signal reports only later changes.
    auto* current = new QLineEdit(Path());
    current->setObjectName("LBCurrent");
    current->setAccessibleName(tr("Selected folder"));
    current->setReadOnly(true);
    connect(oTree, &TFolderTree::PathChanged, current, &QLineEdit::setText);

    Body().addLayout(bar);
    Body().addWidget(oTree, 1);
    Body().addWidget(current);
    AddProceedAndCancel();
    oTree->setFocus();
    resize(500, 540);
}

QString TShellPickForm::PickDirectory(QWidget* fOwner, const QString& fInitialPath)
{
    TShellPickForm picker(fOwner);
    picker.SetPath(fInitialPath);
    return picker.ShowModal() == mrYes ? picker.Path() : QString();
}

QString TShellPickForm::Path() const
{
    return oTree->Path();
}

void TShellPickForm::SetPath(const QString& fFolder)
{
    oTree->SetPath(fFolder);
}

void TShellPickForm::MakeNewFolder()
{
    TMyInputBoxForm box(this, tr("Make new folder under %1").arg(Path()), tr("Enter a new folder name"),
                        tr("New Folder"));
    // A new folder needs a selected parent; without one the box is not even shown.
    if (Path().isEmpty() || box.ShowModal() != mrYes || box.Text().isEmpty())
        return;
    const QString folder = WithTrailingSlash(Path()) + box.Text();
    // The name is checked first, so nothing is created for a refused one. A folder that already
    // exists is simply selected, and mkdir makes a single level only.
    if (IsPlainFileName(box.Text()) && (QFileInfo(folder).isDir() || QDir().mkdir(folder)))
        SetPath(folder);
    else
        ShowErrorBox(tr("Cannot create %1").arg(folder));
}

} // namespace quorlin
