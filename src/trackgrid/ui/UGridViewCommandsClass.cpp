/*
 * Groups the grid's tracks by columns, shows or hides columns, and offers a fixed set of groupings
 * by name. The work is done by GridView; these commands choose the columns and pass them on.
 * Columns travel as numbers, in which track fields and the further columns of TTrackColumn share
 * one range, and lists of names are built in the same order, so that a line picked in a form leads
 * back to its column by position.
 */
#include "trackgrid/ui/UGridViewCommandsClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/ui/UCheckListForm.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UListForm.h"
#include "trackgrid/ui/UTrackGridFrame.h"

#include <numeric>

namespace quorlin {

namespace {

// The position in this list is the number that Group takes, and GroupPresets gives its captions in
// the same order. In a preset the first column is the outermost group. Each must name at least one
// column, because GroupPresets calls last() on it.
const QList<QList<int>> Presets{{tcFileDir},
                                {tcFileDir, etArtist},
                                {etArtist, tcFileDir},
                                {tcFileDir, etComposer},
                                {etComposer, tcFileDir},
                                {etGenre, etArtist, etAlbum},
                                {etArtist, etGenre, etAlbum},
                                {etGenre, etComposer, etComposition},
                                {etGenre, etComposer, etAlbumArtists},
                                {etComposer, etGenre, etAlbumArtists}};

QStringList NamesOf(const QList<int>& fColumns)
{
    QStringList names;
    std::ranges::transform(fColumns, std::back_inserter(names), &TTrackTable::ColumnName);
    return names;
}

} // namespace

// The handlers reach the grid through oFrame when they run, so this object must stay in place
// while the actions can fire.
TGridViewCommands::TGridViewCommands(TTrackGridFrame& fFrame) : oFrame(fFrame)
{
    acGroupColumns = AddCommand(&fFrame,
                                {"acGroupColumns",
                                 tr("Group columns"),
                                 "view-list-tree",
                                 tr("Group the tracks by one more column"),
                                 {"Ctrl+G"}},
                                [this] { GroupAcolumn(); });
    acUngroupColumns = AddCommand(
        &fFrame,
        {"acUngroupColumns", tr("Ungroup columns"), "view-list-details", tr("Remove all grouping"), {"Ctrl+U"}},
        [this] { UngroupAll(); });
    acGroupExpand = AddCommand(
        &fFrame, {"acGroupExpand", tr("Group expand lines"), "expand-all", tr("Open all groups"), {"Ctrl+E"}},
        [this] { oFrame.GridView->ExpandAll(); });
    acGroupContract = AddCommand(
        &fFrame, {"acGroupContract", tr("Groups contract lines"), "collapse-all", tr("Close all groups"), {"Ctrl+K"}},
        [this] { oFrame.GridView->CollapseAll(); });
    acShowhidecolumns = AddCommand(
        &fFrame,
        {"acShowhidecolumns", tr("Show/hide columns"), "show_table_column", TDMTrans::strgsChkSelectCol(), {"Ctrl+H"}},
        [this] { ShowHideColumns(); });
}

QList<QAction*> TGridViewCommands::All() const
{
    return {acGroupColumns, acUngroupColumns, acGroupExpand, acGroupContract, acShowhidecolumns};
}

QStringList TGridViewCommands::GroupPresets()
{
    QStringList captions;
    for (const QList<int>& columns : Presets) {
        // The names are joined from the outer to the inner group, as in "Genre > Composer". A
        // preset that ends in etAlbumArtists shows the word for performers instead of the column's
        // own name.
        QStringList words = NamesOf(columns);
        if (columns.last() == etAlbumArtists)
            words.last() = TDMTransQuorlin::strgsperformers();
        captions.append(words.join(" > "));
    }
    return captions;
}

void TGridViewCommands::Group(int fPreset)
{
    // A number outside the list gives an empty list of columns, which removes the grouping just as
    // UngroupAll does.
    oFrame.GridView->GroupBy(Presets.value(fPreset));
}

void TGridViewCommands::UngroupAll()
{
    oFrame.GridView->GroupBy({});
}

void TGridViewCommands::AutomaticGroupSelection(bool fOn)
{
    oFrame.GridView->AutomaticGroupSelection = fOn;
}

void TGridViewCommands::AutomaticCount(bool fOn)
{
    oFrame.GridView->SetShowGroupCounts(fOn);
    oFrame.GridView->SetGroupsByCount(fOn);
}

// Returns all column numbers, hidden ones included, in the order of their names in the user's
// language.
QList<int> TGridViewCommands::ColumnsByName() const
{
    QList<int> columns(oFrame.Table.columnCount());
    std::iota(columns.begin(), columns.end(), 0);
    // Taken while columns still counts 0, 1, 2 and so on, so that names[n] is the name of column
    // n. The sort moves the numbers and leaves the names in place.
    const QStringList names = NamesOf(columns);
    // Stable, so columns with equal names keep the order of their numbers.
    std::ranges::stable_sort(columns,
                             [&](int fLeft, int fRight) { return names[fLeft].localeAwareCompare(names[fRight]) < 0; });
    return columns;
}

void TGridViewCommands::GroupAcolumn()
{
    const QList<int> grouped = oFrame.GridView->Arrangement().GroupColumns;
    QList<int> columns = ColumnsByName();
    // A column that is already grouped is not offered again. When none is left, no window opens.
    columns.removeIf([&](int fColumn) { return grouped.contains(fColumn); });
    if (columns.isEmpty())
        return;
    TListForm list(&oFrame, tr("Group next by a column"), NamesOf(columns));
    list.resize(list.width(), 480);
    // The index is negative when no line is chosen. The new column goes behind the present ones as
    // the innermost group: etGenre grouped and etAlbum picked gives etGenre, etAlbum.
    if (list.ShowModal() == mrYes && list.ndx >= 0)
        oFrame.GridView->GroupBy(grouped + QList{columns[list.ndx]});
}

void TGridViewCommands::ShowHideColumns()
{
    const QList<int> columns = ColumnsByName();
    TCheckListForm form(&oFrame, TDMTrans::strgsChkSelectCol());
    // Lines are added in the order of columns, so line n stands for columns[n] when the ticks are
    // read back. Sorting the form's lines would break that link.
    for (const int column : columns)
        form.Chk->AddLine(TTrackTable::ColumnName(column), oFrame.GridView->IsColumnVisible(column));
    form.resize(form.width(), 500);
    if (form.ShowModal() != mrYes)
        return;
    // Runs over all columns, changed or not, and only after the form was confirmed.
    for (int line = 0; line < columns.size(); ++line)
        oFrame.GridView->SetColumnVisible(columns[line], form.Chk->IsChecked(line));
}

} // namespace quorlin
