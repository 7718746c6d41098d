#pragma once

#include "albums/UAmazonSearchClass.h"
#include "albums/UFreeDBSearchClass.h"
#include "albums/UGD3SearchClass.h"
#include "albums/UItunesSearchClass.h"

#include <QTabWidget>

namespace quorlin {

class TBassCDDevice;
class TDisplayCDWEBSearchFrame;

/// The pages of the album sources, beside the grid.
class TRipSourcesFrame : public QTabWidget
{
    Q_OBJECT

public:
    explicit TRipSourcesFrame(const TBassCDDevice& fBassCD);
    ~TRipSourcesFrame() override;

    /// Empties the pages, and asks the sources that know discs, as far as they are set up.
    void LookUpDisc(bool fHasDisc);
    void SetFontSize(int fPoints);

signals:
    void TracksReceived(const QByteArray& fTracks, quorlin::TSetEnumTags fTagSet);
    /// A web address or a local file.
    void CoverChosen(const QString& fAddress);

private:
    TDisplayCDWEBSearchFrame* AddSource(TAbstractSearch& fSource, const QString& fName, const QString& fCaption,
                                        void (TRipSourcesFrame::*fGetData)());
    void SearchGD3();
    void SearchFreeDB();
    void SearchAmazon();
    void PasteTrackList();

    const TBassCDDevice& oBassCD;
    TGD3Search oGD3;
    TFreeDBSearchClass oFreeDB;
    TAmazonSearch oAmazon;
    TItunesSearchClass oItunes;
    bool aLastSearchClassical = false;
    QList<TDisplayCDWEBSearchFrame*> oFrames;
    TDisplayCDWEBSearchFrame* WEBFrameGD3;
    TDisplayCDWEBSearchFrame* WEBFrameFreeDB;
    TDisplayCDWEBSearchFrame* WEBFrameAmazon;
    TDisplayCDWEBSearchFrame* WEBFrameClip;
};

} // namespace quorlin
