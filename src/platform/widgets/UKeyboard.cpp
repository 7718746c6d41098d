/*
 * Asks the X server for the keyboard layouts afresh on each call, so no copy here can go stale
 * when the user switches elsewhere. Without an X11 connection the list of names is empty, which
 * turns switching off and leaves the language name to Qt's input method.
 */
#include "platform/widgets/UKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QValidator>

#include <X11/XKBlib.h>

namespace quorlin {

namespace {

struct TLayouts
{
    QStringList Names;
    int Current = 0;
};

Display* X11Display()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

TLayouts ReadLayouts()
{
    Display* display = X11Display();
    XkbStateRec state{};
    if (!display || XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return {};
    XkbDescPtr keyboard = XkbAllocKeyboard();
    TLayouts layouts{.Current = state.group};
    if (keyboard && XkbGetNames(display, XkbGroupNamesMask, keyboard) == Success) {
        for (const Atom group : keyboard->names->groups) {
            if (char* name = group != None ? XGetAtomName(display, group) : nullptr) {
                layouts.Names.append(QString::fromUtf8(name));
                XFree(name);
            }
        }
    }
    XkbFreeKeyboard(keyboard, 0, True);
    return layouts;
}

class TCapitalsValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& fText, int&) const override
    {
        // The line edit takes over the text as changed here, and since the answer is Acceptable no
        // input is refused.
        fText = fText.toUpper();
        return Acceptable;
    }
};

} // namespace

bool CanSwitchKeyboardLayout()
{
    return ReadLayouts().Names.size() > 1;
}

void NextKeyboardLayout()
{
    if (const TLayouts layouts = ReadLayouts(); layouts.Names.size() > 1) {
        // With three layouts and the last one current, (2 + 1) % 3 wraps to the first.
        XkbLockGroup(X11Display(), XkbUseCoreKbd, static_cast<unsigned>((layouts.Current + 1) % layouts.Names.size()));
        // Xlib buffers the request; the sync sends it and waits until the server has handled it.
        XSync(X11Display(), False);
    }
}

QString KeyboardLanguageName()
{
    const TLayouts layouts = ReadLayouts();
    return layouts.Names.value(layouts.Current, QGuiApplication::inputMethod()->locale().nativeLanguageName());
}

void ForceCapitals(QLineEdit& fEdit)
{
    fEdit.setValidator(new TCapitalsValidator(&fEdit));
}

} // namespace quorlin
