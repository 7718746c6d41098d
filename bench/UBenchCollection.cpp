#include "UBenchCollection.h"

#include "UBenchSupport.h"
#include "foundation/UMyGraphics.h"
#include "tagio/bytes/UBytes.h"
#include "tagio/flac/UFlacBlocks.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <future>

namespace quorlin::bench {

namespace {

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

} // namespace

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

} // namespace quorlin::bench
