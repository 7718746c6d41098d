#include "platform/desktop/UPlainText.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace quorlin {

namespace {

/// More than a screen can hold; longer texts only cost time to lay out.
constexpr qsizetype MaxToolTipLength = 4000;

/// Tags that only format the text they hold.
const QSet<QString>& FormattingTags()
{
    static const QSet<QString> tags{"b",  "strong", "i",   "em",   "u",   "s",    "sub", "sup",        "small", "big",
                                    "br", "p",      "div", "span", "ul",  "ol",   "li",  "hr",         "h1",    "h2",
                                    "h3", "h4",     "h5",  "h6",   "pre", "code", "tt",  "blockquote", "font"};
    return tags;
}

/// The attributes of <font> that stay, with what their values may be.
QString FontAttributes(const QString& fAttributes)
{
    static const QRegularExpression attribute(R"re(\b(color|size)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re",
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression colour(R"(^#?[0-9A-Za-z]{1,20}$)");
    static const QRegularExpression size(R"(^[+-]?\d{1,2}$)");
    QString kept;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(fAttributes)) {
        const QString name = match.captured(1).toLower();
        const QString value = match.captured(2) + match.captured(3) + match.captured(4);
        if ((name == "color" ? colour : size).match(value).hasMatch())
            kept += ' ' + name + "=\"" + value + '"';
    }
    return kept;
}

/// Where the first "</name>" from fFrom ends, blanks allowed before the bracket; -1 when there is none.
qsizetype EndOfBlock(const QString& fHtml, const QString& fName, qsizetype fFrom)
{
    const QString closing = "</" + fName;
    for (qsizetype found = fHtml.indexOf(closing, fFrom, Qt::CaseInsensitive); found >= 0;
         found = fHtml.indexOf(closing, found + 1, Qt::CaseInsensitive)) {
        qsizetype after = found + closing.size();
        while (after < fHtml.size() && fHtml[after].isSpace())
            ++after;
        if (after < fHtml.size() && fHtml[after] == '>')
            return after + 1;
    }
    return -1;
}

/// Drops the blocks whose content is no text to show, each up to the first end of its kind. In one pass: a pattern
/// that looks for the end of each opening costs the square of the length where the ends are missing.
QString WithoutHiddenBlocks(const QString& fHtml)
{
    static const QRegularExpression opening(R"(<(style|script|head|title|object|svg)\b|<!--)",
                                            QRegularExpression::CaseInsensitiveOption);
    QString shown;
    qsizetype done = 0;
    QSet<QString> unended; // a block that has no end here has none further on either
    for (const QRegularExpressionMatch& block : opening.globalMatch(fHtml)) {
        const QString name = block.captured(1).toLower();
        if (block.capturedStart() < done || unended.contains(name))
            continue;
        qsizetype end = -1;
        if (name.isEmpty()) {
            if (const qsizetype close = fHtml.indexOf("-->", block.capturedEnd()); close >= 0)
                end = close + 3;
        } else {
            end = EndOfBlock(fHtml, name, block.capturedEnd());
        }
        if (end < 0) {
            unended.insert(name);
            continue;
        }
        shown.append(QStringView(fHtml).mid(done, block.capturedStart() - done));
        done = end;
    }
    return shown.append(QStringView(fHtml).mid(done));
}

} // namespace

QString SafeRichText(const QString& fHtml)
{
    static const QRegularExpression tag(R"(<(/?)([A-Za-z][A-Za-z0-9]*)([^>]*)>|<[!?/][^>]*>)");
    const QString html = WithoutHiddenBlocks(fHtml);
    QString safe;
    qsizetype done = 0;
    const auto addText = [&](qsizetype fEnd) {
        // A stray bracket of the text must not start a tag of its own.
        safe += html.mid(done, fEnd - done).replace('<', "&lt;").replace('>', "&gt;");
    };
    // Qt lays out deeply nested tags in a time that grows with the square of their depth: thousands took seconds.
    // Those that stand alone, or that their next one ends, nest no deeper.
    constexpr int maxDepth = 32;
    static const QSet<QString> notNesting{"br", "hr", "p", "li"};
    QStringList open;            // the tags that nest, as Qt keeps them open
    QHash<QString, int> dropped; // openings too deep, whose ends go too
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        addText(match.capturedStart());
        done = match.capturedEnd();
        const QString name = match.captured(2).toLower();
        if (!FormattingTags().contains(name))
            continue;
        const bool closing = !match.captured(1).isEmpty();
        if (!notNesting.contains(name)) {
            if (closing && dropped.value(name) > 0) {
                --dropped[name];
                continue;
            }
            if (!closing && open.size() >= maxDepth) {
                ++dropped[name];
                continue;
            }
            if (!closing) {
                open.append(name);
            } else if (const qsizetype at = open.lastIndexOf(name); at >= 0) {
                open.resize(at); // an end closes what was opened after its opening too
            } else {
                continue; // the end of nothing open, which Qt passes over
            }
        }
        safe += '<' + match.captured(1) + name +
                (closing || name != "font" ? QString() : FontAttributes(match.captured(3))) + '>';
    }
    addText(html.size());
    return safe;
}

QString CutSafeRichText(const QString& fSafe, qsizetype fMaxLength)
{
    QString cut = fSafe.left(fMaxLength);
    if (cut.size() == fSafe.size())
        return cut;
    // Neither half of a tag, of an entity or of a character written in two.
    if (const qsizetype tagStart = cut.lastIndexOf('<'); tagStart > cut.lastIndexOf('>'))
        cut.truncate(tagStart);
    if (const qsizetype entityStart = cut.lastIndexOf('&'); entityStart > cut.lastIndexOf(';'))
        cut.truncate(entityStart);
    if (!cut.isEmpty() && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

QString PlainToolTip(const QString& fText)
{
    if (fText.isEmpty())
        return {};
    QString shown = fText.size() > MaxToolTipLength ? fText.left(MaxToolTipLength) + QChar(0x2026) : fText;
    shown.remove('\r');
    return "<p style='white-space:pre-wrap'>" + shown.toHtmlEscaped() + "</p>";
}

} // namespace quorlin
