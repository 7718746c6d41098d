// The commands of the queue's panel.
#include "player/ui/queue/UPlayerFrame.h"

#include "foundation/UMessageService.h"
#include "foundation/ui/UCommands.h"
#include "platform/desktop/ULanguage.h"

#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace quorlin {

// Called once, from the constructor. The stretch on the title pushes the buttons to the right
// edge.
QWidget* TPlayerFrame::BuildCommandBar()
{
    auto* title = new QLabel(tr("Playing queue"));
    QFont bold;
    bold.setBold(true);
    title->setFont(bold);
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(6, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title, 1);
    // A braced list is evaluated from left to right, so the menus are created in the order in
    // which their buttons appear.
    for (QMenu* menu : {BuildShuffleMenu(), BuildPlaylistMenu(), BuildRatingMenu(), BuildInfoMenu()})
        layout->addWidget(MenuButton(menu));
    QAction* clear =
        AddCommand(this, {"ButtClearList", tr("Clear list"), "edit-clear-history"}, [this] { oPlayer.Empty(); });
    layout->addWidget(CommandButton(clear, Qt::ToolButtonIconOnly));
    return bar;
}

QMenu* TPlayerFrame::BuildShuffleMenu()
{
    QMenu* menu = CreateMenu(this, {"Buttrandomize", tr("Random order"), "media-playlist-shuffle"});
    // This helper may capture by reference because it is used just within this method. The handler
    // inside it outlives the method, so it copies the mode instead.
    const auto addShuffle = [&](const TCommand& fCommand, TEnumRandomizeMode fMode) {
        AddMenuItem(menu, fCommand, [this, fMode] { oPlayer.Queue.RandomList(fMode); });
    };
    addShuffle({"acRandomTitles", tr("Randomize by Titles/Tracks")}, erndAll);
    addShuffle({"acRandomCompositions", tr("Randomize by Compositions")}, erndCompositions);
    addShuffle({"acRandomAlbums", tr("Randomize by Albums")}, erndAlbums);
    menu->addSeparator();
    // Ungroup in the grid makes the same call, so leaving the grouped view also undoes a shuffle.
    AddMenuItem(menu, {"acOriginalOrder", tr("Back to Original Order")},
                [this] { oPlayer.Queue.BackToOriginalOrder(); });
    return menu;
}

QMenu* TPlayerFrame::BuildPlaylistMenu()
{
    QMenu* menu = CreateMenu(this, {"ButtPlayLists", tr("Playlists"), "view-media-playlist"});
    AddMenuItem(menu, {"acSavePlaylist", tr("Save as playlist"), "document-save"}, [this] { Playlists.Save(); });
    // Takes the rows selected in the grid, whereas the item for saving writes the whole queue.
    AddMenuItem(menu, {"acAddToPlaylist", tr("Add to a playlist"), "media-playlist-append"},
                [this] { Playlists.AppendToplayList(Grid->SelectedTracks()); });
    // The flag tells whether the queue is cleared first: true here, false for the item that adds.
    AddMenuItem(menu, {"acLoadPlaylist", tr("Load playlist, replacing current"), "document-open"},
                [this] { Playlists.Load(true); });
    AddMenuItem(menu, {"acLoadPlaylistAdding", tr("Load playlist, adding to current")},
                [this] { Playlists.Load(false); });
    // Goes through the panel's own method, which first checks that there are tracks and passes on
    // the chosen player.
    AddMenuItem(menu, {"acSendToExternal", tr("Send playlist to external player"), "document-export"},
                [this] { SendToExternalPlayer(); });
    AddMenuItem(menu, {"acPickTracks", tr("Pick tracks to add to playing queue"), "list-add"},
                [this] { Playlists.PickToAppendToplayList(); });
    return menu;
}

QMenu* TPlayerFrame::BuildRatingMenu()
{
    QMenu* menu = CreateMenu(this, {"StarsImageCombo", tr("Rating"), "rating"});
    // Runs from 5 down to 0, giving the names acRate5 to acRate0, so the best rating stands on
    // top. The handler passes the number as text, for example "5".
    for (int stars = 5; stars >= 0; --stars) {
        QAction* item = AddMenuItem(menu, {"acRate" + QString::number(stars)},
                                    [this, stars] { AssignRating(QString::number(stars)); });
        // The item is created without a caption; its text is put together here because it holds a
        // number and has to be made again in another language. From 2 upwards the plural text is
        // used, for 1 and 0 the other.
        OnLanguageChange(item, [item, stars] {
            item->setText(
                (stars > 1 ? tr("Assign a rating of %1 stars") : tr("Assign a rating of %1 star")).arg(stars));
        });
    }
    menu->addSeparator();
    // An empty rating removes it, which differs from the "0" of the last item above.
    AddMenuItem(menu, {"acDeleteRating", tr("Delete track rating")}, [this] { AssignRating({}); });
    return menu;
}

QMenu* TPlayerFrame::BuildInfoMenu()
{
    QMenu* menu = CreateMenu(this, {"Buttinfo", tr("Information"), "documentinfo"});
    // Both act on the rows picked in the queue, and say so when there are none.
    const auto selected = [this] {
        // The tracks come sorted from top to bottom, whatever the order in which they were picked.
        const TTrackList tracks = Grid->SelectedTracks();
        // Tells an empty queue from a missing selection. The texts are looked up under
        // TPlaylistCommands, which uses the same two messages, so one translation serves both.
        if (tracks.empty())
            ShowInformationBox(oPlayer.Queue.Count() == 0 ? TPlaylistCommands::tr("The list is empty")
                                                          : TPlaylistCommands::tr("Please select some tracks"));
        return tracks;
    };
    AddMenuItem(menu, {"acFilesInfo", tr("Selected files information")}, [this, selected] {
        QStringList paths;
        for (const TTrack& track : selected())
            paths.append(track.FilePath);
        // With no paths the user has already had a message from the helper; without a receiver
        // nothing happens.
        if (!paths.isEmpty() && CB_ShowFilesInfo)
            CB_ShowFilesInfo(paths);
    });
    AddMenuItem(menu, {"acLocateFile", tr("Locate selected file for editing")}, [this, selected] {
        // Several rows may be selected, but the topmost one alone is passed on.
        if (const TTrackList tracks = selected(); !tracks.empty() && CB_LocateFile)
            CB_LocateFile(tracks.front().FilePath);
    });
    return menu;
}

// Must run before the first ShowFormat, since it sets oFormatMenu.
void TPlayerFrame::BuildContextMenu()
{
    QMenu* menu = CreateMenu(this, {"QueueMenu"});
    AddMenuItem(menu, {"acRemoveTracks", tr("Remove track(s)"), "list-remove"},
                [this] { Grid->RemoveSelectedTracks(); });
    QMenu* groups = AddSubMenu(menu, {"mmGroupActions", tr("Group actions"), "view-list-tree"});
    // Grouping reorders the queue itself and not just its view; the next item brings the original
    // order back.
    AddMenuItem(groups, {"acGroupQueue", tr("Group")}, [this] { Grid->Group(); });
    AddMenuItem(groups, {"acUngroupQueue", tr("Ungroup")}, [this] { Grid->Ungroup(); });
    AddMenuItem(groups, {"acExpandQueue", tr("Expand tree")}, [this] { Grid->ExpandAll(); });
    AddMenuItem(groups, {"acContractQueue", tr("Contract tree")}, [this] { Grid->CollapseAll(); });
    // Works on the whole queue, not on the selected rows.
    AddMenuItem(menu, {"acCopyQueue", tr("Copy or convert tracks"), "edit-copy"}, [this] { Playlists.CopyFiles(); });
    oFormatMenu = AddSubMenu(menu, {"mmDisplayFields", tr("Display fields"), "view-list-details"});
    // The position of the chosen item is cast straight to the flavor: 0 is the classical format
    // and 1 the other. The separator and the edit item are added afterwards so that these
    // positions do not shift.
    BuildCheckMenu(oFormatMenu, {tr("Classical format"), tr("Other format")}, "acQueueFormat", oPlayer.Flavor,
                   [this](int fIndex) { ShowFormat(static_cast<TEnumflavor>(fIndex)); });
    oFormatMenu->addSeparator();
    AddMenuItem(oFormatMenu, {"acEditDisplay", tr("Edit display")}, [this] { EditDisplay(); });
    // Opens the folder of the row at the queue's cursor, which need not be the whole selection.
    AddMenuItem(menu, {"acOpenQueueFolder", tr("Open containing folder"), "document-open-folder"},
                [this] { OpenPath(); });

    // With this policy Qt emits the signal below instead of calling the grid's own context menu
    // handler.
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the place in coordinates of its viewport, so the viewport has to
    // translate it; the grid itself would be off by its frame.
    connect(Grid, &QWidget::customContextMenuRequested, menu,
            [this, menu](QPoint fPlace) { menu->popup(Grid->viewport()->mapToGlobal(fPlace)); });
}

} // namespace quorlin
