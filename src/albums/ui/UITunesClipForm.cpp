/*
 * Lets the user assign tags to the columns of a track list taken from the clipboard. The clipboard
 * is read once, on construction, into oPasted, which holds the rows as well as the mapping of
 * columns to tags. A header click, a double click, Space or a drop changes that mapping, and
 * ShowMapping then redraws headers, free tags and notice from it. Proceed checks the mapping and
 * hands the album to the source, while done saves the mapping whatever the result.
 */
#include "albums/ui/UITunesClipForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyText.h"

#include <QClipboard>
#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>

namespace quorlin {

TITunesClipForm::TITunesClipForm(QWidget* fOwner, TItunesSearchClass& fSource)
    : TDialogForm(fOwner, tr("Copy from clipboard")), oSource(fSource), oPasted(QApplication::clipboard()->text()),
      oTagList(new QListWidget), oGrid(new QTableWidget), oNotice(new QLabel)
{
    oTagList->setObjectName("TagList");
    oTagList->setAccessibleName(tr("Tag names"));
    oTagList->setToolTip(tr("Drag and Drop tag names to column's header"));
    oTagList->setDragDropMode(QAbstractItemView::DragOnly);
    oTagList->setFixedWidth(210);
    oTagList->setSpacing(2);
    oGrid->setObjectName("Grid");
    oGrid->setAccessibleName(windowTitle());
    oGrid->setToolTip(tr("Click on a column header to remove the column name-Except \"Track#\""));
    oGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    oGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    oGrid->setTabKeyNavigation(false);
    oGrid->setWordWrap(false);
    oGrid->verticalHeader()->hide();
    oGrid->horizontalHeader()->setHighlightSections(false);
    // The grid itself takes no drops, so those on its header and its cells alike come up to here.
    oGrid->setAcceptDrops(false);
    setAcceptDrops(true);
    oNotice->setObjectName("Notice");
    oNotice->setWordWrap(true);

    auto* layout = new QGridLayout;
    layout->addWidget(new QLabel(tr("Tag names")), 0, 0, Qt::AlignBottom);
    layout->addWidget(oNotice, 0, 1);
    layout->addWidget(oTagList, 1, 0);
    layout->addWidget(oGrid, 1, 1);
    Body().addLayout(layout);
    AddProceedAndCancel();

    // A click on column 0 does not change its caption, because ShowMapping gives that column the
    // track number without asking the mapping.
    connect(oGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int fColumn) {
        oPasted.Map(fColumn, std::nullopt);
        ShowMapping();
    });
    connect(oTagList, &QListWidget::doubleClicked, this, [this] { MapSelectedTag(oGrid->currentColumn()); });
    // The form filters its own events as well, since the drags over the grid arrive at the form.
    installEventFilter(this);
    oTagList->installEventFilter(this);

    oPasted.LoadMapping();
    // FillGrid has to precede ShowMapping, which loops over the grid's columns and widens them to
    // fit their captions.
    FillGrid();
    ShowMapping();
    resize(980, 520);
}

void TITunesClipForm::FillGrid()
{
    oGrid->setColumnCount(oPasted.ColumnCount());
    oGrid->setRowCount(static_cast<int>(oPasted.Rows().size()));
    for (int row = 0; row < oGrid->rowCount(); ++row) {
        for (int column = 0; const QString& text : oPasted.Rows()[row])
            oGrid->setItem(row, column++, new QTableWidgetItem(text));
    }
    oGrid->resizeColumnsToContents();
    // A column fitted to 20 pixels becomes 70 wide and one of 600 becomes 280. ShowMapping may
    // still go beyond 280 for a long caption.
    for (int column = 0; column < oGrid->columnCount(); ++column)
        oGrid->setColumnWidth(column, std::clamp(oGrid->columnWidth(column), 70, 280));
}

void TITunesClipForm::ShowMapping()
{
    bool anyMapped = false;
    for (int column = 0; column < oGrid->columnCount(); ++column) {
        const auto tag = column == 0 ? etTrackNumber : oPasted.TagOf(column);
        // Column 0 does not count, so the first instructions stay up until the user has mapped a
        // column of their own.
        anyMapped |= column > 0 && tag;
        oGrid->setHorizontalHeaderItem(column, new QTableWidgetItem(tag ? TagCaption(*tag) : "?"));
        oGrid->setColumnWidth(column,
                              std::max(oGrid->columnWidth(column), oGrid->horizontalHeader()->sectionSizeHint(column)));
    }
    oTagList->clear();
    // A mapped tag leaves the list and a removed one returns. As the rows are sorted by caption,
    // the tag itself travels in UserRole, where MapSelectedTag reads it.
    for (const TEnumTags tag : oPasted.FreeTags())
        (new QListWidgetItem(TagCaption(tag), oTagList))->setData(Qt::UserRole, static_cast<int>(tag));
    oTagList->sortItems();
    // Gives Space and the double click a tag to work with. An empty list has no current item, and
    // MapSelectedTag then does nothing.
    oTagList->setCurrentRow(0);

    if (oPasted.Rows().isEmpty())
        oNotice->setText(tr("The clipboard holds no text. Copy a track list in another program first."));
    else if (oPasted.IsTooLong())
        oNotice->setText(oPasted.TooLongText());
    else if (anyMapped)
        oNotice->setText(tr(
            "Drag and Drop tag names from the list on a column header to map a column to a tag type-Click on a column header to remove it"));
    else
        oNotice->setText(tr(
            "You have to map the tag names to the data\nDrag & Drop from the list on the left unto each column header to assign the right tag name to the column"));
}

void TITunesClipForm::MapSelectedTag(int fColumn)
{
    // A drop also takes its tag from the list's current item, not from the data of the drag.
    if (const QListWidgetItem* item = oTagList->currentItem()) {
        oPasted.Map(fColumn, static_cast<TEnumTags>(item->data(Qt::UserRole).toInt()));
        ShowMapping();
    }
}

bool TITunesClipForm::eventFilter(QObject* fReceiver, QEvent* fEvent)
{
    const QEvent::Type type = fEvent->type();
    if (fReceiver == oTagList && type == QEvent::KeyPress && static_cast<QKeyEvent*>(fEvent)->key() == Qt::Key_Space) {
        MapSelectedTag(oGrid->currentColumn());
        // The list must not handle the key itself after the tag has been mapped.
        return true;
    }
    if (fReceiver != this || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return TDialogForm::eventFilter(fReceiver, fEvent);

    // The enter and move events derive from QDropEvent, so one cast serves all three types.
    auto* drop = static_cast<QDropEvent*>(fEvent);
    const QPoint place = drop->position().toPoint();
    // Only the horizontal place counts, so header and cells give the same column. Mapping to the
    // viewport lets columnAt allow for scrolling. Beside the grid or its columns the result is -1.
    const int column =
        oGrid->geometry().contains(place) ? oGrid->columnAt(oGrid->viewport()->mapFrom(this, place).x()) : -1;
    drop->setDropAction(Qt::CopyAction);
    // The enter is accepted anywhere on the form, because Qt sends no moves to a widget that
    // refused it. Moves and drops need a column above 0, which keeps the track number in place.
    drop->setAccepted(drop->source() == oTagList && (type == QEvent::DragEnter || column > 0));
    if (type == QEvent::Drop && drop->isAccepted())
        MapSelectedTag(column);
    return true;
}

bool TITunesClipForm::Proceed()
{
    if (oPasted.Rows().isEmpty()) {
        // Without rows there is no album to hand over, so the dialog ends as cancelled and the
        // source stays untouched.
        reject();
        return false;
    }
    if (oPasted.IsTooLong()) {
        ShowWarningBox(oPasted.TooLongText());
        return false;
    }
    // Each unmapped column asks its own question, and one answer other than yes keeps the dialog
    // open. Users count from 1, so index 1 is shown as column 2.
    for (int column = 1; column < oPasted.ColumnCount(); ++column) {
        if (!oPasted.TagOf(column) &&
            AskQuestion(FormatText(tr("Column number %d is missing a header"), {QString::number(column + 1)}) + '\n' +
                        TDMTrans::strgsSure()) != mrYes)
            return false;
    }
    oSource.SetAlbum(oPasted.Album());
    return true;
}

void TITunesClipForm::done(int fResult)
{
    // This runs on cancelling too. A failed save is reported but does not keep the dialog open.
    if (!oPasted.SaveMapping())
        ShowWarningBox(TDMTrans::strgsCannotSaveSettings());
    TDialogForm::done(fResult);
}

} // namespace quorlin
