// Private to this folder: what stands between Qt and TagLib.
#pragma once

#include "platform/tags/UAudioAnalysis.h"

#include <QFile>
#include <QStringList>

#include <optional>

#include <taglib/audioproperties.h>
#include <taglib/tiostream.h>
#include <taglib/tstringlist.h>

namespace quorlin {

/// TagLib's own file stream ignores failed writes, so a full disk would pass for a save. The readers ask for many
/// small pieces, such as the heads of atoms and chunks: those are served from a window of the file that is read ahead
/// in one call, until something is written.
class TCheckedStream : public TagLib::IOStream
{
public:
    TCheckedStream(const QString& fPath, QIODevice::OpenMode fMode);

    /// Empty as long as everything has succeeded.
    const QString& Error() const { return oError; }
    /// Hides the bytes before this position from the reader.
    void StartAt(qint64 fPosition);
    QByteArray ReadAt(qint64 fPosition, qint64 fCount);
    void WriteAt(qint64 fPosition, const QByteArray& fBytes);

    TagLib::FileName name() const override { return ""; }
    TagLib::ByteVector readBlock(unsigned long fLength) override;
    void writeBlock(const TagLib::ByteVector& fData) override;
    void insert(const TagLib::ByteVector& fData, unsigned long fStart, unsigned long fReplace) override;
    void removeBlock(unsigned long fStart, unsigned long fLength) override { insert({}, fStart, fLength); }
    bool readOnly() const override { return !oFile.isWritable(); }
    bool isOpen() const override { return oFile.isOpen(); }
    void seek(long fOffset, Position fFrom) override;
    long tell() const override { return oPosition; }
    long length() override { return oLength; }
    void truncate(long fLength) override;

private:
    /// Two pages: the heads of a container's pieces mostly lie together.
    static constexpr qint64 ReadAhead = 8192;

    void Check(bool fSucceeded);
    void MoveTail(qint64 fFrom, qint64 fTo);
    /// Of the visible bytes; the count that the system gave, without a check.
    qint64 ReadInto(char* fTarget, qint64 fPosition, qint64 fCount);
    /// A small piece through the window, checked; shorter where the file gave less. Valid until the next read.
    std::optional<QByteArrayView> ReadThroughWindow(qint64 fPosition, qint64 fCount);

    QFile oFile;
    QByteArray oWindow;
    qint64 oWindowStart = 0; // in the file, with the hidden bytes
    QString oError;
    qint64 oStart = 0;
    qint64 oLength = 0;
    qint64 oPosition = 0;
};

QString ToQt(const TagLib::String& fText);
QStringList ToQt(const TagLib::StringList& fTexts);
QByteArray ToQt(const TagLib::ByteVector& fBytes);
TagLib::String ToTagLib(const QString& fText);
TagLib::StringList ToTagLib(const QStringList& fTexts);
TagLib::ByteVector ToTagLib(const QByteArray& fBytes);

/// What all formats have; of unknown content when TagLib found no audio.
TAudioProperties CommonProperties(TAudioContent fContent, const TagLib::AudioProperties* fProperties);

} // namespace quorlin
