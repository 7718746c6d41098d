// Saving a tag.
#include "foundation/UMySysutils.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "tagio/id3v2/UChunkContainerClass.h"
#include "tagio/id3v2/UID3v2Header.h"
#include "tagio/id3v2/UID3v2TagClass.h"

#include <QFileInfo>

#include <cstring>

#include <zlib.h>

namespace quorlin {

using namespace id3v2;
using enum TID3v2Result;

namespace {

/// What a frame's size field counts: the fields that its flags announce, and its body.
QByteArray FramePayload(const TID3v2Frame& fFrame, int fVersion)
{
    // The flag serves as the byte count: one byte when it is set, none when it is not.
    const QByteArray group(fFrame.GroupingIdentity, fFrame.GroupIdentifier);
    const QByteArray method(fFrame.Encrypted, fFrame.EncryptionMethod);
    const quint32 length = fFrame.DataLengthIndicatorValue;
    // The two versions order these fields differently. Version 4 puts the group first and a
    // synchsafe length last; version 3 begins with the length as a plain big-endian number and
    // ends with the group.
    if (fVersion == 4)
        return group + method + (fFrame.DataLengthIndicator ? ToSynchsafe(length) : QByteArray()) + fFrame.Stream;
    return (fFrame.Compressed ? ToBigEndian(length, 4) : QByteArray()) + method + group + fFrame.Stream;
}

// Takes the frame by value, because the unsynchronisation below changes its stream and the
// caller's tag must keep its own.
QByteArray StoredFrame(TID3v2Frame fFrame, const TID3v2Tag& fTag)
{
    const bool isVersion4 = fTag.MajorVersion == 4;
    // Version 3 unsynchronises all frames together in StoredFrames, so a frame must arrive there
    // plain or it would be done twice. Version 4 does it frame by frame.
    if (!isVersion4)
        fFrame.RemoveUnsynchronisation();
    else if (fTag.Unsynchronised)
        fFrame.ApplyUnsynchronisation();
    // Built after the stream has its final form, because the size field counts the bytes as
    // stored. It leaves out the ten header bytes: four of identifier, four of size, two of flags.
    const QByteArray payload = FramePayload(fFrame, fTag.MajorVersion);
    return fFrame.ID.Bytes().toByteArray() +
           (isVersion4 ? ToSynchsafe(payload.size()) : ToBigEndian(payload.size(), 4)) +
           ToBigEndian(isVersion4 ? fFrame.EncodeFlags4() : fFrame.EncodeFlags3(), 2) + payload;
}

QByteArray StoredFrames(const TID3v2Tag& fTag)
{
    QByteArray bytes;
    for (const TID3v2Frame& frame : fTag.Frames) {
        // A frame that cannot be written is left out without any report from here.
        if (frame.IsWritable())
            bytes += StoredFrame(frame, fTag);
    }
    if (fTag.MajorVersion == 4 || !fTag.Unsynchronised)
        return bytes;
    // The standard wants a zero behind a last 0xFF too: the next byte may be audio.
    return Unsynchronise(bytes).append(bytes.endsWith('\xFF'), '\0');
}

/// A tag whose frames are serialised already, while its padding is still open.
class TNewTag
{
public:
    // The frames are serialised once, here, so later changes to them do not reach the output. The
    // version must already be 3 or 4, which is why PrepareToSave comes first; the tag must outlive
    // this object.
    explicit TNewTag(TID3v2Tag& fTag) : oTag(fTag), oFrames(StoredFrames(fTag)) {}

    qint64 Length() const { return THeader::Length + oFrames.size(); }
    // The negative case lets a caller pass the room it has minus Length(): a tag of 1200 bytes in
    // a room of 1000 gives -200 and is turned down. The upper bound is what the header's size
    // field can express.
    bool Allows(qint64 fPadding) const { return fPadding >= 0 && oFrames.size() + fPadding <= MaxSynchsafe; }

    // Although const, this records the padding in the caller's tag, so the last call decides what
    // PaddingSize says after a save.
    QByteArray WithPadding(qint64 fPadding) const
    {
        oTag.PaddingSize = fPadding;
        const quint8 flags =
            (oTag.Unsynchronised ? THeader::Unsynchronised : 0) | (oTag.Experimental ? THeader::Experimental : 0);
        const THeader header{oTag.MajorVersion, oTag.MinorVersion, flags, Length() + fPadding};
        return header.Stored() + oFrames + QByteArray(fPadding, '\0');
    }

private:
    TID3v2Tag& oTag;
    QByteArray oFrames;
};

/// True for files that a tag in front would make unplayable.
bool ForbidsLeadingTag(QFile& fFile)
{
    static const QStringList chunkedExtensions = {"wav", "wave", "rf64", "aif", "aiff", "aifc"};
    static const QByteArrayList markers = {"RIFX", "BW64", "riff", "\x30\x26\xB2\x75"}; // the last two: Wave64, ASF
    // MP4 files begin with a length that varies, so their "ftyp" is looked for behind the first
    // four bytes.
    const QByteArray head = ReadAt(fFile, 0, 8);
    return chunkedExtensions.contains(FileExtension(fFile.fileName())) || markers.contains(head.left(4)) ||
           head.mid(4) == "ftyp";
}

// Copies the file into a replacement, putting each splice's bytes where its old range was. Splices
// must be in ascending order and must not overlap, as the position only moves on to each one's
// end. For a file of 1000 bytes, a splice from 0 to 100 with 40 new bytes writes those 40, then
// copies 900, giving 940.
TID3v2Result Rewrite(QFile& fFile, const TRewritePlan& fPlan)
{
    if (const auto* refusal = std::get_if<TID3v2Result>(&fPlan))
        return *refusal;
    // An error from the reads that led to the plan is still set on the file. A plan drawn from
    // bytes that did not arrive must not be carried out.
    if (fFile.error() == QFileDevice::ReadError) {
        NoteWriteFailure(fFile.errorString());
        return Failed;
    }
    if (IsFileLocked(fFile.fileName()))
        return Locked;
    TReplacingFile target(fFile.fileName());
    // If the target has no error of its own, the trouble came from reading the source, so the
    // message is taken from there.
    const auto failed = [&] {
        NoteWriteFailure(target.Ok() ? fFile.errorString() : target.Error());
        return WriteFailed;
    };
    if (!target.Ok())
        return failed();

    qint64 position = 0;
    const auto copyUpTo = [&](qint64 fEnd) { return fFile.seek(position) && target.CopyFrom(fFile, fEnd - position); };
    for (const TSplice& splice : std::get<QList<TSplice>>(fPlan)) {
        if (!copyUpTo(splice.Offset) || !target.Write(splice.Bytes))
            return failed();
        position = splice.End;
    }
    // The tail behind the last splice has to be copied before Commit; a failed copy skips the
    // commit.
    return copyUpTo(fFile.size()) && target.Commit() ? Success : failed();
}

/// The file as a plan would leave it, read without a byte written.
class TPlannedFile : public QIODevice
{
public:
    // Lays out file stretches and new bytes in turn. A 100-byte file with 5 bytes in place of 10
    // to 30 gives three parts: 10 bytes from offset 0, the 5 new ones, and 70 from offset 30, so
    // size() is 85.
    TPlannedFile(QFile& fFile, const QList<TSplice>& fSplices) : oFile(fFile)
    {
        qint64 position = 0;
        for (const TSplice& splice : fSplices) {
            oParts.append({position, splice.Offset - position, {}});
            oParts.append({0, splice.Bytes.size(), splice.Bytes});
            position = splice.End;
        }
        oParts.append({position, fFile.size() - position, {}});
        // readData finds its place through pos(), which a read-ahead buffer would leave behind the
        // device's real position, hence Unbuffered.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override
    {
        qint64 size = 0;
        for (const TPart& part : oParts)
            size += part.Length;
        return size;
    }

protected:
    // One request may cross several parts. With the 85-byte plan above, 20 bytes from position 5
    // are 5 from the file, the 5 new ones, and 10 from file offset 30. At the end it returns 0.
    qint64 readData(char* fData, qint64 fMaxSize) override
    {
        qint64 start = 0;
        qint64 done = 0;
        for (const TPart& part : oParts) {
            const qint64 at = pos() + done;
            if (done < fMaxSize && at >= start && at < start + part.Length) {
                const qint64 count = std::min(fMaxSize - done, start + part.Length - at);
                const qint64 within = at - start;
                // Empty bytes mean that the part comes from the file. The empty splice of a
                // removal is not mistaken for one, because its length of 0 fails the range test
                // above.
                if (part.Bytes.isEmpty()) {
                    if (!oFile.seek(part.FileOffset + within) || oFile.read(fData + done, count) != count)
                        return -1;
                } else {
                    std::memcpy(fData + done, part.Bytes.constData() + within, static_cast<size_t>(count));
                }
                done += count;
            }
            start += part.Length;
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct TPart
    {
        qint64 FileOffset; // where the part comes from the file, when it brings no bytes of its own
        qint64 Length;
        QByteArray Bytes;
    };
    // Reading the plan moves this file's own position. Rewrite can follow all the same, since it
    // seeks before each copy.
    QFile& oFile;
    QList<TPart> oParts;
};

/// A tag chunk is only written where reading the file finds it again: in a damaged chain of chunks, a guess at where
/// a chunk ends may change with what follows it.
TID3v2Result RewriteChunks(QFile& fFile, const TRewritePlan& fPlan, qint64 fTagChunkSize)
{
    // A plan that is a refusal has nothing to examine; Rewrite passes its result on.
    if (const auto* splices = std::get_if<QList<TSplice>>(&fPlan)) {
        TPlannedFile planned(fFile, *splices);
        const auto container = TChunkContainer::Examine(planned);
        // A tag of 101 bytes must be found again as a chunk of 102, one of 100 as a chunk of 100.
        const auto chunk = container ? container->TagChunk() : std::nullopt;
        // Our own chunks are of even size.
        if (!chunk || chunk->Size != fTagChunkSize + fTagChunkSize % 2)
            return BadContainer;
    }
    return Rewrite(fFile, fPlan);
}

// Tries the cheapest way first. A container without a tag chunk gets one added; a tag that fits
// into the old room is written over it, with the rest as padding; otherwise the file is rewritten
// with the padding asked for.
TID3v2Result PutTag(QFile& fFile, const TNewTag& fTag, qint64 fPadding)
{
    const auto container = TChunkContainer::Examine(fFile);
    const auto chunk = container ? container->TagChunk() : std::nullopt;
    if (container && !chunk) {
        const QByteArray bytes = fTag.WithPadding(fPadding);
        return RewriteChunks(fFile, container->PlanAddition(bytes), bytes.size());
    }
    // The chunk claims more bytes than the file has.
    if (chunk && chunk->DataEnd() > fFile.size())
        return BadContainer;

    // Outside a container the tag sits at the very start, and the whole file bounds it.
    const qint64 offset = chunk ? chunk->DataOffset : 0;
    const qint64 limit = chunk ? chunk->Size : fFile.size();
    const auto old = THeader::Parse(ReadAt(fFile, offset, std::min(limit, THeader::Length)));
    if (old && !old->IsSupported())
        return UnsupportedVersion;
    // A tag chunk that holds no tag is all ours to use.
    const qint64 room = old ? OccupiedLength(fFile, offset, *old) : chunk ? limit : 0;
    // An old tag that claims more than its chunk or file holds is refused. The check for a leading
    // tag matters only where none stands there yet.
    if (room > limit || (!old && !chunk && ForbidsLeadingTag(fFile)))
        return BadContainer;

    // A room of 2048 and a tag of 1500 leave 548 as padding, so nothing behind the tag moves. With
    // no old tag the room is 0, the spare is negative, and the code below takes over.
    if (const qint64 spare = room - fTag.Length(); fTag.Allows(spare)) {
        // Where the change is too wide to land in one step, the same bytes go into a new file.
        const QByteArray bytes = fTag.WithPadding(spare);
        switch (OverwriteWithinOnePage(fFile, offset, bytes)) {
        case TOverwrite::Written:
            return Success;
        // The bytes fill exactly the old room, so chunk sizes stay true and the check in
        // RewriteChunks is not needed.
        case TOverwrite::TooWide:
            return Rewrite(fFile, QList{TSplice{offset, offset + room, bytes}});
        case TOverwrite::Failed:
            return WriteFailed;
        }
    }
    QByteArray bytes = fTag.WithPadding(fPadding);
    // With no old tag the room is 0, and this splice inserts in front of the file without
    // replacing anything.
    if (!chunk)
        return Rewrite(fFile, QList{TSplice{0, room, bytes}});
    // What follows the old tag inside the chunk is carried over: with a chunk of 500 and a tag of
    // 480, the last 20 bytes go along.
    bytes += ReadAt(fFile, offset + room, limit - room);
    return RewriteChunks(fFile, container->PlanEnlargement(bytes), bytes.size());
}

} // namespace

// Refuses a tag that was not read completely, because saving it would lose the part that is
// missing in memory.
TID3v2Result TID3v2Tag::PrepareToSave()
{
    if (oLacksPictureData)
        return Failed;
    if (oHeaderHidesFrames) {
        NoteWriteFailure("The extended header of the tag runs past its end, so its frames cannot be told apart.");
        return Failed;
    }
    if (oFrameHidesFrames) {
        NoteWriteFailure("A frame's size runs past the end of the tag, so the frames behind it cannot be told apart.");
        return Failed;
    }
    // The writer has layouts for versions 3 and 4 only. The change is made in the tag itself and
    // remains even when a later step fails.
    if (MajorVersion == 2)
        MajorVersion = 3;
    return MajorVersion == 3 || MajorVersion == 4 ? Success : UnsupportedVersion;
}

TID3v2Result TID3v2Tag::SaveToFile(const QString& fFileName, TEmptyTag fEmpty)
{
    if (Frames.isEmpty() && fEmpty == TEmptyTag::Refused)
        return NoFrames;
    if (const TID3v2Result result = PrepareToSave(); result != Success)
        return result;
    // Frames exist here, but their bodies add up to nothing.
    if (CalculateTotalFramesSize() == 0 && fEmpty == TEmptyTag::Refused)
        return OnlyEmptyFrames;
    // Serialised and measured before the file is opened, so a tag that is too large is refused
    // with the file untouched.
    const TNewTag tag(*this);
    if (!tag.Allows(PaddingToWrite))
        return WriteFailed;

    NoteWriteFailure({});
    QFile file(fFileName);
    if (OpenExisting(file, QIODevice::ReadWrite))
        return PutTag(file, tag, PaddingToWrite);
    // Tells a file that exists but cannot be opened, which is an error, from a missing one, which
    // is created with the tag as its whole content.
    if (QFileInfo::exists(fFileName)) {
        NoteWriteFailure(file.errorString());
        return Failed;
    }
    TReplacingFile created(fFileName);
    if (created.Write(tag.WithPadding(PaddingToWrite)) && created.CommitAsNew())
        return Success;
    NoteWriteFailure(created.Error());
    return Failed;
}

// A file without a tag counts as success. Read-only access is enough, since Rewrite puts its
// output into a replacement.
TID3v2Result TID3v2Tag::RemoveFromFile(const QString& fFileName)
{
    NoteWriteFailure({});
    QFile file(fFileName);
    if (!OpenExisting(file, QIODevice::ReadOnly)) {
        NoteWriteFailure(file.errorString());
        return Failed;
    }
    if (const auto container = TChunkContainer::Examine(file))
        return container->TagChunk() ? Rewrite(file, container->PlanRemoval()) : Success;
    const auto old = THeader::Parse(ReadAt(file, 0, THeader::Length));
    if (!old)
        return Success;
    if (!old->IsSupported())
        return UnsupportedVersion;
    // The whole range from 0 to the end of the old tag, padding included, is replaced by nothing.
    const qint64 room = OccupiedLength(file, 0, *old);
    return room > file.size() ? BadContainer : Rewrite(file, QList{TSplice{0, room, {}}});
}

TID3v2Result TID3v2Tag::SaveToStream(QIODevice& fStream, qint64 fPaddingSize)
{
    if (const TID3v2Result result = PrepareToSave(); result != Success)
        return result;
    const TNewTag tag(*this);
    // The size test must stand first: it keeps a negative padding away from WithPadding. A stream
    // that takes only part of the bytes counts as a failure.
    const bool written =
        tag.Allows(fPaddingSize) && fStream.write(tag.WithPadding(fPaddingSize)) == tag.Length() + fPaddingSize;
    return written ? Success : WriteFailed;
}

// Serialises the frames just to measure them, so it costs about as much as building the tag.
qint64 TID3v2Tag::CalculateTagSize(qint64 fPaddingSize) const
{
    return THeader::Length + StoredFrames(*this).size() + fPaddingSize;
}

// Counts bodies without frame headers, and passes over invalid identifiers. SaveToFile takes a
// total of 0 to mean that there are only empty frames.
qint64 TID3v2Tag::CalculateTotalFramesSize() const
{
    qint64 total = 0;
    for (const TID3v2Frame& frame : Frames)
        total += frame.ID.IsValid() ? frame.Stream.size() : 0;
    return total;
}

// An index out of range yields a default frame, not a crash. The ten-byte frame header is not
// counted.
qint64 TID3v2Tag::FullFrameSize(int fIndex) const
{
    return FramePayload(Frames.value(fIndex), MajorVersion).size();
}

// Works on a copy, so that taking the unsynchronisation out leaves the caller's frames as they
// are.
quint32 TID3v2Tag::CalculateTagCRC32() const
{
    TID3v2Tag plain = *this;
    plain.RemoveUnsynchronisationOnAllFrames();
    const QByteArray bytes = StoredFrames(plain);
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.constData()), bytes.size());
}

QString ID3v2TagErrorText(TID3v2Result fCode)
{
    // Without a default label, a compiler can warn when a new result has no text here.
    switch (fCode) {
    case Success:
        return "Success.";
    case NoTag:
        return "No ID3v2 tag found.";
    case NoFrames:
        return "The tag holds no frame.";
    case OnlyEmptyFrames:
        return "The tag holds only empty frames.";
    case CannotOpen:
        return "Error opening file.";
    case BadContainer:
        return "The file is damaged or cut short, or not of the format that its name says, so that its tag cannot "
               "be changed safely. Nothing was written.";
    case WriteFailed:
        return "Error writing file.";
    case ContainerTooLarge:
        return "The file would grow past the 4 GB that its format can hold. Nothing was written.";
    case UnsupportedVersion:
        return "Error: not supported ID3v2 tag version.";
    case NotWave:
        return "Error not supported file format.";
    case Locked:
        return "Error: file is locked. Need exclusive access to write the ID3v2 tag to this file.";
    case Failed:
        break;
    }
    return "Unknown error occurred.";
}

} // namespace quorlin
