// Commands and the menus that hold them.
#pragma once

#include <QAction>

#include <functional>
#include <optional>

class QMenu;
class QToolButton;

namespace quorlin {

struct TCommand
{
    QString Name; // the object name, by which tests find it
    QString Caption;
    QString Icon; // a name for ThemeIcon
    QString Hint; // the tool tip and the line in the status bar
    QKeySequence Shortcut;
    std::optional<bool> Checked; // makes it a check item
    bool WhileBusy = false;      // for Stop, and what else is safe in the middle of a long operation
};

/// The action of a command. It does nothing while a long operation runs, and its shortcut works in all the owner's
/// window. For example:
///
///     menu->addAction(AddCommand(this, {"acGroupColumns", tr("Group columns"), "view-list-tree", {}, {"Ctrl+G"}},
///                                [this] { GroupAcolumn(); }));
QAction* AddCommand(QWidget* fOwner, const TCommand& fCommand, std::function<void()> fHandler);
/// A flat button for a command, outside a tool bar.
QToolButton* CommandButton(QAction* fAction, Qt::ToolButtonStyle fStyle = Qt::ToolButtonTextBesideIcon);

/// An empty menu with the command's name, caption and icon.
QMenu* CreateMenu(QWidget* fOwner, const TCommand& fCommand);
QMenu* AddSubMenu(QMenu* fParent, const TCommand& fCommand);
/// AddCommand for an item that belongs to its menu.
QAction* AddMenuItem(QMenu* fMenu, const TCommand& fCommand, std::function<void()> fHandler);
/// A flat button that shows the menu's icon, and opens the menu.
QToolButton* MenuButton(QMenu* fMenu);

/// A text as the caption of a menu item or a button, where "&" would mark a key.
QString LiteralCaption(const QString& fText);

/// Safe from inside the handler of one of the items.
void ClearSubMenu(QMenu* fMenu);
/// Replaces the menu's items by radio items, named by the prefix and their number. -1 checks none.
void BuildCheckMenu(QMenu* fMenu, const QStringList& fCaptions, const QString& fNamePrefix, int fCheckedIndex,
                    const std::function<void(int)>& fOnClick);
std::optional<int> GetCheckedIndex(const QMenu* fMenu);
std::optional<QString> GetCheckedCaption(const QMenu* fMenu);
/// Case is ignored; the handler does not run.
bool CheckByCaption(QMenu* fMenu, const QString& fCaption);

/// A click applies the skin. The first item, whose stored caption is empty, gives the desktop's look.
void SetSkinMenus(QMenu* fMenu);

} // namespace quorlin
