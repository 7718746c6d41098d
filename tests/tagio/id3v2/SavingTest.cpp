/*
 * Saves ID3v2 tags into encoded MP3, WAVE, AIFF and RF64 files and into hand-built odd or broken
 * ones, then checks what is on disk. The usual path is SaveTitle, which loads the tag, sets TIT2
 * and saves, followed by a comparison of audio, container sizes or raw bytes with those from
 * before. ffprobe and mutagen read some results as well, so a mistake shared by our reader and
 * writer still shows.
 */
#include "platform/desktop/UFileSystem.h"
#include "tagio/id3v2/UID3v2Fixtures.h"

#include <sys/file.h>

using namespace quorlin;
using namespace quorlin::test;
using enum TID3v2Result;

namespace {

const QString LongTitle(5000, 'x');
// 27 bytes: a tag header of 10, a frame of 10 + 6 and one byte of padding. The length has to be
// odd, so that a chunk holding the tag needs a pad byte.
const QByteArray SmallTag = Tag(3, Frame3("TPE1", Bytes("\0Bach!")) + '\0');

// The size field leaves out the pad byte: "odd" is stored with size 3 but takes 4 bytes. With
// fPadded false an odd chunk ends without it, and whatever follows starts one byte early.
QByteArray Chunk(const QByteArray& fID, const QByteArray& fData, bool fPadded = true)
{
    return fID + ToLittleEndian(fData.size(), 4) + fData + QByteArray(fPadded && fData.size() % 2, '\0');
}

QByteArray Wave(const QByteArray& fChunks)
{
    return Chunk("RIFF", "WAVE" + fChunks, false);
}

const QByteArray Format = Chunk("fmt ", QByteArray::fromHex("01000100401f0000401f000001000800"));
const QByteArray Samples = Chunk("data", QByteArray(1000, 'a'));

} // namespace

TEST(ID3v2Saving, TheAudioSurvivesAddingGrowingAndShrinking)
{
    // With -bitexact ffmpeg writes no INFO list, which it would prefer to our tag.
    const QString paths[] = {EncodeNoise("a.mp3", {"-id3v2_version", "0"}), EncodeNoise("a.wav", {"-bitexact"}),
                             EncodeNoise("a.aiff"), EncodeNoise("rf64.wav", {"-bitexact", "-rf64", "always"})};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray audio = AudioDigest(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        const auto permissions = QFile::permissions(path);
        // The first save must make room for a tag and the long title outgrows the spare room, so
        // both replace the file. "B" shrinks the tag by some 5000 characters and is expected to
        // replace it too. "Longer" and "C" fit into the room left by the save before them.
        for (const auto& [title, inPlace] :
             {std::pair<QString, bool>{"A", false}, {"Longer", true}, {LongTitle, false}, {"B", false}, {"C", true}}) {
            const auto identity = FileIdentity(path);
            ASSERT_EQ(SaveTitle(path, title), Success);
            EXPECT_EQ(FileIdentity(path) == identity, inPlace);
            EXPECT_EQ(LoadTag(path).GetUnicodeText("TIT2"), title);
            EXPECT_EQ(AudioDigest(path), audio);
        }
        EXPECT_EQ(QFile::permissions(path), permissions);
        EXPECT_EQ(RunWitness("ffprobe", {"-v", "error", "-show_entries", "format_tags=title", "-of", "csv=p=0", path}),
                  "C\n");
    }
    const QByteArray rf64 = FileBytes(paths[3]);
    // RF64 keeps its form size as 64 bits in the ds64 chunk, behind 12 bytes of form header and 8
    // of chunk header.
    EXPECT_EQ(FromLittleEndian(rf64.mid(20, 8)), rf64.size() - 8u);
    const QByteArray aiff = FileBytes(paths[2]);
    EXPECT_EQ(FromBigEndian(aiff.mid(4, 4)), aiff.size() - 8u);
    EXPECT_EQ(AskMutagen(paths[2], "t['TIT2']"), "C");
    // One entry for each encoded file, so no temporary file may stay behind.
    EXPECT_EQ(FolderEntries(Scratch()).size(), 4);
}

TEST(ID3v2Saving, UnusualWaveLayoutsKeepTheirAudioAndGetARightFormSize)
{
    const std::tuple<const char*, QByteArray, QByteArray> cases[] = {
        {"odd tag chunk before the audio", Format + Chunk("id3 ", SmallTag) + Samples, {}},
        {"odd chunk and a list", Format + Chunk("junk", "odd") + Samples + Chunk("LIST", "INFO"), {}},
        {"no last pad byte", Format + Chunk("data", QByteArray(999, 'a'), false), {}},
        {"last tag chunk without its pad byte", Format + Samples + Chunk("id3 ", SmallTag, false), {}},
        {"bytes behind the form", Format + Samples, "TAG" + QByteArray(125, 'x')},
        {"tag chunk without a tag", Format + Chunk("id3 ", "nothing") + Samples, {}},
        {"tag chunk in capitals", Format + Samples + Chunk("ID3 ", SmallTag), {}},
    };
    ASSERT_EQ(SmallTag.size() % 2, 1);
    for (const auto& [name, chunks, trailer] : cases) {
        SCOPED_TRACE(name);
        const QString path = PutFile(Scratch("a.wav"), Wave(chunks) + trailer);
        const QByteArray audio = AudioDigest(path);
        ASSERT_EQ(SaveTitle(path, "Lied"), Success);

        const QByteArray saved = FileBytes(path);
        // Bytes behind the form stay outside its size: with the trailer of 128 bytes the field is
        // the file length minus 136.
        EXPECT_EQ(FromLittleEndian(saved.mid(4, 4)), saved.size() - trailer.size() - 8u);
        EXPECT_TRUE(saved.endsWith(trailer));
        EXPECT_EQ(saved.count("id3 ") + saved.count("ID3 "), 1);
        EXPECT_EQ(AskMutagen(path, "t['TIT2']"), "Lied");
        EXPECT_EQ(AudioDigest(path), audio);
    }
}

TEST(ID3v2Saving, AMissingPadByteIsNotTakenFromTheNextChunk)
{
    // The tag chunk holds 27 bytes and no pad byte, so "data" follows at once. Skipping a pad byte
    // regardless would swallow its "d".
    const QString path = PutFile(Scratch("a.wav"), Wave(Format + Chunk("id3 ", SmallTag, false) + Samples));
    ASSERT_EQ(SaveTitle(path, "Lied"), Success);
    EXPECT_TRUE(FileBytes(path).endsWith(Samples));
}

TEST(ID3v2Saving, AFooterCountsOnlyWhenItIsThere)
{
    const QByteArray tag = Tag(4, Frame4("TIT2", QByteArray(40, 'x')), 0x10);
    // Flag 0x10 announces a footer, a copy of the header that starts with "3DI". Where it is
    // absent, believing the flag would take 10 of the 24 audio bytes for tag.
    for (const QByteArray& footer : {"3DI" + tag.mid(3, 7), QByteArray()}) {
        const QString path = PutFile(Scratch("a.mp3"), tag + footer + MpegAudio.repeated(3));
        ASSERT_EQ(SaveTitle(path, "Lied"), Success);
        EXPECT_EQ(FileBytes(path).mid(LoadTag(path).Size), MpegAudio.repeated(3));
    }
}

TEST(ID3v2Saving, AFileThatIsNotUnderstoodStaysAsItIs)
{
    const QByteArray wave = Wave(Format + Samples);
    const QByteArray overlong = Tag(3, QByteArray(500, 0)).left(40);
    // In "short form" the size field says 100 where 1036 is right, so the data chunk runs past the
    // end of the form.
    const std::tuple<QString, QByteArray, TID3v2Result> cases[] = {
        {"past the file.mp3", overlong + MpegAudio, BadContainer},
        {"past the chunk.wav", Wave(Format + Chunk("id3 ", overlong) + Samples), BadContainer},
        {"truncated.wav", wave.chopped(10), BadContainer},
        {"short form.wav", QByteArray(wave).replace(4, 4, ToLittleEndian(100, 4)), BadContainer},
        {"sizes never filled in.wav", Wave(Format + Chunk("data", {})) + QByteArray(1000, 'a'), BadContainer},
        {"big-endian.WAV", "RIFX" + wave.mid(4), BadContainer},
        {"unknown.aif", "something else", BadContainer},
        {"really mp4.mp3",
         Bytes("\0\0\0\x18"
               "ftypM4A "),
         BadContainer},
        {"video.wav", Chunk("RIFF", "AVI " + Samples), Failed},
        {"video64.wav",
         "RF64\xFF\xFF\xFF\xFF"
         "AVI " +
             Samples,
         NotWave},
        {"future.mp3", Tag(5, QByteArray(500, 0)) + MpegAudio, UnsupportedVersion},
        // Chunks whose ends are guessed from what follows them: a tag added behind them would not be found again.
        {"torn chain.wav",
         QByteArray::fromHex(
             "524946463001000057415645666d7420260000000100010040494433203e0000494e464f495346540e0000004c61766635392e32372e313049443328008003000000543000646174614000000000006b050000fb"),
         BadContainer},
    };
    for (const auto& [name, bytes, result] : cases) {
        SCOPED_TRACE(name.toStdString());
        TID3v2Tag tag;
        tag.SetUnicodeText("TIT2", "Lied");
        EXPECT_EQ(tag.SaveToFile(PutFile(Scratch(name), bytes)), result);
        EXPECT_EQ(FileBytes(Scratch(name)), bytes);
    }
}

TEST(ID3v2Saving, AFormCannotOutgrowItsSizeField)
{
    const qint64 size = 0xFFFFFF00; // a sparse file
    // "WAVE" and the data chunk's header add 12 bytes, so the form size is 0xFFFFFF0C. That leaves
    // 243 bytes before the 32-bit field overflows, and the save must refuse instead of wrapping
    // it.
    const QByteArray head = "RIFF" + ToLittleEndian(size + 12, 4) + "WAVEdata" + ToLittleEndian(size, 4);
    const QString path = PutFile(Scratch("a.wav"), head);
    ASSERT_TRUE(QFile::resize(path, head.size() + size));
    EXPECT_EQ(SaveTitle(path, "Lied"), ContainerTooLarge);
}

TEST(ID3v2Saving, ReportsWhatPreventsIt)
{
    const QString path = PutFile(Scratch("a.mp3"), MpegAudio);
    TID3v2Tag tag;
    EXPECT_EQ(tag.LoadFromFile(Scratch("missing.mp3")), CannotOpen);
    EXPECT_EQ(tag.LoadFromFile(path), NoTag);
    EXPECT_EQ(tag.SaveToFile(path), NoFrames);
    tag.AddFrame("TIT2");
    EXPECT_EQ(tag.SaveToFile(path), OnlyEmptyFrames);
    // flock ties a lock to the open file, not to the process, so a second open within this test
    // can block the save. The lock ends with this block, which lets the next check fail for its
    // own reason.
    if (QFile other(path); other.open(QIODevice::ReadOnly) && flock(other.handle(), LOCK_SH) == 0) {
        EXPECT_EQ(SaveTitle(path, "Lied"), Locked);
    }
    QFile::setPermissions(path, QFile::ReadOwner);
    EXPECT_EQ(SaveTitle(path, "Lied"), Failed);
    EXPECT_EQ(FileBytes(path), MpegAudio);
}

TEST(ID3v2Saving, AFullDiskOrAKillLeavesAWholeFile)
{
    const QByteArray samples = Chunk("data", QByteArray(2'000'000, 'a'));
    for (const auto& [name, bytes] : {std::pair<QString, QByteArray>{"a.mp3", SmallTag + samples},
                                      {"a.wav", Wave(Format + Chunk("id3 ", SmallTag) + samples)}}) {
        const QString path = PutFile(Scratch(name), bytes);
        {
            const TFullDisk disk(bytes.size());
            EXPECT_EQ(SaveTitle(path, LongTitle), WriteFailed);
        }
        EXPECT_TRUE(FileBytes(path) == bytes);

        // Adds 5000 characters to whatever title the last kill left, so the tag keeps growing
        // whether or not the run before it finished.
        const auto grow = [&path] { SaveTitle(path, LoadTag(path).GetUnicodeText("TIT2") + LongTitle); };
        for (int delay = 1; delay < 30; delay += 4) {
            KillDuring(grow, std::chrono::milliseconds(delay));
            // Whole is checked from both sides: the samples still close the file and the old
            // artist frame can still be read.
            EXPECT_TRUE(FileBytes(path).endsWith(samples));
            EXPECT_EQ(LoadTag(path).GetUnicodeText("TPE1"), "Bach!");
        }
    }
}
