/*
 * Turns patterns such as %A\(%N)%T into relative file paths, and translates them between symbols
 * and the captions the user sees. One table pairs each symbol with its tag; symbols, captions and
 * values go to Substitute as parallel lists that match by index. Evaluate makes one value per
 * table entry, splits the pattern into steps, fills each step and cleans it as a single name.
 */
#include "ripper/USymbolsClass.h"

#include "foundation/UDMTransQuorlin.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "tagio/UTagMaps.h"

#include <QRegularExpression>

namespace quorlin {

namespace {

/// In the order of the captions.
constexpr std::pair<QStringView, TEnumTags> Symbols[] = {
    {u"%N", etTrackNumber}, {u"%D", etCDNumber},    {u"%T", etTitle},        {u"%R", etArtist}, {u"%A", etAlbum},
    {u"%C", etComposer},    {u"%I", etComposition}, {u"%P", etAlbumArtists}, {u"%Y", etYear}};

constexpr qsizetype MaxTitleLength = 36;
constexpr qsizetype MaxValueLength = 40;

QStringList LSymbols()
{
    QStringList symbols;
    for (const auto& symbol : Symbols)
        symbols.append(symbol.first.toString());
    return symbols;
}

/// In one pass, so that nothing inside a replacement is replaced in its turn.
QString Substitute(const QString& fText, const QStringList& fFrom, const QStringList& fTo)
{
    QString result;
    for (QStringView rest = fText; !rest.isEmpty();) {
        // fFrom and fTo match by index, and where several entries of fFrom fit at one position the
        // first wins. No entry of fFrom may be empty: it would fit everywhere and rest would never
        // get shorter.
        const auto found = std::ranges::find_if(fFrom, [&](const QString& fOne) { return rest.startsWith(fOne); });
        result += found == fFrom.end() ? rest.left(1) : QStringView(fTo[found - fFrom.begin()]);
        rest = rest.mid(found == fFrom.end() ? 1 : found->size());
    }
    return result;
}

QString ValueForName(TEnumTags fTag, QString fValue)
{
    if (JoinedValueTags.Contains(fTag)) {
        for (const QString& separator : LineSeparators())
            fValue.replace(separator, CRLF);
    }
    if (fTag == etAlbumArtists)
        fValue = fValue.trimmed().replace(CRLF, "_");
    fValue = NumberTags.Contains(fTag) ? PadTwoDigits(fValue) : fValue.trimmed();

    // Counts UTF-16 units while a line break still takes two, so the cut can fall between CR and
    // LF. A title of 35 characters, a line break and more text is cut to 36 with a CR at its end;
    // the CR goes and 35 remain.
    fValue.truncate(fTag == etTitle ? MaxTitleLength : MaxValueLength);
    if (fValue.endsWith('\r') || (!fValue.isEmpty() && fValue.back().isHighSurrogate())) // cut in the middle of a pair
        fValue.chop(1);
    return fValue.replace(CRLF, " ");
}

/// FAT and network drives forbid more than Linux does.
QString AsOneName(const QString& fText)
{
    const QString name =
        RegexReplace(R"(\s{2,})", RegexReplace(R"([\\/:*?"<>|;\x00-\x1F\x7F])", fText, "_"), " ").trimmed();
    return name == "." || name == ".." ? QString(name.size(), '_') : name;
}

} // namespace

QList<TFilePatternCalculator::TPredefinedPattern> TFilePatternCalculator::PredefinedPatterns()
{
    return {{DefaultPatternCompilation, tr("Most basic or compilation, any musical style")},
            {DefaultPattern, tr("Single artist CD, any musical style")},
            {R"(%C\%A\(%N)%T)", tr("Single composer CD, classical music")},
            {R"(%R\%A\CD%D\(%N)%T)", tr("Single artist multi CDs set, any musical style")},
            {R"(%C\%A\CD%D\(%N)%T)", tr("Single composer multi CDs set, classical music")},
            {R"(%C\%A\%P\%Y\(%N)%T)", tr("Multi version in time single CD, classical music")},
            {R"(%C\%A\%P\%Y\CD%D\(%N)%T)", tr("Multi version in time multi CDs set, classical music")}};
}

QStringList TFilePatternCalculator::LCaptions()
{
    using T = TDMTransQuorlin;
    return {tr("Track number"), tr("CD number"),    tr("Title or name"),   T::strgsArtist(),
            T::strgsAlbum(),    T::strgsComposer(), T::strgsComposition(), CapitalizeFirst(T::strgsperformers()),
            T::strgsyear()};
}

QString TFilePatternCalculator::FromSymbolToText(const QString& fPattern)
{
    return Substitute(fPattern, LSymbols(), LCaptions());
}

QString TFilePatternCalculator::FromTextToSymbol(const QString& fText)
{
    return Substitute(fText, LCaptions(), LSymbols());
}

TFilePatternCalculator::TFileName TFilePatternCalculator::Evaluate(const QString& fPattern, const TTagValues& fTrack)
{
    TFileName name;
    QStringList values;
    for (const auto& [symbol, tag] : Symbols) {
        // A tag that the pattern does not use gets a value too, to keep the index in step with
        // LSymbols. Only a field that the pattern names can be missing.
        values.append(ValueForName(tag, fTrack[tag]));
        if (values.last().isEmpty() && fPattern.contains(symbol))
            name.Missing.append(tag);
    }

    static const QRegularExpression folderSign(R"([\\/])");
    QStringList steps = RegexReplace(R"(\A[\\/])", fPattern, {}).split(folderSign);
    // The pattern was split before the values go in, so a slash in a value makes no folder: with
    // %R\%T, the artist AC/DC becomes the folder AC_DC.
    for (QString& step : steps)
        step = AsOneName(Substitute(step, LSymbols(), values));
    steps.last().replace('.', '_');
    // Two separators in a row leave an empty step, as does a value that is cleaned away to
    // nothing.
    name.HasEmptyStep = steps.contains(QString());
    name.RelativePath = steps.join('/');
    return name;
}

} // namespace quorlin
