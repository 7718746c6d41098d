/*
 * Keeps named rule lists in an SQLite file, and the working list as JSON in a file of the same
 * name that ends in ".bin". Open must come first, since it sets the path that both use and
 * connects the database. ACTIONS gives each chapter its number, and ACTIONSLIST holds its rules
 * under that number, ordered by RANK. Number 0 in ACTIONS is no chapter but holds the movement
 * format, so the queries for chapters leave it out.
 */
#include "textrules/UActionlistClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMySysutils.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quorlin {

namespace {

constexpr QChar MovementFieldSeparator = u'`';
// Loading and saving of the working list share these JSON names. If one is renamed, that text
// comes back empty from files written before.
constexpr std::pair<const char*, QString TRule::*> RuleTexts[] = {{"Tags", &TRule::Tags},
                                                                  {"TagsDisp", &TRule::TagsDisp},
                                                                  {"Params", &TRule::Params},
                                                                  {"ParamDisp", &TRule::ParamDisp},
                                                                  {"Notes", &TRule::Notes}};

} // namespace

// A number outside 0 to 2 gives an empty mark, the same as 0.
QString LeadingMark(int fLeading)
{
    return QStringList{"", "0", " "}.value(fLeading);
}

// The order of the fields is that listed at estrNumMovement. The default format gives
// "estrNumMovement||: ||R||||. ||1", where the empty fourth field is the leading.
QString TMovementFormat::Options() const
{
    return TRuleFields::Join({StrActionName(estrNumMovement), Before, Numeral == 0 ? "N" : "R", LeadingMark(Leading),
                              After, QString::number(Offset)});
}

bool TActionlist::Open(const QString& fFolder)
{
    oActionFilePath = WithTrailingSlash(fFolder) + "actions.db3";
    return oModule.CreateDatabaseAndConnect(oActionFilePath) &&
           DBobj().EXECQuery("CREATE TABLE IF NOT EXISTS ACTIONS (NDX INTEGER PRIMARY KEY, DESCRIPTION TEXT)") &&
           DBobj().EXECQuery("CREATE TABLE IF NOT EXISTS ACTIONSLIST (NDX INTEGER, RANK INTEGER, TAGS TEXT, "
                             "TAGSDISP TEXT, PARAMS TEXT, PARAMDISP TEXT, NOTES TEXT)");
}

QStringList TActionlist::ListActions()
{
    return DBobj().SelectTexts("SELECT TRIM(DESCRIPTION) FROM ACTIONS WHERE NDX <> 0 ORDER BY NDX");
}

std::optional<int> TActionlist::ActionNDX(const QString& fName)
{
    const QVariant ndx =
        DBobj().SelectValue("SELECT NDX FROM ACTIONS WHERE NDX <> 0 AND UPPER(TRIM(DESCRIPTION)) = UPPER(?)", {fName});
    return ndx.isNull() ? std::nullopt : std::optional(ndx.toInt());
}

QList<TActionListData> TActionlist::ListActionLists(const QString& fName)
{
    // An unknown name asks for the rules of number 0, under which SaveChapter stores none, so the
    // list is empty. Include is set to true because only included rules are saved.
    QList<TActionListData> rules;
    TStatement rows = DBobj().OpenQuery("SELECT NDX, RANK, TAGS, TAGSDISP, PARAMS, PARAMDISP, NOTES FROM ACTIONSLIST "
                                        "WHERE NDX = ? ORDER BY RANK",
                                        {ActionNDX(fName).value_or(0)});
    while (rows.Next())
        rules.append(
            {rows.Int(0), rows.Int(1), {true, rows.Text(2), rows.Text(3), rows.Text(4), rows.Text(5), rows.Text(6)}});
    return rules;
}

bool TActionlist::SaveChapter(const QString& fName, const QList<TRule>& fRules, bool fReplace)
{
    // Covers the chapter's row and its rules together: each failure returns before Commit.
    TTransaction transaction = DBobj().Transaction();
    const bool isNew = !ActionNDX(fName);
    if (isNew && !DBobj().EXECQuery("INSERT INTO ACTIONS (DESCRIPTION) VALUES (?)", {fName}))
        return false;
    // Looked up again, because a new chapter has its number only after the insert.
    const auto ndx = ActionNDX(fName);
    // A new chapter is cleared too: SQLite can give out the number of a deleted row again, and
    // rules might still stand under it.
    if (!ndx || ((fReplace || isNew) && !DBobj().EXECQuery("DELETE FROM ACTIONSLIST WHERE NDX = ?", {*ndx})))
        return false;

    // MAX over no rows is NULL, which becomes 0, so the first rule gets rank 1. If ranks 1 and 3
    // are left, the next is 4.
    int rank = DBobj().SelectValue("SELECT MAX(RANK) FROM ACTIONSLIST WHERE NDX = ?", {*ndx}).toInt();
    for (const TRule& rule : fRules) {
        // The rank grows only for included rules: of three with the second left out, the others
        // get 1 and 2 in an empty chapter.
        if (rule.Include &&
            !DBobj().EXECQuery("INSERT INTO ACTIONSLIST (NDX, RANK, TAGS, TAGSDISP, PARAMS, PARAMDISP, NOTES) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)",
                               {*ndx, ++rank, rule.Tags, rule.TagsDisp, rule.Params, rule.ParamDisp, rule.Notes}))
            return false;
    }
    return transaction.Commit();
}

bool TActionlist::DeleteAction(const QString& fName)
{
    TTransaction transaction = DBobj().Transaction();
    const auto ndx = ActionNDX(fName);
    // The chain stops at the first failure, so an unknown name deletes nothing and Commit is
    // reached only when both deletes worked.
    return ndx && DBobj().EXECQuery("DELETE FROM ACTIONSLIST WHERE NDX = ?", {*ndx}) &&
           DBobj().EXECQuery("DELETE FROM ACTIONS WHERE NDX = ?", {*ndx}) && transaction.Commit();
}

bool TActionlist::DeleteActionListRow(int fActionNDX, int fRankNDX)
{
    // The ranks behind the deleted one are not moved up; reading by ORDER BY RANK does not mind
    // the gap.
    return DBobj().EXECQuery("DELETE FROM ACTIONSLIST WHERE NDX = ? AND RANK = ?", {fActionNDX, fRankNDX});
}

TMovementFormat TActionlist::GetMovementFormat()
{
    const QStringList fields =
        DBobj().SelectValue("SELECT DESCRIPTION FROM ACTIONS WHERE NDX = 0").toString().split(MovementFieldSeparator);
    const TMovementFormat defaults;
    // The positions must match those in SetMovementFormat. Each field falls back by itself, so a
    // text with three fields still supplies its tag, text before and numeral.
    return {EnumTagFromName(fields.value(0)).value_or(defaults.Tag),
            fields.value(1, defaults.Before),
            StrToIntOrDefault(fields.value(2), defaults.Numeral),
            StrToIntOrDefault(fields.value(3), defaults.Leading),
            fields.value(4, defaults.After),
            StrToIntOrDefault(fields.value(5), defaults.Offset)};
}

bool TActionlist::SetMovementFormat(const TMovementFormat& fFormat)
{
    QStringList fields{EnumTagName(fFormat.Tag),         fFormat.Before, QString::number(fFormat.Numeral),
                       QString::number(fFormat.Leading), fFormat.After,  QString::number(fFormat.Offset)};
    // A separator inside a text would shift the fields behind it when the format is read, so it is
    // stored as an apostrophe.
    fields.replaceInStrings(QString(MovementFieldSeparator), "'");
    return DBobj().EXECQuery("INSERT OR REPLACE INTO ACTIONS (NDX, DESCRIPTION) VALUES (0, ?)",
                             {fields.join(MovementFieldSeparator)});
}

QList<TRule> TActionlist::LoadWorkingList() const
{
    const QByteArray stored = ReadWholeFile(ChangeFileExt(oActionFilePath, ".bin")).value_or(QByteArray());
    QList<TRule> rules;
    // A missing file or broken JSON gives an empty array and so an empty list. A row without
    // "Include" is loaded as not included.
    for (const QJsonValue row : QJsonDocument::fromJson(stored).array()) {
        TRule& rule = rules.emplace_back(TRule{row["Include"].toBool()});
        for (const auto& [name, text] : RuleTexts)
            rule.*text = row[name].toString();
    }
    return rules;
}

bool TActionlist::SaveWorkingList(const QList<TRule>& fRules) const
{
    QJsonArray rows;
    // Unlike SaveChapter, this keeps the rules that are not included, together with their flag.
    for (const TRule& rule : fRules) {
        QJsonObject row{{"Include", rule.Include}};
        for (const auto& [name, text] : RuleTexts)
            row[name] = rule.*text;
        rows.append(row);
    }
    return WriteWholeFile(ChangeFileExt(oActionFilePath, ".bin"), QJsonDocument(rows).toJson());
}

} // namespace quorlin
