/*
 * Runs the two edit windows of a grid, one for a single track and one for several, and turns what
 * was entered into a record for saving. Both windows get the same links, through which they reach
 * the tree pickers and the reference data of the current flavor. An edit fills the window, shows
 * it modally and reads it back only after a yes. For a single track the changes are found by
 * comparing with the track as it was loaded.
 */
#include "reference/ui/track/UTrackEditorsClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "foundation/ui/ULockWindowSaverClass.h"
#include "foundation/ui/UQuorlinMessages.h"
#include "library/ui/UTreePickForms.h"
#include "platform/dataset/UDatasetClass.h"
#include "reference/UCompositionFormaterClass.h"
#include "reference/UQCleanSimpleRequestClass.h"
#include "tagio/UAudioFileClass.h"

namespace quorlin {

int PickFromReference(QWidget* fForm, const QString& fFlavor, const QString& fRequest, TDataset& fItems)
{
    TQCleanSimpleRequest request;
    request.UseFlavor(fFlavor);
    // A request is packed into one text: two characters of topic, two of language, then the user's
    // input. "abenBach" gives "ab", "en" and "Bach".
    request.Topic = fRequest.left(2);
    request.Language = fRequest.mid(2, 2);
    request.UsrInput = fRequest.mid(4);
    request.PerformersFormat = TCompositionFormater::GetPerformersFormat(TXMLIO::XMLSettingsFileName());
    request.Dataset = &fItems;
    // The hourglass lives only inside this lambda, so it is gone before a help window can come up.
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
    // The callback shares the flavor text instead of copying its value, so a later UseFlavor takes
    // effect without handing out new links.
    fLinks.CB_PickQClean = [flavor = oFlavor](QWidget* fForm, const QString& fRequest, TDataset& fItems) {
        return PickFromReference(fForm, *flavor, fRequest, fItems);
    };
    // Assigns only the links part of the window; the second window gets the same pickers.
    static_cast<TEditWindowLinks&>(*FileInfoOne) = fLinks;
    static_cast<TEditWindowLinks&>(*FileInfoMany) = fLinks;
}

void TTrackEditors::UseFlavor(const TFlavorRec& fFlavor)
{
    *oFlavor = fFlavor.Caption;
    for (TTreePickForm* picker : {Links().EpoquesTreePickForm, Links().StylesDBTreeForm, Links().InstrumentsDBTreeForm})
        picker->LoadData(fFlavor.filename);
}

std::optional<TAudioDataWrite> TTrackEditors::EditOneFile(const TAudioDataWrite& fTrack, bool fHasFiles)
{
    TEditOneFilesInfoForm& form = *FileInfoOne;
    if (fHasFiles)
        form.ShowTagsAndCoverOf(fTrack.FilePath);
    form.GetData(fTrack);
    form.setWindowTitle(fHasFiles ? fTrack.FilePath : fTrack[etTitle]);
    if (form.ShowModal() != mrYes)
        return std::nullopt;

    TAudioDataWrite edited;
    form.SetData(edited);
    // The window shows a missing number as 0 and gives 0 back as blank, which changes nothing in the file.
    TAudioDataRead loaded = fTrack;
    // A loaded "0" that comes back blank is blanked here too, so it does not count as a change. A
    // loaded "5" that was cleared stays and is flagged. The default of -1 keeps text that is no
    // number from passing as 0.
    for (const TEnumTags tag : NumberTags)
        if (edited[tag].isEmpty() && StrToIntOrDefault(loaded[tag], -1) == 0)
            loaded[tag].clear();
    // This replaces the whole set of flags, so the picture field can only be added after it.
    edited.ToModify = edited.HasChanged(loaded).Changed;
    // Removing counts only where there was a cover, embedded or named. A picture name in the field
    // is flagged even when it did not change.
    const bool hadCover = fTrack.IsCoverEmbedded || !fTrack[etPictureFileName].isEmpty();
    if (!edited[etPictureFileName].isEmpty() || (hadCover && edited.RemoveCover))
        edited.ToModify.Include(etPictureFileName);
    return edited;
}

std::optional<TAudioDataWrite> TTrackEditors::EditManyFiles(const TAudioDataList& fTracks, bool fHasFiles)
{
    // Starts with the first track's tags and narrows them track by track. The list must not be
    // empty, since its front is taken.
    TAudioDataRead common;
    common.AssignTags(fTracks.front());
    for (const TAudioDataWrite& track : fTracks)
        common.Intersection(common, track);

    TEditManyFilesInfoForm& form = *FileInfoMany;
    form.Selected = static_cast<int>(fTracks.size());
    if (const QString& first = fTracks.front().FilePath; fHasFiles) {
        form.AlbumDirectory = ExtractFilePath(first);
        form.AssignCoverDirectory(first);
        form.Image1->SetPicture(TAudioFile::GetEmbeddedCover(first));
    }
    form.GetData(common);
    if (form.ShowModal() != mrYes)
        return std::nullopt;
    TAudioDataWrite edited;
    form.SetData(edited);
    return edited;
}

} // namespace quorlin
