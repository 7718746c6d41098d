#pragma once

#include "library/tables/UCoverQueueClass.h"
#include "library/tables/UTitleColumns.h"
#include "library/tables/UTitleKeys.h"
#include "library/tables/UTitlePaths.h"

namespace quorlin {

/// A row of TITLES without its lookup keys. Values are in stored form: trimmed, cut, and numbers as plain digits.
struct TStoredTitle
{
    int NDX = -1;
    QString Folder;
    QString Name;
    TTagValues Values;
    QString FileType;
    QString Duration;
    int BitRate = 0;
    int SampleRate = 0;
    QDateTime Created;
    double Modified = 0;
    QString MD5;

    TSetEnumTags TagsDifferingFrom(const TStoredTitle& fOther) const;
    /// The same tags, cover and audio facts.
    bool HasSameContent(const TStoredTitle& fOther) const;
};

struct TFileRec
{
    QString Path; // resolved
    int Ndx = -1;
    double TS = 0; // DATEMODIFIED
};

struct TMissingOrNewerFile
{
    QString Folder;
    QString Name;
    bool IsMissing = false;
};

struct TAlbumFiles
{
    QString AudioFile;
    QString CoverFile;
};

struct TNonCleanArtist
{
    QString Fullname; // without its role
    QStringList Files;
};

/// TITLES: one row for each audio file. Paths that are given and returned are those of this machine, also where a
/// portable library stores them otherwise.
class TDBTitles : public TCustomAudioDBObjects
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TDBTitles)

public:
    TDBTitles(TDBFirebirdIBDAC& fDBobj, const TLibraryFeedback& fFeedback, TDBCovers& fCovers);

    /// The mount point that "../" stands for; when empty, the library file's own.
    QString PortableDriveLetter;
    TTitlePaths Paths() const { return TTitlePaths(oDBObj, PortableDriveLetter); }
    /// The narrow twin, for statements that count, narrow or group many titles.
    TTitleKeys& Keys() { return oKeys; }
    const TTitleKeys& Keys() const { return oKeys; }
    /// Told of the titles whose album artists are being rewritten here, to bring the links in step.
    std::function<bool(int fKey, const QString& fAlbumArtists)> CB_AlbumArtistsChanged;
    /// Told of titles whose rows are about to be rewritten here, and then of those that were, to keep the full-text
    /// index in step; the first stops the rewrite when it fails.
    std::function<bool(const QList<int>& fKeys)> CB_TextsChanging;
    std::function<bool(const QList<int>& fKeys)> CB_TextsChanged;

    // Rows (UTitlesRows.cpp)

    /// The sizes of the columns that a title's stored form is cut to.
    struct TColumnSizes
    {
        int Folder = 0;
        int Name = 0;
        int FileType = 0;
        int Duration = 0;
        std::array<int, TagCount> Tags{}; // of the fields' texts
    };

    /// Nothing, with an error entry, for a path that the library cannot hold.
    std::optional<TStoredTitle> StoredForm(const QString& fFilename, const TAudioDataRead& fData, const QString& fMD5);
    QString StoredValue(TEnumTags fTag, const QString& fValue);
    /// Inserts the title or replaces the one of its key. The lookup keys stay as they are, but for those given.
    bool Store(const TStoredTitle& fTitle, const QMap<TEnumTags, QVariant>& fLookupKeys = {});
    /// That for a track and its cover. The caller sees to the lookup tables and the full-text index.
    bool EditARecord(int fKey, const QString& fFilename, const TAudioDataRead& fData);
    /// The digest of the track's cover, which is not stored.
    static QString ComputeResize_ComputeMD5(const TAudioDataRead& fData);

    /// More than one when the file was imported twice.
    QList<TStoredTitle> GetFromFileName(const QString& fFolder, const QString& fName) const;
    /// Without those of its sub-folders.
    QList<TStoredTitle> TitlesInFolder(const QString& fFolder) const { return Find(fFolder, {}); }
    /// Hands each title of these files to the callback, as a record. False when it was stopped.
    bool ListAndTagLibFiles(const QStringList& fFiles,
                            const std::function<void(int, const TAudioDataWrite&)>& fCallback);

    /// Gives the key for a value of a keyed kind; nothing on failure.
    using TKeyFinder = std::function<std::optional<QVariant>(TEnumTags, const QString&)>;
    /// The bulk import, committed every 1,000 rows. It reports each value that it has to cut. With a finder the rows
    /// get their lookup keys at once, which spares writing them all a second time.
    bool ImportDataStart(TKeyFinder fKeyFinder = {});
    void CB_InsertaRecord(const QString& fFilename, const TAudioDataRead& fData);
    /// False when a row could not be written.
    bool ImportDataFinish();
    /// One problem for each value that is too long for its column, and is stored cut.
    void ReportTruncations(const TAudioDataRead& fData);
    static QString TruncationMessage(const QString& fColumn, const QString& fValue, int fSize);

    /// Sets these keys, NULL for a missing value, in all the titles.
    bool ChangeKeys(const QMap<TEnumTags, QVariant>& fLookupKeys, const QList<int>& fTitleKeys);

    // Queries for windows (UTitlesSearches.cpp)

    /// The last search: the select, then one item for each join or condition line.
    QStringList SQLFromSearch;

    /// The prefix is always T.
    QString SelectAllNoOrder(const QString& = {}) const override;
    /// The fields are column names; "YEAR" stands for FYEAR.
    void SetSearchParameters(const QString& fSearchString, const QStringList& fSearchFields);
    void PrepareSQLFromSearch();
    /// The titles in the search buffer; gives the statement.
    QString PrepareSQLFromSearch2();
    /// "NULL", "All", "No0" or one rating; gives the condition.
    QString PrepareSQLFromSearchFavorites(const QString& fFavorite);
    /// The titles since the day of the so-manieth newest addition; gives the condition.
    QString RequeryLastEntries(int fLast);

    bool Select(const QString& fSql) { return PrepareMasterDataset(fSql, true); }
    /// The master dataset gets the titles with this cover and this key; the field is "ALBUM" or "COMPOSITION".
    bool SelectManyRecords(int fKey, const QString& fField, const QString& fMD5);
    /// Open, in the order of disc and track.
    std::unique_ptr<TDataset> Multi(const QList<int>& fKeys) const;
    /// Open, in the order of name, disc and track. The kind is etAlbum or etComposition, as below.
    std::unique_ptr<TDataset> MultiCompositionsOrAlbums(TEnumTags fKind, const QList<int>& fKeys) const;
    /// Both close the dataset.
    static void CorrectSort(TDataset& fDataset, TEnumTags fKind);
    static void RemoveSort(TDataset& fDataset) { fDataset.SetOrderBy({}); }
    /// Of the title with the lowest key.
    std::optional<TAlbumFiles> FindCoverForAnAlbum(TEnumTags fKind, int fKey) const;
    std::optional<QString> FindFirstFileForAlbumOrCompo(TEnumTags fKind, int fKey) const;
    /// None for genres, album artists and instruments, whose own tables answer this.
    QStringList FindFilesFromCode(const QList<int>& fKeys, TEnumTags fTag) const;
    QStringList FindDirectoriesFromCode(const QList<int>& fKeys, TEnumTags fTag) const;

    /// The dump query of the full-text index.
    static QString SqlDumpToFTS();
    /// The columns whose texts the full-text index holds.
    static const QStringList& IndexedColumns();
    QString FTSText(int fKey) const;
    /// The same; empty for a title that is not there, nothing when the library cannot be read.
    std::optional<QString> IndexText(int fKey) const;

    // Album artists

    /// The files with a line that is this name without its role, and none that has the role.
    TNonCleanArtist AllFilesWithNonCleanArtist(const QString& fFullnameAndRole) const;
    /// Completes that line in their titles.
    bool SQLUpdateAlbumArtist(const QString& fFullname, const QString& fFullnameAndRole);
    static QString SQLSelectFileNameFromAlbumArtist(const QString& fName);
    static QStringList ListAllCleanArtist(TDBObjectRoot& fReferenceData);
    QList<int> SearchAlbumArtist(const QString& fSearch) const;

    // Upkeep (UTitlesMaintenance.cpp)

    int CountRecords() const { return oDBObj.RecordsCount(TableName); }
    bool DirInLib(const QString& fFolder) const { return !TitlesInFolder(fFolder).isEmpty(); }
    /// Of the master dataset's current row; empty without one.
    QString FocusedFileName();
    /// -1 when the file is not in the library.
    int FindNdxFromFile(const QString& fFilename) const;
    bool UpDateDATEMODIFIED(int fKey, const QDateTime& fModified);
    bool UpdatePictureFilemame(int fKey, const QString& fPictureFile);
    bool UpdateRating(const QString& fFilename, const QString& fRating);

    /// With their links. The caller sees to stray lookup rows and the full-text index.
    bool DeleteRecords(const QList<int>& fKeys);
    bool DeleteRecordFromKey(int fKey) { return DeleteRecords({fKey}); }
    /// Deletes the folder's own titles and gives their keys; nothing on failure.
    std::optional<QList<int>> DeleteRecord(const QString& fFolder);

    /// Replaces every occurrence in the folders that are not portable.
    bool ChangePathToRelative(const QString& fSource, const QString& fTarget);
    /// Replaces only the folder that they begin with.
    bool ChangePathPrefix(const QString& fSourceFolder, const QString& fTargetFolder);
    /// Gives the picture files on the library's drive their portable form.
    bool PortablePicturesFinal();

    /// "path (X 2)" for each file that has several titles.
    QStringList CheckDuplicates() const;
    /// Nothing when the table cannot be read to its end.
    std::optional<QList<TFileRec>> ListLibFiles() const;
    QStringList ListAllFoldersInLib() const { return SelectTitleFolders(oDBObj, {}); }
    QList<TMissingOrNewerFile> FillMissingOrNewerFiles() const;
    /// NDX, FILEDIR, FILENAME and PICTUREFILENAME of the titles that name a picture file.
    static QString SQLSelectCovers();

    /// Both hand over line after line, and give False when the table cannot be read.
    bool DumpToTextFile(const TMethod1String& fWriteLine) const;
    bool DumpAlbumToTextFile(const TMethod1String& fWriteLine) const;

private:
    struct TImport;

    QList<TStoredTitle> Find(const QString& fFolder, const std::optional<QString>& fName) const;
    static QString SelectStoredSQL();
    static TStoredTitle TitleOfRow(const QVariantList& fRow);
    void Import(const TAudioDataRead& fData, const QString& fMD5);
    /// Read once, while they are first needed.
    const TColumnSizes& Sizes();
    void ReportTooLongPath(const QString& fFilename);
    void ReportTruncations(const TAudioDataRead& fData, TSetEnumTags fTags);
    std::unique_ptr<TDataset> OpenTitles(const QString& fCondition, const QString& fOrder) const;
    QList<TStoredTitle> TitlesWithBareName(const QString& fFullname, const QString& fFullnameAndRole) const;
    bool RewritePaths(const QString& fColumn, const std::function<std::optional<QString>(const QString&)>& fNewPath);

    TDBCovers& oCovers;
    TTitleKeys oKeys;
    TColumnSizes oSizes; // once they were asked for
    std::shared_ptr<TImport> oImport;
    QString oSearchString;
    QStringList oSearchFields;
};

} // namespace quorlin
