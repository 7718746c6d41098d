// The codec's direct path must give what Qt's reader and writer give for the same pictures, byte for byte: the library
// keeps its covers under the digest of those bytes.
#include "platform/pictures/UJpegCodec.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

using namespace quorlin;

namespace {

/// Gradients and a pattern, so that every part of the codec has work to do.
QImage Painting(QSize fSize)
{
    QImage picture(fSize, QImage::Format_RGB32);
    for (int y = 0; y < fSize.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < fSize.width(); ++x)
            line[x] = qRgb(x * 255 / fSize.width(), y * 255 / fSize.height(), ((x / 7) ^ (y / 5)) * 37 % 256);
    }
    return picture;
}

QByteArray SavedByQt(const QImage& fPicture, int fQuality = 90, bool fProgressive = false)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(fQuality);
    writer.setProgressiveScanWrite(fProgressive);
    EXPECT_TRUE(writer.write(fPicture));
    return buffer.data();
}

QImage ReadByQt(const QByteArray& fBytes, int fDivisor)
{
    QBuffer buffer;
    buffer.setData(fBytes);
    QImageReader reader(&buffer, "jpg");
    if (fDivisor > 1)
        reader.setScaledSize(reader.size() / fDivisor);
    return reader.read();
}

QSize SizeByQt(const QByteArray& fBytes)
{
    QBuffer buffer;
    buffer.setData(fBytes);
    return QImageReader(&buffer, "jpg").size();
}

QImage WithDensity(QImage fPicture, int fDotsPerMetreX, int fDotsPerMetreY)
{
    fPicture.setDotsPerMeterX(fDotsPerMetreX);
    fPicture.setDotsPerMeterY(fDotsPerMetreY);
    return fPicture;
}

} // namespace

TEST(JpegCodec, PlainPicturesDecodeToQtsPixelsAtEveryReduction)
{
    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
        int Divisor;
    };
    const QImage painting = Painting({600, 400});
    const TCase cases[] = {
        {"whole", SavedByQt(painting), 1},
        {"half", SavedByQt(painting), 2},
        {"quarter", SavedByQt(painting, 75), 4},
        {"eighth", SavedByQt(painting), 8},
        {"progressive", SavedByQt(painting, 90, true), 2},
        {"72 dpi", SavedByQt(WithDensity(painting, 2835, 2835)), 2},
        {"odd sizes that divide evenly", SavedByQt(Painting({602, 398})), 2},
    };
    // Also one after the other into the same memory, of whichever size each needs.
    QByteArray pixels;
    for (const auto& [name, bytes, divisor] : cases) {
        SCOPED_TRACE(name);
        const QImage qts = ReadByQt(bytes, divisor);
        for (QByteArray* memory : {static_cast<QByteArray*>(nullptr), &pixels}) {
            TPlainJpegReader reader(bytes);
            ASSERT_TRUE(reader.IsPlain());
            EXPECT_EQ(reader.Size(), SizeByQt(bytes));
            const QImage mine = reader.Read(divisor, memory);
            ASSERT_FALSE(mine.isNull());
            EXPECT_EQ(mine.format(), qts.format());
            EXPECT_EQ(mine.dotsPerMeterX(), qts.dotsPerMeterX());
            EXPECT_EQ(mine.dotsPerMeterY(), qts.dotsPerMeterY());
            EXPECT_EQ(mine, qts);
        }
    }
}

TEST(JpegCodec, LeavesToQtWhatItWouldTreatOtherwise)
{
    const QImage painting = Painting({200, 100});
    QImage described = painting;
    described.setText("Description", "a comment block");
    QImage profiled = painting;
    profiled.setColorSpace(QColorSpace::SRgb);
    QByteArray truncated = SavedByQt(painting);
    truncated.chop(truncated.size() / 2);
    const std::pair<const char*, QByteArray> declined[] = {
        {"grey", SavedByQt(painting.convertedTo(QImage::Format_Grayscale8))},
        {"comment", SavedByQt(described)},
        {"colour profile", SavedByQt(profiled)},
        {"density in centimetres", SavedByQt(WithDensity(painting, 5000, 5000))},
        {"unequal density", SavedByQt(WithDensity(painting, 2835, 3780))},
        {"not a picture", "\xFF\xD8 and nothing more"},
        {"nothing", {}},
    };
    for (const auto& [name, bytes] : declined) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(TPlainJpegReader(bytes).IsPlain());
        EXPECT_TRUE(TPlainJpegReader(bytes).Read(1).isNull());
    }
    // A header that is whole over damaged data: Qt fills in what is missing and warns, which is its own business.
    TPlainJpegReader damaged(truncated);
    ASSERT_TRUE(damaged.IsPlain());
    EXPECT_TRUE(damaged.Read(1).isNull());
    // Where the codec's rounding differs from the division, Qt would scale once more.
    TPlainJpegReader odd(SavedByQt(Painting({601, 400})));
    ASSERT_TRUE(odd.IsPlain());
    EXPECT_TRUE(odd.Read(2).isNull());
}

TEST(JpegCodec, SizesAreQtsForWholeAndBrokenHeaders)
{
    const QByteArray whole = SavedByQt(Painting({321, 123}));
    std::vector<QByteArray> samples = {whole,
                                       SavedByQt(Painting({40, 30}).convertedTo(QImage::Format_Grayscale8)),
                                       SavedByQt(Painting({64, 48}), 90, true),
                                       "",
                                       "\xFF\xD8",
                                       "\xFF\xD8\xFF\xE0 junk"};
    // Cut inside the header, inside its tables and inside the data.
    for (const qsizetype cut : {3, 20, 100, 200, 400, 700, 2000})
        samples.push_back(whole.left(cut));
    for (const QByteArray& bytes : samples) {
        SCOPED_TRACE(bytes.size());
        EXPECT_EQ(JpegSize(bytes), SizeByQt(bytes));
    }
}

TEST(JpegCodec, EncodesTheBytesThatQtWrites)
{
    const QImage painting = Painting({256, 171});
    // Densities that are whole in inches, whole in centimetres, both (127 dpi is 50 per centimetre), and neither.
    for (const auto& [x, y] :
         {std::pair{3780, 3780}, {2835, 2835}, {11811, 11811}, {5000, 5000}, {1000, 1000}, {3000, 4000}, {1, 1}}) {
        SCOPED_TRACE(x);
        const QImage picture = WithDensity(painting, x, y);
        for (const int quality : {90, 50})
            EXPECT_EQ(EncodePlainJpeg(picture, quality), SavedByQt(picture, quality));
    }
    QImage described = painting;
    described.setText("Description", "kept by Qt");
    QImage profiled = painting;
    profiled.setColorSpace(QColorSpace::SRgb);
    // As Qt's reader leaves a picture whose profile it could not read: Qt's writer writes that profile again.
    QImage misprofiled = painting;
    misprofiled.setColorSpace(QColorSpace::fromIccProfile(QByteArray(200, '\0')));
    for (const QImage& other :
         {painting.convertedTo(QImage::Format_ARGB32), described, profiled, misprofiled, QImage()})
        EXPECT_TRUE(EncodePlainJpeg(other, 90).isEmpty());
}
