#include "foundation/ui/UMessageBoxes.h"

#include "foundation/UDMTrans.h"
#include "foundation/ui/UDialogFormClass.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace quorlin {

namespace {

std::pair<QMessageBox::Icon, QString> IconAndTitle(TMessageKind fKind)
{
    switch (fKind) {
    case TMessageKind::Warning:
        return {QMessageBox::Warning, TDMTrans::strgsWarning()};
    case TMessageKind::Error:
        return {QMessageBox::Critical, TDMTrans::strgsError()};
    case TMessageKind::Question:
        return {QMessageBox::Question, TDMTrans::strgsConfirm()};
    case TMessageKind::Information:
        break;
    }
    return {QMessageBox::Information, TDMTrans::strgsInformation()};
}

/// A text taller than most of the screen, such as a list of hundreds of folders, scrolls inside the box, which would
/// otherwise run off the screen with its buttons.
void ScrollLongText(QMessageBox& fBox)
{
    auto* grid = qobject_cast<QGridLayout*>(fBox.layout());
    auto* label = fBox.findChild<QLabel*>("qt_msgbox_label");
    const int room = fBox.screen()->availableSize().height() * 3 / 5;
    if (!grid || !label || label->sizeHint().height() <= room)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* scroller = new QScrollArea;
    scroller->setObjectName("MessageScroller");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(label);
    scroller->setFixedSize(label->sizeHint().width() + scroller->verticalScrollBar()->sizeHint().width(), room);
    grid->addWidget(scroller, row, column, rows, columns);
}

/// A short text makes a box narrower than its title, which the window manager then cuts ("I…" for "Information").
void MakeRoomForTitle(QMessageBox& fBox)
{
    auto* grid = qobject_cast<QGridLayout*>(fBox.layout());
    if (!grid)
        return;
    QFont bold = fBox.font();
    bold.setBold(true);
    // The frame's own icon and buttons stand beside the title.
    constexpr int frameControls = 120;
    const int width = QFontMetrics(bold).horizontalAdvance(fBox.windowTitle()) + frameControls;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

TModalResult PresentMessageBox(TMessageKind fKind, const QString& fText)
{
    const bool isQuestion = fKind == TMessageKind::Question;
    const auto [icon, title] = IconAndTitle(fKind);

    QMessageBox box(icon, title, fText, isQuestion ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    PopupParent(nullptr));
    box.setObjectName("MessageBox");
    box.setTextFormat(Qt::PlainText);
    // A file name or a reason in a message is often what the user must copy elsewhere.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setDefaultButton(isQuestion ? QMessageBox::No : QMessageBox::Ok);
    ScrollLongText(box);
    MakeRoomForTitle(box);

    // The operation that asks may have set the hourglass.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto restoreCursor = qScopeGuard(&QApplication::restoreOverrideCursor);
    const int answer = box.exec();
    if (!isQuestion)
        return mrOk;
    return answer == QMessageBox::Yes ? mrYes : mrNo;
}

} // namespace quorlin
