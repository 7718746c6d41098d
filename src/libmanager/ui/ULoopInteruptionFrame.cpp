/*
 * Shows the title and progress of a long operation and lets the user ask for its end. Init puts
 * the strip into its busy state, SetCounterText and Display report progress, and Kill brings it
 * back to rest. Each report also handles pending events, which is how a click on Cancel gets
 * through while the work keeps the thread busy. Cancel interrupts nothing by itself: it raises the
 * owner's flag and calls the callback, so the running work has to look at the flag.
 */
#include "libmanager/ui/ULoopInteruptionFrame.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMyText.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/widgets/UBusyGuard.h"
#include "platform/widgets/USkins.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace quorlin {

TLoopInteruptionFrame::TLoopInteruptionFrame(QWidget* fParent)
    : QFrame(fParent), LbTitle(new QLabel), LBstatus(new QLabel), ButtCancel(new QPushButton)
{
    setObjectName("LoopInteruptionFrame");
    setFrameShape(QFrame::StyledPanel);
    LbTitle->setObjectName("LbTitle");
    QFont bold = LbTitle->font();
    bold.setBold(true);
    LbTitle->setFont(bold);
    LbTitle->setTextFormat(Qt::PlainText);
    LBstatus->setObjectName("LBstatus");
    LBstatus->setTextFormat(Qt::RichText);
    LBstatus->setMinimumWidth(200);
    // The layout ignores the width of the text, so a long file name is cut off at the edge instead
    // of widening the window.
    LBstatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ButtCancel->setObjectName("ButtCancel");
    ButtCancel->setIcon(ThemeIcon("process-stop"));
    AllowWhileBusy(*ButtCancel);
    connect(ButtCancel, &QPushButton::clicked, this, &TLoopInteruptionFrame::Cancel);

    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(LbTitle);
    text->addWidget(LBstatus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addLayout(text, 1);
    layout->addWidget(ButtCancel, 0, Qt::AlignVCenter);
    // The null event fills in the button's captions for the first time; Kill then supplies the
    // title and the status line.
    changeEvent(nullptr);
    Kill();
}

void TLoopInteruptionFrame::changeEvent(QEvent* fEvent)
{
    if (fEvent)
        QFrame::changeEvent(fEvent);
    if (!fEvent || fEvent->type() == QEvent::LanguageChange) {
        ButtCancel->setText(TDMTrans::strgsCancel());
        ButtCancel->setToolTip(tr("Click to cancel a process"));
        ButtCancel->setAccessibleName(TDMTrans::strgsCancel());
        // During an operation the title and counter stay as they are, because the idle texts would
        // hide its progress and disable Cancel.
        if (fEvent && !TLongOperation::IsRunning())
            ShowIdle();
    }
    if (fEvent && fEvent->type() == QEvent::PaletteChange)
        ShowCounter(oPlainCounter); // its first word takes the link colour
}

void TLoopInteruptionFrame::Init(const QString& fCaption, std::function<void()> fOnCancel)
{
    // The stop flag is not touched here, so one that is still raised from an earlier run stays
    // raised.
    SetTitle(fCaption);
    DoSomething = std::move(fOnCancel);
    SetWaitCursor(true);
    SetCounterText(TDMTrans::strgsPatience() + "... " + TDMTrans::strgsscandir());
    repaint();
}

void TLoopInteruptionFrame::SetTitle(const QString& fText)
{
    LbTitle->setText(fText);
}

QString TLoopInteruptionFrame::Title() const
{
    return LbTitle->text();
}

void TLoopInteruptionFrame::SetCounterText(const QString& fText)
{
    ButtCancel->setEnabled(true); // a process reports: it may be cancelled
    ShowCounter(fText);
    PumpEvents();
}

void TLoopInteruptionFrame::ShowCounter(const QString& fText)
{
    oPlainCounter = fText;
    const auto [first, rest] = SplitAtFirst(fText, " ", false);
    // All three values go in with one call of arg, so a "%2" inside a file name is not taken for a
    // placeholder. Both parts are escaped because the label reads its text as HTML.
    LBstatus->setText(QString(R"(<font color="%1"><b>%2 </b></font>%3)")
                          .arg(palette().color(QPalette::Link).name(), first.toHtmlEscaped(), rest.toHtmlEscaped()));
}

void TLoopInteruptionFrame::Display(const QString& fText, qint64 fNumber)
{
    SetCounterText('(' + QString::number(fNumber) + ") " + fText);
}

void TLoopInteruptionFrame::Kill()
{
    ShowIdle();
    PumpEvents();
}

void TLoopInteruptionFrame::ShowIdle()
{
    SetTitle(tr("Status panel"));
    ShowCounter(tr("No process pending"));
    ButtCancel->setEnabled(false);
    SetWaitCursor(false);
}

void TLoopInteruptionFrame::Cancel()
{
    // The flag is raised before events are handled and before the callback runs, so both already
    // find the operation stopped.
    if (ToStopPtr)
        *ToStopPtr = true;
    PumpEvents();
    // A copy is called, because the callback may start another operation, and Init would replace
    // DoSomething while it is still running.
    if (const auto callback = DoSomething)
        callback();
    Kill();
}

void TLoopInteruptionFrame::SetWaitCursor(bool fOn)
{
    // Qt stacks override cursors, so one is pushed or popped only when the state changes. Two
    // calls of Init followed by one Kill therefore leave no busy cursor behind.
    if (std::exchange(oCursorIsSet, fOn) != fOn)
        fOn ? QApplication::setOverrideCursor(Qt::BusyCursor) : QApplication::restoreOverrideCursor();
}

} // namespace quorlin
