#pragma once

#include "foundation/UQuorlinTypes.h"
#include "platform/desktop/UFolders.h"
#include "platform/desktop/ULongOperationClass.h"
#include "tagio/UAudioFileClass.h"

namespace quorlin {

struct TFileFailure
{
    QString Path;
    QString Reason;
};

/// A file's record as read on any thread, or why it could not be read at all.
struct TFileReading
{
    std::optional<TAudioDataRead> Record;
    QString Failure;
};

struct TRawTagListing
{
    enum class TOutcome { Done = 0, MissingFile = 1, MixedFormats = 2 };

    TOutcome Outcome = TOutcome::Done;
    /// That of the first file.
    TEnumTaggingModel Model = etgUnknown;
    QList<TRawTag> Tags;
};

/// A box set whose discs lie in numbered sub-folders of one root.
struct TBoxSet
{
    /// Two types, so that album and prefix cannot change places.
    struct TAlbum
    {
        explicit TAlbum(QString fName) : Name(std::move(fName)) {}
        QString Name;
    };
    struct TDiscPrefix
    {
        explicit TDiscPrefix(QString fText) : Text(std::move(fText)) {}
        QString Text;
    };
    /// A file of a disc folder, and the fields that it gets.
    struct TFile
    {
        QString Path;
        TAudioDataWrite Disc;
    };
    /// The files of all discs, and those that are left as they are because they cannot be read or named.
    struct TListing
    {
        std::vector<TFile> Files;
        QList<TFileFailure> LeftOut;
    };
};

/// Reads and writes the tags of a list of files. An operation goes on behind a file that fails, lists the failures to
/// the user at its end, and then gives False. Events are pumped between files.
class TTagger
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TTagger)

public:
    /// Makes one operation of several calls, such as a loop of SaveFile: one report, when the outermost batch ends.
    class [[nodiscard]] TBatch
    {
    public:
        explicit TBatch(TTagger& fTagger);
        ~TBatch();
        Q_DISABLE_COPY_MOVE(TBatch)

        /// No file has failed since this batch began.
        bool Succeeded() const { return oTagger.oFailures.size() == oFailuresBefore; }

    private:
        TTagger& oTagger;
        qsizetype oFailuresBefore;
        TLongOperation oOperation;
    };

    /// The program whose settings file lists the folders to read.
    QString AppName = ProductName;
    /// The extensions that a scan of the stored folders lists instead of those of the settings, when not empty.
    QStringList ScanExtensions;
    QStringList Files;
    /// The working record. Its cover requests, Separator, PERFORMER_FORMAT and TagSet survive each read.
    TAudioDataWrite AudioData;
    /// The fields for CamelCapitalization.
    TSetEnumTags TagSet;
    /// The picture for SaveCoverFiles.
    QString CoverFileName;
    /// The caller's stop flag, which folder scans watch.
    const bool* ToStopPtr = nullptr;

    /// Gets each file of a read, an unreadable one too: that record is marked Failed, to be shown but not stored.
    TCB_IntStrTAudioDataRead DisplayTagDataCallBack;
    TMethod1String ShowProgressCallBack;
    TMethod1String ShowProgressCallBackTitle;
    /// Shows a long list of folders or files that failed. Without it, a message box shows the list's beginning.
    TMethod1String CB_ShowReport;

    /// Those of the last operation.
    const QList<TFileFailure>& Failures() const { return oFailures; }
    /// Adds a file to the failures that the operation lists at its end; gives False.
    bool NoteFailure(const QString& fPath, const QString& fReason);
    /// Ends the running operation before its next file.
    void InteruptScan() { oToProceed = false; }

    // Reading one file. A failure is reported only inside a batch.

    /// Leaves the record alone for an unknown format or a missing file, and marks it Failed for an unreadable one.
    bool ReadAFile(const QString& fPath, TAudioDataRead& fRecord, TenumTaggerReadSet fOptions = {});
    bool ReadAFile(qsizetype fIndex, TenumTaggerReadSet fOptions = {});
    bool ReadFirstFile(TenumTaggerReadSet fOptions = {}) { return ReadAFile(0, fOptions); }
    /// A null picture when there is none.
    QImage ReadFirstFileEmbeddedCover() const { return TAudioFile::GetEmbeddedCover(Files.value(0)); }
    /// Makes the file the only one of Files, and gives the first web address in each line of its comments.
    QStringList GetLinks(const QString& fPath);

    // Reading Files

    /// Ends with False at the first unreadable file, for SaveAllToFiles pairs records and files by their index.
    bool ReadAllFromFiles(TenumTaggerReadSet fOptions, TAudioDataList& fList);
    /// Hands each file to DisplayTagDataCallBack. False only when it was stopped.
    bool ReadAllFromFiles(TenumTaggerReadSet fOptions);
    /// The same, after filling Files from the folders of the settings file.
    bool ReadAllFilesFromXML(TenumTaggerReadSet fOptions);
    /// Only hands the path of each audio file in those folders to the callback. False when it was stopped.
    bool ReadAllFilesFromXML(const TMethod1String& fCallback);
    /// Leaves in AudioData the values that all files share; nothing at all when one cannot be read.
    bool FindCommonTags();
    TRawTagListing ListAudioAllTags() const;
    /// Calls back for each file that was read into AudioData.
    bool CoreReadAudiofile(TenumTaggerReadSet fOptions, const std::function<void(qsizetype fIndex)>& fCallback);
    /// Appends each file as a numbered track. The caller writes the document's opening and closing lines.
    bool SaveMetaDataToXML(QByteArray& fStream);

    // Files as the tracks of one disc; empty when one cannot be read

    QString TOC();
    QString FreeDBID();

    // Writing

    /// Writes the flagged fields.
    bool SaveFile(const QString& fPath, const TAudioDataWrite& fRecord);
    bool SaveFile(qsizetype fIndex) { return SaveFile(Files.value(fIndex), AudioData); }
    /// The same for a new file that does not have its final name yet, and is written in the format of that name.
    bool SaveNewFile(const QString& fPath, const QString& fFinalName, const TAudioDataWrite& fRecord);
    /// Writes every field that differs from what the file reads now, whatever the flags say.
    bool SaveChangedFields(const QString& fPath, TAudioDataWrite fRecord);
    /// That for AudioData and the first file, which is then read again with its cover.
    bool SaveFirstFile();
    /// That for each record and the file of the same index.
    bool SaveAllToFiles(const TAudioDataList& fList);
    bool SetRating(const QString& fPath, const QString& fRating);
    /// These two set the picture field, and embed the picture when AudioData.EmbedCover says so.
    bool SaveCoverFile(const QString& fAudioPath, const QString& fPicturePath);
    bool SaveCoverFiles() { return BatchUpdateTag(etPictureFileName, CoverFileName); }
    /// A file that holds a cover afterwards loses its reference to a picture file. A failed save gives NotEmbedded.
    TEmbedResult EmbedCover(const QString& fAudioPath, const QString& fPicturePath, bool fOverwrite);
    /// Numbers the discs, and writes disc count, track count and album; a prefix adds the disc to the album's name.
    bool DoBoxSet(const QString& fRootFolder, const QStringList& fFormats, const TBoxSet::TAlbum& fAlbum,
                  const TBoxSet::TDiscPrefix& fPrefix);
    /// What DoBoxSet writes, disc by disc, so that a caller can write it as one step that it can undo.
    TBoxSet::TListing BoxSetFiles(const QString& fRootFolder, const QStringList& fFormats,
                                  const TBoxSet::TAlbum& fAlbum, const TBoxSet::TDiscPrefix& fPrefix) const;

    // Changing one field of all Files. The first four make a whole undo copy.

    bool BatchUpdateTag(TEnumTags fTag, const QString& fValue);
    bool BatchUpdateTagBOL(TEnumTags fTag, const QString& fText);
    bool BatchUpdateTagEOL(TEnumTags fTag, const QString& fText);
    bool BatchUpdateTagNumber(const QString& fStart);
    bool BatchSearcAndReplaceTag(TEnumTags fTag, const QString& fOld, const QString& fNew);

    // The record's repairs on all Files. All but the first add to the undo copy.

    /// Reads each file into AudioData, and saves it when the change says so.
    bool CoreModifyAudiofile(TenumTaggerReadSet fOptions, const std::function<bool(TAudioDataWrite&)>& fChange);
    bool CorrectTrackNumbers() { return CoreModifyAudiofile({}, &TAudioDataWrite::CorrectTrackNumber); }
    bool TagFromFileName() { return Repair(&TAudioDataWrite::TagFromFileName); }
    bool CamelCapitalization();
    bool ParseAlbumArtists() { return Repair(&TAudioDataWrite::ParseAlbumArtists); }
    bool BuildComposition() { return Repair(&TAudioDataWrite::BuildComposition); }
    bool BuildCompositionREV() { return Repair(&TAudioDataWrite::BuildCompositionRev); }
    bool CopyNameToComposition() { return Repair(&TAudioDataWrite::CopyNameToComposition); }
    bool CopyNameToCompositionColum() { return Repair(&TAudioDataWrite::CopyNameToCompositionColum); }
    bool CopyNameToCompositionDash() { return Repair(&TAudioDataWrite::CopyNameToCompositionDash); }
    bool CopyComposerToArtist() { return Repair(&TAudioDataWrite::CopyComposerToArtist); }
    bool AddComposerBOL() { return Repair(&TAudioDataWrite::AddComposerBOL); }
    bool AddPerformersEOL() { return Repair(&TAudioDataWrite::AddPerformersEOL); }
    bool EmbeddingCover();
    bool RectifyCovers() { return Repair(&TAudioDataWrite::RectifyCovers); }

    // The undo copy: a track list of the records that were read with etrBackup

    void BackUpStart();
    void BackUpEnd();
    const QByteArray& UndoStrm() const { return oUndoStrm; }

private:
    enum class TProgress { Position, PositionOfTotal };

    /// The format's object, pointed at the file; none, with the failure noted, when there is no such audio file. The
    /// format is that of the path, or of the name that the file is going to have.
    TAudioFile* FileObject(const QString& fPath, const QString& fFinalName = {});
    /// The object of a format that is known, pointed at the file without a look at it.
    TAudioFile* FileObject(TEnumAudioFormats fFormat, const QString& fPath);
    /// Reads the file into AudioData for a write that follows at once, and gives its object, which the write is to use
    /// as it is; none when the file cannot be read.
    TAudioFile* ReadAFileToWrite(const QString& fPath, TenumTaggerReadSet fOptions);
    /// What ReadAFile makes of a reading of the file.
    bool TakeReading(const QString& fPath, TFileReading fReading, TAudioDataRead& fRecord, TenumTaggerReadSet fOptions);
    void ReportFailures() const;
    void ShowReport(const QString& fText) const;
    void ShowProgress(const QString& fText) const;
    /// False when it was stopped, or the work gave False.
    bool ForEachFile(const QStringList& fFiles, TProgress fProgress,
                     const std::function<bool(const QString& fPath, qsizetype fIndex)>& fWork);
    bool Write(TAudioFile& fFile, const TAudioDataWrite& fRecord);
    bool Repair(bool (TAudioDataWrite::*fRepair)()) { return CoreModifyAudiofile(etrBackup, fRepair); }
    bool BatchUpdate(TEnumTags fTag, const std::function<QString(const QString& fOldValue)>& fNewValue);
    /// The tracks' starts and the disc's end, in seconds from the lead-in's beginning.
    QList<int> DiscOffsets();

    std::array<std::unique_ptr<TAudioFile>, eafaiff + 1> oAudioFiles;
    QByteArray oUndoStrm;
    QList<TFileFailure> oFailures;
    int oBatchDepth = 0;
    bool oToProceed = true;
};

} // namespace quorlin
