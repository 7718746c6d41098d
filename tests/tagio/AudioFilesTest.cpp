/*
 * Checks how tags and covers are read from and written to real audio files, with mutagen as the
 * independent reader and writer on the other side. The fixture's tests run once per file extension
 * and take the raw fields they expect from two key tables; the plain tests after them cover cases
 * of particular formats. A typical test makes a scratch file, writes it through one side, reads it
 * through the other and compares the result, often with the file's bytes as well. The key and
 * custom name tables are global, so a test that changes them has to put them back before it ends.
 */
#include "foundation/UMyDates.h"
#include "foundation/UMyText.h"
#include "platform/desktop/UFileSystem.h"
#include "support/UCodecTestSupport.h"
#include "tagio/UCustomLabels.h"
#include "tagio/UTagMaps.h"
#include "tagio/UTaggerClass.h"
#include "tagio/id3v2/UID3v2Fixtures.h"
#include "tagio/id3v2/UID3v2TagClass.h"

#include <QtEndian>

namespace quorlin::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

/// Where the fields lie that are one text each, in the order of TEnumTags; "-" for the others.
const QMap<QString, QString> TextKeys{
    {"flac", "-,DATE,TITLE,ARTIST,ALBUM,ALBUMARTISTS,ISRC,GENRE,COMMENT,COMPOSER,COMPOSITION,INSTRUMENTS,EPOQUE,RATING,"
             "GROUPING,-,-,-,APIC,ORGANIZATION,QRLNTECH"},
    {"id3", "-,TYER,TIT2,TPE1,TALB,TPE2,TSRC,TCON,COMM::eng,TCOM,TXXX:Composition,TXXX:Instrument,TXXX:Period,-,TIT1,"
            "-,-,-,TXXX:APIC,TPUB,TXXX:QRLNTECH"},
    {"m4a", "-,©day,©nam,©ART,©alb,aART,©inf,©gen,©cmt,©wrt,©des,©url,©cpy,rate,©grp,-,-,-,©wrn,©prd,-"},
    {"wma", "-,WM/Year,Title,Author,WM/AlbumTitle,WM/AlbumArtist,WM/ISRC,WM/Genre,Description,WM/Composer,COMPOSITION,"
            "INSTRUMENTS,WM/Period,WM/ProviderRating,WM/ContentGroupDescription,-,-,-,APIC,WM/Publisher,QRLNTECH"},
    {"ape", "-,Year,Title,Artist,Album,ALBUMARTISTS,isrc,Genre,Comment,COMPOSER,COMPOSITION,INSTRUMENTS,EPOQUE,RATING,"
            "GROUPING,-,-,-,APIC,pub,QRLNTECH"}};

// What is stored in another shape than one text under one key: numbers with their counts, and the
// ID3 rating. The values are those of FullRecord, so its numbers and these must change together.
// Track 3 of 12 is two fields in FLAC but the one text "3/12" in ID3, and the rating 4 becomes 204
// in a POPM frame, 51 for each step.
const QMap<QString, TWitnessTags> OtherKeys{
    {"flac", {{"TRACKNUMBER", {"3"}}, {"TRACKCOUNT", {"12"}}, {"CDNUMBER", {"2"}}, {"CDCOUNT", {"5"}}}},
    {"id3", {{"TRCK", {"3/12"}}, {"TPOS", {"2/5"}}, {"POPM:Quorlin", {"204"}}}},
    {"m4a", {{"trkn", {"3/12"}}, {"disk", {"2/5"}}, {" dsk", {"5"}}}},
    {"wma", {{"WM/TrackNumber", {"3"}}, {"TRACKCOUNT", {"12"}}, {"WM/PartOfSet", {"2/5"}}}},
    {"ape", {{"Track", {"3"}}, {"TRACKCOUNT", {"12"}}, {"CDNUMBER", {"2"}}, {"CDCOUNT", {"5"}}}}};

// Gives each tag of AllTags a text that begins with the tag's own name, so two fields that change
// places are noticed. The rest of the text needs two, three and four bytes per character in UTF-8,
// and its last character is a surrogate pair in UTF-16, which shows a wrong conversion or a cut in
// the middle of a character.
TAudioDataWrite FullRecord()
{
    TAudioDataWrite record;
    for (const TEnumTags tag : AllTags)
        record.Modify(tag, EnumTagName(tag) + " Dvořák 武満徹 𝄞");
    // The separator here is a backslash followed by the letter n, two ordinary characters and not
    // a line break. StoredForm splits at the same two characters where a format keeps several
    // values in one field.
    for (const TEnumTags tag : JoinedValueTags)
        record[tag] += "\\nSecond";
    // Here the separator is a real line break. The comment gets one too, although it is handled
    // apart from OnePerLineTags: its line break is part of the text, while in the other fields it
    // parts one value from the next.
    for (const TEnumTags tag : OnePerLineTags | TSetEnumTags{etComments})
        record[tag] += "\r\nSecond";
    const TFieldValues numbers{{etTrackNumber, "3"}, {etTrackCount, "12"}, {etCDNumber, "2"},
                               {etCDCount, "5"},     {etYear, "1984"},     {etRating, "4"}};
    // This has to come last, since the loops above put words into the number fields as well, and
    // those would not come back from a file as numbers.
    for (const auto& [tag, value] : numbers)
        record[tag] = value;
    return record;
}

class EachFormat : public testing::TestWithParam<QString>
{
protected:
    // An extension without a column of its own in TextKeys counts as ID3, so "mp3" and "wav" both
    // give "id3". A new extension with other keys therefore needs an entry in TextKeys and in
    // OtherKeys, or it is compared with ID3 frames.
    QString Family() const { return TextKeys.contains(GetParam()) ? GetParam() : "id3"; }
    // The tag's enum value is the position in the comma-separated list: 2 in the "flac" list gives
    // "TITLE". Inserting a tag into TEnumTags shifts everything behind it, so the five lists must
    // follow that order exactly.
    QString Key(TEnumTags fTag) const { return TextKeys[Family()].section(',', fTag, fTag); }
    QString NewFile(const TFieldValues& fValues = {}, const QString& fName = "été") const
    {
        return MakeAudioFile(Scratch(fName + '.' + GetParam()), fValues);
    }

    // Translates a record into the raw fields mutagen should find, or should write, for the
    // current format. It serves both directions, so one mistake here would show in the writing
    // test and in the reading test alike. The number fields come ready from OtherKeys and do not
    // depend on the record passed in.
    TWitnessTags StoredForm(const TAudioDataWrite& fRecord) const
    {
        TWitnessTags tags = OtherKeys[Family()];
        const bool splits = Family() == "flac" || Family() == "id3";
        for (const TEnumTags tag : CommonTags) {
            // Fields with one value per line are stored with the two-character separator in place
            // of the line break. Thus "A\r\nB" becomes "A\\nB", which the next statement splits
            // into two values for FLAC and ID3 and leaves as one text for the others. Other
            // fields, such as a comment, keep their line breaks.
            const QString text =
                OnePerLineTags.Contains(tag) ? QString(fRecord[tag]).replace(CRLF, "\\n") : fRecord[tag];
            tags[Key(tag)] = splits && JoinedValueTags.Contains(tag) ? text.split("\\n") : QStringList(text);
        }
        // Tags that have no single text field in this format were all put under the key "-", one
        // over the other. That entry stands for nothing in the file and would fail the comparison.
        tags.remove("-");
        if (Family() == "m4a") {
            // In M4A the fields from ettech to the end of the record share the one atom "©dir",
            // joined by "||" in enum order. An empty field still takes its place between two
            // separators, because a field is known by its position alone.
            tags["©dir"] << QStringList(fRecord.TagValues.begin() + ettech, fRecord.TagValues.end()).join("||");
            return tags;
        }
        // Custom fields go by their default names, which count from 1 while CustomIndex counts
        // from 0. The names hold only as long as the global name table is at its defaults.
        // Appending keeps a value that another field may already have put under the same key.
        for (const TEnumTags tag : CustomTags)
            tags[(Family() == "id3" ? "TXXX:" : "") + DefaultCustomTagName(CustomIndex(tag) + 1)] << fRecord[tag];
        return tags;
    }

    TTagger oTagger;
};

// The extension becomes the last part of the test's name. GoogleTest accepts letters, digits and
// underscores there, so an extension with another character could not be used as it is.
INSTANTIATE_TEST_SUITE_P(AudioFiles, EachFormat, testing::ValuesIn(AudioExtensions),
                         [](const auto& fInfo) { return fInfo.param.toStdString(); });

TEST_P(EachFormat, MutagenReadsAllFieldsAndWhatWasThereSurvives)
{
    const QString path = NewFile();
    // A field that no tag of the record maps to, in the form each format has for such fields: a
    // user text frame in ID3, a freeform atom in M4A, a plain name elsewhere. It gets two values,
    // so that a save which keeps the field but drops the second one fails too.
    const QString foreignKey =
        QMap<QString, QString>{{"id3", "TXXX:MOOD"}, {"m4a", "----:org.other:MOOD"}}.value(Family(), "MOOD");
    MutagenWrite(path, {{foreignKey, {"grave", "gai"}}});
    TWitnessTags expected = MutagenTags(path);
    const QByteArray audio = AudioDigest(path);

    ASSERT_TRUE(oTagger.SaveFile(path, FullRecord()));

    // The foreign field and whatever else the new file held stay in the expectation, and the
    // record's fields are laid over them. The comparison thus covers the whole tag and not just
    // what was written.
    expected.insert(StoredForm(FullRecord()));
    if (Family() == "id3")
        expected["TDRC"] = expected.take("TYER"); // mutagen's name for it
    TWitnessTags found = MutagenTags(path);
    // The keys of both sides are walked. A field that was lost and a field that should not be
    // there both show up as a text compared with an empty one.
    for (const QString& key : expected.keys() + found.keys())
        EXPECT_EQ(found.value(key).join('|'), expected.value(key).join('|')) << qPrintable(key);
    EXPECT_EQ(AudioDigest(path), audio);
}

TEST_P(EachFormat, ReadsAllFieldsFromMutagenAndEmptiesThem)
{
    const QString path = NewFile();
    MutagenWrite(path, StoredForm(FullRecord()));

    TAudioDataWrite record = ReadRecord(path);
    EXPECT_EQ(record.TagValues, FullRecord().TagValues);
    EXPECT_EQ(record.SampleRate, 44100);
    EXPECT_NEAR(record.DurationSec, 0.2, 0.1);
    EXPECT_NEAR(record.FileSizeInKB, QFileInfo(path).size() / 1024.0, 0.5);
    EXPECT_THAT(record.ChannelMode.toStdString(), testing::HasSubstr("Stereo"));
    EXPECT_EQ(TAudioFile::GetFileAudioType(path), TAudioFile::DefineAudioType(path));

    // An empty record handed to SetTags clears the fields, unlike SaveFile, which in the tests
    // below leaves alone what the record does not name. The file to compare with is called
    // "blank", because NewFile's default name would put it in the place of the file just emptied.
    ASSERT_TRUE(TAudioFile::SetTags(path, {}, false));
    EXPECT_EQ(ReadRecord(path).TagValues, ReadRecord(NewFile({}, "blank")).TagValues);
}

TEST_P(EachFormat, TheFileFactsAreThoseOfTheSystemBeforeTheRead)
{
    const QString path = NewFile();
    // Times that a read leaves alone on a file system with relative access times.
    const QDateTime now = QDateTime::currentDateTime();
    // Whole seconds, since a file system may not keep finer ones, and one-digit values for hour,
    // minute and second.
    const QDateTime modified = QDateTime(now.date().addDays(-3), QTime(7, 5, 9));
    const QDateTime accessed = QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch() - 3600);
    {
        // The times can be set only while the file is open, and the block closes it before
        // anything else looks at it. A write after this point would move the modification time to
        // the present.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime) &&
                    file.setFileTime(accessed, QFileDevice::FileAccessTime));
    }
    const QFileInfo info(path);

    const TAudioDataRead record = ReadRecord(path);
    EXPECT_EQ(record.FileSizeInKB, std::rint(info.size() / 1024.0));
    EXPECT_EQ(record.DateModified, modified);
    EXPECT_EQ(record.FileDate, modified);
    // Not every file system records when a file was created. Where Qt gives no valid time, the
    // modification time is expected in its place.
    EXPECT_EQ(record.DateCreated, info.birthTime().isValid() ? info.birthTime() : modified);
    // A FLAC file is looked at before it is read; the other formats' libraries read it before that (the read changes
    // the time where it is older than the change of the file).
    const QDateTime lastRead = GetParam() == "flac" ? accessed : QFileInfo(path).lastRead();
    EXPECT_EQ(record.DateLastAccessed, lastRead.toString(u"dd MMM yyyy hh:mm:ss"));
}

TEST_P(EachFormat, EditingOneFieldOfManyFilesChangesThatFieldAlone)
{
    oTagger.Files = {NewFile({}, "full"), NewFile({{etcust1, "own"}}, "sparse")};
    ASSERT_TRUE(oTagger.SaveFile(oTagger.Files[0], FullRecord()));
    for (const TEnumTags tag : AllTags) {
        oTagger.ReadFirstFile(); // nothing of it may reach the second file
        // The second file is saved right after the first was loaded into the tagger, which is when
        // values could leak from one to the other. The edits add up from tag to tag, so the
        // expected record is read afresh before each save. The value "1" suits number fields and
        // text fields alike.
        for (const QString& path : {oTagger.Files[1], oTagger.Files[0]}) {
            TAudioDataWrite expected = ReadRecord(path);
            expected[tag] = "1";
            ASSERT_TRUE(oTagger.SaveFile(path, MakeRecord({{tag, "1"}})));
            ASSERT_EQ(ReadRecord(path).TagValues, expected.TagValues) << qPrintable(EnumTagName(tag));
        }
    }
}

TEST_P(EachFormat, EmbeddingReplacesFrontCoversOnly)
{
    const QByteArray back = MakePicture(Qt::blue);
    const QByteArray front = MakePicture(Qt::green, 48, TGraphicClass::Png);
    const QString path = NewFile({{etPictureFileName, "old.jpg"}});
    // The number before the colon is the picture's type: 4 is a back cover and 3 a front cover.
    // The back cover comes first, so code that simply replaces the first picture would destroy it
    // in the formats that have types.
    MutagenWrite(path, {{"pictures",
                         {"4:" + PutFile(Scratch("back.jpg"), back),
                          "3:" + PutFile(Scratch("red.jpg"), MakePicture(Qt::red))}}});
    // PNG data under a name that ends in "jpg". It is also 48 pixels wide where the red and blue
    // pictures have the default size of 32, so the width tells which cover was read.
    const QString misnamed = PutFile(Scratch("front.jpg"), front);
    const TMessageRecorder messages;
    oTagger.AudioData.EmbedCover = true;
    // For APE the picture stays outside the tag. Embedding answers Missing and leaves the file as
    // it was, while SaveCoverFile succeeds and the picture is then found when the record is read
    // with its cover.
    if (GetParam() == "ape") {
        const QByteArray before = FileBytes(path);
        EXPECT_EQ(oTagger.EmbedCover(path, misnamed, true), TEmbedResult::Missing);
        EXPECT_TRUE(FileBytes(path) == before);
        EXPECT_TRUE(oTagger.SaveCoverFile(path, misnamed));
        EXPECT_EQ(ReadRecord(path, true).CoverInMem, front);
        return;
    }

    const QByteArray before = FileBytes(path);
    // One path that leads to no file and one file whose content is no picture in spite of its
    // name. Neither may get into the tag, and the audio file must stay the same to the byte.
    for (const QString& bad : {Scratch("missing.jpg"), PutFile(Scratch("secret.jpg"), "no picture")}) {
        EXPECT_FALSE(oTagger.SaveCoverFile(path, bad));
        EXPECT_NE(oTagger.EmbedCover(path, bad, true), TEmbedResult::Embedded);
        EXPECT_TRUE(FileBytes(path) == before);
    }

    ASSERT_TRUE(oTagger.SaveCoverFile(path, misnamed));
    const QStringList others = GetParam() == "m4a" ? QStringList() : QStringList(PictureKey(back, 4));
    // MP4's pictures have no types: the first is the cover, and those after it stay when it is replaced.
    const QStringList kept = GetParam() == "m4a" ? QStringList(PictureKey(FileBytes(Scratch("red.jpg")))) : others;
    EXPECT_THAT(MutagenTags(path)["pictures"], UnorderedElementsAreArray(kept + QStringList(PictureKey(front))));
    TAudioDataWrite record = ReadRecord(path, true);
    EXPECT_TRUE(record.IsCoverEmbedded && record.CoverWidth == 48 && record[etPictureFileName].isEmpty());
    // With false as the last argument an existing cover is not replaced. The same call succeeds
    // further down, once the cover has been removed.
    EXPECT_EQ(oTagger.EmbedCover(path, Scratch("red.jpg"), false), TEmbedResult::NotEmbedded);

    record.RemoveCover = true;
    ASSERT_TRUE(oTagger.SaveChangedFields(path, record));
    // Removing the cover takes the front cover and leaves the back cover in formats with picture
    // types. In M4A no picture remains, not even the red one that survived the replacement.
    EXPECT_EQ(MutagenTags(path)["pictures"], others);
    EXPECT_EQ(oTagger.EmbedCover(path, Scratch("red.jpg"), false), TEmbedResult::Embedded);
    EXPECT_EQ(TAudioFile::GetEmbeddedCover(path).width(), 32);
}

TEST_P(EachFormat, SavingARecordUnchangedWritesNothing)
{
    // mutagen keeps the recording time's name in a tag of version 2.3 too.
    for (const int version : Family() == "id3" ? QList{4, 3} : QList{4}) {
        SCOPED_TRACE(version);
        const QString path = NewFile();
        // Data that the record cannot hold in full: a date with month and day, and for ID3 also a
        // rating under another owner and a comment with its own description and language. Writing
        // the record back as it was read would lose these details, so an unchanged record must not
        // be written.
        TWitnessTags lossy{{Family() == "id3" ? "TDRC" : Key(etYear), {"2015-03-01"}}};
        if (Family() == "id3")
            lossy.insert({{"POPM:other", {"128"}}, {"COMM:Note:fra", {"texte"}}});
        MutagenWrite(path, lossy, version);
        const QByteArray before = FileBytes(path);

        oTagger.Files = {path};
        ASSERT_TRUE(oTagger.ReadFirstFile());
        // Five characters tell "2015" from the start of a longer date: M4A hands on the date as
        // stored, the other formats only its year.
        EXPECT_EQ(oTagger.AudioData[etYear].left(5), GetParam() == "m4a" ? "2015-" : "2015");
        oTagger.AudioData[etCDCount].clear(); // as the edit window does with "0"
        EXPECT_TRUE(oTagger.SaveFirstFile());
        EXPECT_TRUE(FileBytes(path) == before);

        ASSERT_TRUE(oTagger.SaveFile(path, MakeRecord({{etYear, "2016"}, {etComments, "autre"}})));
        TWitnessTags tags = MutagenTags(path);
        EXPECT_THAT(tags[Family() == "id3" ? "TDRC" : Key(etYear)], ElementsAre("2016"));
        // A changed comment goes into the frame that is there, with its description "Note" and
        // language "fra", and not into a second frame beside it.
        EXPECT_THAT(tags[Family() == "id3" ? "COMM:Note:fra" : Key(etComments)], ElementsAre("autre"));
    }
}

TEST_P(EachFormat, AFullDiskOrAMisnamedFileLosesNothing)
{
    const QString path = NewFile({{etTitle, "Kept"}});
    // The content belongs to another format than the extension says: an M4A file under each name,
    // or a WMA file where the name itself is M4A.
    const QString misnamed = PutFile(Scratch("other." + GetParam()), BlankAudio(GetParam() == "m4a" ? "wma" : "m4a"));
    const QByteArray before = FileBytes(path) + FileBytes(misnamed);
    const QStringList entries = FolderEntries(Scratch());
    const TAudioDataWrite record = MakeRecord({{etComments, QString(20'000, 'x')}});
    const TMessageRecorder messages;

    EXPECT_FALSE(oTagger.SaveFile(misnamed, record));
    // The limit leaves room for 100 more bytes, far too few for a comment of 20,000 characters. It
    // is set after the misnamed file was tried, so the second message is the one about the disk.
    const TFullDisk disk(QFileInfo(path).size() + 100);
    EXPECT_FALSE(oTagger.SaveFile(path, record));

    EXPECT_EQ(messages.Texts.size(), 2);
    // The system's reason under the limit of a file's size, which stands in for a full disk here.
    EXPECT_THAT(messages.Texts.value(1).toStdString(), testing::HasSubstr(qt_error_string(EFBIG).toStdString()));
    EXPECT_TRUE(FileBytes(path) + FileBytes(misnamed) == before);
    // The folder's list was taken when both files were there. A temporary file left behind by a
    // failed save would make it longer.
    EXPECT_EQ(FolderEntries(Scratch()), entries);
}

TEST_P(EachFormat, AKilledSaveLeavesTheOldTagsOrTheNew)
{
    const QString path = MakeAudioFile(Scratch("a." + GetParam()), {{etTitle, "Kept"}}, MakePicture(Qt::red, 48));
    // Growing and shrinking within the room there is, and beyond it; a cover of its own size and of another.
    const TFieldValues edits[] = {{{etComments, QString(700, 'a')}},  {{etComments, QString(3000, 'b')}},
                                  {{etComments, QString(6000, 'c')}}, {{etComments, "d"}},
                                  {{etComposer, QString(2500, 'e')}}, {{etComments, QString(900, 'f')}}};
    for (const TFieldValues& edit : edits) {
        SCOPED_TRACE(edit[0].second.size());
        const QByteArray before = FileBytes(path);
        const auto identity = FileIdentity(path);
        ASSERT_TRUE(oTagger.SaveFile(path, MakeRecord(edit)));
        // Only a save that wrote into the same file can leave it half written, and its changes are
        // checked against the bytes from before. Where the identity differs, another file has
        // taken the name, and there is no page of the old one to compare.
        if (FileIdentity(path) == identity)
            ExpectNoTornPages(before, path);
    }
    const QByteArray before = FileBytes(path);
    const auto identity = FileIdentity(path);
    ASSERT_TRUE(oTagger.SaveCoverFile(path, PutFile(Scratch("blue.jpg"), MakePicture(Qt::blue, 48))));
    if (FileIdentity(path) == identity)
        ExpectNoTornPages(before, path);
}

TEST(AudioFiles, FollowTheUsersMaps)
{
    TagMaps().FlacTagMap.Keys[etAlbumArtists] = "MULTI+ALBUMARTIST";
    TagMaps().Mp3TagMap.Keys[etComposition] = "TIT3";
    TagMaps().WmaTagMap.Keys[etComments] = "WM/Text";
    TagMaps().WmaTagMap.Keys[etPublisher] = "WM/Label";
    TagMaps().WmaTagMap.Keys[etTitle] = "WM/Heading"; // not used: players show the standard one
    CustomTables().VorbisCustomNames[0] = "VENUE";
    CustomTables().FlacMultiCustom[0] = true;
    const TFieldValues values{{etAlbumArtists, "A\r\nB"}, {etComposition, "C"}, {etComments, "D"},
                              {etcust1, "E\\nF"},         {etPublisher, "P"},   {etTitle, "T"}};

    TWitnessTags flac = MutagenTags(MakeAudioFile(Scratch("a.flac"), values));
    // The prefix "MULTI+" is an instruction and not part of the key: the values go to
    // "ALBUMARTIST", one for each line. FlacMultiCustom does the same for the first custom field,
    // which is split at the two-character separator.
    EXPECT_EQ(flac["ALBUMARTIST"] + flac["VENUE"], QStringList({"A", "B", "E", "F"}));
    EXPECT_THAT(MutagenTags(MakeAudioFile(Scratch("a.mp3"), values))["TIT3"], ElementsAre("C"));
    const TWitnessTags wma = MutagenTags(MakeAudioFile(Scratch("a.wma"), values));
    // Joining the lists checks two things at once: the values lie under the mapped names, and
    // "WM/Heading" adds nothing, as the title stays under "Title".
    EXPECT_EQ(wma["WM/Text"] + wma["WM/Label"] + wma["Title"] + wma["WM/Heading"], QStringList({"D", "P", "T"}));
    EXPECT_EQ(ReadRecord(Scratch("a.flac"))[etAlbumArtists], "A\r\nB");
    const TAudioDataWrite wmaRecord = ReadRecord(Scratch("a.wma"));
    EXPECT_EQ(QStringList({wmaRecord[etComments], wmaRecord[etPublisher], wmaRecord[etTitle]}),
              QStringList({"D", "P", "T"}));

    // "no" is too short for an ID3 frame name, which has four characters. The save has to report
    // failure, since the value has nowhere to go.
    TagMaps().Mp3TagMap.Keys[etTitle] = "no";
    CustomTables().VorbisCustomNames[0] = "é";
    EXPECT_FALSE(TAudioFile::SetTags(Scratch("a.mp3"), MakeRecord({{etTitle, "lost"}}), false));
    const QString ape = MakeAudioFile(Scratch("a.ape"));
    const QByteArray before = FileBytes(ape);
    EXPECT_FALSE(TAudioFile::SetTags(ape, MakeRecord({{etcust1, "lost"}}), false)); // APE keys are ASCII
    EXPECT_TRUE(FileBytes(ape) == before);
    // Later tests in the same process, StoredForm among them, count on the default keys and names.
    TagMaps() = {};
    CustomTables() = {};
}

TEST(AudioFiles, AValueTooLongForItsPlaceIsRefusedAndTheFileKept)
{
    // WMA's standard title has a 16-bit length; TagLib would cut it without a word.
    const QString path = MakeAudioFile(Scratch("long.wma"), {{etTitle, "Kept"}});
    const QByteArray before = FileBytes(path);
    const auto file = TAudioFile::ForFile(path);
    // SetAll accepts the title; the length matters only when the file is saved. In UTF-16 the
    // 40,000 characters take 80,000 bytes, more than the 65,535 that 16 bits can count. The album
    // would fit, but the save is refused as a whole.
    ASSERT_TRUE(file->SetAll(MakeRecord({{etTitle, QString(40'000, 'x')}, {etAlbum, "Lost"}})));
    EXPECT_FALSE(file->SaveFile());
    EXPECT_THAT(file->LastError().toStdString(), testing::HasSubstr("WM/Title"));
    EXPECT_TRUE(FileBytes(path) == before);
}

TEST(AudioFiles, ARefusedTagSaysWhyBesideItsNumber)
{
    // The chunks of a cut recording end past the file: a tag added behind them would not be found again.
    const QByteArray whole = FileBytes(MakeAudioFile(Scratch("whole.wav"), {{etTitle, "Kept"}}));
    const QString path = PutFile(Scratch("cut.wav"), whole.chopped(10));
    const auto file = TAudioFile::ForFile(path);
    ASSERT_TRUE(file->SetAll(MakeRecord({{etAlbum, "Lost"}})));
    EXPECT_FALSE(file->SaveFile());
    EXPECT_THAT(file->LastError().toStdString(),
                testing::AllOf(testing::HasSubstr("error code: 5\n"), testing::HasSubstr("cannot be changed safely")));
    EXPECT_TRUE(FileBytes(path) == whole.chopped(10));

    // Where the number stands for any failure, the reason that was found takes the place of its meaning.
    const QByteArray hiding =
        Tag(3, Bytes("\x7F\x7F\x7F\x7F\0\0\0\0\0\0") + Frame3("TPE1", "\0Bach"), 0x40) + MpegAudio;
    const QString mp3 = PutFile(Scratch("hiding.mp3"), hiding);
    const auto tagged = TAudioFile::ForFile(mp3);
    ASSERT_TRUE(tagged->SetAll(MakeRecord({{etAlbum, "Lost"}})));
    EXPECT_FALSE(tagged->SaveFile());
    EXPECT_THAT(tagged->LastError().toStdString(),
                testing::AllOf(testing::HasSubstr("error code: 65535\nThe extended header"),
                               testing::Not(testing::HasSubstr("Unknown"))));
    EXPECT_TRUE(FileBytes(mp3) == hiding);
}

TEST(AudioFiles, AWmaHeaderWhoseSizeLiesIsNotRewritten)
{
    // The header would be written over as many bytes as its size claims, into the audio or short of it.
    const QString sound = MakeAudioFile(Scratch("sound.wma"), {{etTitle, "Kept"}});
    // An ASF file, which is what WMA is, begins with a 16-byte identifier followed by the header's
    // size as a 64-bit little-endian number. Hence the offset 16.
    const qint64 size = qFromLittleEndian<qint64>(FileBytes(sound).constData() + 16);
    for (const qint64 claimed : {size + 16, size - 24, qint64{-256}}) {
        QByteArray bytes = FileBytes(sound);
        qToLittleEndian(claimed, bytes.data() + 16);
        const QString path = PutFile(Scratch("lying.wma"), bytes);
        EXPECT_FALSE(TAudioFile::SetTags(path, MakeRecord({{etAlbum, "Lost"}}), false)) << claimed;
        EXPECT_TRUE(FileBytes(path) == bytes) << claimed;
    }
    // The file these copies were made from can still be written, so the refusals come from the
    // altered size and from nothing else in it.
    EXPECT_TRUE(TAudioFile::SetTags(sound, MakeRecord({{etAlbum, "Written"}}), false));
}

TEST(AudioFiles, TheFirstOfTwoFrontCoversIsRead)
{
    const QByteArray first = MakePicture(Qt::red);
    const QByteArray second = MakePicture(Qt::green, 48, TGraphicClass::Png);
    for (const QString extension : {"m4a", "wma"}) {
        const QString path = MakeAudioFile(Scratch("covers." + extension));
        MutagenWrite(path,
                     {{"pictures",
                       {"3:" + PutFile(Scratch("first.jpg"), first), "3:" + PutFile(Scratch("second.png"), second)}}});
        EXPECT_EQ(ReadRecord(path, true).CoverInMem, first) << qPrintable(extension);
    }
}

TEST(AudioFiles, TheCommentIsNotTakenFromITunesData)
{
    const QString path = MakeAudioFile(Scratch("a.mp3"));
    MutagenWrite(path, {{"COMM:iTunNORM:eng", {" 0000044E 00000498"}}});
    EXPECT_EQ(ReadRecord(path)[etComments], "");

    ASSERT_TRUE(TTagger().SaveFile(path, MakeRecord({{etComments, "Live"}})));
    const TWitnessTags tags = MutagenTags(path);
    EXPECT_THAT(tags["COMM:iTunNORM:eng"], ElementsAre(" 0000044E 00000498"));
    EXPECT_THAT(tags["COMM::eng"], ElementsAre("Live"));
    EXPECT_EQ(ReadRecord(path)[etComments], "Live");
}

TEST(AudioFiles, ARatingTakesOverAnotherProgramsRatingFrameAndKeepsItsPlayCount)
{
    const QString path = MakeAudioFile(Scratch("rated.mp3"));
    MutagenWrite(path, {{"POPM:other", {"128"}}});
    EXPECT_EQ(ReadRecord(path)[etRating], "3");

    ASSERT_TRUE(TTagger().SaveFile(path, MakeRecord({{etRating, "4"}})));
    const TWitnessTags tags = MutagenTags(path);
    EXPECT_FALSE(tags.contains("POPM:other"));
    // The frame has changed its owner and its rating, from 128 to 204, and still has its second
    // value, the play count 7.
    EXPECT_THAT(tags["POPM:Quorlin"], ElementsAre("204", "7"));
}

TEST(AudioFiles, ANumberAndItsCountThatShareATagAreChangedApart)
{
    struct TCase
    {
        const char* Extension;
        const char* Key;
        const char* Stored;
        TEnumTags Tag;
        const char* Value;
        TWitnessTags Expected;
    };
    // An empty stored text means that the file starts without the field. Setting one half must
    // keep the other: "3/12" with the count 14 becomes "3/14". Where the other half is unknown,
    // M4A and a WMA count put 0 in its place, as in "0/12", while a WMA number stands alone. Only
    // the keys listed as expected are compared.
    const TCase cases[] = {
        {"flac", "TRACKNUMBER", "3/12", etTrackNumber, "4", {{"TRACKNUMBER", {"4/12"}}}},
        {"m4a", "trkn", "3/12", etTrackCount, "14", {{"trkn", {"3/14"}}}},
        {"m4a", "trkn", "3/12", etTrackNumber, "5", {{"trkn", {"5/12"}}}},
        {"m4a", "trkn", "", etTrackCount, "12", {{"trkn", {"0/12"}}}},
        {"m4a", "trkn", "", etTrackNumber, "5", {{"trkn", {"5/0"}}}},
        // Other players know the disc count only from the pair.
        {"m4a", "disk", "1/2", etCDCount, "3", {{"disk", {"1/3"}}, {" dsk", {"3"}}}},
        {"m4a", "disk", "1/2", etCDNumber, "4", {{"disk", {"4/2"}}}},
        {"wma", "WM/PartOfSet", "1/2", etCDCount, "3", {{"WM/PartOfSet", {"1/3"}}}},
        {"wma", "WM/PartOfSet", "", etCDNumber, "2", {{"WM/PartOfSet", {"2"}}}},
        {"wma", "WM/PartOfSet", "", etCDCount, "3", {{"WM/PartOfSet", {"0/3"}}}},
    };
    for (const TCase& one : cases) {
        const QString path = MakeAudioFile(Scratch(QString("pair.") + one.Extension));
        if (*one.Stored)
            MutagenWrite(path, {{one.Key, {one.Stored}}});
        ASSERT_TRUE(TTagger().SaveFile(path, MakeRecord({{one.Tag, one.Value}})));
        const TWitnessTags tags = MutagenTags(path);
        for (const auto& [key, values] : one.Expected.asKeyValueRange())
            EXPECT_EQ(tags[key], values) << one.Extension << ' ' << one.Stored << " + " << one.Value;
    }
}

TEST(AudioFiles, M4aKeepsAtomsThatNobodyKnowsAndPadsItsSharedOne)
{
    const QString path = MakeAudioFile(Scratch("a.m4a"));
    MutagenWrite(path, {{"©dir", {"A director"}}, {"abcd", {"payload"}}, {"©day", {"31536000 seconds after 1999"}}});
    // The atom's payload with one byte of its type changed. The length of 19 is given because the
    // text contains zero bytes, and it equals that of the piece it replaces, so the sizes of the
    // atoms around it remain right.
    const QByteArray binary("data\0\0\0\x15\0\0\0\0payload", 19);
    PutFile(path, FileBytes(path).replace(QByteArray("data\0\0\0\x01\0\0\0\0payload", 19), binary));

    // "||" separates the fields that share the atom, so one inside a value has to be broken up:
    // "a||b|" comes back as "a| |b|". The first custom field is not set, yet its place must be
    // held, or the two behind it would be read one position too early. The director stored before
    // counts as the first field, ettech.
    ASSERT_TRUE(TTagger().SaveFile(path, MakeRecord({{etcust2, "a||b|"}, {etcust3, "c"}})));

    EXPECT_TRUE(FileBytes(path).contains(binary));
    // The stored date is a number of seconds from the start of 1999: 31,536,000 is 365 days of
    // 86,400 seconds, which leads to the first day of 2000.
    const TAudioDataWrite record = ReadRecord(path);
    EXPECT_EQ(QStringList({record[ettech], record[etcust2], record[etcust3], record[etYear]}),
              QStringList({"A director", "a| |b|", "c", "2000"}));
}

TEST(AudioFiles, OfUserTextsWithOneDescriptionTheLastThatIsNotBlankIsRead)
{
    const QString mp3 = MakeAudioFile(Scratch("texts.mp3"), {{etTitle, "Air"}});
    TID3v2Tag tag;
    ASSERT_EQ(tag.LoadFromFile(mp3), TID3v2Result::Success);
    // Three descriptions mean the same field, as case and the space at the end do not count.
    // "Suite" gives way to the later "Partita", while the last one holds just blanks and is passed
    // over.
    const std::pair<const char*, const char*> texts[] = {
        {"COMPOSITION", "Suite"}, {"Period", "Baroque"}, {"composition ", "Partita"}, {"Composition", "  "}};
    for (const auto& [description, value] : texts)
        tag.SetUnicodeUserDefinedTextInformation(tag.AddFrame("TXXX"), description, value);
    ASSERT_EQ(tag.SaveToFile(mp3), TID3v2Result::Success);
    const TAudioDataWrite record = ReadRecord(mp3);
    EXPECT_EQ(std::tuple(record[etComposition], record[etEpoque]), std::tuple("Partita", "Baroque"));
}

TEST(AudioFiles, TagsAndPicturesAreDeletedWithoutTouchingTheRest)
{
    const QString mp3 = MakeAudioFile(Scratch("pictures.mp3"), {{etComposition, "Suite"}});
    TID3v2Tag tag;
    ASSERT_EQ(tag.LoadFromFile(mp3), TID3v2Result::Success);
    tag.DeleteAllFrames();
    // The two pictures stand between text frames, so deleting one shifts the frames behind it and
    // a wrong index would hit a neighbour. Each text frame contains its own name, which shows
    // below that the right ones survived.
    for (const char* id : {"TPE1", "TALB", "APIC", "TCON", "APIC", "TIT2"}) {
        const int frame = tag.AddFrame(id);
        if (QString(id) == "APIC")
            tag.SetUnicodeCoverPictureFromStream(frame, {"image/jpeg", frame, "", MakePicture(Qt::red)});
        else
            tag.SetUnicodeText(frame, id);
    }
    tag.SetUnicodeUserDefinedTextInformation(tag.AddFrame("TXXX"), "Composition", "Suite");
    ASSERT_EQ(tag.SaveToFile(mp3), TID3v2Result::Success);

    auto file = TAudioFile::ForFile(mp3);
    file->DeleteAllPictures();
    // A field can be named by the description of its user text or by its frame name, in either
    // case of letters.
    file->DeleteTag("composition");
    file->DeleteTag("tcon");
    ASSERT_TRUE(file->SaveFile());
    const TWitnessTags stored = MutagenTags(mp3);
    EXPECT_FALSE(stored.contains("pictures"));
    EXPECT_FALSE(stored.contains("TXXX:Composition") || stored.contains("TCON"));
    EXPECT_EQ(stored["TIT2"], QStringList{"TIT2"});
    EXPECT_EQ(stored["TALB"], QStringList{"TALB"});

    const QString flac = MakeAudioFile(Scratch("fields.flac"), {{etTitle, "Kept"}}, MakePicture(Qt::red));
    // Field names in a FLAC file do not depend on case, so these two are one field with two
    // values, and deleting the artist must remove both.
    MutagenWrite(flac, {{"Artist", {"Fauré"}}, {"ARTIST", {"Suk"}}});
    file = TAudioFile::ForFile(flac);
    file->DeleteTag("artist");
    file->DeleteAllPictures();
    ASSERT_TRUE(file->SaveFile());
    const TAudioDataWrite record = ReadRecord(flac, true);
    EXPECT_EQ(std::tuple(record[etArtist], record[etTitle], record.IsCoverEmbedded), std::tuple("", "Kept", false));
}

TEST(AudioFiles, FilesWithTheSameCoverShareItAndEachKeepsItsOwn)
{
    const QByteArray red = MakePicture(Qt::red, 40);
    const QByteArray green = MakePicture(Qt::green, 24, TGraphicClass::Png);
    for (const QString extension : {"flac", "mp3", "wav"}) {
        const auto named = [&](const QString& fName) { return Scratch(fName + '.' + extension); };
        const QString paths[] = {MakeAudioFile(named("red1"), {}, red), MakeAudioFile(named("red2"), {}, red),
                                 MakeAudioFile(named("green"), {}, green), MakeAudioFile(named("plain")),
                                 MakeAudioFile(named("red3"), {}, red)};
        QList<TAudioDataRead> records;
        for (const QString& path : paths)
            records.append(ReadRecord(path, true));
        // A change to one record's cover is its own.
        records[0].CoverInMem[0] = 'x';
        const TAudioDataRead again = ReadRecord(paths[1], true);
        const std::tuple<QByteArray, int, bool> expected[] = {
            {red, 40, true}, {red, 40, true}, {green, 24, true}, {{}, 0, false}, {red, 40, true}};
        // The first record is left out because its cover was changed above. The others must still
        // have the original bytes, which proves that the change was made in a copy.
        for (int file = 1; file < 5; ++file) {
            EXPECT_EQ(std::tuple(records[file].CoverInMem, records[file].CoverWidth, records[file].IsCoverEmbedded),
                      expected[file])
                << qPrintable(paths[file]);
        }
        EXPECT_EQ(again.CoverInMem, red) << qPrintable(extension);
        // Compares addresses and not contents. Both records were read from different files, with
        // the green cover and a file without one in the series, and must still share one buffer.
        // constData matters here, since data could make a copy of a shared array.
        EXPECT_EQ(again.CoverInMem.constData(), records[4].CoverInMem.constData())
            << "one copy of a cover for the files that wait to be stored: " << qPrintable(extension);
    }
}

TEST(AudioFiles, DurationAndCoverSizeAreReadFromThePath)
{
    const QString path = MakeAudioFile(Scratch("long.flac"), {}, MakePicture(Qt::red, 64), 2.6);
    EXPECT_EQ(TAudioFile::GetDurationTDateTime(path), SecondsToTime(2)) << "the seconds are truncated";
    EXPECT_EQ(TAudioFile::GetDurationTDateTime(Scratch("missing.flac")), SecondsToTime(0));

    auto file = TAudioFile::ForFile(path);
    TAudioDataRead record = ReadRecord(path);
    ASSERT_TRUE(record.IsCoverEmbedded);
    EXPECT_EQ(file->ResizeAlbumCover(record, 20), "jpg");
    EXPECT_EQ(record.CoverWidth, 20);

    // With no embedded cover the picture is taken from the file the record names, and the answer
    // is that picture's own format.
    record.IsCoverEmbedded = false;
    record[etPictureFileName] = PutFile(Scratch("folder.png"), MakePicture(Qt::blue, 40, TGraphicClass::Png));
    EXPECT_EQ(file->ResizeAlbumCover(record, 10), "png");
    EXPECT_EQ(record.CoverHeight, 10);
    // When the file cannot be read, the answer is empty and so is the picture in the record; the
    // one resized before must not be left there.
    record[etPictureFileName] = Scratch("missing.png");
    EXPECT_EQ(file->ResizeAlbumCover(record, 10), "");
    EXPECT_TRUE(record.CoverInMem.isEmpty());
}

TEST(AudioFiles, AnMp3WithoutAXingHeaderHasTheLengthOfItsFrames)
{
    // Encodes a generated sound to MP3 without the header that would state the number of frames,
    // so the length must be found from the frames themselves.
    const auto encode = [](const QString& fSource, const QStringList& fOptions) {
        return RunWitness("ffmpeg", QStringList{"-v", "error", "-f", "lavfi", "-i", fSource, "-c:a", "libmp3lame"}
                                        << fOptions << QStringList{"-write_xing", "0", "-f", "mp3", "-"});
    };
    // Silence, then noise: the first frames have the lowest bitrate of the stream.
    const auto quietStart = [](int fRate, int fSeconds) {
        return QString("anoisesrc=r=%1:seed=1:d=%2,volume='gte(t,%2/2)':eval=frame").arg(fRate).arg(fSeconds);
    };
    // Every eighth frame at 320 kbit/s, the others at 128: the frames that follow a quarter, half and three quarters
    // of the stream have the first one's bitrate.
    QByteArray varyingFrames;
    // The padding completes each frame to the length its bitrate demands: 144 * 320000 / 44100
    // gives 1044 bytes, which is 4 + 1040, and 128 kbit/s gives 417, which is 4 + 413. The stream
    // has 198,150 bytes; taken as 128 kbit/s throughout, it would seem to last about 12.4 seconds
    // instead of 10.45.
    for (int frame = 0; frame < 400; ++frame)
        varyingFrames += frame % 8 == 7 ? Bytes("\xFF\xFB\xE0\x44") + QByteArray(1040, 0)
                                        : Bytes("\xFF\xFB\x90\x44") + QByteArray(413, 0);
    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
        double Seconds;
    };
    // The encoder adds a little silence, so four seconds of sound are expected as 4.05, and as
    // 4.06 where two encoded streams follow each other. In the last case 400 frames of 1152
    // samples give the length exactly.
    const TCase cases[] = {
        {"varying", encode(quietStart(44100, 4), {"-q:a", "0"}), 4.05},
        {"constant", encode(quietStart(44100, 4), {"-b:a", "128k"}), 4.05},
        {"an introduction of another sample rate",
         encode(quietStart(48000, 1), {"-q:a", "0"}) + encode(quietStart(44100, 3), {"-q:a", "0"}), 4.06},
        {"varying at other frames than those at the quarters", varyingFrames, 400 * 1152 / 44100.0},
    };
    for (const auto& [name, bytes, seconds] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(ReadRecord(PutFile(Scratch("frames.mp3"), bytes)).DurationSec, seconds, 0.05);
    }
}

} // namespace
} // namespace quorlin::test
