#pragma once

#include "ripper/UQuorlinSettingsRipperClass.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QToolBar;
class QTreeWidget;

namespace quorlin {

class TDM;
class TGroupingGrid;
class TRipLibraryFrame;
class TRipOptionsFrame;
class TRipTracksModel;

/// The Ripping tab: the tracks to rip, the options, and the log of the rip.
class TRipFilesFrame : public QWidget
{
    Q_OBJECT

public:
    TRipFilesFrame(TBassCDToAudioFile& fBassCD, TQuorlinSettingsRipper& fSettings, TDM& fDM);

    std::function<void()> CB_EjectCD;

    /// The tags as they stand in the disc's file.
    void ShowDisc(const QString& fDiscId, const TAudioDataList& fTags);
    TRipLibraryFrame& Library() const { return *oLibrary; }
    void SaveIOSettings();

private:
    QToolBar* CreateToolBar();
    QWidget* CreateGrid();
    QWidget* CreateResults();
    void InvertSelected();
    void IncludeAll(bool fIncluded);
    void ExploreTracks();
    QStringList RippedFolders() const;

    void RipCD();
    bool ConfirmRipToDisk();
    bool PrepareNames(TRipper& fRipper);
    bool ConfirmFileNames();
    /// Gives whether every step went well.
    bool RipAndTag(TRipper& fRipper);
    void Log(int fTrackNumber, const QString& fText);

    TBassCDToAudioFile& oBassCD;
    TQuorlinSettingsRipper& oSettings;
    TRipTracksModel* oTracks;
    TGroupingGrid* oGrid;
    TRipOptionsFrame* oOptions;
    TRipLibraryFrame* oLibrary;
    QTreeWidget* LogGrid;
    QListWidget* LFilesRipped;
    QLabel* CDSpeed;
};

} // namespace quorlin
