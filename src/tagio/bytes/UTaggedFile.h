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

/// The codecs answer with result codes; this keeps the system's reason for the last failed write of a tag on this
/// thread ("No space left on device"), for their messages. A save begins by clearing it.
void NoteWriteFailure(const QString& fReason);
QString LastWriteFailure();
/// For a message: the reason on a line of its own, where there is one.
inline QString WithReason(const QString& fReason)
{
    return fReason.isEmpty() ? QString() : '\n' + fReason;
}

enum class TOverwrite { Written, TooWide, Failed };

/// Writes over bytes that exist already; the caller answers for it that they are tag or padding. Only the bytes that
/// differ are written, in one call, and only when they all lie in one page of the file: the system copies a write into
/// a file page by page, and a killed process stops only between pages, so the file holds either the old bytes or the
/// new ones and never a mixture. Otherwise nothing is written and the answer is TooWide, for the caller to rewrite the
/// file whole. The system writes the page back to the disk later, as a whole: a power cut before that leaves the old
/// tag, and one during it may still tear the page on a disk whose sectors are smaller than a page. A network or FUSE
/// file system may make no such promise at all.
[[nodiscard]] TOverwrite OverwriteWithinOnePage(QIODevice& fStream, qint64 fOffset, const QByteArray& fBytes);

} // namespace quorlin
