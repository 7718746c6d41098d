// The player's start with a library of 100,000 titles, and what it costs to play a FLAC file. The window runs in a
// process of its own, so that its memory is all that is counted.
#include "UBenchCollection.h"
#include "UBenchSupport.h"

#include "browser/ui/UTitlesGridPanelPlayerFrame.h"
#include "foundation/UFirstStart.h"
#include "foundation/UMySysutils.h"
#include "foundation/UMyXMLClass.h"
#include "foundation/UPrograms.h"
#include "foundation/UXMLClassicClass.h"
#include "library/ULibManagerClass.h"
#include "platform/widgets/grid/UGroupingGridClass.h"
#include "player/ui/UMainQuorlinPlayForm.h"
#include "support/UAudioFixtures.h"
#include "support/USoundCaptureClass.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <numeric>

#include <sys/resource.h>

using namespace quorlin;
using namespace quorlin::bench;

namespace {

constexpr int Titles = 100'000;
constexpr int ListenSeconds = 5;
constexpr int QueuedTitles = 10'000;

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& fTime) { return fTime.tv_sec + fTime.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Ten thousand titles of the library, picked in the titles grid, to the queue and on the screen.
void MeasureQueueing(TMainQuorlinPlayForm& fWindow)
{
    auto& titles = *fWindow.findChild<TTitlesGridPanelPlayerFrame*>("TitlesGridPanelPlayerFrame1");
    QList<int> rows(QueuedTitles);
    std::iota(rows.begin(), rows.end(), 0);
    titles.Grid->SelectRows(rows);
    const double seconds = SecondsOf([&] {
        titles.PlaySelected(TQueueStep::Drop);
        fWindow.grab();
    });
    Require(fWindow.Player().Queue.Count() == QueuedTitles, "every title is queued");
    ReportAtMost("Player, 100,000 titles: queueing 10,000 of them", seconds, 1, "s");
}

/// In the child: from the start of the process to a window that shows the library, then playing.
int MeasureWindow(int& fArgc, char** fArgv, const QString& fTrack)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    const QApplication application(fArgc, fArgv);
    TMainQuorlinPlayForm window;
    QObject::connect(&window, &TMainQuorlinPlayForm::Ready, &application, [&] {
        ReportAtMost("Player, 100,000 titles: ready after start", sinceStart.elapsed() / 1000.0, 1.5, "s");
        ReportAtMost("Player, 100,000 titles: memory when ready", PeakMegabytes(), 250, "MB");
        Require(window.Connected(), "the library is connected");
        // The playing time of every title follows, once the window shows; meanwhile the window must go on answering.
        auto* watch = new QTimer(&window);
        auto sinceTick = std::make_shared<QElapsedTimer>();
        auto longestWait = std::make_shared<qint64>(0);
        sinceTick->start(); // the track below starts as a user would start one: that counts too
        // Once the library's work is done, what playing alone costs.
        const auto listen = [&] {
            const double cpu = CpuSeconds();
            QElapsedTimer wall;
            wall.start();
            QTimer::singleShot(ListenSeconds * 1000, &window, [&, cpu, wall] {
                Require(window.Player().State() == bspPlaying, "the track is still playing");
                const double share = 100 * (CpuSeconds() - cpu) / (wall.elapsed() / 1000.0);
                ReportAtMost("Player: share of a core while playing FLAC", share, 2, "%");
                window.Player().Empty();
                MeasureQueueing(window);
                QApplication::quit();
            });
        };
        QObject::connect(watch, &QTimer::timeout, &window, [&, watch, sinceTick, longestWait, listen] {
            *longestWait = std::max(*longestWait, sinceTick->restart());
            if (window.findChild<QLabel*>("SBPlayingTime")->text().isEmpty())
                return;
            Report("Player, 100,000 titles: playing time shown after start", sinceStart.elapsed() / 1000.0, "s");
            ReportAtMost("Player, 100,000 titles: longest wait for the window after ready", double(*longestWait), 100,
                         "ms");
            delete watch;
            QTimer::singleShot(1000, &window, listen);
        });
        watch->start(5);
        window.Player().Empty();
        Require(window.Player().AddFilesToQueue({fTrack}) == 1, "the track is queued");
        window.Player().PlayFirstTrack();
        Require(window.Player().State() == bspPlaying, "the track plays");
    });
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--window") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return MeasureWindow(argc, argv, QString::fromLocal8Bit(argv[2]));
    }
    const TWorkspace workspace;
    const test::TSoundCapture sound(test::TSoundCapture::TDevice::Paced);
    const QString track = workspace.Path("Listen/a.flac");
    {
        const QCoreApplication application(argc, argv);
        PrepareDataFolder();
        Require(CopyFileTo(ProgramSettingsFile(TProgram::Player), TXMLIO::XMLSettingsFileName(), false), "settings");
        MakeCollection(workspace.Path("music"), Titles);
        Require(TXMLClassic::WriteScanPathsToXML(ProductName, {workspace.Path("music")}, true), "the scan folder");
        TDBFirebirdIBDAC db;
        TLibManager library(db);
        const QString file = workspace.Path("Library.fdb");
        Require(library.CopyLibFromTemplate(file) && library.ConnectToLib(file) && library.ScanFiles(true, true, false),
                "a library of the collection");
        test::MakeAudioFile(track, {{etTitle, "a"}}, {}, ListenSeconds + 8); // from ready, through the sum
    }
    QProcess window;
    window.setProcessChannelMode(QProcess::ForwardedChannels);
    window.start(QString::fromLocal8Bit(argv[0]), {"--window", track});
    Require(window.waitForFinished(120'000) && window.exitCode() == 0, "the window to measure itself");
}
