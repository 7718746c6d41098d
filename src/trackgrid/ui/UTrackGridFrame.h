#pragma once

#include "platform/widgets/grid/UGroupingGridClass.h"
#include "reference/ui/track/UTrackEditorsClass.h"
#include "trackgrid/UTrackStoreClass.h"
#include "trackgrid/ui/UGridCleanCommandsClass.h"
#include "trackgrid/ui/UGridEditCommandsClass.h"
#include "trackgrid/ui/UGridViewCommandsClass.h"

#include <QSplitter>

namespace quorlin {

class TQuorlinSettings;
class TRecordPanel;

/// The grid of tracks that the tag editor and the ripper share: a record panel, the grid, and the commands that work
/// on its selection. Changed rows go to the store.
class TTrackGridFrame : public QSplitter
{
    Q_OBJECT

public:
    /// The settings must outlive the frame. Of the links, the library pick and the two settings commands are used.
    TTrackGridFrame(std::unique_ptr<TTrackStore> fStore, TQuorlinSettings& fSettings, const TEditWindowLinks& fLinks);

    const std::unique_ptr<TTrackStore> Store;
    TTrackTable& Table;
    TQuorlinSettings& Settings;
    TGroupingGrid* const GridView;
    TRecordPanel* const Panel;
    TTrackEditors Editors;
    TGridViewCommands View;
    TGridEditCommands Edit;
    TGridCleanCommands Clean;
    /// Holds the shared commands; the owner adds its own.
    QMenu* const PopupMenu;

    /// In the order in which they were picked, each once, and without the "Err." rows.
    QList<int> CollectSelection() const;
    /// The same, after ungrouping and selecting all rows when none was selected.
    QList<int> SelectionOrAll();
    void SelectAll();
    /// Null in an empty grid. A group header stands for its first row.
    const TTrackRow* CurrentRow() const;

    /// Nothing when the user stopped it, or after telling that a file cannot be read. The caption is the progress
    /// window's, which by default says that the files are read.
    std::optional<TAudioDataList> ReadRows(const QList<int>& fRows, const QString& fCaption = {});
    /// TTrackStore::ChangeRows, with the progress window where there are files to write.
    QList<int> ChangeRows(const QString& fCaption, const QList<int>& fRows, const TTrackStore::TChange& fChange);
    /// Changes the selected rows, and clears their reference statuses.
    void RunOnSelection(const QString& fCaption, const std::function<void(TAudioDataWrite&)>& fChange);
    /// False after asking the user to select some tracks.
    bool CheckSelection() const;
    static void ShowReadError(const QString& fPath = {});

    /// The pick lists and the reference data of this flavor are used from now on.
    void LoadPickData(const TFlavorRec& fFlavor);
    const QString& Flavor() const { return oFlavor; }
    void RefreshCustomCaptions();
    void SetFontSize(int fPoints);
    // The layout of the columns, in the program's ".io" file
    void LoadIOSettings();
    void SaveIOSettings() const;

private:
    void SetDefaultColumns();
    void FillPopupMenu();
    void FollowCurrentRow();

    QString oFlavor;
};

} // namespace quorlin
