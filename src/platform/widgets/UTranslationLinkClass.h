#pragma once

#include <QObject>

namespace quorlin {

/// While it lives, every window of the program changes language with SetActiveLanguage. It replaces each caption that
/// is the plain result of a tr(): titles, labels, buttons, actions, tool tips, tabs, combo items, column headers and
/// the items of list, table and tree widgets.
class TTranslationLink : public QObject
{
public:
    explicit TTranslationLink(QObject* fParent = nullptr);
};

} // namespace quorlin
