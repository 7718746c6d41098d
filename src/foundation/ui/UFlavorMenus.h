#pragma once

#include <QStringList>

#include <functional>

class QMenu;
class QWidget;

namespace quorlin {

class TFlavors;

/// One of the flavors that have a file; empty when cancelled.
QString PickFlavor(QWidget* fOwner, const TFlavors& fFlavors);

// Both replace the menu's items, and check the first when none is chosen. The handler gets the flavor's number.

/// A single flavor is made the hot one.
void BuildFlavorMenu(TFlavors& fFlavors, QMenu* fMenu, const std::function<void(int)>& fOnClick);
void BuildFlavorMenuFromList(const QStringList& fCaptions, int fSelectedIndex, QMenu* fMenu,
                             const std::function<void(int)>& fOnClick);

} // namespace quorlin
