// What "cmake --install" gives, away from the build tree.
#include "support/UTestSupport.h"

#include "foundation/UPrograms.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <ranges>

#include <unistd.h>

namespace quorlin {

using namespace test;

namespace {

constexpr uid_t OrdinaryUser = 65534; // present on every system, and owns nothing

QString TreeOfBuild()
{
    return QDir(ExeFolder() + "..").canonicalPath();
}

QString TreeOfSource()
{
    static const QRegularExpression home("^CMAKE_HOME_DIRECTORY:INTERNAL=(.+)$", QRegularExpression::MultilineOption);
    return QDir(home.match(QString::fromUtf8(FileBytes(TreeOfBuild() + "/CMakeCache.txt"))).captured(1))
        .canonicalPath();
}

/// The command that starts the program as an ordinary user who sees neither the source tree nor the build tree: an
/// empty folder is mounted over each, in a mount namespace of the program's own.
QStringList AsOrdinaryUserWithoutTrees(const QString& fProgram)
{
    const QString mounts = R"(mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && shift 2 && exec "$@")";
    const QStringList inNamespace{"sh", "-c", mounts, "sh", TreeOfBuild(), TreeOfSource()};
    if (::getuid() != 0)
        return QStringList{"--map-root-user", "--mount"} + inNamespace + QStringList{fProgram};
    const QString user = QString::number(OrdinaryUser);
    return QStringList{"--mount"} + inNamespace +
           QStringList{"setpriv", "--reuid=" + user, "--regid=" + user, "--clear-groups", "--", fProgram};
}

uid_t ExpectedOwner()
{
    return ::getuid() == 0 ? OrdinaryUser : ::getuid();
}

/// A home folder with its XDG folders, which the ordinary user owns and the test can look into.
QProcessEnvironment OrdinaryHome(const QString& fHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const std::pair<const char*, const char*> folders[] = {{"HOME", ""},
                                                           {"XDG_DATA_HOME", "/data"},
                                                           {"XDG_CACHE_HOME", "/cache"},
                                                           {"XDG_CONFIG_HOME", "/config"},
                                                           {"XDG_RUNTIME_DIR", "/run"}};
    for (const auto& [variable, folder] : folders) {
        QDir().mkpath(fHome + folder);
        environment.insert(variable, fHome + folder);
    }
    for (const auto& [variable, folder] : folders | std::views::reverse) // the home folder last, once filled
        EXPECT_EQ(::chown(QFile::encodeName(fHome + folder).constData(), ExpectedOwner(), ExpectedOwner()), 0);
    QFile::setPermissions(fHome + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return environment;
}

} // namespace

TEST(Installation, EachDesktopEntryStartsItsProgramAsAnOrdinaryUserWithTheSourceAndBuildTreesGone)
{
    // Outside the test's home, which the ordinary user cannot enter.
    QTemporaryDir installation(QDir::tempPath() + "/quorlin-installed-XXXXXX");
    ASSERT_TRUE(installation.isValid());
    QFile::setPermissions(installation.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const QString prefix = installation.path() + "/Mes programmes";
    RunWitness("cmake", {"--install", TreeOfBuild(), "--prefix", prefix});
    const QStringList programs{"QuorlinLib", "QuorlinPlay", "QuorlinRip", "QuorlinTag"};
    EXPECT_EQ(FolderEntries(prefix + "/bin"), QStringList{"Portable"} + programs);
    // The portable edition that the library manager puts on a drive is made of the installed programs.
    EXPECT_EQ(FolderEntries(prefix + "/bin/Portable"), QStringList({"RunQuorlinPlay", "bin", "share"}));
    for (const QString& program : programs) {
        EXPECT_EQ(QFileInfo(prefix + "/bin/Portable/bin/" + program).canonicalFilePath(),
                  QFileInfo(prefix + "/bin/" + program).canonicalFilePath());
    }
    EXPECT_EQ(QFileInfo(prefix + "/bin/Portable/share").canonicalFilePath(),
              QFileInfo(prefix + "/share").canonicalFilePath());
    EXPECT_EQ(FolderEntries(prefix + "/share/quorlin"), FolderEntries(ShippedDataFolder()));
    // The build tree lacks this file, so it arrives only if the installed data is what the programs read.
    PutFile(prefix + "/share/quorlin/userdata/Installed.txt");

    for (const QString& program : programs) {
        SCOPED_TRACE(program.toStdString());
        const QSettings entry(prefix + "/share/applications/" + program + ".desktop", QSettings::IniFormat);
        const auto value = [&](const QString& fKey) { return entry.value("Desktop Entry/" + fKey).toString(); };
        EXPECT_TRUE(QFile::exists(prefix + "/share/icons/hicolor/scalable/apps/" + value("Icon") + ".svg"));
        ASSERT_EQ(value("Exec"), program);

        const QString home = installation.path() + "/home-" + program;
        QProcess process;
        process.setProcessEnvironment(OrdinaryHome(home));
        process.start("unshare", AsOrdinaryUserWithoutTrees(prefix + "/bin/" + program));
        const QString copied = home + "/data/Quorlin/Installed.txt";
        EXPECT_TRUE(WaitUntil([&] { return QFile::exists(copied); })) << process.readAllStandardError().toStdString();
        EXPECT_EQ(QFileInfo(copied).ownerId(), ExpectedOwner());
        process.kill();
        process.waitForFinished();
        // What the ordinary user wrote, the test cannot remove without being that user.
        RunProcess("unshare", AsOrdinaryUserWithoutTrees("rm") +
                                  QStringList{"-rf", home + "/data", home + "/cache", home + "/config", home + "/run"});
    }
}

} // namespace quorlin
