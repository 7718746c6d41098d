/*
 * Checks how ID3v2 frames are read, edited and written, in versions 2.2, 2.3 and 2.4. Most tests
 * build a tag byte by byte, put it before a piece of MPEG audio, load it, save it with a change
 * and look at the frames and the audio again. Tags from lame, ffmpeg and mutagen test the reading,
 * and mutagen also reads what is saved here. Malformed tags fall into two groups: those whose
 * frames can all be told must survive a save, and those that hide frames must be refused with the
 * file left untouched.
 */
#include "tagio/id3v2/UID3v2Fixtures.h"

#include <QBuffer>

using namespace quorlin;
using namespace quorlin::test;
using enum TID3v2Result;

namespace {

// Overwrites the same scratch file each time and returns its path. An empty tag gives a file of
// audio alone, to which a test or mutagen then adds the first tag.
QString PutTrack(const QByteArray& fTag)
{
    return PutFile(Scratch("track.mp3"), fTag + MpegAudio);
}

// qCompress puts the size of the plain data in 4 bytes before the zlib stream; ID3v2 stores only
// the stream, so they are cut off.
QByteArray Deflated(const QByteArray& fBytes)
{
    return qCompress(fBytes).mid(4);
}

// Holds the pairs FF E0 and FF 00, which unsynchronisation must part with a zero byte, the pair FF
// 41, which it leaves alone, and an FF at the very end.
const QByteArray FalseSyncs = Bytes("\xFF\xE0\xFF\0\xFF\x41\xFF");
const QByteArray PictureWithFalseSyncs = Bytes("\0image/png\0\3\0") + FalseSyncs;
const QByteArray Artist = Bytes("\0Bach");

} // namespace

TEST(ID3v2Frames, ReadsTextAsTaggersStoreIt)
{
    // The first byte names the encoding. Values parted by a zero are joined with a line break, and
    // zeros at the end are dropped. Byte 8C is read as Windows-1252, and a body without an
    // encoding byte is still text. In UTF-16 each value may bring its own byte order mark or none.
    // In "A\0\0\1\0" the zeros must be taken in pairs: 41 00 is "A", 00 01 is "Ā", and the odd
    // last byte is dropped.
    const std::pair<QByteArray, QString> cases[] = {
        {Bytes("\0A\0B"), "A\r\nB"},
        {Bytes("\0\x8Cuvre\0\0\0\0"), "Œuvre"},
        {"Jupiter", "Jupiter"},
        {Bytes("\1\xFF\xFE"
               "A\0\0\0B\0\0\0"),
         "A\r\nB"},
        {Bytes("\1\xFF\xFE"
               "A\0\0\0\xFE\xFF\0B"),
         "A\r\nB"},
        {Bytes("\1\xFF\xFE"
               "A\0\0\1\0"),
         "AĀ"},
        {Bytes("\1A\0"), ""},
        {Bytes("\2\0A\0B"), "AB"},
        {"\3Dvořák", "Dvořák"},
    };
    for (const auto& [body, text] : cases) {
        TID3v2Tag tag;
        tag.SetRawText("TIT2", body);
        EXPECT_EQ(tag.GetUnicodeText("TIT2"), text) << body.toHex().constData();
    }
}

TEST(ID3v2Frames, WritesTheExpectedBodies)
{
    TID3v2Tag tag;
    tag.SetUnicodeTextMultiple("TPE1", {"A", "B"});
    // The next call differs only in the case of the address and still adds a second frame, whereas
    // the two TXXX descriptions below count as one. That makes 4 frames in all.
    tag.SetPopularimeterByEmail({"e", 255, 258});
    tag.SetPopularimeterByEmail({"E", 1, 0});
    tag.SetUnicodeTXXXByDescription("Period", "old");
    tag.SetUnicodeTXXXByDescription("PERIOD", "new");

    ASSERT_EQ(tag.FrameCount(), 4);
    EXPECT_EQ(tag.Frames[0].Stream.toHex(), "01fffe4100000042000000");
    // The address and its zero, the rating FF, then the counter 258 as 00000102. A counter of zero
    // is left out altogether, as the next body shows.
    EXPECT_EQ(tag.Frames[1].Stream.toHex(), "6500ff00000102");
    EXPECT_EQ(tag.Frames[2].Stream.toHex(), "450001");
    EXPECT_EQ(tag.GetUnicodeUserDefinedTextInformation(tag.FindTXXXByDescription("period")).Value, "new");
    EXPECT_EQ(tag.FindCustomFrame("TXXX", "period"), -1);
    // The frames have the indexes 0 to 3, so 4 is the first one outside and must be refused.
    EXPECT_FALSE(tag.SetUnicodeText(4, "outside the list"));
    EXPECT_EQ(Unsynchronise(FalseSyncs).toHex(), "ff00e0ff0000ff41ff");
}

TEST(ID3v2Frames, ReadsEveryEncodingThatMutagenWrites)
{
    // These are Latin-1, UTF-16 with a byte order mark, UTF-16 big-endian without one, and UTF-8.
    for (const QString encoding : {"0", "1", "2", "3"}) {
        const QString path = PutTrack({});
        RunPython(R"(
import sys
from mutagen.id3 import ID3, TPE1, TXXX, COMM, APIC, POPM
t, e = ID3(), int(sys.argv[2])
for f in (TPE1(e, ['Fauré', 'Händel']), TXXX(e, 'Période', ['ÿ', 'b']), COMM(e, 'fra', 'à', 'Première'),
          APIC(e, 'image/png', 3, 'é', b'\0\xff' * 999), POPM('me', 128, count=70000)):
    t.add(f)
t.save(sys.argv[1]))",
                  {path, encoding});

        const TID3v2Tag tag = LoadTag(path);
        EXPECT_EQ(tag.GetUnicodeTextMultiple("TPE1"), QStringList({"Fauré", "Händel"}));
        // The description is found although it was stored as "Période", so ignoring case has to
        // work beyond ASCII too. The two values come back joined by a line break.
        EXPECT_EQ(tag.GetUnicodeUserDefinedTextInformation(tag.FindTXXXByDescription("PÉRIODE")).Value, "ÿ\r\nb");
        EXPECT_EQ(tag.GetUnicodeComment(tag.FindUnicodeCommentByDescription("à")).Text, "Première");
        EXPECT_EQ(tag.GetUnicodeCoverPictureStream("APIC").value().Data, Bytes("\0\xFF").repeated(999));
        // 70000 needs three bytes, so a counter read as 16 bits would show.
        EXPECT_EQ(tag.GetPopularimeter(tag.FindPopularimeter("me")).value().PlayCounter, 70000u);
    }
}

TEST(ID3v2Frames, ReadsWhatLameAndFfmpegWrite)
{
    RunWitness("lame", {"--quiet", "--id3v2-utf16", "--tt", "Lied", "--tc", "Live", EncodeNoise("in.wav"),
                        Scratch("lame.mp3")});
    EXPECT_EQ(LoadTag(Scratch("lame.mp3")).GetUnicodeText("TIT2"), "Lied");
    EXPECT_EQ(LoadTag(Scratch("lame.mp3")).GetUnicodeComment("COMM").Text, "Live");
    for (const QString name : {"3.mp3", "4.mp3", "4.aiff"}) {
        // The first character of the name is also the tag version handed to ffmpeg. In AIFF the
        // tag lies in a chunk of the file, not at its start.
        EncodeNoise(name, {"-write_id3v2", "1", "-id3v2_version", name.left(1), "-metadata", "title=春の海"});
        EXPECT_EQ(LoadTag(Scratch(name)).GetUnicodeText("TIT2"), "春の海");
    }
}

TEST(ID3v2Frames, MutagenReadsWhatWeWrite)
{
    for (const auto& [version, unsynchronised] : {std::pair{3, false}, {3, true}, {4, false}, {4, true}}) {
        TID3v2Tag tag;
        tag.MajorVersion = version;
        tag.SetUnicodeCoverPictureFromStream("APIC", {"image/png", 3, "é", FalseSyncs + 'x'});
        tag.SetUnicodeTextMultiple("TPE1", {"武満徹", "Fauré"});
        tag.SetUnicodeComment("COMM", {"Live", "mine", EnglishLanguageID});
        tag.SetUnicodeText("TALB", QString(200, 'x'));
        // Only the last frame is compressed, so this must directly follow the call that adds TALB.
        ASSERT_TRUE(tag.Frames.last().Compress());
        if (unsynchronised)
            tag.ApplyUnsynchronisationOnAllFrames();
        // Added after the others were unsynchronised, so a tag that mixes both kinds of frames has
        // to be saved correctly too.
        tag.SetUnicodeTXXXByDescription("Period", "Baroque");
        const QString path = PutTrack({});
        ASSERT_EQ(tag.SaveToFile(path), Success);

        EXPECT_EQ(AskMutagen(path, "t['APIC:é'].data.hex(), *t['TPE1'], t['COMM:mine:eng'], len(t['TALB'][0]), "
                                   "t['TXXX:Period']"),
                  "ffe0ff00ff41ff78 武満徹 Fauré Live 200 Baroque");
    }
}

TEST(ID3v2Frames, MalformedAndUnusualTagsAreReadAndSurviveASave)
{
    const QByteArray picture = Frame3("APIC", PictureWithFalseSyncs);
    const QByteArray artist = Frame3("TPE1", Artist);
    const QByteArray longText = Frame3("TALB", QByteArray(300, 'x'));
    // Version 2.2 has names of three letters and sizes of three bytes. The picture's 13 bytes are
    // the encoding, "png", the type, an empty description and the 7 bytes of data. It must come
    // back as APIC with the type "image/png", and TP1 as TPE1.
    const QByteArray version2 = Bytes("PIC\0\0\x0D\0png\3\0") + FalseSyncs + Bytes("XYZ\0\0\1.TP1\0\0\5") + Artist;
    // Plain sizes in 2.4 differ from synchsafe ones only from 128 on: the 300 of the long text, 00
    // 00 01 2C, would read as 172 and lead into the middle of the frame. "Extended in name only"
    // sets the flag but has no such header, so its first frame must not be skipped as one.
    const std::pair<const char*, QByteArray> cases[] = {
        {"2.2", Tag(2, version2)},
        {"2.2 unsynchronised", Tag(2, Unsynchronise(version2), 0x80)},
        {"2.3 unsynchronised", Tag(3, Unsynchronise(picture + artist), 0x80)},
        {"2.3 unsynchronised by body", Tag(3, Frame3("APIC", Unsynchronise(PictureWithFalseSyncs)) + artist, 0x80)},
        {"2.4 unsynchronised", Tag(4, Frame4("APIC", Unsynchronise(PictureWithFalseSyncs), 0x02) + artist)},
        {"2.4 with plain sizes", Tag(4, longText + picture + artist + QByteArray(50, 0))},
        {"2.4 with plain sizes and leftovers", Tag(4, longText + picture + artist + QByteArray(50, 0) + "old")},
        {"illegal name", Tag(3, Frame3("MP3e", "private") + picture + artist)},
        {"2.3 extended", Tag(3, Bytes("\0\0\0\6\0\0\0\0\0\0") + picture + artist, 0x40)},
        {"2.4 extended", Tag(4, Bytes("\0\0\0\6\1\0") + picture + artist, 0x40)},
        {"extended in name only", Tag(3, picture + artist, 0x40)},
        {"2.2 name in 2.3", Tag(3, Frame3(Bytes("TP1\0"), Artist) + picture)},
        {"empty frame, stray bytes", Tag(3, Frame3("TCON", {}) + "junk" + picture + artist)},
        {"oversized last frame", Tag(3, artist + QByteArray(picture).replace(4, 1, "\x7F"))},
        {"2.3 compressed", Tag(3, picture + Frame3("TPE1", ToBigEndian(5, 4) + Deflated(Artist), 0x80))},
        {"2.4 compressed", Tag(4, picture + Frame4("TPE1", ToSynchsafe(5) + Deflated(Artist), 0x09))},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QString path = PutTrack(bytes);
        TID3v2Tag tag = LoadTag(path);
        const bool wasUnsynchronised = tag.Unsynchronised;
        // Taking the unsynchronisation off and putting it back must not change any content,
        // whether the file had it on the whole tag or on single frames.
        tag.RemoveUnsynchronisationOnAllFrames();
        if (wasUnsynchronised)
            tag.ApplyUnsynchronisationOnAllFrames();
        ASSERT_EQ(tag.SaveToFile(path), Success);

        tag = LoadTag(path);
        EXPECT_FALSE(tag.ExtendedHeader);
        EXPECT_EQ(tag.GetUnicodeText("TPE1"), "Bach");
        EXPECT_EQ(tag.GetUnicodeCoverPictureStream("APIC").value().Data, FalseSyncs);
        EXPECT_EQ(tag.GetUnicodeCoverPictureInfo("APIC").value().MIMEType, "image/png");
        // The audio must begin exactly where the tag's size says, with no byte lost or added.
        EXPECT_EQ(FileBytes(path).mid(tag.Size), MpegAudio);
        EXPECT_EQ(AskMutagen(path, "t['TPE1']"), "Bach");
    }
}

TEST(ID3v2Frames, AnExtendedHeaderThatRunsPastTheTagIsNotSavedOverItsFrames)
{
    const QByteArray frames = Frame3("TPE1", Artist) + Frame3("TALB", Artist);
    // The first header declares 0x7F7F7F7F bytes. The second declares 00 00 01 00, which is 128 as
    // a synchsafe number, in a tag of only 21 bytes. Where the frames begin cannot be told, so a
    // save would drop them.
    const std::pair<const char*, QByteArray> cases[] = {
        {"2.3", Tag(3, Bytes("\x7F\x7F\x7F\x7F\0\0\0\0\0\0") + frames, 0x40)},
        {"2.4", Tag(4, Bytes("\0\0\1\0\1\0") + Frame4("TPE1", Artist), 0x40)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QString path = PutTrack(bytes);
        EXPECT_EQ(SaveTitle(path, "Lost the rest"), TID3v2Result::Failed);
        EXPECT_THAT(LastWriteFailure().toStdString(), testing::HasSubstr("extended header"));
        EXPECT_TRUE(FileBytes(path) == bytes + MpegAudio);
    }
    // One that ends inside the tag is passed over as before.
    const QString path = PutTrack(Tag(3, Bytes("\0\0\0\6\0\0\0\0\0\0") + frames, 0x40));
    ASSERT_EQ(SaveTitle(path, "Kept"), TID3v2Result::Success);
    EXPECT_EQ(LoadTag(path).GetUnicodeText("TPE1"), "Bach");
}

TEST(ID3v2Frames, AFrameThatRunsPastTheTagIsNotSavedOverTheFramesBehindIt)
{
    // The first frame's size, made far too large, takes in what follows it.
    const auto swollen = [](QByteArray fFrame) { return fFrame.replace(4, 1, "\x7F"); };
    const QByteArray title = Bytes("\0Old");
    // Behind the JPEG marker, "JFIF" with the bytes after it looks like the head of a frame with
    // the size 00 01 02 00, or 0x10200. One case below adds that many zeros, so that even the size
    // seems to fit.
    const QByteArray picture = Bytes("\0image/jpeg\0\3\0\xFF\xD8\xFF\xE0\0\x10"
                                     "JFIF\0\1\2\0\0\1");
    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
        bool Refused;
    };
    // Refusal depends on whether a real frame lies in the part that the first frame has swallowed.
    // In the chapter the inner TIT2 belongs to CHAP, and in the 2.2 picture "ABC" with a size of
    // 16 is mere image data.
    const TCase cases[] = {
        {"2.2", Tag(2, Bytes("TT2\x7F\0\0") + title + Bytes("TP1\0\0\5") + Artist), true},
        {"2.3", Tag(3, swollen(Frame3("TIT2", title)) + Frame3("TALB", Artist) + Frame3("TPE1", Artist)), true},
        {"2.3 with padding",
         Tag(3, swollen(Frame3("TIT2", title)) +
                    Frame3("TPE1", Bytes("\1\xFF\xFE"
                                         "B\0\0\0")) +
                    QByteArray(20, 0)),
         true},
        {"2.3 behind a picture", Tag(3, swollen(Frame3("APIC", picture)) + Frame3("TPE1", Artist)), true},
        {"2.4", Tag(4, swollen(Frame4("TIT2", title)) + Frame4("TPE1", Artist)), true},
        // Nothing lies behind these; what looks like a frame inside them is their own.
        {"a chapter's title",
         Tag(3, swollen(Frame3("CHAP", Bytes("c1\0") + QByteArray(16, 1) + Frame3("TIT2", title))) + QByteArray(20, 0)),
         false},
        {"a picture with the head of another format", Tag(3, swollen(Frame3("APIC", picture)) + QByteArray(0x10200, 0)),
         false},
        {"a 2.2 picture with a name in it", Tag(2, Bytes("PIC\x7F\0\0\0JPG\3\0ABC\0\0\x10xyz") + QByteArray(20, 0)),
         false},
    };
    for (const auto& [name, bytes, refused] : cases) {
        SCOPED_TRACE(name);
        const QString path = PutTrack(bytes);
        // Read before the save, to show afterwards that the oversized frame was kept with all it
        // had taken in.
        const QByteArray firstBody = LoadTag(path).Frames.value(0).Stream;
        EXPECT_EQ(SaveTitle(path, "New"), refused ? TID3v2Result::Failed : TID3v2Result::Success);
        if (refused) {
            EXPECT_THAT(LastWriteFailure().toStdString(), testing::HasSubstr("frames behind it"));
            EXPECT_TRUE(FileBytes(path) == bytes + MpegAudio);
        } else {
            const TID3v2Tag saved = LoadTag(path);
            EXPECT_EQ(saved.GetUnicodeText("TIT2"), "New");
            EXPECT_TRUE(saved.Frames.value(0).Stream == firstBody);
        }
    }
}

TEST(ID3v2Frames, ABadSectorInsideAFrameFailsTheLoad)
{
    struct TDamagedDrive : QBuffer
    {
        qint64 readData(char* fData, qint64 fCount) override
        {
            // Any read that touches byte 500 fails. The picture's body runs from byte 20 to 1020,
            // so the error falls inside it. Were it passed over, a later save could store a cut
            // picture and lose the artist.
            constexpr qint64 badByte = 500;
            return pos() <= badByte && badByte < pos() + fCount ? -1 : QBuffer::readData(fData, fCount);
        }
    } drive;
    drive.setData(Tag(3, Frame3("APIC", QByteArray(1000, 'x')) + Frame3("TPE1", Artist)));
    drive.open(QIODevice::ReadOnly);
    EXPECT_EQ(TID3v2Tag().LoadFromStream(drive), Failed);
}

TEST(ID3v2Frames, ForeignFramesAreSavedAsTheyWere)
{
    // Both frames carry flags for compression, encryption and a group, with the group 2 among the
    // bytes before the body; 2.3 puts the method before the group, 2.4 the group first. The
    // content cannot be read, so the save has to copy head, flags and body byte for byte.
    const QByteArray frames3 = Frame3("XBIG", ToBigEndian(0x81828384, 4) + "\1\2zipped", 0xE0E0);
    const QByteArray frames4 = Frame4("XNEW", "\2\1" + ToSynchsafe(999) + "secret", 0x704D);
    for (const auto& [version, frames] : {std::pair{3, frames3}, {4, frames4}}) {
        const QString path = PutTrack(Tag(version, frames));
        ASSERT_EQ(SaveTitle(path, "Lied"), Success);
        EXPECT_EQ(FileBytes(path).mid(10, frames.size()), frames);
        EXPECT_EQ(LoadTag(path).Frames[0].GroupIdentifier, 2);
    }
}

TEST(ID3v2Frames, ANewBodyDropsTheFlagsOfTheOldOne)
{
    // The flags declare the body compressed, encrypted and unsynchronised, so no text can be read.
    // If they outlived the new text, mutagen would try to undo what was never done to it.
    const QString path = PutTrack(Tag(4, Frame4("TIT2", "\1" + ToSynchsafe(9) + "secret", 0x0F)));
    EXPECT_EQ(LoadTag(path).GetUnicodeText("TIT2"), "");
    ASSERT_EQ(SaveTitle(path, "ÿ"), Success);
    EXPECT_EQ(AskMutagen(path, "t['TIT2']"), "ÿ");
}

TEST(ID3v2Frames, InflatingIsCapped)
{
    // Seventy million zeros deflate to very little. Past the cap the frame stays compressed as it
    // was, and nothing half inflated replaces its stream.
    TID3v2Frame frame{.Stream = Deflated(QByteArray(70'000'000, 0)), .Compressed = true};
    EXPECT_FALSE(frame.DeCompress());
    EXPECT_TRUE(frame.Compressed);
}

TEST(ID3v2Frames, AFrameInflatesNoFurtherThanTheSizeItDeclares)
{
    // A few kilobytes that declare 16 bytes and hold megabytes, in each text frame, would fill the memory.
    const QByteArray text(4'000'000, 'A');
    const auto compressed = [&](quint32 fDeclared) {
        return TID3v2Frame{.Stream = Deflated(text),
                           .Compressed = true,
                           .DataLengthIndicator = true,
                           .DataLengthIndicatorValue = fDeclared};
    };
    EXPECT_TRUE(compressed(16).Content().isEmpty());
    EXPECT_FALSE(compressed(16).DeCompress());
    EXPECT_EQ(compressed(text.size()).Content(), text);
    // Declaring one byte more than there is does no harm: the text comes back whole.
    EXPECT_EQ(compressed(text.size() + 1).Content(), text);
    // Some taggers write the size as a plain number: the bytes of 4,000,000 read as synchsafe give 1,000,576.
    EXPECT_EQ(compressed(FromSynchsafe(QByteArray::fromHex("003d0900"))).Content(), text);
    // A version 2.4 frame may leave the size out.
    EXPECT_EQ((TID3v2Frame{.Stream = Deflated(text), .Compressed = true}).Content(), text);
}

TEST(ID3v2Frames, ATagLoadedWithoutItsPicturesCannotBeSaved)
{
    const QByteArray bytes =
        Tag(3, Frame3("APIC", PictureWithFalseSyncs + QByteArray(50'000, 'x')) + Frame3("TPE1", Artist));
    const QString path = PutTrack(bytes);
    TID3v2Tag tag;
    // The heads suffice for the picture's type and the texts, but a save would write a picture
    // without its data, hence the refusal below.
    ASSERT_EQ(tag.LoadFromFile(path, TPictureLoading::HeadsOnly), Success);
    EXPECT_EQ(tag.GetUnicodeCoverPictureInfo(0).value().PictureType, 3);
    EXPECT_EQ(tag.GetUnicodeText("TPE1"), "Bach");
    EXPECT_EQ(tag.SaveToFile(path), Failed);
    EXPECT_TRUE(FileBytes(path) == bytes + MpegAudio);
}

TEST(ID3v2Frames, SizesAndChecksumFollowTheFramesThatWillBeWritten)
{
    TID3v2Tag tag;
    ASSERT_EQ(tag.LoadFromFile(PutTrack(Tag(3, Frame3("TIT2", Bytes("\0abc"))))), Success);
    EXPECT_EQ(tag.FullFrameSize(0), 4);
    // The tag's header, the frame's header, the 4 bytes of the body and the padding: 124 bytes,
    // just what the save below writes.
    EXPECT_EQ(tag.CalculateTagSize(100), 10 + 10 + 4 + 100);
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    ASSERT_EQ(tag.SaveToStream(written, 100), Success);
    EXPECT_EQ(written.size(), tag.CalculateTagSize(100));
    // The reflected CRC-32 of the frame as it is stored, worked out apart.
    EXPECT_EQ(tag.CalculateTagCRC32(), 0xA455896Fu);
    // As Latin-1 this text holds FF E0, and as UTF-16 its mark holds FF FE, so unsynchronising
    // changes the stored bytes either way.
    tag.SetUnicodeText("TIT2", "ÿà");
    const quint32 plain = tag.CalculateTagCRC32();
    tag.ApplyUnsynchronisationOnAllFrames();
    EXPECT_EQ(tag.CalculateTagCRC32(), plain) << "the checksum is of the frames without unsynchronisation";
}

TEST(ID3v2Frames, FramesAreCountedFoundAndReplacedByTheirDescription)
{
    TID3v2Tag tag;
    ASSERT_EQ(tag.LoadFromFile(PutTrack(Tag(3, Frame3("TIT2", Artist) + Frame3("COMM", Bytes("\0engNotes\0old")) +
                                                   Frame3("TXXX", Bytes("\0A\0x")) + Frame3("TXXX", Bytes("\0B\0y"))))),
              Success);
    EXPECT_EQ(tag.FrameTypeCount("TXXX"), 2);
    EXPECT_EQ(tag.FrameTypeCount("APIC"), 0);

    tag.SetUnicodeCommentByDescription({.Text = "new", .Description = "NOTES"});
    EXPECT_EQ(tag.FrameTypeCount("COMM"), 1) << "the description matches ignoring case";
    EXPECT_EQ(tag.GetUnicodeComment("COMM").Text, "new");
    tag.SetUnicodeCommentByDescription({.Text = "other", .Description = "Review"});
    EXPECT_EQ(tag.FrameTypeCount("COMM"), 2);

    const int picture = tag.AddFrame("APIC");
    ASSERT_TRUE(tag.SetUnicodeCoverPictureFromStream(picture, {"image/png", 3, "", "kept"}));
    // The picture file is missing, so the call must fail before it touches the frame; the old
    // picture is still there.
    EXPECT_FALSE(tag.SetUnicodeCoverPictureFromFile(picture, {"image/jpeg", 3}, Scratch("missing.jpg")));
    EXPECT_EQ(tag.GetUnicodeCoverPictureStream(picture)->Data, "kept");
    ASSERT_TRUE(tag.SetUnicodeCoverPictureFromFile(picture, {"image/jpeg", 3}, PutFile(Scratch("c.jpg"), "bytes")));
    EXPECT_EQ(tag.GetUnicodeCoverPictureStream(picture)->Data, "bytes");

    tag.DeleteAllFrames();
    EXPECT_EQ(tag.FrameCount(), 0);
}

TEST(ID3v2Frames, ExtendedHeaderFlagsAreReadFromTheirBits)
{
    EXPECT_TRUE(TID3v2ExtendedHeader3{.Flags = 0x8000}.CRCPresent());
    EXPECT_FALSE(TID3v2ExtendedHeader3{.Flags = 0x4000}.CRCPresent());
    // One row for each bit of version 2.4. The last row, 0x8F, sets all bits except these three
    // and must raise none of them.
    const struct
    {
        quint8 Flags;
        bool Update, CRC, Restrictions;
    } cases[] = {{0x40, true, false, false},
                 {0x20, false, true, false},
                 {0x10, false, false, true},
                 {0x8F, false, false, false}};
    for (const auto& c : cases) {
        const TID3v2ExtendedHeader4 header{.Flags = c.Flags};
        EXPECT_EQ(header.TagIsAnUpdate(), c.Update) << int(c.Flags);
        EXPECT_EQ(header.CRCPresent(), c.CRC) << int(c.Flags);
        EXPECT_EQ(header.TagRestrictions(), c.Restrictions) << int(c.Flags);
    }
}
