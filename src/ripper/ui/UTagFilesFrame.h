#pragma once

#include "ripper/UDiscTracksClass.h"

#include <QTimer>
#include <QWidget>

class QToolBar;

namespace quorlin {

class TTrackGridFrame;

/// The Tagging tab: the drive's commands above the grid of the disc's tracks.
class TTagFilesFrame : public QWidget
{
    Q_OBJECT

public:
    /// The workspace is the widget that holds the grid.
    TTagFilesFrame(TBassCDDevice& fBassCD, TTrackGridFrame& fGrid, QWidget* fWorkspace);

    TDiscTracks Disc;
    /// The owner adds the grid's commands.
    QToolBar* const ToolBar;
    QAction* acLoadEject;
    QAction* acRetrieve;
    QAction* acSave;
    QAction* AcPlay;

    void LoadCD();
    void LoadOrEject();
    void StopPlay();

signals:
    /// After the door was opened or closed.
    void DiscChanged();

private:
    QWidget* CreateDriveList();
    void PlayOrStop();
    void ShowPlaying(bool fPlaying);

    TBassCDDevice& oBassCD;
    TTrackGridFrame& oGrid;
    QTimer oEndOfTrackWatch;
};

} // namespace quorlin
