/*
 * Declares the main window of the ripper, which owns the drive object and connects four track
 * sources with the tabs for tagging and ripping.
 */
#pragma once

#include "albums/UAmazonSearchClass.h"
#include "albums/UFreeDBSearchClass.h"
#include "albums/UGD3SearchClass.h"
#include "albums/UItunesSearchClass.h"
#include "ripper/UBassCDDeviceClass.h"
#include "trackgrid/ui/UTaggingMainFormClass.h"

namespace quorlin {

class TRipFilesFrame;
class TTagFilesFrame;

class TMainRipperForm : public TTaggingMainForm
{
    Q_OBJECT

public:
    /// None, after telling the user, on a machine without a drive.
    static std::unique_ptr<TMainRipperForm> Create();

protected:
    void FormActivate() override;
    bool FormClose() override;
    QString LibraryToPickFrom() override;

private:
    // Private, so that Create stays the way in and can check for a drive first. fBassCD must not
    // be null, as the initialisers dereference it.
    explicit TMainRipperForm(std::unique_ptr<TBassCDToAudioFile> fBassCD);

    void BuildMenus();
    void BuildLibraryMenu();
    void FillToolBar();
    void PCChange();
    void ShowDiscToRip();

    void ConnectSource(TAbstractSearch& fSource, TDisplayCDWEBSearchFrame& fFrame, void (TMainRipperForm::*fGetData)());
    void LookUpDisc();
    void SearchGD3();
    void SearchFreeDB();
    void SearchAmazon();
    void PasteTrackList();

    // Has to stand before the two frames, which are constructed with a reference to it.
    std::unique_ptr<TBassCDToAudioFile> oBassCD;
    TSourcePage<TGD3Search> oGD3;
    TSourcePage<TFreeDBSearchClass> oFreeDB;
    TSourcePage<TAmazonSearch> oAmazon;
    TSourcePage<TItunesSearchClass> oItunes;
    // A member, so that the choice lasts from one Amazon search to the next.
    bool aLastSearchClassical = false;
    QTabWidget* PC;
    TTagFilesFrame* TagFilesFrame1;
    TRipFilesFrame* RipFilesFrame1;
    /// Enabled only on the Tagging tab.
    QList<QAction*> oTaggingCommands;
};

} // namespace quorlin
