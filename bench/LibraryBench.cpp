#include "UBenchSupport.h"

#include "foundation/UFirstStart.h"
#include "foundation/UMySysutils.h"
#include "foundation/UXMLClassicClass.h"
#include "library/ULibManagerClass.h"
#include "tagio/bytes/UBytes.h"
#include "tagio/flac/UFlacBlocks.h"

#include <QRandomGenerator>

#include <future>

using namespace quorlin;
using namespace quorlin::bench;

namespace {

constexpr int TracksPerAlbum = 12;

/// About 25 KB as a JPEG, and unlike any other.
QByteArray PictureBlock(int fAlbum)
{
    QImage noise(24, 24, QImage::Format_RGB32);
    QRandomGenerator(fAlbum).fillRange(reinterpret_cast<quint32*>(noise.bits()), noise.width() * noise.height());
    const QByteArray jpeg = SavePictureToStream(StretchGraphic(noise, {600, 600}), TGraphicClass::Jpeg).Bytes;
    const QByteArray body =
        ToBigEndian(3, 4) + ToBigEndian(10, 4) + "image/jpeg" + QByteArray(20, 0) + ToBigEndian(jpeg.size(), 4) + jpeg;
    return TMetaData{TFlacBlockType::Picture, body}.Stored(true);
}

QByteArray CommentBlock(int fTrack)
{
    const int album = fTrack / TracksPerAlbum;
    const QStringList comments{
        QString("TITLE=%1. Adagio – più mosso").arg(fTrack % 4 + 1),
        QString("TRACKNUMBER=%1").arg(fTrack % TracksPerAlbum + 1),
        QString("ALBUM=Symphony Recordings, Vol. %1").arg(album),
        QString("ARTIST=Chloé Nováková, Ensemble %1").arg(album % 800),
        QString("ALBUMARTISTS=Orchestra %1\r\nJiří Maestro%2 [conductor]").arg(album % 300).arg(album % 700),
        QString("COMPOSER=Dvořák%1, Antonín").arg(char('A' + album % 16)),
        QString("COMPOSITION=Symphony No. %1 in G major, Op. %2").arg(fTrack / 4 % 97).arg(fTrack / 4 % 211),
        QString("GENRE=(02.%1) Orchestral>Symphony").arg(10 + album % 40),
        QString("EPOQUE=(0%1) Period").arg(album % 7),
        QString("INSTRUMENTS=(01.%1) Strings>Viol").arg(10 + album % 30),
        QString("DATE=%1").arg(1950 + album % 70)};
    QByteArray body = ToLittleEndian(0, 4) + ToLittleEndian(comments.size(), 4);
    for (const QString& comment : comments)
        body += ToLittleEndian(comment.toUtf8().size(), 4) + comment.toUtf8();
    return TMetaData{TFlacBlockType::VorbisComment, body}.Stored();
}

/// FLAC files without sound, each album with a cover of its own.
void MakeCollection(const QString& fRoot, int fTracks)
{
    const QByteArray head = "fLaC" + TMetaData{TFlacBlockType::StreamInfo, QByteArray(34, '\1')}.Stored();
    constexpr int writers = 4;
    const auto writeAlbums = [&](int fFirst) {
        for (int album = fFirst; album * TracksPerAlbum < fTracks; album += writers) {
            const QString folder = fRoot + "/Album " + QString::number(album);
            const QByteArray picture = PictureBlock(album);
            QDir().mkpath(folder);
            for (int track = album * TracksPerAlbum; track < std::min(fTracks, (album + 1) * TracksPerAlbum); ++track) {
                QFile file(folder + '/' + QString::number(track % TracksPerAlbum) + ".flac");
                Require(file.open(QIODevice::WriteOnly) &&
                            file.write(head + CommentBlock(track) + picture + "\xFF\xF8") > 0,
                        "a file");
            }
        }
    };
    std::vector<std::future<void>> running;
    for (int writer = 0; writer < writers; ++writer)
        running.push_back(std::async(std::launch::async, writeAlbums, writer));
}

struct TTimes
{
    double Scan = 0;
    double Addition = 0;
};

TTimes Measure(const TWorkspace& fWorkspace, int fTracks, const QString& fName)
{
    const QString root = fWorkspace.Path("music");
    MakeCollection(root, fTracks);
    Require(TXMLClassic::WriteScanPathsToXML(ProductName, {root}, true), "the scan folder in the settings");
    TDBFirebirdIBDAC db;
    TLibManager library(db);
    const bool useLabel = true;
    library.UseNoDataLabelPtr = &useLabel;
    const auto startAnew = [&] {
        db.DisConnect();
        Require(library.CopyLibFromTemplate(fWorkspace.Path("a.fdb")) && library.ConnectToLib(fWorkspace.Path("a.fdb")),
                "a library");
    };
    const auto timed = [&](const std::function<bool()>& fWork) {
        const double seconds = SecondsOf([&] { Require(fWork(), "the operation to succeed"); });
        Require(library.Titles().CountRecords() == fTracks, "a title for each file");
        return seconds;
    };
    const QString label = "Library of " + fName + ": ";
    const double share = fTracks / 100'000.0;

    TTimes times;
    startAnew();
    times.Scan = timed([&] { return library.ScanFiles(true, true, false); });
    ReportAtMost(label + "full scan with covers, lookups and index", times.Scan, 60 * share, "s");
    ReportAtMost(label + "memory so far", PeakMegabytes(), 300, "MB");
    ReportAtMost(label + "refresh of unchanged files", timed([&] { return library.ScanFiles2(); }), 40 * share, "s");
    Report(label + "synchronisation", timed([&] { return library.SynchLib() && !library.NeedToRefresh; }), "s");

    TDataset& titles = library.Titles().MasterDataset();
    const auto search = [&] {
        return library.SetSearchParametersNew2("dvorakc") &&
               library.Titles().Select(library.Titles().PrepareSQLFromSearch2()) && titles.HasRow(40);
    };
    ReportAtMost(label + "search that finds a sixteenth, to its first rows", 1000 * timed(search), 100, "ms");
    const auto sortAll = [&] {
        library.Titles().SelectAll();
        titles.SetOrderBy("ALBUM;TRACKNUMBER");
        return titles.Open() && titles.HasRow(40);
    };
    Report(label + "first titles in the order of albums", timed(sortAll), "s");
    Report(label + "compaction", timed([&] { return library.CompactDB(); }), "s");

    startAnew();
    times.Addition = timed([&] { return library.ScanFiles2(); });
    ReportAtMost(label + "adding the files one by one", times.Addition, 120 * share, "s");
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    const TWorkspace workspace;
    const QCoreApplication application(argc, argv);
    PrepareDataFolder();
    Require(CopyFileTo(ProgramDataFolder() + "QuorlinLib.xml", TXMLIO::XMLSettingsFileName(), false), "settings");

    const TTimes small = Measure(workspace, 10'000, "10,000");
    const TTimes large = Measure(workspace, 100'000, "100,000");
    ReportAtMost("Library: ten times the files take, in a scan", large.Scan / small.Scan, 15, "times");
    ReportAtMost("Library: ten times the files take, one by one", large.Addition / small.Addition, 15, "times");
}
