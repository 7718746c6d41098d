/*
 * Finds parameters, tables and clauses by searching an outline, a copy of the statement with the
 * misleading parts overwritten by spaces, and then cuts the original text at the positions found.
 * This works only while outline and statement have the same length up to the cut, so blanking must
 * replace characters and never remove them.
 */
#include "platform/dataset/USqlText.h"

namespace quorlin {

namespace {

/// The same text with its literals, quoted names and comments blanked out.
QString WithoutLiterals(QString fSql)
{
    // The match that starts first wins, so "--" inside quotes is no comment. A doubled quote needs
    // no case of its own: 'it''s' matches as two literals side by side.
    static const QRegularExpression literal(R"('[^']*'|"[^"]*"|--[^\n]*|/\*.*?\*/)",
                                            QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match : literal.globalMatch(QString(fSql)))
        std::fill_n(fSql.begin() + match.capturedStart(), match.capturedLength(), u' ');
    return fSql;
}

QString WithoutBrackets(QString fSql)
{
    int depth = 0;
    for (QChar& character : fSql) {
        // The depth changes before the test, so the opening bracket is blanked and the closing one
        // of the outermost pair stays: "a (b) c" becomes "a", three spaces and ") c".
        depth += (character == '(') - (character == ')');
        if (depth > 0)
            character = ' ';
    }
    return fSql;
}

} // namespace

TPositionalSql ToPositionalSql(const QString& fSql)
{
    static const QRegularExpression parameter(R"(\?|:([A-Za-z_]\w*))");
    static const QRegularExpression markOnly(R"(\?)");
    // A block's ":NAME" is one of its own variables; its inputs are declared with "= ?".
    static const QRegularExpression block(R"(\A\s*EXECUTE\s+BLOCK\b)", QRegularExpression::CaseInsensitiveOption);
    const QString outline = WithoutLiterals(fSql);
    TPositionalSql result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match :
         (block.match(outline).hasMatch() ? markOnly : parameter).globalMatch(outline)) {
        const QString name = match.captured(1).toUpper();
        // Each "?" is a parameter of its own, while a repeated name shares one. "A = :X OR B = ?
        // OR C = :x" gives the names "X" and "" and the slots 0, 1, 0. The last index is taken
        // because a new "?" has just been appended behind any earlier empty names.
        if (name.isEmpty() || !result.Names.contains(name))
            result.Names << name;
        result.Slots << int(result.Names.lastIndexOf(name));
        result.Sql += fSql.mid(copied, match.capturedStart() - copied) + '?';
        copied = match.capturedEnd();
    }
    result.Sql += fSql.mid(copied);
    return result;
}

bool NamesAnyOf(const QString& fSql, const QStringList& fTables)
{
    const QString outline = WithoutLiterals(fSql);
    return std::ranges::any_of(fTables, [&](const QString& fTable) {
        // A plain word boundary would also match before "$", and so find TITLES in TITLES$OLD.
        const QRegularExpression name("(?<![\\w$])" + QRegularExpression::escape(fTable) + "(?![\\w$])",
                                      QRegularExpression::CaseInsensitiveOption);
        return name.match(outline).hasMatch();
    });
}

TSelectParts TSelectParts::Of(const QString& fSql)
{
    QString sql = fSql.trimmed();
    if (sql.endsWith(';'))
        sql.chop(1);
    const QString outline = WithoutBrackets(WithoutLiterals(sql));

    // Cuts the first such clause, and all behind it, off the statement.
    const auto takeFrom = [&](const QString& fKeyword, bool fKeepKeyword) {
        const QRegularExpression keyword("\\b(" + fKeyword + ")\\b", QRegularExpression::CaseInsensitiveOption);
        // The outline is not shortened with the statement, so the search is limited to what is
        // left of it.
        const QRegularExpressionMatch match = keyword.match(outline.left(sql.size()));
        if (!match.hasMatch())
            return QString();
        const QString clause = sql.mid(fKeepKeyword ? match.capturedStart() : match.capturedEnd()).trimmed();
        sql.truncate(match.capturedStart());
        return clause;
    };
    TSelectParts parts;
    // The clauses are taken from the back, as each cut takes all that follows. "SELECT A FROM T
    // WHERE B = 1 ORDER BY A" loses "A" as its order first, then "B = 1", then "FROM T", and
    // "SELECT A" remains.
    parts.Limit = takeFrom("ROWS|LIMIT", true);
    parts.OrderBy = takeFrom("ORDER\\s+BY", false);
    parts.Rest = takeFrom("GROUP\\s+BY|HAVING|UNION", true);
    parts.Where = takeFrom("WHERE", false);
    parts.From = takeFrom("FROM", true);
    parts.Columns = sql.trimmed();
    return parts;
}

std::optional<QString> ThroughNarrowTable(const QString& fSql, const QString& fTable, const QString& fAlias,
                                          const QString& fNarrowTable, const QStringList& fColumns)
{
    const QString outline = WithoutLiterals(fSql);
    const QString alias = QRegularExpression::escape(fAlias);
    const QRegularExpression named("\\b" + alias + "\\s*\\.\\s*(\\w+|\\*)", QRegularExpression::CaseInsensitiveOption);
    // One column outside the list is enough to give up, before anything is replaced.
    for (const QRegularExpressionMatch& match : named.globalMatch(outline))
        if (!fColumns.contains(match.captured(1), Qt::CaseInsensitive))
            return std::nullopt;
    const QRegularExpression read("\\b" + QRegularExpression::escape(fTable) + "\\s+(?:AS\\s+)?" + alias + "\\b",
                                  QRegularExpression::CaseInsensitiveOption);
    QString sql;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : read.globalMatch(outline)) {
        sql += fSql.mid(copied, match.capturedStart() - copied) + fNarrowTable + ' ' + fAlias;
        copied = match.capturedEnd();
    }
    // A match ends behind position 0, so 0 here means that none was found.
    if (copied == 0)
        return std::nullopt;
    return sql + fSql.mid(copied);
}

void TSelectParts::AddWhere(const QString& fCondition)
{
    // AND binds tighter than OR: without the brackets, adding C to "A OR B" would leave the rows
    // of A unrestricted.
    Where = Where.isEmpty() ? fCondition : '(' + Where + ") AND (" + fCondition + ')';
}

QString TSelectParts::Text() const
{
    // An empty clause drops its keyword too. WHERE and ORDER BY are put back here because Of cuts
    // them off; the other clauses still carry theirs.
    const auto clause = [](const char* fKeyword, const QString& fText) {
        return fText.isEmpty() ? QString() : fKeyword + fText;
    };
    return Columns + clause(" ", From) + clause(" WHERE ", Where) + clause(" ", Rest) + clause(" ORDER BY ", OrderBy) +
           clause(" ", Limit);
}

} // namespace quorlin
