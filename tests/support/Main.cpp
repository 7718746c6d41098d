// Every test runs in a home folder of its own, without root's right to ignore permissions, and off the network.
#include "support/UTestSupport.h"

#include "platform/desktop/ULanguage.h"

#ifdef QT_WIDGETS_LIB
#include <QApplication>
using TApplication = QApplication;
#else
#include <QCoreApplication>
using TApplication = QCoreApplication;
#endif
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

void DropRightToIgnorePermissions()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[2] = {};
    if (::syscall(SYS_capget, &header, rights) != 0)
        return;
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        ::prctl(PR_CAPBSET_DROP, right); // so that child processes do not get it back
        rights[0].effective &= ~(1U << right);
        rights[0].permitted &= ~(1U << right);
        rights[0].inheritable &= ~(1U << right);
    }
    ::syscall(SYS_capset, &header, rights);
}

void EnterSandbox(const QString& fFolder)
{
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "/home"},           {"XDG_DATA_HOME", "/home/data"},     {"XDG_CACHE_HOME", "/home/cache"},
        {"XDG_RUNTIME_DIR", "/run"}, {"XDG_CONFIG_HOME", "/home/config"}, {"TMPDIR", "/tmp"}};
    for (const auto& [variable, folder] : folders)
        qputenv(variable, QFile::encodeName(fFolder + folder));
    // Others may pass through to the temporary folder (a test installs programs there for an ordinary user to
    // run), never into the home folder.
    const auto passThrough = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther;
    QFile::setPermissions(fFolder, passThrough);
    QDir().mkdir(fFolder + "/tmp", passThrough);
    QDir().mkdir(fFolder + "/home", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkdir(fFolder + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen"); // parallel tests would steal each other's focus and clipboard
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    for (const char* proxy : {"http_proxy", "https_proxy", "all_proxy"})
        qputenv(proxy, "http://127.0.0.1:9");
    qputenv("no_proxy", "127.0.0.1,localhost");
}

void UnlockFolders(const QString& fFolder)
{
    QFile::setPermissions(fFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (QDirIterator folders(fFolder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
         folders.hasNext();)
        UnlockFolders(folders.next());
}

void RemoveFolder(const QString& fFolder)
{
    UnlockFolders(fFolder);
    quorlin::RunProcess("rm", {"-rf", fFolder}); // Qt cannot name files that are not UTF-8
}

class TFreshHome : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        QDir().mkdir(QDir::homePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(quorlin::test::Scratch());
        quorlin::SetActiveLanguage(quorlin::TLanguage::English);
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        // A dialog that a test waited for in vain must not be played by its steps in a later test.
        for (QTimer* poll : qApp->findChildren<QTimer*>(quorlin::test::NextDialogPollName, Qt::FindDirectChildrenOnly))
            delete poll;
        RemoveFolder(QDir::homePath());
    }
};

const QString SandboxPrefix = "quorlin-test-";
const QString SandboxInUse = "/.in-use";

/// A test program that was killed (a timeout, an interrupted run) could not remove its sandbox: the next one does,
/// once no process holds the sandbox's lock any more. A lock, unlike a process id, is seen across containers.
void RemoveSandboxesOfEndedRuns(const QString& fTemporaryFolder)
{
    for (const QString& name : QDir(fTemporaryFolder).entryList({SandboxPrefix + "*"}, QDir::Dirs)) {
        const QString folder = fTemporaryFolder + "/" + name;
        const int lock = ::open(QFile::encodeName(folder + SandboxInUse).constData(), O_RDONLY | O_CLOEXEC);
        if (lock < 0)
            continue; // a sandbox being made
        const bool ended = ::flock(lock, LOCK_EX | LOCK_NB) == 0;
        ::close(lock);
        if (ended)
            RemoveFolder(folder);
    }
}

/// Held until the program ends, however it ends. The marker takes its name only once locked: another test program
/// starting meanwhile would take an unlocked marker for one of an ended run, and remove the sandbox in use.
void MarkSandboxInUse(const QString& fFolder)
{
    const QByteArray making = QFile::encodeName(fFolder + SandboxInUse + ".new");
    const int lock = ::open(making.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0 ||
        ::rename(making.constData(), QFile::encodeName(fFolder + SandboxInUse).constData()) != 0)
        qFatal("Cannot lock the folder for the tests");
}

} // namespace

int main(int argc, char** argv)
{
    const QString temporaryFolder = QDir::tempPath();
    RemoveSandboxesOfEndedRuns(temporaryFolder);
    QTemporaryDir sandbox(temporaryFolder + "/" + SandboxPrefix + "XXXXXX");
    if (!sandbox.isValid())
        qFatal("Cannot create a folder for the tests");
    sandbox.setAutoRemove(false);
    MarkSandboxInUse(sandbox.path());
    DropRightToIgnorePermissions();
    EnterSandbox(sandbox.path());

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TFreshHome);
    const TApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    RemoveFolder(sandbox.path());
    return result;
}
