/*
 * Holds four album searches, each with a page of its own, and turns what they find into two
 * signals. AddSource ties a search to its page: the page's request runs the matching method here,
 * and the tracks received leave through TracksReceived. LookUpDisc empties the pages and starts
 * the two searches that go by the disc itself, while the Amazon search and the pasted list wait
 * for the user.
 */
#include "ripper/ui/URipSourcesFrame.h"

#include "albums/ui/UDisplayCDWEBSearchFrame.h"
#include "albums/ui/UDisplayCDWEBSearchTracksFrame.h"
#include "albums/ui/UITunesClipForm.h"
#include "albums/ui/USearchAlbumInputForm.h"
#include "foundation/UMyText.h"
#include "ripper/UBassCDDeviceClass.h"

namespace quorlin {

// Members are initialized in the order of their declaration. The searches and oFrames must
// therefore stay declared ahead of the page pointers, whose AddSource calls use them; that order
// also sets the order of the tabs.
TRipSourcesFrame::TRipSourcesFrame(const TBassCDDevice& fBassCD)
    : oBassCD(fBassCD), WEBFrameGD3(AddSource(oGD3, "WEBFrameGD3", "GD3", &TRipSourcesFrame::SearchGD3)),
      WEBFrameFreeDB(AddSource(oFreeDB, "WEBFrameFreeDB", "FreeDB", &TRipSourcesFrame::SearchFreeDB)),
      WEBFrameAmazon(AddSource(oAmazon, "WEBFrameAmazon", "Amazon", &TRipSourcesFrame::SearchAmazon)),
      WEBFrameClip(AddSource(oItunes, "WEBFrameClip", tr("Clipboard"), &TRipSourcesFrame::PasteTrackList))
{
    setObjectName("PCService");
    // FreeDB fetches the disc's id through this callback when it needs it, whereas SearchGD3 sets
    // its id before each search.
    oFreeDB.CB_CDDeviceQuery = [this] { return oBassCD.GetFreeDBCDID(true); };
    for (TDisplayCDWEBSearchFrame* frame : {WEBFrameGD3, WEBFrameAmazon})
        frame->TracksFrame->CB_GetURL = [this](const QString& fAddress) { emit CoverChosen(fAddress); };
}

// Left to the base class, the pages would be deleted after the member searches they were built on.
TRipSourcesFrame::~TRipSourcesFrame()
{
    qDeleteAll(oFrames); // before their sources
}

TDisplayCDWEBSearchFrame* TRipSourcesFrame::AddSource(TAbstractSearch& fSource, const QString& fName,
                                                      const QString& fCaption, void (TRipSourcesFrame::*fGetData)())
{
    auto* frame = new TDisplayCDWEBSearchFrame(fSource);
    frame->setObjectName(fName);
    addTab(frame, fCaption);
    oFrames.append(frame);
    connect(frame, &TDisplayCDWEBSearchFrame::GetDataClicked, this, fGetData);
    // The tag set comes by value, so leaving out the picture name does not touch the sender's set.
    fSource.CB_ReceiveTracksInfo = [this, kind = fSource.EnumService](const QByteArray& fTracks, TSetEnumTags fTagSet) {
        // Only this source has covers with an address of their own.
        if (kind != esAmazon)
            fTagSet.Exclude(etPictureFileName);
        emit TracksReceived(fTracks, fTagSet);
    };
    return frame;
}

void TRipSourcesFrame::LookUpDisc(bool fHasDisc)
{
    // Done even without a disc, so that no results of the previous one remain.
    for (TDisplayCDWEBSearchFrame* frame : std::as_const(oFrames))
        frame->Blank();
    if (fHasDisc && oFreeDB.IsSetUp())
        SearchFreeDB();
    if (fHasDisc && oGD3.IsSetUp())
        SearchGD3();
}

void TRipSourcesFrame::SetFontSize(int fPoints)
{
    for (TDisplayCDWEBSearchFrame* frame : std::as_const(oFrames))
        frame->SetFontSize(fPoints);
}

void TRipSourcesFrame::SearchGD3()
{
    // Without a table of contents there is nothing to search by, and the page is left as it is.
    oGD3.CDID = oBassCD.GetTOC();
    if (!oGD3.CDID.isEmpty())
        WEBFrameGD3->Search();
}

void TRipSourcesFrame::SearchFreeDB()
{
    WEBFrameFreeDB->Search();
}

void TRipSourcesFrame::SearchAmazon()
{
    // The album shown on the FreeDB page serves as the first proposal for the keywords.
    QString keywords = RemoveDiacritics(WEBFrameFreeDB->CurrentAlbum());
    if (!TSearchAlbumInputForm::LookAmazon(this, keywords, aLastSearchClassical))
        return;
    oAmazon.SetMusicSearchIndex(aLastSearchClassical);
    oAmazon.SetKeyWords(keywords);
    WEBFrameAmazon->Search();
}

void TRipSourcesFrame::PasteTrackList()
{
    if (TITunesClipForm(this, oItunes).ShowModal() == mrYes)
        WEBFrameClip->ListFoundCDsInFrame();
}

} // namespace quorlin
