// JPEG pictures straight through the codec library, for the covers of a scan: Qt's own reader and writer reach it too,
// but convert every pixel twice on the way and look up their plug-in for each picture.
#pragma once

#include <QImage>

#include <memory>

namespace quorlin {

/// Decodes the pictures that hold nothing but their pixels: three components of YCbCr, no comment, no Exif or XMP
/// block, no colour profile, and a density that is either missing or given in dots per inch alike on both axes. Qt
/// would give those exactly the same pixels, and anything else is left to Qt, which knows what to do with it.
/// The most memory that a picture may make the codec hold whole, enough for a progressive picture of 44 megapixels
/// without reduced colour or of 89 with the usual 4:2:0: no cover is that large, a picture bomb of a few bytes is.
constexpr qint64 MostBytesBuffered = 256LL << 20;

class TPlainJpegReader
{
public:
    explicit TPlainJpegReader(QByteArrayView fBytes);
    ~TPlainJpegReader();
    Q_DISABLE_COPY_MOVE(TPlainJpegReader)

    /// False also for what is damaged.
    bool IsPlain() const { return oSize.isValid(); }
    QSize Size() const { return oSize; }
    /// True for a picture in several scans (progressive, say) whose coefficients, all held by the codec while it
    /// decodes, would take more than MostBytesBuffered: a header of a few bytes can ask for gigabytes, and Qt's reader
    /// would give them, at any reduction. Known as well of a picture that is not plain.
    bool IsOverlarge() const;
    /// In Format_RGB32, reduced by the codec to 1/fDivisor of the size (1, 2, 4 or 8). Null where the codec found
    /// the data damaged, or where its rounding gives another size than the division. With fPixels, the picture's rows
    /// lie in it, for the caller to keep while it uses the picture: a thread that decodes one picture after another
    /// then writes into the same memory each time, where fresh pages would cost the system more than the decoding.
    QImage Read(int fDivisor, QByteArray* fPixels = nullptr);

private:
    struct TState;
    std::unique_ptr<TState> oState;
    QSize oSize;
};

/// The size that the header gives, as Qt's reader would find it; invalid where the codec refuses the header.
QSize JpegSize(QByteArrayView fBytes);

/// The bytes that QImage::save would write for a picture of Format_RGB32 without texts or colour space at this
/// quality; empty for any other picture.
QByteArray EncodePlainJpeg(const QImage& fPicture, int fQuality);

} // namespace quorlin
