/*
 * Runs the row of category panels and turns the picks in them into titles to show and tracks to
 * play. A pick reaches PanelSelectionChanged, which resets the picks that depended on it, hands
 * the values of the visible panels to the library manager and has the titles queried before the
 * panels. oLayout is the shared state for the order, the number of visible columns and the fixed
 * panel; ArrangePanels brings the splitter in line with it and has to follow a change. SetLibman
 * has to come before loading and playing, which do nothing without a manager. The play commands
 * each obtain a dataset of titles and pass it to LoadTracksToQueue.
 */
#include "browser/ui/USelectionBrowserFrame.h"

#include "browser/UCategoryKinds.h"
#include "browser/ULibManagerPlayerClass.h"
#include "browser/ui/UCategoryPanels.h"
#include "browser/ui/UPanelChooserForms.h"
#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UFileScannerClass.h"
#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "foundation/ui/UCommands.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/UProcesses.h"
#include "platform/widgets/UBusyGuard.h"
#include "platform/widgets/USkins.h"
#include "platform/widgets/grid/UGroupingGridClass.h"
#include "reference/ui/track/UFileSInfoLoopForm.h"

#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>

namespace quorlin {

namespace {

// The number of tracks that still goes to the queue without a question: 300 are sent at once, 301
// are asked about.
constexpr int AskAbove = 300;

/// A click on the middle of a handle between two panels closes the panel on its left, or opens it again as wide as
/// it was; a drag anywhere on the handle sets the width, as on any splitter.
class TPanelSplitterHandle : public QSplitterHandle
{
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void mousePressEvent(QMouseEvent* fEvent) override
    {
        oPressedAt = fEvent->position().toPoint();
        QSplitterHandle::mousePressEvent(fEvent);
    }

    void mouseReleaseEvent(QMouseEvent* fEvent) override
    {
        // The splitter finishes its own handling of the release first, so that it does not work on
        // sizes that TogglePanel has just changed.
        QSplitterHandle::mouseReleaseEvent(fEvent);
        const QPoint at = fEvent->position().toPoint();
        const bool isClick = fEvent->button() == Qt::LeftButton && (at - oPressedAt).manhattanLength() < 4;
        // On a handle 600 high the middle is at 300, so a click from 260 to 340 counts.
        if (isClick && std::abs(at.y() - height() / 2) <= MiddleReach)
            TogglePanel();
    }

private:
    static constexpr int MiddleReach = 40;

    void TogglePanel()
    {
        // Handle n stands between widgets n - 1 and n, so the panel to fold is the one before the
        // handle's own index.
        const int left = splitter()->indexOf(this) - 1;
        QList<int> sizes = splitter()->sizes();
        if (left < 0 || left + 1 >= sizes.size())
            return;
        // The neighbour on the right pays for the change or receives it. Panels of 170 and 400
        // become 0 and 570 on the first click and 170 and 400 again on the second. A panel that
        // was narrower than 120 when it closed comes back 120 wide.
        const int width = sizes[left] > 0 ? 0 : std::max(oOpenWidth, 120);
        // Noted only while the panel is open; otherwise the click that opens it would overwrite
        // the remembered width with 0.
        if (sizes[left] > 0)
            oOpenWidth = sizes[left];
        // A neighbour too narrow to give the whole width stops at 0 instead of going negative;
        // setSizes then fits the sum to the room there is.
        sizes[left + 1] = std::max(0, sizes[left + 1] + sizes[left] - width);
        sizes[left] = width;
        splitter()->setSizes(sizes);
    }

    QPoint oPressedAt;
    // The starting value serves a panel that was folded without a click on this handle, so that no
    // width has been noted yet.
    int oOpenWidth = 170;
};

class TPanelSplitter : public QSplitter
{
public:
    TPanelSplitter() : QSplitter(Qt::Horizontal) {}

protected:
    QSplitterHandle* createHandle() override { return new TPanelSplitterHandle(orientation(), this); }

    /// Room the row gains, as when the window manager maximises the window, goes to every open panel, the albums or
    /// compositions taking the largest share; room it loses comes from them first, so that the names stay readable.
    void resizeEvent(QResizeEvent* fEvent) override
    {
        // Read before the base class runs, since that spreads the new room in its own way and the
        // old widths would be lost.
        QList<int> sizes = this->sizes();
        QSplitter::resizeEvent(fEvent);
        const int gained = fEvent->size().width() - fEvent->oldSize().width();
        // A first resize has no valid old width, and a shrinking row is left as QSplitter made it
        // by the stretch factors that ArrangePanels sets.
        if (gained <= 0 || fEvent->oldSize().width() <= 0 || sizes.size() != count() || sizes.isEmpty())
            return;
        // A folded panel weighs 0 and so stays folded, the last one 3 and the others 1. With
        // widths 170, 0, 170 and 400 and a gain of 103 the weights add up to 5, and the shares are
        // 20, 0, 20 and 61.
        const auto weight = [&](qsizetype fIndex) { return sizes[fIndex] <= 0 ? 0 : fIndex + 1 == count() ? 3 : 1; };
        int weights = 0;
        for (qsizetype index = 0; index < sizes.size(); ++index)
            weights += weight(index);
        // With every panel folded there is nothing to share among, and the division below would be
        // by zero.
        if (weights == 0)
            return;
        int left = gained;
        qsizetype widest = 0;
        for (qsizetype index = 0; index < sizes.size(); ++index) {
            const int share = gained * weight(index) / weights;
            // On equal weights the later panel wins, so this ends on the last panel if that is
            // open and otherwise on the last open one.
            widest = weight(index) >= weight(widest) ? index : widest;
            sizes[index] += share;
            left -= share;
        }
        // Whole-number division leaves a rest, 2 in the example above, which goes to this panel so
        // that the widths add up to the full row.
        sizes[widest] += left;
        setSizes(sizes);
    }
};

} // namespace

// Holds texts in the translation context of TSelectionBrowserFrame, so that free functions such as
// HintHandles can use them as well as the frame's methods.
class TSelectionBrowserTexts
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TSelectionBrowserFrame)

public:
    static QString SelectAlbum() { return tr("Please select at least one album"); }
    static QString SelectComposition() { return tr("Please select at least one composition"); }
    static QString SplitterHint()
    {
        return tr("Click the center to show / hide the column") + '\n' +
               tr("Elsewhere drag to change the column width");
    }
};

namespace {

void HintHandles(const QSplitter& fSplitter)
{
    // Starts at 1 because QSplitter keeps the handle before the first widget hidden.
    for (int index = 1; index < fSplitter.count(); ++index)
        fSplitter.handle(index)->setToolTip(TSelectionBrowserTexts::SplitterHint());
}

} // namespace

TSelectionBrowserFrame::TSelectionBrowserFrame(QWidget* fParent)
    : QWidget(fParent), oSplitter(new TPanelSplitter), oPop1(new QMenu(this))
{
    setObjectName("SelectionBrowser");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    oSplitter->setObjectName("PanelsSplitter");
    oSplitter->setChildrenCollapsible(true);
    oSplitter->setHandleWidth(5);
    layout->addWidget(oSplitter);
    OnLanguageChange(oSplitter, [this] { HintHandles(*oSplitter); });
    // The panels are made once, here, and ArrangePanels merely moves, shows and hides them. Other
    // methods use the result of Panel() for these tags without a null check, so a tag they rely on
    // must stay in CategoryTags.
    for (const TEnumTags tag : CategoryTags) {
        TRootPanelFrame* panel = CreateCategoryPanel(tag, this);
        panel->SetLeastWidth(IsFloatingCategoryTag(tag) ? 120 : 200); // five fit beside the queue from 1100 wide
        panel->hide();
        PanelFrames << panel;
        WirePanel(*panel);
    }

    // The play commands are those of the focused list: the titles grid has commands of the same keys.
    const auto command = [this](const TCommand& fCommand, std::function<void()> fHandler) {
        QAction* action = AddCommand(this, fCommand, std::move(fHandler));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        return action;
    };
    oPop1->setObjectName("Pop1");
    oPop1->addAction(command({"Playnow1", tr("Play now"), "media-playback-start", {}, {"Ctrl+Y"}},
                             [this] { PlaySelection(TQueueStep::Now); }));
    oPop1->addAction(command({"Playnext1", tr("Play next"), "go-next", {}, {"Ctrl+Shift+N"}},
                             [this] { PlaySelection(TQueueStep::Next); }));
    oPop1->addAction(command({"Playlast1", tr("Play last"), "go-last", {}, {"Ctrl+L"}},
                             [this] { PlaySelection(TQueueStep::Last); }));
    oPop1->addAction(command({"Playfirst1", tr("Play first"), "go-first", {}, {"Ctrl+F"}},
                             [this] { PlaySelection(TQueueStep::First); }));
    oPop1->addSeparator();
    QMenu* random = oPop1->addMenu(tr("Random program"));
    random->setObjectName("RandomProgram");
    random->addAction(command({"RandomErase", tr("Clear playing queue"), "edit-clear-all", {}, {"Ctrl+W"}},
                              [this] { RandomProgram(true); }));
    random->addAction(command({"RandomAppend", tr("Add to end of playing queue"), "list-add", {}, {"Ctrl+H"}},
                              [this] { RandomProgram(false); }));
    // These three actions have no text yet, because it names the fixed panel, which can change.
    // The handler of aboutToShow fills the texts in by index, so the order in which the actions
    // are appended here must match the order there.
    oFixedTagActions << random->addAction(QString(), this, [this] { PlayRandomNow(); });
    oFixedTagActions.last()->setObjectName("RandomNow");
    oFixedTagActions << random->addAction(QString(), this, [this] { PlayRandomLast(); });
    oFixedTagActions.last()->setObjectName("RandomLast");
    oPop1->addAction(command({"ClearList", tr("Clear List"), "edit-clear", {}, {}}, [this] {
        if (Queue.CB_PlayerEmptyList)
            Queue.CB_PlayerEmptyList();
    }));
    oFixedTagActions << oPop1->addAction(QString(), this, [this] { ShowSelectedFilesInformation(); });
    oFixedTagActions.last()->setObjectName("pmFilesinformation");
    connect(oPop1, &QMenu::aboutToShow, this, [this] {
        const QString fixed = TagCaption(oLayout.Fixed);
        oFixedTagActions[0]->setText(tr("Random now: 1 %1").arg(fixed));
        oFixedTagActions[1]->setText(tr("Random last: 1 %1").arg(fixed));
        oFixedTagActions[2]->setText(tr("Show metadata for selected %1").arg(fixed));
    });
    ArrangePanels();
}

TSelectionBrowserFrame::~TSelectionBrowserFrame() = default;

void TSelectionBrowserFrame::WirePanel(TRootPanelFrame& fPanel)
{
    fPanel.ExecuteOnSelect = [this](bool fSelected, TEnumTags fTag) { PanelSelectionChanged(fSelected, fTag); };
    fPanel.CB_PlayFirst = [this] { PlaySelection(TQueueStep::First); };
    fPanel.CB_HeaderMenu = [this](const QPoint& fGlobal) { ShowColumnMenu(fGlobal); };
    fPanel.CB_HeaderDropped = [this](TEnumTags fSource, TEnumTags fTarget) { HeaderDropped(fSource, fTarget); };
    fPanel.CB_HeaderFitted = [this] { MatchCaptionSizes(); };
    fPanel.SetDrag(IsFloatingCategoryTag(fPanel.TagStyle()));
    QAbstractItemView* list = fPanel.ListView();
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this,
            [this, list](const QPoint& fPoint) { ShowContextMenu(list->viewport()->mapToGlobal(fPoint)); });
    if (auto* covers = qobject_cast<TCoverGridPanelFrame*>(&fPanel)) {
        covers->Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
        connect(covers->ButtCol, &QToolButton::clicked, this, &TSelectionBrowserFrame::ChangeFixedColClick);
        // Takes away the connections the panel made to itself; otherwise a click would run both
        // its own reaction and the handler below. That handler falls back on ButtAllClick when
        // nobody has set CB_ClickCovers.
        disconnect(covers->ButtCover, &QToolButton::clicked, covers, nullptr);
        connect(covers->ButtCover, &QToolButton::clicked, this, [this, covers] {
            if (CB_ClickCovers)
                CB_ClickCovers();
            else
                covers->ButtAllClick();
        });
    }
}

void TSelectionBrowserFrame::MatchCaptionSizes()
{
    // A panel folded away does not make the others smaller.
    const QList<int> widths = oSplitter->sizes();
    int points = 0;
    for (int index = 0; index < oSplitter->count() && index < widths.size(); ++index) {
        const auto* panel = qobject_cast<const TRootPanelFrame*>(oSplitter->widget(index));
        if (panel && !panel->isHidden() && widths[index] > 0) {
            const int fit = panel->HeaderPointsThatFit();
            // Zero means that nothing has been measured yet, so the first fit is taken as it is
            // and later ones can only lower it: fits of 11, 9 and 10 give 11, 9 and 9.
            points = points == 0 ? fit : std::min(points, fit);
        }
    }
    // Hidden and folded panels get the common size too, though they had no say in it, so that they
    // match the others when they appear.
    for (TRootPanelFrame* panel : PanelFrames)
        panel->SetRowHeaderPoints(points);
}

TRootPanelFrame* TSelectionBrowserFrame::Panel(TEnumTags fTag) const
{
    for (TRootPanelFrame* panel : PanelFrames)
        if (panel->TagStyle() == fTag)
            return panel;
    // Reached for a tag that has no panel; DisplayPanel ignores such a tag.
    return nullptr;
}

TAlbumArtistsGridPanelFrame* TSelectionBrowserFrame::AlbumArtistsPanel() const
{
    return static_cast<TAlbumArtistsGridPanelFrame*>(Panel(etAlbumArtists));
}

TCoverGridPanelFrame* TSelectionBrowserFrame::FixedPanelFrame() const
{
    // The cast relies on oLayout.Fixed being etAlbum or etComposition, whose panels are cover
    // grids. Code that sets it has to go through NormalFixedTag or choose between these two.
    return static_cast<TCoverGridPanelFrame*>(Panel(oLayout.Fixed));
}

void TSelectionBrowserFrame::SetLibman(TLibManagerPlayer& fLibman)
{
    // Only the address is kept, so the manager must live for as long as the frame uses it. The
    // callbacks set below hold the frame in turn, and must not be called after it is gone.
    oLibman = &fLibman;
    oLibman->Call_BackDisplayPanels = [this](TEnumTags fTag) { DisplayPanel(fTag); };
    // The titles first, as after a pick: they are what the user looks for.
    oLibman->CB_TitlesReady = [this] {
        if (CB_LoadDataForTitleGrid)
            CB_LoadDataForTitleGrid();
    };
    for (TRootPanelFrame* panel : PanelFrames)
        BindCategoryPanel(*panel, fLibman);
}

void TSelectionBrowserFrame::DisplayPanel(TEnumTags fTag)
{
    if (TRootPanelFrame* panel = Panel(fTag))
        panel->LoadData();
}

// ---------------------------------------------------------------------------------------------------------------------
// Layout

void TSelectionBrowserFrame::OnShow(const QString& fFixed, const QString& fOrder, const QString& fWidths)
{
    oLayout.ApplyOrderString(fOrder);
    oLayout.ApplyFixedString(fFixed);
    // The panels must stand in their new order before the widths are applied, since the stored
    // widths go by position and not by tag.
    ArrangePanels();
    const QList<std::optional<int>> widths = ParsePanelWidths(fWidths, oLayout.VisibleCount);
    QList<int> sizes = oSplitter->sizes();
    for (qsizetype index = 0; index < widths.size() && index < sizes.size(); ++index)
        if (widths[index])
            sizes[index] = *widths[index];
    oSplitter->setSizes(sizes);
}

void TSelectionBrowserFrame::SetVisibleNumberOfcolumns(int fCount)
{
    // At least one floating column stays visible. std::clamp needs an upper bound not below the
    // lower one, so Positions must hold a tag by now.
    oLayout.VisibleCount = std::clamp(fCount, 1, int(oLayout.Positions.size()));
    ArrangePanels();
}

void TSelectionBrowserFrame::SetFixedPanel(TEnumTags fTag)
{
    oLayout.Fixed = NormalFixedTag(fTag);
    ArrangePanels();
}

void TSelectionBrowserFrame::ArrangePanels()
{
    TWaitCursor wait;
    setUpdatesEnabled(false);
    // Widths belong to the panels: a panel keeps its own where it moves.
    QHash<TEnumTags, int> widths;
    // Read while the panels are still in the splitter; the loop below takes them out, and their
    // widths go with them.
    const QList<int> sizes = oSplitter->sizes();
    for (int index = 0; index < oSplitter->count() && index < sizes.size(); ++index)
        if (auto* panel = qobject_cast<TRootPanelFrame*>(oSplitter->widget(index)))
            widths.insert(panel->TagStyle(), sizes[index]);
    for (TRootPanelFrame* panel : PanelFrames) {
        panel->hide();
        // Leaving the splitter lets addWidget append the visible panels afresh in the order of the
        // layout. Those not shown stay as hidden children of the frame and keep their state.
        panel->setParent(this);
    }
    QList<int> newSizes;
    const QList<TEnumTags> shown = oLayout.VisiblePanels();
    for (const TEnumTags tag : shown) {
        TRootPanelFrame* panel = Panel(tag);
        oSplitter->addWidget(panel);
        panel->show();
        // A panel that was in the row keeps its width, also a width of 0, so a folded panel stays
        // folded when the columns are rearranged. The defaults of 400 and 170 are for panels that
        // come in anew.
        newSizes << widths.value(tag, tag == oLayout.Fixed ? 400 : 170);
    }
    oSplitter->setSizes(newSizes);
    // The factor is stored with the widget, not with the place, so a panel that used to stand last
    // has to be set back to 0.
    for (int index = 0; index < oSplitter->count(); ++index)
        oSplitter->setStretchFactor(index, index + 1 == oSplitter->count() ? 1 : 0);
    // The handles were made anew along with the panels' return to the splitter and have no tooltip
    // yet.
    HintHandles(*oSplitter);
    // Needs the final widths, since it leaves out folded panels and measures what fits in the
    // others.
    MatchCaptionSizes();
    setUpdatesEnabled(true);
    emit LayoutChanged();
}

QString TSelectionBrowserFrame::PanelWidthString() const
{
    // The same number of widths that OnShow parses back; a panel that stands after the visible
    // columns is not stored.
    return PanelWidthsString(oSplitter->sizes().mid(0, oLayout.VisibleCount));
}

TColumnsSettingRec TSelectionBrowserFrame::IO_SettingsToString() const
{
    TColumnsSettingRec settings;
    settings.panelorder = PanelOrderString();
    settings.panelwidth = PanelWidthString();
    settings.panelfixed = FixedPanelString();
    return settings;
}

void TSelectionBrowserFrame::IO_SettingsDBValuesToString(QStringList& fFields, QStringList& fValues) const
{
    fFields.clear();
    fValues.clear();
    // Each position adds one entry to both lists, hidden columns included and an empty value where
    // nothing is picked, so that a field and its value share an index.
    for (const TEnumTags tag : oLayout.Positions) {
        const TRootPanelFrame* panel = Panel(tag);
        fFields << panel->VisibleField();
        fValues << (panel->HasSelection() ? panel->Value().toString() : QString());
    }
}

void TSelectionBrowserFrame::IO_SettingsDBValuesSelect(const QStringList& fFields, const QStringList& fValues)
{
    for (qsizetype index = 0; index < fFields.size() && index < oLayout.Positions.size(); ++index) {
        // Also covers a values list shorter than the fields: value() gives an empty string past
        // the end, and the plain index below is then not reached.
        if (fValues.value(index).isEmpty())
            continue;
        TRootPanelFrame* panel = Panel(oLayout.Positions[index]);
        // LocateValue runs only if the column at this position still shows the field that was
        // stored. When the field differs or the value is not found, the panel drops its pick, so
        // that no unrelated one stands in its place.
        if (panel->VisibleField().compare(fFields[index], Qt::CaseInsensitive) != 0 ||
            !panel->LocateValue(fValues[index]))
            panel->DeselectAndAct();
    }
}

void TSelectionBrowserFrame::SetShowCover(bool fOn)
{
    // Both panels get the setting, so it still holds after the fixed panel is swapped; ShowCover
    // can then ask just the one in use.
    for (const TEnumTags tag : {etAlbum, etComposition})
        static_cast<TCoverGridPanelFrame*>(Panel(tag))->SetShowCover(fOn);
}

bool TSelectionBrowserFrame::ShowCover() const
{
    return FixedPanelFrame()->ShowCover();
}

void TSelectionBrowserFrame::SetFontSize(int fPoints)
{
    for (TRootPanelFrame* panel : PanelFrames)
        panel->SetFontSize(fPoints);
    // A new font size changes how much of a caption fits, so the common size is worked out again.
    MatchCaptionSizes();
}

// ---------------------------------------------------------------------------------------------------------------------
// Loading and picking

void TSelectionBrowserFrame::LoadAllDBData()
{
    if (!oLibman || !oLibman->Connected())
        return;
    // The queries are set up and run before the loop, because the panels load from their results.
    oLibman->MeasureIndexesOnce();
    oLibman->ClearInputs();
    oLibman->DbObjectsSQLAll();
    oLibman->RequeryAllData();
    for (TRootPanelFrame* panel : PanelFrames) {
        panel->Reset();
        panel->LoadData();
    }
}

void TSelectionBrowserFrame::LoadVisiblePanels()
{
    if (oLibman)
        oLibman->Panels << oLayout.VisiblePanels();
}

void TSelectionBrowserFrame::ResetAll()
{
    for (TRootPanelFrame* panel : PanelFrames)
        panel->Reset();
}

void TSelectionBrowserFrame::ClearDBData()
{
    for (TRootPanelFrame* panel : PanelFrames)
        panel->Clear();
}

void TSelectionBrowserFrame::UpdateCaptionsxx()
{
    for (TRootPanelFrame* panel : PanelFrames)
        panel->UpdateCaptionsxx();
}

void TSelectionBrowserFrame::UpdateCustomLabels()
{
    for (const TEnumTags tag : {etcust1, etcust2, etcust3})
        static_cast<TCategoryGridPanelFrame*>(Panel(tag))->UpdateLabels();
}

void TSelectionBrowserFrame::ExpandTrees(TSetEnumTags fTags)
{
    for (const TEnumTags tag : {etGenre, etInstruments})
        if (fTags.Contains(tag))
            static_cast<TTreePanelFrame*>(Panel(tag))->ExpandAll();
}

void TSelectionBrowserFrame::CoverViewRefresh()
{
    if (CB_CoverViewRefresh)
        CB_CoverViewRefresh();
}

void TSelectionBrowserFrame::DisAbleFixedPanedDataEvent(bool fOn)
{
    // The value goes unchanged to both panels, whichever of them is the fixed one at the moment.
    for (const TEnumTags tag : {etAlbum, etComposition})
        static_cast<TCoverGridPanelFrame*>(Panel(tag))->DSDataEvent(fOn);
}

bool TSelectionBrowserFrame::FixedPanelSelect(TEnumTags fTag, int fKey)
{
    if (fTag != etAlbum && fTag != etComposition)
        return false;
    return Panel(fTag)->GoToKey(fKey);
}

void TSelectionBrowserFrame::FixedPanelDeSelect(TEnumTags fTag)
{
    if (fTag == etAlbum || fTag == etComposition)
        Panel(fTag)->Deselect();
}

void TSelectionBrowserFrame::PanelSelectionChanged(bool fSelected, TEnumTags fTag)
{
    if (!oLibman)
        return;
    TWaitCursor wait;
    oLibman->ClearInputs();
    oLibman->PanelSelected(fSelected, fTag);
    // The picks after this one no longer hold; a pick among the floating panels also clears the fixed one.
    const qsizetype position = oLayout.Positions.indexOf(fTag);
    // With positions A, B and C, a pick in B resets C alone, while dropping the pick in B resets
    // all three. A pick in the fixed panel has position -1 and leaves the floating ones as they
    // are.
    if (!fSelected)
        for (const TEnumTags tag : oLayout.Positions)
            Panel(tag)->Reset();
    else if (position >= 0)
        for (qsizetype index = position + 1; index < oLayout.Positions.size(); ++index)
            Panel(oLayout.Positions[index])->Reset();
    if (fTag != etAlbum && fTag != etComposition)
        Panel(oLayout.Fixed)->Reset();
    LoadVisiblePanels();
    // Runs after the resets, so that no outdated pick gets into the queries. It walks the same
    // list that LoadVisiblePanels has just handed over, so panels, values and keys line up by
    // index in the manager.
    for (const TEnumTags tag : oLayout.VisiblePanels()) {
        oLibman->SelectedValues << Panel(tag)->Value();
        oLibman->SelectedKeyValues << Panel(tag)->KeyValue();
    }
    // The titles first: they are what the user looks for.
    oLibman->RequeryTitles();
    if (CB_LoadDataForTitleGrid)
        CB_LoadDataForTitleGrid();
    oLibman->RequeryPanelsAfterPick();
}

QList<TSelectionBrowserFrame::TRecselection> TSelectionBrowserFrame::CurrentSelections() const
{
    QList<TRecselection> selections;
    // Goes through all positions, beyond VisibleCount too, and stores each key with its tag,
    // because RestoreSelections has to find it again after the order has changed.
    for (const TEnumTags tag : oLayout.Positions)
        if (Panel(tag)->HasSelection())
            selections.append({tag, Panel(tag)->KeyValue()});
    return selections;
}

void TSelectionBrowserFrame::RestoreSelections(const QList<TRecselection>& fSelections)
{
    // Each pick replays the cascade and clears the picks to its right, so they are replayed from left to right in the
    // order that the panels have now.
    for (const TEnumTags tag : oLayout.VisiblePanels()) {
        const auto selection = std::find_if(fSelections.cbegin(), fSelections.cend(),
                                            [tag](const TRecselection& fSelection) { return fSelection.Tag == tag; });
        // A pick whose panel is no longer visible is dropped here.
        if (selection != fSelections.cend())
            Panel(tag)->GoToKey(selection->KeyValue);
    }
}

void TSelectionBrowserFrame::ApplyColumnChoice(const QList<TEnumTags>& fPositions, TEnumTags fFixed)
{
    // Noted first, because the deselection below resets every panel in the layout.
    const QList<TRecselection> selections = CurrentSelections();
    oLayout.Positions = fPositions;
    // Makes every given position visible, so a caller that wants some of them hidden has to set
    // the number again afterwards, as HeaderDropped does.
    oLayout.VisibleCount = int(fPositions.size());
    oLayout.Fixed = NormalFixedTag(fFixed);
    ArrangePanels();
    // A deselection on behalf of a tag that is neither album nor composition: it resets all
    // floating panels and the fixed one, and queries the titles anew, which gives
    // RestoreSelections a blank start.
    PanelSelectionChanged(false, etTrackNumber);
    RestoreSelections(selections);
}

void TSelectionBrowserFrame::HeaderDropped(TEnumTags fSource, TEnumTags fTarget)
{
    const qsizetype from = oLayout.Positions.indexOf(fSource);
    const qsizetype to = oLayout.Positions.indexOf(fTarget);
    // Ignores a drop on the same header and one that involves a tag outside the floating
    // positions.
    if (from < 0 || to < 0 || from == to)
        return;
    QList<TEnumTags> positions = oLayout.Positions;
    // The column takes the place of the one it was dropped on. In A, B, C, D, dropping A on C
    // gives B, C, A, D, and dropping D on B gives A, D, B, C.
    positions.move(from, to);
    // ApplyColumnChoice shows all positions, so the number is kept here and set again after it;
    // with seven positions and four visible, four are visible again at the end.
    const int visible = oLayout.VisibleCount;
    ApplyColumnChoice(positions, oLayout.Fixed);
    SetVisibleNumberOfcolumns(visible);
}

void TSelectionBrowserFrame::ChangeFixedColClick()
{
    // Must come before Fixed changes, since FixedPanelFrame goes by it and would otherwise give
    // the panel that is about to appear.
    FixedPanelFrame()->DeselectAndAct();
    oLayout.Fixed = oLayout.Fixed == etAlbum ? etComposition : etAlbum;
    ArrangePanels();
    if (oLibman)
        oLibman->FixedSearchPanel(oLayout.Fixed);
}

void TSelectionBrowserFrame::UserPickVisiblePanels()
{
    TEnumTags fixed = oLayout.Fixed;
    // The chooser works on copies, so oLayout stays as it was when the dialog is not accepted.
    QList<TEnumTags> positions = oLayout.Positions.mid(0, oLayout.VisibleCount);
    int most = oLayout.VisibleCount;
    if (TPanelFramesChoiceForm::SetPanels(this, fixed, positions, most))
        ApplyColumnChoice(positions, fixed);
}

void TSelectionBrowserFrame::ShowColumnMenu(const QPoint& fGlobal)
{
    QMenu menu(this);
    menu.setObjectName("ColumnMenu");
    auto* fixedGroup = new QActionGroup(&menu);
    for (const TEnumTags tag : {oLayout.Fixed, oLayout.Fixed == etAlbum ? etComposition : etAlbum}) {
        QAction* item = menu.addAction(TagCaption(tag));
        item->setObjectName("Fixed_" + EnumTagName(tag));
        item->setCheckable(true);
        item->setChecked(tag == oLayout.Fixed);
        item->setData(int(tag));
        fixedGroup->addAction(item);
    }
    menu.addSeparator();
    // The visible columns come first in their present order, then the remaining categories. The
    // new positions are later collected in menu order, so with A, B and C visible, ticking E gives
    // A, B, C, E: the old columns keep their places and the new one goes to the end.
    QList<TEnumTags> order = oLayout.Positions.mid(0, oLayout.VisibleCount);
    for (const TEnumTags tag : FloatingCategoryTags)
        if (!order.contains(tag))
            order << tag;
    QList<QAction*> floating;
    for (const TEnumTags tag : order) {
        QAction* item = menu.addAction(TagCaption(tag));
        item->setObjectName("Col_" + EnumTagName(tag));
        item->setCheckable(true);
        item->setChecked(oLayout.Positions.mid(0, oLayout.VisibleCount).contains(tag));
        item->setData(int(tag));
        floating << item;
    }
    menu.addSeparator();
    QAction* arrange = menu.addAction(ThemeIcon("view-split-left-right"), tr("Arrange columns"));
    arrange->setObjectName("ArrangeColumns");
    QAction* covers = menu.addAction(tr("Covers display"));
    covers->setObjectName("CoversDisplay");
    covers->setCheckable(true);
    covers->setChecked(ShowCover());

    // A checkable item has already been switched when exec returns it, so isChecked() gives the
    // wanted state and not the old one.
    QAction* chosen = menu.exec(fGlobal);
    if (!chosen)
        return;
    if (chosen == arrange) {
        UserPickVisiblePanels();
        return;
    }
    if (chosen == covers) {
        SetShowCover(covers->isChecked());
        return;
    }
    QList<TEnumTags> positions;
    for (QAction* item : std::as_const(floating))
        if (item->isChecked())
            positions << TEnumTags(item->data().toInt());
    // The group is exclusive and one of its two items was ticked above, so there is a checked
    // action even when the user chose something else.
    const auto fixed = TEnumTags(fixedGroup->checkedAction()->data().toInt());
    // Eleven items may be ticked, but only seven panels can show.
    const QString error = positions.isEmpty() ? TPanelFramesMovingChoiceForm::ColumnCountError(0, 1)
                          : positions.size() > TBrowserLayout::MostPositions
                              ? FormatText(TDMTransQuorlin::strgsmess_62(),
                                           {QString::number(TBrowserLayout::MostPositions), TDMTrans::strgscolumns()}) +
                                    '\n' + tr("Sorry! I cannot add one more")
                              : QString();
    if (!error.isEmpty()) {
        ShowErrorBox(error);
        return;
    }
    // One opening of the menu changes one item, so a new fixed panel means that the floating
    // columns are unchanged and their picks need no replay. The steps are those of
    // ChangeFixedColClick, again with the deselection before the change.
    if (fixed != oLayout.Fixed) {
        FixedPanelFrame()->DeselectAndAct();
        oLayout.Fixed = fixed;
        ArrangePanels();
        if (oLibman)
            oLibman->FixedSearchPanel(fixed);
        return;
    }
    ApplyColumnChoice(positions, fixed);
}

void TSelectionBrowserFrame::ShowContextMenu(const QPoint& fGlobal)
{
    oPop1->exec(fGlobal);
}

void TSelectionBrowserFrame::OpenAllSplits()
{
    QList<int> sizes = oSplitter->sizes();
    // Only folded panels get a width. The sum may then exceed the row, in which case QSplitter
    // scales the sizes to fit.
    for (int& size : sizes)
        if (size == 0)
            size = 170;
    oSplitter->setSizes(sizes);
}

void TSelectionBrowserFrame::CloseAllSplits()
{
    QList<int> sizes = oSplitter->sizes();
    int total = 0;
    // The last panel is left out of the loop and receives what the others give up: 170, 0, 200 and
    // 400 become 0, 0, 0 and 770.
    for (int index = 0; index + 1 < sizes.size(); ++index)
        total += std::exchange(sizes[index], 0);
    if (!sizes.isEmpty())
        sizes.last() += total;
    oSplitter->setSizes(sizes);
}

// ---------------------------------------------------------------------------------------------------------------------
// Playing

bool TSelectionBrowserFrame::LoadTracksToQueue(TDataset& fTitles, bool fSort, TQueueStep fStep)
{
    // False stands for nothing sent, whether there were no titles, the user declined or the sorted
    // copy did not open.
    if (!oLibman || !fTitles.IsOpen() || fTitles.IsEmpty())
        return false;
    const int count = fTitles.RecordCount();
    if (count > AskAbove &&
        AskQuestion(tr("You are going to send to the playing queue") + '\n' + QString::number(count) + ' ' +
                    tr("audio tracks") + '\n' + TDMTrans::strgsSure()) != mrYes)
        return false;
    TWaitCursor wait;
    // The rows go out in the order in which the dataset holds them; DragPlay asks for this.
    if (!fSort)
        return Queue.Send(TracksOfAllRows(fTitles, oLibman->Titles().Paths()), fStep);
    // Sorted apart, so that the titles grid keeps its own rows and order.
    QList<int> keys;
    keys.reserve(count);
    // Collects the keys of all rows, from which a second dataset of the same titles is built and
    // sorted to suit the fixed panel.
    for (int row = 0; fTitles.HasRow(row); ++row)
        keys << fTitles.ValueAt(row, u"NDX").toInt();
    const std::unique_ptr<TDataset> sorted = oLibman->Titles().Multi(keys);
    TDBTitles::CorrectSort(*sorted, oLayout.Fixed);
    if (!sorted->Open())
        return false;
    return Queue.Send(TracksOfAllRows(*sorted, oLibman->Titles().Paths()), fStep);
}

QList<int> TSelectionBrowserFrame::SelectedFixedKeys(bool fTellWhenNone) const
{
    QList<int> keys;
    for (const QString& key : FixedPanelFrame()->Selecteds().Keys)
        keys << key.toInt();
    // The message is optional because some callers ask a second time just to learn whether
    // anything is picked, and the user should not be told twice.
    if (keys.isEmpty() && fTellWhenNone)
        ShowInformationBox(oLayout.Fixed == etAlbum ? TSelectionBrowserTexts::SelectAlbum()
                                                    : TSelectionBrowserTexts::SelectComposition());
    return keys;
}

void TSelectionBrowserFrame::PlaySelection(TQueueStep fStep)
{
    if (!oLibman)
        return;
    const QList<int> keys = SelectedFixedKeys(false);
    // With none or one picked, the titles the manager already holds are played. From two on, a
    // dataset is built for exactly those albums or compositions.
    if (keys.size() < 2) {
        LoadTracksToQueue(oLibman->Titles().MasterDataset(), true, fStep);
        return;
    }
    const std::unique_ptr<TDataset> titles = oLibman->Titles().MultiCompositionsOrAlbums(oLayout.Fixed, keys);
    LoadTracksToQueue(*titles, true, fStep);
}

void TSelectionBrowserFrame::PlayTitles(const QList<int>& fKeys, TQueueStep fStep)
{
    if (!oLibman || fKeys.isEmpty())
        return;
    const std::unique_ptr<TDataset> titles = oLibman->Titles().Multi(fKeys);
    LoadTracksToQueue(*titles, true, fStep);
}

std::unique_ptr<TDataset> TSelectionBrowserFrame::TitlesOfSelection() const
{
    if (!oLibman)
        return nullptr;
    const QList<int> keys = SelectedFixedKeys(true);
    // Null also when nothing is picked, in which case the user has already been told, so callers
    // need only test the pointer and return.
    return keys.isEmpty() ? nullptr : oLibman->Titles().MultiCompositionsOrAlbums(oLayout.Fixed, keys);
}

void TSelectionBrowserFrame::DragPlay()
{
    if (const std::unique_ptr<TDataset> titles = TitlesOfSelection())
        LoadTracksToQueue(*titles, false, TQueueStep::Drop);
}

void TSelectionBrowserFrame::PlayRandom(TQueueStep fStep)
{
    TDataset* fixed = FixedPanelFrame()->Dataset();
    if (!oLibman || !fixed || !fixed->IsOpen() || fixed->IsEmpty())
        return;
    // bounded(n) gives 0 to n - 1 and needs n to be at least 1, which the check for an empty
    // dataset ensures.
    const int row = int(QRandomGenerator::global()->bounded(fixed->RecordCount()));
    const int key = fixed->ValueAt(row, u"NDX").toInt();
    const std::unique_ptr<TDataset> titles = oLibman->Titles().MultiCompositionsOrAlbums(oLayout.Fixed, {key});
    LoadTracksToQueue(*titles, true, fStep);
}

void TSelectionBrowserFrame::RandomProgram(bool fErase)
{
    if (fErase && Queue.CB_PlayerEmptyList)
        Queue.CB_PlayerEmptyList();
    // Each draw stands alone, so the same album or composition can come up more than once, and the
    // question about large numbers applies to one draw and not to the whole program.
    const int count = oLayout.Fixed == etAlbum ? 5 : 20;
    for (int draw = 0; draw < count; ++draw)
        PlayRandomLast();
}

// ---------------------------------------------------------------------------------------------------------------------
// The picked albums or compositions

QStringList TSelectionBrowserFrame::FirstFilesOfSelection() const
{
    QStringList files;
    if (!oLibman)
        return files;
    // One file stands for the whole album or composition: the callers need just its folder or its
    // links. A key for which no file is found is left out.
    for (const int key : SelectedFixedKeys(true))
        if (const std::optional<QString> file = oLibman->Titles().FindFirstFileForAlbumOrCompo(oLayout.Fixed, key))
            files << *file;
    return files;
}

void TSelectionBrowserFrame::ButBookletClick()
{
    QStringList booklets;
    for (const QString& file : FirstFilesOfSelection())
        booklets << TFileScanner::ListFilesInDirectory(ExtractFilePath(file), {"pdf"});
    booklets.sort(Qt::CaseInsensitive);
    // Two picked albums in one folder list the same documents twice, and each should open once.
    booklets.removeDuplicates();
    // With nothing picked, FirstFilesOfSelection has already said so. The quiet second look at the
    // keys keeps a misleading second message away.
    if (booklets.isEmpty() && !SelectedFixedKeys(false).isEmpty()) {
        ShowInformationBox(tr("No Pdf file found"));
        return;
    }
    for (const QString& booklet : std::as_const(booklets)) {
        ShellOpen(booklet);
        // Lets the window repaint and react between one document and the next.
        QApplication::processEvents();
    }
}

void TSelectionBrowserFrame::ButtWebClick()
{
    if (!oLibman)
        return;
    QStringList links;
    for (const QString& file : FirstFilesOfSelection())
        links << oLibman->Tagger().GetLinks(file);
    links.sort(Qt::CaseInsensitive);
    links.removeDuplicates();
    // As with the booklets, the message is meant for picks without links; an empty selection has
    // already been reported.
    if (links.isEmpty() && !SelectedFixedKeys(false).isEmpty()) {
        ShowInformationBox(tr("No URL present"));
        return;
    }
    for (const QString& link : std::as_const(links))
        ShellOpen(link);
}

void TSelectionBrowserFrame::ShowSelectedFilesInformation()
{
    const std::unique_ptr<TDataset> titles = TitlesOfSelection();
    if (!titles)
        return;
    const TTitlePaths paths = oLibman->Titles().Paths();
    QStringList files;
    // Row by row until HasRow fails, so the files are listed in the order of the dataset, each
    // path put together from its folder and its name.
    for (int row = 0; titles->HasRow(row); ++row)
        files << paths.FilePath(titles->ValueAt(row, u"FILEDIR").toString(),
                                titles->ValueAt(row, u"FILENAME").toString());
    TFileSInfoLoopForm(this, files).exec();
}

} // namespace quorlin
