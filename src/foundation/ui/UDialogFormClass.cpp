/*
 * Builds and runs the modal dialogs. The constructor puts a body above a row of buttons, and
 * AddButton ties each button to the result it gives. On exec the dialog gets its name and its
 * arrow pointer, then QDialog takes over and showEvent hands out the keyboard letters. Accepting
 * passes through Proceed, which a subclass overrides to check its input and may refuse.
 */
#include "foundation/ui/UDialogFormClass.h"

#include "foundation/UDMTrans.h"
#include "foundation/ui/ULockWindowSaverClass.h"
#include "platform/desktop/ULanguage.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/widgets/UBusyGuard.h"
#include "platform/widgets/UKeyboardLetters.h"

#include <QDialogButtonBox>
#include <QScreen>
#include <QStyle>

namespace quorlin {

// An owner deep inside a window stands for that whole window. Without an owner, the active modal
// dialog goes before the active window, and with neither the result is null.
QWidget* PopupParent(QWidget* fOwner)
{
    if (fOwner)
        return fOwner->window();
    QWidget* front =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    // The progress window may be destroyed before a dialog that was opened over it, and would take that along.
    return front && front->inherits("quorlin::TLoopInteruptionForm") ? front->parentWidget() : front;
}

TDialogForm::TDialogForm(QWidget* fOwner, const QString& fCaption)
    : QDialog(PopupParent(fOwner)), oBody(new QVBoxLayout), oButtonRow(new QHBoxLayout), oButtons(new QDialogButtonBox)
{
    setWindowTitle(fCaption.isEmpty() ? QCoreApplication::applicationName() : fCaption);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oBody, 1);
    layout->addSpacing(4);
    layout->addLayout(oButtonRow);
    oButtonRow->addWidget(oButtons, 1);
    // A hidden dialog is left alone, as showEvent gives the letters anew each time.
    OnLanguageChange(this, [this] {
        if (isVisible())
            RetranslateKeyboardLetters(*this, RowButtons());
    });
}

// The buttons of the box come first, then the push buttons put directly into the row. The box
// itself, a check box or a nested layout fails the cast and is passed over.
QList<QAbstractButton*> TDialogForm::RowButtons() const
{
    QList<QAbstractButton*> row = oButtons->buttons();
    for (int i = 0; i < oButtonRow->count(); ++i) {
        if (auto* button = qobject_cast<QPushButton*>(oButtonRow->itemAt(i)->widget()))
            row.append(button);
    }
    return row;
}

void TDialogForm::showEvent(QShowEvent* fEvent)
{
    // QDialog centres the window here, so the widening below has to come after it.
    QDialog::showEvent(fEvent);
    GiveKeyboardLetters(*this, RowButtons());
    QFont title = font();
    title.setBold(true);
    // With a title bar of 24 pixels and a title of 400, wanted is 6 * 24 + 400 = 544. A dialog 480
    // wide then grows by 64 and moves 32 to the left.
    const int decorations = 6 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int wanted = QFontMetrics(title).horizontalAdvance(windowTitle()) + decorations;
    const int room = screen() ? screen()->availableGeometry().width() : wanted;
    if (const int growth = std::min(wanted, room) - width(); growth > 0) {
        move(x() - growth / 2, y()); // where it was centred, it stays so
        resize(width() + growth, height());
    }
}

int TDialogForm::exec()
{
    // A class without a name of its own takes it from its type: "quorlin::TListForm" gives
    // "ListForm".
    if (objectName().isEmpty())
        setObjectName(QString(metaObject()->className()).section("::T", -1));
    HoldOffWhileBusy(*this, TLongOperation::Depth());
    // The operation that asks may have set the hourglass.
    const TLockWindowSaver arrow(nullptr,
                                 QApplication::overrideCursor() ? std::optional(Qt::ArrowCursor) : std::nullopt);

    // The buttons were made first, but the keyboard reaches them last.
    QWidget* last = previousInFocusChain();
    for (QAbstractButton* button : oButtons->buttons()) {
        if (last != button && !oButtons->isAncestorOf(last))
            setTabOrder(std::exchange(last, button), button);
    }
    return QDialog::exec();
}

QSize TDialogForm::sizeHint() const
{
    // Title bars set the caption in bold, between the window's icon and three buttons, each about as wide as two
    // lines of text are high.
    QFont caption = font();
    caption.setBold(true);
    const QFontMetrics metrics(caption);
    // Only the width is raised. A caption of 300 pixels in a font 20 high asks for 300 + 8 * 20 =
    // 460.
    const int titleRoom = metrics.horizontalAdvance(windowTitle()) + 8 * metrics.height();
    return QDialog::sizeHint().expandedTo({titleRoom, 0});
}

void TDialogForm::accept()
{
    if (Proceed())
        done(mrYes);
}

QPushButton* TDialogForm::AddButton(const QString& fName, const QString& fCaption, TModalResult fResult)
{
    // The role settles where the box places the button; what a click does is set by the
    // connections below. A result that is not listed, such as mrNo, is placed like an accepting
    // one.
    const QHash<TModalResult, QDialogButtonBox::ButtonRole> roles{{mrYes, QDialogButtonBox::AcceptRole},
                                                                  {mrOk, QDialogButtonBox::AcceptRole},
                                                                  {mrCancel, QDialogButtonBox::RejectRole},
                                                                  {mrNone, QDialogButtonBox::ResetRole}};
    QPushButton* button = oButtons->addButton(fCaption, roles.value(fResult, QDialogButtonBox::AcceptRole));
    button->setObjectName(fName);
    button->setDefault(fResult == mrYes || fResult == mrOk);
    // Only mrYes goes through accept, and so through Proceed. Results such as mrOk and mrNo close
    // the dialog at once, without that check.
    if (fResult == mrYes)
        connect(button, &QPushButton::clicked, this, &QDialog::accept);
    else if (fResult == mrCancel)
        connect(button, &QPushButton::clicked, this, &QDialog::reject);
    else if (fResult != mrNone)
        connect(button, &QPushButton::clicked, this, [this, fResult] { done(fResult); });
    return button;
}

QPushButton* TDialogForm::AddProceedAndCancel()
{
    QPushButton* proceed = AddButton("ButtYes", TDMTrans::strgsProceed(), mrYes);
    AddButton("ButtCancel", TDMTrans::strgsCancel(), mrCancel);
    return proceed;
}

} // namespace quorlin
