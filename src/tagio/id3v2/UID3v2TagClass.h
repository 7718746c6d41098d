#pragma once

#include "tagio/bytes/UTaggedFile.h"
#include "tagio/id3v2/UID3v2FrameClass.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

namespace quorlin {

/// The numbers are shown to the user.
enum class TID3v2Result {
    Success = 0,
    NoTag = 1,
    NoFrames = 2,
    OnlyEmptyFrames = 3,
    CannotOpen = 4,
    BadContainer = 5,
    WriteFailed = 6,
    ContainerTooLarge = 7,
    UnsupportedVersion = 8,
    NotWave = 9,
    Locked = 10,
    Failed = 65535
};

/// What a result means, in a line for the user beside its number.
QString ID3v2TagErrorText(TID3v2Result fCode);

/// Names a frame by its index, or as the first with an identifier. Setters add a frame for an identifier that has none.
struct TFrameRef
{
    TFrameRef(int fIndex) : Target(fIndex) {}
    TFrameRef(TFrameID fID) : Target(fID) {}
    TFrameRef(const char* fID) : Target(TFrameID(fID)) {}
    TFrameRef(const QString& fID) : Target(TFrameID(fID)) {}

    std::variant<int, TFrameID> Target;
};

using TLanguageID = std::array<char, 3>;
inline constexpr TLanguageID EnglishLanguageID{'e', 'n', 'g'};

/// A comment or lyrics.
struct TID3v2Comment
{
    QString Text;
    QString Description;
    TLanguageID Language{};
};

/// A user-defined text or link.
struct TID3v2UserText
{
    QString Description;
    QString Value;
};

struct TID3v2Picture
{
    QString MIMEType;
    int PictureType = 0; // 3 is the front cover
    QString Description;
    QByteArray Data;
};

struct TID3v2Popularimeter
{
    QString Email;
    quint8 Rating = 0;
    quint32 PlayCounter = 0;
};

struct TID3v2ExtendedHeader3
{
    quint32 Size = 0;
    quint16 Flags = 0;
    QByteArray Data;

    bool CRCPresent() const { return Flags & 0x8000; }
};

struct TID3v2ExtendedHeader4
{
    quint32 Size = 0;
    quint8 FlagBytes = 0;
    quint8 Flags = 0;
    QByteArray ExtendedFlagsData;

    bool TagIsAnUpdate() const { return Flags & 0x40; }
    bool CRCPresent() const { return Flags & 0x20; }
    bool TagRestrictions() const { return Flags & 0x10; }
};

/// One tag of version 2.2, 2.3 or 2.4, at the head of an MP3 file or in a chunk of a WAVE, RF64 or AIFF file.
///
/// Getters give empty results for a frame that is absent, empty or unreadable; they see through compression and
/// unsynchronisation. Setters replace the whole body, and give False for an index outside the list.
class TID3v2Tag
{
public:
    QString FileName;
    bool Loaded = false;
    quint8 MajorVersion = 3;
    quint8 MinorVersion = 0;
    bool Unsynchronised = false;
    bool Compressed = false;
    bool ExtendedHeader = false;
    bool Experimental = false;
    bool FooterPresent = false;
    /// The length of the tag that was read, with its header.
    qint64 Size = 0;
    QList<TID3v2Frame> Frames;
    TID3v2ExtendedHeader3 ExtendedHeader3;
    TID3v2ExtendedHeader4 ExtendedHeader4;
    /// The padding that the last save left.
    qint64 PaddingSize = 0;
    /// The padding of a tag that did not fit into its old place.
    qint64 PaddingToWrite = 4096;

    void Clear() { *this = {}; }

    // Reading

    TID3v2Result LoadFromFile(const QString& fFileName, TPictureLoading fPictures = TPictureLoading::Whole);
    /// Reads from the stream's position.
    TID3v2Result LoadFromStream(QIODevice& fStream, TPictureLoading fPictures = TPictureLoading::Whole);

    // Writing. Version 2.2 becomes 2.3; neither an extended header nor a footer is written.

    /// Overwrites the old tag when the new one fits, and otherwise replaces the whole file in one step.
    /// Allowed, a tag without frames leaves only its padding in the file: what is left when all its fields are cleared.
    enum class TEmptyTag { Refused, Allowed };
    [[nodiscard]] TID3v2Result SaveToFile(const QString& fFileName, TEmptyTag fEmpty = TEmptyTag::Refused);
    /// Takes the file's tag out, its chunk with it, replacing the whole file in one step. A file without one is left.
    [[nodiscard]] static TID3v2Result RemoveFromFile(const QString& fFileName);
    [[nodiscard]] TID3v2Result SaveToStream(QIODevice& fStream, qint64 fPaddingSize);
    qint64 CalculateTagSize(qint64 fPaddingSize) const;
    /// The bodies of the frames with a valid identifier.
    qint64 CalculateTotalFramesSize() const;
    /// The value of the frame's size field.
    qint64 FullFrameSize(int fIndex) const;
    quint32 CalculateTagCRC32() const;

    // Before version 2.4 these two change only the flag: loading and saving treat such a tag as a whole.
    void ApplyUnsynchronisationOnAllFrames();
    void RemoveUnsynchronisationOnAllFrames();

    // The list of frames. Searches give -1 for none.

    int FrameCount() const { return Frames.size(); }
    int AddFrame(TFrameID fID) { return InsertFrame(fID, FrameCount()); }
    int InsertFrame(TFrameID fID, int fPosition);
    bool DeleteFrame(TFrameRef fFrame);
    void DeleteAllFrames() { Frames.clear(); }
    int FrameExists(TFrameID fID) const;
    QList<int> FrameIndexesOf(TFrameID fID) const;
    int FrameTypeCount(TFrameID fID) const { return FrameIndexesOf(fID).size(); }

    // Text frames. Several values read as one text with CR LF between them.

    QString GetUnicodeText(TFrameRef fFrame) const;
    QStringList GetUnicodeTextMultiple(TFrameRef fFrame) const;
    bool SetUnicodeText(TFrameRef fFrame, const QString& fText);
    bool SetUnicodeTextMultiple(TFrameRef fFrame, const QStringList& fValues);
    /// The encoding byte of the frame as it stands, when the texts can be stored in it; else that of UTF-16. A frame
    /// that is rewritten in its own encoding reads the same to every program.
    char EncodingFor(TFrameRef fFrame, const QStringList& fTexts) const;
    /// In the encoding of that byte; false when the values cannot be stored in it.
    bool SetTextMultiple(TFrameRef fFrame, const QStringList& fValues, char fEncoding);

    // Comments and lyrics

    TID3v2Comment GetUnicodeComment(TFrameRef fFrame) const;
    bool SetUnicodeComment(TFrameRef fFrame, const TID3v2Comment& fComment);
    bool SetComment(TFrameRef fFrame, const TID3v2Comment& fComment, char fEncoding);
    /// Ignores case.
    int FindUnicodeCommentByDescription(const QString& fDescription) const;
    void SetUnicodeCommentByDescription(const TID3v2Comment& fComment);

    // User-defined texts

    TID3v2UserText GetUnicodeUserDefinedTextInformation(TFrameRef fFrame) const;
    /// Its description alone, as the above gives it; finding a frame by its description need not decode every value.
    QString GetUserDefinedTextDescription(TFrameRef fFrame) const;
    bool SetUnicodeUserDefinedTextInformation(TFrameRef fFrame, const QString& fDescription, const QString& fValue);
    bool SetUnicodeUserDefinedTextInformationMultiple(TFrameRef fFrame, const QString& fDescription,
                                                      const QStringList& fValues);
    bool SetUserDefinedTextMultiple(TFrameRef fFrame, const QString& fDescription, const QStringList& fValues,
                                    char fEncoding);
    /// Ignores case.
    int FindTXXXByDescription(const QString& fDescription) const;
    /// Compares exactly.
    int FindCustomFrame(TFrameID fID, const QString& fDescription) const;
    void SetUnicodeTXXXByDescription(const QString& fDescription, const QString& fValue);
    void SetUnicodeTXXXByDescriptionMultiple(const QString& fDescription, const QStringList& fValues);

    // Pictures

    std::optional<TID3v2Picture> GetUnicodeCoverPictureStream(TFrameRef fFrame) const;
    /// Without the image data.
    std::optional<TID3v2Picture> GetUnicodeCoverPictureInfo(TFrameRef fFrame) const;
    bool SetUnicodeCoverPictureFromStream(TFrameRef fFrame, const TID3v2Picture& fPicture);
    /// The file's bytes take the place of the picture's Data. Nothing changes when it cannot be read.
    bool SetUnicodeCoverPictureFromFile(TFrameRef fFrame, TID3v2Picture fPicture, const QString& fFileName);

    // Ratings

    std::optional<TID3v2Popularimeter> GetPopularimeter(TFrameRef fFrame) const;
    bool SetPopularimeter(TFrameRef fFrame, const TID3v2Popularimeter& fValue);
    /// Compares exactly.
    int FindPopularimeter(const QString& fEmail) const;
    void SetPopularimeterByEmail(const TID3v2Popularimeter& fValue);

    // Any other frame

    QByteArray GetContent(TFrameRef fFrame) const;
    bool SetRawText(TFrameRef fFrame, const QByteArray& fBody);

private:
    int IndexOf(TFrameRef fFrame) const;
    int FindFrame(TFrameID fID, const std::function<bool(int)>& fMatches) const;
    int FoundOrAdded(int fIndex, TFrameID fID) { return fIndex >= 0 ? fIndex : AddFrame(fID); }
    TID3v2Result PrepareToSave();

    bool oLacksPictureData = false;
    /// The extended header's size ran past the tag, and so took in the frames: a save would lose them.
    bool oHeaderHidesFrames = false;
    /// A frame's size ran past the tag, and so took in the frames behind it: a save would lose them.
    bool oFrameHidesFrames = false;
};

} // namespace quorlin
