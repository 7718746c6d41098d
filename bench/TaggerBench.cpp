#include "UBenchSupport.h"
#include "platform/desktop/UFileSystem.h"
#include "support/UAudioFixtures.h"
#include "tagio/UTaggerClass.h"

#include <QRandomGenerator>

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
            const QString folder = fWorkspace.Path(QString("Album %1/").arg(files.size() / TracksPerAlbum));
            QFile file(folder + QString("%1.%2").arg(index).arg(extension));
            Require(QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
                    "the collection is written");
            files.append(file.fileName());
        }
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    const TWorkspace workspace;
    const QCoreApplication application(argc, argv);
    TTagger tagger;
    tagger.Files = MakeCollection(workspace);

    TAudioDataList records;
    const double reading = SecondsOf([&] { Require(tagger.ReadAllFromFiles({}, records), "all files are read"); });
    Require(records.last()[etEpoque] == u"Romantic", "the fields are read");
    ReportAtLeast("Read tags without covers", FileCount / reading, 5000, "files/s");

    tagger.Files = tagger.Files.filter(".flac");
    const double writing = SecondsOf([&] { Require(tagger.BatchUpdateTag(etGrouping, "Edited"), "all are written"); });
    Require(test::ReadRecord(tagger.Files.last())[etGrouping] == u"Edited", "the field is written");
    ReportAtLeast("Write FLAC tags in place", static_cast<double>(tagger.Files.size()) / writing, 3000, "files/s");
}
