// The metadata blocks of FLAC, and the result codes of the codec.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace quorlin {

/// The numbers are shown to the user.
enum class TFlacResult {
    Success = 0,
    NoTag = 1,
    EmptyTag = 2,
    OnlyEmptyFrames = 3,
    CannotOpen = 4,
    ReadFailed = 5,
    WriteFailed = 6,
    UnsupportedVersion = 7,
    UnsupportedFormat = 8,
    Locked = 9,
    Failed = 0xFFFF
};

/// Always in English.
QString FlacTagErrorText(TFlacResult fCode);

enum TFlacStreamType { fstUnknown, fstNativeFlac, fstOggFlac };

enum class TFlacBlockType : quint8 { StreamInfo, Padding, Application, SeekTable, VorbisComment, CueSheet, Picture };

inline constexpr qint64 FlacBlockHeaderSize = 4;
inline constexpr qint64 MaxFlacBlockSize = 0xFFFFFF;
inline constexpr quint8 FlacLastBlockFlag = 0x80;

struct TMetaData
{
    TFlacBlockType BlockType = TFlacBlockType::Padding;
    QByteArray Data;
    /// Of a picture that was read to its head only: the length of its whole body, which stays in the file.
    qint64 LengthInFile = 0;

    /// Its body is only the beginning of the one in the file: it cannot be written, only left where it is.
    bool IsPartial() const { return LengthInFile > Data.size(); }
    /// Header and body.
    QByteArray Stored(bool fIsLast = false) const;
    /// Copies of one reading share their bytes, and are told equal without comparing them.
    bool operator==(const TMetaData& fOther) const
    {
        return BlockType == fOther.BlockType && LengthInFile == fOther.LengthInFile &&
               Data.size() == fOther.Data.size() &&
               (Data.constData() == fOther.Data.constData() || Data == fOther.Data);
    }
};

TMetaData PaddingBlock(qint64 fLength);

struct TFlacStreamInfo
{
    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 0;
    qint64 Samples = 0; // for each channel

    bool IsValid() const { return SampleRate > 0 && Samples > 0; }
    /// Enough to write the tags of: an encoder that writes a stream as it goes may leave the count of samples unknown,
    /// which is 0.
    bool DescribesAudio() const { return SampleRate > 0; }
};

TFlacStreamInfo ParseStreamInfo(QByteArrayView fBody);

/// Control characters other than CR and LF become blanks.
QByteArray WithoutControlCharacters(QByteArray fValue);

struct TVorbisComment
{
    QString Name;
    /// The value as stored. It should be UTF-8; where it is not, it still survives a save.
    QByteArray Stream;
    /// The name as the file spells it, which a save keeps: names ignore case, but another program may not.
    QString StoredName;

    /// Control characters other than CR and LF read as blanks.
    QString GetAsText() const;
};

struct TVorbisComments
{
    QString Vendor;
    QList<TVorbisComment> Fields;
    /// No field lies hidden in another: a length that runs past the end of the body ends with it, which only the last
    /// field that the count announces may do.
    bool Whole = true;
};

/// The name of a field that another program stored without "=": it is kept whole, and no name that a field can be
/// asked by, which never holds "=", finds it.
inline const QString NamelessVorbisField = QStringLiteral("=");

/// Reads as far as the block is sound. Names come back in upper case, and as stored.
TVorbisComments ReadVorbisComments(QByteArrayView fBody);
/// Values, and the names that were read, are written as they are stored, so that another program's survive: a field
/// that it left empty too. A field that is emptied here is removed from the list instead.
QByteArray WriteVorbisComments(const TVorbisComments& fComments, bool fUpperCaseNames);

struct TFlacTagCoverArtInfo
{
    quint32 PictureType = 0; // 3 is the front cover
    QString MIMEType;
    QString Description;
    quint32 Width = 0;
    quint32 Height = 0;
    quint32 ColorDepth = 0;
    quint32 NoOfColors = 0;
    QByteArray PictureData;
    /// As the block declares it. Writing takes the size of PictureData.
    quint32 SizeOfPictureData = 0;
};

std::optional<TFlacTagCoverArtInfo> ReadPictureBlock(QByteArrayView fBody, bool fWithData);
/// The type alone, where the head of the block is whole as ReadPictureBlock reads it.
std::optional<quint32> ReadPictureType(QByteArrayView fBody);
QByteArray WritePictureBlock(const TFlacTagCoverArtInfo& fPicture);

} // namespace quorlin
