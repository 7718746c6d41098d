/*
 * Runs the tagger on real audio files made in a scratch folder and judges it by what the files
 * hold afterwards, read back from disk, and by the messages it raised. Most tests set the list of
 * files, call one batch, read or export, and then check three things: the returned success, the
 * files that could be handled, and those that could not. A failure in one file makes a writing
 * batch return false, but does not keep the other files from being written. Callbacks deliver rows
 * and progress, and may interrupt the run from inside.
 */
#include "foundation/UXMLClassicClass.h"
#include "support/UAudioFixtures.h"
#include "support/UTestSupport.h"
#include "tagio/UTagMaps.h"
#include "tagio/UTaggerClass.h"
#include "tagio/UXMLAudioClass.h"

#include <QDir>
#include <QScopedValueRollback>

#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace quorlin::test {
namespace {

using testing::ElementsAre;

// Reads the files again instead of asking the tagger, so that a value which is only in its memory
// does not pass for a written one.
QStringList FieldOfEach(const QStringList& fPaths, TEnumTags fTag)
{
    QStringList values;
    for (const QString& path : fPaths)
        values.append(ReadRecord(path)[fTag]);
    return values;
}

// The two good files differ in format and title but share the album, which the tests for common
// tags and mixed formats rely on. The recorder is declared before the tagger, so it is destroyed
// after it.
class Tagger : public testing::Test
{
protected:
    const QStringList oGood{MakeAudioFile(Scratch("m/1.flac"), {{etAlbum, "Same"}, {etTitle, "one"}}),
                            MakeAudioFile(Scratch("m/2.mp3"), {{etAlbum, "Same"}, {etTitle, "two"}})};
    const QString oBroken = PutFile(Scratch("m/broken.flac"), "not audio");
    TMessageRecorder oMessages;
    TTagger oTagger;
};

TEST_F(Tagger, AWritingBatchGoesOnAndReportsOnceAtItsEnd)
{
    const QString locked = MakeAudioFile(Scratch("locked.m4a"));
    // A FLAC file is read for the write that follows, which is refused all the same.
    const QString lockedFlac = MakeAudioFile(Scratch("locked.flac"));
    for (const QString& path : {locked, lockedFlac})
        QFile::setPermissions(path, QFile::ReadOwner);
    oTagger.Files = {oGood[0], oBroken, Scratch("vanished.mp3"), oGood[1], locked, lockedFlac};

    EXPECT_FALSE(oTagger.BatchUpdateTagNumber("5"));

    // Numbering advances only with files that are written: the second good file is fourth in the
    // list, yet it gets 6 and not 8.
    EXPECT_THAT(FieldOfEach(oGood, etTrackNumber), ElementsAre("5", "6"));
    EXPECT_EQ(FileBytes(oBroken), "not audio");
    ASSERT_EQ(oMessages.Texts.size(), 1);
    for (const char* text : {"broken.flac", "vanished.mp3", "locked.m4a", "locked.flac", "write-protected"})
        EXPECT_TRUE(oMessages.Texts[0].contains(text)) << text;
    // The reason is given once for each of the two locked files, though all failures share one
    // message.
    EXPECT_EQ(oMessages.Texts[0].count("write-protected"), 2);
    EXPECT_EQ(ReadRecord(lockedFlac)[etTrackNumber], "0");
    EXPECT_FALSE(oTagger.SetRating(locked, "3"));
    EXPECT_EQ(oTagger.EmbedCover(locked, PutFile(Scratch("c.jpg"), MakePicture(Qt::red)), true),
              TEmbedResult::NotEmbedded);
}

// Opening a pipe for reading would wait for a writer for ever.
TEST_F(Tagger, APipeUnderAnAudioNameIsRefusedWithoutWaiting)
{
    const QString pipe = Scratch("m/pipe.flac");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The pipe comes first, so the good file is reached only if the pipe is passed over; its new
    // genre below shows that it was.
    oTagger.Files = {pipe, oGood[0]};
    EXPECT_FALSE(oTagger.BatchUpdateTag(etGenre, "Lied"));
    TAudioDataRead record;
    EXPECT_FALSE(oTagger.ReadAFile(pipe, record));
    TAudioDataList records;
    EXPECT_FALSE(oTagger.ReadAllFromFiles({}, records));
    EXPECT_EQ(ReadRecord(oGood[0])[etGenre], "Lied");
}

TEST_F(Tagger, TheUndoCopyRestoresTheFiles)
{
    oTagger.Files = oGood;
    ASSERT_TRUE(oTagger.BatchUpdateTagEOL(etTitle, " (live)"));
    EXPECT_THAT(FieldOfEach(oGood, etTitle), ElementsAre("one (live)", "two (live)"));

    // The undo stream holds the tracks as they were before the batch, so loading it and saving its
    // tracks brings back the old titles.
    TXMLAudio undo;
    ASSERT_TRUE(undo.LoadFromStream(oTagger.UndoStrm()));
    ASSERT_TRUE(oTagger.SaveAllToFiles(undo.Tracks()));
    EXPECT_THAT(FieldOfEach(oGood, etTitle), ElementsAre("one", "two"));
    // Restoring must not leave empty fields behind as new tags: the file has just the two keys it
    // was made with.
    EXPECT_EQ(MutagenTags(oGood[0]).keys(), QStringList({"ALBUM", "TITLE"}));
}

// The batch writes from the reading that it keeps for undoing, so that reading must hold the pictures whole.
TEST_F(Tagger, ABatchEditKeepsEveryPictureAndTheOtherFields)
{
    oTagger.Files.clear();
    for (const char* extension : {"flac", "mp3", "m4a", "wma"})
        oTagger.Files << MakeAudioFile(Scratch(QString("p/a.%1").arg(extension)),
                                       {{etTitle, "Lied"}, {etAlbum, "Same"}}, MakePicture(Qt::darkGreen, 300));
    QList<TWitnessTags> before;
    for (const QString& path : oTagger.Files)
        before << MutagenTags(path);

    // The pictures are compared with a reading taken by another program before the edit, so a
    // fault shared by the tagger's reader and writer would still show.
    ASSERT_TRUE(oTagger.BatchUpdateTag(etGrouping, "Box"));
    EXPECT_THAT(FieldOfEach(oTagger.Files, etGrouping), ElementsAre("Box", "Box", "Box", "Box"));
    for (qsizetype file = 0; file < oTagger.Files.size(); ++file) {
        TWitnessTags after = MutagenTags(oTagger.Files[file]);
        EXPECT_EQ(after["pictures"], before[file]["pictures"]) << qPrintable(oTagger.Files[file]);
        // Without this check, two empty readings would count as equal pictures.
        EXPECT_FALSE(after["pictures"].isEmpty()) << qPrintable(oTagger.Files[file]);
        EXPECT_EQ(ReadRecord(oTagger.Files[file])[etTitle], "Lied") << qPrintable(oTagger.Files[file]);
    }
    // The files are read to be written, and a key that cannot be written stops each write: none may stay open.
    const QScopedValueRollback unusable(TagMaps().FlacTagMap.Keys[etGrouping], QString("GROUP=ING"));
    // A Vorbis comment name cannot contain an equals sign, so the FLAC file cannot be written
    // under this key. The rollback puts the shared map back when the test ends.
    EXPECT_FALSE(oTagger.BatchUpdateTag(etGrouping, "Set"));
    // On Linux this folder has one symbolic link for each descriptor the process holds, and its
    // target names the open file.
    for (const QFileInfo& open : QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        EXPECT_FALSE(oTagger.Files.contains(open.symLinkTarget())) << qPrintable(open.symLinkTarget());
}

TEST_F(Tagger, UndoKeepsRatingsOfOtherScales)
{
    oTagger.Files = {MakeAudioFile(Scratch("a.flac"), {{etRating, "255"}}),
                     MakeAudioFile(Scratch("b.flac"), {{etRating, "80"}})};
    // The first round changes another field, the second the rating itself. Either way the undo
    // must return 255 and 80 as stored, not as a number of stars.
    for (const TEnumTags tag : {etTitle, etRating}) {
        ASSERT_TRUE(oTagger.BatchUpdateTag(tag, "1"));
        TXMLAudio undo;
        ASSERT_TRUE(undo.LoadFromStream(oTagger.UndoStrm()) && oTagger.SaveAllToFiles(undo.Tracks()));
        EXPECT_THAT(FieldOfEach(oTagger.Files, etRating), ElementsAre("255", "80"));
    }
}

TEST_F(Tagger, RemovingOneFilesCoverDoesNotCostTheNextFileItsOwn)
{
    // The request to remove a cover is made once on the tagger's own record and once on a copy in
    // a list, since the two are saved by different methods.
    for (const bool asList : {false, true}) {
        oTagger.Files = {MakeAudioFile(Scratch("a.flac"), {}, MakePicture(Qt::red))};
        ASSERT_TRUE(oTagger.ReadFirstFile());
        TAudioDataList list{oTagger.AudioData};
        (asList ? list[0] : oTagger.AudioData).RemoveCover = true;
        ASSERT_TRUE(asList ? oTagger.SaveAllToFiles(list) : oTagger.SaveFirstFile());
        EXPECT_FALSE(ReadRecord(oTagger.Files[0]).IsCoverEmbedded);

        oTagger.Files = {MakeAudioFile(Scratch("b.flac"), {}, MakePicture(Qt::blue))};
        // The same tagger now reads and saves another file without any request. If the earlier
        // removal were still in force, this cover would be lost.
        ASSERT_TRUE(oTagger.ReadFirstFile() && oTagger.SaveFirstFile());
        EXPECT_TRUE(ReadRecord(oTagger.Files[0]).IsCoverEmbedded);
    }
}

TEST_F(Tagger, ReadsThatPairRecordsWithFilesFailAsAWhole)
{
    oTagger.Files = oGood;
    ASSERT_TRUE(oTagger.FindCommonTags());
    // A value that all files share is kept and one that differs becomes empty: Same and Same give
    // Same, one and two give nothing.
    EXPECT_EQ(oTagger.AudioData[etAlbum] + '|' + oTagger.AudioData[etTitle], "Same|");

    oTagger.Files.insert(1, oBroken);
    EXPECT_FALSE(oTagger.FindCommonTags());
    // The album found by the earlier call must not remain after a failure, or it would look like a
    // common value of the new list.
    EXPECT_EQ(oTagger.AudioData[etAlbum], "");
    TAudioDataList records;
    EXPECT_FALSE(oTagger.ReadAllFromFiles({}, records));
    // Reading ends at the broken file in second place, so only the record of the first is in the
    // list.
    EXPECT_EQ(records.size(), 1);
    EXPECT_EQ(oMessages.Texts.size(), 2);
}

TEST_F(Tagger, AnUnreadableFileIsShownButNeverWritten)
{
    ASSERT_TRUE(QDir().mkpath(ProgramDataFolder()) && TXMLClassic::WriteTaggerInitializationXMLFile());
    ASSERT_TRUE(TXMLClassic::WriteScanPathsToXML(ProductName, {Scratch("m"), Scratch("gone")}, true));
    TAudioDataList rows;
    oTagger.DisplayTagDataCallBack = [&](const QString&, const TAudioDataRead& fRow) { rows.emplace_back(fRow); };

    EXPECT_TRUE(oTagger.ReadAllFilesFromXML(etrReadCover));

    // The folder gives three rows, the broken file's among them, while the folder that does not
    // exist gives only a message.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[2].Failed && rows[2][etTitle] == "Err." && rows[2].FilePath == oBroken);
    ASSERT_EQ(oMessages.Texts.size(), 2);
    EXPECT_TRUE(oMessages.Texts[0].contains(Scratch("gone")) && oMessages.Texts[1].contains(oBroken));
    // The failed row is aimed at a good file here. If it were accepted, the placeholder title
    // would replace the real one.
    EXPECT_FALSE(oTagger.SaveChangedFields(oGood[0], rows[2]));
    EXPECT_FALSE(TAudioFile::GetTags(oBroken, false));
    EXPECT_EQ(ReadRecord(oGood[0])[etTitle], "one");
}

TEST_F(Tagger, ManyFilesReadAheadComeInTheirOrderAndAStopEndsAtTheCurrentOne)
{
    QStringList expected;
    for (int track = 0; track < 70; ++track) {
        oTagger.Files << MakeAudioFile(Scratch(QString("many/%1.flac").arg(track)),
                                       {{etTitle, QString::number(track)}});
        expected << QString::number(track);
    }
    oTagger.Files.insert(20, Scratch("many/vanished.flac"));
    oTagger.Files.insert(40, PutFile(Scratch("many/notes.txt"), "a"));
    oTagger.Files.insert(60, oBroken);
    // The broken file has index 60 in the list, but the vanished file and the text file before it
    // give no row, so its row is number 58 counted from zero.
    expected.insert(58, "Err.");
    QStringList titles;
    QStringList paths;
    oTagger.DisplayTagDataCallBack = [&](const QString& fPath, const TAudioDataRead& fRow) {
        titles << fRow[etTitle];
        paths << fPath;
    };
    EXPECT_TRUE(oTagger.ReadAllFromFiles(etrReadCover));
    EXPECT_EQ(titles, expected);
    EXPECT_EQ(paths.value(58), oBroken);
    ASSERT_EQ(oMessages.Texts.size(), 1);
    for (const QString& file : {QString("vanished.flac"), QString("notes.txt"), oBroken})
        EXPECT_TRUE(oMessages.Texts[0].contains(file)) << file.toStdString();

    titles.clear();
    oTagger.DisplayTagDataCallBack = [&](const QString&, const TAudioDataRead& fRow) {
        titles << fRow[etTitle];
        if (titles.size() == 5)
            oTagger.InteruptScan();
    };
    // The fifth row asks for the stop, and no sixth may follow, even if later files have already
    // been read ahead.
    EXPECT_FALSE(oTagger.ReadAllFromFiles(etrReadCover));
    EXPECT_EQ(titles, expected.mid(0, 5));
}

TEST_F(Tagger, RepairsRunUntilInterrupted)
{
    oTagger.Files = oGood;
    oTagger.TagSet = {etTitle};
    oTagger.ShowProgressCallBack = [&](const QString& fLine) {
        // The interruption comes while the first file is announced. That file is still finished
        // and the second is left alone, hence One and two below.
        EXPECT_EQ(fLine, "(1/2) " + oGood[0]);
        oTagger.InteruptScan();
    };
    EXPECT_FALSE(oTagger.CamelCapitalization());
    EXPECT_THAT(FieldOfEach(oGood, etTitle), ElementsAre("One", "two"));
}

TEST_F(Tagger, NumbersABoxSet)
{
    const QStringList files{MakeAudioFile(Scratch("box/CD1/a.flac")), MakeAudioFile(Scratch("box/CD1/b.flac")),
                            MakeAudioFile(Scratch("box/CD2/a.mp3")), MakeAudioFile(Scratch("box/Booklet/a.mp3"))};
    ASSERT_TRUE(oTagger.DoBoxSet(Scratch("box"), {"flac", "mp3"}, TBoxSet::TAlbum("Ring"), TBoxSet::TDiscPrefix("CD")));
    // Each disc folder's name is added to the album. The two discs give the disc count, and tracks
    // are counted for each folder: two in CD1, one in CD2. The file in Booklet gets nothing.
    EXPECT_THAT(FieldOfEach(files, etAlbum), ElementsAre("Ring CD1", "Ring CD1", "Ring CD2", ""));
    EXPECT_THAT(FieldOfEach(files, etCDCount), ElementsAre("2", "2", "2", "0"));
    EXPECT_THAT(FieldOfEach(files, etTrackCount), ElementsAre("2", "2", "1", "0"));
}

TEST_F(Tagger, NumberingABoxSetListsTheDiscsAndFilesWhoseNamesAreNotUtf8)
{
    const QString kept = MakeAudioFile(Scratch("box/CD1/a.flac"));
    const std::string bytes = FileBytes(kept).toStdString();
    const std::string box = Scratch("box/").toStdString();
    // The bytes F8 and E1 do not form valid UTF-8 here, so the names are built as plain bytes and
    // the files are made with standard and system calls rather than through QString.
    std::ofstream(box + "CD1/Dvo\xF8\xE1k.flac") << bytes;
    ::mkdir((box + "Dvo\xF8\xE1k 2").c_str(), 0700);
    std::ofstream(box + "Dvo\xF8\xE1k 2/b.flac") << bytes;

    EXPECT_FALSE(oTagger.DoBoxSet(Scratch("box"), {"flac"}, TBoxSet::TAlbum("Ring"), TBoxSet::TDiscPrefix("CD")));
    EXPECT_THAT(FieldOfEach({kept}, etAlbum), ElementsAre("Ring CD1"));
    // The disc and the track that cannot be named still count.
    EXPECT_THAT(FieldOfEach({kept}, etCDCount), ElementsAre("2"));
    EXPECT_THAT(FieldOfEach({kept}, etTrackCount), ElementsAre("2"));
    ASSERT_EQ(oMessages.Texts.size(), 1);
    // Each byte that cannot be decoded is shown as one replacement character, so the message still
    // lets the user recognise the name.
    for (const QString& path : {Scratch("box/CD1/Dvo\uFFFD\uFFFDk.flac"), Scratch("box/Dvo\uFFFD\uFFFDk 2")})
        EXPECT_TRUE(oMessages.Texts[0].contains(path)) << path.toStdString() << oMessages.Texts[0].toStdString();
    std::stringstream untouched;
    untouched << std::ifstream(box + "CD1/Dvo\xF8\xE1k.flac").rdbuf();
    EXPECT_EQ(untouched.str(), bytes);
}

TEST_F(Tagger, ComputesTheDiscIdentifierFromDurations)
{
    oTagger.Files = {MakeAudioFile(Scratch("1.ape"), {}, {}, 100.4), MakeAudioFile(Scratch("2.ape"), {}, {}, 200.6)};
    // The second track starts at 150 + 100 * 75 = 7650 frames. The start seconds 2 and 102 have
    // the digit sums 2 and 3, which gives 05; the 301 seconds of playing time are 12D in
    // hexadecimal, and 02 is the number of tracks. The last number, 303, includes the two seconds
    // before the first track.
    EXPECT_EQ(oTagger.FreeDBID(), "05012D02 2 150 7650 303");
    EXPECT_EQ(oTagger.TOC(), "150 7650 22725");
    oTagger.Files.append(oBroken);
    // One unreadable file leaves every later offset unknown, so the result is empty rather than
    // partial.
    EXPECT_EQ(oTagger.TOC(), "");
}

TEST_F(Tagger, ExportsTheFilesThatReadUnderTheirPositions)
{
    oTagger.Files = {oGood[0], oBroken, oGood[1]};
    QByteArray xml;
    EXPECT_FALSE(oTagger.SaveMetaDataToXML(xml));
    // The good file after the broken one keeps its place in the list as its id, 3, although only
    // two tracks are exported.
    EXPECT_TRUE(xml.count("<track>") == 2 && xml.contains("<id>3</id>") && !xml.contains("Err."));
}

TEST_F(Tagger, KnowsTheDurationOfAnRf64File)
{
    // The option forces the RF64 header on a file of two seconds, so the 64-bit form is tested
    // without gigabytes of sound.
    RunWitness("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "sine=d=2", "-rf64", "always", Scratch("big.wav")});
    ASSERT_TRUE(oTagger.SetRating(Scratch("big.wav"), "3"));
    const TAudioDataWrite record = ReadRecord(Scratch("big.wav"));
    EXPECT_EQ(record.StrDuration + record.ChannelMode + record[etRating], "00:02Mono3");
}

TEST_F(Tagger, ExportsNumberedTracksAndFindsLinks)
{
    oTagger.Files = {oGood[0],
                     MakeAudioFile(Scratch("a.flac"), {{etRating, "80"}, {etComments, "a\r\nsee http://b.org/c d"}})};
    QByteArray stream;
    ASSERT_TRUE(oTagger.SaveMetaDataToXML(stream));
    // Ids count from one, and the stored rating of 80 is exported as 4 stars.
    EXPECT_TRUE(stream.contains("<id>2</id>") && stream.contains("<Rating>4</Rating>"));
    EXPECT_THAT(oTagger.GetLinks(Scratch("a.flac")), ElementsAre("http://b.org/c"));
}

TEST_F(Tagger, ListsRawTagsOfOneTaggingModel)
{
    oTagger.Files = oGood;
    const TRawTagListing listing = oTagger.ListAudioAllTags();
    // The list mixes FLAC and MP3, which is reported as the outcome, but the tags of the first
    // file are listed all the same.
    EXPECT_EQ(listing.Outcome, TRawTagListing::TOutcome::MixedFormats);
    EXPECT_EQ(listing.Model, etgVorbis);
    ASSERT_EQ(listing.Tags.size(), 2);
    EXPECT_EQ(listing.Tags[0].Label + '=' + listing.Tags[0].Value, "TITLE=one");
}

} // namespace
} // namespace quorlin::test
