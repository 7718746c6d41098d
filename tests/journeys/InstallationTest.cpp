// What "cmake --install" gives, away from the build tree.
#include "support/UTestSupport.h"

#include "foundation/UPrograms.h"

#include <QProcess>
#include <QSettings>

namespace quorlin {

using namespace test;

TEST(Installation, EachDesktopEntryStartsItsProgramWithTheInstalledData)
{
    const QString prefix = Scratch("Mes programmes");
    RunWitness("cmake", {"--install", ExeFolder() + "..", "--prefix", prefix});
    EXPECT_EQ(FolderEntries(prefix + "/bin"), QStringList({"QuorlinLib", "QuorlinPlay", "QuorlinRip", "QuorlinTag"}));
    EXPECT_EQ(FolderEntries(prefix + "/share/quorlin"), FolderEntries(ShippedDataFolder()));
    // The build tree lacks this file, so it arrives only if the installed data is what the programs read.
    PutFile(prefix + "/share/quorlin/userdata/Installed.txt");

    for (const QString& program : FolderEntries(prefix + "/bin")) {
        SCOPED_TRACE(program.toStdString());
        const QSettings entry(prefix + "/share/applications/" + program + ".desktop", QSettings::IniFormat);
        const auto value = [&](const QString& fKey) { return entry.value("Desktop Entry/" + fKey).toString(); };
        EXPECT_TRUE(QFile::exists(prefix + "/share/icons/hicolor/scalable/apps/" + value("Icon") + ".svg"));
        ASSERT_EQ(value("Exec"), program);

        QDir(ProgramDataFolder()).removeRecursively();
        QProcess process;
        process.start(prefix + "/bin/" + program, QStringList());
        EXPECT_TRUE(WaitUntil([] { return QFile::exists(ProgramDataFolder() + "Installed.txt"); }));
        process.kill();
        process.waitForFinished();
    }
}

} // namespace quorlin
