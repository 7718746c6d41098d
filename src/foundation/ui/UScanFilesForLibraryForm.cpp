/*
 * Lets the user pick folders and audio formats to scan and stores both lists in the settings of
 * one program. The list widget itself holds the chosen folders: loading, dropping, pasting and the
 * buttons change its rows, and GetPaths reads them back. Folders that the user adds go through
 * AddtoPathToTheScanList, which checks them, while stored ones go straight to AppendRow. Nothing
 * reaches the settings file until Proceed has found at least one format and one folder.
 */
#include "foundation/ui/UScanFilesForLibraryForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UPrograms.h"
#include "foundation/UXMLClassicClass.h"
#include "foundation/ui/UCheckListForm.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UDroppedFiles.h"
#include "platform/desktop/UProcesses.h"
#include "platform/widgets/UFolderTreeClass.h"
#include "platform/widgets/USkins.h"

#include <QHeaderView>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>

namespace quorlin {

// Both halves are built before LoadChoices runs, because BuildChoices sets up the columns and the
// signals that hide the hint once rows arrive. The widgets made here without a parent get one when
// a layout or the splitter takes them.
TScanFilesForLibraryForm::TScanFilesForLibraryForm(QWidget* fOwner, const QString& fAppName)
    : TDialogForm(fOwner, tr("Select directories and audio formats")), oAppName(fAppName), oTree(new TFolderTree),
      oFormats(new TCheckListBox), oFolders(new QTreeWidget)
{
    // The tree only gives folders away. A drop is taken by the handler that the constructor
    // installs for the dialog.
    oTree->setDragDropMode(QAbstractItemView::DragOnly);
    oTree->setToolTip(tr("Drag the selected directory below or click the <Add to the list> button (above)"));
    oFormats->setObjectName("CbAudioFormats");
    oFormats->setAccessibleName(tr("Audio formats"));
    oFormats->setFixedWidth(150);

    auto* upper = new QWidget;
    auto* grid = new QGridLayout(upper);
    grid->setContentsMargins({});
    grid->addLayout(BuildCommands(), 0, 0);
    grid->addWidget(new QLabel(tr("Audio formats")), 0, 1);
    grid->addWidget(oTree, 1, 0);
    grid->addWidget(oFormats, 1, 1);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(upper);
    splitter->addWidget(BuildChoices());
    splitter->setSizes({340, 220});
    Body().addWidget(splitter);
    AddProceedAndCancel();
    AcceptDroppedFiles(*this, [this](const QStringList& fPaths) { DropFolders(fPaths); });

    LoadChoices();
    oTree->setFocus();
    resize(860, 640);
}

// Makes the actions once and shares them between the button bar and the two context menus, so a
// command behaves the same wherever it is chosen.
QLayout* TScanFilesForLibraryForm::BuildCommands()
{
    QAction* add = AddCommand(
        this, {"acAdd", tr("Add directory to the list"), "list-add", tr("Add to the list below a selected directory")},
        [this] { AddtoPathToTheScanList(oTree->Path()); });
    QAction* up = AddCommand(this, {"acParent", tr("Parent directory"), "go-up", tr("Parent folder")},
                             [this] { oTree->GoToParent(); });
    QAction* explore =
        AddCommand(this, {"acExplore", tr("Explore directory"), "document-open-folder"}, [this] { Explore(); });
    QAction* clear = AddCommand(this, {"acClear", tr("Clear choices"), "edit-clear-list", tr("Clear bottom list")},
                                [this] { ClearChoices(); });
    // Without a current row this does nothing, since deleting a null pointer has no effect.
    // Deleting an item also takes it out of the tree.
    QAction* remove =
        AddCommand(oFolders, {"acRemove", tr("Remove directory from list"), "list-remove", {}, QKeySequence::Delete},
                   [this] { delete oFolders->currentItem(); });
    // Limits the Delete key to the moments when the folder list has the focus; pressed in the tree
    // or among the formats, it removes no row.
    remove->setShortcutContext(Qt::WidgetShortcut);
    QAction* clearAll = AddCommand(this, {"acClearList", tr("Clear entire directory list"), "edit-clear-list"},
                                   [this] { ClearChoices(); });
    QAction* paste =
        AddCommand(this, {"acPaste", tr("Paste directory from clipboard"), "edit-paste", {}, QKeySequence::Paste},
                   [this] { PasteFolders(); });
    oTree->addActions({add, explore, paste});
    oFolders->addActions({add, remove, clearAll, explore, paste});
    // With this policy Qt builds the context menu from the widget's own actions, in the order in
    // which they were added above.
    oTree->setContextMenuPolicy(Qt::ActionsContextMenu);
    oFolders->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* bar = new QHBoxLayout;
    for (QAction* action : {add, up, explore, clear})
        bar->addWidget(CommandButton(action));
    bar->addStretch();
    return bar;
}

// Builds the lower half: the explanation, and the list with the path in column 0 and a remove icon
// in column 1.
QWidget* TScanFilesForLibraryForm::BuildChoices()
{
    oFolders->setObjectName("PathToScan");
    oFolders->setAccessibleName(tr("Folders to scan"));
    oFolders->setColumnCount(2);
    oFolders->setHeaderHidden(true);
    oFolders->setRootIsDecorated(false);
    // Shortens only what is painted. The item keeps the whole path, which GetPaths relies on.
    oFolders->setTextElideMode(Qt::ElideMiddle);
    oFolders->header()->setStretchLastSection(false);
    oFolders->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    oFolders->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The red cross is a plain icon in a cell, not a button, so a click is recognised by its
    // column. Clicks on the path in column 0 only select the row.
    connect(oFolders, &QTreeWidget::clicked, this, [this](const QModelIndex& fCell) {
        if (fCell.column() == 1)
            delete oFolders->topLevelItem(fCell.row());
    });

    // The hint lies on the list's viewport and is shown while there are no rows.
    auto* empty = new QLabel(tr("Drag folders here, or select one above and add it to the list"));
    empty->setObjectName("ImEmpty");
    empty->setForegroundRole(QPalette::PlaceholderText);
    (new QVBoxLayout(oFolders->viewport()))->addWidget(empty, 0, Qt::AlignCenter);
    // Runs after rows have come or gone, so the count is already the new one. A change that resets
    // the model without these two signals would leave the hint in its old state.
    const auto showWhileEmpty = [this, empty] { empty->setVisible(oFolders->topLevelItemCount() == 0); };
    connect(oFolders->model(), &QAbstractItemModel::rowsInserted, empty, showWhileEmpty);
    connect(oFolders->model(), &QAbstractItemModel::rowsRemoved, empty, showWhileEmpty);

    auto* label = new QLabel(
        tr("To remove a directory from the list, click on the red cross button to the right") + '\n' +
        tr("Put the list of folders you want to scan in the panel right below - The sub-folders will be included in the scan"));
    label->setWordWrap(true);
    auto* lower = new QWidget;
    auto* layout = new QVBoxLayout(lower);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->addWidget(label);
    layout->addWidget(oFolders, 1);
    return lower;
}

// Fills the format list with all supported formats and ticks the user's own, ignoring case: a
// stored "MP3" ticks "mp3". Stored folders skip the checks of AddtoPathToTheScanList, so opening
// the dialog brings up none of its messages.
void TScanFilesForLibraryForm::LoadChoices()
{
    TXMLClassic settings(oAppName);
    settings.LoadFile();
    const QStringList chosen = settings.GetUserAudioFormats();
    for (const QString& format : settings.GetApplicationSupportedAudioFormats())
        oFormats->AddLine(format, chosen.contains(format, Qt::CaseInsensitive));
    for (const QString& folder : settings.GetUserScanPaths())
        AppendRow(folder);
    // Gives the keyboard a row to start from without showing it as selected.
    oFolders->setCurrentItem(oFolders->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
}

void TScanFilesForLibraryForm::SetDefaultPath(const QString& fFolder)
{
    oTree->SetRoot(fFolder);
}

void TScanFilesForLibraryForm::SetPathOnOpen(const QString& fFolder)
{
    oTree->SetPath(fFolder);
}

// Removes the rows through the model because QTreeWidget::clear() resets it and sends no
// rowsRemoved, so the hint for an empty list would not come back.
void TScanFilesForLibraryForm::ClearChoices()
{
    oFolders->model()->removeRows(0, oFolders->topLevelItemCount());
}

QStringList TScanFilesForLibraryForm::GetPaths() const
{
    QStringList folders;
    for (int row = 0; row < oFolders->topLevelItemCount(); ++row)
        folders.append(oFolders->topLevelItem(row)->text(0));
    return folders;
}

// Adds a row without any check. The item belongs to the tree from its construction on, and the
// path is stored without a trailing slash, the form in which duplicates are looked up.
void TScanFilesForLibraryForm::AppendRow(const QString& fFolder)
{
    auto* row = new QTreeWidgetItem(oFolders, {WithoutTrailingSlash(fFolder)});
    row->setIcon(0, ThemeIcon("folder"));
    row->setIcon(1, ThemeIcon("edit-delete-remove"));
    row->setToolTip(1, tr("Click the button on the right to remove one line"));
    oFolders->scrollToItem(row);
}

void TScanFilesForLibraryForm::AddtoPathToTheScanList(const QString& fFolder)
{
    // Compares in the stored form, so "/music/" is found when "/music" is listed. The comparison
    // is exact and minds case. An empty path is passed over in silence.
    if (GetPaths().contains(WithoutTrailingSlash(fFolder)))
        ShowErrorBox(tr("%1\nis already in your list").arg(fFolder));
    else if (!fFolder.isEmpty() && CheckScanFolder(fFolder))
        AppendRow(fFolder);
}

void TScanFilesForLibraryForm::PasteFolders()
{
    for (const QString& line : PathsOnClipboard()) {
        // A relative path is refused because QFileInfo would resolve it against the program's
        // current directory. Cleaning turns "/music//rock/../jazz" into "/music/jazz", so that
        // different spellings of one path count as duplicates.
        if (const QFileInfo folder(line); folder.isAbsolute() && folder.isDir())
            AddtoPathToTheScanList(QDir::cleanPath(line));
        else
            ShowErrorBox(tr("%1: Directory not valid").arg(line));
    }
}

void TScanFilesForLibraryForm::DropFolders(const QStringList& fPaths)
{
    const QStringList folders = CollectDroppedFiles(fPaths, true);
    for (const QString& folder : folders)
        AddtoPathToTheScanList(folder);
    // Fewer folders than dropped paths means that some were left out; the user is told once, after
    // the usable folders have been added.
    if (folders.size() < fPaths.size())
        ShowInformationBox(tr("Please, select only directories\nFiles are ignored"));
}

void TScanFilesForLibraryForm::Explore()
{
    // The list's current row counts only while the list has the focus; otherwise the folder
    // selected in the tree is opened.
    const QTreeWidgetItem* row = oFolders->hasFocus() ? oFolders->currentItem() : nullptr;
    OpenFolderIfExists(row ? row->text(0) : oTree->Path());
}

bool TScanFilesForLibraryForm::Proceed()
{
    const QStringList formats = oFormats->ListChecked();
    const QStringList folders = GetPaths();
    // The two conditions are reported separately, so a user who has chosen neither learns of both
    // in one attempt.
    if (formats.isEmpty())
        ShowErrorBox(tr("You need to choose at least one audio format"));
    if (folders.isEmpty())
        ShowErrorBox(tr("The list of folders to scan is empty"));
    if (formats.isEmpty() || folders.isEmpty())
        return false;

    // The file is loaded afresh and only the two lists are replaced in it. The chain stops at the
    // first step that fails, so a file that could not be loaded is not saved over.
    TXMLClassic settings(oAppName);
    const bool saved = settings.LoadFile() && settings.SetUserAudioFormats(formats) &&
                       settings.SetUserScanPaths(folders) && settings.SaveFile();
    if (!saved)
        ShowErrorBox(settings.Filename() + '\n' + TDMTrans::strgsCannotSaveSettings());
    return saved;
}

} // namespace quorlin
