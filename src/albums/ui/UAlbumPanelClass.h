#pragma once

#include "albums/UAbstractSearchClass.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;

namespace quorlin {

/// The cover and the details of an album, to read and to copy from.
class TAlbumPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TAlbumPanel(TenumServices fKind);

    void ShowAlbum(const TCD& fAlbum, const QImage& fCover);

signals:
    void CoverDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* fEvent) override;

private:
    QLabel* oCover;
    QPlainTextEdit* oArtists;
    QTreeWidget* oCreators;
    QList<std::pair<QLineEdit*, QString TCDRecord::*>> oBoxes;
};

} // namespace quorlin
