/*
 * Reads a reference text file into lines that keep their place and latest heading, then turns such
 * a line into the coded parts of a work. ParseWork takes facts off the front of the text until
 * none is left, and falls back on the heading for a name or instruments the line leaves out.
 */
#include "reference/tools/USourceText.h"

#include "foundation/UMyText.h"
#include "platform/desktop/UFileSystem.h"

#include <QMap>
#include <QRegularExpression>

namespace quorlin {

namespace {

/// "Eb" is E flat major, "c#" is C sharp minor.
QString CodedKey(const QString& fKey)
{
    // The first letter is kept out of the replacement so that the note B survives: "Bb" gives
    // "Bf-M" and "b" gives "B-m". The key must not be empty.
    return fKey.front().toUpper() + fKey.mid(1).replace('b', 'f') + (fKey.front().isUpper() ? "-M" : "-m");
}

/// Takes the fact that begins the text off it.
std::optional<TCompositionPart> TakeFact(QString& fText, const QString& fCatalogPrefix)
{
    const struct
    {
        QChar Letter;
        QString Pattern;
        QString ValuePrefix;
    } facts[] = {{'C', RegexEscape(fCatalogPrefix) + R"( (\S*\d\S*))", fCatalogPrefix + '~'},
                 {'R', R"(#(\d{1,3}))"},
                 {'O', R"(op(\d{1,3}[a-f]?(?:/\d{1,2})?))"},
                 {'O', R"(woo(\d{1,3}))", "{"},
                 {'T', "([A-Ga-g][b#]?)"},
                 {'Y', R"((1[0-9]{3}|20\d\d))"},
                 {'K', R"re("([^"]+)")re"},
                 {'I', R"(\{([^}]+)\})"}};
    for (const auto& [letter, pattern, valuePrefix] : facts) {
        // The lookahead makes a fact end at a blank or at the end of the text, so "18045" is not
        // read as the year 1804.
        const QString fact = RegexFirstMatch(fText, R"(\A)" + pattern + R"((?= |\z))");
        if (fact.isEmpty())
            continue;
        fText = fText.mid(fact.size()).trimmed();
        const QString value = RegexReplace(pattern, fact, "$1", true);
        return TCompositionPart{letter, letter == 'T' ? CodedKey(value) : valuePrefix + value};
    }
    return std::nullopt;
}

} // namespace

QStringList TSourceLine::Fields() const
{
    return SplitToStrings(Text, "|", true, true);
}

QStringList TSourceLine::HeadingFields() const
{
    return SplitToStrings(RegexFirstMatch(Heading, R"(\[\K[^\]]*)"), "|", true, true);
}

QList<TSourceLine> ReadSourceLines(const QString& fFile)
{
    QList<TSourceLine> lines;
    QString heading;
    int number = 0;
    for (const QString& text :
         SplitToStrings(DecodeText(ReadWholeFile(fFile).value_or(QByteArray())), "\n", true, true)) {
        // Counted before anything is skipped, so that Place allows for comments and headings.
        ++number;
        if (text.startsWith('['))
            heading = text;
        else if (!text.isEmpty() && !text.startsWith("//"))
            lines.append({fFile + ':' + QString::number(number), heading, text});
    }
    return lines;
}

std::optional<QList<TCompositionPart>> ParseWork(const TSourceLine& fLine, const QString& fCatalogPrefix)
{
    const QStringList fields = fLine.Fields();
    const bool hasOwnName = fields.size() == 2;
    QMap<QChar, QString> values{{'N', hasOwnName ? fields.first() : fLine.HeadingFields().value(0)}};
    // Angle brackets enclose the parts of a coded composition, so they cannot stand inside a
    // value.
    if (fields.size() > 2 || values['N'].isEmpty() || fLine.Text.contains('<') || fLine.Text.contains('>'))
        return std::nullopt;

    for (QString facts = fields.last(); !facts.isEmpty();) {
        const auto fact = TakeFact(facts, fCatalogPrefix);
        // Two facts with one letter make the line malformed, as "op5 woo3" does, since both are O.
        if (!fact || values.contains(fact->Letter))
            return std::nullopt;
        values.insert(fact->Letter, fact->Value);
    }
    // Done after the loop, where the heading's instruments would make the line's own look like a
    // duplicate. The line's own win.
    if (const QString instruments = RegexFirstMatch(fLine.Heading, R"(\{\K[^}]+)"); !instruments.isEmpty())
        values.insert('I', values.value('I', instruments));

    QList<TCompositionPart> parts;
    // The parts come out in this order, however the line had them.
    for (const QChar letter : QStringView(u"NIRCOTKY")) {
        if (values.contains(letter))
            parts.append({letter, values[letter]});
    }
    return parts;
}

} // namespace quorlin
