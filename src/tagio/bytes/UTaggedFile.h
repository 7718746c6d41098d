// How both codecs reach into an audio file.
#pragma once

#include <QFile>

namespace quorlin {

/// Covers are most of a tag's bytes. With HeadsOnly their type and description are read but not the image, and the
/// tag cannot be saved.
enum class TPictureLoading { Whole, HeadsOnly };

/// How much of a picture is read for its head.
inline constexpr qint64 PictureHeadSize = 1024;

/// Never creates the file, and refuses pipes and devices, which could block.
[[nodiscard]] bool OpenExisting(QFile& fFile, QIODevice::OpenMode fMode);

/// Shorter than asked for at the end of the stream and after an error.
QByteArray ReadAt(QIODevice& fStream, qint64 fOffset, qint64 fCount);

/// Writes over bytes that exist already. The caller answers for it that they are tag or padding.
[[nodiscard]] bool OverwriteAt(QIODevice& fStream, qint64 fOffset, const QByteArray& fBytes);

} // namespace quorlin
