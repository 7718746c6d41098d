/*
 * Each page turns its controls into a list of rules and gives it to a preview model, which shows
 * what the rules make of the tracks; saving lets the TRuleRun behind that model write. Enter()
 * sets up the columns for the chosen fields and then recomputes, while a change of options only
 * recomputes. The pages for one tag, two tags and movements build a single rule on demand, whereas
 * the action list page keeps a list of its own. A derived constructor has to call AddPreview()
 * before Enter() can run, since the view does not exist until then.
 */
#include "textrules/ui/UTextProcPages.h"

#include "foundation/UMessageService.h"
#include "foundation/ui/UCommands.h"
#include "platform/widgets/grid/UGroupingGridClass.h"
#include "textrules/ui/UActionsForms.h"
#include "textrules/ui/UEditingFrames.h"
#include "textrules/ui/UOptionFrame.h"

#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSplitter>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

namespace quorlin {

namespace {

using TColumn = TPreviewModel::TColumn;

// The order must match the header labels and the texts in ShowRules(). NotesColumn has to stay
// last, as the table is made with NotesColumn + 1 = 4 columns.
enum TRuleColumn { IncludeColumn, TagsColumn, ActionsColumn, NotesColumn };

} // namespace

TTextProcPage::TTextProcPage(TAudioDataList& fTracks, const QList<int>& fKeys)
    : oRun(fTracks), oPreview(new TPreviewModel(oRun, this)), oKeys(fKeys), oFields(new QFormLayout),
      oControls(new QVBoxLayout)
{
    oControls->addLayout(oFields);
    oRun.CB_PickGroup = [this](const QString& fText, const QList<TSpan>& fMatches) {
        return TPickGroupForm::Ask(this, fText, fMatches);
    };
}

// Derived classes call this in their initializer lists, so the order of their members sets the
// order of the rows in the form.
QComboBox* TTextProcPage::AddFieldList(const char* fName, const QString& fLabel, TEnumTags fTag)
{
    auto* fields = new QComboBox;
    fields->setObjectName(fName);
    fields->setAccessibleName(fLabel);
    fields->setMaxVisibleItems(ProcessableTags.Count());
    for (const TEnumTags tag : ProcessableTags)
        fields->addItem(TagCaption(tag), int(tag));
    // Sorted by caption, so an index says nothing about the tag; the tag travels as item data.
    fields->model()->sort(0);
    // findData() gives -1 for a tag that is not in the list, and the first entry is taken instead.
    fields->setCurrentIndex(std::max(fields->findData(int(fTag)), 0));
    // Connected last: filling the list and choosing the entry also change the index, and Enter()
    // would then run without a view.
    connect(fields, &QComboBox::currentIndexChanged, this, &TTextProcPage::Enter);
    oFields->addRow(fLabel, fields);
    return fields;
}

TEnumTags TTextProcPage::TagOf(const QComboBox& fFields)
{
    return static_cast<TEnumTags>(fFields.currentData().toInt());
}

// A view that is passed in must already have its model, because only the plain table is given one
// here.
void TTextProcPage::AddPreview(QTableView* fView)
{
    oView = fView ? fView : new QTableView;
    if (!fView) {
        oView->setModel(oPreview);
        oView->verticalHeader()->hide();
        oView->setAlternatingRowColors(true);
        oView->setWordWrap(false);
    }
    oView->setObjectName("Preview");
    oView->setAccessibleName(tr("Preview"));

    auto* controls = new QWidget;
    // Until now the layout had no widget. From here on the controls in it have a parent, which
    // shows and deletes them.
    controls->setLayout(oControls);
    oControls->setContentsMargins(0, 0, 6, 0);
    auto* splitter = new QSplitter;
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(controls);
    auto* preview = new QWidget;
    oPreviewColumn = new QVBoxLayout(preview);
    oPreviewColumn->setContentsMargins({});
    oPreviewColumn->setSpacing(0);
    oPreviewColumn->addWidget(oView);
    splitter->addWidget(preview);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({fView ? 380 : 560, 640});
    (new QVBoxLayout(this))->addWidget(splitter);
}

void TTextProcPage::Enter()
{
    // Must come before the loop, which goes by the new columns, and before Recompute(), as the
    // movements page sets its counters in it.
    ShowColumns();
    QHeaderView& header = *oView->horizontalHeader();
    for (int column = 0; column < header.count(); ++column) {
        // The value in the first row decides for the whole column: an int gets a fixed width of
        // seven digits, anything else shares the remaining space.
        const bool isNumber = oPreview->index(0, column).data().typeId() == QMetaType::Int;
        header.setSectionResizeMode(column, isNumber ? QHeaderView::Fixed : QHeaderView::Stretch);
        if (isNumber)
            header.resizeSection(column, fontMetrics().horizontalAdvance("0000000"));
    }
    Recompute();
}

void TTextProcPage::Recompute()
{
    const QList<TRule> rules = Rules();
    // The clipboard is read only when the first action field of some rule asks for it, whether
    // that rule is ticked or not. Text copied later is not seen until the next Recompute().
    const bool usesClipboard = std::ranges::any_of(
        rules, [](const TRule& fRule) { return TRuleFields(fRule.Options()).Action(0) == estrclipboard; });
    oPreview->SetRules(rules, usesClipboard ? QGuiApplication::clipboard()->text() : QString());
}

bool TTextProcPage::Save()
{
    oRun.Save();
    return true;
}

TColumn TTextProcPage::KeyColumn() const
{
    // A track without a key falls back to its position counted from 1: with the keys {10, 20},
    // track 0 shows 10 and track 2 shows 3.
    return {.Caption = "#", .FactOf = [this](int fTrack) { return oKeys.value(fTrack, fTrack + 1); }};
}

QList<TColumn> TTextProcPage::BeforeAndAfter(TEnumTags fTag) const
{
    return {
        KeyColumn(), {tr("Current value"), TColumn::Current, fTag}, {tr("Modified value"), TColumn::Modified, fTag}};
}

TOneTagPage::TOneTagPage(TAudioDataList& fTracks, const QList<int>& fKeys, TEnumTags fTag)
    : TTextProcPage(fTracks, fKeys), oField(AddFieldList("OneTagField", tr("Metadata"), fTag)),
      oOptions(new TOptionFrame)
{
    // Options change the values but not the columns, so Recompute() will do in place of Enter().
    oOptions->ChangeEvent = [this] { Recompute(); };
    // CB_SaveAction is called without a test, so the owner must set it before the page is used.
    // first() is valid because Rules() returns exactly one rule here, even with empty options;
    // TTextProcForm::AddRule() turns those away.
    oOptions->SaveEvent = [this] { CB_SaveAction(Rules().first()); };
    Controls().addWidget(oOptions, 1);
    AddPreview();
}

QList<TRule> TOneTagPage::Rules() const
{
    return {TRule::OnOneTag(Tag(), oOptions->CollectParameters(), oOptions->CollectRuleDescription())};
}

TTwoTagsPage::TTwoTagsPage(TAudioDataList& fTracks, const QList<int>& fKeys, TEnumTags fSource, TEnumTags fTarget)
    : TTextProcPage(fTracks, fKeys), oSource(AddFieldList("SourceField", tr("Source"), fSource)),
      oTarget(AddFieldList("TargetField", tr("Target"), fTarget)), oOptions(new TOptionFrame2Col), oStages(new QTabBar)
{
    oOptions->ChangeEvent = [this] { Recompute(); };
    oOptions->SaveEvent = [this] { CB_SaveAction(Rules().first()); };
    Controls().addWidget(oOptions, 1);
    AddPreview();
    oStages->setObjectName("Stages");
    oStages->setExpanding(false);
    oStages->addTab(tr("Current"));
    // The second tab is chosen before the signal is connected, so this does not set off Enter().
    oStages->setCurrentIndex(oStages->addTab(tr("Modified")));
    connect(oStages, &QTabBar::currentChanged, this, &TTextProcPage::Enter);
    // Needs AddPreview() first, which creates the column that the tab bar is put on top of.
    oPreviewColumn->insertWidget(0, oStages);
}

void TTwoTagsPage::ShowColumns()
{
    // Both fields are shown at the same stage. Index 0 is the "Current" tab, so the order of the
    // addTab() calls matters.
    const auto kind = oStages->currentIndex() == 0 ? TColumn::Current : TColumn::Modified;
    oPreview->Show({KeyColumn(), {TagCaption(Source()), kind, Source()}, {TagCaption(Target()), kind, Target()}});
}

QList<TRule> TTwoTagsPage::Rules() const
{
    return {TRule::OnTwoTags(Source(), Target(), oOptions->CollectParameters(), oOptions->TransferParameters(),
                             oOptions->CollectRuleDescription())};
}

TActionListPage::TActionListPage(TAudioDataList& fTracks, const QList<int>& fKeys, TEnumTags fTag, TActionlist& fStore,
                                 bool fStoreIsOpen)
    : TTextProcPage(fTracks, fKeys), oStore(fStore), MemRules(fStore.LoadWorkingList()),
      oField(AddFieldList("ListField", tr("Metadata"), fTag)), oRules(new QTableWidget(0, NotesColumn + 1))
{
    oRules->setObjectName("Rules");
    oRules->setAccessibleName(tr("Action list"));
    oRules->setHorizontalHeaderLabels({tr("Inc."), tr("Tags"), tr("Actions"), tr("Notes")});
    oRules->setSelectionBehavior(QAbstractItemView::SelectRows);
    oRules->setSelectionMode(QAbstractItemView::SingleSelection);
    oRules->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    oRules->horizontalHeader()->setSectionResizeMode(IncludeColumn, QHeaderView::ResizeToContents);
    oRules->horizontalHeader()->setSectionResizeMode(ActionsColumn, QHeaderView::Stretch);
    connect(oRules, &QTableWidget::cellChanged, this, &TActionListPage::TakeEdit);
    Controls().addWidget(oRules, 1);
    AddCommands(fStoreIsOpen);
    AddPreview();
    // Neither CB_ListChanged is set nor the page visible yet, so this fills the table and does no
    // more.
    ShowRules(0);
}

void TActionListPage::AddCommands(bool fStoreIsOpen)
{
    const auto clear = [this] {
        MemRules.clear();
        ShowRules(0);
    };
    const std::pair<TCommand, std::function<void()>> commands[] = {
        {{"ButtUp", tr("Move action up"), "go-up"}, [this] { Move(-1); }},
        {{"ButtDown", tr("Move action down"), "go-down"}, [this] { Move(1); }},
        {{"ButtClear", tr("Clear"), "edit-clear-all"}, clear},
        {{"ButtRetrieve", tr("Retrieve actions"), "document-open"}, [this] { RetrieveActions(); }},
        {{"ButtSaveActions", tr("Save actions"), "document-save"}, [this] { SaveActions(); }},
        {{"ButtViewList", tr("View list"), "view-list-tree"}, [this] { TActionsViewForm::ViewActions(this, oStore); }}};
    constexpr int perRow = 3; // the second row needs the store
    auto* buttons = new QGridLayout;
    for (int position = 0; const auto& [command, handler] : commands) {
        QAction* action = AddCommand(this, command, handler);
        action->setEnabled(position < perRow || fStoreIsOpen);
        // Position 4, "Save actions", lands in row 4 / 3 = 1 and column 4 % 3 = 1.
        buttons->addWidget(CommandButton(action), position / perRow, position % perRow, Qt::AlignLeft);
        ++position;
    }
    Controls().addLayout(buttons);
}

void TActionListPage::Append(const QList<TRule>& fRules)
{
    MemRules += fRules;
    // Selects the last of the rules just added.
    ShowRules(static_cast<int>(MemRules.size()) - 1);
}

void TActionListPage::ShowRules(int fCurrent)
{
    // Setting a cell emits cellChanged, and TakeEdit() would then read the Notes cell of a row
    // that has none yet.
    const QSignalBlocker quiet(oRules);
    oRules->setRowCount(static_cast<int>(MemRules.size()));
    for (int row = 0; const TRule& rule : std::as_const(MemRules)) {
        const QStringList texts{{}, rule.TagsDisp, rule.ParamDisp, rule.Notes};
        for (int column = 0; column < texts.size(); ++column) {
            auto* cell = new QTableWidgetItem(texts[column]);
            // Only the notes can be typed over. The tick in the first column still works, since it
            // hangs on another flag.
            cell->setFlags(cell->flags().setFlag(Qt::ItemIsEditable, column == NotesColumn));
            // The table takes ownership of the cell and deletes the one that was there.
            oRules->setItem(row, column, cell);
        }
        oRules->item(row++, IncludeColumn)->setCheckState(rule.Include ? Qt::Checked : Qt::Unchecked);
    }
    oRules->selectRow(fCurrent);
    if (CB_ListChanged)
        CB_ListChanged();
    // A hidden page is left alone, as when another page appends a rule; Enter() recomputes it when
    // it comes into sight.
    if (isVisible())
        Recompute();
}

void TActionListPage::TakeEdit(int fRow)
{
    // Relies on row and rule having the same index, which ShowRules() sets up after each change of
    // the list.
    TRule& rule = MemRules[fRow];
    rule.Notes = oRules->item(fRow, NotesColumn)->text();
    const bool included = oRules->item(fRow, IncludeColumn)->checkState() == Qt::Checked;
    // std::exchange stores the new tick and returns the old one, so the preview is computed again
    // only when the tick changed. Editing a note leaves it as it is.
    if (std::exchange(rule.Include, included) != included)
        Recompute();
}

void TActionListPage::Move(int fSteps)
{
    const int from = oRules->currentRow();
    const int to = from + fSteps;
    // currentRow() is -1 when no row is chosen. Moving row 0 up gives to = -1, and moving the last
    // of three rows down gives to = 3; both do nothing.
    if (from < 0 || to < 0 || to >= MemRules.size())
        return;
    MemRules.swapItemsAt(from, to);
    ShowRules(to);
}

void TActionListPage::RetrieveActions()
{
    // The message is about the store here; in SaveActions() and Save() the same words are about
    // the working list.
    if (!oStore.HasActions())
        ShowInformationBox(tr("The action list is empty"));
    else if (const QList<TRule> rules = TActionsPickForm::PickActions(this, oStore); !rules.isEmpty())
        Append(rules);
}

void TActionListPage::SaveActions()
{
    // With nothing to write, "Replace" would only wipe the chapter.
    if (std::ranges::none_of(MemRules, &TRule::Include)) {
        // none_of is also true for a list without rules, so that case ends here too.
        ShowInformationBox(tr("The action list is empty"));
        return;
    }
    TSaveActionsForm form(this, oStore);
    // The store is written only after mrYes, and the error box appears only when that writing
    // fails. MemRules is handed over whole, unticked rules included.
    if (form.ShowModal() == mrYes && !oStore.SaveChapter(form.Chapter(), MemRules, form.Replace()))
        ShowErrorBox(tr("The actions could not be saved in %1").arg(oStore.FilePath()));
}

bool TActionListPage::Save()
{
    // Only a list without rules stops the saving. One with nothing but unticked rules goes on to
    // the base class.
    if (MemRules.isEmpty())
        ShowInformationBox(tr("The action list is empty"));
    return !MemRules.isEmpty() && TTextProcPage::Save();
}

TMovementsPage::TMovementsPage(TAudioDataList& fTracks, const QList<int>& fKeys, const TMovementFormat& fFormat)
    : TTextProcPage(fTracks, fKeys), oTracks(fTracks),
      oField(AddFieldList("MovementField", tr("Movement tag"), fFormat.Tag)),
      oFormat(new TMovementFormatFrame(fFormat)), oGrid(new TGroupingGrid)
{
    oFormat->CB_Event = [this] { Recompute(); };
    Controls().addWidget(oFormat);
    Controls().addStretch(1);
    // Has to be done before AddPreview(), which sets no model on a view that it is given.
    oGrid->SetSourceModel(oPreview);
    oGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    AddPreview(oGrid);
}

TMovementFormat TMovementsPage::Format() const
{
    TMovementFormat format = oFormat->Format();
    // The tag comes from the page's own list, whatever tag the format frame returns.
    format.Tag = TagOf(*oField);
    return format;
}

void TMovementsPage::ShowColumns()
{
    const TMovementOrder order(oTracks);
    // Set before Enter() goes on to Recompute(), so that the rules run with the counters of the
    // present order.
    oRun.Counters = order.Counters;
    const TEnumTags tag = TagOf(*oField);
    // The lambdas reach the tracks through this and not through the local order, which is gone
    // when they are called.
    oPreview->Show(
        {{.Caption = tr("CD"), .FactOf = [this](int fTrack) { return TMovementOrder::DiscOf(oTracks[fTrack]); }},
         {.Caption = "#", .FactOf = [this](int fTrack) { return TMovementOrder::NumberOf(oTracks[fTrack]); }},
         {tr("Movement"), TColumn::Current, tag},
         {tr("Numbered movement"), TColumn::Editable, tag},
         {TagCaption(etComposition), TColumn::Current, etComposition}},
        order.Rows);
    // Groups by the last column, here 5 - 1 = 4, so the composition has to stay at the end of the
    // list above.
    oGrid->GroupBy({oPreview->columnCount() - 1});
    oGrid->ExpandAll();
}

} // namespace quorlin
