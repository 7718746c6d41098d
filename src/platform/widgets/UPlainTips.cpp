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
    // Owned by the viewport, and it asks the view nothing but of a tool tip: the viewport's events go on while the
    // view is half destroyed.
    explicit TPlainTipFilter(QAbstractItemView& fView) : QObject(fView.viewport()), oView(fView) {}

    bool eventFilter(QObject* fReceiver, QEvent* fEvent) override
    {
        if (fEvent->type() != QEvent::ToolTip || fReceiver != parent())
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
