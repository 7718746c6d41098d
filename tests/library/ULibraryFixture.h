#pragma once

#include "foundation/UFirstStart.h"
#include "foundation/UMySysutils.h"
#include "foundation/UXMLClassicClass.h"
#include "library/ULibManagerClass.h"
#include "platform/desktop/UFileSystem.h"
#include "support/UAudioFixtures.h"
#include "support/UTestLibrary.h"

namespace quorlin::test {

/// The data folder of a first start, with the library manager's settings as those of the test program.
inline void PutProgramSettings()
{
    PrepareDataFolder();
    ASSERT_TRUE(CopyFileTo(ProgramDataFolder() + "QuorlinLib.xml", TXMLIO::XMLSettingsFileName(), false));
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
};

} // namespace quorlin::test
