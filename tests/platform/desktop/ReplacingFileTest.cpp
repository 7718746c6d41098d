#include "platform/desktop/UReplacingFileClass.h"
#include "support/UTestSupport.h"

#include <sys/stat.h>

namespace quorlin::test {
namespace {

using testing::ElementsAre;

mode_t ModeOf(const QString& fPath)
{
    struct stat status = {};
    ::stat(qPrintable(fPath), &status);
    return status.st_mode & ALLPERMS;
}

TEST(ReplacingFile, FollowsLinksAndKeepsPermissions)
{
    const QString longestName = QString(250, 'x') + ".flac";
    const QString real = PutFile(Scratch("real/" + longestName), "old");
    ::chmod(qPrintable(real), 0640);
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
    const std::function<bool(TReplacingFile&)> attempts[] = {
        [](TReplacingFile& fFile) { return !fFile.Write("never committed"); },
        [](TReplacingFile& fFile) { return fFile.Write("new") && fFile.CommitAsNew(); },
        [](TReplacingFile& fFile) { return fFile.CopyFrom(Scratch("missing")) || fFile.Commit(); },
        [&](TReplacingFile& fFile) {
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
            TReplacingFile file(path);
            EXPECT_FALSE(attempt(file)) << &attempt - attempts;
        }
        EXPECT_EQ(FileBytes(path), "old");
        EXPECT_THAT(FolderEntries(Scratch()), ElementsAre("a"));
    }
}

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
    RunWitness("mv", {PutFile(Scratch("encoded"), "audio"), file.TemporaryPath()});
    ASSERT_TRUE(file.CommitAsNew());
    EXPECT_EQ(FileBytes(Scratch("out")), "audio");
    EXPECT_EQ(ModeOf(Scratch("out")), 0600U);
}

} // namespace
} // namespace quorlin::test
