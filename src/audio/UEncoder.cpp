/*
 * Turns a sound source into a WAV, FLAC or MP3 file, written to the temporary path of a replacing
 * file that the caller commits. EncodeSound picks the way: ToWave writes header and samples
 * itself, while ThroughProgram feeds raw samples to the standard input of lame or flac. Both draw
 * their blocks from Pour, which asks ShouldStop before each one. The first source error or stop is
 * kept in oResult, and later steps add an error of their own only if it still shows success.
 */
#include "audio/UEncoder.h"

#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UProcesses.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "platform/sound/USampleConverterClass.h"
#include "tagio/bytes/UBytes.h"

#include <QFileInfo>
#include <QProcess>

namespace quorlin {

namespace {

constexpr int PollMilliseconds = 20;
constexpr qint64 MaxUnwrittenBytes = 256 * 1024;
// The RIFF size field has 32 bits and also counts 36 bytes of header and a possible padding byte.
// At this limit, an odd number, it comes to 0xFFFFFFFF - 38 + 36 + 1 = 0xFFFFFFFE, which still
// fits.
constexpr qint64 MaxWaveDataSize = 0xFFFFFFFF - 38;

int BytesPerSample(TSoundFormat fFormat)
{
    // Sources of up to 16 bits are written with 16, deeper ones with 24. The header, the program
    // arguments and PackSamples must agree on this width.
    return fFormat.Bits > 16 ? 3 : 2;
}

/// Signed and little-endian.
QByteArray PackSamples(const TSamples& fSamples, int fWidth)
{
    QByteArray bytes(fSamples.size() * fWidth, Qt::Uninitialized);
    char* next = bytes.data();
    for (const qint32 sample : fSamples) {
        // Samples fill the 32 bits from the top, so the lowest bytes are dropped. With a width of
        // 2 the shifts are 16 and 24, and 0x12345678 becomes 34 12; with 3 they start at 8 and
        // give 56 34 12.
        for (int shift = 32 - 8 * fWidth; shift < 32; shift += 8)
            *next++ = static_cast<char>(sample >> shift);
    }
    return bytes;
}

QByteArray WaveHeader(TSoundFormat fFormat, qint64 fDataSize)
{
    const int frameSize = fFormat.Channels * BytesPerSample(fFormat);
    const QByteArray format = ToLittleEndian(1, 2) + ToLittleEndian(fFormat.Channels, 2) +
                              ToLittleEndian(fFormat.SampleRate, 4) +
                              ToLittleEndian(fFormat.SampleRate * frameSize, 4) + ToLittleEndian(frameSize, 2) +
                              ToLittleEndian(8 * BytesPerSample(fFormat), 2);
    const QByteArray form =
        "WAVEfmt " + ToLittleEndian(format.size(), 4) + format + "data" + ToLittleEndian(fDataSize, 4);
    // The padding byte after data of odd size counts here, but not in the size of the data chunk.
    return "RIFF" + ToLittleEndian(form.size() + fDataSize + fDataSize % 2, 4) + form;
}

/// The rate goes in Hz: lame takes a figure for kHz only up to 192.
QStringList LameArguments(TSoundFormat fFormat, int fQuality, const QString& fOutput)
{
    QStringList arguments = {LameQualitySwitch(static_cast<TenumMP3Quality>(fQuality)), "--quiet"};
    arguments << "-r"
              << "--signed"
              << "--little-endian"
              << "-s" << QString::number(fFormat.SampleRate) << "--bitwidth"
              << QString::number(8 * BytesPerSample(fFormat));
    // Raw input has no header to tell the channels, and lame would take it for stereo.
    if (fFormat.Channels == 1)
        arguments << "-m"
                  << "m";
    return arguments << "-" << fOutput;
}

QStringList FlacArguments(TSoundFormat fFormat, qint64 fLength, int fQuality, const QString& fOutput)
{
    // Quality 0, 1 and 2 give --best, -5 and -1; any other value falls back to --best. The -f lets
    // flac write over a file that already exists at the output path.
    QStringList arguments = {QStringList{"--best", "-5", "-1"}.value(fQuality, "--best"), "-w", "-f", "--silent"};
    arguments << "--force-raw-format"
              << "--sign=signed"
              << "--endian=little" << QString("--channels=%1").arg(fFormat.Channels)
              << QString("--sample-rate=%1").arg(fFormat.SampleRate)
              << QString("--bps=%1").arg(8 * BytesPerSample(fFormat));
    // Without the size there would be no seek table.
    if (fLength > 0)
        arguments << QString("--input-size=%1").arg(fLength * fFormat.Channels * BytesPerSample(fFormat));
    return arguments << "-o" << fOutput << "-";
}

class TEncodeRun
{
public:
    TEncodeRun(TSoundSource& fSource, const TCB_EncodeProgress& fProgress) : oSource(fSource), oProgress(fProgress) {}

    TEncodeResult ToWave(TReplacingFile& fTarget);
    TEncodeResult ThroughProgram(const QString& fName, const QStringList& fArguments);

private:
    /// Hands the samples to fWrite. False when that or the source fails, or the user stops.
    bool Pour(const std::function<bool(const QByteArray&)>& fWrite);
    bool ShouldStop();

    const TLongOperation oOperation;
    TSoundSource& oSource;
    const TCB_EncodeProgress& oProgress;
    qint64 oFramesDone = 0;
    TEncodeResult oResult;
};

bool TEncodeRun::ShouldStop()
{
    // Pumped first, so that a click on a stop button can take effect in the progress call just
    // below.
    PumpEvents();
    const qint64 length = oSource.Length();
    // With 44100 of 176400 frames done this is 25. An unknown length gives 0, and a source longer
    // than announced stays at 100.
    const int percent = length > 0 ? std::min<qint64>(100 * oFramesDone / length, 100) : 0;
    oResult.Stopped = oResult.Stopped || (oProgress && !oProgress(percent));
    return oResult.Stopped;
}

bool TEncodeRun::Pour(const std::function<bool(const QByteArray&)>& fWrite)
{
    for (TSamples samples; !ShouldStop();) {
        oResult.Error = oSource.Read(samples);
        // An empty block without an error is the end of the source, and the only way to True.
        if (oResult.Error || samples.empty())
            return !oResult.Error;
        if (!fWrite(PackSamples(samples, BytesPerSample(oSource.Format()))))
            return false;
        // A block counts the samples of all channels, so 4096 stereo samples are 2048 frames, the
        // unit of Length.
        oFramesDone += samples.size() / oSource.Format().Channels;
    }
    return false;
}

TEncodeResult TEncodeRun::ToWave(TReplacingFile& fTarget)
{
    qint64 size = 0;
    const auto write = [&](const QByteArray& fBytes) {
        size += fBytes.size();
        return size <= MaxWaveDataSize && fTarget.Write(fBytes);
    };
    // The size is known only after the last block, so a header with size 0 holds the place and is
    // overwritten at the end by one of equal length.
    const bool written = fTarget.Write(WaveHeader(oSource.Format(), 0)) && Pour(write) &&
                         fTarget.Write(QByteArray(size % 2, '\0')) && fTarget.Seek(0) &&
                         fTarget.Write(WaveHeader(oSource.Format(), size));
    // If the target itself reports no error, it was the size limit that ended the writing, hence
    // EFBIG.
    if (!written && oResult.Succeeded())
        oResult.Error = {TSoundFault::CannotCreateFile, fTarget.Ok() ? qt_error_string(EFBIG) : fTarget.Error()};
    return oResult;
}

TEncodeResult TEncodeRun::ThroughProgram(const QString& fName, const QStringList& fArguments)
{
    const QString program = FindProgram(fName);
    if (program.isEmpty())
        return {{TSoundFault::NoCodec, fName + ": " + qt_error_string(ENOENT)}};
    QProcess process;
    process.start(program, fArguments);
    if (!process.waitForStarted())
        return {{TSoundFault::NoCodec, fName + ": " + process.errorString()}};

    const auto isListening = [&] {
        return process.state() == QProcess::Running && process.error() != QProcess::WriteError;
    };
    const auto drainTo = [&](qint64 fBytes) {
        // Each wait is short, so that ShouldStop keeps events and progress going while the encoder
        // is slow to read. Draining before each block keeps a long file from piling up in memory.
        while (isListening() && process.bytesToWrite() > fBytes && !ShouldStop())
            process.waitForBytesWritten(PollMilliseconds);
        return isListening() && !oResult.Stopped;
    };
    const bool poured =
        Pour([&](const QByteArray& fBytes) { return drainTo(MaxUnwrittenBytes) && process.write(fBytes) >= 0; }) &&
        drainTo(0);
    // The end of its input tells the encoder to finish the file; without it the wait below would
    // not end by itself.
    process.closeWriteChannel();

    const TProcessResult ended = WaitForProcess(process, [this] { return oResult.Error || ShouldStop(); });
    if (oResult.Succeeded() && !(poured && ended.Succeeded())) {
        const QString said = QString::fromLocal8Bit(ended.Errors).simplified().right(200);
        oResult.Error = {TSoundFault::CannotCreateFile, said.isEmpty() ? fName : fName + ": " + said};
    }
    return oResult;
}

} // namespace

TEncodeResult EncodeSound(TSoundSource& fSource, TEncoding fEncoding, TReplacingFile& fTarget,
                          const TCB_EncodeProgress& fProgress)
{
    if (!fTarget.Ok())
        return {{TSoundFault::CannotCreateFile, fTarget.Error()}};
    if (fEncoding.Format == easwma)
        return {{TSoundFault::NoCodec}};
    const TSoundFormat format = fSource.Format();
    // An MP3 holds at most two channels, so a source with six is mixed to two; the rate stays the
    // same.
    TResampledSource source(fSource, format.SampleRate,
                            fEncoding.Format == easmp3 ? std::min(format.Channels, 2) : format.Channels);
    TEncodeRun run(source, fProgress);
    if (fEncoding.Format == easwav)
        return run.ToWave(fTarget);

    // An absolute path cannot be taken for an option.
    const QString output = QFileInfo(fTarget.TemporaryPath()).absoluteFilePath();
    TEncodeResult result =
        fEncoding.Format == easmp3
            ? run.ThroughProgram("lame", LameArguments(source.Format(), fEncoding.Quality, output))
            : run.ThroughProgram("flac", FlacArguments(format, source.Length(), fEncoding.Quality, output));
    // An encoder that ends without complaint but leaves an empty file has failed too.
    if (result.Succeeded() && QFileInfo(output).size() == 0)
        result.Error = {TSoundFault::CannotCreateFile};
    return result;
}

} // namespace quorlin
