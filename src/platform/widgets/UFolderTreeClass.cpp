/*
 * Shows the folders of the file system as a tree and reports the current one through PathChanged.
 * SetPath selects a folder and turns on oKeepsPathInSight, which makes each new layout scroll back
 * to it; a mouse press or a scroll by the user turns that off.
 */
#include "platform/widgets/UFolderTreeClass.h"

#include "platform/desktop/UFolders.h"
#include "platform/widgets/USkins.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

namespace quorlin {

namespace {

class TFolderModel : public QFileSystemModel
{
public:
    using QFileSystemModel::QFileSystemModel;

    // Leaves only the name of the columns that the file system model offers.
    int columnCount(const QModelIndex&) const override { return 1; }
    /// A drag that slips into a file manager must not move the folder.
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

    QVariant data(const QModelIndex& fIndex, int fRole) const override
    {
        return fRole == Qt::DecorationRole ? ThemeIcon("folder") : QFileSystemModel::data(fIndex, fRole);
    }
};

} // namespace

TFolderTree::TFolderTree(QWidget* fParent) : QTreeView(fParent), oModel(new TFolderModel(this))
{
    setObjectName("ShellTree");
    setAccessibleName(tr("Folders"));
    oModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    oModel->setRootPath("/");
    setModel(oModel);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // The selection model exists only since setModel, so this has to come after it.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit PathChanged(Path()); });
    // Only the user's scrolling sends this signal. The tree's own scrollTo does not, and so leaves
    // the flag alone.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { oKeepsPathInSight = false; });
    SetPath(MyMusicFolder());
}

QString TFolderTree::Path() const
{
    return oModel->filePath(currentIndex());
}

void TFolderTree::SetPath(const QString& fFolder)
{
    if (!QDir::isAbsolutePath(fFolder))
        return;
    QString folder = QDir::cleanPath(fFolder);
    // Climbs to the nearest folder that exists: /a/b/c becomes /a if b is gone.
    while (!QFileInfo(folder).isDir())
        folder = QFileInfo(folder).path();
    const QModelIndex index = oModel->index(folder);
    setCurrentIndex(index);
    expand(index);
    scrollTo(index, PositionAtCenter);
    oKeepsPathInSight = true;
}

void TFolderTree::updateGeometries()
{
    // The scroll is put off until the event loop runs again, so that it does not interfere with
    // the layout under way.
    QTreeView::updateGeometries();
    // Folders are read in the background, and those above the selected one push it out of sight as they arrive.
    if (oKeepsPathInSight)
        QTimer::singleShot(0, this, [this] { scrollTo(currentIndex(), PositionAtCenter); });
}

void TFolderTree::mousePressEvent(QMouseEvent* fEvent)
{
    oKeepsPathInSight = false;
    QTreeView::mousePressEvent(fEvent);
}

void TFolderTree::SetRoot(const QString& fFolder)
{
    // The root is set first, so that SetPath expands and scrolls within the new tree.
    setRootIndex(oModel->index(fFolder));
    SetPath(fFolder);
}

void TFolderTree::GoToParent()
{
    // Stops at the tree's root, even where the file system has folders above it.
    if (const QModelIndex above = currentIndex().parent(); above.isValid() && currentIndex() != rootIndex())
        setCurrentIndex(above);
}

} // namespace quorlin
