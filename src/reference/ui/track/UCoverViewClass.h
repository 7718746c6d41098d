#pragma once

#include "foundation/UMyGraphics.h"

#include <QFrame>

namespace quorlin {

/// Shows a cover, scaled to fit, with its size below.
class TCoverView : public QFrame
{
    Q_OBJECT

public:
    TCoverView();

    bool IsEmpty() const { return oPicture.isNull(); }
    /// With the bytes of its file, an export in the same format loses nothing.
    void SetPicture(const QImage& fPicture, const QByteArray& fBytes = {});
    void SetPicture(const QByteArray& fBytes) { SetPicture(LoadPictureFromStream(fBytes), fBytes); }
    void Clear() { SetPicture(QImage()); }
    /// Asks for a file, starting in this folder, and writes the picture there.
    void Export(const QString& fFolder);

protected:
    void paintEvent(QPaintEvent* fEvent) override;

private:
    QImage oPicture;
    QByteArray oBytes;
    QPixmap oScaled;
};

} // namespace quorlin
