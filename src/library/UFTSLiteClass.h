#pragma once

#include "library/database/UDBSQLiteClass.h"

#include <optional>

namespace quorlin {

/// A library's full-text index: a SQLite file beside it that holds one text for each title.
///
/// A dump query selects, from the library, each title's key and then the columns that make up its text.
class TFTSLite
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TFTSLite)

public:
    TFTSLite(TDBObjectRoot& fLibrary, TDevartLiteDataModule& fModule);

    TMethod1String CB_Progress;

    TDBObjectRoot& FIBDBobj() { return oFIBDBobj; }
    TDBSQLite& LiteDM() { return oSQLiteDM.DBobj; }
    QString FTSFileName() const { return FileNameFor(oFIBDBobj.DBFileName); }
    /// To the index of the library that is connected now.
    bool IsFTSConnected() { return LiteDM().ConnectedDatabaseName() == FTSFileName(); }

    /// Opens the connected library's index, creating file and table where they are missing.
    bool ConnectFTSDB();
    /// The same, and fills an index that is empty.
    bool ConnectFTSDB_Build(const QString& fDumpQuery);
    /// Stores the texts of all the query's titles, or of none. With fEmptyFirst a damaged file is replaced.
    bool InsertReplaceFTSTable(const QString& fDumpQuery, bool fEmptyFirst, bool fCompact);
    /// Empties and compacts the index, then fills it as InsertReplaceFTSTable does, on a thread and connections of its
    /// own, while fMeanwhile runs here. That work must leave the index and the query's columns alone. True when both
    /// succeeded; the index is whole or empty either way.
    bool RefillAlongside(const QString& fDumpQuery, const std::function<bool()>& fMeanwhile);
    bool InsertReplace(int fKey, const QString& fText);
    bool Delete(const QList<int>& fKeys);
    /// The keys of the titles that have a text; nothing when the index cannot be read.
    std::optional<QSet<int>> Keys();
    bool Delete(int fKey) { return Delete(QList<int>{fKey}); }

    /// Notes, durably, titles whose rows are about to change: the library and this file commit apart, so until
    /// each is stored again with Restore its text here may be the old one. The marks outlive a crash, and the
    /// next repair builds the texts of the marked titles again.
    bool MarkUnsure(const QList<int>& fKeys);
    /// Stores the title's text, or removes it where the title is gone (an empty text), and takes away its mark,
    /// all in one transaction.
    bool Restore(int fKey, const QString& fText);
    /// The titles marked and not yet stored again; nothing when the file cannot be read.
    std::optional<QList<int>> UnsureKeys();
    bool EmptyLibTable(bool fCompact);

    /// The titles that have, for each of the words, one that begins with it. Case and accents are ignored, and
    /// punctuation has no meaning. Nothing when the index could not be read, which is not the same as no title.
    std::optional<QList<int>> Search(const QString& fWords);

    /// The text of a dump query's row.
    static QString DumpedText(const QVariantList& fRow);
    /// For a library file that was replaced: its keys no longer mean what the index says.
    static bool EmptyIndexOf(const QString& fLibraryFile);
    /// The index that lies beside the library.
    static QString FileNameFor(const QString& fLibraryFile);

private:
    bool CreateLibTable();
    /// Whether each row's number is its title's key, as the searches take it; a table written otherwise is built again.
    bool HasRowsNumberedByKeys();
    void RemoveIfDamaged();
    /// Whether the table of marks was made; nothing when the catalogue cannot be read.
    std::optional<bool> HasMarks();
    bool Store(int fKey, const QString& fText);
    /// With a damaged file replaced first.
    bool ConnectEmptied(bool fCompact);
    void Report(const QString& fText) const;

    TDBObjectRoot& oFIBDBobj;
    TDevartLiteDataModule& oSQLiteDM;
    TStatement oInsert;
    QSet<QString> oNumberedByKeys; // index files found right without their mark
};

} // namespace quorlin
