// The player's browser: a row of category panels chosen by the user, then albums or compositions.
#pragma once

#include "browser/UBrowserLayout.h"
#include "browser/UQueueHandOff.h"
#include "foundation/UQuorlinTypes.h"

#include <QWidget>

class QMenu;
class QSplitter;

namespace quorlin {

class TAlbumArtistsGridPanelFrame;
class TCoverGridPanelFrame;
class TDataset;
class TLibManagerPlayer;
class TRootPanelFrame;

/// A pick in any panel narrows the titles and every panel to its right; the fixed panel on the right lists the albums
/// or compositions that are played whole. Its menus play what is picked, draw random albums and choose the panels,
/// which are also moved by dragging their headers.
class TSelectionBrowserFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TSelectionBrowserFrame(QWidget* fParent = nullptr);
    ~TSelectionBrowserFrame() override;

    /// The thirteen panels, in the order of CategoryTags.
    QList<TRootPanelFrame*> PanelFrames;
    TRootPanelFrame* Panel(TEnumTags fTag) const;
    TAlbumArtistsGridPanelFrame* AlbumArtistsPanel() const;
    /// Albums or compositions, whichever is fixed now.
    TCoverGridPanelFrame* FixedPanelFrame() const;

    /// Not owned. It gets the panels' tables, and reloads them through the browser.
    void SetLibman(TLibManagerPlayer& fLibman);

    /// Where the titles go when they are played.
    TQueueHandOff Queue;
    /// Reloads the titles grid after a pick.
    std::function<void()> CB_LoadDataForTitleGrid;
    /// Refreshes the artwork gallery while it is shown.
    std::function<void()> CB_CoverViewRefresh;
    /// The "Artwork view" buttons of the albums and compositions panels; without it they show the panel's cover.
    std::function<void()> CB_ClickCovers;

    // Layout

    const TBrowserLayout& Layout() const { return oLayout; }
    /// Applies the three layout strings: the order, the fixed panel and the widths. Strings that name nothing keep
    /// the default.
    void OnShow(const QString& fFixed, const QString& fOrder, const QString& fWidths);
    void SetVisibleNumberOfcolumns(int fCount);
    void SetFixedPanel(TEnumTags fTag);
    TEnumTags FixedPanel() const { return oLayout.Fixed; }
    QString PanelOrderString() const { return oLayout.OrderString(); }
    QString PanelWidthString() const;
    /// Whether room the row gains goes to every panel, as it should while no width is the user's: the window manager
    /// maximises the window after the widths are applied. Otherwise the albums or compositions take it, and widths
    /// that were kept come back as they were.
    void ShareRoomItGains(bool fShares);
    /// What the panels before the albums or compositions take, with the handles between them.
    int FloatingPanelsWidth() const;
    QString FixedPanelString() const { return EnumTagName(oLayout.Fixed); }
    /// The three layout strings, the other fields empty.
    TColumnsSettingRec IO_SettingsToString() const;
    /// The field and the picked value of each position, for a saved view.
    void IO_SettingsDBValuesToString(QStringList& fFields, QStringList& fValues) const;
    /// Picks those values again, position by position.
    void IO_SettingsDBValuesSelect(const QStringList& fFields, const QStringList& fValues);

    void SetShowCover(bool fOn);
    bool ShowCover() const;
    void SetFontSize(int fPoints);
    /// 'A' for albums, 'C' for compositions.
    QChar GetFixedPanelChar() const { return oLayout.Fixed == etComposition ? 'C' : 'A'; }
    bool IsFixedCoverDisplay() const { return ShowCover(); }

    // Loading

    /// Every panel and the titles anew, without picks.
    void LoadAllDBData();
    /// Gives the query builder the shown panels, the fixed one last.
    void LoadVisiblePanels();
    void ResetAll();
    void ClearDBData();
    void UpdateCaptionsxx();
    void UpdateCustomLabels();
    void ExpandTrees(TSetEnumTags fTags);
    void CoverViewRefresh();
    /// Whether the fixed panels' covers follow their current row; the gallery stops them while it moves through them.
    void DisAbleFixedPanedDataEvent(bool fOn);
    /// Picks that album or composition in the fixed panel, as a click would; False when it is not listed.
    bool FixedPanelSelect(TEnumTags fTag, int fKey);
    void FixedPanelDeSelect(TEnumTags fTag);

    /// What a pick or its clearing does: the panels after it are forgotten and narrowed, the titles reloaded.
    void PanelSelectionChanged(bool fSelected, TEnumTags fTag);
    /// Swaps albums and compositions in the fixed place.
    void ChangeFixedColClick();
    /// The dialog that chooses the panels.
    void UserPickVisiblePanels();

    // Playing

    /// The titles of the picked albums or compositions; with fewer than two, those of the titles grid.
    void PlaySelection(TQueueStep fStep);
    /// These titles, in the order of their album or composition, disc and track.
    void Playfirst2(const QList<int>& fKeys) { PlayTitles(fKeys, TQueueStep::First); }
    void PlayLast2(const QList<int>& fKeys) { PlayTitles(fKeys, TQueueStep::Last); }
    void PlayNow2(const QList<int>& fKeys) { PlayTitles(fKeys, TQueueStep::Now); }
    /// The titles of the picked albums or compositions, added to the queue as they are.
    void DragPlay();
    /// Five random albums, or twenty random compositions.
    void RandomProgram(bool fErase);
    void PlayRandomLast() { PlayRandom(TQueueStep::Last); }
    void PlayRandomNow() { PlayRandom(TQueueStep::Now); }
    /// Asks before more than 300 tracks. False when nothing went to the queue.
    bool LoadTracksToQueue(TDataset& fTitles, bool fSort, TQueueStep fStep);

    // Splitters

    void OpenAllSplits();
    void CloseAllSplits();

    // The picked albums or compositions

    /// Opens the PDF files of their folders.
    void ButBookletClick();
    /// Opens the web addresses of their comments.
    void ButtWebClick();
    /// Shows the tags of their files, one at a time.
    void ShowSelectedFilesInformation();

signals:
    /// The panels were chosen or moved anew.
    void LayoutChanged();

private:
    void ArrangePanels();
    void DisplayPanel(TEnumTags fTag);
    void WirePanel(TRootPanelFrame& fPanel);
    /// Sets the captions of the shown panels to one size, the smallest that any of them needs.
    void MatchCaptionSizes();
    void ShowContextMenu(const QPoint& fGlobal);
    void ShowColumnMenu(const QPoint& fGlobal);
    void ApplyColumnChoice(const QList<TEnumTags>& fPositions, TEnumTags fFixed);
    void HeaderDropped(TEnumTags fSource, TEnumTags fTarget);
    void PlayTitles(const QList<int>& fKeys, TQueueStep fStep);
    void PlayRandom(TQueueStep fStep);
    /// The keys of the picked albums or compositions; none after telling the user to pick one.
    QList<int> SelectedFixedKeys(bool fTellWhenNone) const;
    QStringList FirstFilesOfSelection() const;
    /// Those of the picked albums or compositions; none after telling the user to pick one.
    std::unique_ptr<TDataset> TitlesOfSelection() const;
    struct TRecselection
    {
        TEnumTags Tag;
        QVariant KeyValue;
    };
    QList<TRecselection> CurrentSelections() const;
    void RestoreSelections(const QList<TRecselection>& fSelections);

    TLibManagerPlayer* oLibman = nullptr;
    TBrowserLayout oLayout;
    QSplitter* oSplitter;
    QMenu* oPop1;
    QList<class QAction*> oFixedTagActions;
};

} // namespace quorlin
