// Windows for long plain texts.
#pragma once

#include "foundation/ui/UDialogFormClass.h"

class QPlainTextEdit;

namespace quorlin {

class TMemoMessageForm : public TDialogForm
{
    Q_OBJECT

public:
    static void ShowMessage(const QString& fCaption, const QString& fText, QWidget* fParent);
    static void ShowMessage(const QString& fCaption, const QStringList& fLines, QWidget* fParent);

protected:
    TMemoMessageForm(QWidget* fOwner, const QString& fCaption, const QString& fText, const QString& fButton);
};

/// A report that the user can have copied to the clipboard.
class TMemoDisplayForm : public TMemoMessageForm
{
    Q_OBJECT

public:
    static void ShowMessage(QWidget* fOwner, const QString& fText);

private:
    TMemoDisplayForm(QWidget* fOwner, const QString& fText);
};

} // namespace quorlin
