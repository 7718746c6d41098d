// Loading, measuring and scaling covers. Nothing here needs a display or the main thread.
#pragma once

#include <QColor>
#include <QImage>

namespace quorlin {

enum class TGraphicClass { None, Jpeg, Png, Bitmap };

/// "jpg", "png" or "bmp"; empty for none.
QString GraphicClassExt(TGraphicClass fClass);
/// The extension comes without its dot; case is ignored.
TGraphicClass GraphicClassOfExt(const QString& fExtension);
/// By the first bytes. Taggers and web sites often give a picture the wrong type, so the content decides.
TGraphicClass GraphicClassOfContent(const QByteArray& fStream);

/// A picture as the bytes of its file.
struct TPictureStream
{
    TGraphicClass Class = TGraphicClass::None;
    QByteArray Bytes;
    QSize Size{0, 0};

    bool IsEmpty() const { return Bytes.isEmpty(); }
    QString Extension() const { return GraphicClassExt(Class); }
};

/// The longer side becomes fSide, also when that enlarges.
QSize FitSize(QSize fSize, int fSide);
QImage StretchGraphic(const QImage& fGraphic, QSize fSize);

// Each of these gives an empty result for what is missing, damaged, or not a JPEG, PNG or bitmap.

QImage LoadPictureFromStream(const QByteArray& fStream);
/// A picture from outside, such as a cover that a service sent, in any raster format that Qt reads. One that would take
/// more than 64 MB to unpack, some 4,000 pixels a side, is refused: a few kilobytes can name a picture of gigabytes.
QImage LoadOutsidePicture(const QByteArray& fStream);
TPictureStream SavePictureToStream(const QImage& fPicture, TGraphicClass fClass);
/// Reads the header only.
QSize PictureStreamSize(const QByteArray& fStream);
/// The picture scaled by FitSize, in its own format.
TPictureStream FitPictureStream(const QByteArray& fStream, int fSide);
/// The file's own bytes, once they have been seen to decode. Its extension must be that of a picture.
TPictureStream LoadPictureFileToStream(const QString& fFileName);
TPictureStream LoadFittedPictureFile(const QString& fFileName, int fSide);

/// "FF0000" for red.
QString ColorToHtmlHex(const QColor& fColor);

} // namespace quorlin
