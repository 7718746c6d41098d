#include "library/UFTSLiteClass.h"

#include "foundation/UMySysutils.h"
#include "platform/desktop/ULongOperationClass.h"
#include "tagio/UTagMaps.h"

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

/// Deleting row by row would read every text again to take its words out of the index. The marks of unsure texts
/// go too: every text is stored again from the library.
bool RecreateLibTable(TConnection& fIndex)
{
    TTransaction transaction(fIndex);
    return fIndex.Execute("DROP TABLE IF EXISTS Lib") && fIndex.Execute("DROP TABLE IF EXISTS UnsureTexts") &&
           fIndex.Execute("CREATE VIRTUAL TABLE Lib USING fts4(NDX AS INTEGER,  body, tokenize=unicode61);") &&
           transaction.Commit();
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
    TStatement table = LiteDM().OpenQuery("SELECT 1 FROM sqlite_master WHERE name = 'Lib'");
    return table.Next() || (!table.Failed() && RecreateLibTable(LiteDM().Connection()));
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

bool TFTSLite::InsertReplaceFTSTable(const QString& fDumpQuery, bool fEmptyFirst, bool fCompact)
{
    const TLongOperation operation;
    if (fEmptyFirst && oFIBDBobj.Connected() && FTSFileName() != oFIBDBobj.DBFileName)
        RemoveIfDamaged();
    if (!ConnectFTSDB())
        return false;
    if (fEmptyFirst) {
        Report("Delete/Vacumm begin");
        if (!EmptyLibTable(fCompact))
            return false;
        Report("Delete/Vacumm end");
    }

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
        oInsert = LiteDM().CreateQuery("INSERT OR REPLACE INTO Lib (docid, NDX, BODY) VALUES (:NDX, :NDX, :BODY)");
    // The "n" of the line separator would become part of the second name.
    return oInsert.Execute({fKey, QString(fText).replace('>', "> ").replace(DefaultLineSeparator, " ").trimmed()});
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
