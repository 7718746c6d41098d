#pragma once

#include "foundation/ui/UDialogFormClass.h"

#include <QListWidget>

namespace quorlin {

/// A list whose items are ticked by a click anywhere on them.
class TCheckListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit TCheckListBox(QWidget* fParent = nullptr);

    QListWidgetItem* AddLine(const QString& fText, bool fChecked);
    /// Replaces the items.
    void AddFromList(const QStringList& fTexts, bool fCheckAll);
    bool IsChecked(int fIndex) const { return item(fIndex)->checkState() == Qt::Checked; }
    void SetChecked(int fIndex, bool fChecked);
    void CheckAllItems(bool fChecked);
    void Invert();
    QStringList ListChecked() const;

    /// Bit i stands for item i. With all bits set, the items beyond the 64th are ticked too.
    qint64 ChkValue() const;
    void SetChkValue(qint64 fBits);
};

class TCheckListForm : public TDialogForm
{
    Q_OBJECT

public:
    explicit TCheckListForm(QWidget* fOwner, const QString& fCaption = {});

    TCheckListBox* const Chk;

protected:
    /// Adds a button behind "All", "None" and "Invert".
    void AddBarButton(QAction* fAction);

private:
    QBoxLayout* oBar;
};

} // namespace quorlin
