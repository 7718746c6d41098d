/*
 * Opens a library and runs SQL on it, for whichever engine a derived class supplies through
 * Connection and OpenConnection. Connect guards an opening with a mark file and a trial read,
 * while ConnectTo keeps a connection that still fits. The Select functions, HasRows and EXECQuery
 * come down to Run, which reuses kept statements while a result of KeepStatements lives and
 * otherwise prepares one for a single use. DBFileName is the file to open next and oConnectedFile
 * the one that the last Connect tried, so the two can differ.
 */
#include "library/database/UDBObjectClass.h"

#include "foundation/UEncryptedIniClass.h"
#include "foundation/UMessageService.h"
#include "foundation/UMyXMLClass.h"
#include "platform/desktop/UReplacingFileClass.h"

#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace quorlin {

namespace {

constexpr char OpeningMarkPrefix[] = "LibraryOpening-";

/// While a library opens, a file of the process names it; the engine may end the process on a damaged file, and
/// then the file stays.
QString OpeningMarkOf(qint64 fProcess)
{
    // The process number keeps programs that open libraries at the same time from overwriting each
    // other's marks.
    return ProgramDataFolder() + OpeningMarkPrefix + QString::number(fProcess);
}

/// Gives whether a process that has ended was opening the library, and forgets such marks.
bool OpeningEndedAProcess(const QString& fLibrary)
{
    bool ended = false;
    const QDir folder(ProgramDataFolder());
    for (const QString& name : folder.entryList({QString(OpeningMarkPrefix) + '*'}, QDir::Files)) {
        const qint64 process = name.mid(std::strlen(OpeningMarkPrefix)).toLongLong();
        // Signal 0 is not delivered; it just tests whether the process exists. ESRCH alone proves
        // that it is gone: EPERM, say, means that it runs under another user, and its mark stays.
        // A name without a valid number gives 0 and is skipped before kill, where 0 would mean the
        // whole process group.
        if (process <= 0 || process == QCoreApplication::applicationPid() || ::kill(process, 0) == 0 || errno != ESRCH)
            continue;
        ended = ended || ReadWholeFile(folder.filePath(name)).value_or(QByteArray()) == fLibrary.toUtf8();
        QFile::remove(folder.filePath(name));
    }
    return ended;
}

} // namespace

bool TDBObjectRoot::Connect()
{
    // Closing comes first, so that a "no" to the question below leaves the object disconnected and
    // not on the previous library.
    DisConnect();
    oConnectedFile = DBFileName;
    // Such as the copies of killed compactions, each of the library's size.
    RemoveStaleTemporaries(QFileInfo(DBFileName).absolutePath());
    // The check deletes the marks it has looked at, so one ended process raises the question once.
    if (OpeningEndedAProcess(DBFileName) &&
        AskQuestion(tr("The last time that the library %1 was opened, the program ended while opening it: the library "
                       "may be damaged.\n\nOpen it anyway? Otherwise choose another library, restore a backup of "
                       "this one (.FBK), or build it again from your music files.")
                        .arg(DBFileName)) != mrYes)
        return false;

    // Written after the check and before the engine touches the file. It holds the library's name
    // because OpeningEndedAProcess compares that text.
    const QString mark = OpeningMarkOf(QCoreApplication::applicationPid());
    // A mark that cannot be written does not prevent the opening; the guard then has nothing to
    // remove.
    const bool marked = WriteWholeFile(mark, DBFileName.toUtf8());
    // Covers the trial read as well as the opening, and runs on each return below. When the engine
    // ends the process, no destructor runs, and the mark is left for the next start to find.
    const auto unmark = qScopeGuard([&] {
        if (marked)
            QFile::remove(mark);
    });
    if (!OpenConnection()) {
        ShowErrorBox(tr("Cannot Connect to ") + DBFileName + "\n\n" + Connection().LastError());
        return false;
    }
    // A damaged file can open without complaint, so it is read once while the mark still stands.
    if (const QString damage = ReadingFailure(); !damage.isEmpty()) {
        DisConnect();
        ShowErrorBox(tr("The library %1 cannot be read; it is damaged:\n\n%2\n\nRestore a backup of it (.FBK), or "
                        "build it again from your music files.")
                         .arg(DBFileName, damage));
        return false;
    }
    return true;
}

// Compares the connection's failure count before and after, because SelectValue gives NULL for a
// failed statement as well as for a missing value.
QString TDBObjectRoot::ReadingFailure()
{
    // Reads the catalogue and every row of the titles, where a damaged page shows; an empty library would hide it.
    const int failures = Connection().FailureCount();
    if (TableExist("TITLES"))
        SelectValue("SELECT COUNT(*) FROM TITLES");
    return Connection().FailureCount() == failures ? QString() : Connection().LastError();
}

bool TDBObjectRoot::ConnectTo(const QString& fFile)
{
    // Callers may set DBFileName without connecting, so the comparison uses oConnectedFile.
    // Connected() is needed too, since a failed Connect also leaves its name there.
    DBFileName = fFile;
    // A file put in the place of the connected one, such as a library made again or a restored copy, is another file.
    return (Connected() && oConnectedFile == fFile && Connection().IsStillItsFile()) || Connect();
}

bool TDBObjectRoot::ReadConnectionIni(const QString& fIniFile)
{
    if (!QFile::exists(fIniFile)) {
        ShowErrorBox(tr("%1 is missing").arg(fIniFile));
        return false;
    }
    // Generic, because the plain and the encrypted INI are separate types read through the same
    // calls.
    const auto readLogin = [this](const auto& fIni, const QString& fDefault) {
        DBFileName = fIni.ReadString("DATABASE", "FileName", fDefault);
        UserName = fIni.ReadString("DATABASE", "User", fDefault);
        Password = fIni.ReadString("DATABASE", "Password", fDefault);
    };
    if (!IniEncrypted) {
        const TIniFile ini(fIniFile);
        readLogin(ini, {});
        UseUnicode = ini.ReadBool("DATABASE", "UseUnicode", false);
        return true;
    }

    // The encryptor's key is stored in the field, so later calls find it filled.
    if (EncryptionKey.isEmpty())
        EncryptionKey = TINIEncrypor().CryptoKey;
    try {
        // UseUnicode is not read here and keeps its value. Exceptions other than the missing
        // passphrase pass on to the caller.
        readLogin(TEncryptedIniFile(fIniFile, EncryptionKey), "??");
        return true;
    } catch (const TMissingPassphraseError& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
        return false;
    }
}

void TDBObjectRoot::ReadConnectionXML()
{
    TXMLIO settings(AppName);
    // On this return the connection fields keep what they held before.
    if (XMLEncrypted || !settings.LoadFile())
        return;
    const QString named = settings.CoreGetValue("database//filename");
    DBFileName = QFile::exists(named) ? named : DefaultDatabaseFileName;
    UserName = settings.CoreGetValue("database//user");
    Password = ReadSecretSetting("database//password", AppName);
    UseUnicode = settings.CoreGetValue("database//useunicode").compare("True", Qt::CaseInsensitive) == 0;
}

QString TDBObjectRoot::ReadDBNameFromXML() const
{
    return ReadXMLSettingValue("database//filename", AppName).trimmed();
}

// With fOpen false the result is true whatever the SQL, so it says nothing about whether the query
// works.
bool TDBObjectRoot::PrepareDataset(TDataset& fDataset, const QString& fSql, bool fOpen, const QVariantList& fValues)
{
    fDataset.SetSQL(fSql, fValues);
    return !fOpen || fDataset.Open();
}

// Prepares a statement of its own even while others are kept: the caller reads from an open
// cursor, and a Run of the same SQL on a shared statement would restart and close it midway. A
// failed Execute is not reported here, so the caller has to ask the statement.
TStatement TDBObjectRoot::OpenQuery(const QString& fSql, const QVariantList& fValues)
{
    TStatement rows = CreateQuery(fSql);
    rows.Execute(fValues);
    return rows;
}

std::shared_ptr<void> TDBObjectRoot::KeepStatements()
{
    // The object holds just a weak pointer, so the statements go when the last caller lets go of
    // its result. Nested calls share one set.
    std::shared_ptr<TStatements> statements = oKeptStatements.lock();
    if (!statements)
        oKeptStatements = statements = std::make_shared<TStatements>();
    return statements;
}

bool TDBObjectRoot::Run(const QString& fSql, const QVariantList& fValues, const std::function<void(TStatement&)>& fRead)
{
    // Locking keeps the set alive for this whole run, even if fRead releases the last outside
    // holder.
    const std::shared_ptr<TStatements> kept = oKeptStatements.lock();
    TStatement once;
    // The exact SQL text is the key, and a new entry starts unprepared. Values written into the
    // text instead of passed as parameters would add an entry for each value. References into a
    // std::map survive insertions, so fRead may run other statements.
    TStatement& statement = kept ? (*kept)[fSql] : once;
    if (!statement.IsPrepared())
        statement = CreateQuery(fSql);
    if (statement.Execute(fValues) && fRead)
        fRead(statement);
    // Needed after partial reads too, such as HasRows, which stops at the first row; a kept
    // statement would otherwise hold its cursor open until its next use.
    statement.CloseCursor();
    return !statement.Failed();
}

QList<QVariantList> TDBObjectRoot::SelectRows(const QString& fSql, const QVariantList& fValues)
{
    // Run's result is dropped, so a statement that fails to execute looks the same as one without
    // rows.
    QList<QVariantList> rows;
    Run(fSql, fValues, [&](TStatement& fRows) {
        while (fRows.Next())
            rows.append(fRows.Row());
    });
    return rows;
}

QVariant TDBObjectRoot::SelectValue(const QString& fSql, const QVariantList& fValues)
{
    QVariant value;
    Run(fSql, fValues, [&](TStatement& fRows) { value = fRows.Next() ? fRows.Value(0) : QVariant(); });
    return value;
}

QStringList TDBObjectRoot::SelectTexts(const QString& fSql, const QVariantList& fValues)
{
    QStringList texts;
    for (const QVariantList& row : SelectRows(fSql, fValues))
        texts << row[0].toString();
    return texts;
}

QList<int> TDBObjectRoot::SelectKeys(const QString& fSql, const QVariantList& fValues)
{
    QList<int> keys;
    // A NULL key becomes 0.
    for (const QVariantList& row : SelectRows(fSql, fValues))
        keys << row[0].toInt();
    return keys;
}

bool TDBObjectRoot::HasRows(const QString& fSql, const QVariantList& fValues)
{
    bool found = false;
    Run(fSql, fValues, [&](TStatement& fRows) { found = fRows.Next(); });
    return found;
}

bool TDBObjectRoot::EXECQuery(const QString& fSql, const QVariantList& fValues, bool fCommit)
{
    if (!fCommit)
        Connection().Begin();
    const bool executed = Run(fSql, fValues, {});
    // CommitQuery stands before "executed" so that it also runs after a failed statement; success
    // needs both.
    return (!fCommit || CommitQuery()) && executed;
}

bool TDBObjectRoot::TableExist(const QString& fTable)
{
    return Connected() && Catalog(catdbTable | catdbView | catdbSystemTable).contains(fTable, Qt::CaseInsensitive);
}

bool TDBObjectRoot::FieldExist(const QString& fTable, const QString& fField)
{
    return ListFields(fTable).contains(fField, Qt::CaseInsensitive);
}

// For a table T with fields A and B this gives "INSERT INTO T (", "A,", "B)" and " VALUES (", then
// with fWithValues ":A," and ":B)". Without them the list stays open for lines that bring their
// own closing bracket, as those of SQLListRecordvalues do.
QStringList TDBObjectRoot::CreateInsertHeader(const QString& fTable, bool fWithValues, bool fWithUpdate)
{
    const QStringList fields = ListFields(fTable);
    QStringList lines{(fWithUpdate ? "UPDATE OR INSERT INTO " : "INSERT INTO ") + fTable + " ("};
    const auto addFields = [&](const char* fPrefix) {
        for (qsizetype index = 0; index < fields.size(); ++index)
            lines << fPrefix + fields[index] + (index + 1 < fields.size() ? ',' : ')');
    };
    addFields("");
    lines << " VALUES (";
    if (fWithValues)
        addFields(":");
    return lines;
}

} // namespace quorlin
