#pragma once

#include <QWidget>

namespace quorlin {

/// Stands in the middle of the screen for as long as it lives, while a library is loaded.
class TSplashForm : public QWidget
{
    Q_OBJECT

public:
    explicit TSplashForm(QWidget* fOwner);

protected:
    void paintEvent(QPaintEvent* fEvent) override;
};

} // namespace quorlin
