#include "platform/tags/UTagLibSupport.h"

#include <QFileInfo>

#include <unistd.h>

namespace quorlin {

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

void TCheckedStream::Check(bool fSucceeded)
{
    if (!fSucceeded && oError.isEmpty())
        oError = qt_error_string(errno != 0 ? errno : EIO);
}

void TCheckedStream::StartAt(qint64 fPosition)
{
    const qint64 hidden = std::min(fPosition, oLength);
    oStart += hidden;
    oLength -= hidden;
}

QByteArray TCheckedStream::ReadAt(qint64 fPosition, qint64 fCount)
{
    if (fPosition < 0 || fPosition >= oLength || fCount <= 0)
        return {};
    QByteArray bytes(std::min(fCount, oLength - fPosition), Qt::Uninitialized);
    errno = 0;
    const ssize_t count = pread(oFile.handle(), bytes.data(), bytes.size(), oStart + fPosition);
    Check(count == bytes.size());
    bytes.truncate(std::max<ssize_t>(count, 0));
    return bytes;
}

void TCheckedStream::WriteAt(qint64 fPosition, const QByteArray& fBytes)
{
    Check(oFile.seek(oStart + fPosition) && oFile.write(fBytes) == fBytes.size());
    oLength = std::max(oLength, fPosition + fBytes.size());
}

TagLib::ByteVector TCheckedStream::readBlock(unsigned long fLength)
{
    const QByteArray bytes = ReadAt(oPosition, static_cast<qint64>(std::min<unsigned long>(fLength, oLength)));
    oPosition += bytes.size();
    return ToTagLib(bytes);
}

void TCheckedStream::writeBlock(const TagLib::ByteVector& fData)
{
    WriteAt(oPosition, ToQt(fData));
    oPosition += fData.size();
}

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
    const qint64 size = oLength - fFrom;
    for (qint64 moved = 0; moved < size && oError.isEmpty(); moved += blockSize) {
        const qint64 count = std::min(blockSize, size - moved);
        const qint64 offset = fTo < fFrom ? moved : size - moved - count; // never over what is still to move
        WriteAt(fTo + offset, ReadAt(fFrom + offset, count));
    }
    truncate(fTo + size);
}

void TCheckedStream::seek(long fOffset, Position fFrom)
{
    const qint64 position = fOffset + (fFrom == Beginning ? 0 : fFrom == Current ? oPosition : oLength);
    if (position >= 0)
        oPosition = position;
}

void TCheckedStream::truncate(long fLength)
{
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
