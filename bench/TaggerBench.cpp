// Reading and writing the tags of a large collection, and the tag editor's window that shows it.
#include "UBenchPeers.h"
#include "UBenchSupport.h"
#include "foundation/UFirstStart.h"
#include "foundation/UPrograms.h"
#include "foundation/UXMLClassicClass.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "support/UAudioFixtures.h"
#include "tagger/ui/UMainForm.h"
#include "tagio/UTaggerClass.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

using namespace quorlin;
using namespace quorlin::bench;

namespace {

constexpr int FileCount = 20'000;
constexpr int TracksPerAlbum = 12;

/// About 25 KB as a JPEG.
QByteArray Cover()
{
    QImage noise(24, 24, QImage::Format_RGB32);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.bits()), noise.width() * noise.height());
    return SavePictureToStream(StretchGraphic(noise, {600, 600}), TGraphicClass::Jpeg).Bytes;
}

QStringList MakeCollection(const TWorkspace& fWorkspace)
{
    const test::TFieldValues values{{etTitle, "II. Adagio – più mosso"},
                                    {etAlbum, "Symphony Recordings, Vol. 12"},
                                    {etArtist, "Chloé Nováková, Zürich Ensemble"},
                                    {etComposer, "Dvořák, Antonín"},
                                    {etComposition, "Symphony No. 8 in G major, Op. 88"},
                                    {etGenre, "Classical"},
                                    {etEpoque, "Romantic"},
                                    {etInstruments, "Orchestra"},
                                    {etYear, "1984"},
                                    {etTrackNumber, "2"}};
    const std::pair<QString, int> percentages[] = {{"flac", 60}, {"mp3", 25}, {"m4a", 10},
                                                   {"wma", 2},   {"wav", 2},  {"aiff", 1}};
    QStringList files;
    for (const auto& [extension, percent] : percentages) {
        const QString model = test::MakeAudioFile(fWorkspace.Path("model." + extension), values, Cover(), 0.5);
        const QByteArray bytes = ReadWholeFile(model).value();
        for (int index = 0; index < FileCount / 100 * percent; ++index) {
            const QString folder = fWorkspace.Path(QString("music/Album %1/").arg(files.size() / TracksPerAlbum));
            QFile file(folder + QString("%1.%2").arg(index).arg(extension));
            Require(QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
                    "the collection is written");
            files.append(file.fileName());
        }
    }
    return files;
}

/// metaflac and the tagger take turns, one call's files at a time, each of them first in every other turn, so that
/// changes of the machine's load and of what the system's cache holds fall on both alike. Every turn changes the
/// field in each of its files, so each side writes them all every time.
void MeasureFlacWriting(TTagger& fTagger)
{
    constexpr int Rounds = 3;
    const QList<QStringList> calls = TFlacTool::Calls(fTagger.Files);
    const auto count = static_cast<double>(Rounds * fTagger.Files.size());
    TCost tool;
    TCost ours;
    const auto add = [](TCost& fTotal, const TCost& fCost) {
        fTotal.Seconds += fCost.Seconds;
        fTotal.CpuSeconds += fCost.CpuSeconds;
    };
    for (int round = 0; round < Rounds; ++round) {
        for (qsizetype call = 0; call < calls.size(); ++call) {
            const QStringList& files = calls[call];
            const auto toolTurn = [&] {
                const QString value = QString("Set by the tool in round %1").arg(round + 1);
                add(tool, TFlacTool::SetTag(files, "GROUPING", value));
                Require(test::ReadRecord(files.last())[etGrouping] == value, "the tool's field is written");
            };
            const auto ourTurn = [&] {
                const QString value = QString("Set by the tagger in round %1").arg(round + 1);
                fTagger.Files = files;
                add(ours, CostOf([&] { Require(fTagger.BatchUpdateTag(etGrouping, value), "all are written"); }));
                Require(test::ReadRecord(files.last())[etGrouping] == value, "the field is written");
            };
            if ((round + call) % 2 == 0) {
                toolTurn();
                ourTurn();
            } else {
                ourTurn();
                toolTurn();
            }
        }
    }
    Report("Write a FLAC tag in place: metaflac, as many files to a call as xargs gives it", count / tool.Seconds,
           "files/s");
    ReportAtLeast("Write FLAC tags in place", count / ours.Seconds, std::max(3000.0, 0.8 * count / tool.Seconds),
                  "files/s");
    Report("Write FLAC tags in place: rate against metaflac's", tool.Seconds / ours.Seconds, "times");
    Report("Write FLAC tags in place: processor time against metaflac's", ours.CpuSeconds / tool.CpuSeconds, "times");
}

void MeasureTagging(const QStringList& fFiles)
{
    TTagger tagger;
    tagger.Files = fFiles;
    TAudioDataList records;
    const double reading = SecondsOf([&] { Require(tagger.ReadAllFromFiles({}, records), "all files are read"); });
    Require(records.last()[etEpoque] == u"Romantic", "the fields are read");
    ReportAtLeast("Read tags without covers", FileCount / reading, 5000, "files/s");

    // FLAC beside the command-line tool, on the same files, each of them warm in the system's cache.
    tagger.Files = tagger.Files.filter(".flac");
    const auto count = static_cast<double>(tagger.Files.size());
    // Processor times hold better than times on the clock while other work loads the machine.
    const TCost exported = TFlacTool::ExportTags(tagger.Files);
    records.clear();
    const TCost flacReading = CostOf([&] { Require(tagger.ReadAllFromFiles({}, records), "all FLAC files are read"); });
    Report("Read FLAC tags: metaflac exporting them, as many files to a call as xargs gives it",
           count / exported.Seconds, "files/s");
    ReportAtLeast("Read FLAC tags", count / flacReading.Seconds, count / exported.Seconds, "files/s");
    Report("Read FLAC tags: processor time against metaflac's", flacReading.CpuSeconds / exported.CpuSeconds, "times");
    Report("metaflac's start, left out of its figures as the tagger's is", 1000 * TFlacTool::StartCost().Seconds,
           "ms a call");

    MeasureFlacWriting(tagger);
}

/// Fills the window's grid from the folders while a timer watches how long the window keeps it waiting.
void MeasureWindow(const TWorkspace& fWorkspace)
{
    Require(PrepareDataFolder().isEmpty(), "the data folder is made");
    Require(WriteWholeFile(TXMLIO::XMLSettingsFileName(), ReadWholeFile(ProgramSettingsFile(TProgram::Tagger)).value()),
            "the settings are in place");
    TQuorlinSettingsTagger settings;
    Require(settings.ReadXml(), "the settings are read");
    settings.ShowWelcome = false;
    Require(settings.WriteXML(), "the settings are written");
    TXMLClassic scanSettings;
    Require(scanSettings.LoadFile() && scanSettings.SetUserScanPaths({fWorkspace.Path("music")}) &&
                scanSettings.SaveFile(),
            "the folders are chosen");

    const double before = CurrentMegabytes();
    TMainForm window;
    window.resize(1280, 800);
    window.show();
    while (!window.IsReady())
        QApplication::processEvents();

    QElapsedTimer sinceTick;
    qint64 longestWait = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { longestWait = std::max(longestWait, sinceTick.restart()); });
    tick.start(10);
    sinceTick.start();
    const TTrackTable& table = window.findChild<TTrackGridFrame*>()->Table;
    const double loading = SecondsOf([&] { window.Files.PopulateGrid(false); });
    tick.stop();
    Require(table.ItemsLoaded() == FileCount, "every file has its row");
    ReportAtMost("Tag editor: load 20,000 files into the grid", loading, 6, "s");
    ReportAtMost("Tag editor: longest wait for the window while loading", double(longestWait), 100, "ms");

    // Stop is pressed a little after the progress window shows, well inside a loading that takes about a second: a
    // fixed moment could fall after a loading that the warm page cache made shorter.
    QElapsedTimer sinceStop;
    QElapsedTimer sinceLoading;
    qsizetype rowsAtStop = 0;
    QTimer pressStop;
    QObject::connect(&pressStop, &QTimer::timeout, [&] {
        // Once files are being read: the rows read so far are to stay.
        if (sinceStop.isValid() || sinceLoading.elapsed() < 150 || table.ItemsLoaded() == 0)
            return;
        // The progress window of the first loading may still wait for its deletion, hidden.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            for (auto* stop : widget->findChildren<QPushButton*>("ButtCancel")) {
                if (stop->isVisible() && stop->isEnabled()) {
                    sinceStop.start();
                    rowsAtStop = table.ItemsLoaded();
                    stop->click();
                    return;
                }
            }
        }
    });
    pressStop.start(5);
    sinceLoading.start();
    window.Files.PopulateGrid(false);
    pressStop.stop();
    Require(sinceStop.isValid() && table.ItemsLoaded() < FileCount, "Stop ends the loading");
    // Those of the file being read at the press may follow.
    Require(table.ItemsLoaded() >= rowsAtStop, "the rows read before Stop stay");
    ReportAtMost("Tag editor: Stop while loading", double(sinceStop.elapsed()), 100, "ms");

    // 100,000 rows, of tracks that differ in their paths and titles as those of a collection do
    constexpr int RowCount = 100'000;
    std::deque<TTrackRow> rows;
    while (rows.size() < RowCount) {
        for (const TTrackRow& row : table.Rows()) {
            TTrackRow& added = rows.emplace_back(row);
            added.FilePath = row.FilePath + QString::number(rows.size());
            added[etTitle] = row[etTitle] + QString::number(rows.size());
            TTrackTable::Compact(added, rows.size() > 1 ? &rows[rows.size() - 2] : nullptr);
            if (rows.size() == RowCount)
                break;
        }
    }
    const qsizetype count = static_cast<qsizetype>(rows.size());
    window.findChild<TTrackGridFrame*>()->Table.Replace(std::move(rows));
    window.grab();
    ReportAtMost(QString("Tag editor: memory with %1 rows").arg(count), CurrentMegabytes() - before, 400, "MB");
}

} // namespace

int main(int argc, char** argv)
{
    const TWorkspace workspace;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const QStringList files = MakeCollection(workspace);
    MeasureTagging(files);
    MeasureWindow(workspace);
}
