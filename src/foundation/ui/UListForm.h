#pragma once

#include "foundation/ui/UDialogFormClass.h"

class QListWidget;

namespace quorlin {

/// Picks one text of a list.
class TListForm : public TDialogForm
{
    Q_OBJECT

public:
    TListForm(QWidget* fOwner, const QString& fCaption, const QStringList& fItems = {});

    void HidePanel();
    int exec() override;

    QListWidget* const List;
    /// Empty, and -1, after Cancel and for an empty list.
    QString PickedItem;
    int ndx = -1;

protected:
    bool Proceed() override;
};

} // namespace quorlin
