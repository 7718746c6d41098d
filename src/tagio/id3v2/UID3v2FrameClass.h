#pragma once

#include <QString>

#include <array>

namespace quorlin {

/// The four characters that name a frame. A shorter text is filled up with zero bytes, a longer one is cut.
class TFrameID
{
public:
    TFrameID() = default;
    explicit TFrameID(const QByteArray& fBytes);
    TFrameID(const char* fText) : TFrameID(QByteArray(fText)) {}
    TFrameID(const QString& fText) : TFrameID(fText.toLatin1()) {}

    /// Four digits or capital letters.
    bool IsValid() const;
    QByteArrayView Bytes() const { return {oCharacters.data(), std::ssize(oCharacters)}; }
    QString ToString() const;

    bool operator==(const TFrameID&) const = default;

private:
    std::array<char, 4> oCharacters{};
};

class TID3v2Frame
{
public:
    TFrameID ID;
    /// The body as stored: compressed, encrypted or unsynchronised as the flags say.
    QByteArray Stream;

    bool TagAlterPreservation = false;
    bool FileAlterPreservation = false;
    bool ReadOnly = false;
    bool Compressed = false;
    bool Encrypted = false;
    bool GroupingIdentity = false;
    /// Only version 2.4 unsynchronises single frames. Earlier tags are decoded as a whole when they are read.
    bool Unsynchronised = false;
    bool DataLengthIndicator = false;

    quint8 GroupIdentifier = 0;
    quint8 EncryptionMethod = 0;
    quint32 DataLengthIndicatorValue = 0;

    /// The plain body; empty when it is encrypted or does not inflate.
    QByteArray Content() const;
    /// Stores a plain body, and clears the flags that described the old one's encoding.
    void SetContent(const QByteArray& fBody);
    /// Only such frames are saved.
    bool IsWritable() const { return ID.IsValid() && !Stream.isEmpty(); }

    void DecodeFlags3(quint16 fFlags);
    void DecodeFlags4(quint16 fFlags);
    quint16 EncodeFlags3() const;
    quint16 EncodeFlags4() const;

    // These two do nothing to a body that is already in the wanted form.
    void ApplyUnsynchronisation();
    void RemoveUnsynchronisation();

    // False, with the frame unchanged, when the body does not allow it.
    bool Compress();
    bool DeCompress();
};

/// Puts a zero behind every 0xFF that an MPEG decoder could take for the start of audio, or that has a zero behind it.
QByteArray Unsynchronise(QByteArrayView fBytes);
QByteArray Resynchronise(QByteArrayView fBytes);

} // namespace quorlin
