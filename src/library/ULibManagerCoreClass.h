#pragma once

#include "library/UFTSLiteClass.h"
#include "library/tables/UHierarchyDBClasses.h"
#include "library/tables/UTitlesDBClass.h"

namespace quorlin {

/// The library as a whole: its tables, its full-text index, and what keeps them in step. Callbacks and the stop flag
/// are those of TLibraryFeedback. Operations give False when they failed or were stopped; the reason for a failure
/// goes to the error callback.
class TLibCoreManager : public TLibraryFeedback
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TLibCoreManager)

public:
    explicit TLibCoreManager(TDBFirebirdIBDAC& fDBobj);
    virtual ~TLibCoreManager();
    Q_DISABLE_COPY_MOVE(TLibCoreManager)

    /// Set by a synchronisation that found folders to add or refresh.
    bool NeedToRefresh = false;

    /// Also receives the statements that fail, with an empty file.
    void SetCallBack_Error(std::function<void(const TErrorEntry&)> fCallback);
    void SetCallBack_Log(std::function<void(const TLogEntry&)> fCallback) { CallBack_Log = std::move(fCallback); }

    // Tables

    TDBFirebirdIBDAC& DBObj() { return oDBobj; }
    TDBTitles& Titles() { return oTitles; }
    TDBCovers& Covers() { return oCovers; }
    TDBArtists& Artists() { return *oLookups[etArtist]; }
    TDBAlbums& Albums() { return *oLookups[etAlbum]; }
    TDBComposers& Composers() { return *oLookups[etComposer]; }
    TDBCompositions& Compositions() { return *oLookups[etComposition]; }
    TDBGroupings& Groupings() { return *oLookups[etGrouping]; }
    TDBTechs& Techs() { return *oLookups[ettech]; }
    TDBCusts1& Custs1() { return *oLookups[etcust1]; }
    TDBCusts2& Custs2() { return *oLookups[etcust2]; }
    TDBCusts3& Custs3() { return *oLookups[etcust3]; }
    TDBPeriods& Periods() { return static_cast<TDBPeriods&>(*oLookups[etEpoque]); }
    TDBGenres& Genres() { return static_cast<TDBGenres&>(*oLookups[etGenre]); }
    TDBInstruments& Instruments() { return static_cast<TDBInstruments&>(*oLookups[etInstruments]); }
    TAlbumArtists& AlbumArtists() { return static_cast<TAlbumArtists&>(*oLookups[etAlbumArtists]); }
    /// None for a field that is no lookup kind.
    TDBLookup* TableForTag(TEnumTags fTag) { return oLookups[fTag].get(); }
    TDBLinkedLookup& LinkedTable(TEnumTags fLinkedKind)
    {
        return static_cast<TDBLinkedLookup&>(*oLookups[fLinkedKind]);
    }

    /// Gives every master dataset the query of all its rows, without opening it.
    void DbObjectsSQLAll();
    void DbObjectsCloseAll();

    // Connection

    bool Connected() { return oDBobj.Connected(); }
    QString LastConnectedDB() const { return oDBobj.DBFileName; }
    /// Also stores the file in the program's settings, and opens its index. A failure is shown to the user.
    bool ConnectToLib(const QString& fLibrary);
    /// What the library code adds to each library that it connects to, this build's as well as an older build's:
    /// the narrow twin of TITLES and the dictionary indexes. A program that finds its library connected already by
    /// its data module calls it at its start.
    void PrepareStructures();
    bool SaveLastFDBToXMLSettingFile();
    /// Makes the library the current one of another program, such as "QuorlinPlay".
    static bool UpdatePlayerXML(const QString& fProgram, const QString& fLibrary);

    // Full-text index and quick search

    /// Uses the caller's module, which must outlive the manager, in place of the manager's own.
    void CreateFTS(TDevartLiteDataModule& fModule) { oFTS.emplace(oDBobj, fModule); }
    TFTSLite& FTS() { return *oFTS; }
    bool ConnectFTSDB_Build() { return oFTS->ConnectFTSDB_Build(TDBTitles::SqlDumpToFTS()); }
    bool SynchFTS() { return oFTS->InsertReplaceFTSTable(TDBTitles::SqlDumpToFTS(), true, true); }
    /// Where a crash came between the commits of the library and of its index, the index holds texts of removed titles,
    /// lacks those of new ones, or keeps the old text of an edited one. The titles are the truth: this leaves the index
    /// as a rebuild would.
    bool ReconcileFTS();
    /// Before rows of titles are changed in place: the library and its index commit apart, so their texts are marked
    /// as unsure until UpDateFTSRecord stores each again, and a crash in between leaves the mark for the repair. No row
    /// may be changed where this fails.
    bool MarkTextsUnsure(const QList<int>& fKeys);
    /// After the title's row was committed: its text, read back from the library, and the end of its mark.
    bool UpDateFTSRecord(int fKey);
    /// Builds again the texts that a crash left marked as unsure. Also done at each connection.
    bool RestoreUnsureTexts();

    /// Whether the search buffer restricts the titles. Setting it, to either value, empties the buffer.
    bool FilteringMode() const { return oFilteringMode; }
    void SetFilteringMode(bool fOn);
    /// Fills the search buffer with the titles that have all these words; with fields named, each word in one of
    /// those fields of the title. False when the search could not be run, such as on an index that cannot be read:
    /// the buffer is left empty then, as by a search that found nothing, and filtering mode is on. fFound, when given,
    /// is handed the keys of the titles that the buffer will hold, in ascending order, before the buffer is written
    /// (after it where fields are named, for they are checked in the titles themselves), so that a window can show
    /// them at once. An index that lags behind the titles may still hold keys of titles deleted since.
    bool SetSearchParametersNew2(const QString& fSearch, const QStringList& fFields = {},
                                 const std::function<void(const QList<int>& fKeys)>& fFound = {});

    // Keeping the lookup tables in step with titles that changed

    /// The next four in turn.
    bool RefreshSelectables(const QList<int>& fKeys, TSetEnumTags fTags, const TAudioDataRead& fNewValues);
    bool RefreshSelectablesPartial(const QList<int>& fKeys, TSetEnumTags fTags, const TAudioDataRead& fNewValues);
    bool DeleteStray(TSetEnumTags fTags);
    bool UnassignedLabel(TSetEnumTags fTags);
    void RefreshSelectablePanels(TSetEnumTags fTags);
    /// The key that a title with this value holds, with a row for a new value; nothing on failure.
    std::optional<QVariant> LookupKeyFor(TEnumTags fKeyedKind, const QString& fValue);
    /// That for each keyed kind of the set.
    std::optional<QMap<TEnumTags, QVariant>> LookupKeysFor(TSetEnumTags fTags, const TTagValues& fValues);
    /// With their links and their entries in the index. Stray lookup rows are left for DeleteStray.
    bool RemoveTitles(const QList<int>& fKeys);

    // Maintenance

    /// Rebuilds the tables of these kinds from TITLES; all for the empty set. A stop ends it before the next table.
    bool ReCrossIndexLibrary(TSetEnumTags fTags = {});
    /// Has the engine measure its indexes anew. It plans queries by what it measured last: an index measured while
    /// its table was empty makes a query over the links of 100,000 titles take seconds in place of milliseconds.
    bool RefreshIndexStatistics();
    /// Builds the lookup tables and full-text index that a stopped or killed scan left unbuilt, and otherwise brings
    /// the index to the titles' keys; every refresh, update and synchronisation begins with it. False, leaving the
    /// library alone, while another program's scan is under way.
    bool FinishInterruptedScan();
    /// Whether another connection, alive, is filling the library from its files.
    bool IsScannedByAnother();
    /// Reports that another program's scan is under way; always False.
    bool RefuseWhileScannedByAnother();
    /// Keeps the covers, screen settings and saved views.
    bool ClearDataBase();
    /// Refused while another program has the library open. The file is replaced only by a complete copy.
    bool CompactDB();
    void CheckMissingMetadata(TSetEnumTags fTags);
    QStringList CheckForDuplicates() { return oTitles.CheckDuplicates(); }
    /// Shows its findings too.
    QString CheckForDuplicateCodes();
    /// Compares the library with the scan folders of the settings. Removes the titles whose files are known to be
    /// gone, and stores the folders with new or changed files as the next scan's.
    bool SynchLib();
    /// Gives the search buffer of an older library its primary key.
    void RedoSbuffer();
    /// Gives each flat lookup table, where it lacks one, an index in the dictionary order that its panel lists it in:
    /// without one, the engine sorts every name before the first row shows.
    bool PrepareDictionaryIndexes();

    /// What the last synchronisation or recovery of tags did, one line for each file or folder.
    const QString& StreamText() const { return oErrorXMLStream; }
    void ClearErrStream() { oErrorXMLStream.clear(); }

    // Events, for programs outside the suite

    QString EventNames() const;
    void SendEventOpen();
    void SendEventClose() { SendEventClose(oDBobj.DBFileName); }
    void SendEventClose(const QString& fLibrary);
    void SendEventToPlayerLoadLib() { oDBobj.GenerateEvent("LOADLIB"); }

protected:
    void AddToStream(const QString& fStatus, const QString& fItem);
    /// The mark stays in the library until FinishScan has run to its end.
    bool MarkScanBegun();
    bool FinishScan();
    /// For a scan that ends without FinishScan: the mark stays, and the next program to work on the library finishes
    /// the scan instead of waiting for this one.
    void LeaveScanUnfinished();
    bool EmptyFTS();
    /// False, after a message, when a scan folder that has titles is missing, unreadable or unmounted.
    bool CheckTitlesCanBeReadAgain();
    /// Whether a folder could be read and was seen to lack the file, or a folder on the way to it. Outside the roots,
    /// of which nothing is known, only the file's own folder can testify, and only when it holds something else. A
    /// file out of reach, behind a folder that cannot be read, a broken link or an empty mount point, is not absent.
    static bool IsKnownAbsent(const QString& fPath, const QStringList& fRoots);

    TDBFirebirdIBDAC& oDBobj;
    /// For the browsing descendants: a condition besides those of the panels is in force.
    bool oOTHERConditions = false;

private:
    bool RemoveMissingTitles(const QList<TFileRec>& fTitles, const std::function<bool(const QString&)>& fIsGone);
    bool HandOverFolders(const std::map<QString, double>& fOnDisk, const QList<TFileRec>& fTitles);
    bool EmptySearchBuffer();
    /// Into SBUFFER, keys in ascending order, each once.
    bool BufferTitles(const QList<int>& fKeys);
    bool KeepSearchInFields(const QString& fSearch, const QStringList& fFields);
    /// Whether no other connection, of this program or another, has the library open.
    bool IsAloneOnLibrary();
    /// Into SBUFFER, the titles where each word of the search is in one of the fields, found in TITLES itself.
    bool BufferTitlesWithWordsInFields(const QString& fSearch, const QStringList& fFields);
    /// The condition on a title T that each word of the search is in one of the fields, and its values; empty for a
    /// search without words.
    std::pair<QString, QVariantList> WordsInFieldsCondition(const QString& fSearch, const QStringList& fFields);

    TDBCovers oCovers;
    TDBTitles oTitles;
    std::array<std::unique_ptr<TDBLookup>, TagCount> oLookups;
    TSQLiteDM oOwnFTSModule;
    std::optional<TFTSLite> oFTS;
    QString oErrorXMLStream;
    bool oFilteringMode = false;
    bool oReceivesFailures = false;
};

} // namespace quorlin
