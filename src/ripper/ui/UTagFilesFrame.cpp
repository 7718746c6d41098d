/*
 * Joins the CD drive, the track grid and a workspace widget under one toolbar. Its commands load,
 * eject, save and play, and some are shared with the grid's context menu. Loading, ejecting and
 * changing the drive stop playback first. The timer oEndOfTrackWatch both detects the end of a
 * track and serves as the record of whether one is playing.
 */
#include "ripper/ui/UTagFilesFrame.h"

#include "foundation/UDMTrans.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/ULockWindowSaverClass.h"
#include "platform/widgets/USkins.h"
#include "trackgrid/ui/UTrackGridFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QMenu>
#include <QToolBar>

namespace quorlin {

TTagFilesFrame::TTagFilesFrame(TBassCDDevice& fBassCD, TTrackGridFrame& fGrid, QWidget* fWorkspace)
    : Disc(*fGrid.Store, fBassCD), ToolBar(new QToolBar), oBassCD(fBassCD), oGrid(fGrid)
{
    acLoadEject = AddCommand(this, {"ButtLoadEject", tr("Load/Eject"), "media-eject", tr("Load/Eject CD drive")},
                             [this] { LoadOrEject(); });
    acRetrieve =
        AddCommand(this, {"acRetrieve", tr("Load tracks"), "view-refresh", tr("Both from the CD and saved metadata")},
                   [this] { LoadCD(); });
    // Saves the disc's tags as well as the grid's own settings.
    acSave = AddCommand(this, {"acSave", tr("Save grid"), "document-save", {}, QKeySequence::Save}, [this] {
        Disc.SaveCDTagData();
        oGrid.SaveIOSettings();
    });
    AcPlay = AddCommand(this, {"AcPlay", tr("Play"), "media-playback-start", {}, {"Ctrl+P"}}, [this] { PlayOrStop(); });
    oGrid.PopupMenu->addActions({AcPlay, acSave, acRetrieve});
    oGrid.GridView->SetEmptyHint(tr("No CD tracks Loaded"));

    ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar->addWidget(CreateDriveList());
    ToolBar->addActions({acLoadEject, acRetrieve, AcPlay});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(ToolBar);
    layout->addWidget(fWorkspace, 1);

    // The drive is polled four times a second, so the button returns to Play within about 250 ms
    // of the track's end.
    oEndOfTrackWatch.setInterval(250);
    connect(&oEndOfTrackWatch, &QTimer::timeout, this, [this] {
        if (!oBassCD.IsPlaying())
            StopPlay();
    });
}

QWidget* TTagFilesFrame::CreateDriveList()
{
    auto* drives = new QComboBox;
    drives->setObjectName("DrivesCombo");
    drives->setToolTip(tr("List of CD drives available"));
    drives->setAccessibleName(tr("List of CD drives available"));
    drives->addItems(oBassCD.Drives);
    // Connected after the list is filled, as adding the first entry already changes the index.
    // StopPlay comes first so that it still acts on the drive that is playing.
    connect(drives, &QComboBox::currentIndexChanged, this, [this](int fIndex) {
        StopPlay();
        oBassCD.SetCurrentDrive(fIndex);
    });
    return drives;
}

void TTagFilesFrame::LoadCD()
{
    StopPlay();
    // Kept in a variable so that it lasts until the method returns.
    const auto hourglass = ShowHourglass();
    Disc.LoadCD();
    if (Disc.GridHasData())
        oGrid.GridView->SetCurrentRow(0);
}

void TTagFilesFrame::LoadOrEject()
{
    StopPlay();
    if (oBassCD.OpenCloseDoor())
        LoadCD();
    else
        Disc.Unload();
    // Sent after loading or unloading, so that receivers find Disc in its new state.
    emit DiscChanged();
}

void TTagFilesFrame::PlayOrStop()
{
    // Without a current row the index is negative and nothing happens. If PlayCDTrack gives false,
    // the button stays on Play and the timer stays off.
    if (oEndOfTrackWatch.isActive())
        StopPlay();
    else if (const int row = oGrid.GridView->CurrentRow(); row >= 0)
        ShowPlaying(oBassCD.PlayCDTrack(row));
}

void TTagFilesFrame::StopPlay()
{
    oBassCD.StopPlay();
    ShowPlaying(false);
}

// Caption, icon and timer change together here; PlayOrStop relies on the timer agreeing with what
// the button shows.
void TTagFilesFrame::ShowPlaying(bool fPlaying)
{
    AcPlay->setText(fPlaying ? TDMTrans::strgsStop() : tr("Play"));
    AcPlay->setIcon(ThemeIcon(fPlaying ? "media-playback-stop" : "media-playback-start"));
    if (fPlaying)
        oEndOfTrackWatch.start();
    else
        oEndOfTrackWatch.stop();
}

} // namespace quorlin
