#pragma once

#include "foundation/ui/UCheckListForm.h"

namespace quorlin {

/// The eight parts of a composition, to be ticked and put in order, by dragging or with Ctrl and the arrow keys.
class TPartOrderList : public TCheckListBox
{
    Q_OBJECT

public:
    TPartOrderList();

    bool TicksWhatIsMoved = false;

    /// Both are part letters. Parts that the order lacks come last.
    void SetParts(const QString& fOrder, const QString& fTicked);
    QString Order() const { return Letters(false); }
    QString Ticked() const { return Letters(true); }

signals:
    void Changed();

protected:
    void keyPressEvent(QKeyEvent* fEvent) override;

private:
    QString Letters(bool fTickedOnly) const;
};

} // namespace quorlin
