/*
 * Plays generated noise files through the players and compares the captured samples with the
 * decoded file, and checks how unreadable files, damaged data and lost devices are reported. A
 * typical test sets up a TSoundCapture, loads and starts a player, waits until it has stopped and
 * then takes what was captured. Messages shown to the user are collected by a TMessageRecorder,
 * which has to exist before the failure it should see. The tests of lost devices start a private
 * sound server and end it in the middle of a track.
 */
#include "audio/UBassPlayerClass.h"
#include "platform/desktop/UFolders.h"
#include "support/UCodecTestSupport.h"
#include "support/USoundCaptureClass.h"

#include <QProcess>
#include <QTemporaryFile>

#include <unistd.h>

using namespace quorlin;
using namespace quorlin::test;
using testing::HasSubstr;
using TDevice = TSoundCapture::TDevice;

namespace {

const QStringList Stereo{"-ac", "2"};

// Loading happens in SetFileName, so a bad file shows up before Play. A failed ASSERT leaves only
// this helper: Play is skipped, but the calling test runs on.
void Start(TBassPlayer& fPlayer, const QString& fPath)
{
    fPlayer.SetFileName(fPath);
    ASSERT_EQ(fPlayer.State(), bspLoaded) << fPlayer.ErrorString().toStdString();
    fPlayer.Play();
    ASSERT_EQ(fPlayer.State(), bspPlaying);
}

void WaitForTheEnd(TBassPlayer& fPlayer)
{
    // HasStopped is also expected to turn true after a failure, as with the damaged file that ends
    // in bspError, so callers check State themselves.
    EXPECT_TRUE(WaitUntil([&] { return fPlayer.HasStopped(); }));
}

// Take has to hand over the sound and leave the capture empty, because tests call this several
// times with one capture and compare each result with one file alone.
QList<qint32> Hear(TBassPlayer& fPlayer, TSoundCapture& fCapture, const QString& fPath)
{
    Start(fPlayer, fPath);
    WaitForTheEnd(fPlayer);
    EXPECT_EQ(fPlayer.State(), bspStopped);
    return TrimSilence(fCapture.Take());
}

QList<qint32> ReadToTheEnd(TSoundSource& fSource)
{
    QList<qint32> all;
    TSamples samples;
    do {
        // Read gives back something that tests true on failure. EXPECT is used because ASSERT
        // cannot leave a function that returns a value.
        EXPECT_FALSE(fSource.Read(samples));
        all += QList<qint32>(samples.begin(), samples.end());
    } while (!samples.empty());
    return all;
}

/// What the process writes on its standard error while fWork runs.
QByteArray StandardErrorOf(const std::function<void()>& fWork)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    // Text buffered earlier must go to the real standard error, not into the file.
    std::fflush(stderr);
    // The redirection works on the descriptor, so it also catches output of libraries that bypass
    // Qt. The saved copy is the only way back to the original target.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    fWork();
    // Flushed while the file is still in place, or late text would escape the result.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // The duplicated descriptor shares its offset with the file, which now stands behind the
    // written text; without the seek nothing would be read.
    file.seek(0);
    return file.readAll();
}

} // namespace

TEST(Decoding, EveryFormatHasItsLengthAndSeeksFromFileAndMemory)
{
    // Each entry holds a name, an encoder and whether the format is lossless. An empty encoder
    // means the file comes from MakeAudioFile.
    const std::tuple<QString, QString, bool> formats[] = {
        {"a.flac", "flac", true}, {"a.wav", "pcm_s24le", true}, {"a.aif", "pcm_s16be", true},
        {"a.m4a", "alac", true},  {"aac.M4A", "aac", false},    {"a.mp4", "aac", false},
        {"a.mp3", "mp3", false},  {"a.wma", "wmav2", false},    {"a.ape", "", true}};
    for (const auto& [name, codec, isLossless] : formats) {
        for (const bool fromMemory : {false, true}) {
            SCOPED_TRACE(name.toStdString());
            const QString path = codec.isEmpty() ? MakeAudioFile(Scratch(name), {}, {}, 2)
                                                 : EncodeNoise(name, {"-ac", "2", "-c:a", codec}, 2);
            // Decoded now, because the memory round empties the file further down.
            const QList<qint32> expected = DecodedSamples(path);
            const auto source = OpenStream(path, fromMemory).Source;
            ASSERT_TRUE(source);
            if (fromMemory)
                QFile::resize(path, 0);

            // Two seconds at 44100 Hz are 88200 frames. Lossy formats may be off by 4410 frames, a
            // tenth of a second.
            EXPECT_NEAR(source->Length(), 88200, isLossless ? 0 : 4410);
            EXPECT_TRUE(ReadToTheEnd(*source) == expected);
            ASSERT_FALSE(source->Seek(50'000));
            const QList<qint32> tail = ReadToTheEnd(*source);
            // Seek counts frames, the lists count single samples: frame 50,000 of a stereo file is
            // sample 100,000. The tolerance doubles in the same way, from 4410 to 8820.
            EXPECT_NEAR(tail.size(), expected.size() - 100'000, 8820);
            EXPECT_TRUE(!isLossless || tail == expected.mid(100'000));
        }
    }
}

TEST(Decoding, AForeignTagAtTheEndIsNoDamage)
{
    for (const QString name : {"a.flac", "a.mp3"}) {
        const QString path = EncodeNoise(name);
        const QList<qint32> expected = DecodedSamples(path);
        // The tag is 3 + 125 = 128 bytes, the size of an ID3v1 tag. It is added after the expected
        // samples were decoded, so they come from the untouched file.
        PutFile(path, FileBytes(path) + "TAG" + QByteArray(125, 'x'));
        EXPECT_TRUE(ReadToTheEnd(*OpenStream(path).Source) == expected);
    }
}

TEST(Player, LosslessSoundArrivesBitForBit)
{
    // The files differ in sample format, rate and channel count, and the last lasts only 3 ms, so
    // its end comes almost together with its start.
    const QString paths[] = {
        EncodeNoise("16.flac", {"-ac", "2", "-sample_fmt", "s16"}, 3),
        EncodeNoise("24.flac", {"-ac", "2", "-ar", "96000", "-sample_fmt", "s32"}),
        EncodeNoise("mono.wav", {"-c:a", "pcm_s24le"}, 0.003),
    };
    for (const QString output : {"D", "W"}) {
        TSoundCapture capture;
        const auto player = CreatePlayer(output);
        player->BufferMilliSeconds = player->GetBestBufferMilliSeconds();
        // One player takes all the files in turn, so it has to adapt to each new format and leave
        // nothing of the previous track behind.
        for (const QString& path : paths)
            EXPECT_TRUE(Hear(*player, capture, path) == DecodedSamples(path)) << (output + path).toStdString();
    }
}

TEST(Player, MuteAndVolumeOutlastTheTrack)
{
    const QString path = EncodeNoise("a.wav", Stereo);
    QList<qint32> halved = DecodedSamples(path);
    // Integer division cuts towards zero, so -3 becomes -1. The comparison below is exact, so the
    // player has to round the same way.
    for (qint32& sample : halved)
        sample /= 2;
    TSoundCapture capture;
    TBassPlayer player;
    EXPECT_TRUE(player.SetVolume(0.5));
    // A volume of 2 is refused and must leave 0.5 in force, which the halved samples at the end
    // confirm.
    EXPECT_FALSE(player.SetVolume(2));
    player.SetMute(true);
    // Muted before any file is loaded: the samples arrive as zeros, and trimming leaves an empty
    // list.
    EXPECT_TRUE(Hear(player, capture, path).isEmpty());
    player.SetMute(false);
    EXPECT_TRUE(Hear(player, capture, path) == halved);
}

TEST(Player, PausingLosesNoSample)
{
    const QString path = EncodeNoise("a.wav", Stereo, 2);
    TSoundCapture capture(TDevice::Paced);
    TBassPlayerWASAPI player;
    Start(player, path);
    ASSERT_TRUE(WaitUntil([&] { return player.PositionSeconds() > 0; }));
    player.Pause();
    const double position = player.PositionSeconds();
    // Neither seek may take effect while paused. If one did, the position would move and the
    // samples compared at the end would no longer match.
    player.SetCompletionRatio(50);
    player.Jump(1);
    EXPECT_FALSE(player.HasStopped());
    EXPECT_EQ(player.State(), bspPaused);
    EXPECT_EQ(player.PositionSeconds(), position);
    player.Play();
    WaitForTheEnd(player);

    QList<qint32> heard = capture.Take();
    QList<qint32> expected = DecodedSamples(path);
    // A pause may put silence into the captured sound, so zeros are dropped. The noise can hold
    // zeros of its own, hence the same for the expected list. A lost, repeated or swapped nonzero
    // sample still shows.
    heard.removeAll(0);
    expected.removeAll(0);
    EXPECT_TRUE(heard == expected);
}

TEST(Player, SeeksWithinTheTrack)
{
    const TSoundCapture capture(TDevice::Paced);
    TBassPlayer player;
    Start(player, EncodeNoise("a.wav", Stereo, 100));
    EXPECT_EQ(player.DisplayDurationTime(), "01:40");
    EXPECT_EQ(player.DisplayFractionDurationTime(0), "00:01");
    // 60 percent of 100 seconds is 01:00. The checks leave a few seconds of room because the track
    // keeps running.
    player.SetCompletionRatio(60);
    EXPECT_THAT(player.DisplayRunningTime().toStdString(), testing::StartsWith("01:0"));
    EXPECT_NEAR(player.CompletionRatio(), 62, 2);
    // A jump past the start stops at the start, while a jump past the end finishes the track at
    // once, without waiting.
    player.Jump(-200);
    EXPECT_LT(player.PositionSeconds(), 5);
    EXPECT_FALSE(player.HasStopped());
    player.Jump(200);
    EXPECT_TRUE(player.HasStopped());
    EXPECT_EQ(player.State(), bspStopped);
}

TEST(Player, AFileThatCannotBePlayedGivesOneMessage)
{
    TSoundCapture capture;
    TBassPlayer player;
    const QString good = EncodeNoise("good.flac", Stereo, 2);
    // The second file holds good FLAC data under a .txt name, and the last is a text script that
    // names another audio file. Both must be refused.
    const std::pair<QString, TSoundFault> cases[] = {
        {Scratch("missing.flac"), TSoundFault::CannotOpenFile},
        {PutFile(Scratch("flac.txt"), FileBytes(good)), TSoundFault::UnsupportedFileFormat},
        {PutFile(Scratch("empty.wav")), TSoundFault::UnsupportedFileFormat},
        {PutFile(Scratch("script.m4a"), "ffconcat version 1.0\nfile good.flac\n"), TSoundFault::UnsupportedFileFormat},
    };
    TMessageRecorder messages;
    for (const auto& [path, fault] : cases) {
        player.SetFileName(path);
        // Play after a failed load must neither change the error nor raise a message; the failure
        // is told through State, ErrorCode and ErrorString alone.
        player.Play();
        EXPECT_EQ(player.State(), bspError);
        EXPECT_EQ(player.ErrorCode(), fault) << path.toStdString();
        EXPECT_EQ(player.ErrorString(), "Error creating stream!\nFile: " + path);
    }
    EXPECT_TRUE(messages.Texts.isEmpty());

    // Twenty zero bytes in the middle let the file load and start, so the damage is met during
    // playback, where it does raise a message.
    Start(player, PutFile(Scratch("damaged.flac"), FileBytes(good).replace(100'000, 20, QByteArray(20, 0))));
    WaitForTheEnd(player);
    EXPECT_EQ(player.State(), bspError);
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_THAT(messages.Texts[0].toStdString(), HasSubstr("damaged.flac\nthe audio is damaged"));
    // Throws away the sound of the damaged file, which would otherwise precede that of the good
    // one.
    capture.Take();
    EXPECT_TRUE(Hear(player, capture, good) == DecodedSamples(good));
}

TEST(Player, SaysWhichDeviceIsMissingAndFindsItLater)
{
    const QString path = EncodeNoise("a.wav", Stereo);
    for (const auto& [output, text] : {std::pair{'D', "initializing audio"}, {'W', "ALSA"}, {'A', "JACK"}}) {
        const auto player = CreatePlayer(QChar(output));
        std::optional<TSoundCapture> capture(TDevice::Missing);
        player->SetFileName(path);
        EXPECT_EQ(player->State(), bspError);
        EXPECT_THAT(player->ErrorString().toStdString(), HasSubstr(text));
        // Emplace destroys the missing device before it builds the working one, so the two never
        // overlap. The player must find the new device on its next load.
        capture.emplace();
        // For 'A' the test ends at the error text, as the short circuit skips Hear.
        EXPECT_TRUE(output == 'A' || Hear(*player, *capture, path) == DecodedSamples(path));
    }
}

TEST(Player, AMissingDeviceIsToldInTheMessageAloneNotOnTheStandardError)
{
    const QString path = EncodeNoise("quiet.wav", Stereo);
    const TSoundCapture capture(TDevice::Missing);
    TBassPlayer player;
    // ALSA by default prints its errors on standard error by itself, so an empty result means that
    // this output was held back.
    const QByteArray said = StandardErrorOf([&] { player.SetFileName(path); });
    EXPECT_EQ(player.State(), bspError);
    EXPECT_EQ(said.toStdString(), "");
}

TEST(Player, SurvivesTheEndOfTheSoundServer)
{
    const TSoundCapture environment;
    const QString socket = QDir::homePath() + "/pulse";
    QProcess server;
    server.start("pulseaudio", {"-n", "--use-pid-file=no", "--exit-idle-time=60", "-L", "module-null-sink norewinds=1",
                                "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    // The socket appears only once the server is up, and the ALSA configuration below leads the
    // default device to it.
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(socket); }));
    const QString device = QString("pcm.default { type pulse; server \"unix:%1\" }").arg(socket);
    qputenv("ALSA_CONFIG_PATH", PutFile(Scratch("pulse.conf"), device.toUtf8()).toUtf8());

    TBassPlayerWASAPI exclusive;
    exclusive.SetFileName(EncodeNoise("fast.wav", {"-ar", "705600"}));
    EXPECT_THAT(exclusive.ErrorString().toStdString(), HasSubstr("fast.wav\nThis file sample rate: 705600"));

    TMessageRecorder messages;
    TBassPlayer player;
    // The file refused by the other player is reused here and has to play to its end.
    Start(player, Scratch("fast.wav"));
    WaitForTheEnd(player);
    Start(player, EncodeNoise("a.wav", Stereo, 60));
    // Sound must really be running before the server is killed, or the test would only cover a
    // failed start.
    ASSERT_TRUE(WaitUntil([&] { return player.PositionSeconds() > 0.3; }));
    server.kill();
    server.waitForFinished();
    WaitForTheEnd(player);
    EXPECT_EQ(player.ErrorCode(), TSoundFault::DeviceLost);
    // The recorder was there from the first track on, so this also shows that fast.wav raised no
    // message.
    EXPECT_EQ(messages.Texts.size(), 1);
}

TEST(Player, PlaysStereoThroughJackAtItsRateAndSurvivesItsEnd)
{
    const TSoundCapture environment(TDevice::Missing);
    // JACK has room for only eight names, and takes one back only when it is used again.
    const QString name = "quorlin-" + QString::number(qHash(ExePath()));
    qputenv("JACK_DEFAULT_SERVER", name.toUtf8());
    QProcess server;
    server.start("jackd", {"--no-realtime", "-n", name, "-d", "dummy", "-r", "48000"});
    // Blocks until the server answers, for ten seconds at most.
    RunWitness("jack_wait", {"--wait", "--timeout", "10"});

    TMessageRecorder messages;
    TBassPlayerASIO player;
    player.SetFileName(EncodeNoise("mono.wav"));
    EXPECT_EQ(player.ErrorString(), "only stereo sources are supported");
    Start(player, EncodeNoise("short.wav", Stereo));
    WaitForTheEnd(player);
    Start(player, EncodeNoise("long.wav", Stereo, 60));
    player.Jump(10);
    player.Pause();
    player.Play();
    // The length follows the file's own rate. Its 2,646,000 frames divided by the server's 48000
    // Hz would give 55.125 seconds.
    EXPECT_DOUBLE_EQ(player.LengthSeconds(), 60);
    // Passing 10.2 shows that the sound moves on after the jump, the pause and the resume.
    EXPECT_TRUE(WaitUntil([&] { return player.PositionSeconds() > 10.2; }));
    EXPECT_TRUE(messages.Texts.isEmpty());

    server.terminate();
    WaitForTheEnd(player);
    EXPECT_EQ(messages.Texts.size(), 1);
    // With the server gone, a file that played before must now fail at loading.
    player.SetFileName(Scratch("short.wav"));
    EXPECT_EQ(player.State(), bspError);
    server.waitForFinished();
}

TEST(Player, AStreamErrorIsToldWithItsReasonAndCode)
{
    // The using declaration makes the method callable from the test.
    struct TDeviceProbe : TBassDevice
    {
        using TBassDevice::ShowStreamError;
    } device;
    TMessageRecorder messages;
    device.ShowStreamError({TSoundFault::NoDevice, "hw:1"});
    // ErrorString keeps the reason alone, while the message adds the code and advice about the
    // device.
    EXPECT_EQ(device.ErrorString(), "can't find a free sound driver (hw:1)");
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_THAT(messages.Texts[0].toStdString(),
                testing::StartsWith("can't find a free sound driver (hw:1)\n(Error code: 3)\n\nAnother program may "
                                    "hold the sound card, or none is set up. The player's Settings › Output"));
    // A file that cannot be read needs no word about the device.
    messages.Texts.clear();
    device.ShowStreamError({TSoundFault::Damaged});
    EXPECT_THAT(messages.Texts, testing::ElementsAre("the audio is damaged or cannot be read\n(Error code: 37)"));
}

TEST(Player, TheDevicePanelIsTheSoundServersControlProgramWhenThereIsOne)
{
    const QByteArray path = qgetenv("PATH");
    const QString folder = Scratch("bin");
    QDir().mkpath(folder);
    // PATH holds nothing but an empty folder, so a control program installed on the machine cannot
    // be found.
    qputenv("PATH", folder.toUtf8());
    EXPECT_FALSE(TBassPlayer::ASIOPanel());
    // The script names touch by its full path because PATH does not lead there while it starts.
    // The file it creates proves that it ran.
    const QString program = PutFile(folder + "/qjackctl", "#!/bin/sh\n/usr/bin/touch \"$0.started\"\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(TBassPlayer::ASIOPanel());
    qputenv("PATH", path);
    // ASIOPanel may return before the script has done its work, so the file is waited for.
    EXPECT_TRUE(WaitUntil([&] { return QFileInfo::exists(program + ".started"); }));
}
