#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace quorlin {

class TCoverPicture;

/// The mini player, which stands in for the main window while that is minimised. It is dragged from anywhere.
class TBarPlayerForm : public QWidget
{
    Q_OBJECT

public:
    explicit TBarPlayerForm(const QList<QAction*>& fTransport);

    TCoverPicture* const ImCover;

    /// The same text again does not restart the scrolling.
    void SetTrackInfo(const QString& fText);
    void SetScrolling(bool fOn);

signals:
    void BackRequested();

protected:
    void mousePressEvent(QMouseEvent* fEvent) override;
    void paintEvent(QPaintEvent* fEvent) override;
    void showEvent(QShowEvent*) override { SetScrolling(oScrolls); }
    void hideEvent(QHideEvent*) override { oTimer.stop(); }

private:
    QLabel* oMarquee;
    QString oTrackInfo;
    QTimer oTimer;
    bool oScrolls = false;
};

} // namespace quorlin
