/*
 * Turns the names of genres, instruments and periods into table rows with codes, and builds the
 * SQL that lists them or finds their titles. For the two trees, RowFor derives code, parent and
 * display text from a name, Store writes the row, and Arrange then repairs the tree as a whole by
 * adding parents and, if asked, removing strays. Periods are flat and have their own parsing and
 * storing. The row with key 0 stands for titles without a value and is kept out of the rebuilding.
 */
#include "library/tables/UHierarchyDBClasses.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "library/UPickListClasses.h"
#include "library/database/UGenSQL.h"

namespace quorlin {

namespace {

// OrderSQL spells this letter out in its SQL, so the two must change together.
constexpr QChar UncodedMark = u'R';
constexpr int MaxCodeLength = 64;

} // namespace

// A name without a usable number gets its key as code, padded to three digits but never cut: key 7
// gives "R007", key 1234 gives "R1234". Its full name is then the text to show, while a coded name
// shows just what follows its last '>'.
TCodeTree::TRow TCodeTree::RowFor(int fKey, const QString& fName)
{
    const std::optional<TNumberPrefix> prefix = SplitNumberPrefix(fName);
    if (!prefix || prefix->Number.size() > MaxCodeLength)
        return {fKey, fName, UncodedMark + QString::number(fKey).rightJustified(3, '0'), RootTreeCode, fName};
    return {fKey, fName, prefix->Number, ParentTreeCode(prefix->Number, RootTreeCode),
            TextAfterLast(prefix->Rest, '>')};
}

// The row is matched by its primary key, so storing an existing key overwrites that row.
bool TCodeTree::Store(const TRow& fRow) const
{
    return oTable.DBObj().EXECQuery(
        QString("UPDATE OR INSERT INTO %1 (NDX, %2, CODE, PARENTCODE, %2IO) VALUES (?, ?, ?, ?, ?)")
            .arg(oTable.TableName, oTable.IndexOfField),
        {fRow.Key, fRow.Name, fRow.Code, fRow.ParentCode, NullIfBlank(fRow.Display)});
}

bool TCodeTree::InsertRow(int fKey, const QString& fName) const
{
    return Store(RowFor(fKey, fName));
}

bool TCodeTree::AddEmptyLabel(const QString& fText) const
{
    return Store({0, fText, "00.00", RootTreeCode, fText});
}

// Without fDeleteStrays each row counts as used and keeps its stored parent, so nothing lands in
// unused and rows are only added. With it, used rows take the parent from their code, and rows
// without titles are reused as parents or deleted.
bool TCodeTree::Arrange(bool fDeleteStrays) const
{
    TDBFirebirdIBDAC& db = oTable.DBObj();
    TTransaction transaction = db.Transaction();
    // The results of the single writes below are not looked at; a count that has grown by the end
    // stops the commit instead.
    const int failures = db.Connection().FailureCount();

    // A row that titles use has the parent that its code names; one that only groups others hangs under the root.
    QList<TRow> kept;
    std::map<QString, TRow> unused;
    QSet<QString> codes{RootTreeCode};
    const QString isUsed = fDeleteStrays ? oTable.IsUsedSQL("A") : "1 = 1";
    for (const QVariantList& values :
         db.SelectRows(QString("SELECT NDX, %1, CODE, PARENTCODE, IIF(%2, 1, 0) FROM %3 A WHERE NDX <> 0")
                           .arg(oTable.IndexOfField, isUsed, oTable.TableName))) {
        TRow row = RowFor(values[0].toInt(), values[1].toString());
        if (!fDeleteStrays || !values[4].toBool())
            row.ParentCode = values[3].toString();
        if (!values[4].toBool()) {
            unused[row.Name] = row;
            continue;
        }
        if (row.Code != values[2] || row.ParentCode != values[3])
            Store(row);
        codes << row.Code;
        kept << row;
    }

    // This needs a second pass, since a parent's code may belong to a row read after its child.
    // The map is keyed by name, so children that lead to the same parent name create it once.
    std::map<QString, TRow> parents;
    for (const TRow& row : std::as_const(kept)) {
        if (const auto prefix = SplitNumberPrefix(row.Name); prefix && !codes.contains(row.ParentCode)) {
            const QString firstLevel = SplitAtFirst(prefix->Rest, ">", true).Left;
            const QString name = TCodedList::Normalize(row.ParentCode, firstLevel).trimmed();
            parents[name] = {0, name, row.ParentCode, RootTreeCode, firstLevel};
        }
    }
    for (auto& [name, parent] : parents) {
        const auto existing = unused.extract(name);
        // A row that has the wanted name keeps its key. Extracting it also takes it out of unused,
        // which saves it from the deletion below.
        parent.Key = existing ? existing.mapped().Key : oTable.GetNextNDXNumber();
        if (!existing || existing.mapped().ParentCode != parent.ParentCode)
            Store(parent);
    }

    for (const auto& [name, row] : unused)
        db.EXECQuery("DELETE FROM " + oTable.TableName + " WHERE NDX = ?", {row.Key});
    // The query above left out key 0, so its row is tested here on its own.
    if (fDeleteStrays)
        db.EXECQuery("DELETE FROM " + oTable.TableName + " A WHERE NDX = 0 AND NOT " + isUsed);
    return db.Connection().FailureCount() == failures && transaction.Commit();
}

QString TCodeTree::CheckDuplicateCodes() const
{
    const QStringList names = oTable.DBObj().SelectTexts(
        QString(
            "SELECT A.%1 FROM %2 A WHERE EXISTS (SELECT 1 FROM %2 B WHERE B.CODE = A.CODE AND B.NDX <> A.NDX) ORDER BY 1")
            .arg(oTable.IndexOfField, oTable.TableName));
    return names.isEmpty() ? QString() : names.join('\r') + '\r';
}

QString TCodeTree::OrderSQL() const
{
    // All uncoded rows share the sort key 'R', so the text decides among them and not the key
    // inside their code. The statement must call the table A.
    return " ORDER BY IIF(A.CODE STARTING WITH 'R', 'R', A.CODE), A." + oTable.IndexOfField + "IO" + DictionaryOrder;
}

QString TCodeTree::PanelRowsSQL(const QString& fKeys) const
{
    // fKeys must supply a source named S with a column NDX. Each key brings in its own row and
    // those whose code is its parent code; DISTINCT is needed because siblings share a parent.
    const QString withParents = QString("SELECT DISTINCT B.NDX FROM %1 LEFT JOIN %2 C ON C.NDX = S.NDX"
                                        " LEFT JOIN %2 B ON B.NDX = C.NDX OR B.CODE = C.PARENTCODE")
                                    .arg(fKeys, oTable.TableName);
    return "SELECT A.NDX, A.CODE, A.PARENTCODE, A." + oTable.IndexOfField + "IO FROM (" + withParents +
           ") W LEFT JOIN " + oTable.TableName + " A ON A.NDX = W.NDX" + OrderSQL();
}

TTitlesCondition TDBGenres::TitlesWhereSQL(const QVariant& fKey, const QVariant&) const
{
    const QString code = fKey.toString().trimmed();
    if (code.isEmpty())
        return {};
    // The digits behind the mark are the key itself: "R007" asks for GENRENDX 7. The -1 stands in
    // when they are no number.
    if (code.startsWith(UncodedMark))
        return {QString("(T.GENRENDX=%1)").arg(StrToIntOrDefault(code.mid(1), -1))};
    // This compares the tag text in TITLES, where the code follows a bracket: "02" finds "(02.01)
    // Baroque". Only the form below refers to G, the alias from TitlesTableJoint.
    if (!code.contains('.'))
        return {"T.GENRE STARTING WITH " + QuotedStr('(' + code)};
    return {"(G.CODE=" + QuotedStr(code) + ')', true};
}

TTitlesCondition TDBInstruments::TitlesWhereSQL(const QVariant& fKey, const QVariant&) const
{
    const QString code = fKey.toString();
    if (code.isEmpty())
        return {};
    // An uncoded row must match exactly, since as a prefix "R100" would also find "R1000".
    return {(code.startsWith(UncodedMark) ? "(I.CODE = " : "(I.CODE STARTING WITH ") + QuotedStr(code) + ')', true};
}

QString TDBInstruments::TitlesTableJoint() const
{
    return "INNER JOIN INSTRUMENT_TITLES IT ON (T.NDX = IT.TITLENDX) INNER JOIN INSTRUMENTS I ON (IT.INSTRUMENTNDX = I.NDX)";
}

QString TDBPeriods::PanelRowsSQL(const QString& fKeys) const
{
    // Sorted by the full name, which still holds the code, not by the text shown.
    return "SELECT A.NDX, A.PERIODIO FROM " + fKeys + " LEFT JOIN PERIODS A ON A.NDX = S.NDX ORDER BY A.PERIOD";
}

bool TDBPeriods::Store(const QVariantList& fRow)
{
    return oDBObj.EXECQuery("UPDATE OR INSERT INTO PERIODS (NDX, PERIOD, CODE, PERIODIO) VALUES (?, ?, ?, ?)", fRow);
}

bool TDBPeriods::InsertRow(int fKey, const QString& fName)
{
    // Only two digits in brackets count as a code: "(17) Baroque" gives "17" and shows "Baroque",
    // while "(1750) Late" has none and is shown whole. With nothing behind the code, the full name
    // is shown too.
    const QString code = RegexFirstMatch(fName, R"(\(\d\d\))").mid(1, 2);
    const QString behindCode = code.isEmpty() ? QString() : RegexFirstMatch(fName, R"(\).+$)").mid(1).trimmed();
    return Store({fKey, fName, NullIfBlank(code), behindCode.isEmpty() ? fName : behindCode});
}

bool TDBPeriods::AddEmptyLabel(const QString& fLabel)
{
    return Store({0, "(0)" + LabelText(fLabel), "0", LabelText(fLabel)});
}

} // namespace quorlin
