#pragma once

#include <QList>

class QAbstractButton;
class QWidget;

namespace quorlin {

/// Gives each of the buttons whose caption has no keyboard letter one that no other control of the window uses: the
/// first free initial of its words, else its first free letter. Captions that come from translations often lose the
/// "&" of the design.
void GiveKeyboardLetters(const QWidget& fWindow, const QList<QAbstractButton*>& fButtons);
/// For a button whose caption is data, such as a name: it never takes a letter, which would give Alt and a letter of
/// that name a meaning.
void LeaveWithoutKeyboardLetter(QAbstractButton& fButton);
/// After a change of language: the captions that were given a letter are translated from what they were without it,
/// and take their letters anew.
void RetranslateKeyboardLetters(const QWidget& fWindow, const QList<QAbstractButton*>& fButtons);

} // namespace quorlin
