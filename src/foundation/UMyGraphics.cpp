/*
 * Recognises pictures by their first bytes, then measures, decodes, scales and encodes them. A
 * fitting takes the size from the header, has a JPEG decoded at a reduced size that still covers
 * the target, scales that to the exact size and encodes it in the class of the source. Plain JPEGs
 * take a direct route through the codec, while other pictures go through TStreamReader, which
 * wraps Qt's reader. Failures travel as null images or empty streams, so the steps can be chained.
 */
#include "foundation/UMyGraphics.h"

#include "foundation/UMySysutils.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/pictures/UJpegCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <optional>

namespace quorlin {

namespace {

constexpr int JpegQuality = 90;
/// Covers of up to 4,096 pixels a side decode into less at the reduction that a fitting takes.
constexpr qsizetype MostPixelBytesKept = 4 << 20;

/// A JPEG decodes several times faster at a half, a quarter or an eighth of its size.
int JpegDivisor(QSize fSize, QSize fWanted)
{
    // For 3000 x 2000 and a wanted 500 x 333 the divisor goes from 1 to 2 to 4 and stops there,
    // since an eighth would be 375 wide. A reduction thus never falls below the wanted size, and
    // the final scaling need not enlarge what was thrown away.
    int divisor = 1;
    while (divisor < 8 && fSize.width() / (2 * divisor) >= fWanted.width() &&
           fSize.height() / (2 * divisor) >= fWanted.height())
        divisor *= 2;
    return divisor;
}

/// Reads a picture from memory with the one decoder that its content asks for.
class TStreamReader
{
public:
    explicit TStreamReader(const QByteArray& fStream) : oClass(GraphicClassOfContent(fStream))
    {
        oBuffer.setData(fStream);
        oReader.setDevice(&oBuffer);
        // The format is fixed from the content and detection is off, so Qt does not try its other
        // decoders on these bytes.
        oReader.setFormat(GraphicClassExt(oClass).toLatin1());
        oReader.setAutoDetectImageFormat(false);
    }

    TGraphicClass Class() const { return oClass; }
    // Qt gives an invalid, negative size for a header that it cannot read; callers get 0 x 0
    // instead.
    QSize Size() const { return oClass == TGraphicClass::None ? QSize(0, 0) : oReader.size().expandedTo({0, 0}); }
    QImage Read() { return oClass == TGraphicClass::None ? QImage() : oReader.read(); }

    QImage ReadAtLeast(QSize fWanted)
    {
        const QSize size = Size();
        // A divisor above 1 is found only when both reduced sides still reach fWanted, so neither
        // becomes 0 as long as fWanted is at least 1 x 1.
        if (const int divisor = JpegDivisor(size, fWanted); oClass == TGraphicClass::Jpeg && divisor > 1)
            oReader.setScaledSize({size.width() / divisor, size.height() / divisor});
        return Read();
    }

private:
    TGraphicClass oClass;
    // Declared before the reader, which points to it, so that it is destroyed after the reader.
    QBuffer oBuffer;
    QImageReader oReader;
};

QByteArray ReadPictureFile(const QString& fFileName)
{
    // A file without a picture's extension is not even opened.
    if (GraphicClassOfExt(FileExtension(fFileName)) == TGraphicClass::None)
        return {};
    return ReadWholeFile(fFileName).value_or(QByteArray());
}

QImage OnWhite(const QImage& fPicture)
{
    QImage opaque(fPicture.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, which would show through the transparent parts without
    // this fill.
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, fPicture);
    return opaque;
}

} // namespace

QString GraphicClassExt(TGraphicClass fClass)
{
    // The order must follow TGraphicClass, whose value is the index.
    constexpr const char* extensions[] = {"", "jpg", "png", "bmp"};
    return extensions[static_cast<int>(fClass)];
}

TGraphicClass GraphicClassOfExt(const QString& fExtension)
{
    const QString extension = fExtension.toLower();
    if (extension == "jpg" || extension == "jpeg")
        return TGraphicClass::Jpeg;
    if (extension == "png")
        return TGraphicClass::Png;
    return extension == "bmp" ? TGraphicClass::Bitmap : TGraphicClass::None;
}

TGraphicClass GraphicClassOfContent(const QByteArray& fStream)
{
    // Just the signature is compared, so a truncated or damaged file still gets a class here and
    // fails later, when it is decoded.
    if (fStream.startsWith("\xFF\xD8"))
        return TGraphicClass::Jpeg;
    if (fStream.startsWith("\x89PNG"))
        return TGraphicClass::Png;
    return fStream.startsWith("BM") ? TGraphicClass::Bitmap : TGraphicClass::None;
}

QSize FitSize(QSize fSize, int fSide)
{
    const int longer = std::max(fSize.width(), fSize.height());
    const auto scaled = [&](int fLength) {
        // The longer side is set to fSide directly, free of rounding. 1200 x 800 at 500 becomes
        // 500 x 333, and 1000 x 1 at 100 becomes 100 x 1, because a side of 0 would make the
        // picture null.
        return fLength == longer ? fSide : std::max<int>(1, std::lrint(double(fLength) * fSide / longer));
    };
    return {scaled(fSize.width()), scaled(fSize.height())};
}

QImage StretchGraphic(const QImage& fGraphic, QSize fSize)
{
    return fGraphic.isNull() ? QImage() : fGraphic.scaled(fSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage LoadPictureFromStream(const QByteArray& fStream)
{
    return TStreamReader(fStream).Read();
}

QImage LoadOutsidePicture(const QByteArray& fStream)
{
    constexpr int maxMegabytes = 64;
    QBuffer buffer;
    buffer.setData(fStream);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(maxMegabytes);
    // A drawing is no picture: it can name files of its own, which would be read from this machine's disk.
    if (reader.format().startsWith("svg"))
        return {};
    return reader.read();
}

TPictureStream SavePictureToStream(const QImage& fPicture, TGraphicClass fClass)
{
    if (fPicture.isNull() || fClass == TGraphicClass::None)
        return {};
    if (fClass == TGraphicClass::Jpeg) {
        // An empty answer from the codec is not yet a failure: Qt's writer below then has its
        // turn.
        if (QByteArray bytes = EncodePlainJpeg(fPicture, JpegQuality); !bytes.isEmpty())
            return {fClass, std::move(bytes), fPicture.size()};
    }
    // A JPEG or bitmap is written without transparency, so such a picture is first laid on white.
    const bool losesAlpha = fPicture.hasAlphaChannel() && fClass != TGraphicClass::Png;
    QBuffer buffer;
    if (!(losesAlpha ? OnWhite(fPicture) : fPicture)
             .save(&buffer, qPrintable(GraphicClassExt(fClass)), fClass == TGraphicClass::Jpeg ? JpegQuality : -1))
        return {};
    return {fClass, buffer.data(), fPicture.size()};
}

QSize PictureStreamSize(const QByteArray& fStream)
{
    // Asked of every embedded cover that a scan reads, where Qt would look up its plug-in each time.
    if (GraphicClassOfContent(fStream) == TGraphicClass::Jpeg)
        return JpegSize(fStream).expandedTo({0, 0});
    return TStreamReader(fStream).Size();
}

TPictureStream FitPictureStream(const QByteArray& fStream, int fSide)
{
    // Most covers are plain JPEGs, which go to the codec without Qt's conversions.
    if (GraphicClassOfContent(fStream) == TGraphicClass::Jpeg && fSide > 0) {
        TPlainJpegReader plain(fStream);
        // This ends the matter, for falling through would hand the same picture to Qt's reader
        // below.
        if (plain.IsOverlarge())
            return {};
        if (plain.IsPlain() && !plain.Size().isEmpty()) {
            const QSize size = FitSize(plain.Size(), fSide);
            // One buffer per thread spares an allocation for each cover and keeps parallel
            // fittings apart.
            thread_local QByteArray pixels;
            std::optional<TPictureStream> fitted;
            if (const QImage picture = plain.Read(JpegDivisor(plain.Size(), size), &pixels); !picture.isNull())
                fitted = SavePictureToStream(StretchGraphic(picture, size), TGraphicClass::Jpeg);
            // The rows of an ordinary cover stay for the next one; those of a huge picture are not kept for ever.
            if (pixels.capacity() > MostPixelBytesKept)
                pixels = QByteArray();
            if (fitted)
                return *fitted;
        }
    }
    TStreamReader reader(fStream);
    // An empty size must stop here, as FitSize would turn 0 x 0 into a square of fSide.
    if (reader.Size().isEmpty() || fSide <= 0)
        return {};
    const QSize size = FitSize(reader.Size(), fSide);
    return SavePictureToStream(StretchGraphic(reader.ReadAtLeast(size), size), reader.Class());
}

TPictureStream LoadPictureFileToStream(const QString& fFileName)
{
    const QByteArray bytes = ReadPictureFile(fFileName);
    TStreamReader reader(bytes);
    const QSize size = reader.Size();
    // Asking for 1 x 1 allows the strongest reduction, so a large JPEG is proved decodable at
    // little cost. The stream still carries the untouched bytes and the full size.
    return reader.ReadAtLeast({1, 1}).isNull() ? TPictureStream{} : TPictureStream{reader.Class(), bytes, size};
}

TPictureStream LoadFittedPictureFile(const QString& fFileName, int fSide)
{
    return FitPictureStream(ReadPictureFile(fFileName), fSide);
}

QString ColorToHtmlHex(const QColor& fColor)
{
    // The name comes as "#ff0000", so the first character is dropped.
    return fColor.name(QColor::HexRgb).mid(1).toUpper();
}

} // namespace quorlin
