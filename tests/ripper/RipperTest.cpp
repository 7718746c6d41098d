/*
 * Tests ripping from end to end, on a disc image instead of a real drive, together with the file
 * names derived from patterns and the stored settings. The fixture describes three tracks, and its
 * helper saves that description, works out the names, then rips, tags and fetches the cover. Tests
 * vary the options, the tracks or the drive and look at the error and at what is left in the
 * album's folder. Two of them call the steps one by one, to change or inspect something in
 * between.
 */
#include "albums/UDiscFiles.h"
#include "ripper/UQuorlinSettingsRipperClass.h"
#include "support/UAudioFixtures.h"
#include "support/UDiscImage.h"
#include "support/ULoopbackServerClass.h"
#include "support/USoundCaptureClass.h"

namespace quorlin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(FilePattern, NoValueLeavesItsPlaceInTheName)
{
    // Each case puts one value into a track with number 3 and title "Op. 1". In the first, the
    // backslash parts folder and file, ".." becomes "__", 3 is padded to "03" and the dot of the
    // title is replaced, giving "__/(03)Op_ 1". A "%T" inside a value is not expanded again, and
    // long names are shortened. A null Path means that the pattern gives no usable name, as with a
    // blank composer or the empty folder between two backslashes.
    const struct
    {
        const char* Pattern;
        TEnumTags Tag;
        QString Value;
        const char* Path;
    } cases[] = {{R"(%A\(%N)%T)", etAlbum, "..", "__/(03)Op_ 1"},
                 {"%A/%T", etAlbum, "../a\\b: c\t\x01", ".._a_b_ c__/Op_ 1"},
                 {"%R/%T", etArtist, "100%Allegro %T", "100%Allegro %T/Op_ 1"},
                 {"%R/%T", etArtist, R"(Gilels\nJochum)", "Gilels Jochum/Op_ 1"},
                 {"%P/%T", etAlbumArtists, "Gilels\r\nJochum", "Gilels_Jochum/Op_ 1"},
                 {"/../%T", etTitle, "a.wav" + QString(40, 'b'), "__/a_wavbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"},
                 {"%C/%T", etComposer, " ", nullptr},
                 {R"(%N\\%T)", etAlbum, "", nullptr}};
    for (const auto& one : cases) {
        TTagValues track;
        track[etTrackNumber] = "3";
        track[etTitle] = "Op. 1";
        track[one.Tag] = one.Value;
        const auto name = TFilePatternCalculator::Evaluate(one.Pattern, track);
        // A null Path turns into a null QString, which equals the one used for an unusable name.
        EXPECT_EQ(name.IsUsable() ? name.RelativePath : QString(), QString(one.Path));
    }
    // Each predefined pattern has to survive the way into its readable form and back.
    for (const auto& [pattern, description] : TFilePatternCalculator::PredefinedPatterns())
        EXPECT_EQ(TFilePatternCalculator::FromTextToSymbol(TFilePatternCalculator::FromSymbolToText(pattern)), pattern);
}

struct TFailingDrive : TBassCDToAudioFile
{
    /// Cuts the image short once a track is open.
    bool LosesTheDiscsEnd = false;

    // The track is opened before the image is cut, so the failure comes while reading and not on
    // opening. The tracks last 4, 6 and 10 seconds, so a cut at 15 seconds falls in the middle of
    // the third and spares the first two.
    std::unique_ptr<TSoundSource> OpenTrack(int fTrack) override
    {
        auto track = TBassCDToAudioFile::OpenTrack(fTrack);
        if (LosesTheDiscsEnd)
            QFile::resize(Scratch("image/disc.bin"), 15 * SectorsPerSecond * BytesPerSector);
        return track;
    }
};

class Ripper : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Drive.ListDrives());
        for (int number = 1; TAudioDataWrite & track : Tracks) {
            track[etAlbum] = "Sonatas";
            track[etTrackNumber] = QString::number(number);
            // The number is raised here, at its last use, so that track number and title agree:
            // "Pièce 1" has number 1.
            track[etTitle] = "Pièce " + QString::number(number++);
        }
    }

    /// All steps, as the Ripping tab runs them; gives the first error.
    TRipper::TError Rip(const std::function<void(TRipper&)>& fHalfway = {})
    {
        // Saved on each call, so that what a test has changed in Tracks reaches the ripper.
        SaveDiscFile(TDiscImage::DiscId, Tracks);
        TRipper ripper(Drive, Options);
        // The callback refers to this call's ripper and is replaced by the next call. It may fire
        // more than once, for each report of 50 percent or above.
        Drive.CB_Progress = [&](int fPercent) {
            if (fHalfway && fPercent >= 50)
                fHalfway(ripper);
        };
        ripper.ComputeFileNames();
        // Existing files are no reason to stop here: ComputeFileNamesFinal() settles them by the
        // rule in the options. Any other error ends the rip before anything is written.
        if (ripper.Err != TRipper::NoError && ripper.Err != TRipper::FilesExist)
            return ripper.Err;
        ripper.ComputeFileNamesFinal();
        TRipper::TError error = TRipper::NoError;
        for (const auto step : {&TRipper::Rip, &TRipper::TagFiles, &TRipper::DownloadCover}) {
            (ripper.*step)();
            // The later steps run even after an error, and must not hide the first one.
            error = error == TRipper::NoError ? ripper.Err : error;
        }
        return error;
    }

    // Matches the album, pattern and target folder set up here; without a name it gives the folder
    // itself.
    static QString Album(const QString& fName = {}) { return Scratch("music/Sonatas/" + fName); }

    TDiscImage Image;
    TFailingDrive Drive;
    TAudioDataList Tracks{3};
    // In order: format and quality, pattern, target folder, the rule for existing files, and
    // whether the cover is embedded.
    TRipOptions Options{{easflac, 2}, R"(%A\%T)", Scratch("music"), edupoverride, true};
};

TEST_F(Ripper, ReadsTheDiscOfAnImage)
{
    // The tracks start at sectors 150, 450 and 900, and the disc ends at 1650; at 75 sectors a
    // second that is 2, 6, 12 and 22 seconds. The digits of the starts add up to 2 + 6 + (1 + 2) =
    // 11, or 0b; the playing time is 22 - 2 = 20 seconds, or 0014; and there are 3 tracks, or 03.
    EXPECT_EQ(Drive.GetFreeDBCDID(true), "0b001403 3 150 450 900 22");
    EXPECT_EQ(Drive.GetTOC(), "150 450 900 1650");
    EXPECT_EQ(Drive.GetISRC(0), "FRZ039800212");
    Drive.RetrieveTracks();
    EXPECT_THAT((QStringList{Drive.CDTracks[1].Title, Drive.CDTracks[2].Title, Drive.CDTracks[2].PlayingTimeDisplay}),
                ElementsAre("Adagio", "Track03", "00:10"));
    // Comes last, since the disc cannot be read any more after this.
    EXPECT_FALSE(Drive.OpenCloseDoor());
    EXPECT_EQ(Rip(), TRipper::CannotReadCD);
}

TEST_F(Ripper, GivesTheImagesSamplesWithTagsAndCover)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QByteArray jpeg = SavePictureToStream(picture, TGraphicClass::Jpeg).Bytes;
    const TLoopbackServer server([&](const TServedRequest&) { return TLoopbackServer::Answer(jpeg); });
    for (TAudioDataWrite& track : Tracks)
        track[etPictureFileName] = server.Url("/cover");

    for (const TenumAudioSource format : {easflac, easwav, easmp3}) {
        Options.Encoding.Format = format;
        // WAV is ripped without an embedded cover, so both settings are covered. Its cover is then
        // found through the picture beside it, as checked at the end.
        Options.EmbedAlbumCover = format != easwav;
        ASSERT_EQ(Rip(), TRipper::NoError);
        for (int track = 0; track < 3; ++track) {
            const QString file = Album(Tracks[track][etTitle] + AudioSourceExtension(format));
            // The tags are read by another library, so that a mistake shared by writing and
            // reading cannot go unnoticed. It prints title and number of pictures, "Pièce 1 1" for
            // a FLAC file with its cover.
            EXPECT_EQ(
                RunPython("import sys, mutagen; f = mutagen.File(sys.argv[1]); print((f.get('title') or f['TIT2'])[0],"
                          "len(getattr(f, 'pictures', None) or f.tags.getall('APIC')), end='')",
                          {file}),
                Tracks[track][etTitle].toUtf8() + (Options.EmbedAlbumCover ? " 1" : " 0"));
            // MP3 is lossy, so its samples cannot be compared; the bit rate expected of quality 2
            // is checked instead.
            if (format == easmp3)
                EXPECT_NEAR(ReadRecord(file).BitRate, 256, 2);
            else
                EXPECT_TRUE(TDiscImage::Decoded(file) == Image.Samples(track)) << file.toStdString();
        }
    }
    EXPECT_EQ(FileBytes(Album("Cover.jpg")), jpeg);
    EXPECT_EQ(ReadRecord(Album("Pièce 1.wav"))[etPictureFileName], Album("Cover.jpg"));
}

TEST_F(Ripper, EndsWithTheDoorUnlockedWhenTheDiscYieldsNoTracks)
{
    SaveDiscFile(TDiscImage::DiscId, Tracks);
    TRipper ripper(Drive, Options);
    ripper.ComputeFileNames();
    ASSERT_EQ(ripper.Err, TRipper::NoError);
    // The cue sheet loses its tracks after the names are computed, so the failure hits Rip()
    // itself. It must leave no lock behind and not even create the album's folder.
    PutFile(Scratch("image/disc.cue"), "FILE \"disc.bin\" BINARY\n");
    ripper.Rip();
    EXPECT_EQ(ripper.Err, TRipper::CannotReadCD);
    EXPECT_FALSE(Drive.MakesureUnlock());
    EXPECT_FALSE(QFile::exists(Album()));
}

TEST_F(Ripper, TakesOnlyWebAndLocalCoversAndSaysWhenOneCannotBeRead)
{
    // Tracks are counted from 0 here, so this leaves the first one.
    Options.Excluded = {1, 2};
    for (const QString& address : {QString("ftp://127.0.0.1/cover.jpg"), Scratch("missing.jpg")}) {
        Tracks[0][etPictureFileName] = address;
        EXPECT_EQ(Rip(), TRipper::FileError);
    }

    // What a source left in the data folder is taken as it is, and goes, lest it pass for the next disc's.
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QByteArray jpeg = SavePictureToStream(picture, TGraphicClass::Jpeg).Bytes;
    Tracks[0][etPictureFileName] = PutFile(RipDataDirectory() + "Cover.jpg", jpeg);
    Options.EmbedAlbumCover = false;
    EXPECT_EQ(Rip(), TRipper::NoError);
    EXPECT_EQ(FileBytes(Album("Cover.jpg")), jpeg);
    EXPECT_FALSE(QFile::exists(RipDataDirectory() + "Cover.jpg"));
}

TEST_F(Ripper, FollowsTheRuleForFilesThatExist)
{
    // The second track bears the very name that a numbered copy of the first would get. Two free
    // names are needed next to "Pièce 1.flac", and these are "Pièce 1_01" and "Pièce 1_02".
    Tracks[1][etTitle] = "Pièce 1_01";
    Options.Excluded = {2};
    PutFile(Album("Pièce 1.flac"), "earlier");
    PutFile(Album("Pièce 1.wav"), "earlier");

    Options.ActionForCopy = edupcreatenew;
    EXPECT_EQ(Rip(), TRipper::NoError);
    Options.ActionForCopy = edupskip;
    // Both names exist now, so this run must add nothing; the list below covers both runs.
    EXPECT_EQ(Rip(), TRipper::NoError);
    EXPECT_THAT(FolderEntries(Album()),
                ElementsAre("Pièce 1.flac", "Pièce 1.wav", "Pièce 1_01.flac", "Pièce 1_02.flac"));
    EXPECT_EQ(FileBytes(Album("Pièce 1.flac")), "earlier");

    Options.ActionForCopy = edupoverride;
    EXPECT_EQ(Rip(), TRipper::NoError);
    EXPECT_TRUE(TDiscImage::Decoded(Album("Pièce 1.flac")) == Image.Samples(0));
    // A file with another extension is not the track's own and survives overwriting.
    EXPECT_EQ(FileBytes(Album("Pièce 1.wav")), "earlier");
}

TEST_F(Ripper, WhatGoesWrongLeavesEarlierFilesWholeAndNoPartialOne)
{
    const QString earlier = MakeAudioFile(Album("Pièce 3.flac"));
    const QByteArray before = FileBytes(earlier);
    // The exact list also rules out partial or temporary files left in the folder.
    const auto expectUntouched = [&] {
        EXPECT_THAT(FolderEntries(Album()), ElementsAre("Pièce 3.flac"));
        EXPECT_TRUE(FileBytes(earlier) == before);
    };
    EXPECT_EQ(Rip(&TRipper::SkipTrack), TRipper::NoError);
    expectUntouched();
    EXPECT_EQ(Rip(&TRipper::StopRipping), TRipper::Aborted);
    expectUntouched();
    {
        // The limit holds for this block, so the next case starts with room again.
        const TFullDisk disk(100'000);
        EXPECT_EQ(Rip(), TRipper::FileError);
    }
    expectUntouched();
    {
        const TFakeProgram encoder("flac", "cat >/dev/null; exit 1");
        EXPECT_EQ(Rip(), TRipper::FileError);
    }
    expectUntouched();

    // Only the third track reaches past the cut. The image stays damaged afterwards, so this case
    // has to be the last.
    Options.Excluded = {0, 1};
    Drive.LosesTheDiscsEnd = true;
    EXPECT_EQ(Rip(), TRipper::FileError);
    expectUntouched();
}

TEST_F(Ripper, TagsEachTrackBeforeItTakesItsNameAndReportsWhatCannotBeTagged)
{
    // The length of a block has 24 bits, at most 16,777,215 bytes; 1 << 24 is one more even before
    // the field's name is added.
    Tracks[1][etComments] = QString(1 << 24, 'x'); // more than a FLAC block holds
    SaveDiscFile(TDiscImage::DiscId, Tracks);
    Options.Excluded = {2};
    TRipper ripper(Drive, Options);
    QStringList log;
    ripper.CB_Log = [&](int, const QString& fText) { log.append(fText); };
    ripper.ComputeFileNames();
    // The steps are called by hand to look at the files between ripping and tagging. The second
    // track already has its name and its samples, and its refused tags are reported by TagFiles()
    // alone, which must leave the file as it was.
    ripper.Rip();
    ASSERT_EQ(ripper.Err, TRipper::NoError);

    // A crash from here on would leave a named track untagged only where its tags cannot be stored at all.
    EXPECT_EQ(MutagenTags(Album("Pièce 1.flac"))["TITLE"], QStringList{"Pièce 1"});
    const QString file = Album("Pièce 2.flac");
    const QByteArray ripped = FileBytes(file);
    EXPECT_TRUE(TDiscImage::Decoded(file) == Image.Samples(1));
    ripper.TagFiles();
    EXPECT_EQ(ripper.Err, TRipper::FileError);
    EXPECT_THAT(ripper.ErrorText().toStdString(), HasSubstr(file.toStdString()));
    EXPECT_EQ(log.filter("Tagged").size(), 1);
    EXPECT_TRUE(FileBytes(file) == ripped);
    EXPECT_EQ(FolderEntries(Album()), QStringList({"Pièce 1.flac", "Pièce 2.flac"}));
}

TEST_F(Ripper, ATrackWhoseTagsCannotBeStoredNeverReplacesAnEarlierFile)
{
    const QString earlier = MakeAudioFile(Album("Pièce 2.flac"), {{etTitle, "Pièce 2"}});
    const QByteArray before = FileBytes(earlier);
    Tracks[1][etComments] = QString(1 << 24, 'x'); // more than a FLAC block holds
    Options.Excluded = {2};
    // Under the rule to overwrite, a track that cannot be tagged still must not replace the
    // earlier file, whereas the first track is finished as usual.
    EXPECT_EQ(Rip(), TRipper::FileError);
    EXPECT_TRUE(FileBytes(earlier) == before);
    EXPECT_EQ(MutagenTags(Album("Pièce 1.flac"))["TITLE"], QStringList{"Pièce 1"});
    EXPECT_EQ(FolderEntries(Album()), QStringList({"Pièce 1.flac", "Pièce 2.flac"}));
}

TEST_F(Ripper, RefusesWhatCannotBeNamedAndNeverRipsData)
{
    Options.FilePattern = "%A";
    EXPECT_EQ(Rip(), TRipper::NoTitleInPattern);
    Options.FilePattern = "%C/%T";
    EXPECT_EQ(Rip(), TRipper::MissingData);
    Options.FilePattern = "%A/%T";
    // Names that differ just in case count as the same, also for letters beyond ASCII such as "È".
    Tracks[2][etTitle] = "PIÈCE 1";
    EXPECT_EQ(Rip(), TRipper::DuplicateNames);

    // Takes the place of the fixture's image, now with data as the third track. That track is not
    // ripped, so its duplicate name no longer matters. It still counts, though: two described
    // tracks against three on the disc are a mismatch.
    const TDiscImage mixed(true);
    EXPECT_EQ(Rip(), TRipper::NoError);
    EXPECT_THAT(FolderEntries(Album()), ElementsAre("Pièce 1.flac", "Pièce 2.flac"));
    Tracks.removeLast();
    EXPECT_EQ(Rip(), TRipper::TrackCountMismatch);
}

TEST(RipperSettings, PersistInABareFileAndIgnoreChoicesThatDoNotExist)
{
    // Neither the format nor the quality stored here is on offer, so reading falls back to FLAC
    // with quality 0 instead of keeping them.
    PutFile(TXMLIO::XMLSettingsFileName(),
            "<root><flavors/><rip><format>easwma</format><formatdet>7</formatdet></rip></root>");
    TQuorlinSettingsRipper written;
    written.ReadXml();
    EXPECT_TRUE(written.Rip.Encoding.Format == easflac && written.Rip.Encoding.Quality == 0);
    written.Rip = {{easmp3, 2}, R"(%C\%T)", "/music", edupskip, false};
    written.MSGRipToDisk = written.MSGTrackSortOrder = false;
    ASSERT_TRUE(written.WriteXML());

    // A second object reads the file, so the values must come from there and not from memory.
    TQuorlinSettingsRipper read;
    read.ReadXml();
    EXPECT_EQ(read.Rip.FilePattern + read.Rip.TargetDirectory, R"(%C\%T/music)");
    EXPECT_TRUE(read.Rip.Encoding.Format == easmp3 && read.Rip.Encoding.Quality == 2 &&
                read.Rip.ActionForCopy == edupskip);
    EXPECT_FALSE(read.Rip.EmbedAlbumCover || read.MSGRipToDisk || read.MSGTrackSortOrder);
}

} // namespace
} // namespace quorlin::test
