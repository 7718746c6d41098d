/*
 * Shows the result of a recovery analysis as a two-level tree of folders and files with tick
 * boxes, and turns the ticks into the list of files to be treated. The rows come either from a
 * fresh analysis through Fill or from the saved text file through LoadContent, and both build them
 * with AddHeader and AddSubNode. The flag oFilling is shared by all code that sets boxes: while it
 * is true, HeaderChanged ignores the changes, so that only a user's click on a folder spreads to
 * its files. The dialog around the tree saves the rows when it closes, which is what its Read
 * button loads later.
 */
#include "libmanager/ui/UFoldersTreeForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/ui/UCommands.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "platform/widgets/USkins.h"

#include <QCollator>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolBar>

namespace quorlin {

namespace {

// Holds, on the file rows, whether the file is missing. SaveContent reads it back from there, as
// the icon and the tooltip cannot be asked for it.
constexpr int MissingRole = Qt::UserRole;

// The saved analysis: a line for each folder, then one for each of its files.
constexpr QChar FolderLine = 'D';
constexpr QChar FileLine = 'F';

// A box as it is written to the saved analysis: "1" for ticked, "0" for anything else.
QString Tick(const QTreeWidgetItem& fItem)
{
    return fItem.checkState(0) == Qt::Checked ? "1" : "0";
}

} // namespace

TFoldersTreeFrame::TFoldersTreeFrame(QWidget* fParent) : QTreeWidget(fParent)
{
    setObjectName("FoldersTreeFrame");
    setHeaderHidden(true);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemChanged, this, &TFoldersTreeFrame::HeaderChanged);
}

// The new folder starts ticked. The rollback restores the earlier value of oFilling on return, so
// calls may be nested in code that has set it already.
QTreeWidgetItem* TFoldersTreeFrame::AddHeader(const QString& fFolder)
{
    const QScopedValueRollback filling(oFilling, true);
    auto* header = new QTreeWidgetItem(this, {fFolder});
    header->setIcon(0, ThemeIcon("folder"));
    header->setFlags(header->flags() | Qt::ItemIsUserCheckable);
    header->setCheckState(0, Qt::Checked);
    return header;
}

// The flags and the tick are set under oFilling because each of these changes can emit
// itemChanged.
QTreeWidgetItem* TFoldersTreeFrame::AddSubNode(QTreeWidgetItem* fHeader, const QString& fFile, bool fMissing)
{
    const QScopedValueRollback filling(oFilling, true);
    auto* item = new QTreeWidgetItem(fHeader, {fFile});
    item->setIcon(0, ThemeIcon(fMissing ? "dialog-error" : "audio-x-generic"));
    item->setData(0, MissingRole, fMissing);
    item->setToolTip(0, fMissing ? TDMTrans::strgsFileNotfound() : tr("Newer on disk than in the library"));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, fMissing ? Qt::Unchecked : Qt::Checked);
    return item;
}

// Works on its own copy of the list, which it may therefore sort. Earlier rows are dropped first.
void TFoldersTreeFrame::Fill(QList<TMissingOrNewerFile> fFiles)
{
    clear();
    QCollator order;
    // Digits compare as numbers: "CD 2" comes before "CD 10".
    order.setNumericMode(true);
    std::ranges::sort(fFiles, [&](const TMissingOrNewerFile& fLeft, const TMissingOrNewerFile& fRight) {
        const int folder = order.compare(fLeft.Folder, fRight.Folder);
        return folder != 0 ? folder < 0 : order.compare(fLeft.Name, fRight.Name) < 0;
    });
    QTreeWidgetItem* header = nullptr;
    for (const TMissingOrNewerFile& file : fFiles) {
        // One pass is enough because the sort has put the files of a folder next to each other: a
        // new header is due just when the folder's text changes.
        if (!header || header->text(0) != file.Folder)
            header = AddHeader(file.Folder);
        AddSubNode(header, file.Name, file.IsMissing);
    }
    expandAll();
}

// Passes a folder's new tick on to its files. A change of a file's own box ends at the first test,
// so the folder's box can differ from those of its files. The flag is set during the loop to keep
// the changes made here from being handled again.
void TFoldersTreeFrame::HeaderChanged(QTreeWidgetItem* fItem)
{
    if (oFilling || fItem->parent())
        return;
    const QScopedValueRollback filling(oFilling, true);
    for (int child = 0; child < fItem->childCount(); ++child)
        fItem->child(child)->setCheckState(0, fItem->checkState(0));
}

// Sets every file's box, then derives the folder's box from them: ticked when at least one file
// is. With 'I', a folder with one ticked and one unticked file swaps the two and stays ticked; one
// whose files were all ticked ends unticked. A mode other than 'A' and 'I' unticks everything.
void TFoldersTreeFrame::Check(QChar fMode)
{
    const QScopedValueRollback filling(oFilling, true);
    for (int folder = 0; folder < topLevelItemCount(); ++folder) {
        QTreeWidgetItem& header = *topLevelItem(folder);
        bool anyTicked = false;
        for (int child = 0; child < header.childCount(); ++child) {
            QTreeWidgetItem& file = *header.child(child);
            const bool tick = fMode == 'A' || (fMode == 'I' && file.checkState(0) != Qt::Checked);
            file.setCheckState(0, tick ? Qt::Checked : Qt::Unchecked);
            anyTicked |= tick;
        }
        header.setCheckState(0, anyTicked ? Qt::Checked : Qt::Unchecked);
    }
}

// Only the files' own boxes count, not the folder's. A missing file that the user has ticked is
// included, a hidden row is not.
QStringList TFoldersTreeFrame::ListAllIncluded() const
{
    QStringList files;
    for (int folder = 0; folder < topLevelItemCount(); ++folder) {
        const QTreeWidgetItem& header = *topLevelItem(folder);
        for (int child = 0; child < header.childCount(); ++child) {
            const QTreeWidgetItem& file = *header.child(child);
            if (!file.isHidden() && file.checkState(0) == Qt::Checked)
                files << WithTrailingSlash(header.text(0)) + file.text(0);
        }
    }
    return files;
}

// Writes tab-separated lines, for example D, 1, "/music/Bach" for a ticked folder and F, 0, 1,
// "Aria.flac" for an unticked file that is missing. The order matters: a file line belongs to the
// last folder line above it.
bool TFoldersTreeFrame::SaveContent(const QString& fFile) const
{
    QString text;
    for (int folder = 0; folder < topLevelItemCount(); ++folder) {
        const QTreeWidgetItem& header = *topLevelItem(folder);
        text += FolderLine + '\t' + Tick(header) + '\t' + header.text(0) + '\n';
        for (int child = 0; child < header.childCount(); ++child) {
            const QTreeWidgetItem& file = *header.child(child);
            text += FileLine + '\t' + Tick(file) + '\t' + (file.data(0, MissingRole).toBool() ? "1" : "0") + '\t' +
                    file.text(0) + '\n';
        }
    }
    TReplacingFile target(fFile);
    // Commit is reached only after a successful Write.
    return target.Write(text.toUtf8()) && target.Commit();
}

bool TFoldersTreeFrame::LoadContent(const QString& fFile)
{
    // Read before the tree is cleared, so that a file that cannot be read leaves the present rows
    // alone.
    const std::optional<QByteArray> content = ReadWholeFile(fFile);
    if (!content)
        return false;
    clear();
    QTreeWidgetItem* header = nullptr;
    for (const QString& line : QString::fromUtf8(*content).split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split('\t');
        if (parts.size() == 3 && parts[0] == FolderLine) {
            header = AddHeader(parts[2]);
            // Runs outside oFilling, so HeaderChanged does react, but the folder has no files yet
            // and nothing is passed on. Setting it after the files were added would overwrite
            // their saved ticks.
            header->setCheckState(0, parts[1] == "1" ? Qt::Checked : Qt::Unchecked);
        } else if (parts.size() == 4 && parts[0] == FileLine && header) {
            const QScopedValueRollback filling(oFilling, true);
            // AddSubNode picks a tick from the missing flag; the saved one then replaces it.
            AddSubNode(header, parts[3], parts[2] == "1")
                ->setCheckState(0, parts[1] == "1" ? Qt::Checked : Qt::Unchecked);
        }
    }
    expandAll();
    return true;
}

TFoldersTreeForm::TFoldersTreeForm(QWidget* fOwner)
    : TDialogForm(fOwner, tr("Recover metadata from library")), Tree(new TFoldersTreeFrame)
{
    setObjectName("FoldersTreeForm");
    auto* bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const std::pair<TCommand, QChar> checks[] = {
        {{"acAll", TDMTrans::strgsAll(), "edit-select-all", TDMTrans::strgsCheckAll()}, 'A'},
        {{"acNone", tr("None"), "edit-select-none", TDMTrans::strgsUNCheckAll()}, 'N'},
        {{"acInvert", TDMTrans::strgsInvert(), "edit-select-invert", TDMTrans::strgsInvertSel()}, 'I'}};
    for (const auto& [command, mode] : checks) {
        // The name and the mode are captured by value because the array they come from ends with
        // the constructor.
        bar->addAction(AddCommand(this, command, [this, name = command.Name, mode] {
            // Greyed while it runs: a second click must not start over a tree half ticked.
            QAction* action = findChild<QAction*>(name);
            action->setEnabled(false);
            const auto enable = qScopeGuard([action] { action->setEnabled(true); });
            const QSignalBlocker quiet(Tree);
            Tree->Check(mode);
        }));
    }
    bar->addSeparator();
    bar->addAction(
        AddCommand(this, {"acExpand", tr("Expand"), "zoom-in", tr("Expand")}, [this] { Tree->expandAll(); }));
    bar->addAction(
        AddCommand(this, {"acContract", tr("Contract"), "zoom-out", tr("Contract")}, [this] { Tree->collapseAll(); }));
    Body().addWidget(bar);
    Body().addWidget(Tree, 1);
    auto* legend =
        new QLabel(tr("Ticked files receive the tags that the library holds for them. Files that are missing "
                      "on disk are shown with a red sign."));
    legend->setWordWrap(true);
    Body().addWidget(legend);
    QPushButton* read = AddButton("ButtRead", tr("Read"), mrNone);
    read->setToolTip(tr("Show the previous analysis"));
    connect(read, &QPushButton::clicked, this, [this] {
        if (!Tree->LoadContent(ContentFileName()))
            ShowInformationBox(tr("No previous analysis was found!"));
    });
    AddProceedAndCancel();
    resize(720, 560);
}

QString TFoldersTreeForm::ContentFileName()
{
    return ProgramDataFolder() + "RecoveryScan.log";
}

// Keeps the analysis whatever the result, so ticks survive a Cancel too. An empty tree is not
// written, which leaves the previous analysis in place. A failed save is reported but does not
// stop the dialog from closing.
void TFoldersTreeForm::done(int fResult)
{
    if (Tree->topLevelItemCount() > 0 && !Tree->SaveContent(ContentFileName()))
        ShowWarningBox(tr("The analysis could not be kept in %1").arg(ContentFileName()));
    TDialogForm::done(fResult);
}

} // namespace quorlin
