/*
 * Writes music libraries for benchmarks, with fields and covers derived from track and album
 * numbers, so that each run gets the same ones. Both public functions hand WriteAlbums a function
 * that writes one album, and WriteAlbums calls it from four threads. FLAC files are put together
 * from their metadata blocks; the other formats start from blank audio and get their tags through
 * TAudioFile.
 */
#include "UBenchCollection.h"

#include "UBenchSupport.h"
#include "foundation/UMyGraphics.h"
#include "support/UAudioFixtures.h"
#include "tagio/UAudioFileClass.h"
#include "tagio/bytes/UBytes.h"
#include "tagio/flac/UFlacBlocks.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <future>

namespace quorlin::bench {

namespace {

/// About 25 KB as a JPEG, and unlike any other.
QByteArray CoverPicture(int fAlbum)
{
    QImage noise(24, 24, QImage::Format_RGB32);
    QRandomGenerator(fAlbum).fillRange(reinterpret_cast<quint32*>(noise.bits()), noise.width() * noise.height());
    return SavePictureToStream(StretchGraphic(noise, {600, 600}), TGraphicClass::Jpeg).Bytes;
}

QByteArray PictureBlock(int fAlbum)
{
    const QByteArray jpeg = CoverPicture(fAlbum);
    // A FLAC picture body in order: type 3 for a front cover, the MIME type's length of 10 and its
    // text, then 20 zero bytes for five 4-byte fields (description length, width, height, colour
    // depth and palette size), and last the JPEG's length and bytes.
    const QByteArray body =
        ToBigEndian(3, 4) + ToBigEndian(10, 4) + "image/jpeg" + QByteArray(20, 0) + ToBigEndian(jpeg.size(), 4) + jpeg;
    return TMetaData{TFlacBlockType::Picture, body}.Stored(true);
}

/// The fields of a track, as the FLAC comments name them.
QList<std::pair<TEnumTags, QString>> TrackValues(int fTrack)
{
    // Track 30 falls in album 2 and becomes number 7 there, titled "3. Adagio – più mosso", of
    // work 30 / 4 = 7. The remainders let artists, genres and periods recur across albums, as
    // album % 7 gives seven periods in all.
    const int album = fTrack / TracksPerAlbum;
    return {{etTitle, QString("%1. Adagio – più mosso").arg(fTrack % 4 + 1)},
            {etTrackNumber, QString::number(fTrack % TracksPerAlbum + 1)},
            {etAlbum, QString("Symphony Recordings, Vol. %1").arg(album)},
            {etArtist, QString("Chloé Nováková, Ensemble %1").arg(album % 800)},
            {etAlbumArtists, QString("Orchestra %1\r\nJiří Maestro%2 [conductor]").arg(album % 300).arg(album % 700)},
            {etComposer, QString("Dvořák%1, Antonín").arg(char('A' + album % 16))},
            {etComposition, QString("Symphony No. %1 in G major, Op. %2").arg(fTrack / 4 % 97).arg(fTrack / 4 % 211)},
            {etGenre, QString("(02.%1) Orchestral>Symphony").arg(10 + album % 40)},
            {etEpoque, QString("(0%1) Period").arg(album % 7)},
            {etInstruments, QString("(01.%1) Strings>Viol").arg(10 + album % 30)},
            {etYear, QString::number(1950 + album % 70)}};
}

QByteArray CommentBlock(int fTrack)
{
    // A tag that TrackValues gives but this map lacks would be written with an empty name. The map
    // is const, so the lookups from the four writers insert nothing.
    static const QMap<TEnumTags, QString> names{{etTitle, "TITLE"},
                                                {etTrackNumber, "TRACKNUMBER"},
                                                {etAlbum, "ALBUM"},
                                                {etArtist, "ARTIST"},
                                                {etAlbumArtists, "ALBUMARTISTS"},
                                                {etComposer, "COMPOSER"},
                                                {etComposition, "COMPOSITION"},
                                                {etGenre, "GENRE"},
                                                {etEpoque, "EPOQUE"},
                                                {etInstruments, "INSTRUMENTS"},
                                                {etYear, "DATE"}};
    const auto values = TrackValues(fTrack);
    // Vorbis comments use little-endian lengths, unlike the picture block: an empty vendor text,
    // the number of comments, then each comment after its length.
    QByteArray body = ToLittleEndian(0, 4) + ToLittleEndian(values.size(), 4);
    for (const auto& [tag, value] : values) {
        // Encoded before it is measured, as the length counts bytes: "TITLE=1. Adagio – più mosso"
        // has 27 characters but 30 bytes.
        const QByteArray comment = (names[tag] + '=' + value).toUtf8();
        body += ToLittleEndian(comment.size(), 4) + comment;
    }
    return TMetaData{TFlacBlockType::VorbisComment, body}.Stored();
}

QByteArray FlacFile(int fTrack, const QByteArray& fPicture)
{
    static const QByteArray head = "fLaC" + TMetaData{TFlacBlockType::StreamInfo, QByteArray(34, '\1')}.Stored();
    return head + CommentBlock(fTrack) + fPicture + "\xFF\xF8";
}

/// Writes the albums of the collection on four threads, each album by a writer of its files.
void WriteAlbums(const QString& fRoot, int fTracks,
                 const std::function<void(int fAlbum, const QString& fFolder, int fFirst, int fEnd)>& fWriteAlbum)
{
    constexpr int writers = 4;
    const auto writeAlbums = [&](int fFirst) {
        // Each writer steps by four from its own first album, so writer 1 takes 1, 5, 9 and no two
        // write to the same folder. With 30 tracks, album 2 gets tracks 24 to 29.
        for (int album = fFirst; album * TracksPerAlbum < fTracks; album += writers) {
            const QString folder = fRoot + "/Album " + QString::number(album);
            QDir().mkpath(folder);
            fWriteAlbum(album, folder, album * TracksPerAlbum, std::min(fTracks, (album + 1) * TracksPerAlbum));
        }
    };
    // A future from std::async waits in its destructor, so the function returns once the writers
    // have ended; until then they use its parameters and writeAlbums.
    std::vector<std::future<void>> running;
    for (int writer = 0; writer < writers; ++writer)
        running.push_back(std::async(std::launch::async, writeAlbums, writer));
}

void WriteFile(const QString& fPath, const QByteArray& fBytes)
{
    QFile file(fPath);
    Require(file.open(QIODevice::WriteOnly) && file.write(fBytes) == fBytes.size(), "a file");
}

} // namespace

void MakeCollection(const QString& fRoot, int fTracks)
{
    WriteAlbums(fRoot, fTracks, [](int fAlbum, const QString& fFolder, int fFirst, int fEnd) {
        const QByteArray picture = PictureBlock(fAlbum);
        for (int track = fFirst; track < fEnd; ++track)
            WriteFile(fFolder + '/' + QString::number(track % TracksPerAlbum) + ".flac", FlacFile(track, picture));
    });
}

void MakeMixedCollection(const QString& fRoot, int fTracks)
{
    // Of every hundred albums, in an order that mixes them.
    static const std::pair<const char*, int> shares[] = {{"flac", 60}, {"mp3", 25}, {"m4a", 10},
                                                         {"wma", 2},   {"wav", 2},  {"aiff", 1}};
    QStringList formats;
    for (const auto& [extension, share] : shares)
        for (int album = 0; album < share; ++album)
            formats << extension;
    QRandomGenerator shuffle(7);
    // Swaps each slot with one at or before it; bounded leaves out its upper end, hence the + 1.
    for (qsizetype slot = formats.size() - 1; slot > 0; --slot)
        formats.swapItemsAt(slot, shuffle.bounded(int(slot) + 1));
    // Filled completely before the threads start, because operator[] inserts a missing key and
    // would then change a map that they share.
    QMap<QString, QByteArray> sound;
    for (const auto& [extension, share] : shares)
        sound[extension] = test::BlankAudio(extension, 0.5); // encoded once, before the writers share them

    WriteAlbums(fRoot, fTracks, [&](int fAlbum, const QString& fFolder, int fFirst, int fEnd) {
        const QString extension = formats[fAlbum % formats.size()];
        if (extension == u"flac") {
            const QByteArray picture = PictureBlock(fAlbum);
            for (int track = fFirst; track < fEnd; ++track)
                WriteFile(fFolder + '/' + QString::number(track % TracksPerAlbum) + ".flac", FlacFile(track, picture));
            return;
        }
        // The first file carries the cover; the others are copies of it with their own fields.
        QByteArray model;
        // An empty model marks the album's first file: it starts from the blank sound, and SetTags
        // gets the cover with true as its last argument. The bytes read back become the model, so
        // later files already hold the cover and it is encoded once for the album.
        for (int track = fFirst; track < fEnd; ++track) {
            const QString path = fFolder + '/' + QString::number(track % TracksPerAlbum) + '.' + extension;
            WriteFile(path, model.isEmpty() ? sound[extension] : model);
            TAudioDataWrite record = test::MakeRecord(TrackValues(track));
            if (model.isEmpty())
                record.CoverInMem = CoverPicture(fAlbum);
            Require(TAudioFile::SetTags(path, record, model.isEmpty()), "a tagged file");
            if (model.isEmpty()) {
                QFile written(path);
                Require(written.open(QIODevice::ReadOnly), "the tagged file");
                model = written.readAll();
            }
        }
    });
}

} // namespace quorlin::bench
