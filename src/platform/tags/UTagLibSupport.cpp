/*
 * Gives TagLib a file stream that remembers its first failure, and converts texts and bytes
 * between Qt and TagLib. ReadAt and TagLib's readBlock share one read-ahead window; writing and
 * truncating drop that window and keep the length up to date. TagLib's calls have no way to report
 * an error, so whoever uses the stream must look at Error() once the work is done. Positions count
 * from oStart, which StartAt moves forward to hide leading bytes.
 */
#include "platform/tags/UTagLibSupport.h"

#include <QFileInfo>

#include <unistd.h>

namespace quorlin {

// Unbuffered, because reads go to the file handle past QFile and would miss bytes still waiting in
// its buffer. ExistingOnly keeps a writable open from creating the file.
TCheckedStream::TCheckedStream(const QString& fPath, QIODevice::OpenMode fMode) : oFile(fPath)
{
    // Opening a pipe would block.
    if (!QFileInfo(fPath).isFile())
        oError = qt_error_string(ENOENT);
    else if (!oFile.open(fMode | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        oError = oFile.errorString();
    else
        oLength = oFile.size();
}

// Later failures often follow from the first, so only that one is kept. A read that merely comes
// up short sets no errno and is reported as EIO.
void TCheckedStream::Check(bool fSucceeded)
{
    if (!fSucceeded && oError.isEmpty())
        oError = qt_error_string(errno != 0 ? errno : EIO);
}

// Calls add up, and hiding more than there is leaves an empty stream. The window is kept by its
// place in the whole file, so it stays valid.
void TCheckedStream::StartAt(qint64 fPosition)
{
    const qint64 hidden = std::min(fPosition, oLength);
    oStart += hidden;
    oLength -= hidden;
}

// A failure returns 0 and is left for the caller to notice by the count. Clearing errno first
// keeps Check from reporting an older error.
qint64 TCheckedStream::ReadInto(char* fTarget, qint64 fPosition, qint64 fCount)
{
    errno = 0;
    ssize_t count = -1;
    do
        count = pread(oFile.handle(), fTarget, static_cast<size_t>(fCount), oStart + fPosition);
    while (count < 0 && errno == EINTR);
    return std::max<qint64>(count, 0);
}

// The caller must have clipped the range to the stream. None means that the piece is too big for
// the window and is to be read directly. The view is good only until the window is refilled or
// dropped.
std::optional<QByteArrayView> TCheckedStream::ReadThroughWindow(qint64 fPosition, qint64 fCount)
{
    if (fCount > ReadAhead)
        return std::nullopt;
    const qint64 at = oStart + fPosition;
    // With bytes 1000 to 1499 in the window, 20 bytes at 1490 would end at 1510, so the window is
    // refilled from 1490.
    if (at < oWindowStart || at + fCount > oWindowStart + oWindow.size()) {
        oWindow.resize(std::min(ReadAhead, oLength - fPosition));
        // Cut to what really arrived, so that bytes never read are not handed out.
        oWindow.truncate(ReadInto(oWindow.data(), fPosition, oWindow.size()));
        oWindowStart = at;
    }
    const qint64 inWindow = std::min(fCount, oWindowStart + oWindow.size() - at);
    Check(inWindow == fCount);
    return QByteArrayView(oWindow).sliced(at - oWindowStart, std::max<qint64>(inWindow, 0));
}

// A range past the end is clipped without an error: in a stream of 100 bytes, 16 at position 95
// give 5. Only bytes that should be there and do not arrive count as a failure.
QByteArray TCheckedStream::ReadAt(qint64 fPosition, qint64 fCount)
{
    if (fPosition < 0 || fPosition >= oLength || fCount <= 0)
        return {};
    const qint64 count = std::min(fCount, oLength - fPosition);
    if (const std::optional<QByteArrayView> piece = ReadThroughWindow(fPosition, count))
        return piece->toByteArray();
    QByteArray bytes(count, Qt::Uninitialized);
    bytes.truncate(ReadInto(bytes.data(), fPosition, count));
    Check(bytes.size() == count);
    return bytes;
}

void TCheckedStream::WriteAt(qint64 fPosition, const QByteArray& fBytes)
{
    // The window may hold the bytes that are about to be replaced.
    oWindow.clear();
    Check(oFile.seek(oStart + fPosition) && oFile.write(fBytes) == fBytes.size());
    oLength = std::max(oLength, fPosition + fBytes.size());
}

TagLib::ByteVector TCheckedStream::readBlock(unsigned long fLength)
{
    // Straight into TagLib's bytes, without a copy of Qt's between.
    const qint64 count = std::min(static_cast<qint64>(std::min<unsigned long>(fLength, oLength)), oLength - oPosition);
    // A seek may go past the end: at position 120 of 100 the count is -20, and nothing is read.
    if (oPosition < 0 || count <= 0)
        return {};
    TagLib::ByteVector bytes;
    if (const std::optional<QByteArrayView> piece = ReadThroughWindow(oPosition, count)) {
        bytes.setData(piece->data(), static_cast<unsigned>(piece->size()));
    } else {
        bytes.resize(static_cast<unsigned>(count));
        const qint64 read = ReadInto(bytes.data(), oPosition, count);
        Check(read == count);
        bytes.resize(static_cast<unsigned>(read));
    }
    oPosition += bytes.size();
    return bytes;
}

void TCheckedStream::writeBlock(const TagLib::ByteVector& fData)
{
    WriteAt(oPosition, ToQt(fData));
    oPosition += fData.size();
}

// The tail moves first, or the new bytes would overwrite it. Replacing 4 bytes at 10 with 10
// others moves the tail from 14 to 20, then fills 10 to 19.
void TCheckedStream::insert(const TagLib::ByteVector& fData, unsigned long fStart, unsigned long fReplace)
{
    oPosition = static_cast<qint64>(fStart);
    MoveTail(std::min(oPosition + static_cast<qint64>(fReplace), oLength), oPosition + fData.size());
    writeBlock(fData);
}

void TCheckedStream::MoveTail(qint64 fFrom, qint64 fTo)
{
    constexpr qint64 blockSize = 1 << 20;
    if (fFrom == fTo)
        return;
    // Taken before the loop, because writing further back makes oLength grow.
    const qint64 size = oLength - fFrom;
    for (qint64 moved = 0; moved < size && oError.isEmpty(); moved += blockSize) {
        const qint64 count = std::min(blockSize, size - moved);
        const qint64 offset = fTo < fFrom ? moved : size - moved - count; // never over what is still to move
        WriteAt(fTo + offset, ReadAt(fFrom + offset, count));
    }
    // After a move towards the front, this cuts off the old end: 100 bytes with the tail moved
    // from 14 to 10 leave 96.
    truncate(fTo + size);
}

void TCheckedStream::seek(long fOffset, Position fFrom)
{
    const qint64 position = fOffset + (fFrom == Beginning ? 0 : fFrom == Current ? oPosition : oLength);
    // A target before the start is ignored, and the position stays where it was.
    if (position >= 0)
        oPosition = position;
}

void TCheckedStream::truncate(long fLength)
{
    oWindow.clear();
    Check(oFile.resize(oStart + fLength));
    oLength = fLength;
}

QString ToQt(const TagLib::String& fText)
{
    return QString::fromStdString(fText.to8Bit(true));
}

QStringList ToQt(const TagLib::StringList& fTexts)
{
    QStringList texts;
    for (const TagLib::String& text : fTexts)
        texts.append(ToQt(text));
    return texts;
}

QByteArray ToQt(const TagLib::ByteVector& fBytes)
{
    return {fBytes.data(), fBytes.size()};
}

// The encoding must be named, since TagLib takes a plain std::string for Latin-1.
TagLib::String ToTagLib(const QString& fText)
{
    return {fText.toStdString(), TagLib::String::UTF8};
}

TagLib::StringList ToTagLib(const QStringList& fTexts)
{
    TagLib::StringList texts;
    for (const QString& text : fTexts)
        texts.append(ToTagLib(text));
    return texts;
}

TagLib::ByteVector ToTagLib(const QByteArray& fBytes)
{
    return {fBytes.constData(), static_cast<unsigned>(fBytes.size())};
}

// Without properties or channels the result stays at its defaults, with Unknown as content. Bit
// depth and version are left for the format to fill in.
TAudioProperties CommonProperties(TAudioContent fContent, const TagLib::AudioProperties* fProperties)
{
    if (!fProperties || fProperties->channels() <= 0)
        return {};
    return {.Content = fContent,
            .Duration = fProperties->lengthInMilliseconds() / 1000.0,
            .BitRate = fProperties->bitrate(),
            .SampleRate = fProperties->sampleRate(),
            .Channels = fProperties->channels()};
}

} // namespace quorlin
