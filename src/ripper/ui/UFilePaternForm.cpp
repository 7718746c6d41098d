/*
 * Lets the user edit a file-name pattern as readable captions while a read-only field shows the
 * same pattern in symbols. The edit field is the only store: rows of the predefined patterns
 * replace its text, entries of the two lists are added at its end, and GetSymbol translates
 * whatever stands there. Mouse clicks reach the field through signals, drags through an event
 * filter installed on it.
 */
#include "ripper/ui/UFilePaternForm.h"

#include "foundation/UDMTrans.h"
#include "ripper/USymbolsClass.h"

#include <QDropEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>

namespace quorlin {

namespace {

using TPatterns = TFilePatternCalculator;

// Must follow the header labels in CreateAvailablePage. The edit field takes its text from
// ColCaption, because it holds captions; ColPattern has the symbols.
enum { ColPattern, ColCaption, ColApplication };

} // namespace

TFilePaternForm::TFilePaternForm(QWidget* fOwner, const QString& fPattern)
    : TDialogForm(fOwner, tr("Changing audio file pattern")), EdSelection(new QLineEdit)
{
    setObjectName("FilePaternForm");
    auto* symbols = new QLineEdit;
    symbols->setObjectName("EDSymbol");
    symbols->setReadOnly(true);
    EdSelection->setObjectName("EdSelection");
    EdSelection->setToolTip(tr("Double-click on a line to select ") + '\n' +
                            tr("or Drag and drop from the list below"));
    EdSelection->installEventFilter(this);
    // Connected before the first text is set, so that the symbols field is filled from the start
    // and not only after an edit.
    connect(EdSelection, &QLineEdit::textChanged, this, [this, symbols] { symbols->setText(GetSymbol()); });
    EdSelection->setText(TPatterns::FromSymbolToText(fPattern));

    auto* fields = new QFormLayout;
    fields->addRow(tr("Pattern:"), EdSelection);
    fields->addRow(tr("Symbols"), symbols);
    auto* pages = new QTabWidget;
    pages->addTab(CreateAvailablePage(), tr("Available patterns"));
    pages->addTab(CreateCustomPage(), tr("Make your own"));
    Body().addLayout(fields);
    Body().addWidget(pages);
    AddButton("ButtYes", tr("Save"), mrYes);
    AddButton("ButtCancel", TDMTrans::strgsCancel(), mrCancel);
    resize(1100, 420);
}

// Translated anew at each call, so the result follows edits made by hand. In English, "(Track
// number)Title or name" gives "(%N)%T"; text that matches no caption is kept as it is.
QString TFilePaternForm::GetSymbol() const
{
    return TPatterns::FromTextToSymbol(EdSelection->text());
}

QWidget* TFilePaternForm::CreateAvailablePage()
{
    auto* grid = new QTreeWidget;
    grid->setObjectName("Grid");
    grid->setAccessibleName(tr("Available patterns"));
    grid->setHeaderLabels({tr("Symbols"), tr("Pattern"), tr("Possible application")});
    grid->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->setRootIsDecorated(false);
    grid->setDragDropMode(QAbstractItemView::DragOnly);
    grid->setToolTip(tr("Double-click on a line to select ") + '\n' +
                     tr("or drag and drop it into the field \"Pattern\""));
    for (const auto& [pattern, description] : TPatterns::PredefinedPatterns())
        new QTreeWidgetItem(grid, {pattern, TPatterns::FromSymbolToText(pattern), description});
    connect(grid, &QTreeWidget::itemSelectionChanged, this,
            [this, grid] { EdSelection->setText(grid->currentItem()->text(ColCaption)); });
    // Sets the text again because a double-click on a row that is already selected changes no
    // selection, while the field may have been edited since. Unlike a single click, it also closes
    // the dialog.
    connect(grid, &QTreeWidget::itemDoubleClicked, this, [this](const QTreeWidgetItem* fRow) {
        EdSelection->setText(fRow->text(ColCaption));
        accept();
    });
    return grid;
}

// Both lists of the custom page come from here, so they act alike: a double-click adds the entry
// at the end of the field, wherever its cursor stands.
QWidget* TFilePaternForm::CreateList(const char* fName, const QString& fCaption, const QStringList& fItems)
{
    auto* list = new QListWidget;
    list->setObjectName(fName);
    list->setAccessibleName(fCaption);
    list->addItems(fItems);
    list->setCurrentRow(0);
    list->setDragDropMode(QAbstractItemView::DragOnly);
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* fItem) { EdSelection->setText(EdSelection->text() + fItem->text()); });
    auto* group = new QGroupBox(fCaption);
    (new QVBoxLayout(group))->addWidget(list);
    return group;
}

QWidget* TFilePaternForm::CreateCustomPage()
{
    auto* advice =
        new QLabel(tr("For advanced users ONLY:") + '\n' + tr("Drag and drop from the lists") + ' ' +
                   tr("\"Items\" or \"Delimiters\" onto the field \"Pattern\"") + ' ' +
                   tr("or double-click a line inside the lists") + ' ' + tr("to add a text at the end of the field"));
    advice->setWordWrap(true);
    auto* clear = new QPushButton(tr("Clear selected text in the pattern"));
    clear->setObjectName("buttclearPattern");
    clear->setFocusPolicy(Qt::NoFocus); // or the field would lose its selection
    // Inserting an empty text replaces the selection with nothing; without a selection the pattern
    // stays as it is.
    connect(clear, &QPushButton::clicked, this, [this] { EdSelection->insert({}); });
    auto* howTo = new QGroupBox(tr("How to"));
    auto* column = new QVBoxLayout(howTo);
    column->addWidget(advice, 1, Qt::AlignTop);
    column->addWidget(clear);

    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->addWidget(CreateList("Lsymbols", tr("Items"), TPatterns::LCaptions()), 1);
    row->addWidget(CreateList("LDelimiters", tr("Delimiters"), TPatterns::ShowDelimiters()), 1);
    row->addWidget(howTo, 2);
    return page;
}

bool TFilePaternForm::eventFilter(QObject* fWatched, QEvent* fEvent)
{
    // The cast fits drag-enter, drag-move and drop events, since the first two derive from
    // QDropEvent. All of them have to be accepted here, because a line edit takes dragged text but
    // not the item data of a list or tree.
    auto* drag = dynamic_cast<QDropEvent*>(fEvent);
    const auto* view = drag ? qobject_cast<QAbstractItemView*>(drag->source()) : nullptr;
    // The source is null for a drag from another program, and a view outside this dialog is no
    // descendant; both go the usual way.
    if (!view || !isAncestorOf(view))
        return TDialogForm::eventFilter(fWatched, fEvent);

    // A copy leaves the dragged row in its list.
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (fEvent->type() == QEvent::Drop) {
        // The press that began the drag made its row the current one. A row of the tree replaces
        // the whole pattern, while a list entry goes to the end and not to the place of the drop:
        // "(" and "Track number" give "(Track number".
        const QModelIndex dragged = view->currentIndex();
        EdSelection->setText(qobject_cast<const QTreeWidget*>(view)
                                 ? dragged.siblingAtColumn(ColCaption).data().toString()
                                 : EdSelection->text() + dragged.data().toString());
    }
    return true;
}

} // namespace quorlin
