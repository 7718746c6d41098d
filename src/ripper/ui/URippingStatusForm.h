#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QProgressBar;

namespace quorlin {

class TBassCDToAudioFile;
class TRipper;

/// Shows a rip as it goes, for as long as it lives. Closing it cancels the rip.
class TRippingStatusForm : public QDialog
{
    Q_OBJECT

public:
    TRippingStatusForm(QWidget* fOwner, TRipper& fRipper, TBassCDToAudioFile& fBassCD);
    ~TRippingStatusForm() override;

    void reject() override;

private:
    void ShowRippingProgress(int fPercent);
    void AddToLog(const QString& fText);

    TRipper& oRipper;
    TBassCDToAudioFile& oBassCD;
    QListWidget* LStatus;
    QLabel* LbPercentDone;
    QProgressBar* pbar;
};

} // namespace quorlin
