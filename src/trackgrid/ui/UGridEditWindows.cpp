// The commands that open a window on the selected rows.
#include "foundation/UMySysutils.h"
#include "tagio/UAudioFileClass.h"
#include "trackgrid/ui/UGridEditCommandsClass.h"
#include "trackgrid/ui/UTrackGridFrame.h"

namespace quorlin {

void TGridEditCommands::ManualEdit()
{
    const QList<int> rows = oFrame.SelectionOrAll();
    if (rows.isEmpty() && !oFrame.GridView->SelectedRows().isEmpty())
        return TTrackGridFrame::ShowReadError(oFrame.Table[oFrame.GridView->SelectedRows().first()].FilePath);
    if (rows.isEmpty() || (CB_MayEdit && !CB_MayEdit(rows)))
        return;
    const auto tracks = oFrame.ReadRows(rows);
    if (!tracks)
        return;
    const bool isOne = rows.size() == 1;
    auto edited = isOne ? EditOneFile(tracks->first()) : EditManyFiles(*tracks);
    if (!edited)
        return;
    if (CB_AskCoverHandling)
        CB_AskCoverHandling(*edited);

    const TEditOneFilesInfoForm* form = isOne ? oFrame.Editors.FileInfoOne : oFrame.Editors.FileInfoMany;
    const auto take = [&](int, TAudioDataWrite& fRecord) { TTrackStore::TakeFlagged(fRecord, *edited); };
    for (const int row : oFrame.ChangeRows(tr("Saving tags"), rows, take))
        oFrame.Table.SetRowStatuses(row, form->CleanSearches(), false);
}

std::optional<TAudioDataWrite> TGridEditCommands::EditOneFile(const TAudioDataWrite& fTrack)
{
    TEditOneFilesInfoForm& form = *oFrame.Editors.FileInfoOne;
    if (oFrame.Store->HasFiles())
        form.ShowTagsAndCoverOf(fTrack.FilePath);
    form.GetData(fTrack);
    form.setWindowTitle(oFrame.Store->HasFiles() ? fTrack.FilePath : fTrack[etTitle]);
    if (form.ShowModal() != mrYes)
        return std::nullopt;

    TAudioDataWrite edited;
    form.SetData(edited);
    edited.ToModify = edited.HasChanged(fTrack).Changed;
    const bool hadCover = fTrack.IsCoverEmbedded || !fTrack[etPictureFileName].isEmpty();
    if (!edited[etPictureFileName].isEmpty() || (hadCover && edited.RemoveCover))
        edited.ToModify.Include(etPictureFileName);
    return edited;
}

std::optional<TAudioDataWrite> TGridEditCommands::EditManyFiles(const TAudioDataList& fTracks)
{
    TAudioDataRead common;
    common.AssignTags(fTracks.first());
    for (const TAudioDataWrite& track : fTracks)
        common.Intersection(common, track);

    TEditManyFilesInfoForm& form = *oFrame.Editors.FileInfoMany;
    form.Selected = static_cast<int>(fTracks.size());
    if (const QString& first = fTracks.first().FilePath; oFrame.Store->HasFiles()) {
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

void TGridEditCommands::OpenTextProcessing()
{
    const QList<int> rows = oFrame.SelectionOrAll();
    const auto tracks = rows.isEmpty() ? std::nullopt : oFrame.ReadRows(rows);
    if (!tracks)
        return;
    TTextProcForm form(&oFrame, *tracks, TTrackTable::RecIds(rows), oTextProcFields);
    form.setWindowTitle(tr("Cleaning tags"));
    form.setFont(oFrame.GridView->font());
    if (form.ShowModal() != mrYes)
        return;
    oTextProcFields = form.Fields();

    const QHash<int, TAudioDataWrite> edited = TTrackTable::ByRow(rows, form.AudioList);
    const auto take = [&](int fRow, TAudioDataWrite& fRecord) { TTrackStore::TakeFlagged(fRecord, edited[fRow]); };
    for (const int row : oFrame.ChangeRows(tr("Saving tags"), rows, take)) {
        const TSetEnumTags changed = edited[row].ToModify;
        const auto manualIf = [&](TSetEnumTags fTags) { return changed.Intersects(fTags) ? ecstManual : ecstInactive; };
        // A composition was matched within its composer's works.
        oFrame.Table.SetRowStatuses(
            row, {manualIf({etComposer}), manualIf({etAlbumArtists}), manualIf({etComposer, etComposition})}, false);
    }
}

} // namespace quorlin
