/*
 * Shows one album as a panel above the grid of its tracks, with the commands that work on both.
 * ShowAlbum sets the album, the grid and the covers together, and the copy and save commands later
 * draw on these. The menus serve both the context menu here and the tool bar of the surrounding
 * page. A double-click on the cover goes to CB_GetURL if that is set, else to the save dialog.
 */
#include "albums/ui/UDisplayCDWEBSearchTracksFrame.h"

#include "albums/UDiscFiles.h"
#include "albums/ui/UAlbumPanelClass.h"
#include "albums/ui/UAlbumTracksGridClass.h"
#include "albums/ui/UServiceLooks.h"
#include "foundation/UMessageService.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/ULockWindowSaverClass.h"
#include "platform/widgets/USkins.h"

#include <QClipboard>
#include <QFileDialog>

namespace quorlin {

TDisplayCDWEBSearchTracksFrame::TDisplayCDWEBSearchTracksFrame(TenumServices fKind, QWidget* fParent)
    : QWidget(fParent), Grid(new TAlbumTracksGrid(LookOf(fKind).Editable)), GroupMenu(new QMenu(tr("Grouping"), this)),
      ViewMenu(new QMenu(tr("Grid view"), this)), CoverMenu(new QMenu(tr("Save covers"), this)),
      oPanel(new TAlbumPanel(fKind))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(oPanel);
    layout->addWidget(Grid, 1);
    // The column is only hidden: its text stays in the model, so Tracks still returns the artists.
    Grid->SetColumnVisible(TAlbumTracksGrid::colArtist, LookOf(fKind).TrackArtist);

    // The actions of this widget form its context menu, in the order in which the calls below add
    // them.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    BuildGridCommands(LookOf(fKind).Editable);
    BuildCoverCommands(fKind);
    connect(oPanel, &TAlbumPanel::CoverDoubleClicked, this, &TDisplayCDWEBSearchTracksFrame::ExecuteCB_URL);
}

void TDisplayCDWEBSearchTracksFrame::BuildGridCommands(bool fEditable)
{
    using enum TAlbumTracksGrid::TColumn;
    const auto addGrouping = [this](const char* fName, const QString& fCaption, const QList<int>& fColumns) {
        GroupMenu->addAction(AddCommand(this, {fName, fCaption}, [this, fColumns] {
            Grid->GroupBy(fColumns);
            // Grouping by disc and composition has two columns and opens all groups; grouping by
            // disc alone has one and closes them, which leaves a short list of discs.
            fColumns.size() > 1 ? Grid->ExpandAll() : Grid->CollapseAll();
        }));
    };
    addGrouping("GroupByDisc", tr("by Disc Number"), {colDisc});
    addGrouping("GroupByDiscComposition", tr("by Disc Number and Composition"), {colDisc, colComposition});
    addGrouping("GroupByComposition", tr("by Composition"), {colComposition});
    addGrouping("UnGroup", tr("Ungroup"), {});
    GroupMenu->setIcon(ThemeIcon("view-list-tree"));
    ViewMenu->addAction(
        AddCommand(this, {"Contract", tr("Contract"), "collapse-all"}, [this] { Grid->CollapseAll(); }));
    ViewMenu->addAction(AddCommand(this, {"Expand", tr("Expand"), "expand-all"}, [this] { Grid->ExpandAll(); }));
    ViewMenu->setIcon(ThemeIcon("expand-all"));

    auto* composition = new QMenu(tr("Column Composition"), this);
    composition->addAction(
        AddCommand(this, {"HideComposition", tr("Hide")}, [this] { Grid->SetColumnVisible(colComposition, false); }));
    composition->addAction(
        AddCommand(this, {"ShowComposition", tr("Show")}, [this] { Grid->SetColumnVisible(colComposition, true); }));
    addAction(GroupMenu->menuAction());
    // The view commands stand directly in the context menu, while grouping is a submenu.
    addActions(ViewMenu->actions());
    addAction(composition->menuAction());
    // For a grid that is only read, the insert and remove commands and their keys are not created.
    if (!fEditable)
        return;

    // The shortcut context limits Ins and Ctrl+Del to the time when the focus is inside this
    // widget. Several pages in one window could otherwise claim the same keys, and Qt runs neither
    // command when a shortcut is ambiguous.
    for (QAction* action :
         {AddCommand(this, {"InsertTrack", tr("Insert a track"), "list-add", {}, Qt::Key_Insert},
                     [this] { Grid->InsertTrack(); }),
          AddCommand(this, {"DeleteTracks", tr("Remove the selected tracks"), "list-remove", {}, {"Ctrl+Del"}},
                     [this] { Grid->DeleteSelectedTracks(); })})
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

void TDisplayCDWEBSearchTracksFrame::BuildCoverCommands(TenumServices fKind)
{
    const auto addSize = [this](const char* fName, const QString& fCaption, TCoverSize fSize) {
        CoverMenu->addAction(AddCommand(this, {fName, fCaption}, [this, fSize] { SavePicture(fSize); }));
    };
    // This service gets the large size only, and no URL command further down.
    if (fKind != esGD3) {
        addSize("Small1", tr("Small"), TCoverSize::Small);
        addSize("Medium1", tr("Medium"), TCoverSize::Medium);
    }
    addSize("Large1", tr("Large"), TCoverSize::Large);
    if (fKind != esGD3) {
        QAction* url = AddCommand(this, {"URL1", tr("URL")}, [this] { ExecuteCB_URL(); });
        CoverMenu->addAction(url);
        // CB_GetURL can be set after construction, so the entry is shown or hidden each time the
        // menu opens.
        connect(CoverMenu, &QMenu::aboutToShow, url, [this, url] { url->setVisible(CB_GetURL != nullptr); });
    }
    CoverMenu->setIcon(ThemeIcon("viewimage"));
    if (LookOf(fKind).SaveCovers)
        addAction(CoverMenu->menuAction());
}

void TDisplayCDWEBSearchTracksFrame::ShowAlbum(const TCD& fAlbum, TPictureStream fCoverThatCameAlong)
{
    // Kept for CopySelectedRecords, which needs the album name later.
    oShown = fAlbum;
    Grid->SetTracks(fAlbum.TrackList);
    oPanel->ShowAlbum(fAlbum, {}); // the cover may be slow to come
    // Replaces the covers of the album before, and must precede Shown, which would otherwise give
    // the old picture. The stream was taken by value and is moved on without a copy.
    oCovers = TAlbumCovers(fAlbum, std::move(fCoverThatCameAlong));
    oPanel->ShowAlbum(fAlbum, oCovers.Shown());
}

void TDisplayCDWEBSearchTracksFrame::CopySelectedRecords(TSetEnumTags fColumns)
{
    // The grid has no column for the album, so its name is passed along.
    QApplication::clipboard()->setText(Grid->SelectedRecordsText(fColumns, oShown.Album));
}

// SavePicture uses both: the folder as the place where the dialog opens, the album for the
// proposed file name.
void TDisplayCDWEBSearchTracksFrame::SetGridDirectoryAndAlbum(const QString& fFolder, const QString& fAlbum)
{
    oCoverDirectory = fFolder;
    oAlbum = fAlbum;
}

void TDisplayCDWEBSearchTracksFrame::ExecuteCB_URL()
{
    // Without a receiver for the address, the double-click saves the cover instead.
    if (!CB_GetURL)
        return SavePicture(DoubleClickSize);
    // A cover on the web is passed on by its address. A picture that came along is first written
    // to Cover.jpg in the rip data folder, and the receiver gets that path; if writing fails, it
    // gets nothing. The name is fixed, so the next such cover takes the same file.
    if (oCovers.BestAddress().isEmpty())
        ShowInformationBox(tr("This size is not available"));
    else if (!oCovers.CameAlong())
        CB_GetURL(oCovers.BestAddress());
    else if (const QString file = RipDataDirectory() + "Cover.jpg"; WriteCover(TCoverSize::Large, file))
        CB_GetURL(file);
}

void TDisplayCDWEBSearchTracksFrame::SavePicture(TCoverSize fSize)
{
    // Asked first, so that nobody picks a file name for a size that does not exist.
    if (oCovers.Address(fSize).trimmed().isEmpty())
        return ShowInformationBox(tr("This size is not available"));
    // Must come before the dialog is built: a directly connected slot can still call
    // SetGridDirectoryAndAlbum, and the next lines use what it sets.
    emit AboutToSaveCover();
    // A cover folder that is empty or no longer there gives way to the music folder.
    QFileDialog dialog(this, tr("Save Cover"), QFileInfo(oCoverDirectory).isDir() ? oCoverDirectory : MyMusicFolder(),
                       tr("JPEG pictures (*.jpg *.jpeg)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Completes a name typed without an extension, so "front" becomes "front.jpg".
    dialog.setDefaultSuffix("jpg");
    dialog.selectFile(oCovers.ProposedFileName(fSize, oAlbum));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // CoverSaved follows only a successful write; WriteCover reports a failure itself.
    if (const QString file = dialog.selectedFiles().value(0); WriteCover(fSize, file))
        emit CoverSaved(file);
}

bool TDisplayCDWEBSearchTracksFrame::WriteCover(TCoverSize fSize, const QString& fFile)
{
    const auto hourglass = ShowHourglass();
    // A failed download and a failed write both come back as false, so the message names both.
    const bool saved = oCovers.Save(fSize, fFile);
    if (!saved)
        ShowErrorBox(tr("The cover could not be fetched, or not be written to\n%1").arg(fFile));
    return saved;
}

} // namespace quorlin
