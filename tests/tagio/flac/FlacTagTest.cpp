/*
 * Checks that tags saved to FLAC and Ogg FLAC files come back as they were set, while the audio,
 * the other blocks and foreign fields survive. The witnesses are the flac and metaflac programs
 * and mutagen, so that a mistake made alike in reading and in writing still shows. The fixture
 * encodes a short noise for its test, keeps the head and the audio frames in memory and joins them
 * around blocks that the test picks. The tests then load the file, edit the tag, save it and
 * compare bytes; the file's identity tells a write in place from a new file under the old name.
 * Steps within a test often share one path, so their order counts.
 */
#include "platform/desktop/UFileSystem.h"
#include "support/UCodecTestSupport.h"
#include "tagio/bytes/UBytes.h"
#include "tagio/files/UFlacFileClass.h"
#include "tagio/flac/UFlacTagClass.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <unistd.h>

using namespace quorlin;
using namespace quorlin::test;
using enum TFlacResult;
using enum TFlacBlockType;

namespace {

// Outgrows the 100 bytes of padding in the layouts below, so that a save with this title has to
// write the whole file anew.
const QString LongTitle(10'000, 'x');
// The title's length of 22 is counted on below: a title of 22 + n characters makes the comment
// block grow by exactly n bytes.
const TMetaData Comments{VorbisComment, WriteVorbisComments({"test", {{"TITLE", "Twenty-two characters."}}}, true)};
const TMetaData ApplicationBlock{Application, "test data"};

// Covers that differ only in the fill byte give blocks of equal length, which lets a test swap the
// picture without moving anything else. The description takes two bytes in UTF-8 but is one
// character, so a length counted in characters would be wrong.
TFlacTagCoverArtInfo Cover(char fFill, int fSize = 3000)
{
    return {.PictureType = 3, .MIMEType = "image/png", .Description = "é", .PictureData = QByteArray(fSize, fFill)};
}

const TMetaData CoverBlock{Picture, WritePictureBlock(Cover('a'))};

QString EncodeFlac(const QString& fName, const QStringList& fOptions = {})
{
    RunWitness("flac", QStringList{"-sf", "-o", Scratch(fName), EncodeNoise("in.wav")} + fOptions);
    return Scratch(fName);
}

// A failed load is reported but does not end the test, since gtest's ASSERT macros need a function
// that returns void; the caller gets the tag as the load left it.
TFlacTag Load(const QString& fPath)
{
    TFlacTag tag;
    EXPECT_EQ(tag.LoadFromFile(fPath), Success);
    return tag;
}

// The result of the load is ignored on purpose of the callers' cases: a file that does not load
// must still reach SaveToFile, which then has to refuse it.
TFlacResult SaveTitle(const QString& fPath, const QString& fTitle)
{
    TFlacTag tag;
    tag.LoadFromFile(fPath);
    tag.SetTextFrameText("title", fTitle);
    return tag.SaveToFile(fPath);
}

/// The decoder checks every frame and the MD5 of the whole audio.
void ExpectSound(const QString& fPath)
{
    RunWitness("flac", {"-st", fPath});
}

/// Real audio behind blocks of the test's choice.
class FlacLayouts : public testing::Test
{
protected:
    // Replaces the file at oPath with the prefix, the stream's head, the given blocks and the real
    // audio, and returns the path. The list must not be empty, because the flag that ends the
    // chain of blocks is set on its last block.
    QString PutBlocks(const QList<TMetaData>& fBlocks, const QByteArray& fPrefix = {}) const
    {
        // The 42 bytes are the marker "fLaC" (4), the header of the STREAMINFO block (4) and its
        // body (34).
        QByteArray bytes = fPrefix + oFile.left(42);
        // The last block is told by its address, not its value, so a list that holds two equal
        // blocks still gets the flag once. The loop must therefore go by reference.
        for (const TMetaData& block : fBlocks)
            bytes += block.Stored(&block == &fBlocks.last());
        return PutFile(oPath, bytes + oAudio);
    }

    // These three are initialised in the order of their declaration: the file must exist before
    // its bytes are read, and the audio is cut from those bytes. They stay as encoded, whatever
    // PutBlocks later writes to the path.
    const QString oPath = EncodeFlac("a.flac");
    const QByteArray oFile = FileBytes(oPath);
    const QByteArray oAudio = oFile.mid(Load(oPath).AudioOffset());
};

} // namespace

TEST(FlacTag, GoesBothWaysWithMetaflacAndKeepsOtherBlocks)
{
    const QString cue = PutFile(Scratch("a.cue"), "FILE \"a\" WAVE\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n");
    // The parts are type, MIME type, description, width x height x depth, and file. The size is
    // spelled out because the file holds only the word "picture", from which no dimensions could
    // be read.
    const QString picture = "3|image/png|é|1x2x24|" + PutFile(Scratch("a.png"), "picture");
    const QString path = EncodeFlac("a.flac", {"--cuesheet=" + cue, "--picture=" + picture, "--no-utf8-convert", "-T",
                                               "artist=武満徹", "-T", "Artist=Fauré", "-T", "TITLE=a\tb=c"});
    const QStringList listOthers{"--list", "--block-type=SEEKTABLE,CUESHEET", path};
    // The listing numbers each block by its place in the chain, and a save may move blocks, so the
    // numbers are taken out before the comparison.
    const auto others = [&] { return QString(RunWitness("metaflac", listOthers)).remove(QRegularExpression("#\\d+")); };
    const QString before = others();

    TFlacTag tag = Load(path);
    EXPECT_EQ(tag.GetMultipleValues("ARTIST"), QStringList({"武満徹", "Fauré"}));
    // The tab is read as a space, and only the first "=" parts the name from the value, so the
    // second one stays in the text.
    EXPECT_EQ(tag.ReadFrameByNameAsText("title"), "a b=c");
    EXPECT_EQ(tag.GetCoverArt(0).value().PictureData, "picture");
    EXPECT_EQ(tag.GetCoverArtInfo(0).value().Height, 2u);
    EXPECT_EQ(std::tuple(tag.SampleRate(), tag.BitsPerSample(), tag.ChannelMode()), std::tuple(44100, 16, "Mono"));
    EXPECT_DOUBLE_EQ(tag.Playtime(), 0.3);
    // Noise hardly compresses, so the rate stays near that of the plain samples: 44100 x 16 bits x
    // 1 channel = 705.6 kbit/s.
    EXPECT_NEAR(tag.Bitrate(), 706, 10);

    // The empty value is dropped, which leaves two values for the two old fields. Each takes over
    // the spelling of the field it replaces, hence "artist" and then "Artist" in the export below,
    // although both were set as "artist".
    tag.SetMultipleValues("artist", {"Dvořák", "", "Suk"});
    tag.SetTextFrameText("TITLE", "");
    ASSERT_TRUE(tag.SetCoverArt(0, Cover('b')));
    ASSERT_EQ(tag.SaveToFile(path), Success);
    EXPECT_EQ(RunWitness("metaflac", {"--no-utf8-convert", "--export-tags-to=-", path}), "artist=Dvořák\nArtist=Suk\n");
    EXPECT_EQ(RunWitness("metaflac", {"--export-picture-to=-", path}), Cover('b').PictureData);
    // Without this check the comparison of the other blocks could pass on a listing that never had
    // a cue sheet.
    EXPECT_THAT(before.toStdString(), testing::HasSubstr("CUESHEET"));
    EXPECT_EQ(others(), before);
    ExpectSound(path);
}

// Names beyond ASCII, which other programs write, take more bytes than their characters, in upper case more still.
TEST(FlacTag, NamesBeyondAsciiAreWrittenAsTheirUpperCaseUtf8)
{
    const QString path = EncodeFlac("names.flac", {"-T", "TITLE=a", "-T", "Zurich=kept"});
    TFlacTag tag = Load(path);
    // The upper case of "ŉ" is the two characters "ʼN": one character of two bytes becomes two
    // characters of three bytes. A size taken before the change of case would be too small.
    tag.SetTextFrameText("ŉame", "apostrophe");
    // The field takes 6 + 1 + 300 = 307 bytes, so its length no longer fits the lowest byte of the
    // length field.
    tag.SetTextFrameText("武満", QString(300, 'v'));
    tag.SetTextFrameText("épOQUE", "Romantic");
    ASSERT_EQ(tag.SaveToFile(path), Success);
    // A field as it is stored: its length in bytes as a little-endian 32-bit number, then
    // "NAME=value". Searching for both together also catches a right text behind a wrong length.
    const auto field = [](const QByteArray& fText) {
        const auto length = qToLittleEndian(static_cast<quint32>(fText.size()));
        return QByteArray(reinterpret_cast<const char*>(&length), 4) + fText;
    };
    const QByteArray bytes = FileBytes(path);
    for (const QByteArray& text : {QByteArray("TITLE=a"), QByteArray("Zurich=kept"), QByteArray("ʼNAME=apostrophe"),
                                   "武満=" + QByteArray(300, 'v'), QByteArray("ÉPOQUE=Romantic")})
        EXPECT_TRUE(bytes.contains(field(text))) << text.toStdString();
    // The first two lines take 8 + 12 = 20 bytes. Fields that were not edited keep their place and
    // their spelling, so "Zurich" is not put in upper case.
    EXPECT_EQ(RunWitness("metaflac", {"--export-tags-to=-", path}).left(20), "TITLE=a\nZurich=kept\n");
    EXPECT_EQ(Load(path).GetMultipleValues("ÉPOQUE"), QStringList({"Romantic"}));
}

// Going from two artists to one must remove the second field, and going back to two must put the
// new one directly behind the first, not behind GENRE at the end.
TEST(FlacTag, TheValuesOfAFieldStandWhereItsFirstValueStood)
{
    const QString path =
        EncodeFlac("order.flac", {"-T", "TITLE=a", "-T", "ARTIST=X", "-T", "ARTIST=Y", "-T", "GENRE=g"});
    const auto setArtists = [&](const QStringList& fArtists) {
        TFlacTag tag = Load(path);
        tag.SetMultipleValues("ARTIST", fArtists);
        ASSERT_EQ(tag.SaveToFile(path), Success);
    };
    const QStringList exportTags{"--export-tags-to=-", path};
    setArtists({"Z"});
    EXPECT_EQ(RunWitness("metaflac", exportTags), "TITLE=a\nARTIST=Z\nGENRE=g\n");
    setArtists({"X", "Y"});
    EXPECT_EQ(RunWitness("metaflac", exportTags), "TITLE=a\nARTIST=X\nARTIST=Y\nGENRE=g\n");
}

// Runs each layout with each length from a fresh file. The layouts cover a missing comment block,
// padding that is missing, empty, split in two or ahead of the comments, and blocks that stand
// between the comments and the padding.
TEST_F(FlacLayouts, EveryLayoutTakesEveryTitleWithoutHarmToTheAudio)
{
    const QList<TMetaData> layouts[] = {
        {ApplicationBlock, Comments},
        {ApplicationBlock, PaddingBlock(100)},
        {ApplicationBlock},
        {Comments, PaddingBlock(100), ApplicationBlock},
        {PaddingBlock(100), ApplicationBlock, Comments, CoverBlock},
        {Comments, PaddingBlock(20), ApplicationBlock, PaddingBlock(80)},
        {Comments, PaddingBlock(0), ApplicationBlock},
    };
    for (const auto& blocks : layouts) {
        // Around the old length of 22, and around the end of the padding.
        for (const int length : {1, 17, 18, 19, 22, 23, 75, 78, 79, 121, 122, 126, 5000}) {
            SCOPED_TRACE(testing::Message() << "layout " << &blocks - layouts << ", length " << length);
            // Against the old 22, a title of 18 frees 4 bytes, just the header of an empty padding
            // block, while 19 frees 3, too few for one. With 100 bytes of padding, 121 leaves one
            // byte, 122 leaves none, and 126 would use up the 4 bytes of the padding's header as
            // well.
            const QString title(length, 'x');
            ASSERT_EQ(SaveTitle(PutBlocks(blocks), title), Success);
            const TFlacTag tag = Load(oPath);
            EXPECT_EQ(tag.GetMultipleValues("TITLE"), QStringList{title});
            // The application block must be there once and alone: padding is not counted among the
            // other blocks, and neither comments nor pictures may slip in.
            EXPECT_EQ(tag.aMetaBlockOther, QList{ApplicationBlock});
            EXPECT_EQ(tag.CoverArtCount(), blocks.count(CoverBlock));
            // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both runs of audio on a
            // mismatch.
            EXPECT_TRUE(FileBytes(oPath).mid(tag.AudioOffset()) == oAudio);
            ExpectSound(oPath);
        }
    }
}

// A title that grows by 99 leaves one byte of the 100 and is written into the same file. Growth by
// 100 would still fit with an empty padding block, yet the file is written anew and gets 4092
// bytes of padding, 4096 with the header.
TEST_F(FlacLayouts, WritesInPlaceWhileAByteOfPaddingIsLeft)
{
    // A whole ID3v2 tag ahead of the marker: a header of 10 bytes that declares a size of 2, then
    // those two bytes. Offsets in the file are shifted by 12, and the tag must survive both ways
    // of saving.
    const QByteArray leadingTag = Bytes("ID3\3\0\0\0\0\0\2\0\0");
    for (const int growth : {99, 100}) {
        // The identity has to be taken after PutBlocks, which writes the file itself, and before
        // the save.
        const auto identity = FileIdentity(PutBlocks({Comments, PaddingBlock(100)}, leadingTag));
        ASSERT_EQ(SaveTitle(oPath, QString(22 + growth, 'x')), Success);
        EXPECT_EQ(FileIdentity(oPath) == identity, growth == 99);
        EXPECT_TRUE(FileBytes(oPath).startsWith(leadingTag));
        EXPECT_TRUE(FileBytes(oPath).endsWith(PaddingBlock(growth == 99 ? 1 : 4092).Stored(true) + oAudio));
    }
}

TEST_F(FlacLayouts, ASaveFollowsWhatAnotherProgramChangedSinceTheTagWasRead)
{
    TFlacTag tag = Load(PutBlocks({Comments, PaddingBlock(100)}));
    // The same size, and the comments further on: planned from the first reading, the save would write over the block.
    const qint64 shorterPadding = 100 - FlacBlockHeaderSize - ApplicationBlock.Data.size();
    // The application block takes 4 + 9 = 13 bytes, so the padding shrinks from 100 to 87 and the
    // file's size stays the same. The size alone therefore cannot reveal the change, and the
    // comments now begin 13 bytes later.
    PutBlocks({ApplicationBlock, Comments, PaddingBlock(shorterPadding)});
    tag.SetTextFrameText("TITLE", "Edited");
    ASSERT_EQ(tag.SaveToFile(oPath), Success);
    EXPECT_EQ(RunWitness("metaflac", {"--export-tags-to=-", oPath}), "TITLE=Edited\n");
    EXPECT_THAT(RunWitness("metaflac", {"--list", "--block-type=APPLICATION", oPath}).toStdString(),
                testing::HasSubstr("type: 2 (APPLICATION)"));
    EXPECT_TRUE(FileBytes(oPath).endsWith(oAudio));
    ExpectSound(oPath);
}

TEST_F(FlacLayouts, AnEditOfTheFieldsKeepsAPictureThatAnotherProgramChangedSinceTheTagWasRead)
{
    // As long as CoverBlock but with other bytes, so that only the content shows which of the two
    // the save kept.
    const auto otherCover = TMetaData{Picture, WritePictureBlock(Cover('c'))};
    TFlacTag tag = Load(PutBlocks({CoverBlock, Comments, PaddingBlock(100)}));
    // The tag in memory still holds the first cover. As its pictures were not edited, those in the
    // file win; writing all blocks from memory would bring the old cover back.
    const auto identity = FileIdentity(PutBlocks({otherCover, Comments, PaddingBlock(100)}));
    tag.SetTextFrameText("TITLE", "Edited");
    ASSERT_EQ(tag.SaveToFile(oPath), Success);
    EXPECT_EQ(FileIdentity(oPath), identity) << "written in place";
    EXPECT_EQ(Load(oPath).GetCoverArt(0).value().PictureData, Cover('c').PictureData);
    EXPECT_EQ(RunWitness("metaflac", {"--export-tags-to=-", oPath}), "TITLE=Edited\n");
    ExpectSound(oPath);
}

TEST_F(FlacLayouts, AReadingForASaveLeavesThePicturesInTheFileAndTheSaveKeepsThemWhole)
{
    const TMetaData backCover{Picture, WritePictureBlock({.PictureType = 4, .PictureData = QByteArray(5000, 'k')})};
    const auto digest = [](const QByteArray& fBytes) {
        return QCryptographicHash::hash(fBytes, QCryptographicHash::Md5).toHex();
    };
    // Each key is the picture type, the MIME type and the MD5 of the data. The back cover has no
    // MIME type, so nothing stands between its colons.
    const QStringList pictures{"4::" + digest(QByteArray(5000, 'k')), "3:image/png:" + digest(Cover('a').PictureData)};
    // "Edited" is shorter than the old title and is written in place, with the pictures untouched.
    // The long title forces a new file, into which their bodies must be copied from the old one.
    for (const QString& title : {QString("Edited"), LongTitle}) {
        SCOPED_TRACE(title.size());
        // One picture stands before the comments and one behind them, so a copy has to fetch the
        // bodies from two places and keep their order.
        const auto identity = FileIdentity(PutBlocks({backCover, Comments, CoverBlock, PaddingBlock(100)}));
        TFlacTag tag;
        ASSERT_EQ(tag.LoadToWrite(oPath), Success);
        // The size is known from the head of the block, although the picture's data was left in
        // the file.
        EXPECT_EQ(tag.GetCoverArtInfo(0).value().SizeOfPictureData, 5000u);
        tag.SetTextFrameText("TITLE", title);
        ASSERT_EQ(tag.SaveToFile(oPath), Success);
        EXPECT_EQ(FileIdentity(oPath) == identity, title.size() < 100) << "in place only while it fits";
        const TFlacTag saved = Load(oPath);
        EXPECT_EQ(saved.MetaBlocksCoverArts, QList({backCover, CoverBlock}));
        EXPECT_EQ(saved.ReadFrameByNameAsText("TITLE"), title);
        EXPECT_EQ(MutagenTags(oPath).value("pictures"), pictures);
        ExpectSound(oPath);
    }

    // A new front cover beside the one of another type, whose body the save takes from the file.
    PutBlocks({backCover, Comments, CoverBlock, PaddingBlock(100)});
    TFlacFileCorvane file;
    file.SetFileName(oPath);
    ASSERT_TRUE(file.GetAllToWrite().IsCoverEmbedded);
    const QByteArray picture = MakePicture(Qt::red, 40);
    // The front cover of type 3 is replaced, while the back cover of type 4 keeps its place and
    // its bytes.
    ASSERT_TRUE(file.WriteCoverGraphic(picture));
    ASSERT_TRUE(file.SaveFile());
    const TFlacTag saved = Load(oPath);
    ASSERT_EQ(saved.CoverArtCount(), 2);
    EXPECT_EQ(saved.MetaBlocksCoverArts[0], backCover);
    EXPECT_EQ(MutagenTags(oPath).value("pictures"), QStringList({pictures[0], PictureKey(picture)}));
    ExpectSound(oPath);
}

TEST_F(FlacLayouts, ASaveGoesToTheFileThatHasTheNameNowAndRefusesWhereAPictureThatItKeepsIsGone)
{
    TFlacTag tag;
    ASSERT_EQ(tag.LoadToWrite(PutBlocks({CoverBlock, Comments, PaddingBlock(100)})), Success);
    const QString before = Scratch("before.flac");
    // A second hard link keeps the first file reachable after the rename below takes its name
    // away, so the test can see whether the save touched it.
    ASSERT_EQ(::link(QFile::encodeName(oPath).constData(), QFile::encodeName(before).constData()), 0);
    const QByteArray beforeBytes = FileBytes(before);
    const QString other = PutFile(Scratch("other.flac"), FileBytes(oPath));
    // The path now names another file with the same bytes. The short title fits in place, so a
    // save that held on to the file it had read would write into the one that lost the name.
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(oPath).constData()), 0);
    tag.SetTextFrameText("TITLE", "Edited");
    ASSERT_EQ(tag.SaveToFile(oPath), Success);
    EXPECT_EQ(RunWitness("metaflac", {"--export-tags-to=-", oPath}), "TITLE=Edited\n");
    EXPECT_TRUE(FileBytes(before) == beforeBytes) << "the file that lost its name is left alone";
    ExpectSound(oPath);

    // Another program took the picture away meanwhile, and the save would have to write it.
    ASSERT_EQ(tag.LoadToWrite(PutBlocks({CoverBlock, Comments, PaddingBlock(100)})), Success);
    // The new title does not fit, so the save must write a new file and needs the picture's body,
    // which LoadToWrite left in a file that no longer has it. Refusing is the only way not to
    // store a broken or missing picture unnoticed.
    const QByteArray without = FileBytes(PutBlocks({Comments, PaddingBlock(100)}));
    tag.SetTextFrameText("TITLE", LongTitle);
    EXPECT_EQ(tag.SaveToFile(oPath), Failed);
    EXPECT_THAT(LastWriteFailure().toStdString(), testing::HasSubstr("changed the pictures"));
    EXPECT_TRUE(FileBytes(oPath) == without);
}

// Both covers hold 3000 bytes, so no block changes its length; a save that looked only at sizes
// would take the picture for unchanged.
TEST_F(FlacLayouts, AnotherPictureOfTheSameSizeIsSaved)
{
    TFlacTag tag = Load(PutBlocks({CoverBlock, Comments, PaddingBlock(100)}));
    ASSERT_TRUE(tag.SetCoverArt(0, Cover('b')));
    ASSERT_EQ(tag.SaveToFile(oPath), Success);
    EXPECT_EQ(Load(oPath).GetCoverArt(0).value().PictureData, Cover('b').PictureData);
}

TEST_F(FlacLayouts, OnlyTheValuesThatAreSetLoseTheirControlCharacters)
{
    const QByteArray foreign = Bytes("LYRICS=a\tb\0c");
    // Skipping the 7 bytes of "LYRICS=" gives the raw value with its tab and zero byte. The save
    // must copy it as bytes, since reading it as text turns both into spaces.
    const TMetaData comments{VorbisComment,
                             WriteVorbisComments({"test", {{"LYRICS", foreign.mid(7)}, {"TITLE", "old"}}}, true)};
    ASSERT_EQ(SaveTitle(PutBlocks({comments, PaddingBlock(100)}), "x\ty"), Success);
    EXPECT_TRUE(FileBytes(oPath).contains(foreign));
    EXPECT_TRUE(FileBytes(oPath).contains("TITLE=x y"));
    EXPECT_EQ(Load(oPath).ReadFrameByNameAsText("LYRICS"), QString("a b c"));
}

TEST_F(FlacLayouts, AFieldStoredWithoutANameSurvivesASaveAndNoNameFindsIt)
{
    // As another program left it: a vendor, then "ABCDEXFG" with no "=", then the title.
    const TMetaData comments{VorbisComment, Bytes("\4\0\0\0test\2\0\0\0\x08\0\0\0ABCDEXFG\x09\0\0\0TITLE=old")};
    ASSERT_EQ(SaveTitle(PutBlocks({comments, PaddingBlock(100)}), "new"), Success);
    const QByteArray saved = FileBytes(oPath);
    // The nameless field keeps its length of 8 and its place before the title. Dropping it, or
    // adding a "=", would change data that another program stored.
    EXPECT_TRUE(saved.contains(Bytes("\x08\0\0\0ABCDEXFG\x09\0\0\0TITLE=new")));

    const TFlacTag tag = Load(oPath);
    EXPECT_EQ(tag.ReadFrameByNameAsText("TITLE"), "new");
    // Neither an empty name nor the field's whole text may match, or an edit under such a name
    // could replace the field.
    for (const QString& name : {QString(), QString("ABCDEXFG")})
        EXPECT_TRUE(tag.GetMultipleValues(name).isEmpty()) << name.toStdString();
}

TEST_F(FlacLayouts, WrongLengthsInsideABlockEndWithIt)
{
    TMetaData comments{VorbisComment, WriteVorbisComments({"test", {{"A", "\xE9"}, {"B", "2"}}}, true)};
    // The last 7 bytes are the length of field B (4) and "B=2" (3). The length becomes 0x7FFFFFFF;
    // reading stops at the block's end and still gives "2", and as no field lies behind it, the
    // save is allowed.
    comments.Data.replace(comments.Data.size() - 7, 4, "\xFF\xFF\xFF\x7F");
    const TMetaData picture{Picture, QByteArray(20, '\xFF')};
    ASSERT_EQ(SaveTitle(PutBlocks({comments, picture, CoverBlock}), "Lied"), Success);

    const TFlacTag tag = Load(oPath);
    // The byte E9 alone is not valid UTF-8. The field keeps it as stored rather than as decoded
    // text, so a save does not replace it.
    EXPECT_EQ(tag.Tags.value(0).Stream, "\xE9");
    EXPECT_EQ(tag.ReadFrameByNameAsText("B"), "2");
    EXPECT_FALSE(tag.GetCoverArt(0));
    // The broken picture cannot be read as a cover, but its block is still kept as it is and in
    // its place before the good one.
    EXPECT_EQ(tag.MetaBlocksCoverArts, QList({picture, CoverBlock}));
}

TEST_F(FlacLayouts, ALengthThatSwallowsTheFieldsBehindItIsReadButNotSaved)
{
    // The vendor's length, and that of the first of three fields; a save would keep only what the reading could tell.
    const QByteArray body = WriteVorbisComments({"test", {{"A", "1"}, {"B", "2"}, {"C", "3"}}}, true);
    // Offset 0 is the vendor's length; offset 12 follows the vendor's length (4), "test" (4) and
    // the count (4), and is the length of field A. Its new value takes in B and C, although the
    // count still says three.
    for (const qsizetype at : {0, 12}) {
        SCOPED_TRACE(at);
        const TMetaData comments{VorbisComment, QByteArray(body).replace(at, 4, "\xF0\xFF\xFF\x7F")};
        const QByteArray bytes = FileBytes(PutBlocks({comments, CoverBlock}));
        TFlacTag tag;
        EXPECT_EQ(tag.LoadFromFile(oPath), Success);
        tag.SetTextFrameText("B", "new");
        EXPECT_EQ(tag.SaveToFile(oPath), Failed);
        EXPECT_THAT(LastWriteFailure().toStdString(), testing::HasSubstr("comment block"));
        EXPECT_TRUE(FileBytes(oPath) == bytes);
    }
    // Blocks that end before their count hide nothing: such a file takes a tag.
    for (const QByteArray& cut : {QByteArray(), body.left(2), body.left(8)}) {
        SCOPED_TRACE(cut.size());
        PutBlocks({TMetaData{VorbisComment, cut}, CoverBlock});
        TFlacTag tag;
        EXPECT_EQ(tag.LoadFromFile(oPath), Success);
        tag.SetTextFrameText("B", "new");
        EXPECT_EQ(tag.SaveToFile(oPath), Success);
        ASSERT_EQ(TFlacTag().LoadFromFile(oPath), Success);
    }
}

TEST_F(FlacLayouts, WhatCannotBeSavedLeavesTheFileAsItIs)
{
    const QByteArray head = oFile.left(42);
    // Each file with the result of its load; the save must fail for all of them. In the third,
    // setting the top bit of byte 4 makes STREAMINFO the last block. The fourth ends one byte
    // inside its comment block, and the fifth has a block of a type that the save does not accept.
    // The last declares 500 bytes of padding but holds 400, so writing into that padding would
    // destroy 100 bytes of audio.
    const std::pair<QByteArray, TFlacResult> files[] = {
        {{}, CannotOpen},
        {"not FLAC", UnsupportedFormat},
        {QByteArray(head).replace(4, 1, "\x80") + oAudio, NoTag},
        {head + Comments.Stored().chopped(1), Failed},
        {head + TMetaData{TFlacBlockType(9), "new"}.Stored(true) + oAudio, Success},
        {head + PaddingBlock(500).Stored(true).chopped(100) + oAudio, Success}, // the padding claims audio
    };
    for (const auto& [bytes, loaded] : files) {
        EXPECT_EQ(TFlacTag().LoadFromFile(PutFile(oPath, bytes)), loaded);
        EXPECT_EQ(SaveTitle(oPath, "Lied"), Failed);
        EXPECT_TRUE(FileBytes(oPath) == bytes);
    }

    const QByteArray bytes = FileBytes(PutBlocks({Comments, CoverBlock}));
    // The value alone has the greatest size of a block, so the field's name and the lengths around
    // it push the block over the limit.
    EXPECT_EQ(SaveTitle(oPath, QString(MaxFlacBlockSize, 'x')), Failed);
    TFlacTag tag;
    ASSERT_EQ(tag.LoadFromFile(oPath, TPictureLoading::HeadsOnly), Success);
    EXPECT_EQ(tag.GetCoverArtInfo(0).value().SizeOfPictureData, 3000u);
    // The picture's data alone reaches the limit, and its head comes on top. The refused picture
    // leaves the tag as it was, and a tag read with heads only cannot be saved either.
    EXPECT_FALSE(tag.AddCoverArt(Cover('b', MaxFlacBlockSize)));
    EXPECT_EQ(tag.SaveToFile(oPath), Failed);
    EXPECT_TRUE(FileBytes(oPath) == bytes);
}

TEST_F(FlacLayouts, AFullDiskOrAKillLeavesAWholeFile)
{
    {
        // The disk has room for no more than the old file's size, while the long title needs more.
        // The limit ends with this scope, before the files are checked.
        const TFullDisk disk(oFile.size());
        EXPECT_EQ(SaveTitle(oPath, LongTitle), WriteFailed);
    }
    EXPECT_TRUE(FileBytes(oPath) == oFile);
    // No half-written file may stay behind beside the encoder's input and the track.
    EXPECT_EQ(FolderEntries(Scratch()), QStringList({"a.flac", "in.wav"}));

    // Each run adds 10,000 characters to the title it finds, more than the padding a rewrite
    // leaves, so every run has to write the whole file again.
    const auto grow = [this] { SaveTitle(oPath, Load(oPath).ReadFrameByNameAsText("TITLE") + LongTitle); };
    // Ten delays from 1 to 28 ms let the kill fall into different stages of the save. Whatever is
    // found afterwards, old or new, has to decode.
    for (int delay = 1; delay < 30; delay += 3) {
        KillDuring(grow, std::chrono::milliseconds(delay));
        ExpectSound(oPath);
    }
}

TEST_F(FlacLayouts, ABrokenChainOfBlocksIsRefusedInWordsThatSayWhereTheAudioIs)
{
    const QByteArray whole = FileBytes(PutBlocks({Comments, CoverBlock, PaddingBlock(100)}));
    const qint64 audio = Load(oPath).AudioOffset();
    // The comment block's length as a torn write leaves it, pointing into the picture or past the end of the file.
    for (const qint64 length : {Comments.Data.size() + 10, qint64{MaxFlacBlockSize}}) {
        SCOPED_TRACE(length);
        // Byte 42 holds the block's type and stays; only the three bytes of the length behind it
        // are replaced.
        PutFile(oPath, QByteArray(whole).replace(42 + 1, 3, ToBigEndian(length, 3)));
        TFlacFileCorvane file;
        file.SetFileName(oPath);
        file.GetAll(false);
        EXPECT_EQ(file.LastError(),
                  QString("The tags of this file are damaged; its audio begins at byte %1.").arg(audio));
    }
    // A file without audio frames gets the codec's words, and so does one that is no FLAC at all.
    for (const QByteArray& bytes :
         {whole.left(audio).replace(42 + 1, 3, ToBigEndian(MaxFlacBlockSize, 3)), QByteArray("not FLAC")}) {
        TFlacFileCorvane file;
        file.SetFileName(PutFile(oPath, bytes));
        file.GetAll(false);
        EXPECT_THAT(file.LastError().toStdString(), testing::HasSubstr("error code"));
    }
}

TEST(FlacTag, OggPagesStaySound)
{
    const QString path = EncodeFlac("a.oga", {"--ogg"});
    const QByteArray audio = AudioDigest(path);
    // Reads the file page by page, checks that the page numbers run from 0 without a gap, and
    // writes each page again. Equal bytes mean that lengths and checksums are right. The title is
    // printed without a line end, so that its length can be compared.
    const QString script = "import sys, io, mutagen, mutagen.ogg as o\n"
                           "d = open(sys.argv[1], 'rb').read(); f = io.BytesIO(d); pages = []\n"
                           "while f.tell() < len(d): pages.append(o.OggPage(f))\n"
                           "assert [p.sequence for p in pages] == list(range(len(pages)))\n"
                           "assert b''.join(p.write() for p in pages) == d\n"
                           "print(mutagen.File(sys.argv[1])['title'][0], end='')";
    // With this title the comment packet fills one page exactly.
    const int fullPage = 4335 - 4 - Load(path).BuildVorbisComments().size() - 10;
    // The saves build on one another, so the order matters: 23 characters fit in place only
    // because of what the save with 3 left behind, while the same step of 20 from 10,000 does not.
    for (const auto& [length, inPlace] :
         {std::pair{10'000, false}, {10'020, false}, {fullPage, false}, {3, false}, {23, true}}) {
        SCOPED_TRACE(length);
        const auto identity = FileIdentity(path);
        ASSERT_EQ(SaveTitle(path, QString(length, 'x')), Success);
        EXPECT_EQ(FileIdentity(path) == identity, inPlace);
        EXPECT_EQ(Load(path).ReadFrameByNameAsText("TITLE").size(), length);
        EXPECT_EQ(RunPython(script, {path}).size(), length);
        // The audio is compared by its digest, as its pages may get new numbers and checksums when
        // the comments take more or fewer pages.
        EXPECT_EQ(AudioDigest(path), audio);
        ExpectSound(path);
    }
}

TEST(FlacTag, FieldsAreDeletedByNameAndTheRatioIsOfTheWholeFile)
{
    const QString path = EncodeFlac("r.flac", {"-T", "ARTIST=Fauré", "-T", "artist=Suk", "-T", "TITLE=Élégie"});
    TFlacTag tag = Load(path);
    // 0.3 s of 16-bit mono at 44100 Hz, uncompressed.
    EXPECT_DOUBLE_EQ(tag.Ratio(), 100.0 * QFileInfo(path).size() / (44100 * 0.3 * 2));
    // An empty tag has no length to divide by and answers 0.
    EXPECT_EQ(TFlacTag().Ratio(), 0);

    EXPECT_TRUE(tag.DeleteFrameByName("Artist"));
    EXPECT_EQ(tag.GetMultipleValues("ARTIST"), QStringList{"Suk"}) << "only the first field of that name goes";
    // A name that no field has is reported as false and removes nothing: of three fields, two are
    // left after the one deletion above.
    EXPECT_FALSE(tag.DeleteFrameByName("COMPOSER"));
    EXPECT_EQ(tag.Count(), 2);
    tag.DeleteAllFrames();
    EXPECT_EQ(tag.Count(), 0);
}

TEST(FlacTag, LookupsDuringAReadingFindWhatTheyFindOutsideOne)
{
    // Names in other cases, of lengths that no field has, and beyond the lengths that are told apart.
    const QString longName(70, 'L');
    const QByteArray body = WriteVorbisComments(
        {"test",
         {{"title", "Adagio"}, {"Album Artist", "Suk"}, {longName, "long"}, {"ARTIST", "Fauré"}, {"artist", "Suk"}}},
        false);
    TFlacTag tag;
    tag.Tags = ReadVorbisComments(body).Fields;
    const QStringList names = {
        "TITLE",    "Title", "ALBUM ARTIST", "ALBUMARTIST", longName, QString(64, 'L'), longName.toLower(), "ARTIST",
        "COMPOSER", ""};
    const auto found = [&] {
        QList<std::pair<QString, QStringList>> all;
        for (const QString& name : names)
            all.append({tag.ReadFrameByNameAsText(name), tag.GetMultipleValues(name)});
        return all;
    };
    // The answers without the lookups are the measure. Index 1 asks for "Title", index 6 for the
    // long name in lower case, index 5 for 64 of its 70 letters, which must not match, and index 7
    // for both artists.
    const auto outside = found();
    EXPECT_EQ(outside[1].first, "Adagio");
    EXPECT_EQ(outside[6].first, "long");
    EXPECT_TRUE(outside[5].second.isEmpty());
    EXPECT_EQ(outside[7].second, QStringList({"Fauré", "Suk"}));
    {
        // The lookups last as long as this object, and while it lives each name must give the same
        // values in the same order, missing and empty names included.
        const TFlacTag::TLookups lookups(tag);
        EXPECT_EQ(found(), outside);
    }
    // The names read again come from those read before, spelled and upper-cased alike.
    const QList<TVorbisComment> again = ReadVorbisComments(body).Fields;
    ASSERT_EQ(again.size(), 5);
    EXPECT_EQ(std::pair(again[0].Name, again[0].StoredName), std::pair(QString("TITLE"), QString("title")));
    EXPECT_EQ(std::pair(again[4].Name, again[4].StoredName), std::pair(QString("ARTIST"), QString("artist")));
}

TEST(FlacTag, APictureTypeIsReadWhereTheWholeHeadOfItsBlockIs)
{
    // The head takes 32 bytes of numbers, 9 of MIME type and 2 of description, so 43 of the 53
    // bytes. The loop cuts the block at every length and holds the short way of reading the type
    // to the full one.
    const QByteArray body = WritePictureBlock(Cover('a', 10));
    for (qsizetype length = 0; length <= body.size(); ++length) {
        const QByteArrayView cut = QByteArrayView(body).first(length);
        const auto picture = ReadPictureBlock(cut, false);
        EXPECT_EQ(ReadPictureType(cut), picture ? std::optional(picture->PictureType) : std::nullopt) << length;
    }
    // Keeps the loop honest: it would also pass if both functions found nothing at any length.
    EXPECT_EQ(ReadPictureType(body), 3u);
}
