/*
 * Checks the functions that the programs share: handing scan settings to the tagger, reference
 * database settings, update checks, the confirmation before a file is replaced, and the handling
 * of names and durations. A message recorder, created before the calls, takes the messages and
 * supplies the answers, so tests compare kinds and texts. The update tests point the service
 * address in the settings to a loopback server, and two of them create a small database that holds
 * the installed version.
 */
#include "support/ULoopbackServerClass.h"
#include "support/UTestSupport.h"

#include "foundation/UFirstStart.h"
#include "foundation/UMyDates.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"
#include "foundation/UPrograms.h"
#include "foundation/UQuorlinUtils.h"
#include "foundation/UUpdateCheck.h"
#include "foundation/UXMLClassicClass.h"
#include "platform/desktop/UHttp.h"

#include <QTcpSocket>
#include <QTimer>

namespace quorlin {

using namespace test;
using testing::ElementsAre;

namespace {

// Replaces the complete settings file, so each call drops what an earlier one had put there.
void PutSettings(const QString& fContent)
{
    PutFile(TXMLIO::XMLSettingsFileName(), "<root>" + fContent.toUtf8() + "</root>");
}

} // namespace

TEST(Suite, TheHandOffWorksOnAFirstStartAndRefusesTheSeparator)
{
    TMessageRecorder messages;
    ASSERT_TRUE(WriteTaggerScanSettings(ProductName, {"/music/Bach", "/music/R&B"}, "/music/QUORLIN.FDB"));
    // "|" separates the paths in the file, so this folder would be read as two. The refusal gives
    // the error recorded below, and the paths written before stay.
    EXPECT_FALSE(WriteTaggerScanSettings(ProductName, {"/music/x|/music"}, {}));
    EXPECT_THAT(ReadScanPaths(ProductName, ProgramSettingsFile(TProgram::Tagger)),
                ElementsAre("/music/Bach", "/music/R&B"));
    EXPECT_FALSE(StartTaggerRefresh());
    EXPECT_THAT(messages.Kinds, ElementsAre(TMessageKind::Error, TMessageKind::Information));
    EXPECT_EQ(messages.Texts.last(), ExeFolder() + "QuorlinTag is not installed");
}

TEST(Suite, AFlavorNameIsNoPathExpression)
{
    // The extension in the settings is not the one that comes back: REF.db is read as REF.abs in
    // the data folder.
    PutSettings("<refdbs><Classical><dbfile>REF.db</dbfile><passw>x</passw></Classical></refdbs>");
    EXPECT_EQ(ReadRefDBSettings(ProductName, "Classical").DatabaseFile, ProgramDataFolder() + "REF.abs");
    // As part of a query, "*" or "Jazz|//Classical" would select the Classical block and its
    // password.
    for (const char* name : {"*", "Jazz|//Classical", ".", "a b", ""}) {
        const TRefDBSettings set = ReadRefDBSettings(ProductName, name);
        // Joining the three fields checks them at once: file and password are empty, and the
        // language is the default EN.
        EXPECT_EQ(set.DatabaseFile + set.Password + set.Language, "EN") << name;
    }
}

TEST(Suite, UpdateChecksTellAFailureFromBeingCurrent)
{
    QByteArray answer;
    TLoopbackServer server([&](const TServedRequest&) { return answer; });
    TMessageRecorder messages;
    messages.Answer = mrNo;
    QString news;
    // Runs both checks and returns the kinds of message they gave, so two entries mean one from
    // each.
    const auto check = [&](bool fVerbose) {
        messages.Kinds.clear();
        CheckCleanAddonUpdate(fVerbose);
        // Keeps the news and returns false when there are any, which declines the upgrade.
        UpdateCheck("FR", fVerbose, [&](const TVersionInfo& fInfo) { return (news = fInfo.News).isEmpty(); });
        return messages.Kinds;
    };
    using enum TMessageKind;
    // Without a service address a check in the background stays silent, while one that was asked
    // for says what is missing from the settings.
    EXPECT_THAT(check(false), ElementsAre());
    EXPECT_THAT(check(true), ElementsAre(Information, Information));
    EXPECT_TRUE(messages.Texts.last().contains("services/update"));

    PutSettings("<services><update>" + server.Url("/up") + "</update></services>");
    // The installed version equals the one that the server will name, so both checks find
    // themselves current.
    RunWitness("sqlite3", {ProgramDataFolder() + "REFCLASSIC.abs", "CREATE TABLE VERSIONS AS SELECT '5.1' AS TS"});
    answer = TLoopbackServer::Answer("<r><ver>5.1</ver></r>");
    EXPECT_THAT(check(true), ElementsAre(Information, Information));
    EXPECT_EQ(server.Requests.last().Target, "/up/quorlin_ver.xml");
    answer = TLoopbackServer::Answer("gone", 404);
    EXPECT_THAT(check(true), ElementsAre(Warning, Warning));
    EXPECT_THAT(check(false), ElementsAre());
    // News written as markup that was not escaped: the file is no XML, so it holds no version either.
    answer = TLoopbackServer::Answer(R"(<r><ver>9.0</ver><hist><FR><img src="x">neuf</FR></hist></r>)");
    EXPECT_THAT(check(true), ElementsAre(Warning, Warning));
    EXPECT_EQ(messages.Texts.last(), "The check for updates failed: the version file of the server cannot be read.");
    EXPECT_THAT(check(false), ElementsAre());
    // 5.1.1 is later than 5.1, so even the check in the background now speaks. The news are
    // percent-encoded in the file and reach the callback decoded.
    answer = TLoopbackServer::Answer("<r><ver>5.1.1</ver><hist><FR>%3Cb%3Eneuf</FR></hist></r>");
    EXPECT_THAT(check(false), ElementsAre(Question));
    EXPECT_EQ(news, "<b>neuf");
}

TEST(Suite, AnUpdateCheckThatTheUserCancelsSaysNothingMore)
{
    // The server never answers: only the Cancel of the wait view ends the request.
    TLoopbackServer server([](const TServedRequest&) { return std::nullopt; });
    PutSettings("<services><update>" + server.Url() + "</update></services>");
    RunWitness("sqlite3", {ProgramDataFolder() + "REFCLASSIC.abs", "CREATE TABLE VERSIONS AS SELECT '5.1' AS TS"});
    int shown = 0;
    SetHttpWaitView([&](const QUrl&, std::function<void()> fCancel) -> std::unique_ptr<QObject> {
        ++shown;
        auto view = std::make_unique<QObject>();
        // A timer of zero runs the cancel from the event loop, after this function has returned
        // the view. With the view as its context, it does not fire once the view is gone.
        QTimer::singleShot(0, view.get(), fCancel);
        return view;
    });
    TMessageRecorder messages;
    EXPECT_FALSE(UpdateCheck("EN", true, [](const TVersionInfo&) {
        ADD_FAILURE() << "asked to upgrade";
        return false;
    }));
    CheckCleanAddonUpdate(true);
    // Takes the callback out again, because it refers to the local counter.
    SetHttpWaitView({});
    // One wait view for each of the two checks, so both really got as far as a request.
    EXPECT_EQ(shown, 2);
    EXPECT_THAT(messages.Texts, ElementsAre());
}

TEST(Suite, AVersionFileBeyondAnySizeIsRefusedWithoutFillingTheDiskOrTheMemory)
{
    TLoopbackServer server([](const TServedRequest&) { return std::nullopt; });
    server.CB_Stream = [](QTcpSocket& fSocket, const TServedRequest&) {
        TLoopbackServer::Flood(fSocket,
                               "HTTP/1.1 200 OK\r\nContent-Length: 300000000\r\n\r\n<r><ver>9.0</ver><hist><EN>");
    };
    PutSettings("<services><update>" + server.Url() + "</update></services>");
    TMessageRecorder messages;
    const TPeakMemory memory;
    UpdateCheck("EN", true, [](const TVersionInfo&) { return false; });
    EXPECT_THAT(messages.Kinds, ElementsAre(TMessageKind::Warning));
    // No partial version file may remain in the data folder.
    EXPECT_FALSE(QFileInfo::exists(ProgramDataFolder() + "quorlin_ver.xml"));
#ifndef __SANITIZE_ADDRESS__ // which keeps freed memory aside
    // The announced body is about 286 MiB, so holding it whole would exceed the limit.
    EXPECT_LT(memory.GrowthBytes(), 200 * 1024 * 1024);
#endif
}

TEST(Suite, ConfirmingAReplacementLosesNothingYet)
{
    const TMessageRecorder messages;
    const QString file = PutFile(Scratch("list_99.m3u"), "old");
    EXPECT_TRUE(ConfirmReplaceFile(file));
    // Agreeing to the replacement does not touch the file yet; if the later write fails, the old
    // content is still there.
    EXPECT_EQ(FileBytes(file), "old");
    // A file that cannot be written is refused, as is an empty name.
    QFile::setPermissions(file, QFile::ReadOwner);
    EXPECT_FALSE(ConfirmReplaceFile(file));
    EXPECT_FALSE(ConfirmReplaceFile({}));
    PutFile(Scratch("list_100.m3u"));
    // list_99 and its successor list_100 are both taken. Three digits do not count as a number to
    // raise, so "_01" is appended.
    EXPECT_EQ(UniqueFileName(file), Scratch("list_100_01.m3u"));
}

TEST(Suite, NamesAndDurations)
{
    // The name is put in capitals with underscores for spaces and gets the prefix, while the
    // folder stays as it is. The next line already starts with the prefix and gets no second one.
    EXPECT_EQ(LibraryFileNameWithPrefix("/a b/my lib.fdb"), "/a b/QUORLINMY_LIB.FDB");
    EXPECT_EQ(LibraryFileNameWithPrefix("/quorlin mix.fdb"), "/QUORLIN_MIX.FDB");
    // "of" is in the list of small words and stays small; the leading space goes and "ART" becomes
    // "Art".
    EXPECT_EQ(CapitalizeWordsPlayer(" the ART OF fugue", {"of"}), "The Art of Fugue");
    // Minutes may exceed 59: 75 * 60 + 30 = 4530. Seconds may not, so "3:75" gives 0.
    EXPECT_EQ(MinSecTextToTime("75:30"), 4530);
    EXPECT_EQ(MinSecTextToTime("3:75"), 0);
    // 3600 + 2 * 60 + 3 = 3723; the leading space and the fraction are ignored.
    EXPECT_EQ(HMSTextToTime(" 1:02:03.5"), 3723);
    // Three numeric parts are needed, with hours below 24 and seconds below 60. Anything else
    // gives no value, which keeps it apart from a time of zero.
    for (const char* bad : {"", "x:1:2", "1:2", "24:00:00", "0:0:60"})
        EXPECT_EQ(HMSTextToTime(bad), std::nullopt) << bad;
    // The 0 hours between the day and the minute are left out.
    EXPECT_EQ(DurationToWords(86400 + 90), "1 day 1 minute 30 seconds");
}

} // namespace quorlin
