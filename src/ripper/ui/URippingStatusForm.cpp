/*
 * Shows the log and progress of a rip by hooking itself into the callbacks of the ripper and of
 * the CD. The constructor installs the callbacks and the destructor takes them out again, so both
 * objects must outlive the form. Skipping goes straight to the ripper, while cancelling passes
 * through reject.
 */
#include "ripper/ui/URippingStatusForm.h"

#include "foundation/UDMTrans.h"
#include "platform/widgets/UKeyboardLetters.h"
#include "ripper/URipperClass.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QProgressBar>

namespace quorlin {

TRippingStatusForm::TRippingStatusForm(QWidget* fOwner, TRipper& fRipper, TBassCDToAudioFile& fBassCD)
    : QDialog(fOwner), oRipper(fRipper), oBassCD(fBassCD), LStatus(new QListWidget), LbPercentDone(new QLabel),
      pbar(new QProgressBar)
{
    setObjectName("RippingStatusForm");
    setWindowTitle(tr("Ripping") + "...");
    setWindowModality(Qt::WindowModal);
    LStatus->setObjectName("LStatus");
    LStatus->setAccessibleName(windowTitle());
    pbar->setTextVisible(false);

    auto* buttons = new QDialogButtonBox;
    QPushButton* skip = buttons->addButton(tr("Skip this track"), QDialogButtonBox::ActionRole);
    QPushButton* stop = buttons->addButton(tr("Cancel ripping"), QDialogButtonBox::RejectRole);
    skip->setObjectName("ButtSkip");
    stop->setObjectName("ButtStopx");
    // Buttons in a dialog are auto-default, so without this Enter could skip a track or cancel the
    // rip.
    for (QPushButton* button : {skip, stop})
        button->setAutoDefault(false);
    GiveKeyboardLetters(*this, buttons->buttons());
    connect(skip, &QPushButton::clicked, this, [this] { oRipper.SkipTrack(); });
    connect(stop, &QPushButton::clicked, this, &TRippingStatusForm::reject);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{LStatus, LbPercentDone, pbar, buttons})
        layout->addWidget(widget);
    resize(680, 400);

    // Both logs share one function and so appear in a single list, in the order in which they
    // arrive.
    oRipper.CB_Status = oBassCD.CB_Log = [this](const QString& fText) { AddToLog(fText); };
    oBassCD.CB_Progress = [this](int fPercent) { ShowRippingProgress(fPercent); };
    ShowRippingProgress(0);
}

TRippingStatusForm::~TRippingStatusForm()
{
    // The callbacks hold a pointer to this form and must not outlast it. The ripper's is replaced
    // by one that does nothing and so can still be called.
    oRipper.CB_Status = [](const QString&) {};
    oBassCD.CB_Log = nullptr;
    oBassCD.CB_Progress = nullptr;
}

// Escape and the window's close button come here as well, so they stop the rip just as the button
// does.
void TRippingStatusForm::reject()
{
    oRipper.StopRipping();
    QDialog::reject();
}

void TRippingStatusForm::ShowRippingProgress(int fPercent)
{
    pbar->setValue(fPercent);
    LbPercentDone->setText(TDMTrans::strgsDone() + ' ' + QString::number(fPercent) + '%');
}

void TRippingStatusForm::AddToLog(const QString& fText)
{
    LStatus->addItem(fText);
    LStatus->scrollToBottom();
}

} // namespace quorlin
