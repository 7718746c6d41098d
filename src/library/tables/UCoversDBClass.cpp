/*
 * Keeps pictures in the COVERS table under a text key and reads them back as streams.
 * StoreCoverOnce goes through CoverExist and Insert, so a picture that is already there is not
 * written again. The stock picture under NoCoverMD5 takes its own way in, from a file or, failing
 * that, drawn here. FillUpAlbumCompoNDX works on another table, IDS, which it refills from a
 * dataset.
 */
#include "library/tables/UCoversDBClass.h"

#include <QCryptographicHash>
#include <QPainter>

namespace quorlin {

namespace {

/// A plain disc, for when the picture file is gone.
TPictureStream BuiltInNoCover()
{
    constexpr int side = 128;
    const QColor background(0xDF, 0xE3, 0xE8);
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline: with a radius of 28.8 and a width of 38.4 it paints a
    // ring from 9.6 to 48 pixels, and the middle keeps the background.
    painter.setPen(QPen(background.darker(125), side * 0.3));
    painter.drawEllipse(QPointF(side / 2.0, side / 2.0), side * 0.225, side * 0.225);
    painter.end();
    return SavePictureToStream(picture, TGraphicClass::Png);
}

} // namespace

QString StreamMD5Hex(const QByteArray& fStream)
{
    return QString::fromLatin1(QCryptographicHash::hash(fStream, QCryptographicHash::Md5).toHex().toUpper());
}

bool TDBCovers::Insert(const QString& fMD5, const QString& fType, const QByteArray& fBytes)
{
    return !fBytes.isEmpty() &&
           oDBObj.EXECQuery("INSERT INTO COVERS (MD5, GT, COVER) VALUES (?, ?, ?)", {fMD5, fType, fBytes});
}

bool TDBCovers::CoverExist(const QString& fMD5) const
{
    return oDBObj.HasRows("SELECT 1 FROM COVERS WHERE MD5 = ?", {fMD5});
}

bool TDBCovers::StoreCoverOnce(const QString& fMD5, const TPictureStream& fPicture)
{
    // True means that the row is there, found or just added. The digest is taken as given, not
    // compared with the bytes, and NoCoverMD5 gives false, so this method leaves the stock row
    // alone.
    return fMD5 != NoCoverMD5 && (CoverExist(fMD5) || Insert(fMD5, fPicture.Extension(), fPicture.Bytes));
}

TPictureStream TDBCovers::SelectOne(const QString& fMD5) const
{
    if (!oDBObj.Connected())
        return {};
    const QByteArray bytes = oDBObj.SelectValue("SELECT COVER FROM COVERS WHERE MD5 = ?", {fMD5}).toByteArray();
    // The type is taken from the bytes, not from the GT column.
    return {GraphicClassOfContent(bytes), bytes, PictureStreamSize(bytes)};
}

std::unique_ptr<TDataset> TDBCovers::Select(std::optional<int> fFirst) const
{
    auto covers = oDBObj.CreateDataset();
    // Firebird wants the limit before the columns: 5 gives "SELECT FIRST 5 MD5, ...".
    const QString first = fFirst ? "FIRST " + QString::number(*fFirst) : QString();
    oDBObj.PrepareDataset(*covers, "SELECT " + first + " MD5, GT, COVER FROM COVERS", true);
    return covers;
}

bool TDBCovers::_InsertNoCoverPicture()
{
    TPictureStream picture = LoadPictureFileToStream(ProgramDataFolder(oDBObj.AppName) + "NoCover128.png");
    if (picture.IsEmpty())
        picture = BuiltInNoCover();
    return oDBObj.EXECQuery("UPDATE OR INSERT INTO COVERS (MD5, GT, COVER) VALUES (?, ?, ?)",
                            {NoCoverMD5, picture.Extension(), picture.Bytes});
}

bool TDBCovers::FillUpAlbumCompoNDX(const TDataset& fDataset)
{
    TTransaction transaction = oDBObj.Transaction();
    // The commit comes only after the emptying and each insert have succeeded. UPDATE OR INSERT
    // matches on the primary key, so a key that the dataset repeats is no failure.
    bool complete = oDBObj.EmptyTable("IDS");
    TStatement insert = oDBObj.CreateQuery("UPDATE OR INSERT INTO IDS (NDX) VALUES (?)");
    for (int row = 0; complete && fDataset.HasRow(row); ++row)
        complete = insert.Execute({fDataset.ValueAt(row, 0).toInt()});
    return complete && transaction.Commit();
}

} // namespace quorlin
