#include "tagio/bytes/UTaggedFile.h"

#include "platform/desktop/UReplacingFileClass.h"

#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace quorlin {

namespace {

thread_local QString WriteFailure;

} // namespace

void NoteWriteFailure(const QString& fReason)
{
    WriteFailure = fReason;
}

QString LastWriteFailure()
{
    return WriteFailure;
}

bool OpenExisting(QFile& fFile, QIODevice::OpenMode fMode)
{
    return QFileInfo(fFile.fileName()).isFile() && fFile.open(fMode | QIODevice::ExistingOnly);
}

QByteArray ReadAt(QIODevice& fStream, qint64 fOffset, qint64 fCount)
{
    // Asking a file for its size costs a system call, so only large counts are checked before memory is reserved.
    constexpr qint64 harmlessCount = 64 * 1024;
    if (fCount > harmlessCount)
        fCount = std::min(fCount, fStream.size() - fOffset);
    if (fCount <= 0 || (fStream.pos() != fOffset && !fStream.seek(fOffset)))
        return {};
    return fStream.read(fCount);
}

TOverwrite OverwriteWithinOnePage(QIODevice& fStream, qint64 fOffset, const QByteArray& fBytes)
{
    using enum TOverwrite;
    if (fOffset < 0 || fOffset + fBytes.size() > fStream.size())
        return Failed;
    const QByteArray old = ReadAt(fStream, fOffset, fBytes.size());
    if (old.size() != fBytes.size())
        return Failed;
    const auto differs = [&](qsizetype fIndex) { return old[fIndex] != fBytes[fIndex]; };
    qsizetype first = 0;
    while (first < fBytes.size() && !differs(first))
        ++first;
    if (first == fBytes.size())
        return Written;
    qsizetype last = fBytes.size() - 1;
    while (!differs(last))
        --last;

    auto* file = qobject_cast<QFileDevice*>(&fStream);
    if (!file) // memory
        return fStream.seek(fOffset) && fStream.write(fBytes) == fBytes.size() ? Written : Failed;
    static const qint64 pageSize = std::max(::sysconf(_SC_PAGESIZE), 512L);
    const qint64 begin = fOffset + first;
    const qint64 count = last - first + 1;
    if (begin / pageSize != (begin + count - 1) / pageSize)
        return TooWide;
    // A write in place is a write into the folder too, where a killed rewrite may have left its new file.
    RemoveStaleTemporaries(QFileInfo(file->fileName()).absolutePath());
    const auto failed = [](const QString& fReason) {
        NoteWriteFailure(fReason);
        return Failed;
    };
    if (!file->flush())
        return failed(file->errorString());
    ssize_t written = -1;
    do
        written = ::pwrite(file->handle(), fBytes.constData() + first, count, begin);
    while (written < 0 && errno == EINTR);
    if (written != count)
        return failed(qt_error_string(written < 0 ? errno : ENOSPC));
    // No flush to the disk for each file: it would not make the page any less whole, and it costs a batch of edits
    // a disk round trip a file.
    return Written;
}

} // namespace quorlin
