// The commands that open a window on the selected rows.
#include "trackgrid/ui/UGridEditCommandsClass.h"
#include "trackgrid/ui/UTrackGridFrame.h"

namespace quorlin {

void TGridEditCommands::ManualEdit()
{
    const QList<int> rows = oFrame.SelectionOrAll();
    // No usable rows although the grid shows a selection: the first selected file is named in the
    // error. An empty grid ends silently below.
    if (rows.isEmpty() && !oFrame.GridView->SelectedRows().isEmpty())
        return TTrackGridFrame::ShowReadError(oFrame.Table[oFrame.GridView->SelectedRows().first()].FilePath);
    // An unset CB_MayEdit allows the edit.
    if (rows.isEmpty() || (CB_MayEdit && !CB_MayEdit(rows)))
        return;
    const auto tracks = oFrame.ReadRows(rows);
    if (!tracks)
        return;
    const bool isOne = rows.size() == 1;
    const bool hasFiles = oFrame.Store->HasFiles();
    auto edited =
        isOne ? oFrame.Editors.EditOneFile(tracks->first(), hasFiles) : oFrame.Editors.EditManyFiles(*tracks, hasFiles);
    if (!edited)
        return;
    // Must come before the rows are written, since each row takes its values from this one record.
    if (CB_AskCoverHandling)
        CB_AskCoverHandling(*edited);

    // The statuses are read from the form that was used, one or many. The false below keeps a
    // row's status where the form has an inactive one.
    const TEditOneFilesInfoForm* form = isOne ? oFrame.Editors.FileInfoOne : oFrame.Editors.FileInfoMany;
    const auto take = [&](int, TAudioDataWrite& fRecord) { TTrackStore::TakeFlagged(fRecord, *edited); };
    for (const int row : oFrame.ChangeRows(tr("Saving tags"), rows, take))
        oFrame.Table.SetRowStatuses(row, form->CleanSearches(), false);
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
    // Remembered after a confirmed run, so a cancelled one leaves the earlier fields for next
    // time.
    oTextProcFields = form.Fields();

    const QHash<int, TAudioDataWrite> edited = TTrackTable::ByRow(rows, form.AudioList);
    const auto take = [&](int fRow, TAudioDataWrite& fRecord) { TTrackStore::TakeFlagged(fRecord, edited[fRow]); };
    for (const int row : oFrame.ChangeRows(tr("Saving tags"), rows, take)) {
        const TSetEnumTags changed = edited[row].ToModify;
        // A changed composition alone gives inactive, inactive, manual, and with false just the
        // third status changes. A changed composer marks the first and the third.
        const auto manualIf = [&](TSetEnumTags fTags) { return changed.Intersects(fTags) ? ecstManual : ecstInactive; };
        // A composition was matched within its composer's works.
        oFrame.Table.SetRowStatuses(
            row, {manualIf({etComposer}), manualIf({etAlbumArtists}), manualIf({etComposer, etComposition})}, false);
    }
}

} // namespace quorlin
