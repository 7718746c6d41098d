#pragma once

#include "foundation/UFirstStart.h"
#include "foundation/UMySysutils.h"
#include "foundation/UXMLClassicClass.h"
#include "library/ULibManagerClass.h"
#include "platform/desktop/UFileSystem.h"
#include "support/UAudioFixtures.h"
#include "support/UTestLibrary.h"

#include <csignal>
#include <functional>

namespace quorlin::test {

/// The data folder of a first start, with the library manager's settings as those of the test program.
inline void PutProgramSettings()
{
    PrepareDataFolder();
    ASSERT_TRUE(CopyFileTo(ProgramDataFolder() + "QuorlinLib.xml", TXMLIO::XMLSettingsFileName(), false));
}

/// A victim is a disabled test that another runs as a process of its own, since the engine does not survive a fork:
/// it kills itself at the first line of progress that fIsTheLine takes, as a kill at that moment would.
inline void DieAtProgress(TLibManager& fLibrary, std::function<bool(const QString&)> fIsTheLine)
{
    fLibrary.CallBack_Progress = [isTheLine = std::move(fIsTheLine)](const QString& fLine) {
        if (isTheLine(fLine))
            std::raise(SIGKILL);
    };
}

/// Runs the victims of the suite on the library, with these variables beside its name; gives how the process ended.
inline TProcessResult RunVictims(const QString& fSuite, const QString& fLibrary, const QStringList& fVariables = {})
{
    return RunProcess("env",
                      QStringList{"VICTIM_LIBRARY=" + fLibrary, "TMPDIR=" + Scratch()} + fVariables +
                          QStringList{ExePath(), "--gtest_also_run_disabled_tests", "--gtest_filter=" + fSuite + ".*"});
}

/// A manager on an empty library, with a music folder to scan. A test fails on errors that it does not take.
class TLibraryFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        PutProgramSettings();
        QDir().mkpath(music);
        library.ToStopPtr = &stop;
        library.UseNoDataLabelPtr = &useLabel;
        library.SetCallBack_Error([this](const TErrorEntry& fEntry) { errors << fEntry.Message + ' ' + fEntry.Value; });
        ASSERT_TRUE(library.ConnectToLib(PutEmptyLibrary(file)));
        ChooseFolders({music});
    }
    void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    void ChooseFolders(const QStringList& fFolders)
    {
        ASSERT_TRUE(TXMLClassic::WriteScanPathsToXML(ProductName, fFolders, true));
    }
    QString Track(const QString& fName, const TFieldValues& fValues = {}, const QByteArray& fCover = {})
    {
        return MakeAudioFile(music + '/' + fName, fValues, fCover);
    }
    bool Scan() { return library.ScanFiles(true, true, false); }
    /// Titles without files: "/m/1.flac", "/m/2.flac" and so on, in this order.
    void Fill(const QList<TFieldValues>& fTracks, const QString& fFolder = "/m")
    {
        ASSERT_TRUE(titles.ImportDataStart());
        for (int index = 0; index < fTracks.size(); ++index)
            titles.CB_InsertaRecord(fFolder + QString("/%1.flac").arg(index + 1), MakeRecord(fTracks[index]));
        ASSERT_TRUE(titles.ImportDataFinish() && library.ReCrossIndexLibrary());
    }
    QStringList TakeErrors() { return std::exchange(errors, {}); }

    /// Each row's values joined by "|".
    QStringList Rows(const QString& fSql)
    {
        QStringList rows;
        for (const QVariantList& row : db.SelectRows(fSql))
            rows << QVariant(row).toStringList().join('|');
        return rows;
    }

    const QString music = Scratch("Musique d'été");
    const QString file = Scratch("lib/Ma musique.fdb");
    bool stop = false;
    bool useLabel = true;
    QStringList errors;
    TMessageRecorder messages;
    TDBFirebirdIBDAC db;
    TLibManager library{db};
    TDBTitles& titles = library.Titles();
};

} // namespace quorlin::test
