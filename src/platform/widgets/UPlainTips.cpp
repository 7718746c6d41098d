#include "platform/widgets/UPlainTips.h"

#include "platform/desktop/UPlainText.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace quorlin {

namespace {

class TPlainTipFilter : public QObject
{
public:
    explicit TPlainTipFilter(QAbstractItemView& fView) : QObject(&fView), oView(fView) {}

    bool eventFilter(QObject* fReceiver, QEvent* fEvent) override
    {
        // The type first: the viewport still has events while the view is being destroyed.
        if (fEvent->type() != QEvent::ToolTip || fReceiver != oView.viewport())
            return false;
        const auto* help = static_cast<QHelpEvent*>(fEvent);
        const QModelIndex cell = oView.indexAt(help->pos());
        const QString tip = PlainToolTip(cell.data(Qt::ToolTipRole).toString());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, oView.viewport(), oView.visualRect(cell));
        return true;
    }

private:
    QAbstractItemView& oView;
};

} // namespace

void ShowPlainTips(QAbstractItemView& fView)
{
    fView.viewport()->installEventFilter(new TPlainTipFilter(fView));
}

} // namespace quorlin
