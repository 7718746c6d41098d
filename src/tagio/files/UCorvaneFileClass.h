#pragma once

#include "tagio/UAudioFileClass.h"
#include "tagio/UTagMaps.h"
#include "tagio/id3v2/UID3v2TagClass.h"

#include <QDateTime>

#include <optional>

namespace quorlin {

/// MP3, WAV and AIFF: an ID3v2 tag. The three differ only in their map. A key names a frame, or a user-defined text
/// as "TXXX+description"; "COMM" reads as the first comment meant for people and "POPM" as a rating of 0 to 5.
class TCorvane : public TAudioFile
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TCorvane)

public:
    explicit TCorvane(const TTagMap& fMap) : oMap(fMap) {}

private:
    bool LoadTag(TPictureLoading fPictures) override;
    bool StoreTag() override;
    void ReadAudioProperties(TAudioDataRead& fRecord) const override { ApplyProperties(oProperties, fRecord); }

    TAudioDataRead ReadFields() const override;
    bool WriteFields(const TAudioDataWrite& fRecord) override;
    TFieldKey KeyOf(TEnumTags fTag) const override;
    bool IsWritableKey(const QString& fKey) const override;
    QString LineSeparator() const override { return oMap.LineSeparator; }
    QString YearOf(const QString& fDate) const override { return UsesRecordingTime() ? fDate.left(4) : fDate; }
    QStringList Values(const QString& fKey) const override { return oID3v2Tag.GetUnicodeTextMultiple(fKey); }
    void SetValues(const QString& fKey, const QStringList& fValues) override;
    QString Text(const QString& fKey) const override;
    void SetText(const QString& fKey, const QString& fText) override;
    void RemoveTag(const QString& fName) override;
    void RemoveKey(const QString& fKey) override;
    QList<TRawTag> RawTags() const override;
    /// From the ID3v1 tag at the end of an MP3 file, for a field that the ID3v2 tag has no frame for.
    std::optional<QString> TextElsewhere(TEnumTags fTag) const override;

    bool HasFrontCover() const override { return !FrontCovers().isEmpty(); }
    QByteArray FrontCover() const override;
    bool ReplaceFrontCovers(const TPictureStream& fPicture, const QString& fDescription) override;
    void RemovePictures(bool fFrontCoversOnly) override;
    QByteArray PicturesForm() const override;
    bool PutBackPictures(const QByteArray& fForm) override;

    /// Version 2.4 has "TDRC" in place of "TYER", and so have some tags of version 2.3.
    bool UsesRecordingTime() const;
    QList<int> FrontCovers() const;
    QList<int> UserTextFrames(const QString& fDescription) const;
    QString UserText(const QString& fDescription) const;
    void SetUserText(const QString& fDescription, const QString& fText);
    /// The first comment that is not another program's data; -1 for none.
    int CommentFrame() const;
    void SetComment(const QString& fText);
    QString ReadRating() const;
    void WriteRating(const QString& fRating);
    /// The frame that holds the comment or the rating, when that field is mapped to it; -1 for none.
    int FrameOfField(TEnumTags fTag) const;
    /// Puts the frame back as it was read, when it reads as the text that is written; false when it does not.
    bool GiveBackFrame(TEnumTags fTag, const TAudioDataWrite& fRecord);
    /// The first frame of a text field's key; -1 for none and for a key that several frames share.
    int OnlyFrameOfKey(const QString& fKey) const;
    /// Puts a text field's frame back as it was read, encoding and all, when it holds the text that is written.
    bool GiveBackTextFrame(TEnumTags fTag, const TAudioDataWrite& fRecord);
    /// The same for the user-defined frames that share a description, each with its own text.
    bool GiveBackUserFrames(TEnumTags fTag, const TAudioDataWrite& fRecord);
    /// Whether the ID3v2 tag has a frame for the key, be it empty.
    bool HoldsKey(const QString& fKey) const;
    /// A field that the user empties while ID3v1 holds it keeps an empty frame, which hides ID3v1's text.
    void WriteEmptyFrame(const QString& fKey);

    const TTagMap& oMap;
    TID3v2Tag oID3v2Tag;
    TAudioProperties oProperties;
    /// The file as it was when its properties were read: loading it again unchanged, as to read its cover, need not
    /// count the frames of a varying bitrate once more.
    struct TAnalysedFile
    {
        QString Path;
        qint64 Size = -1;
        QDateTime Modified;

        bool operator==(const TAnalysedFile&) const = default;
    } oAnalysed;
    bool oWasUnsynchronised = false;
    bool oHadTag = false;
    /// The write gives back a file that had no ID3v2 tag: a tag that it leaves empty goes.
    bool oGivesBackNoTag = false;
    /// Left in the file as it is.
    QHash<TEnumTags, QString> oID3v1;
    /// While the fields are read, the trimmed descriptions of the user-defined frames by frame: every field that is
    /// one of them would decode all of them again.
    mutable std::optional<QList<std::pair<int, QString>>> oUserTexts;
};

} // namespace quorlin
