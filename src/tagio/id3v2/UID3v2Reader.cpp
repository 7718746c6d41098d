// Loading a tag.
#include "tagio/id3v2/UChunkContainerClass.h"
#include "tagio/id3v2/UID3v2Header.h"
#include "tagio/id3v2/UID3v2TagClass.h"
#include "tagio/id3v2/UID3v2Version22.h"

#include <QBuffer>

#include <algorithm>

namespace quorlin {

using namespace id3v2;

namespace {

/// The part of a stream that is still to be read.
struct TTagBytes
{
    QIODevice& Stream;
    /// Set for good when the stream gives less than it holds. A file forgets its error at the next read.
    bool& ReadFailed;
    qint64 Position = 0;
    qint64 End = 0;

    qint64 Left() const { return End - Position; }
    QByteArray Peek(qint64 fCount) const
    {
        const qint64 count = std::min(fCount, Left());
        const QByteArray bytes = ReadAt(Stream, Position, count);
        ReadFailed = ReadFailed || bytes.size() < count;
        return bytes;
    }
    void Skip(qint64 fCount) { Position += std::clamp<qint64>(fCount, 0, Left()); }
    QByteArray Take(qint64 fCount)
    {
        const QByteArray bytes = Peek(fCount);
        Skip(fCount);
        return bytes;
    }
};

/// How the frames are taken to be stored.
struct TFrameFormat
{
    int Version = 3;
    bool SynchsafeSizes = false;
    bool BodiesUnsynchronised = false;
    TPictureLoading Pictures = TPictureLoading::Whole;

    qint64 SizeFrom(QByteArrayView fField) const
    {
        return SynchsafeSizes ? FromSynchsafe(fField) : FromBigEndian(fField);
    }
};

struct TFrameList
{
    QList<TID3v2Frame> Frames;
    bool SizesFit = true;
    bool OnlyPaddingFollows = true;
    /// A frame whose size runs past the tag holds frames: those that follow it in the file.
    bool FramesSwallowed = false;

    bool IsSound() const { return SizesFit && OnlyPaddingFollows; }
};

/// As in version 2.2. Some taggers kept those names in later versions, filled up with a zero or a blank.
bool IsShortID(const QByteArray& fBytes)
{
    return TFrameID(fBytes.left(3) + 'X').IsValid() && (fBytes.size() == 3 || fBytes[3] == '\0' || fBytes[3] == ' ');
}

/// True when the size field ahead leads exactly to another frame.
bool LeadsToFrame(TTagBytes fBytes, const TFrameFormat& fFormat)
{
    constexpr qint64 flagsSize = 2;
    fBytes.Skip(fFormat.SizeFrom(fBytes.Take(4)) + flagsSize);
    return TFrameID(fBytes.Peek(4)).IsValid();
}

/// The head of a frame that a frame whose size runs past the tag may have taken in. Only the names that the versions
/// define and the flags that the version allows, and a text's encoding: a picture or a text rarely looks like that by
/// chance.
struct TFrameHead
{
    QByteArrayView ID;
    qint64 Size = 0;
    qsizetype Length = 0; // of the head itself; 0 where it is none

    static TFrameHead At(QByteArrayView fBytes, qsizetype fAt, const TFrameFormat& fFormat)
    {
        const bool short3 = fFormat.Version == 2;
        const qsizetype idSize = short3 ? 3 : 4;
        const qsizetype length = short3 ? 6 : 10;
        if (fAt + length > fBytes.size())
            return {};
        const QByteArrayView id = fBytes.sliced(fAt, idSize);
        const QByteArrayView size = fBytes.sliced(fAt + idSize, idSize);
        const quint16 flags = short3 ? 0 : FromBigEndian(fBytes.sliced(fAt + 8, 2));
        const quint16 allowedFlags = fFormat.Version == 4 ? 0x704F : 0xE0E0;
        if (!IsDefined(id) || (flags & ~allowedFlags) != 0 ||
            (fFormat.SynchsafeSizes && std::ranges::any_of(size, [](char fByte) { return fByte & 0x80; })))
            return {};
        const TFrameHead head{id, fFormat.SizeFrom(size), length};
        const quint8 maxEncoding = fFormat.Version == 4 ? 3 : 1;
        if (head.Size <= 0 || (id[0] == 'T' && flags == 0 && fAt + length < fBytes.size() &&
                               static_cast<quint8>(fBytes[fAt + length]) > maxEncoding))
            return {};
        return head;
    }

    /// Texts by their first letter, the other frames of versions 2.2 to 2.4 by name.
    static bool IsDefined(QByteArrayView fID)
    {
        if (!TFrameID(fID.size() == 3 ? fID.toByteArray() + 'X' : fID.toByteArray()).IsValid())
            return false;
        if (fID[0] == 'T')
            return true;
        static const QList<QByteArrayView> others{
            "AENC", "APIC", "ASPI", "CHAP", "COMM", "COMR", "CTOC", "ENCR", "EQU2", "EQUA", "ETCO", "GEOB",
            "GRID", "IPLS", "LINK", "MCDI", "MLLT", "OWNE", "PCNT", "POPM", "POSS", "PRIV", "RBUF", "RVA2",
            "RVAD", "RVRB", "SEEK", "SIGN", "SYLT", "SYTC", "UFID", "USER", "USLT", "WCOM", "WCOP", "WOAF",
            "WOAR", "WOAS", "WORS", "WPAY", "WPUB", "WXXX", "BUF",  "CNT",  "COM",  "CRA",  "CRM",  "ETC",
            "EQU",  "GEO",  "IPL",  "LNK",  "MCI",  "MLL",  "PIC",  "POP",  "REV",  "RVA",  "SLT",  "STC",
            "UFI",  "ULT",  "WAF",  "WAR",  "WAS",  "WCM",  "WCP",  "WPB",  "WXX"};
        return others.contains(fID);
    }
};

/// Where the frames that a chapter or a table of contents holds begin in its body; 0 for other frames.
qsizetype SubFramesStart(const TFrameID& fHolder, QByteArrayView fBody)
{
    const qsizetype elementEnd = fBody.indexOf('\0') + 1;
    if (elementEnd <= 0)
        return 0;
    if (fHolder == "CHAP")
        return elementEnd + 16; // start and end by time and by offset
    if (fHolder != "CTOC" || elementEnd + 2 > fBody.size())
        return 0;
    qsizetype at = elementEnd + 2; // flags, then the number of entries
    for (int entry = static_cast<quint8>(fBody[elementEnd + 1]); entry > 0 && at < fBody.size(); --entry) {
        const qsizetype end = fBody.indexOf('\0', at);
        at = end < 0 ? fBody.size() : end + 1;
    }
    return at;
}

/// Whether frames lie in the body of a frame whose size runs past the tag, the last of them ending where the tag or
/// its padding does: the frames behind it in the file. The last frame of such a chain is found alone, so one pass
/// does. The frames of a chapter are its own, and passed over.
bool HoldsFrames(const TFrameID& fHolder, const TTagBytes& fBody, const TFrameFormat& fFormat)
{
    const QByteArray bytes = fBody.Peek(fBody.Left());
    qsizetype paddingStart = bytes.size();
    while (paddingStart > 0 && bytes[paddingStart - 1] == '\0')
        --paddingStart;
    qsizetype at = SubFramesStart(fHolder, bytes);
    if (at > 0) {
        for (TFrameHead head = TFrameHead::At(bytes, at, fFormat);
             head.Length > 0 && head.ID != "CHAP" && head.ID != "CTOC" && at + head.Length + head.Size <= bytes.size();
             head = TFrameHead::At(bytes, at, fFormat))
            at += head.Length + head.Size;
    }
    for (; at < paddingStart; ++at) {
        // Most bytes can begin no name, and a picture may be long.
        if (const char first = bytes[at]; first < 'A' || first > 'Z')
            continue;
        const TFrameHead head = TFrameHead::At(bytes, at, fFormat);
        if (const qint64 end = at + head.Length + head.Size;
            head.Length > 0 && end >= paddingStart && end <= bytes.size())
            return true;
    }
    return false;
}

std::optional<TFrameID> ReadFrameID(TTagBytes& fBytes, const TFrameFormat& fFormat)
{
    const QByteArray bytes = fBytes.Take(fFormat.Version == 2 ? 3 : 4);
    if (TFrameID(bytes).IsValid() || IsShortID(bytes))
        return TFrameID(bytes);
    // A frame with an illegal name is never saved, but it must not take those behind it along.
    if (fFormat.Version > 2 && !IsAllZero(bytes) && LeadsToFrame(fBytes, fFormat))
        return TFrameID(bytes);
    // A second try passes over a few stray bytes between two frames.
    const TFrameID second(fBytes.Take(4));
    return second.IsValid() ? std::optional(second) : std::nullopt;
}

/// The flags announce fields that precede the body; each version has its own order.
void ReadExtraFields(TID3v2Frame& fFrame, TTagBytes& fBody, int fVersion)
{
    const auto byteIf = [&](bool fPresent) { return fPresent ? FromBigEndian(fBody.Take(1)) : 0; };
    if (fVersion == 3) {
        fFrame.DataLengthIndicator = fFrame.Compressed;
        fFrame.DataLengthIndicatorValue = fFrame.Compressed ? FromBigEndian(fBody.Take(4)) : 0;
        fFrame.EncryptionMethod = byteIf(fFrame.Encrypted);
        fFrame.GroupIdentifier = byteIf(fFrame.GroupingIdentity);
    } else {
        fFrame.GroupIdentifier = byteIf(fFrame.GroupingIdentity);
        fFrame.EncryptionMethod = byteIf(fFrame.Encrypted);
        // A size with a byte of eight bits is no synchsafe number: its tagger wrote it plain.
        const QByteArray declared = fFrame.DataLengthIndicator ? QByteArray(fBody.Take(4)) : QByteArray();
        const bool plain = std::any_of(declared.begin(), declared.end(), [](char fByte) { return fByte & 0x80; });
        fFrame.DataLengthIndicatorValue = plain ? FromBigEndian(declared) : FromSynchsafe(declared);
    }
}

TID3v2Frame ReadFrame(TFrameID fID, quint16 fFlags, TTagBytes fBody, const TFrameFormat& fFormat)
{
    TID3v2Frame frame{.ID = fID};
    if (fFormat.Version == 4)
        frame.DecodeFlags4(fFlags);
    else
        frame.DecodeFlags3(fFlags);
    frame.Unsynchronised |= fFormat.BodiesUnsynchronised;
    ReadExtraFields(frame, fBody, fFormat.Version);

    const bool headOnly =
        fFormat.Pictures == TPictureLoading::HeadsOnly && (fID == "APIC" || fID == "PIC") && !frame.Compressed;
    frame.Stream = fBody.Take(headOnly ? PictureHeadSize : fBody.Left());
    if (fFormat.Version < 4)
        frame.RemoveUnsynchronisation();
    if (!fID.IsValid())
        UpgradeFrame(frame);
    return frame;
}

TFrameList ReadFrames(TTagBytes fBytes, const TFrameFormat& fFormat)
{
    TFrameList list;
    TTagBytes padding = fBytes;
    while (const auto id = ReadFrameID(fBytes, fFormat)) {
        const qint64 size = fFormat.SizeFrom(fBytes.Take(fFormat.Version == 2 ? 3 : 4));
        const quint16 flags = fFormat.Version == 2 ? 0 : FromBigEndian(fBytes.Take(2));
        const bool fits = size <= fBytes.Left();
        list.SizesFit = list.SizesFit && fits;

        const qint64 start = fBytes.Position;
        fBytes.Skip(size);
        list.FramesSwallowed =
            list.FramesSwallowed ||
            (!fits && HoldsFrames(*id, {fBytes.Stream, fBytes.ReadFailed, start, fBytes.End}, fFormat));
        list.Frames += ReadFrame(*id, flags, {fBytes.Stream, fBytes.ReadFailed, start, fBytes.Position}, fFormat);
        padding.Position = fBytes.Position;
    }
    list.OnlyPaddingFollows = IsAllZero(padding.Take(padding.Left()));
    return list;
}

/// Some taggers set the flag and begin with the first frame all the same. False when the header's size runs past the
/// end of the tag.
bool ReadExtendedHeader(TID3v2Tag& fTag, TTagBytes& fBytes)
{
    fTag.ExtendedHeader = fTag.ExtendedHeader && !TFrameID(fBytes.Peek(4)).IsValid();
    if (!fTag.ExtendedHeader)
        return true;
    const quint32 size = FromSynchsafe(fBytes.Take(4));
    const quint16 flags = FromBigEndian(fBytes.Take(2));
    const qint64 rest = qint64{size} - (fTag.MajorVersion == 3 ? 2 : 6);
    const bool fits = rest <= fBytes.Left();
    if (fTag.MajorVersion == 3)
        fTag.ExtendedHeader3 = {size, flags, fBytes.Take(rest)};
    else
        fTag.ExtendedHeader4 = {size, static_cast<quint8>(flags >> 8), static_cast<quint8>(flags), fBytes.Take(rest)};
    return fits;
}

/// Reads by the standard. When that leaves bytes unexplained, the version's one widespread mistake is tried: plain
/// frame sizes in version 2.4, and unsynchronisation of single bodies before it.
TFrameList ReadTagBody(TID3v2Tag& fTag, const TTagBytes& fStored, TPictureLoading fPictures, bool& fHeaderHidesFrames)
{
    const auto read = [&](TTagBytes fBytes, bool fSynchsafeSizes, bool fBodiesUnsynchronised) {
        fHeaderHidesFrames = !ReadExtendedHeader(fTag, fBytes) || fHeaderHidesFrames;
        return ReadFrames(fBytes, {fTag.MajorVersion, fSynchsafeSizes, fBodiesUnsynchronised, fPictures});
    };
    const bool isVersion4 = fTag.MajorVersion == 4;
    if (!isVersion4 && !fTag.Unsynchronised)
        return read(fStored, false, false);

    TFrameList standard;
    if (isVersion4) {
        standard = read(fStored, true, fTag.Unsynchronised);
    } else {
        QBuffer decoded;
        decoded.setData(Resynchronise(fStored.Peek(fStored.Left())));
        decoded.open(QIODevice::ReadOnly);
        standard = read({decoded, fStored.ReadFailed, 0, decoded.size()}, false, false);
    }
    if (standard.IsSound())
        return standard;
    const TFrameList mistaken = read(fStored, false, fTag.Unsynchronised);
    // Leftovers in the padding leave both readings unsound; then the one that finds more frames is right.
    const qsizetype gain = mistaken.Frames.size() - standard.Frames.size();
    return (gain > 0 && mistaken.SizesFit) || (gain == 0 && mistaken.IsSound()) ? mistaken : standard;
}

/// From the tag's first byte to the end of its chunk or of the stream.
std::optional<TTagBytes> LocateTag(QIODevice& fStream, bool& fReadFailed)
{
    const qint64 start = fStream.pos();
    const auto container = TChunkContainer::Examine(fStream, start);
    if (!container)
        return TTagBytes{fStream, fReadFailed, start, fStream.size()};
    const auto chunk = container->TagChunk();
    if (!chunk)
        return std::nullopt;
    return TTagBytes{fStream, fReadFailed, chunk->DataOffset, std::min(chunk->DataEnd(), fStream.size())};
}

} // namespace

TID3v2Result TID3v2Tag::LoadFromFile(const QString& fFileName, TPictureLoading fPictures)
{
    // Read through a window of the file, in few calls.
    TTagFile file(fFileName);
    Clear();
    if (!file.OpenExisting(QIODevice::ReadOnly))
        return TID3v2Result::CannotOpen;
    const TID3v2Result result = LoadFromStream(file, fPictures);
    // A tag that the drive's error hid must not pass for none, or a save would replace it.
    if (file.HadReadError()) {
        Clear();
        return TID3v2Result::Failed;
    }
    if (result == TID3v2Result::Success || result == TID3v2Result::UnsupportedVersion)
        FileName = file.FileName();
    return result;
}

TID3v2Result TID3v2Tag::LoadFromStream(QIODevice& fStream, TPictureLoading fPictures)
{
    Clear();
    oLacksPictureData = fPictures == TPictureLoading::HeadsOnly;
    bool readFailed = false;
    auto bytes = LocateTag(fStream, readFailed);
    const auto header = bytes ? THeader::Parse(bytes->Take(THeader::Length)) : std::nullopt;
    if (!header)
        return readFailed ? TID3v2Result::Failed : TID3v2Result::NoTag;
    MajorVersion = header->MajorVersion;
    MinorVersion = header->MinorVersion;
    if (!header->IsSupported())
        return TID3v2Result::UnsupportedVersion;

    Size = header->TagLength;
    Unsynchronised = header->Flags & THeader::Unsynchronised;
    if (MajorVersion == 2) {
        Compressed = header->Flags & THeader::ExtendedOrCompressed;
    } else {
        ExtendedHeader = header->Flags & THeader::ExtendedOrCompressed;
        Experimental = header->Flags & THeader::Experimental;
        FooterPresent = header->Flags & THeader::Footer;
    }
    bytes->End = std::min(bytes->End, bytes->Position + Size - THeader::Length);
    TFrameList read = ReadTagBody(*this, *bytes, fPictures, oHeaderHidesFrames);
    Frames = std::move(read.Frames);
    oFrameHidesFrames = read.FramesSwallowed;
    // A tag of which the drive gave only a part must not pass for the whole, or a save would drop the rest.
    if (readFailed) {
        Clear();
        return TID3v2Result::Failed;
    }
    Loaded = true;
    return TID3v2Result::Success;
}

} // namespace quorlin
