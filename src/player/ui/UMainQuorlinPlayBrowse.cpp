// The browsing commands of the player's main window: reloading, searching, filters, random programs and the view of
// the panels.
#include "browser/ui/UGalleryCardFrame.h"
#include "browser/ui/USavedViewsForms.h"
#include "browser/ui/USelectionBrowserFrame.h"
#include "browser/ui/UTitlesGridPanelPlayerFrame.h"
#include "foundation/UMessageService.h"
#include "foundation/ui/UCommands.h"
#include "foundation/ui/ULockWindowSaverClass.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UProcesses.h"
#include "platform/widgets/USkins.h"
#include "player/ui/UMainQuorlinPlayForm.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QStackedWidget>

#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <numeric>

namespace quorlin {

namespace {

/// The rating filters, and the code that the query builder takes for each.
struct TRatingFilter
{
    // The object name of the menu item.
    const char* Name;
    // Passed on to RequeryFromSearchFavorite as it stands.
    const char* Code;
};

// The position in this table is the index that RatingFilterCaption and FilterByRating work with: 0
// to 5 stand for five stars down to none, 6 to 8 for the filters by group. A new or moved entry
// needs the captions adjusted too.
constexpr TRatingFilter RatingFilters[] = {
    {"acSelect5", "5"},       {"acSelect4", "4"},           {"acSelect3", "3"},
    {"acSelect2", "2"},       {"acSelect1", "1"},           {"acSelect0", "0"},
    {"acSelectRated", "All"}, {"acSelectRatedNot0", "No0"}, {"acSelectNotRated", "NULL"}};

QString RatingFilterCaption(int fIndex)
{
    switch (fIndex) {
    case 6:
        return TMainQuorlinPlayForm::tr("Select all Rated (any rating)");
    case 7:
        return TMainQuorlinPlayForm::tr("Select all Rated (0 star excluded)");
    case 8:
        return TMainQuorlinPlayForm::tr("Select NOT rated");
    default:
        // Index 1 gives 4 stars and index 5 gives 0. The singular and the plural are whole
        // sentences, so that each can be translated by itself.
        const int stars = 5 - fIndex;
        return (stars > 1 ? TMainQuorlinPlayForm::tr("Select %1 stars") : TMainQuorlinPlayForm::tr("Select %1 star"))
            .arg(stars);
    }
}

} // namespace

// Sets EdSearchTxt and ButtCoverView, on which the search and the artwork view rely. The frames
// are used only inside the handlers, so they have to exist when a command runs, not yet when the
// bar is built. The bar is returned without a parent, which the caller has to give it.
QToolBar* TMainQuorlinPlayForm::BuildBrowseBar()
{
    auto* bar = new QToolBar(tr("Quorlin Play Selection"));
    bar->setObjectName("MainBar");
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->addAction(
        AddCommand(this, {"ButtReload", tr("Cancel filter/Reload library data"), "view-refresh", {}, {"F5"}}, [this] {
            RefreshAll();
            RefreshArtworkView();
        }));
    EdSearchTxt = new QLineEdit;
    EdSearchTxt->setObjectName("EdSearchTxt");
    EdSearchTxt->setClearButtonEnabled(true);
    EdSearchTxt->setMinimumWidth(220);
    EdSearchTxt->setMaximumWidth(360);
    // Return in the edit box is tested here for a running operation: Requery pumps events, and a
    // second search could otherwise start in the middle of the first.
    connect(EdSearchTxt, &QLineEdit::returnPressed, this, [this] {
        if (!TLongOperation::IsRunning())
            SearchLibrary();
    });
    bar->addWidget(EdSearchTxt);
    bar->addAction(AddCommand(this, {"Buttsearch", tr("Filter library"), "edit-find"}, [this] { SearchLibrary(); }));
    bar->addAction(AddCommand(
        this, {"PopTags", tr("Select filter fields"), "configure", tr("The fields that the search looks in")},
        [this] { SelectFilterFields(); }));

    QMenu* ratings = CreateMenu(this, {"ButtRating", tr("Rating filter"), "rating"});
    for (int index = 0; const TRatingFilter& filter : RatingFilters) {
        // The index is captured by value, since the counter moves on with the next filter.
        QAction* item = AddMenuItem(ratings, {filter.Name}, [this, index] { FilterByRating(index); });
        OnLanguageChange(item, [item, index] { item->setText(RatingFilterCaption(index)); });
        ++index;
    }
    ratings->addSeparator();
    // 9 lies just past the last index of RatingFilters, 8, and FilterByRating takes such an index
    // as a request to reload everything.
    AddMenuItem(ratings, {"acSelectAll", tr("Reload library data"), "view-refresh"}, [this] { FilterByRating(9); });
    bar->addWidget(MenuButton(ratings));
    QMenu* views = CreateMenu(this, {"mmViews", tr("Views"), "view-list-icons"});
    AddMenuItem(views, {"mmSaveView", tr("Save current view"), "document-save"}, [this] { SaveCurrentView(); });
    AddMenuItem(views, {"mmRecoverView", tr("Recover view"), "document-open"}, [this] { RecoverView(); });
    bar->addWidget(MenuButton(views));
    bar->addSeparator();
    bar->addAction(AddCommand(this, {"ButtColumns", tr("Columns"), "view-file-columns", tr("Choose the panels")},
                              [this] { SelectionBrowserFrame1->UserPickVisiblePanels(); }));
    bar->addAction(AddCommand(this, {"ButtOpenPAnels", tr("Open all panels"), "view-split-left-right"},
                              [this] { SelectionBrowserFrame1->OpenAllSplits(); }));
    bar->addSeparator();
    // The handler reaches the action through the member, because the pointer is not assigned until
    // AddCommand has returned. By the time it runs, the click has already toggled the button, so
    // isChecked tells the wanted state.
    ButtCoverView = AddCommand(this, {"ButtCoverView", tr("Artwork view (On/Off)"), "view-preview", {}, {}, false},
                               [this] { ButtCoverView->isChecked() ? ShowArtworkView() : HideArtworkView(); });
    bar->addAction(ButtCoverView);
    bar->addAction(AddCommand(this,
                              {"ButtWeb", tr("URLs"), "internet-web-browser", tr("Web addresses of the picked albums")},
                              [this] { SelectionBrowserFrame1->ButtWebClick(); }));
    bar->addAction(
        AddCommand(this, {"ButBooklet", tr("Booklet in PDF"), "application-pdf", tr("Booklets of the picked albums")},
                   [this] { SelectionBrowserFrame1->ButBookletClick(); }));
    bar->addAction(AddCommand(this, {"ButtPop", tr("Keyboard"), "input-keyboard", tr("The on-screen keyboard")},
                              [this] { PopupKeyboard(); }));
    // The accessible name is copied from the placeholder, so the placeholder has to be set first.
    OnLanguageChange(bar, [this, bar] {
        bar->setWindowTitle(tr("Quorlin Play Selection"));
        EdSearchTxt->setPlaceholderText(tr("Filter library here"));
        EdSearchTxt->setAccessibleName(EdSearchTxt->placeholderText());
    });
    return bar;
}

QMenu* TMainQuorlinPlayForm::BuildRandomMenu()
{
    QMenu* menu = menuBar()->addMenu(tr("&Random play"));
    menu->setObjectName("mmRandom");
    // The reload is handed over as a callback, so the titles panel decides when it is needed.
    AddMenuItem(menu, {"mmPick200tracksformpanelbelow", tr("Pick 200 tracks/movements from bottom panel")},
                [this] { TitlesGridPanelPlayerFrame1->RandomTracks(200, true, [this] { RefreshAll(); }); });
    QMenu* one = AddSubMenu(menu, {"mmPickonealbumorcompositionfromrightpanel",
                                   tr("Pick one album or composition from right panel"), "media-playlist-shuffle"});
    AddMenuItem(one, {"mmClearplayingqueue1", tr("Clear playing queue")},
                [this] { SelectionBrowserFrame1->PlayRandomNow(); });
    AddMenuItem(one, {"mmAppendtoplayingqueue1", tr("Append to playing queue")},
                [this] { SelectionBrowserFrame1->PlayRandomLast(); });
    QMenu* five = AddSubMenu(
        menu, {"Pick5albumsor20compositionsfromrightpanel1", tr("Pick 5 albums or 20 compositions from right panel")});
    // True replaces the playing queue and false, below, adds to it. The captions repeat those of
    // the menu for one album, so the object names carry a different number to stay distinct.
    AddMenuItem(five, {"mmClearplayingqueue2", tr("Clear playing queue"), {}, {}, {"Ctrl+W"}},
                [this] { SelectionBrowserFrame1->RandomProgram(true); });
    AddMenuItem(five, {"mmAppendtoplayingqueue2", tr("Append to playing queue"), {}, {}, {"Ctrl+H"}},
                [this] { SelectionBrowserFrame1->RandomProgram(false); });
    return menu;
}

// The common path of searches, rating filters and last entries: clear the picks, reload the
// panels, run the query, then load the titles. The query runs before this returns, so a caller may
// capture its locals by reference. Without a connection it is not run at all.
void TMainQuorlinPlayForm::Requery(const std::function<bool()>& fQuery)
{
    if (!CheckConnected())
        return;
    // Held in a variable so that the busy cursor lasts until the method ends, the loading of the
    // titles included.
    const auto hourglass = ShowHourglass();
    // Old picks and inputs go before the panels load and the query runs, or they would mix with
    // the new filter.
    SelectionBrowserFrame1->ResetAll();
    Library().ClearInputs();
    SelectionBrowserFrame1->LoadVisiblePanels();
    PumpEvents();
    if (fQuery())
        ShowFiltered(true);
    else
        ShowErrorBox(tr("The library could not be filtered."));
    // Loaded after a failure as well, so that the titles and the covers match what the library
    // holds now and not the state before the query.
    LoadTitles();
    RefreshArtworkView();
}

// Finds the button by the object name that BuildBrowseBar gives it, and does nothing when there is
// none.
void TMainQuorlinPlayForm::ShowFiltered(bool fOn)
{
    // A funnel on the search button says that the panels and the titles show part of the library.
    if (QAction* search = findChild<QAction*>("Buttsearch"))
        search->setIcon(ThemeIcon(fOn ? "view-filter" : "edit-find"));
}

void TMainQuorlinPlayForm::RefreshArtworkView()
{
    // The gallery exists only while the artwork view is open; at other times there is nothing to
    // refresh.
    if (Car)
        Car->Refresh();
}

void TMainQuorlinPlayForm::SearchLibrary()
{
    const QString text = EdSearchTxt->text().trimmed();
    // A search for nothing, or for blanks alone, is a reload of the whole library.
    if (text.isEmpty()) {
        RefreshAll();
        return RefreshArtworkView();
    }
    // Sorted copies are compared, so the order in which the fields were picked does not matter and
    // the stored choice keeps its own. A choice equal to the default set is passed on as an empty
    // list.
    QStringList fields = oFilterFieldsList;
    fields.sort();
    QStringList all = DefaultFilterFields;
    all.sort();
    if (fields == all)
        fields.clear();
    // Starts as true, because Requery may return without running the query when no library is
    // connected. CheckConnected has then told the user, and the message below would be wrong.
    bool searched = true;
    Requery([this, text, fields, &searched] {
        // One that could not run has found nothing: the panels and the titles follow the buffer that it left empty,
        // rather than keep what they showed before.
        return Library().SearchTitles(text, fields, searched);
    });
    // Tells a search that could not run from one that found nothing. It comes after Requery, so
    // the box stands over panels that are already up to date.
    if (!searched)
        ShowErrorBox(tr("The search could not be run, so it shows no titles.\n\nWhen the search index of the library "
                        "is damaged, File › Synchronize FTS Table builds it again."));
}

void TMainQuorlinPlayForm::SelectFilterFields()
{
    // Both values are local until the choice is accepted, so a cancelled dialog or an empty choice
    // leaves the current search fields untouched.
    QStringList fields;
    qint64 checks = SearchCHKValue;
    if (!TitlesGridPanelPlayerFrame1->PickFilterFields(fields, checks))
        return;
    if (fields.isEmpty())
        return ShowInformationBox(tr("The search needs at least one field to look in: the choice is unchanged."));
    oFilterFieldsList = fields;
    SearchCHKValue = checks;
    // A text that is already in the search box is searched again at once, so that the titles shown
    // agree with the new fields.
    if (!EdSearchTxt->text().trimmed().isEmpty())
        SearchLibrary();
}

void TMainQuorlinPlayForm::PopupKeyboard()
{
    // Desktops here come with one of several on-screen keyboards, or with none.
    for (const char* name : {"onboard", "florence", "matchbox-keyboard", "xvkbd"}) {
        // The order of the names is the order of preference: the first program that is installed
        // is taken.
        if (const QString program = FindProgram(name); !program.isEmpty()) {
            if (!StartDetached(program))
                ShowErrorBox(tr("The on-screen keyboard %1 could not be started.").arg(name));
            // Leaves even when the start failed; the next keyboard in the list is not tried after
            // the error box.
            return;
        }
    }
    ShowInformationBox(tr("No on-screen keyboard is installed. Install one, onboard for instance, to type with the "
                          "mouse."));
}

void TMainQuorlinPlayForm::FilterByRating(int fIndex)
{
    // Covers the menu's reload item, which passes 9, and keeps any other index from reading
    // outside the table.
    if (fIndex < 0 || fIndex >= static_cast<int>(std::size(RatingFilters))) {
        RefreshAll();
        return RefreshArtworkView();
    }
    // The rating takes the place of a search, whose words would otherwise seem to narrow it further.
    EdSearchTxt->clear();
    // Index 7, for instance, gives "No0". The handler below captures its own copy of the text.
    const QString code = RatingFilters[fIndex].Code;
    Requery([this, code] { return Library().RequeryFromSearchFavorite(code); });
}

void TMainQuorlinPlayForm::ShowLastEntries(int fCount)
{
    // As with the ratings, a text left in the search box would seem to narrow the list.
    EdSearchTxt->clear();
    Requery([this, fCount] {
        // Switched off inside the query, that is, after Requery has cleared the inputs and
        // reloaded the panels, and not at all when no library is connected.
        LibMan->SetFilteringMode(false);
        return Library().RequeryLastEntries(fCount);
    });
}

// Puts the gallery of covers in place of the panels. The gallery is created on the first call and
// lives until HideArtworkView destroys it; a call while it is open reuses it and just sets its
// kind and shows it anew.
void TMainQuorlinPlayForm::ShowArtworkView()
{
    if (!CheckConnected()) {
        // The click has already checked the button, so it must be taken back when the view cannot
        // open.
        ButtCoverView->setChecked(false);
        return;
    }
    TQuorlinSettingsPlayer& settings = PlayerSettings();
    if (!Car) {
        Car = std::make_unique<TGalleryCardFrame>(DM.LibDBobj, LibMan->Covers());
        TGalleryCardFrame& gallery = *Car;
        // The gallery gets pointers to the title data and to the sort setting, so LibMan and the
        // settings must outlive it. A new sort order can thus reach the settings directly, whereas
        // the cover size is a copy that HideArtworkView writes back.
        gallery.TileDataset = &LibMan->Titles().MasterDataset();
        gallery.PSortOrder = &settings.CoverSort;
        gallery.SetCoverSize(settings.CoverSize);
        // What the user does in the gallery is carried out by the selection browser, so selecting
        // and playing follow the same path as in the panels.
        gallery.CB_SelectInBrowser = [this](TEnumTags fKind, int fKey) {
            return SelectionBrowserFrame1->FixedPanelSelect(fKind, fKey);
        };
        gallery.CB_DISABLEDATASOURCE = [this](bool fOn) { SelectionBrowserFrame1->DisAbleFixedPanedDataEvent(fOn); };
        gallery.CB_PLAYNOW = [this](const QList<int>& fKeys) { SelectionBrowserFrame1->PlayNow2(fKeys); };
        gallery.CB_PLAY = [this](const QList<int>& fKeys) { SelectionBrowserFrame1->PlayLast2(fKeys); };
        gallery.CBPLAY_FIRST = [this](const QList<int>& fKeys) { SelectionBrowserFrame1->Playfirst2(fKeys); };
        gallery.CB_CLEAR = [this] { oPlayer.Empty(); };
        // The stack becomes the parent of the gallery, while Car stays its owner. Deleting a
        // widget takes it out of its parent, so the reset in HideArtworkView leaves no dangling
        // page.
        BAKGRR->addWidget(&gallery);
    }
    // Set on each call, since the fixed panel may have changed its kind since the gallery was
    // created.
    Car->SetAlbumOrCompo(SelectionBrowserFrame1->GetFixedPanelChar());
    // The page is brought to the front and events are pumped before OnShow, so that the gallery
    // has its place in the layout by then.
    BAKGRR->setCurrentWidget(Car.get());
    PumpEvents();
    Car->OnShow();
    SelectionBrowserFrame1->DisAbleFixedPanedDataEvent(true);
    ButtCoverView->setChecked(true);
    EnableBrowseButtons();
}

// May be called when the artwork view is not open: it then just unchecks the button and brings the
// commands up to date.
void TMainQuorlinPlayForm::HideArtworkView()
{
    if (Car) {
        // Read before the gallery is destroyed, for it is the only holder of a size that the user
        // changed there.
        PlayerSettings().CoverSize = Car->CoverSize();
        Car->onHide();
        // Page 0 takes the place of the gallery before the gallery goes.
        BAKGRR->setCurrentIndex(0);
        // Must precede EnableBrowseButtons, which takes an existing gallery to mean that the
        // covers are shown.
        Car.reset();
    }
    if (ButtCoverView)
        ButtCoverView->setChecked(false);
    EnableBrowseButtons();
}

void TMainQuorlinPlayForm::EnableBrowseButtons()
{
    // The panels' own commands have nothing to act on while the covers stand in their place.
    const bool panels = !Car;
    // Looked up by object name, so a renamed command would silently drop out of this list; names
    // without an action are skipped.
    for (const char* name : {"ButtColumns", "ButtWeb", "ButBooklet", "ButtOpenPAnels", "ButtPop", "Columns1",
                             "mnOpenAllSplitters", "SwitchOnOffcovers1"})
        if (QAction* action = findChild<QAction*>(name))
            action->setEnabled(panels);
    // These menus are hidden altogether, whereas the commands above stay visible but disabled.
    for (const char* name : {"mmMusic", "mmLanguages"})
        if (auto* menu = findChild<QMenu*>(name))
            menu->menuAction()->setVisible(panels);
}

void TMainQuorlinPlayForm::SaveCurrentView()
{
    if (!CheckConnected())
        return;
    TViewsKeeper keeper(DM.LibDBobj);
    keeper.Blank();
    // A maximized window leaves the four values as Blank set them. RecoverView takes a sum of 0 as
    // the sign to maximize the window.
    if (!isMaximized()) {
        keeper.Height = height();
        keeper.Width = width();
        keeper.Left = x();
        keeper.Top = y();
    }
    // Two things are saved besides the window: the arrangement of the panels, and the field and
    // value by which they are filtered.
    keeper.cols = SelectionBrowserFrame1->IO_SettingsToString();
    SelectionBrowserFrame1->IO_SettingsDBValuesToString(keeper.DBField, keeper.FilteredValue);
    TViewSaveForm(this, DM.LibDBobj, keeper).ShowModal();
}

void TMainQuorlinPlayForm::RecoverView()
{
    if (!CheckConnected())
        return;
    TPickViewsForm form(this, DM.LibDBobj);
    // Tested before the dialog opens, so the user does not face an empty list.
    if (!form.ViewsKeeper().IsThereData())
        return ShowInformationBox(tr("You need to first save a view"));
    if (form.ShowModal() != mrYes)
        return;
    // Refers into the form, which therefore has to live until the end of the method.
    const TViewsKeeper& view = form.ViewsKeeper();
    // Clears any present filter first, so that the saved selection is applied to the whole
    // library.
    RefreshAll();
    // A window of 800 by 1200 at 100, 50 adds up to 2150 and is placed as saved; four zeros add up
    // to 0 and maximize it.
    if (view.Height + view.Width + view.Left + view.Top == 0) {
        showMaximized();
    } else {
        // Comes before setGeometry, since a window that is still maximized would not take on the
        // saved size.
        showNormal();
        setGeometry(view.Left, view.Top, view.Width, view.Height);
    }
    // The panels are arranged before the saved value is selected, because the selection is made in
    // them.
    SelectionBrowserFrame1->OnShow(view.cols.panelfixed, view.cols.panelorder, view.cols.panelwidth);
    SelectionBrowserFrame1->IO_SettingsDBValuesSelect(view.DBField, view.FilteredValue);
}

} // namespace quorlin
