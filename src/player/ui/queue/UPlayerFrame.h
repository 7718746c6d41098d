#pragma once

#include "player/queue/UTrackTextsClass.h"
#include "player/ui/queue/UBarPlayerForm.h"
#include "player/ui/queue/UPlayerControlFrame.h"
#include "player/ui/queue/UPlaylistCommandsClass.h"
#include "player/ui/queue/UQueueGridClass.h"
#include "player/ui/queue/UTrackInfoFrame.h"

class QMenu;
class QSplitter;

namespace quorlin {

class TTagger;

/// The panel of the playing queue: its commands, its grid, and the playing track with its cover. It also keeps the
/// transport, for the main window to place, and the mini player.
class TPlayerFrame : public QWidget
{
    Q_OBJECT

public:
    TPlayerFrame(TPlayer& fPlayer, TTagger& fTagger, QWidget* fParent = nullptr);

    TTrackTexts Texts;
    TQueueGrid* const Grid;
    TPlayerControlFrame* const Control;
    TTrackInfoFrame* const TrackInfo;
    const std::unique_ptr<TBarPlayerForm> BarPlayer;
    TPlaylistCommands Playlists;

    /// Empty leaves the choice to the desktop.
    QString ExternalPlayer;
    std::function<void(const QString& fPath, const QString& fRating)> CB_UpDateRatingInDB;
    std::function<void(const QStringList& fPaths)> CB_ShowFilesInfo;
    TMethod1String CB_LocateFile;

    // The queue is kept from one run to the next.
    void OnShow();
    void Onclose();

    /// After tracks were added: starts at the first row, or else at the cursor unless something plays.
    void LoadListAndplay(bool fForceRestart);
    void SendToExternalPlayer();
    void EditDisplay();

    /// Any flavor but the classical one shows the other format.
    void SetFlavor(const QString& fCaption);
    QString Lines(TEnumflavor fFlavor) const { return LineSettingText(oLinesRecord[fFlavor]); }
    void SetLines(TEnumflavor fFlavor, const QString& fText);
    void SetDelimiters(const QString& fPerformer, const QString& fComposer);
    void SetFontSize(int fPoints);

    /// The width of the cover, and the height of the box that holds it.
    QSize TrackBoxSize() const { return oTrackBoxSize; }
    void SetTrackBoxSize(QSize fSize);

private:
    QWidget* BuildCommandBar();
    QMenu* BuildPlaylistMenu();
    QMenu* BuildShuffleMenu();
    QMenu* BuildRatingMenu();
    QMenu* BuildInfoMenu();
    void BuildContextMenu();
    QWidget* BuildTrackBox();

    void ShowFormat(TEnumflavor fFlavor);
    void ShowState();
    void ShowSummary();
    void AssignRating(const QString& fRating);
    void OpenPath();

    TPlayer& oPlayer;
    TTagger& oTagger;
    TLinesRecord oLinesRecord;
    QSplitter* oSplitter;
    QSplitter* oCoverSplitter;
    QWidget* oTrackBox = nullptr;
    TCoverPicture* oCover;
    QLabel* oStatus;
    QLabel* oDuration;
    QMenu* oFormatMenu = nullptr;
    QSize oTrackBoxSize{140, 290};
    int oCoverRecNo = 0;
};

} // namespace quorlin
