#pragma once

#include "albums/ui/UDisplayCDWEBSearchFrame.h"
#include "foundation/UFontSizerClass.h"
#include "foundation/UQuorlinSettingsClass.h"
#include "foundation/ui/UMainFormBaseClass.h"
#include "library/UDMLibrary.h"
#include "trackgrid/ui/UFlavorCommandsClass.h"
#include "trackgrid/ui/UTrackGridFrame.h"

class QTabWidget;
class QToolBar;

namespace quorlin {

template <typename TSource>
struct TSourcePage
{
    TSource& Source;
    TDisplayCDWEBSearchFrame& Frame;
};

/// What the main windows of the tag editor and the ripper share: the track grid beside the album sources and the help,
/// the flavors, cleaning, tag maps, the font size and the library.
///
/// A descendant puts Workspace into its window, adds its source pages and then the help page, and builds its menus.
/// Its FormActivate and FormClose call the inherited ones.
class TTaggingMainForm : public TMainFormBase
{
    Q_OBJECT

public:
    ~TTaggingMainForm() override;

protected:
    /// Also loads the tag maps.
    TTaggingMainForm(TProgram fProgram, std::unique_ptr<TQuorlinSettings> fSettings,
                     std::unique_ptr<TTrackStore> fStore = std::make_unique<TTrackStore>());

    TDM DM;
    TTrackGridFrame* const Grid;
    QTabWidget* const PCService;
    /// The grid, and PCService to its right.
    QSplitter* const Workspace;
    TFlavorCommands Flavors;
    QAction* acBiggerFont;
    QAction* acSmallerFont;
    QAction* acOpenCloseSplitters;
    QAction* acSelectAll;

    /// The library that the edit windows pick values from; empty, after telling the user, when there is none.
    virtual QString LibraryToPickFrom() = 0;
    /// Runs after the user has changed which tags the fields are read from.
    virtual void TagMappingChanged() {}

    /// Loads the custom labels, the flavor and the grid's layout, and restores the page and the splitters.
    void FormActivate() override;
    /// Stores the grid's layout, and puts the page and the splitters into the settings.
    bool FormClose() override;

    template <typename TSource>
    TSourcePage<TSource> AddSourcePage(const QString& fName, const QString& fCaption)
    {
        auto source = std::make_unique<TSource>();
        TSource& kept = *source;
        return {kept, AddSourceFrame(std::move(source), fName, fCaption)};
    }
    /// "How to", with its three pages.
    void AddHelpPage();

    /// Appends "Quorlin Clean" to the menu bar.
    QMenu* AddCleanMenu();
    /// "Tag mapping", for the settings menu.
    QMenu* TagMappingMenu();
    /// Appends the help menu. A tutorial is its caption and the name of its address below "services//tutorials".
    QMenu* AddHelpMenuWithTutorials(const QList<std::pair<QString, QString>>& fTutorials);
    /// A button that opens the menu.
    static void AddMenuButton(QToolBar& fBar, QMenu* fMenu);

    int FontSize() const { return oFontSizer.Size(); }
    /// For the grid and the source pages that have been added.
    void SetFontSize(int fPoints);

private:
    TEditWindowLinks EditWindowLinks();
    TDisplayCDWEBSearchFrame& AddSourceFrame(std::unique_ptr<TAbstractSearch> fSource, const QString& fName,
                                             const QString& fCaption);
    std::optional<QString> PickFromLibrary(TEnumTags fTag, const QString& fSearch, TDataset& fItems);
    void EditCustomLabels(QWidget* fOwner);
    void EditTagMapping();
    void KeepPanelWidths();
    void SetPanelWidths(int fLeft, int fRight);
    void OpenPanels();
    /// The width the pages beside the grid need to show all their tabs, in the language of the moment.
    int ServiceTabsWidth() const;
    void WidenForServiceTabs();
    void OpenCloseSplitters();

    TProgram oProgram;
    TFontSizerTahoma oFontSizer;
    std::vector<std::unique_ptr<TAbstractSearch>> oSources;
};

} // namespace quorlin
