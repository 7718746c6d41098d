/*
 * Asks the user which candidate should replace a value that the cleaning could not settle alone,
 * and for which tracks. Candidates are radio buttons in a tree, with their roles as check boxes
 * below them; the tracks are in a grid. Choice reads the checked candidate, Assign copies it into
 * oChoices and the grid, and accept deals with tracks still open. Ask runs the form and turns its
 * result into proceed, skip or stop. Candidates, button ids and oRoles share one index, as do
 * tracks, grid rows and oChoices.
 */
#include "reference/ui/picks/UQCleanRootForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMessageService.h"
#include "foundation/ui/UCommands.h"
#include "reference/cleaning/UCleanValues.h"
#include "reference/ui/UTextTableClass.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QRadioButton>
#include <QSplitter>
#include <QTreeWidget>

namespace quorlin {

namespace {

// Must follow the order of the captions in MakeTracks. ColChoice2 exists in the grid only when a
// composer is searched.
enum TColumn { ColGrid, ColTrack, ColTitle, ColAlbum, ColChoice, ColChoice2 };

} // namespace

TCB_CleanPick TQCleanRootForm::Picker(QWidget* fOwner, bool fShowKeys)
{
    // Each question gets a new form, so no choice carries over to the next. The callback keeps the
    // fOwner pointer, which must still be valid when it is called.
    return [=](const TCleanQuestion& fQuestion) { return TQCleanRootForm(fOwner, fQuestion, fShowKeys).Ask(); };
}

// oChoices starts with one empty choice per track; an empty Text marks a track as open.
TQCleanRootForm::TQCleanRootForm(QWidget* fOwner, const TCleanQuestion& fQuestion, bool fShowKeys)
    : TDialogForm(fOwner, TagCaption(CleanSearchTags[fQuestion.Search])), oQuestion(fQuestion),
      oChoices(fQuestion.Tracks.size()), oTree(new QTreeWidget), oCandidates(new QButtonGroup(this))
{
    auto* searched = new QLabel("<b>" + fQuestion.OriginalValue.toHtmlEscaped() + "</b>");
    searched->setObjectName("LbSearchValue");
    searched->setWordWrap(true);
    searched->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(tr("Original search word:")));
    heading->addWidget(searched, 1);

    auto* split = new QSplitter(Qt::Vertical);
    split->setChildrenCollapsible(false);
    split->addWidget(MakeCandidates());
    split->addWidget(MakeTracks(fShowKeys));
    split->setSizes({1000, 1000});
    Body().addLayout(heading);
    Body().addWidget(split, 1);

    // Stopping is a rejection with a flag. The flag is set before reject() so that Ask can tell it
    // from a skipped choice.
    connect(AddButton("ButtLoop", tr("Stop cleaning"), mrNone), &QPushButton::clicked, this, [this] {
        oStopped = true;
        reject();
    });
    AddButton("ButtYes", TDMTrans::strgsProceed(), mrYes);
    AddButton("ButtCancel", tr("Skip choice"), mrCancel);
    // While nothing has been assigned, Enter gives the checked candidate to all tracks. The button
    // was made in MakeCandidates, so this has to come after that call.
    findChild<QPushButton*>("ButtAll")->setDefault(true);
    resize(960, 620);
}

QWidget* TQCleanRootForm::MakeCandidates()
{
    // Indexed by the kind of search, so the entries must keep the order of its values. The first
    // kind has one extra column, the second none and the third two.
    const QStringList details[] = {{TagCaption(etEpoque)}, {}, {tr("Cat."), TDMTransQuorlin::strgsOpus()}};
    oTree->setObjectName("Tree");
    oTree->setAccessibleName(windowTitle());
    oTree->setHeaderLabels(QStringList(windowTitle()) + details[oQuestion.Search]);
    oTree->setRootIsDecorated(false);
    oTree->setItemsExpandable(false);
    oTree->setSelectionMode(QAbstractItemView::NoSelection);
    oTree->setFocusPolicy(Qt::NoFocus); // its buttons take the keys
    for (const TCleanCandidate& candidate : std::as_const(oQuestion.Candidates))
        AddCandidate(candidate);
    oTree->expandAll();
    oTree->header()->setStretchLastSection(false);
    oTree->header()->setDefaultSectionSize(oQuestion.Search == ecsComposer ? 260 : 120);
    oTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Rows cannot be selected, so a click beside a button is passed on to it. This relies on
    // AddCandidate putting a button into column 0 of every row, and click() also emits clicked,
    // which a role box needs to check its candidate.
    connect(oTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* fItem) { static_cast<QAbstractButton*>(oTree->itemWidget(fItem, 0))->click(); });
    connect(oCandidates, &QButtonGroup::idToggled, this, &TQCleanRootForm::KeepRolesWithCandidate);

    auto* pane = new QWidget;
    auto* buttons = new QHBoxLayout;
    // The handlers use oGrid, which MakeTracks creates only after this method has returned. That
    // works because they read it when clicked.
    const auto addButton = [&](const QString& fName, const QString& fCaption, auto fHandler) {
        auto* button = new QPushButton(fCaption);
        button->setObjectName(fName);
        connect(button, &QPushButton::clicked, this, fHandler);
        buttons->addWidget(button);
    };
    // Assigning to every row first leaves no open track for accept() to ask about, provided a
    // candidate is checked.
    addButton("ButtAll", tr("Choice to be applied to all tracks"), [this] {
        QList<int> rows(oChoices.size());
        std::iota(rows.begin(), rows.end(), 0);
        Assign(rows);
        accept();
    });
    addButton("ButtSelected", tr("Choice to be applied to selected tracks only"), [this] {
        // The form stays open, so different candidates can be given to different tracks. Assign
        // uses these numbers as indexes into oChoices, so they must be rows in the order of
        // SetRows, also when grouped by album.
        Assign(oGrid->SelectedRows());
        // From here on Enter must keep these choices, not put one candidate over them all.
        findChild<QPushButton*>("ButtYes")->setDefault(true);
    });
    buttons->addStretch();

    auto* byAlbum = new QCheckBox(tr("Group by album"));
    byAlbum->setObjectName("ChkByAlbum");
    connect(byAlbum, &QCheckBox::toggled, this, [this](bool fOn) {
        oGrid->GroupBy(fOn ? QList<int>{ColAlbum} : QList<int>());
        oGrid->ExpandAll();
    });
    buttons->addWidget(byAlbum);

    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(oTree, 1);
    layout->addLayout(buttons);
    return pane;
}

void TQCleanRootForm::AddCandidate(const TCleanCandidate& fCandidate)
{
    const QStringList details = oQuestion.Search == ecsComposer ? QStringList(fCandidate.Detail)
                                                                : QStringList{fCandidate.Catalog, fCandidate.Opus};
    auto* item = new QTreeWidgetItem(oTree, QStringList(QString()) + details);
    auto* radio = new QRadioButton(LiteralCaption(fCandidate.Text));
    radio->setObjectName(QString("Candidate%1").arg(oRoles.size()));
    radio->setToolTip("<p>" + fCandidate.Text.toHtmlEscaped());
    oTree->setItemWidget(item, 0, radio);
    // The id is the size of oRoles before this candidate's entry is added, and so equals its index
    // in oQuestion.Candidates. Adding the entry first would shift every id by one.
    oCandidates->addButton(radio, static_cast<int>(oRoles.size()));

    QList<QCheckBox*>& boxes = oRoles.emplace_back();
    for (const QString& role : fCandidate.Roles) {
        auto* box = boxes.emplace_back(new QCheckBox(LiteralCaption(role)));
        box->setObjectName(radio->objectName() + QString("Role%1").arg(boxes.size() - 1));
        oTree->setItemWidget(new QTreeWidgetItem(item), 0, box);
        // clicked comes only from the user or click(), not from setChecked. With toggled instead,
        // the unticking in KeepRolesWithCandidate would check the radio button of a candidate just
        // left.
        connect(box, &QCheckBox::clicked, radio, [radio] { radio->setChecked(true); });
    }
}

/// Only the checked candidate has roles ticked, and it starts with at least one.
void TQCleanRootForm::KeepRolesWithCandidate()
{
    // Runs whenever a radio button changes. If the user ticks the second role of another
    // candidate, that box is already ticked when its radio button gets checked, so the first role
    // is not added. Unticking the last role of the checked candidate changes no radio button, so
    // it may end with none.
    for (int candidate = 0; candidate < oRoles.size(); ++candidate) {
        const QList<QCheckBox*>& boxes = oRoles[candidate];
        if (candidate != oCandidates->checkedId())
            std::ranges::for_each(boxes, [](QCheckBox* fBox) { fBox->setChecked(false); });
        else if (!boxes.isEmpty() && std::ranges::none_of(boxes, &QCheckBox::isChecked))
            boxes.first()->setChecked(true);
    }
}

QWidget* TQCleanRootForm::MakeTracks(bool fShowKeys)
{
    QStringList captions{"#", tr("CD/Track"), TagCaption(etTitle), TagCaption(etAlbum), windowTitle()};
    if (oQuestion.Search == ecsComposer)
        captions.append(TagCaption(etEpoque));
    QList<QVariantList> rows;
    for (const TCleanTrack& track : std::as_const(oQuestion.Tracks))
        rows.append({track.Key, track.CDTrack, track.Title, track.Album});

    oGrid = new TTextTable("Grid", TDMTransQuorlin::strgsTracks(), captions);
    oGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    oGrid->AutomaticGroupSelection = true;
    oGrid->SetRows(rows);
    oGrid->SetColumnVisible(ColGrid, fShowKeys);
    // Long titles and albums are cut to 220 pixels to leave room for the choice columns.
    for (const int column : {ColTitle, ColAlbum})
        oGrid->setColumnWidth(column, std::min(oGrid->columnWidth(column), 220));
    oGrid->setColumnWidth(ColChoice, 230);
    return oGrid;
}

TCleanChoice TQCleanRootForm::Choice() const
{
    const int checked = oCandidates->checkedId();
    // No candidate is checked when the form opens, and checkedId() is then -1. The empty choice
    // tells Assign and accept that there is nothing to give.
    if (checked < 0)
        return {};
    const TCleanCandidate& candidate = oQuestion.Candidates[checked];
    QStringList roles;
    for (qsizetype role = 0; role < candidate.Roles.size(); ++role) {
        if (oRoles[checked][role]->isChecked())
            roles.append(candidate.Roles[role]);
    }
    return {TPerformerText{candidate.Text, roles}.Text(), candidate.Detail};
}

void TQCleanRootForm::Assign(const QList<int>& fRows)
{
    const TCleanChoice choice = Choice();
    // Without a checked candidate, choices made earlier stay as they are.
    if (choice.Text.isEmpty())
        return;
    for (const int row : fRows) {
        oChoices[row] = choice;
        oGrid->SetCell(row, ColChoice, choice.Text);
        oGrid->SetCell(row, ColChoice2, choice.Detail); // only composers have that column
    }
}

// With 10 tracks and none assigned, all 10 get the checked candidate without a question. With 3
// assigned, the user is asked about the other 7, and refusing leaves them open. With all assigned,
// or no candidate checked, nothing changes before the form closes.
void TQCleanRootForm::accept()
{
    QList<int> open;
    for (int row = 0; row < oChoices.size(); ++row) {
        if (oChoices[row].Text.isEmpty())
            open.append(row);
    }
    // Nothing given yet: the checked candidate is meant for all. Some given: the others may be left on purpose.
    const QString checked = Choice().Text;
    if (!checked.isEmpty() && !open.isEmpty() &&
        (open.size() == oChoices.size() ||
         AskQuestion(tr("\"%1\" is checked but not given to every track.\nGive it to the tracks that have no choice?")
                         .arg(checked)) == mrYes))
        Assign(open);
    TDialogForm::accept();
}

TCleanAnswer TQCleanRootForm::Ask()
{
    using enum TCleanAnswer::TAction;
    // The choices are in track order, and those with an empty Text belong to tracks left open.
    // Every other way of closing discards them, including those already shown in the grid.
    if (ShowModal() == mrYes)
        return {Proceed, oChoices};
    return {oStopped ? Stop : Skip};
}

} // namespace quorlin
