// What the tag editor's Undo holds while a change of the covers of many files waits to be undone.
#include "UBenchSupport.h"
#include "foundation/UFirstStart.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "support/UAudioFixtures.h"
#include "tagger/UFileTrackStoreClass.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

using namespace quorlin;
using namespace quorlin::bench;

namespace {

// 300 covers of about 1.9 MB come to some 570 MB, so an Undo that kept a copy of each cover in
// memory would go far beyond the limits of 50 and 100 MB below.
constexpr int FileCount = 300;

/// Noise does not compress: about 1.9 MB as a PNG.
QByteArray LargeCover()
{
    QImage noise(800, 800, QImage::Format_RGB32);
    // The fixed seed gives the same noise in every run. RGB32 has four bytes to a pixel and no
    // padding at the end of a row, so width times height numbers fill the picture exactly.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.bits()), noise.width() * noise.height());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    Require(buffer.open(QIODevice::WriteOnly) && noise.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG"),
            "the cover is made");
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    const TWorkspace workspace;
    const QCoreApplication application(argc, argv);
    Require(PrepareDataFolder().isEmpty(), "the data folder is prepared");
    const QByteArray cover = LargeCover();
    const QString model = test::MakeAudioFile(workspace.Path("model.flac"), {{etTitle, "Kyrie"}}, cover, 0.2);
    const QByteArray bytes = ReadWholeFile(model).value();

    TFileTrackStore store;
    QList<int> rows;
    for (int index = 0; index < FileCount; ++index) {
        const QString path = workspace.Path(QString("covers/%1.flac").arg(index));
        Require(QDir().mkpath(workspace.Path("covers")) && WriteWholeFile(path, bytes), "the files are written");
        TAudioDataRead row = test::ReadRecord(path);
        row.FilePath = path;
        store.Table.InsertARecord(row);
        rows.append(index);
    }

    // The highest mark starts again from what the process holds now.
    ResetHighestMemoryMark();
    // Measured once the table is filled, so that the rows, the cover and the model's bytes belong
    // to the start and not to what Undo holds.
    const double before = CurrentMegabytes();
    const QList<int> changed = store.ChangeRows(rows, [](int, TAudioDataWrite& fRecord) {
        fRecord.Modify(etPictureFileName, {});
        fRecord.RemoveCover = true;
    });
    // A change that left the files alone would hold next to nothing and keep within the limits, so
    // the result is checked first.
    Require(changed.size() == FileCount && !test::ReadRecord(workspace.Path("covers/0.flac")).IsCoverEmbedded,
            "the covers are removed");
    // Read before Undo runs, as the figure is for a change that still waits.
    const double held = CurrentMegabytes() - before;
    store.Undo();
    Require(test::ReadRecord(workspace.Path("covers/0.flac"), true).CoverInMem == cover, "Undo gives the covers back");
    const QString what = QString("Undo of removing the covers of %1 files (%2 MB each)")
                             .arg(FileCount)
                             .arg(double(cover.size()) / (1 << 20), 0, 'f', 1);
    ReportAtMost(what + ": memory held until Undo", held, 50, "MB");
    // The mark was reset before the change and is read after Undo, so it covers both.
    ReportAtMost(what + ": highest memory beyond the start", HighestMegabytes() - before, 100, "MB");
}
