// Downloads. Only http and https are fetched; only a 2xx answer that arrives whole is a success; and a file is
// replaced only by a success.
#pragma once

#include "platform/desktop/UHttp.h"

#include <QImage>

namespace quorlin {

/// The charset that a Content-Type header names; "windows-1252" when it names none.
QString CharsetFromContentType(const QString& fContentType);
/// The body, decoded by the answer's charset.
QString ResponseText(const THttpResponse& fResponse);

/// The body as it came.
std::optional<QByteArray> HttpGetToStream(const QString& fUrl, std::chrono::milliseconds fTimeout = DefaultHttpTimeout);
std::optional<QString> HttpGetText(const QString& fAgent, const QString& fUrl,
                                   std::chrono::milliseconds fTimeout = DefaultHttpTimeout);
/// Creates the file's folder when it is missing. A body beyond fMaxBytes fails.
[[nodiscard]] bool DownloadUrlToFile(const QString& fFile, const QString& fUrl,
                                     std::chrono::milliseconds fTimeout = DefaultHttpTimeout,
                                     qsizetype fMaxBytes = std::numeric_limits<qsizetype>::max());
/// The same, telling how it ended; a file that cannot be written, or a body beyond fMaxBytes, is Failed.
THttpResponse::TOutcome DownloadUrlToFileOutcome(const QString& fFile, const QString& fUrl,
                                                 std::chrono::milliseconds fTimeout = DefaultHttpTimeout,
                                                 qsizetype fMaxBytes = std::numeric_limits<qsizetype>::max());

/// Stores the picture as a JPEG: a JPEG with its own bytes, any other kind converted.
[[nodiscard]] bool DownloadPictureAsJpeg(const QString& fUrl, const QString& fLocalFile);
/// The same, and gives the picture; a null one on failure.
QImage DownloadPictureInto(const QString& fUrl, const QString& fLocalFile);
/// For a picture that is only shown. It is decoded in memory, so an earlier one can never come back in its place.
QImage DownloadPictureViaCache(const QString& fUrl);

} // namespace quorlin
