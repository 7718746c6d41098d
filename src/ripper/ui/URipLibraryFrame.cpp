/*
 * Keeps the name of a library file together with a choice of what happens to a rip's folders
 * afterwards. The text field is the sole store of the name; picking or creating a library passes
 * through UseLibrary, which also switches the choice to automatic. AfterRipping reads the choice
 * and hands the folders to Upload, which checks for a library name before it lists the flac, mp3
 * and wav files and adds them.
 */
#include "ripper/ui/URipLibraryFrame.h"

#include "foundation/UFileScannerClass.h"
#include "foundation/UMessageService.h"
#include "foundation/ui/UCommands.h"
#include "library/ui/ULibraryDialogs.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace quorlin {

TRipLibraryFrame::TRipLibraryFrame(TDM& fDM, const QString& fLibraryFile)
    : oDM(fDM), EdLibrary(new QLineEdit(fLibraryFile)), RGLibraryActions(new QButtonGroup(this))
{
    EdLibrary->setObjectName("EdLibrary");
    EdLibrary->setAccessibleName(tr("Library"));
    EdLibrary->setPlaceholderText(tr("No library file name defined"));
    // Adding automatically needs a library, so erasing the name falls back to asking first.
    const auto erase = [this] {
        EdLibrary->clear();
        RGLibraryActions->button(AskQuestionFirst)->setChecked(true);
    };
    auto* buttons = new QHBoxLayout;
    for (QAction* command :
         {AddCommand(this, {"ButtSelectLib", tr("Select existing"), "document-open"}, [this] { SelectLibrary(); }),
          AddCommand(this, {"Buttcreate", tr("Create new"), "document-new"}, [this] { CreateLibrary(); }),
          AddCommand(this, {"ButtErase", tr("Clear lib. name"), "edit-clear"}, erase)})
        buttons->addWidget(CommandButton(command));
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(EdLibrary);
    layout->addLayout(buttons);
    layout->addWidget(CreateActions());
    layout->addStretch();
}

QWidget* TRipLibraryFrame::CreateActions()
{
    auto* box = new QGroupBox(tr("Library action after ripping"));
    auto* layout = new QVBoxLayout(box);
    for (const QString& caption : {tr("Do not add"), tr("Ask question"), tr("Add automatically")}) {
        auto* button = new QRadioButton(caption);
        // The id is the layout's count before the button goes in, so captions must keep the order
        // of TLibraryAction: "Ask question" finds one button there and gets id 1,
        // AskQuestionFirst.
        RGLibraryActions->addButton(button, layout->count());
        layout->addWidget(button);
    }
    RGLibraryActions->setObjectName("RGLibraryActions");
    RGLibraryActions->button(AskQuestionFirst)->setChecked(true);
    // Listens to clicked, which setChecked does not emit, so UseLibrary can check this button
    // without opening the selection again.
    connect(RGLibraryActions->button(AddAutomatically), &QAbstractButton::clicked, this, [this] {
        if (LibraryFile().isEmpty())
            SelectLibrary();
    });
    return box;
}

QString TRipLibraryFrame::LibraryFile() const
{
    // A name of nothing but spaces counts as no library.
    return EdLibrary->text().trimmed();
}

void TRipLibraryFrame::SelectLibrary()
{
    UseLibrary(SelectLibraryFile(this, LibraryFile()));
}

void TRipLibraryFrame::CreateLibrary()
{
    UseLibrary(CreateLibraryFile(this, oDM.LibDBobj));
}

void TRipLibraryFrame::UseLibrary(const QString& fFile)
{
    // An empty name leaves both the earlier library and the chosen action as they were.
    if (fFile.isEmpty())
        return;
    EdLibrary->setText(fFile);
    RGLibraryActions->button(AddAutomatically)->setChecked(true);
}

QString TRipLibraryFrame::RequireLibraryFile() const
{
    if (LibraryFile().isEmpty())
        ShowErrorBox(tr("Please select a library or create one"));
    return LibraryFile();
}

void TRipLibraryFrame::Upload(const QStringList& fFolders)
{
    if (RequireLibraryFile().isEmpty())
        return;
    if (fFolders.isEmpty())
        ShowErrorBox(tr("There are no track to upload"));
    else
        AddFilesToLibrary(this, oDM.LibDBobj, LibraryFile(),
                          TFileScanner::ListAllFiles(fFolders, {"flac", "mp3", "wav"}));
}

void TRipLibraryFrame::AfterRipping(const QStringList& fFolders)
{
    // DoNotAdd has no case and does nothing. After a yes, a missing library is reported by Upload;
    // the automatic case tests for it first to give its own message.
    switch (RGLibraryActions->checkedId()) {
    case AskQuestionFirst:
        if (AskQuestion(tr("Ripping completed!\nDo you want to add this CD to a library now?")) == mrYes)
            Upload(fFolders);
        break;
    case AddAutomatically:
        if (LibraryFile().isEmpty())
            ShowErrorBox(tr("No library file name defined\nPlease select one"));
        else
            Upload(fFolders);
        break;
    }
}

} // namespace quorlin
