#include "platform/widgets/UHttpWaitDialog.h"

#include "platform/desktop/UHttp.h"
#include "platform/widgets/UBusyGuard.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

namespace quorlin {

namespace {

/// A request that ends sooner shows nothing.
constexpr int ShowAfterMilliseconds = 400;

class THttpWaitDialog : public QProgressDialog
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::THttpWaitDialog)

public:
    THttpWaitDialog(const QUrl& fAddress, std::function<void()> fCancel) : QProgressDialog(QApplication::activeWindow())
    {
        setObjectName("HttpWait");
        setWindowTitle(tr("Waiting for the server"));
        setLabelText(tr("Waiting for the answer of %1…").arg(fAddress.host()));
        setCancelButtonText(tr("Cancel"));
        setRange(0, 0); // a request does not say how far it has come
        setMinimumWidth(fontMetrics().averageCharWidth() * 48);
        setWindowModality(Qt::NonModal);
        setAutoClose(false);
        setAutoReset(false);
        AllowWhileBusy(*this);
        connect(this, &QProgressDialog::canceled, this, std::move(fCancel));
        // The dialog's own timer only starts with a first value, which a request never gives.
        QTimer::singleShot(ShowAfterMilliseconds, this, [this] {
            show();
            // Over the wait cursor of the command that asked, one that says that Cancel can be pressed.
            QApplication::setOverrideCursor(Qt::BusyCursor);
            oHasCursor = true;
        });
    }
    ~THttpWaitDialog() override
    {
        if (oHasCursor)
            QApplication::restoreOverrideCursor();
    }
    Q_DISABLE_COPY_MOVE(THttpWaitDialog)

private:
    bool oHasCursor = false;
};

} // namespace

void ShowHttpWaits()
{
    SetHttpWaitView([](const QUrl& fAddress, std::function<void()> fCancel) -> std::unique_ptr<QObject> {
        return std::make_unique<THttpWaitDialog>(fAddress, std::move(fCancel));
    });
}

} // namespace quorlin
