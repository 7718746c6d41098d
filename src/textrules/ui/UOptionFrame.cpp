/*
 * Lets the user pick a kind of rule in a tree, shows its frame from a stack and keeps the title
 * and description up to date. Subclasses fill the tree through AddGroup, which ties each entry to
 * its page in the stack. A new choice in the tree and a change in a frame both end in the virtual
 * Changed, which refreshes the labels and tells the owner. The parameters are read from the shown
 * frame when they are asked for.
 */
#include "textrules/ui/UOptionFrame.h"

#include "foundation/ui/UCommands.h"
#include "textrules/ui/UEditingFrames.h"
#include "textrules/ui/USearchFrames.h"

#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quorlin {

namespace {

// AddGroup stores the page number of a frame under this role, and the selection handler of the
// tree reads it back.
constexpr int FrameIndexRole = Qt::UserRole;

QFont Bold()
{
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace

TRootOptionFrame::TRootOptionFrame()
    : oTree(new QTreeWidget), oTitle(new QLabel), oFrames(new QStackedWidget), oDescription(new QLabel),
      oColumn(new QVBoxLayout)
{
    oTree->setObjectName("RuleKinds");
    oTree->setAccessibleName(tr("Kind of rule"));
    oTree->setHeaderHidden(true);
    oTree->setRootIsDecorated(false);
    oTree->setItemsExpandable(false);
    oTree->header()->setStretchLastSection(false);
    oTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    oTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    oTree->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    oTree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(oTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* fItem) {
        // An entry with children is a group header and has no page.
        if (fItem->childCount() > 0)
            return;
        // Only the frame in sight decides the height.
        oFrames->currentWidget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        oFrames->setCurrentIndex(fItem->data(0, FrameIndexRole).toInt());
        oFrames->currentWidget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // Called after the switch, because the title and the description come from the page now
        // current.
        Changed();
    });

    oTitle->setFont(Bold());
    oDescription->setObjectName("LBDesc");
    oDescription->setTextFormat(Qt::PlainText);
    oDescription->setWordWrap(true);
    oDescription->setFrameShape(QFrame::StyledPanel);
    oDescription->setMargin(6);
    // A long description has to wrap within the width there is, rather than widen the window.
    oDescription->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QAction* save = AddCommand(this, {"Butsave", tr("Save to actions list"), "list-add"}, [this] { SaveEvent(); });

    // A column of its own, so that AddToEveryFrame can append below the stack but above the
    // stretch and the description.
    oColumn->addWidget(oTitle);
    oColumn->addWidget(oFrames);
    auto* right = new QVBoxLayout;
    right->addLayout(oColumn);
    right->addStretch(1);
    right->addWidget(oDescription);
    right->addWidget(CommandButton(save), 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(oTree);
    layout->addLayout(right, 1);
}

void TRootOptionFrame::AddGroup(const QString& fHeader, const QList<std::pair<QString, TDataInputRootFrame*>>& fFrames)
{
    auto* header = new QTreeWidgetItem(oTree, {fHeader});
    header->setFont(0, Bold());
    // Without the selectable flag the header is a plain caption that the user cannot choose.
    header->setFlags(Qt::ItemIsEnabled);
    for (const auto& [caption, frame] : fFrames) {
        frame->CB_Event = [this] { Changed(); };
        // Frames start with an ignored height; the selection handler gives the current one its
        // say.
        frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        (new QTreeWidgetItem(header, {caption}))->setData(0, FrameIndexRole, oFrames->addWidget(frame));
    }
    header->setExpanded(true);
    // The first group selects its first entry. That runs Changed at once, so whatever an override
    // of Changed uses must exist before AddGroup is called.
    if (!oTree->currentItem())
        oTree->setCurrentItem(header->child(0));
}

void TRootOptionFrame::AddToEveryFrame(TParameterFrame* fFrame)
{
    fFrame->CB_Event = [this] { Changed(); };
    oColumn->addSpacing(12);
    oColumn->addWidget(fFrame);
}

const TDataInputRootFrame& TRootOptionFrame::Shown() const
{
    // The cast holds because AddGroup is what fills the stack and takes only TDataInputRootFrame.
    // At least one group must have been added.
    return *static_cast<const TDataInputRootFrame*>(oFrames->currentWidget());
}

QString TRootOptionFrame::CollectParameters() const
{
    return Shown().Parameters();
}

QString TRootOptionFrame::CollectRuleDescription() const
{
    // One line for storing or listing: empty parts are dropped, so no " > " is left dangling. The
    // label in Changed has a line for each part instead.
    QStringList lines = Description();
    lines.removeAll(QString());
    return lines.join(" > ");
}

QStringList TRootOptionFrame::Description() const
{
    return Shown().Description();
}

void TRootOptionFrame::Changed()
{
    oTitle->setText(Shown().Title());
    oDescription->setText(Description().join('\n'));
    if (ChangeEvent)
        ChangeEvent();
}

TOptionFrame::TOptionFrame()
{
    AddGroup(tr("SEARCH & REPLACE"), {{tr("From text"), new TSearchTextFrame},
                                      {tr("From delimiters"), new TSplitFrame},
                                      {tr("From position"), new TPositionTextFrame}});
    AddGroup(tr("INSERT"), {{tr("From text"), new TAddTextFrame}, {tr("From clipboard"), new TClipboardFrame}});
    AddGroup(tr("BLANK SPACES"), {{tr("Add"), new TAddSpaceFrame}, {tr("Delete"), new TDelSpaceFrame}});
    AddGroup(tr("FUNCTIONS/FORMULAS"), {{tr("Funtions"), new TFunctionsRootFrame}});
}

// The transfer frame is created in the initializer and added before the groups, since the first
// AddGroup already reaches the Changed and Description below, which use it.
TOptionFrame2Col::TOptionFrame2Col() : oTransfer(new TTextProc2ColFrame)
{
    AddToEveryFrame(oTransfer);
    AddGroup(tr("COLUMNS"), {{tr("Copy or swap"), new TSwapFrame}});
    AddGroup(tr("SEARCH"), {{tr("From text"), new TSearchRootFrame},
                            {tr("From delimiters"), new TSplitRootFrame},
                            {tr("From position"), new TPositionTexRootFrame}});
}

QString TOptionFrame2Col::TransferParameters() const
{
    return oTransfer->Parameters();
}

bool TOptionFrame2Col::IsSWap() const
{
    // Decided by the first field of the shown rule, so it follows the choice in TSwapFrame without
    // a flag to maintain.
    return TRuleFields(CollectParameters()).Action(0) == estrSwap;
}

QStringList TOptionFrame2Col::Description() const
{
    // A swap takes no transfer settings. The empty string that stands in for them is removed again
    // by CollectRuleDescription.
    return TRootOptionFrame::Description() << (IsSWap() ? QString() : oTransfer->Explaination());
}

void TOptionFrame2Col::Changed()
{
    // Set on each change, so the transfer controls open again as soon as another rule or "Copy" is
    // chosen.
    oTransfer->setEnabled(!IsSWap());
    TRootOptionFrame::Changed();
}

} // namespace quorlin
