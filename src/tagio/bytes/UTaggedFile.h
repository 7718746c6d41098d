// How both codecs reach into an audio file.
#pragma once

#include <QDateTime>
#include <QFile>

#include <optional>

struct statx;

namespace quorlin {

/// Covers are most of a tag's bytes. With HeadsOnly their type and description are read but not the image, and the
/// tag cannot be saved.
enum class TPictureLoading { Whole, HeadsOnly };

/// How much of a picture is read for its head.
inline constexpr qint64 PictureHeadSize = 1024;

/// Never creates the file, and refuses pipes and devices, which could block.
[[nodiscard]] bool OpenExisting(QFile& fFile, QIODevice::OpenMode fMode);

/// What QFileInfo tells of a file, from one look at it.
struct TFileFacts
{
    qint64 Size = 0;
    QDateTime Modified;
    QDateTime Accessed;
    /// Invalid where the file system keeps no birth time.
    QDateTime Born;
};

/// A file opened for its tags. The codecs ask for many small pieces near its beginning: they are served from a
/// window of the file that is read ahead in one call, and the size is that of the look taken before opening it. A
/// write through Overwrite goes to the file at once and empties the window.
class TTagFile final : public QIODevice
{
public:
    explicit TTagFile(QString fPath) : oPath(std::move(fPath)) {}
    ~TTagFile() override;
    Q_DISABLE_COPY_MOVE(TTagFile)

    /// ReadOnly or ReadWrite, and never creates the file. Refuses pipes and devices, which could block, with
    /// QFile's reason for what it cannot open.
    [[nodiscard]] bool OpenExisting(OpenMode fMode);
    const QString& FileName() const { return oPath; }
    int Handle() const { return oHandle; }
    /// As of the opening, or of the last LookAgain.
    const TFileFacts& Facts() const;
    /// True while the path still names the file that is open: its facts are then taken anew, and what was read
    /// before is read again from the file.
    [[nodiscard]] bool LookAgain();
    /// Writes the bytes at the offset in one call. The system's reason for a failure becomes the error string.
    [[nodiscard]] bool Overwrite(qint64 fOffset, QByteArrayView fBytes);

    qint64 size() const override { return oSize; }
    /// Whether the system refused a read since the opening, as opposed to the end of the file.
    bool HadReadError() const { return oHadReadError; }
    /// Whether the file holds these bytes there, read through the window.
    bool Holds(qint64 fOffset, QByteArrayView fBytes);
    /// The piece, where it lies whole in the window; valid until the next read or write.
    std::optional<QByteArrayView> ViewInWindow(qint64 fOffset, qint64 fCount) const;
    /// The piece, where it lies whole in the window; the position then follows it, as after a read.
    std::optional<QByteArray> PieceInWindow(qint64 fOffset, qint64 fCount);
    void close() override;

protected:
    qint64 readData(char* fData, qint64 fMaxSize) override;
    qint64 writeData(const char* fData, qint64 fSize) override;

private:
    /// Reads half of this at least when a piece lies outside the window, on to the end of a page: up to two pages,
    /// which hold the small blocks that follow one another, the head of a picture, and mostly the comments with the
    /// padding behind them.
    static constexpr qint64 ReadAhead = 8192;

    void TakeLook(const struct ::statx& fLook);

    /// Times as a look at the file gives them, in milliseconds; turned into local times only when asked for.
    struct TTimes
    {
        qint64 Modified = 0;
        qint64 Accessed = 0;
        std::optional<qint64> Born;
    };

    QString oPath;
    int oHandle = -1;
    qint64 oSize = 0;
    TTimes oTimes;
    mutable std::optional<TFileFacts> oFacts;
    /// Which file is open, as the look before the opening found it.
    std::pair<quint64, quint64> oDeviceAndInode;
    QByteArray oWindow;
    qint64 oWindowStart = 0;
    bool oHadReadError = false;
};

/// Shorter than asked for at the end of the stream and after an error.
QByteArray ReadAt(QIODevice& fStream, qint64 fOffset, qint64 fCount);
/// Whether the stream holds these bytes there; for a file opened for its tags, without a copy of them.
bool HoldsAt(QIODevice& fStream, qint64 fOffset, QByteArrayView fBytes);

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
