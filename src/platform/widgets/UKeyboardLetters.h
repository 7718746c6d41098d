#pragma once

#include <QList>

class QAbstractButton;
class QWidget;

namespace quorlin {

/// Gives each of the buttons whose caption has no keyboard letter one that no other control of the window uses: the
/// first free initial of its words, else its first free letter. Captions that come from translations often lose the
/// "&" of the design.
void GiveKeyboardLetters(const QWidget& fWindow, const QList<QAbstractButton*>& fButtons);

} // namespace quorlin
