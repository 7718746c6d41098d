/*
 * Swallows the events that could start work while a long operation runs, by means of one event
 * filter on the whole application. Windows and exempted objects carry a depth in a dynamic
 * property; IsHeldOff takes the nearest one up the chain of parents and compares it with the depth
 * of the running operation. The filter leaves windows without that property alone.
 */
#include "platform/widgets/UBusyGuard.h"

#include "platform/desktop/ULongOperationClass.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

namespace quorlin {

namespace {

constexpr const char* IdleDepthProperty = "quorlinIdleDepth";

bool StartsWork(const QObject& fReceiver, const QEvent& fEvent)
{
    // A list selects the row under a held button, even when it never saw the press.
    if (fEvent.type() == QEvent::MouseMove)
        return static_cast<const QMouseEvent&>(fEvent).buttons() != Qt::NoButton;
    // Where the wheel changes a value, it is as good as a command.
    if (fEvent.type() == QEvent::Wheel) {
        return qobject_cast<const QComboBox*>(&fReceiver) || qobject_cast<const QAbstractSpinBox*>(&fReceiver) ||
               qobject_cast<const QSlider*>(&fReceiver) || qobject_cast<const QTabBar*>(&fReceiver);
    }
    // Releases pass: the press before them may be what started the operation.
    constexpr QEvent::Type types[] = {QEvent::MouseButtonPress,
                                      QEvent::MouseButtonDblClick,
                                      QEvent::KeyPress,
                                      QEvent::Shortcut,
                                      QEvent::ContextMenu,
                                      QEvent::DragEnter,
                                      QEvent::DragMove,
                                      QEvent::Drop,
                                      QEvent::Close};
    return std::ranges::find(types, fEvent.type()) != std::end(types);
}

// An action is judged by itself. Other objects that are not widgets pass, as do scroll bars and
// all widgets of a window that was never registered.
bool MustWait(const QObject& fReceiver, QEvent::Type fType)
{
    if (qobject_cast<const QAction*>(&fReceiver))
        return IsHeldOff(fReceiver);
    const auto* widget = qobject_cast<const QWidget*>(&fReceiver);
    if (!widget || !widget->window()->property(IdleDepthProperty).isValid() || qobject_cast<const QScrollBar*>(widget))
        return false;
    // Only a window's own close request waits; a widget inside it may still be closed.
    if (fType == QEvent::Close && !widget->isWindow())
        return false;
    const auto* button = qobject_cast<const QToolButton*>(widget);
    // A tool button stays usable if either it or its default action is exempt.
    return IsHeldOff(*widget) && (!button || !button->defaultAction() || IsHeldOff(*button->defaultAction()));
}

class TBusyFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* fReceiver, QEvent* fEvent) override
    {
        if (!StartsWork(*fReceiver, *fEvent) || !TLongOperation::IsRunning() || !MustWait(*fReceiver, fEvent->type()))
            return false;
        // A close event starts out accepted, so swallowing it without this would let the window
        // close.
        fEvent->ignore();
        return true;
    }
};

} // namespace

void HoldOffWhileBusy(QWidget& fWindow, int fIdleDepth)
{
    // One filter serves all windows. The application owns it, and the pointer turns null when it
    // is deleted.
    static QPointer<TBusyFilter> filter;
    if (!filter) {
        filter = new TBusyFilter(qApp);
        qApp->installEventFilter(filter);
    }
    fWindow.setProperty(IdleDepthProperty, fIdleDepth);
}

void AllowWhileBusy(QObject& fObject)
{
    // No depth can exceed this, so the object is never held off, nor are its children unless they
    // carry a depth of their own.
    fObject.setProperty(IdleDepthProperty, std::numeric_limits<int>::max());
}

bool IsHeldOff(const QObject& fObject)
{
    for (const QObject* object = &fObject; object; object = object->parent()) {
        // With an idle depth of 1, an operation at depth 1 leaves the object usable and one nested
        // at depth 2 holds it off.
        if (const QVariant depth = object->property(IdleDepthProperty); depth.isValid())
            return TLongOperation::Depth() > depth.toInt();
    }
    return TLongOperation::IsRunning();
}

TWaitCursor::TWaitCursor()
{
    // Qt stacks these cursors, so guards may be nested and each takes back just its own.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TWaitCursor::~TWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace quorlin
