/*
 * Runs an action behind a modal window that lists its messages. The action starts from within the
 * dialog's event loop, and its end closes the dialog.
 */
#include "library/ui/UUpgradeProgressForm.h"

#include "platform/desktop/ULongOperationClass.h"

#include <QListWidget>
#include <QTimer>

namespace quorlin {

void TUpgradeProgressForm::ShowProgress(QWidget* fOwner, const QString& fCaption, const TAction& fAction)
{
    TUpgradeProgressForm form(fOwner, fCaption);
    auto* lines = new QListWidget;
    lines->setObjectName("Lines");
    lines->setAccessibleName(fCaption);
    lines->setFocusPolicy(Qt::NoFocus);
    lines->setUniformItemSizes(true);
    lines->setTextElideMode(Qt::ElideMiddle);
    lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    form.Body().addWidget(lines);
    form.resize(form.fontMetrics().averageCharWidth() * 100, form.fontMetrics().height() * 20);

    const auto addLine = [lines](const QString& fLine) {
        lines->insertItem(0, fLine);
        // The action keeps the event loop busy, so each line is painted at once.
        lines->viewport()->repaint();
        PumpEvents();
    };
    // The timer fires only once exec runs its loop. The references stay valid because exec does
    // not return before done.
    QTimer::singleShot(0, &form, [&] {
        {
            const TLongOperation operation;
            fAction(addLine);
        }
        form.done(mrOk);
    });
    form.exec();
}

} // namespace quorlin
