#include "library/UFTSLiteClass.h"

#include "foundation/UMySysutils.h"
#include "platform/desktop/ULongOperationClass.h"
#include "tagio/UTagMaps.h"

#include <atomic>
#include <future>

namespace quorlin {

namespace {

constexpr int RowsPerReport = 10'000;

/// Each word as a quoted phrase of its letters and digits, so nothing that is typed can be an operator.
QString MatchExpression(const QString& fWords)
{
    static const QRegularExpression punctuation(R"([^\p{L}\p{N}\p{M}]+)");
    static const QRegularExpression letterOrDigit(R"([\p{L}\p{N}])");
    QStringList phrases;
    for (QString word : fWords.simplified().split(' ')) {
        if (word.contains(letterOrDigit))
            phrases << '"' + word.replace(punctuation, " ").trimmed() + "*\"";
    }
    return phrases.join(' ');
}

const QString InsertSQL = "INSERT OR REPLACE INTO Lib (docid, NDX, BODY) VALUES (:NDX, :NDX, :BODY)";

/// The "n" of the line separator would become part of the second name.
QString IndexedText(const QString& fText)
{
    return QString(fText).replace('>', "> ").replace(DefaultLineSeparator, " ").trimmed();
}

/// Where a refill on another thread stands, and the first failure of each of its two connections.
struct TRefillState
{
    QString Unopened; // the reason given when the library cannot be opened again
    std::atomic<int> Rows = 0;
    QString LibraryError;
    QString IndexError;
};

/// One transaction, as on the main thread: an index that a crash left half full would pass for complete.
bool Refill(const TConnectionOpener& fLibrary, const QString& fIndexFile, const QString& fDumpQuery,
            TRefillState& fState)
{
    const std::unique_ptr<TConnection> library = fLibrary ? fLibrary() : nullptr;
    if (!library) {
        fState.LibraryError = fState.Unopened;
        return false;
    }
    library->CB_Error = [&](const QString& fReason) { fState.LibraryError = fReason; };
    TSQLiteConnection index;
    index.CB_Error = [&](const QString& fReason) { fState.IndexError = fReason; };
    if (!index.Open(fIndexFile, TSQLiteConnection::TMode::ReadWrite))
        return false;
    TTransaction transaction(index);
    if (!index.InTransaction())
        return false;
    TStatement insert = index.Prepare(InsertSQL);
    TStatement titles = library->Prepare(fDumpQuery);
    if (!titles.Execute())
        return false;
    bool complete = true;
    while (titles.Next()) {
        complete &= insert.Execute({titles.Int(0), IndexedText(TFTSLite::DumpedText(titles.Row()))});
        ++fState.Rows;
    }
    return !titles.Failed() && transaction.Commit() && complete;
}

/// The version of an index whose rows are numbered by their titles' keys, which the searches and deletions use. A
/// table that this class did not make may number them in their own order.
constexpr int RowsNumberedByKeys = 1;

/// Deleting row by row would read every text again to take its words out of the index. The marks of unsure texts
/// go too: every text is stored again from the library.
bool RecreateLibTable(TConnection& fIndex)
{
    TTransaction transaction(fIndex);
    return fIndex.Execute("DROP TABLE IF EXISTS Lib") && fIndex.Execute("DROP TABLE IF EXISTS UnsureTexts") &&
           fIndex.Execute("CREATE VIRTUAL TABLE Lib USING fts4(NDX AS INTEGER,  body, tokenize=unicode61);") &&
           fIndex.Execute("PRAGMA user_version = " + QString::number(RowsNumberedByKeys)) && transaction.Commit();
}

} // namespace

TFTSLite::TFTSLite(TDBObjectRoot& fLibrary, TDevartLiteDataModule& fModule) : oFIBDBobj(fLibrary), oSQLiteDM(fModule)
{
    oSQLiteDM.VacuumOnExit = false;
}

QString TFTSLite::FileNameFor(const QString& fLibraryFile)
{
    return ChangeFileExt(fLibraryFile, ".db3");
}

bool TFTSLite::ConnectFTSDB()
{
    if (!oFIBDBobj.Connected())
        return false;
    const QString file = FTSFileName();
    return (QFile::exists(file) ? oSQLiteDM.Connect(file) : oSQLiteDM.CreateDatabaseAndConnect(file)) &&
           CreateLibTable();
}

bool TFTSLite::CreateLibTable()
{
    // A catalogue that cannot be read just now must not pass for one without the table.
    const std::optional<bool> exists = [this]() -> std::optional<bool> {
        TStatement table = LiteDM().OpenQuery("SELECT 1 FROM sqlite_master WHERE name = 'Lib'");
        const bool found = table.Next();
        return table.Failed() ? std::nullopt : std::optional(found);
    }();
    if (!exists)
        return false;
    return (*exists && HasRowsNumberedByKeys()) || RecreateLibTable(LiteDM().Connection());
}

bool TFTSLite::HasRowsNumberedByKeys()
{
    // Looked at once for each file, and never written to on opening: an older index that is right stays unmarked.
    const QString file = LiteDM().ConnectedDatabaseName();
    if (oNumberedByKeys.contains(file) || LiteDM().SelectValue("PRAGMA user_version").toInt() >= RowsNumberedByKeys)
        return true;
    // What cannot be read just now is not taken for a table to be emptied.
    TStatement otherwise = LiteDM().OpenQuery("SELECT 1 FROM Lib WHERE docid IS NOT NDX LIMIT 1");
    if (otherwise.Next())
        return false;
    if (!otherwise.Failed())
        oNumberedByKeys << file;
    return true;
}

bool TFTSLite::ConnectFTSDB_Build(const QString& fDumpQuery)
{
    return ConnectFTSDB() &&
           (LiteDM().HasRows("select ndx from lib limit 1") || InsertReplaceFTSTable(fDumpQuery, false, false));
}

void TFTSLite::RemoveIfDamaged()
{
    TSQLiteConnection probe;
    probe.CB_Error = [](const QString&) {};
    if (probe.Open(FTSFileName(), TSQLiteConnection::TMode::ReadWrite)) {
        TStatement check = probe.Prepare("PRAGMA quick_check(1)");
        if (check.Execute() && check.Next() ? check.Text(0) == "ok" : !probe.IsDamaged())
            return;
    } else if (!probe.IsDamaged()) {
        return;
    }
    LiteDM().DisConnect();
    QFile::remove(FTSFileName());
}

bool TFTSLite::ConnectEmptied(bool fCompact)
{
    if (oFIBDBobj.Connected() && FTSFileName() != oFIBDBobj.DBFileName)
        RemoveIfDamaged();
    if (!ConnectFTSDB())
        return false;
    Report("Delete/Vacuum begin");
    if (!EmptyLibTable(fCompact))
        return false;
    Report("Delete/Vacuum end");
    return true;
}

bool TFTSLite::RefillAlongside(const QString& fDumpQuery, const std::function<bool()>& fMeanwhile)
{
    const TLongOperation operation;
    // Another connection would not see what this one has pending.
    if (oFIBDBobj.Connection().InTransaction())
        return fMeanwhile() && InsertReplaceFTSTable(fDumpQuery, true, true);
    if (!ConnectEmptied(true))
        return false;
    TRefillState state;
    state.Unopened = tr("The library could not be opened a second time to index its titles");
    std::future<bool> refill =
        std::async(std::launch::async, Refill, oFIBDBobj.Connection().SameFileOpener(TConnection::TSideWork::OnePass),
                   FTSFileName(), fDumpQuery, std::ref(state));
    const bool meanwhile = fMeanwhile();
    int reported = 0;
    while (refill.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (const int rows = state.Rows; rows / RowsPerReport > reported / RowsPerReport)
            Report(QString::number(reported = rows));
        PumpEvents();
    }
    const bool filled = refill.get();
    // Reported here, on the thread that owns the connections' listeners.
    if (!state.LibraryError.isEmpty())
        oFIBDBobj.Connection().Fail(state.LibraryError);
    if (!state.IndexError.isEmpty())
        LiteDM().Connection().Fail(state.IndexError);
    if (filled)
        Report("OK");
    return filled && meanwhile;
}

bool TFTSLite::InsertReplaceFTSTable(const QString& fDumpQuery, bool fEmptyFirst, bool fCompact)
{
    const TLongOperation operation;
    if (!(fEmptyFirst ? ConnectEmptied(fCompact) : ConnectFTSDB()))
        return false;

    // One transaction: an index that a crash left half full would pass for complete, while an empty one is refilled.
    TTransaction transaction = LiteDM().Transaction();
    if (!LiteDM().Connection().InTransaction())
        return false; // another program is writing, and every row would wait for it anew
    TStatement titles = oFIBDBobj.OpenQuery(fDumpQuery);
    bool complete = true;
    for (int row = 1; titles.Next(); ++row) {
        complete &= Store(titles.Int(0), DumpedText(titles.Row()));
        if (row % RowsPerReport == 0 || row == 1)
            Report(QString::number(row));
        PumpEvents();
    }
    if (titles.Failed() || !transaction.Commit() || !complete)
        return false;
    Report("OK");
    return true;
}

QString TFTSLite::DumpedText(const QVariantList& fRow)
{
    QStringList texts;
    for (const QVariant& value : fRow.mid(1))
        texts << value.toString();
    return texts.join(' ');
}

bool TFTSLite::Store(int fKey, const QString& fText)
{
    if (!oInsert.IsPrepared())
        oInsert = LiteDM().CreateQuery(InsertSQL);
    return oInsert.Execute({fKey, IndexedText(fText)});
}

bool TFTSLite::InsertReplace(int fKey, const QString& fText)
{
    Report("FTS: " + QString::number(fKey));
    return Store(fKey, fText);
}

bool TFTSLite::Delete(const QList<int>& fKeys)
{
    TTransaction transaction = LiteDM().Transaction();
    TStatement remove = LiteDM().CreateQuery("DELETE FROM Lib WHERE docid = ?");
    bool complete = true;
    for (qsizetype position = 0; position < fKeys.size(); ++position) {
        Report("FTS: " + QString::number(position));
        complete &= remove.Execute({fKeys[position]});
    }
    return transaction.Commit() && complete;
}

bool TFTSLite::MarkUnsure(const QList<int>& fKeys)
{
    if (fKeys.isEmpty())
        return true;
    // Made at the first mark, so that opening an index never needs to write to it.
    TTransaction transaction = LiteDM().Transaction();
    if (!LiteDM().EXECQuery("CREATE TABLE IF NOT EXISTS UnsureTexts (NDX INTEGER PRIMARY KEY)"))
        return false;
    TStatement mark = LiteDM().CreateQuery("INSERT OR IGNORE INTO UnsureTexts (NDX) VALUES (?)");
    return std::ranges::all_of(fKeys, [&](int fKey) { return mark.Execute({fKey}); }) && transaction.Commit();
}

bool TFTSLite::Restore(int fKey, const QString& fText)
{
    TTransaction transaction = LiteDM().Transaction();
    const std::optional<bool> marks = HasMarks();
    return marks && (fText.isEmpty() ? Delete(fKey) : Store(fKey, fText)) &&
           (!*marks || LiteDM().EXECQuery("DELETE FROM UnsureTexts WHERE NDX = ?", {fKey})) && transaction.Commit();
}

std::optional<QList<int>> TFTSLite::UnsureKeys()
{
    const std::optional<bool> marks = HasMarks();
    if (!marks || !*marks)
        return marks ? std::optional(QList<int>()) : std::nullopt;
    QList<int> keys;
    TStatement rows = LiteDM().OpenQuery("SELECT NDX FROM UnsureTexts");
    while (rows.Next())
        keys << rows.Int(0);
    return rows.Failed() ? std::nullopt : std::optional(keys);
}

std::optional<bool> TFTSLite::HasMarks()
{
    TStatement table = LiteDM().OpenQuery("SELECT 1 FROM sqlite_master WHERE name = 'UnsureTexts'");
    const bool found = table.Next();
    return table.Failed() ? std::nullopt : std::optional(found);
}

std::optional<QSet<int>> TFTSLite::Keys()
{
    QSet<int> keys;
    TStatement rows = LiteDM().OpenQuery("SELECT docid FROM Lib");
    while (rows.Next())
        keys << rows.Int(0);
    return rows.Failed() ? std::nullopt : std::optional(keys);
}

bool TFTSLite::EmptyLibTable(bool fCompact)
{
    oInsert = {};
    return RecreateLibTable(LiteDM().Connection()) && (!fCompact || oSQLiteDM.Vacuum());
}

bool TFTSLite::EmptyIndexOf(const QString& fLibraryFile)
{
    const QString file = FileNameFor(fLibraryFile);
    if (!QFile::exists(file) || file == fLibraryFile)
        return true;
    // Emptied in place where possible, for another program may have it open.
    TSQLiteConnection index;
    return (index.Open(file, TSQLiteConnection::TMode::ReadWrite) && RecreateLibTable(index)) ||
           (index.IsDamaged() && QFile::remove(file));
}

std::optional<QList<int>> TFTSLite::Search(const QString& fWords)
{
    const QString expression = MatchExpression(fWords);
    QList<int> keys;
    if (expression.isEmpty())
        return keys;
    TStatement rows = LiteDM().OpenQuery("SELECT docid FROM Lib WHERE BODY MATCH ?", {expression});
    while (rows.Next())
        keys << rows.Int(0);
    if (rows.Failed())
        return std::nullopt;
    return keys;
}

void TFTSLite::Report(const QString& fText) const
{
    if (CB_Progress)
        CB_Progress(fText);
}

} // namespace quorlin
