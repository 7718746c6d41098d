// Files that other programs tagged go through the editor's own write path: one field is edited, then undone. Every
// other tag must stay as mutagen read it, Undo must give the original back, and the audio must not change.
#include "support/UAudioFixtures.h"
#include "support/UTestSupport.h"

#include "foundation/UFirstStart.h"
#include "tagger/UFileTrackStoreClass.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace quorlin::test {
namespace {

using testing::IsEmpty;

/// "key: value", one a value, sorted by key.
using TView = QStringList;

// Makes the corpus on the first call and gives the same folder on later ones. The tests share it,
// so whatever edits a file must work on a copy; the originals are only read.
QString CorpusFolder()
{
    /// Made once a run, and gone with it.
    struct TCorpus
    {
        // The process id keeps runs that go on at the same time out of each other's folders.
        QString Folder = QDir::temp().filePath("quorlin-corpus-" + QString::number(QCoreApplication::applicationPid()));
        TCorpus()
        {
            // A killed run never reached its destructor, and a later process may get the same id,
            // so the folder is cleared before it is filled.
            QDir(Folder).removeRecursively();
            // The script makes the files, with the path of the TagLib writer as its last argument.
            // A script that fails also fails the test that asked first.
            RunWitness("/usr/bin/python3", {QUORLIN_CORPUS_SCRIPT, "make", Folder, QUORLIN_TAGLIB_WRITER});
        }
        ~TCorpus() { QDir(Folder).removeRecursively(); }
    };
    // As a local static it is built when first needed and destroyed at the normal end of the
    // process, which is when the folder goes.
    static const TCorpus corpus;
    return corpus.Folder;
}

// Gives what mutagen reads from the file as lines that can be compared. The editor's own reader
// takes no part, so a tag that it misreads or does not know still counts.
TView MutagenView(const QString& fPath)
{
    TView view;
    // The map sorts the keys, so two views differ only where the tags do. Output that is no JSON
    // object would give an empty view.
    const QVariantMap read =
        QJsonDocument::fromJson(RunWitness("/usr/bin/python3", {QUORLIN_CORPUS_SCRIPT, "view", fPath}))
            .object()
            .toVariantMap();
    // Each value gets a line of its own, in the order in which the script lists the values of one
    // key. A key with an empty list gives no line.
    for (const auto& [key, values] : read.asKeyValueRange()) {
        for (const QString& value : values.toStringList())
            view.append(key + ": " + value);
    }
    return view;
}

/// The view without the keys that the edit may change, named ignoring case; the order of the names that are left
/// stays.
TView Without(TView fView, const QStringList& fKeys)
{
    // Case is ignored, so the edited key "TITLE" also covers a tag spelled "title".
    const auto isEdited = [&](const QString& fKey) { return fKeys.contains(fKey, Qt::CaseInsensitive); };
    // The key ends at the first colon that a space follows. In "COMM::deu: Neue" that is after
    // "deu", so the colons inside the key do no harm.
    fView.removeIf([&](const QString& fItem) { return isEdited(fItem.section(": ", 0, 0)); });
    for (QString& item : fView) {
        // The prefix is 7 characters long and the names behind it are parted by bars. Without
        // TITLE, "order: TITLE|ARTIST|DATE" becomes "order: ARTIST|DATE", so a swap of the two
        // others would still show.
        if (item.startsWith("order: ")) {
            QStringList names = item.mid(7).split('|');
            names.removeIf(isEdited);
            item = "order: " + names.join('|');
        }
    }
    return fView;
}

// One edit of one file of the corpus. The last two members default to null, so a plain case gives
// just the file, the field, the value and the keys.
struct TCorpusCase
{
    const char* File;
    /// etPictureFileName replaces the front cover with the corpus's picture of that name, or removes it for none.
    TEnumTags Field;
    // An empty text clears the field. Numbers are given as text too, as the editor takes them.
    const char* Value;
    /// Mutagen's keys of the edited field.
    QStringList EditedKeys;
    /// What the field reads as after the edit, where another tag that is left as it stands still holds it.
    const char* ReadsBack = nullptr;
    /// The corpus's picture that the file names, before the edit, beside the pictures that it holds.
    const char* NamedPicture = nullptr;
};

// Stands in the namespace of its type, where GoogleTest finds it by argument lookup and uses it to
// name the case in a failure.
void PrintTo(const TCorpusCase& fCase, std::ostream* fOut)
{
    *fOut << fCase.File << " " << EnumTagName(fCase.Field).toStdString();
}

// Serves both the cases of the corpus and the single tests below. GetParam has a value only in the
// former, so the shared members must not call it.
class TagsKeptWhole : public testing::TestWithParam<TCorpusCase>
{
protected:
    void SetUp() override { ASSERT_THAT(PrepareDataFolder(), IsEmpty()); }

    /// A copy of the corpus's file, which the store holds as its one row.
    QString Load(const char* fName)
    {
        const QString file = Scratch(fName);
        // An ASSERT cannot stand in a function that returns a value. A copy that fails marks the
        // test and goes on.
        EXPECT_TRUE(QFile::copy(QDir(CorpusFolder()).filePath(fName), file));
        TAudioDataRead row = ReadRecord(file);
        row.FilePath = file;
        Store.Table.InsertARecord(row);
        return file;
    }
    // Makes the same edit at each call, so a test can refuse it first and then accept it.
    void Retitle()
    {
        Store.ChangeRows({0}, [](int, TAudioDataWrite& fRecord) { fRecord.Modify(etTitle, "changed"); });
    }

    // Its Answer is the user's reply to whatever an edit asks: yes, unless a test sets it
    // otherwise.
    TMessageRecorder Messages;
    TFileTrackStore Store;
};

/// A store whose only row is the file.
void ShowFile(TFileTrackStore& fStore, const QString& fFile)
{
    // The path has to be set by hand, as the store writes to the file that the row names.
    TAudioDataRead row = ReadRecord(fFile);
    row.FilePath = fFile;
    fStore.Table.InsertARecord(row);
}

// Takes each case through the whole path: copy, edit, compare with the state before, undo, compare
// again. After the edit the keys of the case are left out of the comparison; after the undo
// nothing is left out, not even the order of the tags.
TEST_P(TagsKeptWhole, AnEditChangesOnlyItsFieldAndUndoGivesBackTheOriginal)
{
    const TCorpusCase& corpusCase = GetParam();
    const QString file = Scratch(corpusCase.File);
    ASSERT_TRUE(QFile::copy(QDir(CorpusFolder()).filePath(corpusCase.File), file));
    if (corpusCase.NamedPicture) {
        // A store of its own makes the name, so that this step is not part of what the tested
        // store can undo. EmbedCover stays unset, which makes the file name the picture without
        // holding it.
        TFileTrackStore naming;
        ShowFile(naming, file);
        naming.ChangeRows({0}, [&](int, TAudioDataWrite& fRecord) {
            fRecord.Modify(etPictureFileName, QDir(CorpusFolder()).filePath(corpusCase.NamedPicture));
        });
        // Were the name not in the file, the case would go on to test an ordinary cover and prove
        // nothing about names.
        ASSERT_EQ(ReadRecord(file)[etPictureFileName], QDir(CorpusFolder()).filePath(corpusCase.NamedPicture));
    }
    // Taken after the naming, so the undo must bring the named picture back as well.
    const TView original = MutagenView(file);
    const QByteArray audio = AudioDigest(file);

    TFileTrackStore store;
    ShowFile(store, file);
    // A copy, since the change below may alter the row in the table.
    const TAudioDataRead row = store.Table[0];
    const TTagValues fieldsBefore = row.TagValues;
    const bool isCover = corpusCase.Field == etPictureFileName;
    // For a cover, a text such as "green.png" becomes a path in the corpus, while an empty one
    // stays empty and means removal.
    const QString value =
        isCover && *corpusCase.Value ? QDir(CorpusFolder()).filePath(corpusCase.Value) : corpusCase.Value;
    store.ChangeRows({0}, [&](int, TAudioDataWrite& fRecord) {
        fRecord.Modify(corpusCase.Field, value);
        // At most one of the two flags is set, and for any other field neither is.
        fRecord.EmbedCover = isCover && !value.isEmpty();
        fRecord.RemoveCover = isCover && value.isEmpty();
    });
    // None of these cases may fail to write or need to ask the user. The files for which a
    // question is expected have tests of their own.
    EXPECT_THAT(Messages.Texts, IsEmpty());
    const TAudioDataRead afterEdit = ReadRecord(file);
    // An embedded cover does not read back as the path it came from, so covers are judged by
    // mutagen's view alone.
    if (!isCover) {
        EXPECT_EQ(afterEdit[corpusCase.Field], corpusCase.ReadsBack ? corpusCase.ReadsBack : corpusCase.Value);
    }
    // Nor does the editor see any other field change.
    for (const TEnumTags tag : AllTags - TSetEnumTags{corpusCase.Field, etPictureFileName})
        EXPECT_EQ(afterEdit[tag], fieldsBefore[tag]) << EnumTagName(tag).toStdString();
    const TView edited = MutagenView(file);
    // The keys are taken out of both sides, since an edit may add a key, drop one or change its
    // value.
    EXPECT_EQ(Without(edited, corpusCase.EditedKeys), Without(original, corpusCase.EditedKeys));
    // Without this, an edit that wrote nothing would pass the comparison above.
    EXPECT_NE(edited, original);
    // A tag that grows or shrinks can move the audio within the file, but must not change it.
    EXPECT_EQ(AudioDigest(file), audio);

    ASSERT_TRUE(store.CanUndo());
    store.Undo();
    EXPECT_THAT(Messages.Texts, IsEmpty());
    // The full views are compared here, the edited keys included.
    EXPECT_EQ(MutagenView(file), original);
    EXPECT_EQ(AudioDigest(file), audio);
}

TEST_F(TagsKeptWhole, TheNamesOfOtherProgramsAndAnID3v1TagAreReadWhereTheMappedTagIsMissing)
{
    // Nothing is written in this test, so the files are read in the corpus itself, without a copy.
    const TAudioDataRead flac = ReadRecord(QDir(CorpusFolder()).filePath("metaflac.flac"));
    EXPECT_EQ(flac[etAlbumArtists], "King's Singers");
    EXPECT_EQ(flac[etCDNumber], "2");
    EXPECT_EQ(flac[etCDCount], "3");
    EXPECT_EQ(flac[etTrackNumber], "4");
    EXPECT_EQ(flac[etTrackCount], "12");

    // The same field is checked in a second FLAC file and in an APE file, since what is read in
    // one format shows nothing about another.
    EXPECT_EQ(ReadRecord(QDir(CorpusFolder()).filePath("pairs.flac"))[etAlbumArtists], "Ensemble");
    EXPECT_EQ(ReadRecord(QDir(CorpusFolder()).filePath("mmfirst.mp3"))[etComments], "user note");

    const TAudioDataRead ape = ReadRecord(QDir(CorpusFolder()).filePath("mac.ape"));
    EXPECT_EQ(ape[etAlbumArtists], "Choirs");

    // An ID3v1 tag stores the genre as a number and the track as a byte at the end of the comment.
    // Both must come out as the text that the editor shows.
    const TAudioDataRead mp3 = ReadRecord(QDir(CorpusFolder()).filePath("v1only.mp3"));
    for (const auto& [tag, value] : TFieldValues{{etTitle, "Sanctus"},
                                                 {etArtist, "Choir"},
                                                 {etAlbum, "Mass"},
                                                 {etYear, "1987"},
                                                 {etComments, "Old tag"},
                                                 {etTrackNumber, "5"},
                                                 {etGenre, "Classical"}})
        EXPECT_EQ(mp3[tag], value) << EnumTagName(tag).toStdString();
}

TEST_F(TagsKeptWhole, AVersion22TagLosesFramesThatLaterVersionsLackOnlyWhenTheUserSaysSo)
{
    const QString file = Load("v22unknown.mp3");
    // The view cannot show every difference in the file, so the refusal is checked against the
    // bytes.
    const QByteArray before = FileBytes(file);
    const TView original = MutagenView(file);

    // The answer must be set before the edit, because the question comes while ChangeRows runs.
    Messages.Answer = mrNo;
    Retitle();
    // The question names the frames that would be lost, so the user knows what the answer costs.
    EXPECT_THAT(Messages.Texts.join('\n').toStdString(), testing::HasSubstr("XYZ, CRM"));
    EXPECT_EQ(FileBytes(file), before);
    // An edit that was refused wrote nothing and so leaves no step behind.
    EXPECT_FALSE(Store.CanUndo());

    Messages.Answer = mrYes;
    Retitle();
    EXPECT_EQ(ReadRecord(file)[etTitle], "changed");
    const TView edited = MutagenView(file);
    EXPECT_THAT(edited.join('\n').toStdString(), testing::Not(testing::HasSubstr("XYZ")));
    // Beside the edited title, only the two frames named in the question may be missing.
    EXPECT_EQ(Without(edited, {"TIT2", "XYZ", "CRM"}), Without(original, {"TIT2", "XYZ", "CRM"}));
    // The involved people of version 2.2 become version 2.3's frame, not that of version 2.4.
    EXPECT_TRUE(FileBytes(file).contains("IPLS") && !FileBytes(file).contains("TIPL"));
}

TEST_F(TagsKeptWhole, FramesWhoseNamesCannotBeWrittenBackGoOnlyWhenTheUserSaysSo)
{
    const QString file = Load("oddids.mp3");
    const QByteArray before = FileBytes(file);

    Messages.Answer = mrNo;
    Retitle();
    // Both frames are named in one text, so the user is not asked about each on its own.
    EXPECT_THAT(Messages.Texts.join('\n').toStdString(), testing::HasSubstr("XRV, Tenc"));
    EXPECT_EQ(FileBytes(file), before);

    Messages.Answer = mrYes;
    Retitle();
    EXPECT_EQ(ReadRecord(file)[etTitle], "changed");
    // Agreeing to the loss gives up the named frames alone; the album was not among them.
    EXPECT_EQ(ReadRecord(file)[etAlbum], "Mass");
}

TEST_F(TagsKeptWhole, AFrameThatWasThereButEmptyComesBackWithTheUndoOfAnEditOfIt)
{
    // MutagenView has a line for each value, so a frame without one could go missing there unseen.
    // Here the script's list of frames is compared as it stands.
    const auto frames = [](const QString& fFile) {
        return QString::fromUtf8(RunWitness("/usr/bin/python3", {QUORLIN_CORPUS_SCRIPT, "frames", fFile}));
    };
    // An empty frame may be present for each of these fields, and each gets a fresh copy, so that
    // no round sees the traces of another.
    for (const TEnumTags field : {etGenre, etComposition, etComments}) {
        const QString file = Scratch("emptyframes.mp3");
        // QFile::copy does not overwrite, so the file of the round before has to go first.
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(QDir(CorpusFolder()).filePath("emptyframes.mp3"), file));
        const QString original = frames(file);
        // A new store in each round has nothing to undo but the one edit.
        TFileTrackStore store;
        ShowFile(store, file);
        store.ChangeRows({0}, [&](int, TAudioDataWrite& fRecord) { fRecord.Modify(field, "Sacred"); });
        // Makes sure that the edit reached the file; otherwise an undo that does nothing would
        // pass.
        ASSERT_EQ(ReadRecord(file)[field], "Sacred");
        store.Undo();
        EXPECT_EQ(frames(file), original) << EnumTagName(field).toStdString();
    }
    EXPECT_THAT(Messages.Texts, IsEmpty());
}

TEST_F(TagsKeptWhole, ReplacingTheCoverOfAnM4AKeepsItsOtherPictures)
{
    const QString file = Load("ffmpeg.m4a");
    // The caret keeps out the line with the order of the names, which may mention covr as well.
    const QStringList before = MutagenView(file).filter(QRegularExpression("^covr: "));
    // Fatal, because both pictures are reached by index below.
    ASSERT_EQ(before.size(), 2);
    Store.ChangeRows({0}, [&](int, TAudioDataWrite& fRecord) {
        fRecord.Modify(etPictureFileName, QDir(CorpusFolder()).filePath("green.png"));
        fRecord.EmbedCover = true;
    });
    const QStringList after = MutagenView(file).filter(QRegularExpression("^covr: "));
    ASSERT_EQ(after.size(), 2);
    // The cover is the first picture and the one that changes; the second must keep both its
    // content and its place.
    EXPECT_NE(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
}

// Each case must list all the keys that its edit touches, as any other difference fails it. A new
// cover in lame.mp3 lists "APIC:front", which goes, and "APIC:FrontCover", which comes; a file
// that had no ID3v2 tag lists "ID3v2 tag" too. ReadsBack is given where the field reads otherwise
// than it was written: "04" comes back as "4", and a number that was cleared as "0". A case with a
// named picture but no such difference passes nullptr in its place.
INSTANTIATE_TEST_SUITE_P(
    Corpus, TagsKeptWhole,
    testing::Values(
        TCorpusCase{"metaflac.flac", etTitle, "Lamb of God", {"TITLE"}},
        TCorpusCase{"metaflac.flac", etComments, "Studio", {"COMMENT"}},
        TCorpusCase{"metaflac.flac", etYear, "1999", {"DATE"}},
        TCorpusCase{"metaflac.flac", etAlbumArtists, "Tallis Scholars", {"ALBUMARTISTS"}},
        TCorpusCase{"metaflac.flac", etCDNumber, "1", {"CDNUMBER"}},
        TCorpusCase{"metaflac.flac", etTrackCount, "13", {"TRACKCOUNT"}},
        TCorpusCase{"lame.mp3", etTitle, "Credo in unum", {"TIT2"}},
        TCorpusCase{"lame.mp3", etComments, "Neue Aufnahme", {"COMM::deu"}},
        TCorpusCase{"lame.mp3", etComments, "", {"COMM::deu"}},
        TCorpusCase{"lame.mp3", etRating, "2", {"POPM:rater@example.org", "POPM:Quorlin"}},
        TCorpusCase{"v24.mp3", etAlbum, "Missa", {"TALB"}}, TCorpusCase{"v24.mp3", etYear, "1999", {"TDRC"}},
        TCorpusCase{"v24.mp3", etComments, "even", {"COMM:note:XXX"}},
        TCorpusCase{"v24.mp3", etComments, "", {"COMM:note:XXX"}}, TCorpusCase{"v24.mp3", etTrackNumber, "7", {"TRCK"}},
        TCorpusCase{"v24.mp3", etCDCount, "2", {"TPOS"}}, TCorpusCase{"v22.mp3", etTitle, "Kyrie eleison", {"TIT2"}},
        TCorpusCase{"v1only.mp3", etTitle, "Sanctus Dominus", {"TIT2", "ID3v2 tag"}},
        TCorpusCase{"v1only.mp3", etGenre, "Requiem", {"TCON", "ID3v2 tag"}},
        TCorpusCase{"wave.wav", etComments, "added", {"COMM::eng"}},
        TCorpusCase{"aiff.aiff", etComments, "added", {"COMM::eng"}},
        TCorpusCase{"aiff.aiff", etTitle, "Benedictus qui venit", {"TIT2"}},
        TCorpusCase{"ffmpeg.m4a", etTitle, "Magnificat anima", {"©nam"}},
        TCorpusCase{"ffmpeg.m4a", etArtist, "Soloists", {"©ART"}},
        TCorpusCase{"ffmpeg.m4a", etComments, "note", {"©cmt"}}, TCorpusCase{"ffmpeg.m4a", etCDNumber, "2", {"disk"}},
        TCorpusCase{"ffmpeg.m4a", etCDCount, "3", {"disk", " dsk"}},
        TCorpusCase{"overlong.m4a", etTitle, "Magnificat anima", {"©nam"}},
        TCorpusCase{"ffmpeg.wma", etTitle, "Nunc", {"Title"}},
        TCorpusCase{"ffmpeg.wma", etTrackNumber, "8", {"WM/TrackNumber"}},
        TCorpusCase{"ffmpeg.wma", etAlbum, "Evening", {"WM/AlbumTitle"}},
        TCorpusCase{"ffmpeg.wma", etComments, "sung", {"Description"}},
        TCorpusCase{"mac.ape", etArtist, "Soloists", {"Artist"}},
        TCorpusCase{"mac.ape", etTitle, "Te Deum laudamus", {"Title"}},
        TCorpusCase{"mac.ape", etCDNumber, "1", {"CDNUMBER"}}, TCorpusCase{"mac.ape", etGenre, "Sacred", {"Genre"}},
        TCorpusCase{"mac.ape", etAlbumArtists, "Tallis Scholars", {"ALBUMARTISTS"}},
        TCorpusCase{"taglib.mp3", etTitle, "Ave verum", {"TIT2"}},
        TCorpusCase{"taglib.mp3", etComments, "", {"COMM::XXX"}},
        TCorpusCase{"taglib.flac", etTitle, "Ave verum", {"TITLE"}},
        TCorpusCase{"taglib.m4a", etTitle, "Ave verum", {"©nam"}},
        TCorpusCase{"taglib.m4a", etCDCount, "3", {"disk", " dsk"}},
        TCorpusCase{"taglib.m4a", etArtist, "Soloists", {"©ART"}},
        TCorpusCase{"taglib.wma", etTitle, "Ave verum", {"Title"}}, TCorpusCase{"both.mp3", etAlbum, "", {"TALB"}},
        TCorpusCase{"both.mp3", etComments, "", {"COMM::eng"}}, TCorpusCase{"both.mp3", etTitle, "Agnus Dei", {"TIT2"}},
        TCorpusCase{"v1only.mp3", etTrackCount, "12", {"TRCK", "ID3v2 tag"}},
        TCorpusCase{"v1only.mp3", etAlbum, "", {"TALB", "ID3v2 tag"}},
        TCorpusCase{"pairs.flac", etCDNumber, "1", {"CDNUMBER"}},
        TCorpusCase{"pairs.flac", etTrackCount, "13", {"TRACKNUMBER", "TRACKCOUNT"}},
        TCorpusCase{"mac.ape", etTrackCount, "12", {"Track", "TRACKCOUNT"}},
        TCorpusCase{"lame.mp3", etComposition, "Mass in B minor", {"TXXX:Composition"}},
        TCorpusCase{"v24.mp3", etRating, "3", {"POPM:Quorlin"}},
        TCorpusCase{"wave.wav", etcust1, "Mood", {"TXXX:QRLNCUST1"}},
        TCorpusCase{"pad.mp3", etTrackNumber, "4", {"TRCK"}}, TCorpusCase{"pad.mp3", etCDNumber, "2", {"TPOS"}},
        TCorpusCase{"pad.flac", etTrackNumber, "4", {"TRACKNUMBER"}},
        TCorpusCase{"pad.flac", etTrackCount, "13", {"TRACKCOUNT"}},
        TCorpusCase{"lame.mp3", etComments, "Ωmega", {"COMM::deu"}},
        TCorpusCase{"wave.wav", etTitle, "Dvořák", {"TIT2"}}, TCorpusCase{"v24.mp3", etTitle, "", {"TIT2"}},
        TCorpusCase{"v24.mp3", etArtist, "Schütz", {"TPE1"}},
        TCorpusCase{"lame.mp3", etcust2, "Žižka", {"TXXX:QRLNCUST2"}},
        TCorpusCase{"metaflac.flac", etPictureFileName, "green.png", {"picture"}},
        TCorpusCase{"metaflac.flac", etPictureFileName, "", {"picture"}},
        TCorpusCase{"lame.mp3", etPictureFileName, "green.png", {"APIC:front", "APIC:FrontCover"}},
        TCorpusCase{"lame.mp3", etPictureFileName, "", {"APIC:front"}},
        TCorpusCase{"v22.mp3", etPictureFileName, "green.png", {"APIC:cover", "APIC:FrontCover"}},
        TCorpusCase{"ffmpeg.m4a", etPictureFileName, "green.png", {"covr"}},
        TCorpusCase{"ffmpeg.m4a", etPictureFileName, "", {"covr"}},
        TCorpusCase{"ffmpeg.wma", etPictureFileName, "green.png", {"WM/Picture"}},
        TCorpusCase{"ffmpeg.wma", etPictureFileName, "", {"WM/Picture"}},
        TCorpusCase{"pairs.flac", etPictureFileName, "green.png", {"picture", "APIC"}, nullptr, "green.png"},
        TCorpusCase{"pad.mp3", etPictureFileName, "green.png", {"APIC:FrontCover", "TXXX:APIC"}, nullptr, "green.png"},
        TCorpusCase{"metaflac.flac", etPictureFileName, "", {"picture", "APIC"}, nullptr, "green.png"},
        TCorpusCase{"lame.mp3", etPictureFileName, "", {"APIC:front", "TXXX:APIC"}, nullptr, "green.png"},
        TCorpusCase{"ffmpeg.wma", etPictureFileName, "", {"WM/Picture", "APIC"}, nullptr, "green.png"},
        TCorpusCase{"pairs.flac", etTrackNumber, "04", {"TRACKNUMBER"}, "4"},
        TCorpusCase{"lame.mp3", etTrackNumber, "03", {"TRCK"}, "3"},
        TCorpusCase{"ffmpeg.wma", etTrackNumber, "", {"WM/TrackNumber"}, "0"},
        TCorpusCase{"ffmpeg.wma", etTrackNumber, "07", {"WM/TrackNumber"}, "7"},
        TCorpusCase{"spelled.mp3", etCDCount, "3", {"TPOS"}}, TCorpusCase{"spelled.mp3", etTrackNumber, "4", {"TRCK"}},
        TCorpusCase{"spelled.mp3", etTrackCount, "13", {"TRCK"}},
        TCorpusCase{"both.mp3", etTrackNumber, "", {"TRCK"}, "0"},
        TCorpusCase{"metaflac.flac", etArtist, "Soloists", {"ARTIST"}},
        TCorpusCase{"overlong.m4a", etComments, "note", {"©cmt"}},
        TCorpusCase{"bare.wav", etTitle, "Ave", {"TIT2", "ID3v2 tag"}},
        TCorpusCase{"bare.aiff", etArtist, "Choir", {"TPE1", "ID3v2 tag"}},
        TCorpusCase{"pairs.flac", etAlbumArtists, "Tallis Scholars", {"ALBUMARTISTS"}},
        TCorpusCase{"mmfirst.mp3", etComments, "my note", {"COMM::eng"}},
        TCorpusCase{"mac.ape", etYear, "1999", {"Year"}},
        TCorpusCase{"dupxxx.mp3", etComposition, "Mass X", {"TXXX:Composition", "TXXX:COMPOSITION"}},
        TCorpusCase{"cutudta.m4a", etTitle, "Magnificat anima", {"©nam"}},
        // Frames that only versions 2.2 and 2.3 know.
        TCorpusCase{"v23old.mp3", etTitle, "Ave verum", {"TIT2"}}, TCorpusCase{"v23old.mp3", etYear, "1988", {"TDRC"}},
        // Fields stored present but empty.
        TCorpusCase{"pairs.flac", etComments, "note", {"COMMENT"}},
        TCorpusCase{"pictures.flac", etGenre, "Sacred", {"GENRE"}},
        TCorpusCase{"spelled.ape", etComments, "note", {"COMMENT"}},
        TCorpusCase{"freeform.m4a", etComments, "note", {"©cmt"}},
        TCorpusCase{"freeform.m4a", etGrouping, "Marian", {"©grp"}},
        TCorpusCase{"several.wma", etPublisher, "Archiv", {"WM/Publisher"}},
        // Values of one name apart from each other, and fields that go and come back.
        TCorpusCase{"pictures.flac", etArtist, "Soloists", {"ARTIST"}},
        TCorpusCase{"pictures.flac", etTitle, "", {"TITLE"}},
        // FLAC in Ogg from an encoder that leaves the count of samples unknown, with names that differ in case.
        TCorpusCase{"ogg.flac", etComments, "note", {"COMMENT"}},
        TCorpusCase{"ogg.flac", etArtist, "Soloists", {"ARTIST"}}, TCorpusCase{"ogg.flac", etTitle, "Ave", {"TITLE"}},
        TCorpusCase{"ogg.flac", etAlbum, "", {"ALBUM"}},
        // Names spelled otherwise than the map spells them.
        TCorpusCase{"mac.ape", etYear, "", {"Year"}}, TCorpusCase{"spelled.ape", etGenre, "", {"GENRE"}},
        TCorpusCase{"spelled.ape", etTitle, "", {"TITLE"}},
        TCorpusCase{"spelled.ape", etComposer, "Brahms", {"COMPOSER"}},
        // Numbers that are cleared and given back: a count that only a pair held, names as spelled and placed, and
        // the encodings of frames.
        TCorpusCase{"mac.ape", etTrackCount, "", {"Track", "TRACKCOUNT"}, "0"},
        TCorpusCase{"pairs.flac", etTrackCount, "", {"TRACKNUMBER", "TRACKCOUNT"}, "0"},
        TCorpusCase{"metaflac.flac", etTrackNumber, "", {"TRACKNUMBER"}, "0"},
        TCorpusCase{"pad.flac", etTrackNumber, "", {"TRACKNUMBER"}, "0"},
        TCorpusCase{"pad.flac", etTrackCount, "", {"TRACKCOUNT"}, "0"},
        TCorpusCase{"pad.mp3", etCDNumber, "", {"TPOS"}, "0"},
        TCorpusCase{"spelled.mp3", etCDNumber, "", {"TPOS"}, "0"}, TCorpusCase{"v24.mp3", etYear, "", {"TDRC"}},
        // iTunes' genre by number.
        TCorpusCase{"ffmpeg.m4a", etGenre, "Requiem", {"©gen", "ilst"}},
        TCorpusCase{"ffmpeg.m4a", etGenre, "", {"©gen", "ilst"}}));

} // namespace
} // namespace quorlin::test
