/*
 * Runs TAudioFilesManager on real files in a scratch folder and judges it mainly by what lies on
 * the disk afterwards. Job prepares a run up to its computed destinations; the tests then call
 * Perform_Action and compare outcome, folder entries and contents. Track stores a file's first
 * path as its title and Titles reads it back, so a file can be recognised after it was renamed or
 * converted. Failures are provoked with a limited disk, a locked folder, bad input and stops from
 * callbacks.
 */
#include "audio/UAudioFilesManagerClass.h"
#include "foundation/UMySysutils.h"
#include "platform/desktop/UFileSystem.h"
#include "support/UAudioFixtures.h"
#include "support/UTestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace quorlin;
using namespace quorlin::test;
using TOutcome = TAudioFilesManager::TOutcome;
using TStatus = TCopyResult::TStatus;

namespace {

TAudioFilesManager Job(const QStringList& fInputs, const QString& fDestination, TenumFileAction fAction = efacopy,
                       TenumDuplicateAction fDuplicates = edupoverride, TenumDestinationMode fMode = edcjustfilename)
{
    TAudioFilesManager job;
    job.LoadFromStrings(fInputs);
    job.DestinationPath = fDestination;
    job.DestinationMode = fMode;
    job.ActionToPerform = fAction;
    job.IfDuplicateAction = fDuplicates;
    // Destinations are derived from the inputs, so the paths are made absolute first, and the
    // destination path and mode have to be set before ComputeDestinations.
    job.ConvertToAbsolute();
    job.ComputeDestinations();
    return job;
}

/// A file whose title tells where it began.
QString Track(const QString& fName)
{
    return MakeAudioFile(Scratch(fName), {{etTitle, fName}});
}

/// "name=title" for every file of the folder.
QStringList Titles(const QString& fFolder)
{
    QStringList titles;
    for (const QString& name : FolderEntries(Scratch(fFolder)))
        titles += name + '=' + ReadRecord(Scratch(fFolder + '/' + name))[etTitle];
    return titles;
}

} // namespace

TEST(CopyJob, ComputesDestinationsByThreeRules)
{
    const QString input = PutFile(Scratch("Music/Album/a.flac"));
    // With / as the mount point, /tmp/t/Music/Album/a.flac gives tmp/t/Music/Album/a.flac here and
    // tmp as firstFolder.
    const QString belowDrive = input.mid(MountPointOf(input).size());
    const QString firstFolder = belowDrive.section('/', 0, 0);
    // The relative mode keeps Album from the list entry and drops the two dots. In the common
    // structure a destination that already ends in the first folder does not get it twice:
    // /Out/tmp and tmp/t/a.flac give /Out/tmp/t/a.flac. A destination that is not a full path
    // gives an empty result.
    const std::tuple<TenumDestinationMode, QString, QString> cases[] = {
        {edcjustfilename, Scratch("Out/"), Scratch("Out/a.flac")},
        {edcrelative, Scratch("Out"), Scratch("Out/Album/a.flac")},
        {edcCommonstructure, "/Out", "/Out/" + belowDrive},
        {edcCommonstructure, "/Out/" + firstFolder, "/Out/" + belowDrive},
        {edcjustfilename, "no/full/path", {}},
    };
    TAudioFilesManager job;
    ASSERT_TRUE(job.LoadFromFile(PutFile(Scratch("list.txt"), " ../Album/a.flac\r\n")));
    // Without a base directory the relative entry cannot be resolved. It has to survive this
    // failed call, since the next one resolves the same entry.
    EXPECT_FALSE(job.ConvertToAbsolute());
    job.InputBaseDirectory = Scratch("Music/Lists");
    ASSERT_TRUE(job.ConvertToAbsolute());
    for (const auto& [mode, destination, expected] : cases) {
        job.DestinationMode = mode;
        job.DestinationPath = destination;
        job.ComputeDestinations();
        EXPECT_EQ(job.OutputList.value(0), expected);
    }
}

// With edupoverride a/x.flac may not replace out/x.flac, a source yet to come, and goes to x_01;
// b/x.flac then goes to x_02, while a/y.mp3 does replace out/y.mp3, which is no source. With
// edupcreatenew, copying out/x.flac onto itself yields x_03, but a move leaves it where it is.
TEST(CopyJob, NoMixOfActionAndRuleLosesAFile)
{
    // Two sources share a target that is a third source, and the last source meets an earlier file.
    const std::tuple<TenumFileAction, TenumDuplicateAction, QString> cases[] = {
        {efacopy, edupskip, "x.flac=out/x.flac y.mp3=out/y.mp3"},
        {efamove, edupskip, "x.flac=out/x.flac y.mp3=out/y.mp3"},
        {efacopy, edupoverride, "x.flac=out/x.flac x_01.flac=a/x.flac x_02.flac=b/x.flac y.mp3=a/y.mp3"},
        {efamove, edupoverride, "x.flac=out/x.flac x_01.flac=a/x.flac x_02.flac=b/x.flac y.mp3=a/y.mp3"},
        {efacopy, edupcreatenew,
         "x.flac=out/x.flac x_01.flac=a/x.flac x_02.flac=b/x.flac x_03.flac=out/x.flac y.mp3=out/y.mp3 "
         "y_01.mp3=a/y.mp3"},
        {efamove, edupcreatenew,
         "x.flac=out/x.flac x_01.flac=a/x.flac x_02.flac=b/x.flac y.mp3=out/y.mp3 y_01.mp3=a/y.mp3"},
        {efaconvert, edupskip, "x.flac=out/x.flac x.mp3=a/x.flac y.mp3=out/y.mp3"},
        {efaconvert, edupoverride,
         "x.flac=out/x.flac x.mp3=a/x.flac x_01.mp3=b/x.flac x_02.mp3=out/x.flac y.mp3=a/y.mp3"},
        {efaconvert, edupcreatenew,
         "x.flac=out/x.flac x.mp3=a/x.flac x_01.mp3=b/x.flac x_02.mp3=out/x.flac y.mp3=out/y.mp3 y_01.mp3=a/y.mp3"},
    };
    // The destination is reached through a link, so that only the files' identity gives them away.
    ASSERT_TRUE(QFile::link(Scratch("out"), Scratch("link")));
    for (const auto& [action, duplicates, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "action " << action << ", rule " << duplicates);
        QDir(Scratch("out")).removeRecursively();
        Track("out/y.mp3");
        const QStringList inputs{Track("a/x.flac"), Track("b/x.flac"), Track("out/x.flac"), Track("a/y.mp3")};
        EXPECT_EQ(Job(inputs, Scratch("link"), action, duplicates).Perform_Action(), TOutcome::Completed);
        EXPECT_EQ(Titles("out").join(' '), expected);
        // The folders a and b hold three sources together. A move empties them unless the skip
        // rule held all three back.
        EXPECT_EQ(Titles("a").size() + Titles("b").size(), action == efamove && duplicates != edupskip ? 0 : 3);
    }
}

TEST(CopyJob, AMoveThatIsTakenUpAgainSparesWhatItHasMoved)
{
    TAudioFilesManager job = Job({Track("a/x.flac"), Track("b/x.flac")}, Scratch("out"), efamove);
    // The callback stops the job after the first file. The second run finds a/x.flac gone and the
    // moved file at the shared target. Overwriting that would destroy its last copy, so b/x.flac
    // becomes x_01 despite the overwrite rule.
    ASSERT_EQ(job.Perform_Action([&job](int, const TCopyResult&) { job.StopAction(); }), TOutcome::Stopped);
    EXPECT_EQ(job.Perform_Action(), TOutcome::Completed);
    EXPECT_EQ(Titles("out").join(' '), "x.flac=a/x.flac x_01.flac=b/x.flac");
}

TEST(CopyJob, ConvertedFilesCarryTagsAndCover)
{
    const QByteArray cover = MakePicture(Qt::red, 40, TGraphicClass::Png);
    const TFieldValues values{{etTitle, "Allegro"}, {etComposer, "Dvořák"}, {etComposition, "Dumky"},
                              {etTrackNumber, "3"}, {etCDNumber, "2"},      {etAlbumArtists, "Suk\r\nPanenka"}};
    TAudioFilesManager job = Job({MakeAudioFile(Scratch("Failure.flac"), values, cover)}, Scratch("out"), efaconvert);
    // The expected frames follow from these options: both album artists go to TPE1, the
    // composition goes to TALB, and track 3 of disc 2 is numbered 2 * 1000 + 3 = 2003.
    job.CopyAlbumArtistsToArtist = job.CopyCompositionToAlbum = job.NumberTracksConsecutively = true;
    ASSERT_EQ(job.Perform_Action(), TOutcome::Completed);

    const TWitnessTags tags = MutagenTags(Scratch("out/Failure.mp3"));
    const std::pair<QString, QString> expected[] = {{"TIT2", "Allegro"},     {"TCOM", "Dvořák"},
                                                    {"TPE1", "Suk;Panenka"}, {"TALB", "Dumky"},
                                                    {"TRCK", "2003"},        {"pictures", PictureKey(cover)}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(tags.value(key), QStringList{value});
}

TEST(CopyJob, AMoveWithinOneFileSystemIsARename)
{
    // Were it a copy and a delete, a kill between the two would leave the file in both places.
    for (const TenumDuplicateAction duplicates : {edupskip, edupoverride}) {
        SCOPED_TRACE(testing::Message() << "rule " << duplicates);
        QDir(Scratch("out")).removeRecursively();
        if (duplicates == edupoverride)
            PutFile(Scratch("out/x.flac"), "old");
        const QString source = Track("a/x.flac");
        const auto identity = FileIdentity(source);
        // With no room for data a copy would fail, whereas a rename writes none. The limit has to
        // start after the files above are written.
        const TFullDisk disk(0);
        EXPECT_EQ(Job({source}, Scratch("out"), efamove, duplicates).Perform_Action(), TOutcome::Completed);
        EXPECT_EQ(FileIdentity(Scratch("out/x.flac")), identity);
        EXPECT_EQ(FolderEntries(Scratch("out")), QStringList{"x.flac"});
        EXPECT_FALSE(QFile::exists(source));
    }
}

TEST(CopyJob, AFailedOverwriteKeepsSourceAndTarget)
{
    // A link is moved as a copy of what it points to and a delete.
    const QString source = Scratch("a/x.flac");
    PutFile(Scratch("a/real.flac"), QByteArray(100'000, 'n'));
    ASSERT_TRUE(QFile::link(Scratch("a/real.flac"), source));
    const QString target = PutFile(Scratch("out/x.flac"), "old");
    // Half of the 100,000 bytes fit, so the copy breaks off midway, when the old target must still
    // be whole.
    const TFullDisk disk(50'000);
    EXPECT_EQ(Job({source}, Scratch("out"), efamove).Perform_Action(), TOutcome::EndedAtFailure);
    EXPECT_EQ(FileBytes(source).size(), 100'000);
    EXPECT_EQ(FileBytes(target), "old");
    EXPECT_EQ(FolderEntries(Scratch("out")), QStringList{"x.flac"});
}

TEST(CopyJob, FailuresEndASafeRunAndAreLoggedOtherwise)
{
    const QString bad = PutFile(Scratch("bad.flac"), "no audio");
    TAudioFilesManager job = Job({Scratch("missing.flac"), bad, Track("good.flac")}, Scratch("out"), efaconvert);
    QList<TStatus> statuses;
    const auto note = [&](int, const TCopyResult& fResult) { statuses += fResult.Status; };
    const TMessageRecorder messages;
    EXPECT_EQ(job.Perform_Action(note), TOutcome::EndedAtFailure);
    // The missing source does not end the run but the bad one does, so good.flac is not reached.
    EXPECT_EQ(statuses, QList({TStatus::NotFound, TStatus::Failed}));

    // Without SafeMode the same job goes on to good.flac. The log then names the bad file but not
    // the missing one.
    job.SafeMode = false;
    const TFakeProgram fileManager("xdg-open", "");
    EXPECT_EQ(job.Perform_Action(note), TOutcome::CompletedWithFailures);
    EXPECT_EQ(statuses.last(), TStatus::Done);
    EXPECT_EQ(FileBytes(job.ErrorLogPath()), (bad + "->" + Scratch("out/bad.mp3\n")).toUtf8());
    EXPECT_EQ(messages.Texts.size(), 1);
}

TEST(CopyJob, ASourceThatCannotBeDeletedIsAFailure)
{
    const QString source = PutFile(Scratch("locked/x.flac"), "audio");
    // Without write permission on the folder, its file can be read but neither renamed nor
    // deleted. Root is not bound by this, so the test needs an ordinary user.
    QFile::setPermissions(Scratch("locked"), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(Job({source}, Scratch("out"), efamove).Perform_Action(), TOutcome::EndedAtFailure);
    EXPECT_EQ(FileBytes(Scratch("out/x.flac")), "audio");
}

TEST(CopyJob, AConversionTakesAwayWhatKilledOnesLeft)
{
    // A child that has exited and been waited for leaves a process number that no longer runs.
    // _exit keeps the child from running the test program's exit handlers.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const QString cache = ExtractFilePath(TAudioFilesManager::ErrorLogPath());
    const QString dead = PutFile(cache + "converting-" + QString::number(child) + "-a1b2c3/track.mp3", "half");
    // Process 1 runs as long as the system does, so its folder must stay.
    const QString running = PutFile(cache + "converting-1-d4e5f6/track.mp3", "under way");
    EXPECT_EQ(Job({Track("a.flac")}, Scratch("out"), efaconvert).Perform_Action(), TOutcome::Completed);
    EXPECT_FALSE(QFileInfo::exists(ExtractFilePath(dead)));
    EXPECT_TRUE(QFileInfo::exists(running));
    EXPECT_EQ(FolderEntries(Scratch("out")), QStringList{"a.mp3"});
}

TEST(CopyJob, StopEndsAConversionWithoutATrace)
{
    const QString target = PutFile(Scratch("out/a.mp3"), "old");
    TAudioFilesManager job = Job({Track("a.flac"), Track("b.flac")}, Scratch("out"), efaconvert);
    // Waiting for more than 0 percent makes the stop fall into a conversion under way. The result
    // for b.flac must then not appear either.
    job.CB_ConvertProgress = [&job](int fPercent) { fPercent > 0 ? job.StopAction() : void(); };
    EXPECT_EQ(job.Perform_Action(), TOutcome::Stopped);
    EXPECT_EQ(FolderEntries(Scratch("out")), QStringList{"a.mp3"});
    EXPECT_EQ(FileBytes(target), "old");
    EXPECT_EQ(FolderEntries(ExtractFilePath(job.ErrorLogPath())), QStringList());
}
