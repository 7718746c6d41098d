/*
 * Encodes generated noise and compares the results with what decoders and ffprobe find in them.
 * EncodeSound writes to a TReplacingFile that the caller commits, while TBassConverter makes MP3
 * files with the lame program, which the last test replaces by failing scripts. Convert gives its
 * results one fixed name in the out folder, where ProbeOutput picks up the first entry.
 */
#include "audio/UBassConverterClass.h"
#include "audio/UBassPlayerClass.h"
#include "audio/UEncoder.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "support/UCodecTestSupport.h"
#include "support/USoundCaptureClass.h"

using namespace quorlin;
using namespace quorlin::test;

namespace {

bool Convert(TBassConverter& fConverter, const QString& fSource, TenumMP3Quality fQuality = empFix320,
             int fSeconds = -1)
{
    QDir().mkpath(Scratch("out"));
    // The dash, quotes, blanks and dollar sign would go wrong if the name passed through a shell
    // unquoted or were read as an option.
    return fConverter.SetFileName(fSource) &&
           fConverter.ConvertToMp3(Scratch("out/-a \"b\" $c.mp3"), fQuality, fSeconds);
}

QByteArray ProbeOutput(const QString& fEntries)
{
    const QString path = Scratch("out/") + FolderEntries(Scratch("out")).value(0);
    return RunWitness("ffprobe", {"-v", "error", "-show_entries", "stream=" + fEntries, "-of", "csv=p=0", path})
        .split('\n')[0];
}

} // namespace

TEST(Encoder, WavAndFlacAreLossless)
{
    for (const QString codec : {"pcm_s16le", "pcm_s24le"}) {
        const QString input = EncodeNoise("in.wav", {"-ac", "2", "-c:a", codec}, 2);
        for (const TenumAudioSource format : {easwav, easflac}) {
            const QString output = Scratch("out" + AudioSourceExtension(format));
            TReplacingFile target(output);
            const TEncodeResult result = EncodeSound(*OpenStream(input).Source, {format, 1}, target);
            // Commit is reached after a successful encode alone, and has to come before the
            // comparison, which reads the output path.
            ASSERT_TRUE(result.Succeeded() && target.Commit()) << result.Error.Detail.toStdString();
            EXPECT_TRUE(DecodedSamples(output) == DecodedSamples(input));
        }
    }
}

TEST(Converter, GivesTheChosenRateWhateverTheSource)
{
    const TSoundCapture noDevice(TSoundCapture::TDevice::Missing);
    // MP3 goes no higher than 48000 Hz and two channels, so the last two sources are resampled and
    // the six channels mixed down.
    const std::tuple<QStringList, TenumMP3Quality, QByteArray> cases[] = {
        {{"-ac", "2"}, empFix320, "44100,2,320000"},
        {{"-ac", "1", "-sample_fmt", "s16"}, empFix256, "44100,1,256000"},
        {{"-ac", "6", "-ar", "96000"}, empFix320, "48000,2,320000"},
        {{"-ac", "2", "-ar", "352800"}, empFix320, "48000,2,320000"},
    };
    TBassConverter converter;
    for (const auto& [options, quality, expected] : cases) {
        ASSERT_TRUE(Convert(converter, EncodeNoise("a.flac", options, 1), quality));
        EXPECT_TRUE(ProbeOutput("sample_rate,channels,bit_rate").startsWith(expected)) << expected.constData();
        EXPECT_NEAR(ProbeOutput("duration").split(',')[0].toDouble(), 1, 0.1);
    }
}

TEST(Converter, AnExcerptFadesOut)
{
    TBassConverter converter;
    ASSERT_TRUE(Convert(converter, EncodeNoise("a.wav", {}, 5), empVR0, 2));
    const QList<qint32> samples = DecodedSamples(Scratch("out/") + FolderEntries(Scratch("out"))[0]);
    ASSERT_EQ(samples.size(), 88200);
    const auto peakAt = [&](int fFrame) { return static_cast<double>(std::ranges::max(samples.mid(fFrame, 400))); };
    // 88200 samples are two seconds of mono at 44100 Hz. With a linear fade over the last second,
    // frame 66000 has 22200 of 44100 frames left, about 0.5, and frame 87800 about 0.01. Frame
    // 40000 lies before the fade and serves as the full level.
    EXPECT_NEAR(peakAt(66000) / peakAt(40000), 0.5, 0.15);
    EXPECT_LT(peakAt(87800) / peakAt(40000), 0.05);
}

TEST(Converter, LeavesNothingBehindWhenStoppedOrFailing)
{
    const QString good = EncodeNoise("a.flac", {}, 5);
    const QString truncated = PutFile(Scratch("b.flac"), FileBytes(good).chopped(50'000));
    TBassConverter stopped;
    stopped.CB_Progress = [&](int fPercent) { fPercent > 30 ? stopped.Cancel() : void(); };
    EXPECT_FALSE(Convert(stopped, good));

    TBassConverter converter;
    EXPECT_FALSE(converter.ConvertToMp3(Scratch("out/no source.mp3"), empVR0));
    EXPECT_FALSE(Convert(converter, truncated));
    EXPECT_EQ(converter.ErrorCode(), TSoundFault::Damaged);

    // The loop in the script leaves the last argument, the output path, in out. One script writes
    // data but exits with 1; the others exit with 0 after too little output or none, so a zero
    // status alone must not count as success.
    for (const QByteArray script : {"cat >\"$out\"; exit 1", "echo half >\"$out\"", "cat >/dev/null"}) {
        const TFakeProgram lame("lame", "for out; do :; done\n" + script);
        EXPECT_FALSE(Convert(converter, good)) << script.constData();
        EXPECT_EQ(converter.ErrorCode(), TSoundFault::CannotCreateFile);
    }
    // Nothing above clears the folder, so finding it empty covers all the attempts.
    EXPECT_EQ(FolderEntries(Scratch("out")), QStringList());
}
