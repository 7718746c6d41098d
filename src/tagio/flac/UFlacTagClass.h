#pragma once

#include "tagio/bytes/UTaggedFile.h"
#include "tagio/flac/UFlacBlocks.h"

#include <QStringList>

#include <functional>
#include <memory>

class QBuffer;

namespace quorlin {

struct TFlacEdit;
struct TFlacLayout;

/// The comment fields and pictures of a FLAC or Ogg FLAC file, and the facts about its audio.
/// Field names are compared ignoring case, except by FrameExists.
class TFlacTag
{
public:
    QList<TVorbisComment> Tags;
    QString VendorString;
    QList<TMetaData> MetaBlocksCoverArts;
    /// For information only: a save takes these blocks from the file that it writes.
    QList<TMetaData> aMetaBlockOther;
    TFlacStreamType StreamType = fstUnknown;
    /// The metadata was read up to its last block.
    bool Loaded = false;

    // Settings of a save. Clear keeps them.
    qint64 PaddingSizeToWrite = 4092;
    bool UpperCaseFieldNamesToWrite = true;
    bool bTAG_PreserveDate = false;
    bool ForceReWrite = false;

    void Clear();

    /// NoTag stands for a file whose only block is STREAMINFO; the audio facts are valid then.
    TFlacResult LoadFromFile(const QString& fFileName, TPictureLoading fPictures = TPictureLoading::Whole);
    /// For a save of this file that follows: the pictures are read to their heads and their bodies left in the file,
    /// where a save that keeps them finds them, and the file stays open for the save while it still has that name.
    TFlacResult LoadToWrite(const QString& fFileName);
    /// Lets go of the file that LoadToWrite keeps open; the save opens it again.
    void CloseFile() { oFileToWrite.reset(); }
    TFlacResult LoadFromStream(QIODevice& fStream, TPictureLoading fPictures = TPictureLoading::Whole);
    /// Overwrites the old metadata when the new fits, and otherwise replaces the whole file in one step.
    [[nodiscard]] TFlacResult SaveToFile(const QString& fFileName);
    /// The same for a whole file in a buffer that is open for reading and writing.
    [[nodiscard]] TFlacResult SaveToStream(QBuffer& fStream);

    // The audio, as of the last load

    bool Valid() const { return oInfo.IsValid(); }
    int Channels() const { return oInfo.Channels; }
    int SampleRate() const { return oInfo.SampleRate; }
    int BitsPerSample() const { return oInfo.BitsPerSample; }
    qint64 SampleCount() const { return oInfo.Samples; }
    qint64 FileLength() const { return oFileLength; }
    qint64 AudioOffset() const { return oAudioOffset; }
    /// In seconds.
    double Playtime() const;
    /// In kbit/s.
    int Bitrate() const;
    /// The file's size in percent of the uncompressed audio's.
    double Ratio() const;
    QString ChannelMode() const;
    /// Of the file as the last load from a file opened it.
    const std::optional<TFileFacts>& FileFacts() const { return oFileFacts; }
    /// The file had at least one field, or the last save succeeded.
    bool Exists() const { return oExists; }

    // Comment fields. Those that are set here store control characters other than CR and LF as blanks.

    int Count() const { return Tags.size(); }
    /// Gives the new field's index; an empty text adds nothing and gives -1.
    int AddTextTag(const QString& fName, const QString& fText);
    bool DeleteFrame(int fFrameIndex);
    /// The first field of that name.
    bool DeleteFrameByName(const QString& fName) { return DeleteFrame(IndexOf(fName)); }
    void DeleteAllFrames() { Tags.clear(); }
    int FrameExists(const QString& fName) const;
    /// The value of the first field of that name.
    QString ReadFrameByNameAsText(const QString& fName) const;
    /// Sets the first field of that name or adds one. An empty text removes that field.
    void SetTextFrameText(const QString& fName, const QString& fText);
    QStringList GetMultipleValues(const QString& fTagName) const;
    /// Replaces every field of that name with one for each value that is not empty, where the first of them stood, or
    /// at the end. The new fields take the given spellings of the name, in their order, else those of the old ones.
    void SetMultipleValues(const QString& fTagName, const QStringList& fValues, QStringList fSpellings = {});
    /// How the fields of that name, ignoring case, spell it.
    QStringList Spellings(const QString& fTagName) const;
    /// A field with its place among all fields.
    struct TPlacedField
    {
        qsizetype Index = 0;
        TVorbisComment Field;
    };
    /// The fields of that name, ignoring case, in their order.
    QList<TPlacedField> PlacedFields(const QString& fTagName) const;
    /// Replaces every field of that name with these, as stored, each at its place; one whose place lies beyond the
    /// fields goes at their end.
    void PutBackFields(const QString& fTagName, const QList<TPlacedField>& fFields);

    // Pictures. Getters give nothing for an index outside the list and for a damaged block.

    int CoverArtCount() const { return MetaBlocksCoverArts.size(); }
    /// With its PictureData.
    std::optional<TFlacTagCoverArtInfo> GetCoverArt(int fIndex) const;
    /// Without.
    std::optional<TFlacTagCoverArtInfo> GetCoverArtInfo(int fIndex) const;
    /// Its PictureType alone.
    std::optional<quint32> GetCoverArtType(int fIndex) const;
    // False, with nothing changed, for a picture beyond the 16 MB of a block.
    [[nodiscard]] bool SetCoverArt(int fIndex, const TFlacTagCoverArtInfo& fPicture);
    [[nodiscard]] bool AddCoverArt(const TFlacTagCoverArtInfo& fPicture);
    bool DeleteCoverArt(int fIndex);
    void DeleteAllCoverArts() { MetaBlocksCoverArts.clear(); }

    /// The body of the comment block that a save would write.
    QByteArray BuildVorbisComments() const;

    /// For the many lookups by name of one reading, most of which find nothing: while it lives, they pass over names
    /// of a length that no field has, which cannot match even ignoring case. The fields must not change meanwhile.
    class TLookups
    {
    public:
        explicit TLookups(const TFlacTag& fTag);
        ~TLookups() { oTag.oNameLengths = oBefore; }
        Q_DISABLE_COPY_MOVE(TLookups)

    private:
        const TFlacTag& oTag;
        std::optional<quint64> oBefore;
    };

private:
    /// False where no field can have that name.
    bool MayHold(const QString& fName) const;
    TFlacResult Load(QIODevice& fStream, TPictureLoading fPictures, bool fForSave);
    int IndexOf(const QString& fName) const;
    TFlacResult Save(QIODevice& fStream, const std::function<TFlacResult(const TFlacEdit&)>& fRewrite);

    TFlacStreamInfo oInfo;
    qint64 oFileLength = 0;
    qint64 oAudioOffset = 0;
    bool oExists = false;
    /// Read to their heads.
    bool oLacksPictureData = false;
    /// Read to their heads for a save, which takes their bodies from the file.
    bool oPicturesLeftInFile = false;
    /// A field's length swallowed the fields behind it, which a save would lose.
    bool oCommentsDamaged = false;
    /// Of the last load for a save, which may use it.
    std::unique_ptr<TTagFile> oFileToWrite;
    /// Of the last whole load: a save plans from it while the file still holds what it was read from.
    std::shared_ptr<const TFlacLayout> oLoadedLayout;
    std::optional<TFileFacts> oFileFacts;
    /// While lookups are made: a bit for each length of the fields' names, the last one for every length beyond.
    mutable std::optional<quint64> oNameLengths;
};

} // namespace quorlin
