/*
 * Draws a picture inside a frame with its pixel size beneath, and writes it to a file that the
 * user names. SetPicture keeps the decoded picture beside the bytes it came from: painting uses
 * the first, while Export prefers the second. The scaled pixmap is made only when paintEvent needs
 * it, so a change of picture just empties it and asks for a repaint.
 */
#include "reference/ui/track/UCoverViewClass.h"

#include "foundation/UMessageService.h"
#include "foundation/UMySysutils.h"
#include "foundation/UQuorlinUtils.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QFileDialog>
#include <QPainter>

namespace quorlin {

TCoverView::TCoverView()
{
    setObjectName("Image1");
    setAccessibleName(tr("Album cover"));
    setFrameShape(StyledPanel);
    setMinimumSize(220, 220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TCoverView::SetPicture(const QImage& fPicture, const QByteArray& fBytes)
{
    oPicture = fPicture;
    oBytes = fBytes;
    // paintEvent compares sizes only. Without this, a new cover of the same proportions would
    // leave the old pixmap on screen.
    oScaled = {};
    update();
}

void TCoverView::paintEvent(QPaintEvent* fEvent)
{
    QFrame::paintEvent(fEvent);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const QRect area = contentsRect().adjusted(6, 6, -6, -4);
    if (IsEmpty())
        return painter.drawText(area, Qt::AlignCenter, tr("No cover"));

    const QRect room = area.adjusted(0, 0, 0, -fontMetrics().height() - 4);
    // A picture is shrunk but never enlarged: in a room of 300 × 280, one of 1000 × 500 becomes
    // 300 × 150, and one of 100 × 100 stays as it is.
    const QSize size = oPicture.size().scaled(room.size().boundedTo(oPicture.size()), Qt::KeepAspectRatio);
    if (const QSize pixels = size * devicePixelRatio(); oScaled.size() != pixels)
        oScaled = QPixmap::fromImage(StretchGraphic(oPicture, pixels));
    painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, room), oScaled);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom,
                     QString("%1 × %2").arg(oPicture.width()).arg(oPicture.height()));
}

void TCoverView::Export(const QString& fFolder)
{
    if (IsEmpty())
        return;
    const TGraphicClass own = GraphicClassOfContent(oBytes);
    const QString extension = '.' + GraphicClassExt(own == TGraphicClass::None ? TGraphicClass::Jpeg : own);
    // The extension may still be added below, so the question about replacing a file waits until
    // the final name is known.
    QString path = QFileDialog::getSaveFileName(this, tr("Export Cover"), fFolder + "cover" + extension,
                                                tr("Pictures (*.jpg *.jpeg *.png *.bmp)"), nullptr,
                                                QFileDialog::DontConfirmOverwrite);
    // Whatever else was named, an audio file say, must not be replaced by a picture.
    if (!path.isEmpty() && GraphicClassOfExt(FileExtension(path)) == TGraphicClass::None)
        path += extension;
    if (!ConfirmReplaceFile(path))
        return;
    const TGraphicClass wanted = GraphicClassOfExt(FileExtension(path));
    // Only another format needs encoding again; empty bytes then mean that this failed.
    const QByteArray bytes = wanted == own ? oBytes : SavePictureToStream(oPicture, wanted).Bytes;
    if (bytes.isEmpty() || !WriteWholeFile(path, bytes))
        ShowErrorBox(tr("The cover cannot be saved as %1").arg(path));
}

} // namespace quorlin
