/*
 * Drives one shared progress window through static functions that work on the instance and the
 * stop flag. Display stores a text, shows it at most once per interval and pumps events; that is
 * how a click on Cancel arrives, and reject then sets the flag that GetStop and Step report.
 * TProgressScope pairs Init with Kill, or, inside another scope, with giving the window back.
 */
#include "foundation/ui/ULoopInteruptionForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMyText.h"
#include "foundation/ui/UDialogFormClass.h"

#include <QPointer>
#include <QWindow>

namespace quorlin {

namespace {

constexpr std::chrono::milliseconds StatusInterval{100};
constexpr int StatusWidth = 560;

// Becomes null by itself when the window is destroyed along with its parent, so it is tested
// before each use.
QPointer<TLoopInteruptionForm> instance;
bool toStop = false;

} // namespace

TLoopInteruptionForm::TLoopInteruptionForm(QWidget* fOwner)
    : QDialog(PopupParent(fOwner)), oStatus(new QLabel), oCancel(new QPushButton(TDMTrans::strgsCancel())),
      oText(TDMTrans::strgsPatience() + "... " + TDMTrans::strgsscandir())
{
    setObjectName("LoopInteruptionForm");
    oStatus->setObjectName("LBstatus");
    oStatus->setTextFormat(Qt::RichText);
    oStatus->setFixedSize(StatusWidth, 2 * fontMetrics().height());
    oCancel->setObjectName("ButtCancel");
    connect(oCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(oStatus);
    layout->addWidget(oCancel, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    oStatusTimer.setSingleShot(true);
    oStatusTimer.setTimerType(Qt::PreciseTimer);
    oStatusTimer.setInterval(StatusInterval);
    connect(&oStatusTimer, &QTimer::timeout, this, &TLoopInteruptionForm::ShowStatus);
    // Comes after the timer is set up, since it also starts it.
    ShowStatus();
}

void TLoopInteruptionForm::ShowStatus()
{
    // Null means that nothing new has come. The timer is then not restarted, and the next Display
    // shows its text at once.
    if (oText.isNull())
        return;
    const auto [first, rest] = SplitAtFirst(std::exchange(oText, {}), " ", false);
    // The middle of a long path says least.
    const QString word = fontMetrics().elidedText(first, Qt::ElideMiddle, StatusWidth * 3 / 4);
    // The word is measured in the plain font but drawn bold, hence a quarter more. If it measures
    // 100 with its blanks, 125 are set aside and the rest gets 435 of 560.
    const int room = StatusWidth - fontMetrics().horizontalAdvance(word + "  ") * 5 / 4;
    // The texts are shortened before they are escaped, so no entity is cut in half. All go into
    // one arg call, so a "%1" in a file name is not replaced.
    oStatus->setText(QString(R"(<font color="%1"><b>%2 </b></font>%3)")
                         .arg(palette().color(QPalette::Link).name(), word.toHtmlEscaped(),
                              fontMetrics().elidedText(rest, Qt::ElideMiddle, room).toHtmlEscaped()));
    oStatusTimer.start();
}

// Override cursors stack up, so a call that changes nothing must not set or restore one.
void TLoopInteruptionForm::SetWaitCursor(bool fOn)
{
    if (std::exchange(oCursorIsSet, fOn) != fOn)
        fOn ? QApplication::setOverrideCursor(Qt::BusyCursor) : QApplication::restoreOverrideCursor();
}

void TLoopInteruptionForm::reject()
{
    // Escape and the close box come here too, and must be as dead as the disabled button.
    if (!oCancel->isEnabled())
        return;
    // Set before the callback runs, so that the callback already sees the stop.
    toStop = true;
    // A copy is called, as the callback could replace the member while it runs.
    if (const auto callback = oDoSomething)
        callback();
    hide();
}

void TLoopInteruptionForm::Init(QWidget* fOwner, const QString& fCaption, std::function<void()> fOnCancel)
{
    if (!instance) {
        // Below a modal dialog, Cancel could not be clicked.
        QWidget* modal = QApplication::activeModalWidget();
        instance = new TLoopInteruptionForm(modal ? modal : fOwner);
        toStop = false;
    }
    instance->oDoSomething = std::move(fOnCancel);
    Show(fCaption);
}

void TLoopInteruptionForm::Kill()
{
    // The destructor does not restore the cursor, so it is done first.
    if (instance)
        instance->SetWaitCursor(false);
    delete instance;
    toStop = false;
}

void TLoopInteruptionForm::Display(const QString& fText)
{
    if (!instance)
        return;
    // ShowStatus skips a null text, so a null one becomes empty to clear the label.
    instance->oText = fText.isNull() ? QString("") : fText;
    // While the timer runs, only the newest text is kept. Of texts at 0, 30 and 60 ms, the first
    // shows at once, the third at 100 ms and the second never.
    if (!instance->oStatusTimer.isActive())
        instance->ShowStatus();
    PumpEvents();
}

void TLoopInteruptionForm::Display(const QString& fText, qint64 fNumber)
{
    // The number in brackets becomes the first word, and so the emphasised one.
    Display('(' + QString::number(fNumber) + ") " + fText);
}

void TLoopInteruptionForm::ChangeCaption(const QString& fCaption)
{
    if (!instance)
        return;
    instance->setWindowTitle(fCaption);
    PumpEvents();
}

void TLoopInteruptionForm::EnableButton(bool fEnabled)
{
    if (instance)
        instance->oCancel->setEnabled(fEnabled);
}

void TLoopInteruptionForm::Hide()
{
    if (!instance)
        return;
    instance->SetWaitCursor(false);
    instance->hide();
}

void TLoopInteruptionForm::Show(const QString& fCaption)
{
    if (!instance)
        return;
    if (!fCaption.isEmpty())
        instance->setWindowTitle(fCaption);
    instance->SetWaitCursor(true);
    instance->show();
    // The first item may take long, and the window must be on the screen by then.
    const QDeadlineTimer patience(100);
    // User input is held back, so Cancel cannot come in here. The events may still destroy the
    // window, so the instance is tested again in each round.
    do
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (instance && instance->isVisible() && !instance->windowHandle()->isExposed() && !patience.hasExpired());
}

bool TLoopInteruptionForm::GetStop()
{
    if (instance)
        PumpEvents();
    return toStop;
}

void TLoopInteruptionForm::SetStop(bool fStop)
{
    // Without a window a stop is dropped, so it cannot linger for a later operation.
    toStop = instance && fStop;
}

const bool* TLoopInteruptionForm::ToStopPtr()
{
    return &toStop;
}

TProgressScope::TProgressScope(QWidget* fOwner, const QString& fCaption, std::function<void()> fOnCancel)
    : oRestore(&TLoopInteruptionForm::Kill)
{
    if (instance) {
        // Copied before Init below replaces the callback and the caption.
        const auto outer = instance->oDoSomething;
        oRestore = [outer, caption = instance->windowTitle(), wasShown = instance->isVisible()] {
            if (!instance)
                return;
            instance->oDoSomething = outer;
            instance->setWindowTitle(caption);
            if (!wasShown)
                TLoopInteruptionForm::Hide();
        };
        // Cancel stops the outer operation too.
        fOnCancel = [outer, inner = std::move(fOnCancel)] {
            // The inner callback runs first, then the outer one.
            for (const auto& callback : {inner, outer}) {
                if (callback)
                    callback();
            }
        };
    }
    // Init leaves the stop flag of an existing window alone. After a Cancel, the loops of both
    // inner and outer scopes therefore end.
    TLoopInteruptionForm::Init(fOwner, fCaption, std::move(fOnCancel));
}

TProgressScope::~TProgressScope()
{
    oRestore();
}

bool TProgressScope::Step(const QString& fText, qint64 fNumber) const
{
    TLoopInteruptionForm::Display(fText, fNumber);
    // Display has just pumped events, so a Cancel clicked during this step already counts.
    return !toStop;
}

} // namespace quorlin
