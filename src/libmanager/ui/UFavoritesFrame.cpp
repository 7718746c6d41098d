/*
 * Keeps the list of favorite libraries in a grid whose rows are themselves the data. LoadFavorites
 * fills it, and changes last only once SaveFavorites writes the rows back. Connecting is left to
 * ConnectFunc and DisconnectProc; the frame shows the result when Connect, DisconnectAll or
 * AppendAndShowConnected is called. Each row carries a number and a picture state, and
 * MarkConnected keeps at most one row marked as connected.
 */
#include "libmanager/ui/UFavoritesFrame.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "libmanager/ui/ULibManDialogs.h"
#include "platform/desktop/UProcesses.h"
#include "platform/widgets/UPlainTips.h"
#include "platform/widgets/USkins.h"

#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quorlin {

namespace {

// Both roles are stored in the name column; reading them from the path column would find nothing.
constexpr int NdxRole = Qt::UserRole;
constexpr int PictureRole = Qt::UserRole + 1;
// Indexed by the picture state: 0 for a file that exists, 1 for the connected library, 2 for a
// missing file.
constexpr const char* PictureIcons[] = {"folder-music", "media-playback-start", "dialog-error"};

} // namespace

TFavoritesFrame::TFavoritesFrame(QWidget* fParent) : QWidget(fParent), oGrid(new QTreeWidget)
{
    setObjectName("FavoritesFrame");
    oGrid->setObjectName("GridFavorites");
    oGrid->setRootIsDecorated(false);
    oGrid->setUniformRowHeights(true);
    oGrid->setColumnCount(2);
    ShowPlainTips(*oGrid);
    oGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    oGrid->header()->setStretchLastSection(true);
    oGrid->setColumnWidth(colName, 150);
    // A double click also activates the row: reacting to both would connect twice, or say twice that the file is
    // missing. Enter is taken here instead of through the activation.
    connect(oGrid, &QTreeWidget::itemDoubleClicked, this, &TFavoritesFrame::ConnectCurrent);
    oGrid->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(oGrid);
    // Sets the texts for the first time; the null event stands for "no event" and is kept from the
    // base class.
    changeEvent(nullptr);
}

void TFavoritesFrame::changeEvent(QEvent* fEvent)
{
    if (fEvent)
        QWidget::changeEvent(fEvent);
    if (!fEvent || fEvent->type() == QEvent::LanguageChange) {
        oGrid->setHeaderLabels({tr("Favorite libraries"), TDMTrans::strgsFile()});
        oGrid->setAccessibleName(tr("Favorite libraries"));
        oGrid->setToolTip(tr("Double-click a library to connect to it"));
    }
}

bool TFavoritesFrame::eventFilter(QObject* fWatched, QEvent* fEvent)
{
    if (fWatched == oGrid && fEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(fEvent)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ConnectCurrent();
            // Returning true keeps the key from the tree, which would otherwise activate the row
            // as well.
            return true;
        }
    }
    return QWidget::eventFilter(fWatched, fEvent);
}

QTreeWidgetItem* TFavoritesFrame::Insert(int fNdx, const QString& fName, const QString& fPath)
{
    auto* item = new QTreeWidgetItem(oGrid, {fName, fPath});
    item->setData(colName, NdxRole, fNdx);
    item->setToolTip(colName, fPath);
    item->setToolTip(colPath, fPath);
    // A new row is never shown as connected; that is left to MarkConnected.
    SetPicture(*item, QFile::exists(fPath) ? 0 : 2);
    return item;
}

// The picture must be 0, 1 or 2, as it indexes PictureIcons. It is stored in the row too, since
// PictureOf and RemoveFromList read the state from there.
void TFavoritesFrame::SetPicture(QTreeWidgetItem& fItem, int fPicture)
{
    fItem.setData(colName, PictureRole, fPicture);
    fItem.setIcon(colName, ThemeIcon(PictureIcons[fPicture]));
    QFont font = oGrid->font();
    font.setBold(fPicture == 1);
    fItem.setFont(colName, font);
    fItem.setFont(colPath, font);
    fItem.setToolTip(colName,
                     fPicture == 2 ? fItem.text(colPath) + '\n' + TDMTrans::strgsFileNotfound() : fItem.text(colPath));
}

void TFavoritesFrame::LoadFavorites(const QString& fAppName)
{
    // This also drops the mark of the connected row. The rows come back as present or missing
    // until Connect is called again.
    oGrid->clear();
    Tfavorites favorites;
    favorites.LoadFromSettings(fAppName);
    for (int index = 0; index < favorites.Items.size(); ++index)
        Insert(index, favorites.Items[index].Name, favorites.Items[index].Path);
}

bool TFavoritesFrame::SaveFavorites(const QString& fAppName) const
{
    Tfavorites favorites;
    favorites.Items = Favorites();
    return favorites.SaveToSettings(fAppName);
}

// Rows are taken from top to bottom with name and path only. Their numbers are not kept, so the
// next load counts again from 0.
QList<TFavoriteRec> TFavoritesFrame::Favorites() const
{
    QList<TFavoriteRec> rows;
    for (int row = 0; row < oGrid->topLevelItemCount(); ++row)
        rows << TFavoriteRec{oGrid->topLevelItem(row)->text(colName), oGrid->topLevelItem(row)->text(colPath)};
    return rows;
}

// Gives the state 0, 1 or 2 of the first row with exactly this path, or -1 when it is not listed.
int TFavoritesFrame::PictureOf(const QString& fPath) const
{
    for (int row = 0; row < oGrid->topLevelItemCount(); ++row) {
        if (oGrid->topLevelItem(row)->text(colPath) == fPath)
            return oGrid->topLevelItem(row)->data(colName, PictureRole).toInt();
    }
    return -1;
}

bool TFavoritesFrame::IsListed(const QString& fName, const QString& fPath) const
{
    for (int row = 0; row < oGrid->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = oGrid->topLevelItem(row);
        // Either match is enough: "jazz" clashes with "Jazz" whatever its path, while a path
        // clashes only when it is identical. The message is shown here, so callers just give up.
        if (item->text(colName).compare(fName, Qt::CaseInsensitive) == 0 || item->text(colPath) == fPath) {
            ShowInformationBox(fName + '\n' + tr("or") + '\n' + fPath + '\n' + tr("is already registered"));
            return true;
        }
    }
    return false;
}

int TFavoritesFrame::HighestNdx() const
{
    // An empty list gives -1, so the first row added gets number 0. With rows 0 and 2 left the
    // next one is 3, which no other row has.
    int highest = -1;
    for (int row = 0; row < oGrid->topLevelItemCount(); ++row)
        highest = std::max(highest, oGrid->topLevelItem(row)->data(colName, NdxRole).toInt());
    return highest;
}

void TFavoritesFrame::AddToList()
{
    const std::optional<TNameFileForm::TInput> input = TNameFileForm::UserInput(this, {}, false);
    // No input means that the dialog gave nothing to add. The new row is selected but not marked
    // as connected.
    if (input && !IsListed(input->Name, input->File))
        oGrid->setCurrentItem(Insert(HighestNdx() + 1, input->Name, input->File));
}

bool TFavoritesFrame::AppendAndShowConnected(const QString& fName, const QString& fPath)
{
    if (IsListed(fName, fPath))
        return false;
    MarkConnected(Insert(HighestNdx() + 1, fName, fPath));
    return true;
}

// All rows are looked at before the name is set, so a clash further down still leaves the list
// unchanged. The row itself is not compared, which lets "jazz" become "Jazz".
void TFavoritesFrame::Rename(const QString& fPath, const QString& fName)
{
    QTreeWidgetItem* renamed = nullptr;
    for (int row = 0; row < oGrid->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = oGrid->topLevelItem(row);
        if (item->text(colPath) == fPath)
            renamed = item;
        else if (item->text(colName).compare(fName, Qt::CaseInsensitive) == 0)
            return;
    }
    if (renamed)
        renamed->setText(colName, fName);
}

void TFavoritesFrame::Repoint(const QString& fPath, const QString& fNewPath)
{
    QTreeWidgetItem* moved = nullptr;
    for (int row = 0; row < oGrid->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = oGrid->topLevelItem(row);
        // A path that is already listed stays with its row; moving another row there would list
        // the library twice.
        if (item->text(colPath) == fNewPath)
            return;
        if (item->text(colPath) == fPath)
            moved = item;
    }
    if (moved)
        moved->setText(colPath, fNewPath);
}

// Every row is first set back by a fresh look at the disk, which removes the former mark. Null
// leaves no row marked, and a row whose file is missing keeps the error picture.
void TFavoritesFrame::MarkConnected(QTreeWidgetItem* fItem)
{
    for (int row = 0; row < oGrid->topLevelItemCount(); ++row) {
        QTreeWidgetItem& item = *oGrid->topLevelItem(row);
        SetPicture(item, QFile::exists(item.text(colPath)) ? 0 : 2);
    }
    if (fItem && QFile::exists(fItem->text(colPath)))
        SetPicture(*fItem, 1);
}

void TFavoritesFrame::Connect(const QString& fPath)
{
    QTreeWidgetItem* connected = nullptr;
    for (int row = 0; row < oGrid->topLevelItemCount() && !connected; ++row) {
        // Paths are compared exactly: two files may differ only in case.
        if (oGrid->topLevelItem(row)->text(colPath) == fPath)
            connected = oGrid->topLevelItem(row);
    }
    // A path that is not among the favorites gives null here, so the mark of the former library
    // goes away too.
    MarkConnected(connected);
}

void TFavoritesFrame::DisconnectAll()
{
    MarkConnected(nullptr);
}

void TFavoritesFrame::RemoveFromList()
{
    QTreeWidgetItem* item = oGrid->currentItem();
    if (!item)
        return;
    if (AskQuestion(tr("Removing from favorites") + '\n' + item->text(colName) + '\n' + TDMTrans::strgsSure()) != mrYes)
        return;
    // The connected library is released while its row still exists. DisconnectProc may change the
    // pictures but must not rebuild the list, as the row is deleted after it returns.
    if (item->data(colName, PictureRole).toInt() == 1 && DisconnectProc)
        DisconnectProc();
    delete item;
}

void TFavoritesFrame::ConnectCurrent()
{
    const QTreeWidgetItem* item = oGrid->currentItem();
    if (!item)
        return;
    // The disk is asked again because the stored picture may be out of date.
    if (!QFile::exists(item->text(colPath))) {
        ShowInformationBox(item->text(colPath) + '\n' + TDMTrans::strgsFileNotfound() + "\n\n" +
                           tr("Create this library with \"Create a new library\" on the Music tab, or remove it from "
                              "the favorites."));
        return;
    }
    // No row is marked here; that happens when Connect is called with the path.
    if (ConnectFunc)
        ConnectFunc(item->text(colPath));
}

void TFavoritesFrame::ExploreCurrent()
{
    // Works for a missing library file too, as only its folder is needed.
    if (const QTreeWidgetItem* item = oGrid->currentItem())
        OpenFolderIfExists(ExtractFilePath(item->text(colPath)));
}

} // namespace quorlin
