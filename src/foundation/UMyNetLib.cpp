/*
 * Fetches web content into memory, as text, to a file or as a picture, on top of HttpFetch. Text
 * is decoded by the charset of the answer's header. Files are written piece by piece to a
 * TReplacingFile, which is committed after a complete success, and pictures must decode before
 * they are stored.
 */
#include "foundation/UMyNetLib.h"

#include "foundation/UMyGraphics.h"
#include "foundation/UMyText.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace quorlin {

namespace {

const QString DefaultCharset = QStringLiteral("windows-1252");

bool CreateFolderOf(const QString& fFile)
{
    // A folder that already exists counts as success too.
    return QDir().mkpath(QFileInfo(fFile).path());
}

} // namespace

QString CharsetFromContentType(const QString& fContentType)
{
    QString charset;
    for (const QString& part : SplitToStrings(fContentType, ";", true, false)) {
        // Quotes around the name are dropped, and if several parts name a charset the last one
        // wins.
        if (part.contains("charset=", Qt::CaseInsensitive))
            charset = SplitAtFirst(part, "=", true).Right.remove('"');
    }
    return charset.isEmpty() ? DefaultCharset : charset;
}

QString ResponseText(const THttpResponse& fResponse)
{
    const QString charset = CharsetFromContentType(fResponse.ContentType);
    if (charset.compare(DefaultCharset, Qt::CaseInsensitive) == 0)
        return DecodeWindows1252(fResponse.Body);
    QStringDecoder decoder(charset.toLatin1().constData());
    // The decoder is invalid for a charset name that Qt does not know; DecodeText then takes the
    // body, so the text is not lost.
    return decoder.isValid() ? QString(decoder.decode(fResponse.Body)) : DecodeText(fResponse.Body);
}

std::optional<QByteArray> HttpGetToStream(const QString& fUrl, std::chrono::milliseconds fTimeout)
{
    const THttpResponse response = HttpFetch({.Url = fUrl, .Timeout = fTimeout});
    return response.Ok() ? std::optional(response.Body) : std::nullopt;
}

std::optional<QString> HttpGetText(const QString& fAgent, const QString& fUrl, std::chrono::milliseconds fTimeout)
{
    const THttpResponse response = HttpFetch({.Url = fUrl, .Agent = fAgent, .Timeout = fTimeout});
    return response.Ok() ? std::optional(ResponseText(response)) : std::nullopt;
}

THttpResponse::TOutcome DownloadUrlToFileOutcome(const QString& fFile, const QString& fUrl,
                                                 std::chrono::milliseconds fTimeout, qsizetype fMaxBytes)
{
    using enum THttpResponse::TOutcome;
    // Checked before the folder is made, so a bad address leaves no trace on the disk.
    if (!IsWebAddress(fUrl))
        return BadAddress;
    if (!CreateFolderOf(fFile))
        return Failed;
    TReplacingFile target(fFile);
    if (!target.Ok())
        return Failed;
    qsizetype written = 0;
    const auto write = [&](const QByteArray& fPiece) {
        // The count runs over all pieces and is tested before writing. With a limit of 100, pieces
        // of 60 and 50 bytes bring it to 110, and the second is refused unwritten.
        written += fPiece.size();
        return written <= fMaxBytes && target.Write(fPiece);
    };
    const THttpResponse::TOutcome outcome = HttpFetch({.Url = fUrl, .Timeout = fTimeout, .CB_Body = write}).Outcome;
    // Commit is reached only after Success, and its failure turns the outcome into Failed. Any
    // other outcome is passed on as it is.
    return outcome != Success || target.Commit() ? outcome : Failed;
}

bool DownloadUrlToFile(const QString& fFile, const QString& fUrl, std::chrono::milliseconds fTimeout,
                       qsizetype fMaxBytes)
{
    return DownloadUrlToFileOutcome(fFile, fUrl, fTimeout, fMaxBytes) == THttpResponse::TOutcome::Success;
}

bool DownloadPictureAsJpeg(const QString& fUrl, const QString& fLocalFile)
{
    return !DownloadPictureInto(fUrl, fLocalFile).isNull();
}

QImage DownloadPictureInto(const QString& fUrl, const QString& fLocalFile)
{
    const QByteArray bytes = HttpGetToStream(fUrl).value_or(QByteArray());
    const QImage picture = LoadOutsidePicture(bytes);
    if (picture.isNull())
        return {};
    // The content decides, not the address or the header. A JPEG keeps its own bytes, since
    // encoding it again would cost quality.
    const bool isJpeg = GraphicClassOfContent(bytes) == TGraphicClass::Jpeg;
    const QByteArray jpeg = isJpeg ? bytes : SavePictureToStream(picture, TGraphicClass::Jpeg).Bytes;
    // The folder and file are touched only once there are bytes to store. A failed write gives a
    // null picture, although the download itself worked.
    return !jpeg.isEmpty() && CreateFolderOf(fLocalFile) && WriteWholeFile(fLocalFile, jpeg) ? picture : QImage();
}

QImage DownloadPictureViaCache(const QString& fUrl)
{
    return LoadOutsidePicture(HttpGetToStream(fUrl).value_or(QByteArray()));
}

} // namespace quorlin
