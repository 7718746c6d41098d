#pragma once

#include "foundation/UFlavorsClass.h"
#include "reference/ui/track/UEditManyFilesInfoForm.h"

namespace quorlin {

/// A grid's pair of edit windows, with the three tree pickers that they share and their way to the reference data.
/// All five belong to the owner.
class TTrackEditors
{
public:
    /// Of the links, the caller gives the library pick and the two settings commands; the others are made here.
    TTrackEditors(QWidget* fOwner, TEditorKind fKind, TEditWindowLinks fLinks);

    /// From now on the pickers show that flavor's lists, and requests go to its reference data.
    void UseFlavor(const TFlavorRec& fFlavor);
    const TEditWindowLinks& Links() const { return *FileInfoOne; }

    /// Shows the track for editing; after "Save" the fields that differ from it are flagged, and the picture field
    /// where a cover is set or removed. Nothing when cancelled. With files, the window shows the file's own tags.
    std::optional<TAudioDataWrite> EditOneFile(const TAudioDataWrite& fTrack, bool fHasFiles);
    /// Shows the values that the tracks share; after "Save" the ticked fields are flagged.
    std::optional<TAudioDataWrite> EditManyFiles(const TAudioDataList& fTracks, bool fHasFiles);

    TEditOneFilesInfoForm* const FileInfoOne;
    TEditManyFilesInfoForm* const FileInfoMany;

private:
    std::shared_ptr<QString> oFlavor = std::make_shared<QString>(); // the windows may outlive this object
};

/// Answers an edit window's request from the flavor's reference data, or shows why it cannot; 0 for an answer.
int PickFromReference(QWidget* fForm, const QString& fFlavor, const QString& fRequest, TDataset& fItems);

} // namespace quorlin
