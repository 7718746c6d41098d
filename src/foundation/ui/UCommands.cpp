/*
 * Creates actions, buttons and menus from TCommand descriptions, and runs their handlers through
 * one place. A click or shortcut triggers the action, and Run then either drops it while commands
 * are held off or calls the handler and shows what it throws. The first command with a shortcut
 * installs an application-wide filter that settles ambiguous keys. Check menus are rebuilt in
 * place and keep the original captions in the items' data, from which the lookup functions read
 * them.
 */
#include "foundation/ui/UCommands.h"

#include "foundation/UMessageService.h"
#include "platform/desktop/ULanguage.h"
#include "platform/widgets/UBusyGuard.h"
#include "platform/widgets/USkins.h"

#include <QActionGroup>
#include <QApplication>
#include <QShortcutEvent>
#include <QToolButton>

namespace quorlin {

namespace {

struct TCommands
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TCommands)
};

void Run(QAction& fAction, const std::function<void()>& fHandler)
{
    if (IsHeldOff(fAction)) {
        // Qt has already flipped the tick when triggered arrives, so it is flipped back to match
        // the handler that did not run. toggle() emits no triggered, hence this does not call
        // itself. Items of a group are not flipped back.
        if (fAction.isCheckable() && !fAction.actionGroup())
            fAction.toggle();
        return;
    }
    try {
        fHandler();
    } catch (const std::exception& error) {
        // Nothing may be thrown through the event loop.
        ShowErrorBox(QString::fromUtf8(error.what()));
    }
}

/// Of two commands of the same keys, that of the focused widget, or of the nearest of its parents, wins; where none is
/// so near, that of the window.
class TShortcutResolver : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* fReceiver, QEvent* fEvent) override
    {
        // The filter sees the events of the whole application, so anything but an ambiguous
        // shortcut that reaches an action is passed on untouched.
        if (fEvent->type() != QEvent::Shortcut || !static_cast<QShortcutEvent*>(fEvent)->isAmbiguous() ||
            !qobject_cast<QAction*>(fReceiver))
            return false;
        const QKeySequence keys = static_cast<QShortcutEvent*>(fEvent)->key();
        const auto matches = [&](const QAction* fAction) {
            return fAction->isEnabled() && fAction->shortcuts().contains(keys);
        };
        for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
            for (QAction* action : widget->actions()) {
                // A window-wide command counts only at the window itself. Met on an inner widget,
                // it must not win over one bound more closely to a parent further up.
                if (matches(action) && (action->shortcutContext() != Qt::WindowShortcut || widget->isWindow())) {
                    action->trigger();
                    return true;
                }
            }
        }
        auto* action = static_cast<QAction*>(fReceiver);
        // No widget on the way up had a match. An action bound to some other widget is not
        // triggered, but the event is still consumed below.
        if (action->shortcutContext() == Qt::WindowShortcut)
            action->trigger();
        return true;
    }
};

void ResolveEqualShortcuts()
{
    // One filter is enough, as a second would examine the same events again. The application
    // object owns it.
    static bool installed = false;
    if (!std::exchange(installed, true))
        qApp->installEventFilter(new TShortcutResolver(qApp));
}

} // namespace

QAction* AddCommand(QWidget* fOwner, const TCommand& fCommand, std::function<void()> fHandler)
{
    if (!fCommand.Shortcut.isEmpty())
        ResolveEqualShortcuts();
    auto* action = new QAction(ThemeIcon(fCommand.Icon), fCommand.Caption, fOwner);
    action->setObjectName(fCommand.Name);
    action->setToolTip(fCommand.Hint);
    action->setStatusTip(fCommand.Hint);
    action->setShortcut(fCommand.Shortcut);
    // An empty Checked makes a plain command; False makes one that can be ticked but starts
    // unticked.
    action->setCheckable(fCommand.Checked.has_value());
    action->setChecked(fCommand.Checked.value_or(false));
    if (fCommand.WhileBusy)
        AllowWhileBusy(*action);
    // An action's shortcut works only once the action belongs to a widget. Menus are left out
    // because AddMenuItem and BuildCheckMenu add the item themselves.
    if (!qobject_cast<QMenu*>(fOwner) && !fCommand.Shortcut.isEmpty())
        fOwner->addAction(action);
    // The action is also the context of the connection, so the captured pointer cannot outlive it.
    QObject::connect(action, &QAction::triggered, action,
                     [action, handler = std::move(fHandler)] { Run(*action, handler); });
    return action;
}

QToolButton* CommandButton(QAction* fAction, Qt::ToolButtonStyle fStyle)
{
    // Has no parent yet; the layout or widget that takes the button becomes its owner.
    auto* button = new QToolButton;
    button->setDefaultAction(fAction);
    button->setToolButtonStyle(fStyle);
    button->setAutoRaise(true);
    return button;
}

QMenu* CreateMenu(QWidget* fOwner, const TCommand& fCommand)
{
    auto* menu = new QMenu(fCommand.Caption, fOwner);
    menu->setObjectName(fCommand.Name);
    menu->setIcon(ThemeIcon(fCommand.Icon));
    return menu;
}

QMenu* AddSubMenu(QMenu* fParent, const TCommand& fCommand)
{
    QMenu* menu = CreateMenu(fParent, fCommand);
    fParent->addMenu(menu);
    return menu;
}

QAction* AddMenuItem(QMenu* fMenu, const TCommand& fCommand, std::function<void()> fHandler)
{
    QAction* item = AddCommand(fMenu, fCommand, std::move(fHandler));
    fMenu->addAction(item);
    return item;
}

QToolButton* MenuButton(QMenu* fMenu)
{
    QToolButton* button = CommandButton(fMenu->menuAction(), Qt::ToolButtonIconOnly);
    // Opens the menu on the press itself, since the menu's action has no handler to run.
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

QString LiteralCaption(const QString& fText)
{
    // Qt takes a single "&" as the mark of a shortcut letter: "Rock & Pop" must be passed as "Rock
    // && Pop" to show as written.
    return fText.contains('&') ? QString(fText).replace('&', "&&") : fText;
}

void ClearSubMenu(QMenu* fMenu)
{
    // actions() returns a copy of the list, so items can be removed during the loop.
    for (QAction* item : fMenu->actions()) {
        fMenu->removeAction(item);
        // Only items created for this menu are deleted; others, such as the action of a submenu,
        // are merely taken out. Deletion is deferred because the menu may be rebuilt from the
        // handler of one of these items. Until then the cleared name and group keep the old item
        // from being mistaken for its successor.
        if (item->parent() == fMenu) {
            item->setObjectName({});
            item->setActionGroup(nullptr);
            item->deleteLater();
        }
    }
}

void BuildCheckMenu(QMenu* fMenu, const QStringList& fCaptions, const QString& fNamePrefix, int fCheckedIndex,
                    const std::function<void(int)>& fOnClick)
{
    ClearSubMenu(fMenu);
    // The group outlives a rebuild and is used again. Looking at direct children only avoids
    // picking up the group of a submenu.
    auto* group = fMenu->findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (!group)
        group = new QActionGroup(fMenu);
    for (int index = 0; index < fCaptions.size(); ++index) {
        // An fCheckedIndex that matches no item, such as -1, leaves them all unticked but still
        // checkable.
        const TCommand command{.Name = fNamePrefix + QString::number(index),
                               .Caption = LiteralCaption(fCaptions[index]),
                               .Checked = index == fCheckedIndex};
        QAction* item = AddCommand(fMenu, command, [fOnClick, index] { fOnClick(index); });
        // The caption without doubled "&", for GetCheckedCaption and CheckByCaption to work with.
        item->setData(fCaptions[index]);
        fMenu->addAction(group->addAction(item));
    }
}

std::optional<int> GetCheckedIndex(const QMenu* fMenu)
{
    const QList<QAction*> items = fMenu->actions();
    const auto checked = std::ranges::find_if(items, &QAction::isChecked);
    // The position counts all actions of the menu, so it equals the caption's index only while
    // nothing else was added in front.
    return checked == items.end() ? std::nullopt : std::optional(static_cast<int>(checked - items.begin()));
}

std::optional<QString> GetCheckedCaption(const QMenu* fMenu)
{
    const auto index = GetCheckedIndex(fMenu);
    return index ? std::optional(fMenu->actions().at(*index)->data().toString()) : std::nullopt;
}

bool CheckByCaption(QMenu* fMenu, const QString& fCaption)
{
    for (QAction* item : fMenu->actions()) {
        if (item->data().toString().compare(fCaption, Qt::CaseInsensitive) == 0) {
            // Setting the tick from code emits no triggered, so the handler of the item does not
            // run.
            item->setChecked(true);
            return true;
        }
    }
    return false;
}

void SetSkinMenus(QMenu* fMenu)
{
    // The list starts with an empty name, so there is a first item even without skins. The handler
    // keeps its own copy of the names, as it runs long after this function has returned.
    const QStringList names = QStringList{QString()} + SkinNames();
    BuildCheckMenu(fMenu, names, "mmskin", -1, [names](int fIndex) { ApplySkin(names[fIndex]); });
    // Only the visible text is set; the item's data stays empty and still matches its name in the
    // list.
    fMenu->actions().first()->setText(TCommands::tr("Desktop look"));
}

} // namespace quorlin
