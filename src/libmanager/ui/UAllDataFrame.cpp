/*
 * Shows the library as fourteen tabs and turns the rows picked in the front tab into files or
 * folders for the menu's commands. LoadAll binds every panel to the manager's data but reads only
 * the front tab; LoadTab reads each other one when it is first shown, with oLoaded keeping track.
 * The commands go through Selected, which picks the lookup that suits the tab. SetLibMan must come
 * before LoadAll, which otherwise does nothing.
 */
#include "libmanager/ui/UAllDataFrame.h"

#include "browser/ui/UCategoryPanels.h"
#include "browser/ui/UTitlesGridPanelFrame.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/UMemoForms.h"
#include "platform/desktop/UProcesses.h"
#include "platform/widgets/grid/UGroupingGridClass.h"
#include "reference/ui/track/UFileSInfoLoopForm.h"
#include "tagio/UCustomLabels.h"

#include <QEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace quorlin {

namespace {

// A position here is also the index into oPanels, oLoaded and the tab widget. etTitle must stay
// first, because TitlesGrid casts panel 0, and the first eleven must keep the order of the
// captions in SetTabCaptions.
constexpr std::array<TEnumTags, 14> Tabs{etTitle, etArtist, etAlbum,       etComposer,     etComposition,
                                         etGenre, etEpoque, etInstruments, etAlbumArtists, etGrouping,
                                         ettech,  etcust1,  etcust2,       etcust3};

/// Beyond so many folders the user is asked before they all open.
constexpr int FoldersOpenedWithoutAsking = 3;

// Entries that differ only in case count as one. Sorting and comparing both ignore case, so that
// equal entries are neighbours when std::unique runs.
QStringList SortedUnique(QStringList fList)
{
    std::ranges::sort(fList, [](const QString& fLeft, const QString& fRight) {
        return fLeft.compare(fRight, Qt::CaseInsensitive) < 0;
    });
    fList.erase(std::unique(fList.begin(), fList.end(),
                            [](const QString& fLeft, const QString& fRight) {
                                return fLeft.compare(fRight, Qt::CaseInsensitive) == 0;
                            }),
                fList.end());
    fList.removeAll(QString());
    return fList;
}

} // namespace

const std::array<TEnumTags, 14>& TAllDataFrame::TabTags()
{
    return Tabs;
}

TAllDataFrame::TAllDataFrame(QWidget* fParent) : QWidget(fParent), PC(new QTabWidget), oPopup(new QMenu(this))
{
    setObjectName("AllDataFrame");
    PC->setObjectName("PCAllData");
    PC->setUsesScrollButtons(true);
    for (std::size_t index = 0; index < Tabs.size(); ++index) {
        const TEnumTags tag = Tabs[index];
        // The panels start without a parent; addTab hands them to the tab widget, which then owns
        // them.
        TRootPanelFrame* panel = tag == etTitle ? new TTitlesGridPanelFrame(nullptr, TPanelLook::LibraryManager)
                                                : CreateCategoryPanel(tag, nullptr, TPanelLook::LibraryManager);
        if (auto* grid = qobject_cast<TGridPanelFrame*>(panel))
            grid->Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
        panel->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(panel, &QWidget::customContextMenuRequested, this,
                [this, panel](const QPoint& fWhere) { oPopup->popup(panel->mapToGlobal(fWhere)); });
        // A right click goes to the view under the mouse, not to the panel around it, so the inner
        // views need the menu as well. Each position is mapped from the widget that sent it.
        for (QWidget* view : panel->findChildren<QAbstractItemView*>()) {
            view->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(view, &QWidget::customContextMenuRequested, this,
                    [this, view](const QPoint& fWhere) { oPopup->popup(view->mapToGlobal(fWhere)); });
        }
        oPanels[index] = panel;
        PC->addTab(panel, {});
    }
    oPopup->addAction(AddCommand(this, {"acExploreDirectories", tr("Explore directories"), "document-open-folder"},
                                 [this] { ExploreDirectories(); }));
    oPopup->addAction(
        AddCommand(this, {"acInvokeTagger", tr("Invoke Quorlin Tagger"), "QuorlinTag"}, [this] { InvokeTagger(); }));
    oPopup->addAction(AddCommand(this, {"acViewMetadata", tr("View file metadata"), "document-properties"},
                                 [this] { ViewFileMetadata(); }));
    // Connected after the loop, since adding the first tab already changes the current index and
    // would call LoadTab too early.
    connect(PC, &QTabWidget::currentChanged, this, &TAllDataFrame::LoadTab);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PC);
    SetTabCaptions();
}

void TAllDataFrame::changeEvent(QEvent* fEvent)
{
    QWidget::changeEvent(fEvent);
    if (fEvent->type() == QEvent::LanguageChange)
        SetTabCaptions();
}

void TAllDataFrame::SetTabCaptions()
{
    // Eleven captions for tabs 0 to 10, in the order of Tabs. Tabs 11 to 13 get theirs from
    // CustomCaptions, because the user chooses those labels.
    const QString captions[] = {tr("Name, title or movement"),
                                TDMTransQuorlin::strgsArtist(),
                                TDMTransQuorlin::strgsAlbum(),
                                TDMTransQuorlin::strgsComposer(),
                                TDMTransQuorlin::strgsComposition(),
                                TDMTransQuorlin::strgsGenre(),
                                tr("Period or style"),
                                TDMTransQuorlin::strgsInstruments(),
                                TDMTransQuorlin::strgsAlbumArtists(),
                                tr("Grouping"),
                                tr("Audio spec.")};
    for (int index = 0; index < static_cast<int>(std::size(captions)); ++index)
        PC->setTabText(index, captions[index]);
    CustomCaptions();
}

void TAllDataFrame::CustomCaptions()
{
    for (const TEnumTags tag : {etcust1, etcust2, etcust3}) {
        // The place in Tabs serves as tab number and panel index alike: etcust1 gives 11.
        const auto index = std::ranges::find(Tabs, tag) - Tabs.begin();
        PC->setTabText(static_cast<int>(index), TagCaption(tag));
        if (auto* panel = qobject_cast<TCategoryGridPanelFrame*>(oPanels[index]))
            panel->UpdateLabels();
    }
    TitlesGrid().CustomCaptions();
}

// The tag must be one of Tabs. For another one the search would end at 14, one past the last
// panel.
TRootPanelFrame& TAllDataFrame::Panel(TEnumTags fTag) const
{
    return *oPanels[std::ranges::find(Tabs, fTag) - Tabs.begin()];
}

TTitlesGridPanelFrame& TAllDataFrame::TitlesGrid() const
{
    // The cast holds because the constructor builds this class for etTitle, which is the first
    // tag.
    return static_cast<TTitlesGridPanelFrame&>(*oPanels[0]);
}

void TAllDataFrame::Clear()
{
    for (TRootPanelFrame* panel : oPanels)
        panel->Clear();
    // With the marks gone, LoadTab will read a tab again; left set, they would keep the emptied
    // panels empty.
    oLoaded.fill(false);
}

void TAllDataFrame::LoadAll()
{
    if (!oLibman || !oLibman->Connected())
        return;
    // The panels let go of their rows before the manager sets up its queries anew. Binding
    // follows, as LoadTab skips a panel without a dataset.
    Clear();
    oLibman->DbObjectsSQLAll();
    for (TRootPanelFrame* panel : oPanels) {
        if (panel == oPanels[0])
            TitlesGrid().SetTitles(oLibman->Titles());
        else
            BindCategoryPanel(*panel, *oLibman);
    }
    // Called directly, because the current tab has not changed and so no signal arrives.
    LoadTab(PC->currentIndex());
}

void TAllDataFrame::LoadTab(int fIndex)
{
    // The index is -1 when no tab is current, so it is tested before it is used on the arrays.
    if (!oLibman || !oLibman->Connected() || fIndex < 0 || oLoaded[fIndex] || !oPanels[fIndex]->Dataset())
        return;
    // Marked before the reading, so that a second call during LoadData returns at once.
    oLoaded[fIndex] = true;
    oPanels[fIndex]->LoadData();
    if (fIndex == 0)
        TitlesGrid().LoadIOGridSettingsFromFile();
}

void TAllDataFrame::SaveLayout() const
{
    // The stored layout is applied only when the titles tab loads. Saving before that would
    // replace it with the layout of a grid that never received it.
    if (oLoaded[0])
        TitlesGrid().SaveIOGridSettingsToFile();
}

// Finds the files or folders in one of three ways. Titles give their file names directly; album
// artists, genres and instruments are looked up by text code in their own table; the other tabs
// use whole-number keys on the titles table. Nothing picked gives an empty list.
QStringList TAllDataFrame::Selected(bool fFolders) const
{
    if (!oLibman || !oLibman->Connected())
        return {};
    const int index = PC->currentIndex();
    TRootPanelFrame* panel = oPanels[index];
    const TEnumTags tag = Tabs[index];
    if (tag == etTitle) {
        QStringList files = TitlesGrid().SelectedFileNames();
        if (fFolders) {
            // Several titles of one album give the same folder here; SortedUnique then keeps it
            // once.
            for (QString& file : files)
                file = WithoutTrailingSlash(ExtractFilePath(file));
        }
        return SortedUnique(files);
    }
    QStringList found;
    if (tag == etAlbumArtists || tag == etGenre || tag == etInstruments) {
        QStringList keys;
        // The panel may be a tree or a grid, and each has its own way to tell the selection.
        if (auto* tree = qobject_cast<TTreePanelFrame*>(panel))
            keys = tree->SelectedCodes();
        else if (auto* grid = qobject_cast<TGridPanelFrame*>(panel))
            keys = grid->GetSelectedKeys();
        TDBLookup& table = *oLibman->TableForTag(tag);
        for (const QString& key : std::as_const(keys))
            found << (fFolders ? table.FindDirectoriesFromCode(key) : table.FindFilesFromCode(key));
    } else if (auto* grid = qobject_cast<TGridPanelFrame*>(panel)) {
        QList<int> keys;
        for (const QString& key : grid->GetSelectedKeys())
            keys << key.toInt();
        found = fFolders ? oLibman->Titles().FindDirectoriesFromCode(keys, tag)
                         : oLibman->Titles().FindFilesFromCode(keys, tag);
    }
    // Without this "/m/a" and "/m/a/" would count as two folders in SortedUnique.
    if (fFolders) {
        for (QString& folder : found)
            folder = WithoutTrailingSlash(folder);
    }
    return SortedUnique(found);
}

QStringList TAllDataFrame::SelectedFolders() const
{
    return Selected(true);
}

QStringList TAllDataFrame::SelectedFiles() const
{
    return Selected(false);
}

bool TAllDataFrame::HasFound(const QStringList& fFound)
{
    if (fFound.isEmpty())
        ShowInformationBox(tr("Select the rows of this tab whose files you want, then choose again"));
    return !fFound.isEmpty();
}

void TAllDataFrame::ExploreDirectories()
{
    const QStringList folders = SelectedFolders();
    if (!HasFound(folders))
        return;
    // Three folders open at once; from the fourth on the user has to agree.
    if (folders.size() > FoldersOpenedWithoutAsking &&
        AskQuestion(FormatText(tr("There are %d directories"), {QString::number(folders.size())}) + '\n' +
                    tr("to open with this criteria") + '\n' + tr("Are you sure?")) != mrYes)
        return;
    for (const QString& folder : folders)
        OpenFolderIfExists(folder);
}

void TAllDataFrame::InvokeTagger()
{
    // HasFound is tested before the callback, so an empty selection is explained even when no
    // tagger is set.
    if (const QStringList folders = SelectedFolders(); HasFound(folders) && CB_InvokeTagger)
        CB_InvokeTagger(folders);
}

void TAllDataFrame::ViewFileMetadata()
{
    const QStringList files = SelectedFiles();
    if (!HasFound(files))
        return;
    // The list of genres comes in addition to the form below, not in its place.
    if (Tabs[PC->currentIndex()] == etGenre)
        ShowGenreFiles(files);
    TFileSInfoLoopForm form(this, files);
    form.exec();
}

// Puts one line "code name" for each picked genre above the file names. The genre panel must be a
// tree, as the cast is not checked.
void TAllDataFrame::ShowGenreFiles(const QStringList& fFiles)
{
    // A branch gathers the files of its sub-genres too: the list says which genre they came from.
    const auto& genres = static_cast<TTreePanelFrame&>(Panel(etGenre));
    const QStringList codes = genres.SelectedCodes();
    const QModelIndexList rows = genres.Tree->selectionModel()->selectedRows();
    QStringList lines;
    // Codes and rows are paired by position, so SelectedCodes has to follow the order of
    // selectedRows. A row beyond the last code gets an empty code.
    for (int row = 0; row < rows.size(); ++row)
        lines << codes.value(row) + ' ' + rows[row].data().toString();
    TMemoMessageForm::ShowMessage(TDMTransQuorlin::strgsGenre(), lines + fFiles, this);
}

} // namespace quorlin
