#pragma once

#include "platform/tags/UAudioAnalysis.h"
#include "tagio/UAudioDataClass.h"
#include "tagio/bytes/UTaggedFile.h"

#include <QCoreApplication>

#include <memory>

namespace quorlin {

/// An ".mp4" file is handled as M4A, so no file is ever of eafmp4.
enum TEnumAudioFormats { eafUnknown, eafflac, eafmp3, eafm4a, efawma, eafApe, eafmp4, eafwav, eafaiff };
enum TEnumTaggingModel { etgUnknown, etgApple, etgID3V2, etgWma, etgVorbis };

enum class TEmbedResult {
    /// The picture or the audio file is missing, or the format takes no pictures.
    Missing = -1,
    /// The file keeps the cover that it has, or the embedding failed.
    NotEmbedded = 0,
    Embedded = 1
};

/// A tag as the file holds it.
struct TRawTag
{
    QString Label;
    QString Value;
};

/// One audio file: reads it into a track record and writes a record's flagged fields back. An object serves file
/// after file. Changes stay in memory until SaveFile, and GetAll discards them.
///
/// A format's class says under which key each field lives, and stores texts and pictures; the rest is done here.
class TAudioFile
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TAudioFile)

public:
    static inline const QString FrontCoverDescription = QStringLiteral("FrontCover");

    virtual ~TAudioFile() = default;

    // The format factory

    /// With or without its dot; case is ignored.
    static TEnumAudioFormats DefineAudioTypeFromExt(const QString& fExtension);
    static TEnumAudioFormats DefineAudioType(const QString& fPath);
    static TEnumTaggingModel DefineTaggingModel(const QString& fPath);
    static bool IsDefined(const QString& fPath) { return DefineAudioType(fPath) != eafUnknown; }
    /// By the content.
    static TEnumAudioFormats GetFileAudioType(const QString& fPath);
    /// The extensions, joined by "~".
    static QString SupportedTypes();
    /// A new object; none for eafUnknown.
    static std::unique_ptr<TAudioFile> AudioType(TEnumAudioFormats fFormat);
    /// An object that is pointed at the file; none for an unknown extension or a missing file.
    static std::unique_ptr<TAudioFile> ForFile(const QString& fPath);

    // For one file, in one call. None of them shows a message.

    /// Nothing for a file that cannot be read.
    static std::optional<TAudioDataWrite> GetTags(const QString& fPath, bool fWithCover);
    /// Writes all fields and, when asked, the record's CoverInMem.
    [[nodiscard]] static bool SetTags(const QString& fPath, TAudioDataWrite fRecord, bool fWithCover);
    /// A null picture when there is none.
    static QImage GetEmbeddedCover(const QString& fPath);
    static QDateTime GetDurationTDateTime(const QString& fPath);

    const QString& FileName() const { return oFileName; }
    /// Whether the readings that follow keep the frames of the fields as the file stores them, where the format
    /// has more to them than their text; only for a change that may be undone, since they cost memory.
    void KeepStoredForms(bool fKeep) { oKeepsStoredForms = fKeep; }
    void SetFileName(const QString& fPath);
    /// Why the last operation on this file failed.
    const QString& LastError() const { return oError; }

    /// A record that is marked Failed when the file cannot be read.
    TAudioDataRead GetAll(bool fWithCover);
    /// GetAll for a write that follows at once: the tag is loaded for that write, so SetAll writes from this reading
    /// instead of reading the file a second time.
    TAudioDataRead GetAllToWrite();
    /// False when the file cannot be read or a key cannot be written; SaveFile then refuses. A picture that cannot be
    /// embedded leaves covers and picture field as they are, and only sets LastError.
    bool SetAll(const TAudioDataWrite& fRecord);
    /// Takes the flag from each field that reads the same in the file. Readings are lossy: a full date reads as its
    /// year, and writing that back would destroy the rest.
    void UnflagUnchanged(TAudioDataWrite& fRecord);
    [[nodiscard]] bool SaveFile();
    /// Lets go of a file that a loading for a write keeps open until the save, which then opens it again.
    virtual void CloseFile() {}

    void DeleteTag(const QString& fName);
    QList<TRawTag> ListAllTags();

    /// The embedded front cover.
    TPictureStream ReadCoverGraphic();
    QImage GetEmbeddedCover() { return LoadPictureFromStream(ReadCoverGraphic().Bytes); }
    /// Scales the record's cover, embedded or named, into its CoverInMem, and gives the extension; empty on failure.
    QString ResizeAlbumCover(TAudioDataRead& fRecord, int fSide);
    // Both replace the front covers, and change nothing unless they are given a JPEG, PNG or bitmap.
    bool WriteCoverGraphic(const QString& fPictureFile, const QString& fDescription = FrontCoverDescription);
    bool WriteCoverGraphic(const QByteArray& fStream, const QString& fDescription = FrontCoverDescription);
    TEmbedResult EmbedCoverGraphic(const QString& fPictureFile, bool fOverwrite,
                                   const QString& fDescription = FrontCoverDescription);
    void RemoveAllFrontCovers() { RemovePicturesOfFile(true); }
    void DeleteAllPictures() { RemovePicturesOfFile(false); }

protected:
    static constexpr int FrontCoverType = 3;

    struct TFieldKey
    {
        /// A number and its count that have the same name share one tag, as "3/12".
        QString Name;
        /// Each of several values is stored by itself, not joined by the line separator.
        bool OnePerValue = false;
    };

    bool Fail(const QString& fReason);
    static QString MimeTypeOf(TGraphicClass fClass);
    static void ApplyProperties(const TAudioProperties& fProperties, TAudioDataRead& fRecord);
    /// The stored "3/12" with the record's flagged number and count in their places.
    static QString WithoutZero(const QString& fNumber);
    /// The stored form of a count that the file holds only beside its number, as "3/12", and not under its own key.
    static QByteArray PairOnlyForm(const QString& fCount);
    /// The stored form of a number whose text is not the one we would write, as "03" or "1 of 2".
    static QByteArray NumberTextForm(const QString& fText);
    /// "3" or "3/12", as we write a number and its count.
    static QString PlainNumberText(const QString& fText);
    /// The text that the file had for the number, where the value to write means the same; else the value.
    QString KeptNumberText(const TAudioDataWrite& fRecord, TEnumTags fTag, const QString& fValue) const;
    static QString MergeNumberPair(const QString& fStored, const TAudioDataWrite& fRecord, TEnumTags fNumber,
                                   TEnumTags fCount);

    bool KeepsStoredForms() const { return oKeepsStoredForms; }
    /// Between the values of a field that holds several; never empty.
    QString Separator() const;
    /// The stored form of the field that a record read from this very file brought; empty for any other. A record
    /// that is written into several files must not carry one file's forms into the others.
    QByteArray StoredFormOf(const TAudioDataWrite& fRecord, TEnumTags fTag) const
    {
        return fRecord.FilePath == oFileName ? fRecord.StoredForms.value(fTag) : QByteArray();
    }

    // Both give their reason to Fail.
    virtual bool LoadTag(TPictureLoading fPictures) = 0;
    /// Loads the tag for changes that are saved next, and gives how its pictures were read; nothing on failure. By
    /// default they are read whole. A format whose save finds the pictures that it keeps in the file reads only their
    /// heads, and the cover operations then work on those.
    virtual std::optional<TPictureLoading> LoadTagToWrite()
    {
        return LoadTag(TPictureLoading::Whole) ? std::optional(TPictureLoading::Whole) : std::nullopt;
    }
    virtual bool StoreTag() = 0;

    // All that follows works on the loaded tag.

    virtual void ReadAudioProperties(TAudioDataRead& fRecord) const = 0;
    /// The size and times of the file as the loading of the tag found them, where it looked; else they are asked for.
    virtual const std::optional<TFileFacts>* FactsOfLoading() const { return nullptr; }
    virtual TAudioDataRead ReadFields() const;
    virtual bool WriteFields(const TAudioDataWrite& fRecord);
    /// An empty name for a field that the format's class reads and writes itself.
    virtual TFieldKey KeyOf(TEnumTags fTag) const = 0;
    virtual bool IsWritableKey(const QString& /*fKey*/) const { return true; }
    virtual QString LineSeparator() const = 0;
    virtual QString YearOf(const QString& fDate) const { return fDate.left(4); }
    /// The field as the file holds it elsewhere, for a file that lacks the mapped key; nothing by default.
    virtual std::optional<QString> TextElsewhere(TEnumTags /*fTag*/) const { return std::nullopt; }
    /// Under the names that other programs give the fields which the Vorbis and APE maps call otherwise.
    std::optional<QString> TextUnderCommonName(TEnumTags fTag, const QStringList& fMoreNames = {}) const;

    virtual QStringList Values(const QString& fKey) const = 0;
    virtual void SetValues(const QString& fKey, const QStringList& fValues) = 0;
    /// The first value. Setting it leaves the others, and an empty text removes it.
    virtual QString Text(const QString& fKey) const { return Values(fKey).value(0); }
    virtual void SetText(const QString& fKey, const QString& fText);
    virtual void RemoveTag(const QString& fName) { SetValues(fName, {}); }
    /// Takes away everything that the field's key names, leaving no empty frame.
    virtual void RemoveKey(const QString& fKey) { SetValues(fKey, {}); }
    virtual QList<TRawTag> RawTags() const = 0;

    virtual bool TakesPictures() const { return true; }
    virtual bool HasFrontCover() const = 0;
    virtual QByteArray FrontCover() const = 0;
    /// Changes nothing when it fails.
    virtual bool ReplaceFrontCovers(const TPictureStream& fPicture, const QString& fDescription) = 0;
    virtual void RemovePictures(bool fFrontCoversOnly) = 0;
    /// Every picture of the tag as the format stores it, for PutBackPictures; empty where the class keeps no such
    /// form.
    virtual QByteArray PicturesForm() const { return {}; }
    /// Replaces all pictures with those of a PicturesForm of this format; false, changing nothing, for a form it
    /// cannot read.
    virtual bool PutBackPictures(const QByteArray& /*fForm*/) { return false; }

private:
    /// LoadedToWrite has the pictures' heads alone, for changes: a reading of a picture's bytes loads the tag anew.
    enum class TState { NotLoaded, LoadedToRead, LoadedToWrite, Loaded, Failed };

    bool Prepare(TState fWanted);
    TAudioDataRead Read(bool fWithCover, TState fWanted);
    void ReadFileFacts(TAudioDataRead& fRecord) const;
    bool WriteField(TEnumTags fTag, QString fValue, bool fGoesWhole = false);
    bool WriteNumberAndCount(const TAudioDataWrite& fRecord, TEnumTags fNumber, TEnumTags fCount);
    /// False, with the reason, when the pictures to give back cannot be. A change of the record that the request
    /// makes goes into a copy of it.
    bool ApplyCoverRequest(const TAudioDataWrite& fRecord, std::optional<TAudioDataWrite>& fChanged);
    bool WriteCover(const TPictureStream& fPicture, const QString& fDescription);
    void RemovePicturesOfFile(bool fFrontCoversOnly);

    QString oFileName;
    QString oError;
    bool oKeepsStoredForms = false;
    TState oState = TState::NotLoaded;
    bool oChanged = false;
};

} // namespace quorlin
