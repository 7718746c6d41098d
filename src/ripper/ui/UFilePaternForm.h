#pragma once

#include "foundation/ui/UDialogFormClass.h"

class QLineEdit;

namespace quorlin {

/// Chooses one of the predefined file-name patterns, or composes one from captions and delimiters.
class TFilePaternForm : public TDialogForm
{
    Q_OBJECT

public:
    TFilePaternForm(QWidget* fOwner, const QString& fPattern);

    /// The pattern in symbols.
    QString GetSymbol() const;

protected:
    bool eventFilter(QObject* fWatched, QEvent* fEvent) override;

private:
    QWidget* CreateAvailablePage();
    QWidget* CreateCustomPage();
    QWidget* CreateList(const char* fName, const QString& fCaption, const QStringList& fItems);

    QLineEdit* EdSelection;
};

} // namespace quorlin
