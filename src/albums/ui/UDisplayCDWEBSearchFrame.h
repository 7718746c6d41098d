#pragma once

#include "albums/UAbstractSearchClass.h"

#include <QWidget>

class QStandardItemModel;
class QToolBar;

namespace quorlin {

class TDisplayCDWEBSearchTracksFrame;
class TGroupingGrid;

/// The page of one album source: the albums that it found and, below, the one that is selected. The source must
/// outlive the frame.
class TDisplayCDWEBSearchFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TDisplayCDWEBSearchFrame(TAbstractSearch& fService, QWidget* fParent = nullptr);

    /// Runs the source's search with the key that the caller has set, and lists the albums. A failure is reported.
    bool Search();
    /// Lists the source's found albums, and looks the first one up.
    void ListFoundCDsInFrame();
    void Blank();

    /// The selected album's name and artist; empty without one.
    QString CurrentAlbum() const;
    void SetFontSize(int fPoints);

    TAbstractSearch& Service;
    TDisplayCDWEBSearchTracksFrame* const TracksFrame;

signals:
    /// "Get data": the owner finds the search key and calls Search.
    void GetDataClicked();
    /// After the source's SendTracks.
    void TracksSent(bool fAllFields);

private:
    QToolBar* BuildToolBar();
    void BuildList();
    const TCDRecord* SelectedAlbum() const;
    void ShowFoundAlbum();
    void BrowseSelection();
    bool CheckHasTracks();
    std::optional<TSetEnumTags> ChooseFields(const QString& fCaption);
    void SendTracks(TSetEnumTags fTags);

    TGroupingGrid* oList;
    QStandardItemModel* oRows;
    QList<TCDRecord> oAlbums;
    int oShownRow = -1;
    qint64 oLastChecks = 0;
};

} // namespace quorlin
