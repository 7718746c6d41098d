#include "platform/pictures/UJpegCodec.h"

#include <QColorSpace>

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstdlib>

#include <jpeglib.h>

namespace quorlin {

namespace {

/// The codec reports a fatal error by calling back, and must not return to its caller: it jumps back to the last
/// mark. The functions that set one hold no object that would need its destructor.
struct TErrors
{
    jpeg_error_mgr Manager{};
    std::jmp_buf Mark{};
};

[[noreturn]] void JumpBack(j_common_ptr fCodec)
{
    std::longjmp(reinterpret_cast<TErrors*>(fCodec->err)->Mark, 1);
}

/// Warnings stay quiet: a picture with any is handed to Qt, which reports them as it always has.
void Quietly(j_common_ptr) {}

void Prepare(TErrors& fErrors)
{
    jpeg_std_error(&fErrors.Manager);
    fErrors.Manager.error_exit = JumpBack;
    fErrors.Manager.output_message = Quietly;
}

/// The blocks in which Qt's reader finds comments, Exif, XMP and colour profiles.
constexpr int BlocksOfQt[] = {JPEG_COM, JPEG_APP0 + 1, JPEG_APP0 + 2};

/// What Qt's writer does with the density, which QImage keeps in dots per metre: whichever of inches and centimetres
/// gives whole numbers more nearly.
void SetDensity(jpeg_compress_struct& fCodec, const QImage& fPicture)
{
    const int x = fPicture.dotsPerMeterX();
    const int y = fPicture.dotsPerMeterY();
    const auto offWhole = [](double fValue) { return std::abs(fValue - qRound(fValue)); };
    const double offInches = offWhole(x * 2.54 / 100.) + offWhole(y * 2.54 / 100.);
    const double offCentimetres = (offWhole(x / 100.) + offWhole(y / 100.)) * 2.54;
    if (offInches < offCentimetres) {
        fCodec.density_unit = 1;
        fCodec.X_density = static_cast<UINT16>(qRound(x * 2.54 / 100.));
        fCodec.Y_density = static_cast<UINT16>(qRound(y * 2.54 / 100.));
    } else {
        fCodec.density_unit = 2;
        fCodec.X_density = static_cast<UINT16>((x + 50) / 100);
        fCodec.Y_density = static_cast<UINT16>((y + 50) / 100);
    }
}

/// Qt refuses to unpack more than this, and so do we, by leaving such a picture to it.
constexpr qint64 MostBytesUnpacked = 128LL << 20;

/// Where a picture comes in several scans, the codec holds all its coefficients, 128 bytes for each block of 8 by 8
/// samples of each component, before it gives the first row, whatever the reduction.
qint64 BufferedBytes(const jpeg_decompress_struct& fCodec)
{
    if (!jpeg_has_multiple_scans(const_cast<jpeg_decompress_struct*>(&fCodec)))
        return 0;
    qint64 bytes = 0;
    for (int i = 0; i < fCodec.num_components; ++i)
        bytes +=
            qint64(fCodec.comp_info[i].width_in_blocks) * fCodec.comp_info[i].height_in_blocks * qint64(sizeof(JBLOCK));
    return bytes;
}

} // namespace

struct TPlainJpegReader::TState
{
    TErrors Errors;
    jpeg_decompress_struct Codec{};
    bool IsMade = false;
    qint64 Buffered = 0;

    ~TState()
    {
        if (IsMade)
            jpeg_destroy_decompress(&Codec);
    }

    bool ReadHeader(QByteArrayView fBytes)
    {
        Prepare(Errors);
        Codec.err = &Errors.Manager;
        if (setjmp(Errors.Mark))
            return false;
        jpeg_create_decompress(&Codec);
        IsMade = true;
        jpeg_mem_src(&Codec, reinterpret_cast<const unsigned char*>(fBytes.data()),
                     static_cast<unsigned long>(fBytes.size()));
        for (const int block : BlocksOfQt)
            jpeg_save_markers(&Codec, block, 0xFFFF);
        if (jpeg_read_header(&Codec, TRUE) != JPEG_HEADER_OK)
            return false;
        Buffered = BufferedBytes(Codec);
        const bool density = Codec.density_unit == 0 || (Codec.density_unit == 1 && Codec.X_density == Codec.Y_density);
        return Codec.marker_list == nullptr && Codec.num_components == 3 && Codec.jpeg_color_space == JCS_YCbCr &&
               density && Errors.Manager.num_warnings == 0;
    }

    /// Fills the picture, whose rows the codec writes into directly.
    bool Decode(QImage& fPicture, int fDivisor, QSize fExpected, QByteArray* fPixels)
    {
        if (setjmp(Errors.Mark))
            return false;
        Codec.scale_num = 1;
        Codec.scale_denom = static_cast<unsigned int>(fDivisor);
        Codec.out_color_space = JCS_EXT_BGRA; // Format_RGB32 in memory, with an opaque fourth byte
        jpeg_calc_output_dimensions(&Codec);
        const QSize size(static_cast<int>(Codec.output_width), static_cast<int>(Codec.output_height));
        if (size != fExpected || qint64(size.width()) * size.height() * 4 > MostBytesUnpacked ||
            Buffered > MostBytesBuffered)
            return false;
        if (fPixels) {
            fPixels->resize(qsizetype(size.width()) * size.height() * 4);
            fPicture = QImage(reinterpret_cast<uchar*>(fPixels->data()), size.width(), size.height(),
                              qsizetype(size.width()) * 4, QImage::Format_RGB32);
        } else {
            fPicture = QImage(size, QImage::Format_RGB32);
        }
        if (fPicture.isNull())
            return false;
        jpeg_start_decompress(&Codec);
        while (Codec.output_scanline < Codec.output_height) {
            JSAMPROW row = fPicture.scanLine(static_cast<int>(Codec.output_scanline));
            jpeg_read_scanlines(&Codec, &row, 1);
        }
        jpeg_finish_decompress(&Codec);
        return Errors.Manager.num_warnings == 0;
    }
};

TPlainJpegReader::TPlainJpegReader(QByteArrayView fBytes) : oState(std::make_unique<TState>())
{
    if (oState->ReadHeader(fBytes))
        oSize = QSize(static_cast<int>(oState->Codec.image_width), static_cast<int>(oState->Codec.image_height));
}

TPlainJpegReader::~TPlainJpegReader() = default;

bool TPlainJpegReader::IsOverlarge() const
{
    return oState->Buffered > MostBytesBuffered;
}

QImage TPlainJpegReader::Read(int fDivisor, QByteArray* fPixels)
{
    QImage picture;
    if (!IsPlain() || (fDivisor != 1 && fDivisor != 2 && fDivisor != 4 && fDivisor != 8) ||
        !oState->Decode(picture, fDivisor, QSize(oSize.width() / fDivisor, oSize.height() / fDivisor), fPixels))
        return {};
    // As Qt's reader has it.
    if (oState->Codec.density_unit == 1) {
        picture.setDotsPerMeterX(static_cast<int>(100. * oState->Codec.X_density / 2.54));
        picture.setDotsPerMeterY(static_cast<int>(100. * oState->Codec.Y_density / 2.54));
    }
    oSize = {}; // the codec is spent
    return picture;
}

namespace {

bool ReadSize(jpeg_decompress_struct& fCodec, TErrors& fErrors, QByteArrayView fBytes, QSize& fSize)
{
    if (setjmp(fErrors.Mark))
        return false;
    jpeg_create_decompress(&fCodec);
    jpeg_mem_src(&fCodec, reinterpret_cast<const unsigned char*>(fBytes.data()),
                 static_cast<unsigned long>(fBytes.size()));
    jpeg_read_header(&fCodec, TRUE);
    fSize = QSize(static_cast<int>(fCodec.image_width), static_cast<int>(fCodec.image_height));
    return true;
}

} // namespace

QSize JpegSize(QByteArrayView fBytes)
{
    TErrors errors;
    Prepare(errors);
    jpeg_decompress_struct codec{};
    codec.err = &errors.Manager;
    QSize size;
    if (!ReadSize(codec, errors, fBytes, size))
        size = QSize();
    jpeg_destroy_decompress(&codec);
    return size;
}

namespace {

/// Into memory that the codec allocates; the caller frees it.
bool Encode(const QImage& fPicture, int fQuality, unsigned char*& fOut, unsigned long& fSize)
{
    TErrors errors;
    Prepare(errors);
    jpeg_compress_struct codec{};
    codec.err = &errors.Manager;
    if (setjmp(errors.Mark)) {
        jpeg_destroy_compress(&codec);
        return false;
    }
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &fOut, &fSize);
    codec.image_width = static_cast<JDIMENSION>(fPicture.width());
    codec.image_height = static_cast<JDIMENSION>(fPicture.height());
    codec.input_components = 4;
    codec.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&codec);
    SetDensity(codec, fPicture);
    jpeg_set_quality(&codec, fQuality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        // The codec only reads the rows.
        JSAMPROW row = const_cast<uchar*>(fPicture.constScanLine(static_cast<int>(codec.next_scanline)));
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    return true;
}

} // namespace

QByteArray EncodePlainJpeg(const QImage& fPicture, int fQuality)
{
    // Qt's writer also keeps a profile that it could not make sense of, as its reader found it.
    if (fPicture.isNull() || fPicture.format() != QImage::Format_RGB32 || !fPicture.textKeys().isEmpty() ||
        fPicture.colorSpace().isValid() || !fPicture.colorSpace().iccProfile().isEmpty())
        return {};
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool encoded = Encode(fPicture, fQuality, out, size);
    QByteArray bytes =
        encoded ? QByteArray(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size)) : QByteArray();
    std::free(out);
    return bytes;
}

} // namespace quorlin
