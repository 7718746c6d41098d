#include "reference/ui/track/UTrackEditorsClass.h"

#include "foundation/ui/ULockWindowSaverClass.h"
#include "foundation/ui/UQuorlinMessages.h"
#include "library/ui/UTreePickForms.h"
#include "platform/dataset/UDatasetClass.h"
#include "reference/UCompositionFormaterClass.h"
#include "reference/UQCleanSimpleRequestClass.h"

namespace quorlin {

int PickFromReference(QWidget* fForm, const QString& fFlavor, const QString& fRequest, TDataset& fItems)
{
    TQCleanSimpleRequest request;
    request.UseFlavor(fFlavor);
    request.Topic = fRequest.left(2);
    request.Language = fRequest.mid(2, 2);
    request.UsrInput = fRequest.mid(4);
    request.PerformersFormat = TCompositionFormater::GetPerformersFormat(TXMLIO::XMLSettingsFileName());
    request.Dataset = &fItems;
    const int result = [&] {
        const auto hourglass = ShowHourglass();
        return request.Go();
    }();
    if (result != TQCleanSimpleRequest::Answered)
        ShowSearchSyntaxHelp(fForm, request.ErrMsg());
    fItems.First();
    return result;
}

TTrackEditors::TTrackEditors(QWidget* fOwner, TEditorKind fKind, TEditWindowLinks fLinks)
    : FileInfoOne(new TEditOneFilesInfoForm(fOwner, fKind)), FileInfoMany(new TEditManyFilesInfoForm(fOwner, fKind))
{
    fLinks.EpoquesTreePickForm = new TEpoquesTreePickForm(fOwner);
    fLinks.StylesDBTreeForm = new TStylesDBTreeForm(fOwner);
    fLinks.InstrumentsDBTreeForm = new TInstrumentsDBTreeForm(fOwner);
    fLinks.ApplicationXmlFileName = TXMLIO::XMLSettingsFileName();
    fLinks.CB_PickQClean = [flavor = oFlavor](QWidget* fForm, const QString& fRequest, TDataset& fItems) {
        return PickFromReference(fForm, *flavor, fRequest, fItems);
    };
    static_cast<TEditWindowLinks&>(*FileInfoOne) = fLinks;
    static_cast<TEditWindowLinks&>(*FileInfoMany) = fLinks;
}

void TTrackEditors::UseFlavor(const TFlavorRec& fFlavor)
{
    *oFlavor = fFlavor.Caption;
    for (TTreePickForm* picker : {Links().EpoquesTreePickForm, Links().StylesDBTreeForm, Links().InstrumentsDBTreeForm})
        picker->LoadData(fFlavor.filename);
}

} // namespace quorlin
