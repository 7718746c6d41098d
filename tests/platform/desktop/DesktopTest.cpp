/*
 * Checks desktop helpers against the real system: folders, locks, child processes, postponed work,
 * rich text and protected values. Stopping a process and running postponed work both depend on the
 * event loop, so those tests either let it run or set a timer for it.
 */
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UPlainText.h"
#include "platform/desktop/UProcesses.h"
#include "platform/desktop/USecrets.h"
#include "support/UTestSupport.h"

#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>

namespace quorlin::test {
namespace {

using testing::ElementsAre;

TEST(Folders, DataLiesInTheUsersFolderOrBesideAPortableProgram)
{
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    EXPECT_EQ(ProgramDataFileName(ProductName, true, "xml"), data + "/Quorlin/platform_desktop_tests.xml");
    EXPECT_EQ(ProgramDataFileName(PortableAppName, true, "xml"), ExePath() + ".xml");
    EXPECT_EQ(AppDataSubFolder({}), data + '/');
    EXPECT_EQ(MyMusicFolder(), QDir::homePath());
    // The check above needs a home without this folder, because the home itself is only the
    // fallback.
    QDir::home().mkdir("Music");
    EXPECT_EQ(MyMusicFolder(), QDir::homePath() + "/Music");
}

TEST(FileSystem, KnowsLocksAndMountPoints)
{
    QFile file(PutFile(Scratch("library")));
    EXPECT_FALSE(IsFileLocked(file.fileName()));
    // flock ties a lock to the open file description, so even a shared lock held by this same
    // process can stand against a check that opens the file anew.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly) && ::flock(file.handle(), LOCK_SH) == 0);
    EXPECT_TRUE(IsFileLocked(file.fileName()));
    EXPECT_TRUE(IsFileLocked(Scratch("missing")));

    // The path need not exist: its nearest mount point answers, with a slash at the end.
    EXPECT_EQ(MountPointOf("/proc/self/no/such/file"), "/proc/");
    EXPECT_EQ(MountPointOf("/"), "/");
}

TEST(Processes, ReportHowTheyEnded)
{
    using enum TProcessResult::TOutcome;
    // Spaces, quotes and $(c) arrive unchanged, so no shell takes the argument apart.
    EXPECT_EQ(RunProcess("printf", {"%s", "a b; $(c) \"d\""}).Output, "a b; $(c) \"d\"");
    EXPECT_FALSE(RunProcess("false", {}).Succeeded());
    EXPECT_EQ(RunProcess("no-such-program", {}).Outcome, NotStarted);
    // The shell kills itself, and an end by signal counts as Crashed, unlike the plain failure of
    // false above.
    EXPECT_EQ(RunProcess("sh", {"-c", "kill -9 $$"}).Outcome, Crashed);

    bool stop = false;
    // The timer can fire only if RunProcess handles events while it waits; otherwise the sleep
    // would last its 100 seconds.
    QTimer::singleShot(0, [&] { stop = true; });
    EXPECT_EQ(RunProcess("sleep", {"100"}, [&] { return stop; }).Outcome, Stopped);
}

TEST(Processes, AProgramStartedToLiveOnGetsNoneOfTheFilesOfThisOne)
{
    // As the database engine opens a library: without close-on-exec, and with a lock on the whole file.
    const int library = ::open(QFile::encodeName(PutFile(Scratch("Library.fdb"))).constData(), O_RDWR);
    ASSERT_GE(library, 0);
    ASSERT_EQ(::flock(library, LOCK_SH), 0);
    const QString seen = Scratch("seen.txt");
    // The shell lists its own descriptors into a side file and renames it, so the awaited name
    // appears only with the list complete. The path comes in as $0.
    ASSERT_TRUE(StartDetached("sh", {"-c", "ls -l /proc/$$/fd > \"$0.part\"; mv \"$0.part\" \"$0\"", seen}));
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(seen); }));
    EXPECT_THAT(QString(FileBytes(seen)).toStdString(), testing::Not(testing::HasSubstr("Library.fdb")));
    ::close(library);
}

TEST(LongOperation, HoldsWorkOffUntilTheOutermostHasEnded)
{
    QObject context;
    QStringList done;
    {
        const TLongOperation outer;
        {
            const TLongOperation inner;
            QObject shortLived;
            TLongOperation::WhenIdle(&context, [&] { done << "first"; });
            TLongOperation::WhenIdle(&shortLived, [&] { done << "orphan"; });
            TLongOperation::WhenIdle(&context, [&] { done << "second"; });
        }
        // Events are handled while outer still lives, so nothing may run yet; shortLived is
        // already gone and takes "orphan" with it.
        QCoreApplication::processEvents();
    }
    EXPECT_THAT(done, ElementsAre());
    // The end of outer does not run the work itself; that takes another turn of the event loop,
    // and keeps the order of asking.
    QCoreApplication::processEvents();
    EXPECT_THAT(done, ElementsAre("first", "second"));
}

TEST(PlainText, RichTextLosesWhatHoldsNoTextInOnePass)
{
    const std::pair<QString, QString> cases[] = {
        {"a<style>p { x }</STYLE >b<!-- note -->c", "abc"},
        {"<script>x</script><b>kept</b><svg><g/></svg>", "<b>kept</b>"},
        {"<styles>a</styles><style>b", "ab"}, // no such block, and one without an end
        {"<!-- a --> b <!-- c", " b &lt;!-- c"},
    };
    for (const auto& [html, shown] : cases)
        EXPECT_EQ(SafeRichText(html), shown) << html.toStdString();

    // Openings without ends, where a search for the end of each one took a quarter of a minute.
    const QString endless = QString("<style>").repeated(50'000) + QString("<!--").repeated(50'000);
    // Style tags without an end are dropped one by one, while unended comment openings stay as
    // text with their < escaped.
    EXPECT_EQ(SafeRichText(endless), QString("<!--").repeated(50'000).replace('<', "&lt;"));
}

TEST(PlainText, RichTextNestsNoDeeperThanQtCanLayOutAndIsCutBetweenItsParts)
{
    // Ends of tags that are not open close nothing, in Qt as here.
    const QString unmatched = QString("<b></i>").repeated(1'000);
    // Of 1,000 nested openings the first 32 are kept, and each </i> goes because no i is open.
    EXPECT_EQ(SafeRichText(unmatched), QString("<b>").repeated(32));
    // The first </b> closes the i inside it as well, so the later </i> has nothing to close and is
    // dropped.
    EXPECT_EQ(SafeRichText("<b><i>a</b>b</i><b>c</b>"), "<b><i>a</b>b<b>c</b>");

    const QString safe = SafeRichText("ab <i>x</i> &lt; \U0001F3BB");
    // Length 4 falls inside <i> and 14 inside &lt;, so the cut moves back before them. Length 18
    // would split the surrogate pair of the last character, which takes places 17 and 18.
    const std::pair<qsizetype, QString> cuts[] = {
        {4, "ab "},         {7, "ab <i>x"}, {14, "ab <i>x</i> "}, {17, "ab <i>x</i> &lt; "}, {18, "ab <i>x</i> &lt; "},
        {safe.size(), safe}};
    for (const auto& [length, cut] : cuts)
        EXPECT_EQ(CutSafeRichText(safe, length), cut) << length;
}

TEST(Secrets, OnlyThisUsersKeyOpensAProtectedValue)
{
    const QString stored = ProtectValue("pâss word").value();
    EXPECT_FALSE(QByteArray::fromBase64(stored.section(':', 1).toLatin1()).contains("word"));
    EXPECT_EQ(UnprotectValue(stored), "pâss word");
    EXPECT_EQ(UnprotectValue("in clear"), "in clear");
    // A shortened value gives empty text, not a damaged password.
    EXPECT_EQ(UnprotectValue(stored.chopped(8)), "");

    const QString key = ProgramDataFolder() + ".key";
    EXPECT_FALSE(QFile::permissions(key) & (QFile::ReadGroup | QFile::ReadOther));
    // Another key in the file takes effect at once, and the value stored under the old one no
    // longer opens.
    PutFile(key, QByteArray(32, 'k'));
    EXPECT_EQ(UnprotectValue(stored), "");
}

} // namespace
} // namespace quorlin::test
