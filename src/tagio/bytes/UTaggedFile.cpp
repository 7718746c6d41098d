#include "tagio/bytes/UTaggedFile.h"

#include <QFileInfo>

namespace quorlin {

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

bool OverwriteAt(QIODevice& fStream, qint64 fOffset, const QByteArray& fBytes)
{
    if (fOffset + fBytes.size() > fStream.size() || !fStream.seek(fOffset) || fStream.write(fBytes) != fBytes.size())
        return false;
    auto* file = qobject_cast<QFileDevice*>(&fStream);
    return !file || file->flush();
}

} // namespace quorlin
