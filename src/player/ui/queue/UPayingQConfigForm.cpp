/*
 * Edits two line layouts, one tab for classical music and one for other styles, each as three
 * lists and three check boxes. The fields travel between the lists as items that carry their tag,
 * so the lists themselves are the working state. The records passed in are not changed: the caller
 * fetches the result with GetControls, which reads the rows back in their order.
 */
#include "player/ui/queue/UPayingQConfigForm.h"

#include "foundation/UDMTransQuorlin.h"
#include "foundation/ui/UCommands.h"
#include "player/queue/UQueueLines.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

namespace quorlin {

namespace {

QListWidget* FieldList(const char* fName, const QList<TEnumTags>& fFields)
{
    auto* list = new QListWidget;
    list->setObjectName(fName);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    // Makes a drop take the item out of its old list; a copy would leave the field in both.
    list->setDefaultDropAction(Qt::MoveAction);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // The caption is for the eye; the tag under UserRole is what LineOf reads back.
    for (const TEnumTags field : fFields)
        (new QListWidgetItem(TagCaption(field), list))->setData(Qt::UserRole, field);
    return list;
}

QString LineOf(const QListWidget& fList)
{
    QList<TEnumTags> fields;
    for (int row = 0; row < fList.count(); ++row)
        fields.append(static_cast<TEnumTags>(fList.item(row)->data(Qt::UserRole).toInt()));
    return LineOfFields(fields);
}

// With A, B, C and D on offer, B on the first line and D on the second, A and C remain, in the
// order offered. A used field that is not on offer changes nothing here and still shows in its
// line.
QList<TEnumTags> UnusedFields(const TLineRecord& fRecord)
{
    QList<TEnumTags> fields = OfferedLineFields();
    for (const TEnumTags used : LineFields(fRecord.Line1) + LineFields(fRecord.Line2))
        fields.removeAll(used);
    return fields;
}

QCheckBox* CheckBox(const char* fName, const QString& fCaption, bool fChecked)
{
    auto* box = new QCheckBox(fCaption);
    box->setObjectName(fName);
    box->setChecked(fChecked);
    return box;
}

// With no current row, takeItem returns null and nothing happens. Otherwise it gives up ownership
// of the item, and addItem hands that to the other list, at its end.
void MoveCurrent(QListWidget& fFrom, QListWidget& fTo)
{
    if (QListWidgetItem* item = fFrom.takeItem(fFrom.currentRow()))
        fTo.addItem(item);
}

} // namespace

TQLinesFrame::TQLinesFrame(const TLineRecord& fRecord)
    : oAvailable(FieldList("LAvailable", UnusedFields(fRecord))), oTop(FieldList("LTop", LineFields(fRecord.Line1))),
      oBottom(FieldList("LBottom", LineFields(fRecord.Line2))),
      oTrackNumber(CheckBox("ChkTrackNumber", tr("Show CD track number"), fRecord.TrackNumber)),
      oRating(CheckBox("ChkRating", tr("Show rating"), fRecord.Rating)),
      oThumbnail(CheckBox("ChkThumbnail", tr("Show thumbnails"), fRecord.Thumbnail))
{
    auto* layout = new QGridLayout(this);
    // The caption goes in the given row and the list in the next. The available fields thus span
    // rows 1 to 3, beside the first line in row 1 and the second in row 3.
    const auto addList = [&](QListWidget* fList, const QString& fCaption, int fRow, int fColumn, int fRowSpan) {
        fList->setAccessibleName(fCaption);
        layout->addWidget(new QLabel(fCaption), fRow, fColumn);
        layout->addWidget(fList, fRow + 1, fColumn, fRowSpan, 1);
        layout->setRowStretch(fRow + 1, 1);
    };
    addList(oAvailable, tr("Available fields"), 0, 0, 3);
    layout->addLayout(MoveButtons(oTop), 1, 1);
    addList(oTop, tr("First line"), 0, 2, 1);
    layout->addLayout(MoveButtons(oBottom), 3, 1);
    addList(oBottom, tr("Second line"), 2, 2, 1);
    // The row count grows with each box added, so they land in rows 4, 5 and 6.
    for (QCheckBox* box : {oTrackNumber, oRating, oThumbnail})
        layout->addWidget(box, layout->rowCount(), 0, 1, 3);
}

QLayout* TQLinesFrame::MoveButtons(QListWidget* fLine)
{
    auto* buttons = new QVBoxLayout;
    // The handlers run long after this call has returned, so they capture the list pointers by
    // value.
    const auto add = [&](const TCommand& fCommand, QListWidget* fFrom, QListWidget* fTo) {
        buttons->addWidget(
            CommandButton(AddCommand(this, fCommand, [=] { MoveCurrent(*fFrom, *fTo); }), Qt::ToolButtonIconOnly));
    };
    add({"acAddTo" + fLine->objectName(), tr("Add to this line"), "go-next"}, oAvailable, fLine);
    add({"acRemoveFrom" + fLine->objectName(), tr("Remove from this line"), "go-previous"}, fLine, oAvailable);
    return buttons;
}

TLineRecord TQLinesFrame::GetControls() const
{
    return {oTrackNumber->isChecked(), oRating->isChecked(), oThumbnail->isChecked(), LineOf(*oTop), LineOf(*oBottom)};
}

TPayingQConfigForm::TPayingQConfigForm(QWidget* fOwner, const TLinesRecord& fRecords, TEnumflavor fFlavor)
    : TDialogForm(fOwner, tr("Playing queue configuration")), oClassical(new TQLinesFrame(fRecords[ecdclassical])),
      oOther(new TQLinesFrame(fRecords[ecdjazz]))
{
    auto* tabs = new QTabWidget;
    tabs->addTab(oClassical, TDMTransQuorlin::strgsClassical());
    tabs->addTab(oOther, tr("Other styles"));
    // The flavor serves directly as the tab index, so the tabs must be added in the order of its
    // values.
    tabs->setCurrentIndex(fFlavor);
    Body().addWidget(new QLabel(tr("Drag the fields into the lines, in the order in which they are to appear.")));
    Body().addWidget(tabs);
    AddProceedAndCancel();
    resize(560, 460);
}

} // namespace quorlin
