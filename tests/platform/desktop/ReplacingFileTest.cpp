/*
 * Checks that writing through a temporary file beside the target either replaces the target whole
 * or leaves it and its folder as they were. A TReplacingFile takes its content from Write,
 * CopyFrom or another program, and Commit or CommitAsNew puts it in place; without either, its end
 * removes the temporary. The later tests fork real processes and kill them, so that temporaries
 * stay behind, and then look at which of them the next write in that folder clears away.
 */
#include "platform/desktop/UReplacingFileClass.h"
#include "support/UTestSupport.h"

#include <QDir>

#include <csignal>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorlin::test {
namespace {

using testing::ElementsAre;

// Follows links, and leaves out the bits that tell the file type. A file that cannot be examined
// gives 0.
mode_t ModeOf(const QString& fPath)
{
    struct stat status = {};
    ::stat(qPrintable(fPath), &status);
    return status.st_mode & ALLPERMS;
}

TEST(ReplacingFile, FollowsLinksAndKeepsPermissions)
{
    // 250 and 5 characters make 255, the longest name that common Linux file systems take, so a
    // temporary name cannot be made by adding to this one.
    const QString longestName = QString(250, 'x') + ".flac";
    const QString real = PutFile(Scratch("real/" + longestName), "old");
    ::chmod(qPrintable(real), 0640);
    // The link's target is relative and counts from the folder of the link, not from the current
    // one.
    QFile::link("real/" + longestName, Scratch("link"));

    ASSERT_TRUE(WriteWholeFile(Scratch("link"), "new"));
    EXPECT_TRUE(QFileInfo(Scratch("link")).isSymLink());
    EXPECT_EQ(FileBytes(real), "new");
    EXPECT_EQ(ModeOf(real), 0640U);
    EXPECT_THAT(FolderEntries(Scratch("real")), ElementsAre(longestName));
}

TEST(ReplacingFile, NoFailureTouchesTheTargetOrLeavesAFile)
{
    const QString path = PutFile(Scratch("a"), "old");
    // Each attempt gives false when it went as expected. The first writes successfully and is
    // simply abandoned; the second must not replace a file that exists.
    const std::function<bool(TReplacingFile&)> attempts[] = {
        [](TReplacingFile& fFile) { return !fFile.Write("never committed"); },
        [](TReplacingFile& fFile) { return fFile.Write("new") && fFile.CommitAsNew(); },
        [](TReplacingFile& fFile) { return fFile.CopyFrom(Scratch("missing")) || fFile.Commit(); },
        [&](TReplacingFile& fFile) {
            // The source holds the 3 bytes "old", and 4 are asked for.
            QFile shortSource(path);
            return !shortSource.open(QIODevice::ReadOnly) || fFile.CopyFrom(shortSource, 4) || fFile.Commit();
        },
        [](TReplacingFile& fFile) {
            const TFullDisk disk(10);
            fFile.Write(QByteArray(100, 'x')); // small enough to fail only when it is flushed
            return fFile.Commit();
        }};
    for (const auto& attempt : attempts) {
        {
            // The inner block ends the file before the folder is looked at, since an uncommitted
            // temporary goes only with its object.
            TReplacingFile file(path);
            EXPECT_FALSE(attempt(file)) << &attempt - attempts;
        }
        EXPECT_EQ(FileBytes(path), "old");
        EXPECT_THAT(FolderEntries(Scratch()), ElementsAre("a"));
    }
}

// Replacing a file by renaming needs write permission for its folder only, so the 0444 of the
// target has to be respected expressly.
TEST(ReplacingFile, RefusesProtectedFilesAndWhatIsNoFile)
{
    ::chmod(qPrintable(PutFile(Scratch("protected"), "old")), 0444);
    ::mkfifo(qPrintable(Scratch("pipe")), 0600);
    QFile::link("loop", Scratch("loop"));
    for (const char* name : {"protected", "pipe", "loop", "", "missing/file"})
        EXPECT_FALSE(WriteWholeFile(Scratch(name), "new")) << name;
    EXPECT_EQ(FileBytes(Scratch("protected")), "old");
}

TEST(ReplacingFile, TakesWhatAnotherProgramWroteUnderTheTemporaryName)
{
    TReplacingFile file(Scratch("out"), TReplacingFile::TAccess::OwnerOnly);
    // The move puts a different file under the temporary name, so the commit must go by that name,
    // and the owner's permissions must reach the new file.
    RunWitness("mv", {PutFile(Scratch("encoded"), "audio"), file.TemporaryPath()});
    ASSERT_TRUE(file.CommitAsNew());
    EXPECT_EQ(FileBytes(Scratch("out")), "audio");
    EXPECT_EQ(ModeOf(Scratch("out")), 0600U);
}

/// A process that waits until it is killed, having first done this.
pid_t StartWaiting(const std::function<void()>& fFirst)
{
    // The child writes one byte when its work is done and the parent waits for it, so the caller
    // gets a process that has finished fFirst.
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        fFirst();
        ::write(ready[1], "x", 1);
        // The child must not return, or a second process would run the rest of the tests.
        for (;;)
            ::pause();
    }
    char signal = 0;
    ::read(ready[0], &signal, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    return child;
}

// SIGKILL leaves the process no chance to clean up. Waiting for it matters as well: until then its
// id still counts as that of an existing process.
void Kill(pid_t fProcess)
{
    ::kill(fProcess, SIGKILL);
    ::waitpid(fProcess, nullptr, 0);
}

/// A new folder that holds only the temporary of a writer killed halfway; gives the writer's process.
pid_t KilledWriterIn(const QString& fFolder)
{
    QDir().mkpath(fFolder);
    const pid_t killed = StartWaiting([&] {
        // Static, so that it outlives this function; its destructor would remove the temporary
        // before the kill.
        static TReplacingFile file(fFolder + "/a.flac");
        std::ignore = file.Write("half") && !file.TemporaryPath().isEmpty();
    });
    // A process id of -1 would make kill signal every process that it may reach.
    if (killed > 0)
        Kill(killed);
    return killed;
}

TEST(ReplacingFile, AWriteRemovesOnlyWhatKilledWritersOfOursLeftInItsFolder)
{
    const QString folder = Scratch("music");
    const pid_t killed = KilledWriterIn(folder);
    ASSERT_GT(killed, 0);
    const QStringList left = FolderEntries(folder);
    ASSERT_EQ(left.size(), 1);
    ASSERT_THAT(left[0].toStdString(), testing::MatchesRegex("\\.quorlin-[0-9]+-[0-9a-z]+-[-A-Za-z0-9._]+\\.tmp"));

    const pid_t living = StartWaiting([] {});
    const QString dead = QString::number(killed);
    // Each name misses in one point: a living process, an id that is no number, a wrong ending, an
    // empty part after the id, and a foreign name.
    const QStringList kept = {".quorlin-" + QString::number(living) + "-1.tmp", ".quorlin-2x.tmp",
                              ".quorlin-" + dead + "-3.tmp.flac", ".quorlin-" + dead + "-.tmp", "other.tmp"};
    for (const QString& name : kept)
        PutFile(folder + '/' + name);
    // These two have fitting names, but one is a folder and the other a link.
    QDir().mkpath(folder + "/.quorlin-" + dead + "-4.tmp");
    QFile::link(left[0], folder + "/.quorlin-" + dead + "-5.tmp");

    ASSERT_TRUE(WriteWholeFile(folder + "/b.flac", "new"));
    Kill(living);
    QStringList expected = kept + QStringList{".quorlin-" + dead + "-4.tmp", ".quorlin-" + dead + "-5.tmp", "b.flac"};
    expected.sort();
    EXPECT_EQ(FolderEntries(folder), expected);
}

TEST(ReplacingFile, ATemporaryOfAnotherMachineOrOneWhoseLockIsHeldIsKept)
{
    const QString folder = Scratch("shared");
    const pid_t killed = KilledWriterIn(folder);
    ASSERT_GT(killed, 0);
    ASSERT_EQ(FolderEntries(folder).size(), 1);
    const QString left = FolderEntries(folder)[0];
    const QString dead = QString::number(killed);
    // ".quorlin-PID-RANDOM-HOST.tmp": the same process id means another process on another machine.
    const QString host = left.section('-', 3).chopped(4);
    // For a host "box" this ends in "-6-not-box.tmp".
    const QString otherMachine = ".quorlin-" + dead + "-6-not-" + host + ".tmp";
    const QString locked = ".quorlin-" + dead + "-7-" + host + ".tmp";
    const QString earlierVersion = ".quorlin-" + dead + "-8.tmp";
    for (const QString& name : {otherMachine, locked, earlierVersion})
        PutFile(folder + '/' + name);
    // Such as a writer in another process namespace of this machine, whose process id cannot be seen from here.
    QFile holder(folder + '/' + locked);
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    // Such a lock belongs to the opened file and not to the process, so it also holds against the
    // write below, which this same process makes.
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(WriteWholeFile(folder + "/b.flac", "new"));
    // The killed writer's temporary is gone, and so is the name without a host, for which the dead
    // process id is enough.
    QStringList expected = {otherMachine, locked, "b.flac"};
    expected.sort();
    EXPECT_EQ(FolderEntries(folder), expected);
}

} // namespace
} // namespace quorlin::test
