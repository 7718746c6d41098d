#include "tagio/bytes/UTaggedFile.h"

#include "platform/desktop/UReplacingFileClass.h"

#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <typeinfo>
#include <unistd.h>

namespace quorlin {

namespace {

thread_local QString WriteFailure;

/// The window of the last file closed on this thread, whose memory serves the next one: a batch opens one file after
/// the other, and memory of a window's size is costly to take and give back each time.
thread_local QByteArray SpareWindow;
constexpr qint64 LargestSpareWindow = 64 * 1024;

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

namespace {

/// The file class is final, so its type alone tells it, without a walk through the classes of the stream.
TTagFile* AsTagFile(QIODevice& fStream)
{
    return typeid(fStream) == typeid(TTagFile) ? static_cast<TTagFile*>(&fStream) : nullptr;
}

/// In milliseconds, as QFileInfo gives them.
qint64 MillisecondsOf(const statx_timestamp& fTime)
{
    return fTime.tv_sec * 1000 + fTime.tv_nsec / 1'000'000;
}

/// In local time, as QFileInfo gives them. The times of the files of a batch repeat one another, those of a file too,
/// and each conversion asks after the time zone: the last few are kept.
QDateTime LocalTimeOf(qint64 fMilliseconds)
{
    struct TConverted
    {
        qint64 Milliseconds = 0;
        QDateTime Time;
    };
    thread_local std::array<TConverted, 4> recent;
    thread_local size_t next = 0;
    for (const TConverted& converted : recent) {
        if (converted.Milliseconds == fMilliseconds && converted.Time.isValid())
            return converted.Time;
    }
    TConverted& converted = recent[next++ % recent.size()];
    converted = {fMilliseconds, QDateTime::fromMSecsSinceEpoch(fMilliseconds, Qt::LocalTime)};
    return converted.Time;
}

} // namespace

TTagFile::~TTagFile()
{
    TTagFile::close();
}

namespace {

bool LookAt(const QByteArray& fPath, struct statx& fLook)
{
    return ::statx(AT_FDCWD, fPath.constData(), AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_BTIME, &fLook) == 0;
}

std::pair<quint64, quint64> DeviceAndInode(const struct statx& fLook)
{
    return {quint64(fLook.stx_dev_major) << 32 | fLook.stx_dev_minor, fLook.stx_ino};
}

} // namespace

void TTagFile::TakeLook(const struct statx& fLook)
{
    const bool born = (fLook.stx_mask & STATX_BTIME) && (fLook.stx_btime.tv_sec != 0 || fLook.stx_btime.tv_nsec != 0);
    oSize = static_cast<qint64>(fLook.stx_size);
    oTimes = {.Modified = MillisecondsOf(fLook.stx_mtime),
              .Accessed = MillisecondsOf(fLook.stx_atime),
              .Born = born ? std::optional(MillisecondsOf(fLook.stx_btime)) : std::nullopt};
    oFacts.reset();
    oDeviceAndInode = DeviceAndInode(fLook);
}

const TFileFacts& TTagFile::Facts() const
{
    if (!oFacts) {
        oFacts = TFileFacts{.Size = oSize,
                            .Modified = LocalTimeOf(oTimes.Modified),
                            .Accessed = LocalTimeOf(oTimes.Accessed),
                            .Born = oTimes.Born ? LocalTimeOf(*oTimes.Born) : QDateTime()};
    }
    return *oFacts;
}

bool TTagFile::OpenExisting(OpenMode fMode)
{
    close();
    const QByteArray path = QFile::encodeName(oPath);
    struct statx look
    {
    };
    // Looked at before it is opened, for opening a pipe or a device could block or have effects of its own.
    if (!LookAt(path, look)) {
        setErrorString(qt_error_string(errno));
        return false;
    }
    if (!S_ISREG(look.stx_mode))
        return false;
    const int flags = (fMode & WriteOnly ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK;
    do
        oHandle = ::open(path.constData(), flags);
    while (oHandle < 0 && errno == EINTR);
    if (oHandle < 0) {
        setErrorString(qt_error_string(errno));
        return false;
    }
    TakeLook(look);
    oHadReadError = false;
    if (oWindow.capacity() == 0)
        oWindow.swap(SpareWindow);
    oWindow.resize(0);
    return QIODevice::open((fMode & ReadWrite) | Unbuffered);
}

bool TTagFile::LookAgain()
{
    // An inode that is held open keeps its number, so the same number on the same device is the same file.
    struct statx look
    {
    };
    if (oHandle < 0 || !LookAt(QFile::encodeName(oPath), look) || DeviceAndInode(look) != oDeviceAndInode)
        return false;
    TakeLook(look);
    oWindow.resize(0); // its memory serves the reading again
    return true;
}

void TTagFile::close()
{
    if (oHandle >= 0)
        ::close(oHandle);
    oHandle = -1;
    if (oWindow.capacity() > SpareWindow.capacity() && oWindow.capacity() <= LargestSpareWindow) {
        oWindow.resize(0);
        oWindow.swap(SpareWindow);
    }
    oWindow.clear();
    if (isOpen())
        QIODevice::close();
}

qint64 TTagFile::readData(char* fData, qint64 fMaxSize)
{
    qint64 done = 0;
    while (done < fMaxSize) {
        const qint64 at = pos() + done;
        const qint64 inWindow = at - oWindowStart;
        if (inWindow >= 0 && inWindow < oWindow.size()) {
            const qint64 count = std::min(fMaxSize - done, oWindow.size() - inWindow);
            std::memcpy(fData + done, oWindow.constData() + inWindow, static_cast<size_t>(count));
            done += count;
            continue;
        }
        // A large piece, as the audio that a rewrite copies, goes straight to the caller.
        const bool direct = fMaxSize - done > 4 * ReadAhead;
        // A window ends where a page of the file does, half a read-ahead on at least: the system copies whole pages
        // of its cache, and the first blocks of a file mostly lie in its first page.
        constexpr qint64 page = 4096;
        const qint64 windowEnd = (at + ReadAhead / 2 + page - 1) / page * page;
        const qint64 wanted =
            std::min(direct ? fMaxSize - done : std::max(fMaxSize - done, windowEnd - at), oSize - at);
        if (wanted <= 0)
            break;
        if (!direct)
            oWindow.resize(wanted);
        char* target = direct ? fData + done : oWindow.data();
        ssize_t got = -1;
        do
            got = ::pread(oHandle, target, static_cast<size_t>(wanted), at);
        while (got < 0 && errno == EINTR);
        if (direct && got > 0) {
            done += got;
            continue;
        }
        oWindowStart = at;
        oWindow.resize(std::max<ssize_t>(got, 0));
        if (got < 0) {
            oHadReadError = true;
            setErrorString(qt_error_string(errno));
            return done > 0 ? done : -1;
        }
        if (got == 0)
            break;
    }
    return done;
}

qint64 TTagFile::writeData(const char* fData, qint64 fSize)
{
    return Overwrite(pos(), QByteArrayView(fData, fSize)) ? fSize : -1;
}

bool TTagFile::Overwrite(qint64 fOffset, QByteArrayView fBytes)
{
    oWindow.resize(0);
    ssize_t written = -1;
    do
        written = ::pwrite(oHandle, fBytes.data(), static_cast<size_t>(fBytes.size()), fOffset);
    while (written < 0 && errno == EINTR);
    if (written == fBytes.size()) {
        oSize = std::max(oSize, fOffset + fBytes.size());
        if (oFacts)
            oFacts->Size = oSize;
        return true;
    }
    setErrorString(qt_error_string(written < 0 ? errno : ENOSPC));
    return false;
}

bool TTagFile::Holds(qint64 fOffset, QByteArrayView fBytes)
{
    if (fOffset < 0 || fOffset + fBytes.size() > oSize)
        return false;
    const auto inWindow = [&] {
        const qint64 at = fOffset - oWindowStart;
        return at >= 0 && at + fBytes.size() <= oWindow.size();
    };
    // A read of their first byte brings them into the window, with what follows them.
    char first = 0;
    if (!inWindow() && !(fBytes.size() <= ReadAhead && seek(fOffset) && read(&first, 1) == 1 && inWindow()))
        return ReadAt(*this, fOffset, fBytes.size()) == fBytes;
    return fBytes.isEmpty() || std::memcmp(oWindow.constData() + (fOffset - oWindowStart), fBytes.data(),
                                           static_cast<size_t>(fBytes.size())) == 0;
}

bool HoldsAt(QIODevice& fStream, qint64 fOffset, QByteArrayView fBytes)
{
    if (TTagFile* file = AsTagFile(fStream))
        return file->Holds(fOffset, fBytes);
    return ReadAt(fStream, fOffset, fBytes.size()) == fBytes;
}

std::optional<QByteArrayView> TTagFile::ViewInWindow(qint64 fOffset, qint64 fCount) const
{
    const qint64 at = fOffset - oWindowStart;
    if (fCount <= 0 || at < 0 || fCount > oWindow.size() - at)
        return std::nullopt;
    return QByteArrayView(oWindow.constData() + at, fCount);
}

std::optional<QByteArray> TTagFile::PieceInWindow(qint64 fOffset, qint64 fCount)
{
    const qint64 at = fOffset - oWindowStart;
    if (fCount <= 0 || at < 0 || fCount > oWindow.size() - at || !seek(fOffset + fCount))
        return std::nullopt;
    return QByteArray(oWindow.constData() + at, fCount);
}

QByteArray ReadAt(QIODevice& fStream, qint64 fOffset, qint64 fCount)
{
    // The codecs ask for many small pieces, which mostly lie in the window: they are copied from it at once.
    if (TTagFile* file = AsTagFile(fStream)) {
        if (std::optional<QByteArray> piece = file->PieceInWindow(fOffset, fCount))
            return *std::move(piece);
    }
    // Asking a file for its size costs a system call, so only large counts are checked before memory is reserved.
    constexpr qint64 harmlessCount = 64 * 1024;
    if (fCount > harmlessCount)
        fCount = std::min(fCount, fStream.size() - fOffset);
    if (fCount <= 0 || (fStream.pos() != fOffset && !fStream.seek(fOffset)))
        return {};
    return fStream.read(fCount);
}

namespace {

/// The folder is swept once for each process, and a batch writes the files of one folder after the other: only a
/// folder other than the last one is asked after.
void SweepFolderOf(const QString& fPath)
{
    thread_local QString lastFolder;
    const qsizetype slash = fPath.lastIndexOf('/');
    const QStringView folder = QStringView(fPath).first(std::max<qsizetype>(slash, 0));
    if (fPath.startsWith('/') && slash > 0) {
        if (folder == lastFolder)
            return;
        lastFolder = folder.toString();
        RemoveStaleTemporaries(lastFolder);
        return;
    }
    RemoveStaleTemporaries(QFileInfo(fPath).absolutePath());
}

} // namespace

TOverwrite OverwriteWithinOnePage(QIODevice& fStream, qint64 fOffset, const QByteArray& fBytes)
{
    using enum TOverwrite;
    if (fOffset < 0 || fOffset + fBytes.size() > fStream.size())
        return Failed;
    // What the file holds there now, mostly still in the window of the reading that planned the edit.
    TTagFile* tagFile = AsTagFile(fStream);
    const std::optional<QByteArrayView> inWindow =
        tagFile ? tagFile->ViewInWindow(fOffset, fBytes.size()) : std::nullopt;
    const QByteArray read = inWindow ? QByteArray() : ReadAt(fStream, fOffset, fBytes.size());
    const QByteArrayView old = inWindow ? *inWindow : QByteArrayView(read);
    if (old.size() != fBytes.size())
        return Failed;
    // Most of the bytes are the same, padding above all: they are passed over in pieces, from large ones down to
    // single bytes, first from the beginning and then from the end.
    constexpr qsizetype pieces[] = {512, 64, 8, 1};
    const auto differ = [&](qsizetype fIndex, qsizetype fCount) {
        return std::memcmp(old.constData() + fIndex, fBytes.constData() + fIndex, static_cast<size_t>(fCount)) != 0;
    };
    qsizetype first = 0;
    for (const qsizetype piece : pieces) {
        while (first + piece <= fBytes.size() && !differ(first, piece))
            first += piece;
    }
    if (first == fBytes.size())
        return Written;
    // The bytes from first to the end differ somewhere, so the last one that differs is found among them.
    qsizetype end = fBytes.size();
    for (const qsizetype piece : pieces) {
        while (end - piece > first && !differ(end - piece, piece))
            end -= piece;
    }
    const qsizetype last = end - 1;

    auto* file = qobject_cast<QFileDevice*>(&fStream);
    if (!file && !tagFile) // memory
        return fStream.seek(fOffset) && fStream.write(fBytes) == fBytes.size() ? Written : Failed;
    static const qint64 pageSize = std::max(::sysconf(_SC_PAGESIZE), 512L);
    const qint64 begin = fOffset + first;
    const qint64 count = last - first + 1;
    if (begin / pageSize != (begin + count - 1) / pageSize)
        return TooWide;
    // A write in place is a write into the folder too, where a killed rewrite may have left its new file.
    SweepFolderOf(file ? file->fileName() : tagFile->FileName());
    const auto failed = [](const QString& fReason) {
        NoteWriteFailure(fReason);
        return Failed;
    };
    if (tagFile)
        return tagFile->Overwrite(begin, QByteArrayView(fBytes).sliced(first, count)) ? Written
                                                                                      : failed(tagFile->errorString());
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
