/*
 * Translates the format and quality enums into file extensions, encoder switches and captions.
 */
#include "audio/UAudioFormats.h"

#include <QCoreApplication>

namespace quorlin {

namespace {

struct TAudioFormatTexts
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TAudioFormatTexts)
};

} // namespace

QString AudioSourceExtension(TenumAudioSource fFormat)
{
    // The order must follow TenumAudioSource: easmp3 is 1 and picks ".mp3". A value out of range
    // gives an empty string.
    return QStringList{".flac", ".mp3", ".wav", ".wma"}.value(fFormat);
}

QString LameQualitySwitch(TenumMP3Quality fQuality)
{
    return QStringList{"-b320", "-V0", "-b256"}.value(fQuality, "-b320");
}

QStringList QualityChoices(TenumAudioSource fFormat)
{
    if (fFormat == easflac) {
        return {TAudioFormatTexts::tr("Highest Compression (Flac index 8)"),
                TAudioFormatTexts::tr("Medium Compression (Flac index 5)"),
                TAudioFormatTexts::tr("Low Compression (Flac index 1)")};
    }
    // A caption's index serves as TenumMP3Quality, so both must keep the same order.
    if (fFormat == easmp3) {
        return {TAudioFormatTexts::tr("Highest quality (fixed rate 320 kbits/s)"),
                TAudioFormatTexts::tr("Highest variable rate (VBR 0)"),
                TAudioFormatTexts::tr("Medium quality (256 kbits/s)")};
    }
    return {};
}

} // namespace quorlin
