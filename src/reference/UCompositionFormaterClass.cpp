/*
 * Splits a coded composition into lettered parts, renders each one in the chosen language and
 * style, and joins them into a title. SetRawInput does the rendering and stores the results;
 * Format, GetTopic and GetMapppingValue only read what it stored. A change to Settings, Language
 * or OrderShow therefore shows only after SetRawInput runs again, while Format reads Order afresh.
 * GetFormatNotes and ExtractYear are static and need no prepared formatter.
 */
#include "reference/UCompositionFormaterClass.h"

#include "foundation/UMyText.h"

namespace quorlin {

namespace {

struct TWordAndSign
{
    const char* Word;
    const char* Sign;
};

/// The words of one language.
struct TTonality
{
    const char* Code;
    std::array<const char*, 7> Notes; // from A to G
    TWordAndSign Flat, Sharp, Major, Minor;
    // The blank at the end of both prefixes is part of the text, as they are put straight before
    // the key or the instruments. And has none, so RenderInstruments adds its own.
    const char* KeyPrefix;
    const char* InstrumentsPrefix;
    const char* And;
};

// clang-format off
constexpr TTonality Tonalities[] = {
    {"EN", {"A", "B", "C", "D", "E", "F", "G"},
     {"flat", "f"}, {"sharp", "#"}, {"Major", "M"}, {"minor", "m"}, "in ", "for ", "and"},
    {"FR", {"La", "Si", "Ut", "Ré", "Mi", "Fa", "Sol"},
     {"bémol", "b"}, {"dièse", "#"}, {"Majeur", "M"}, {"mineur", "m"}, "en ", "pour ", "et"},
    {"DE", {"A", "H", "C", "D", "E", "F", "G"},
     {"es", "es"}, {"is", "is"}, {"Dur", "D"}, {"moll", "m"}, "in ", "für ", "und"},
    {"IT", {"La", "Si", "Do", "Re", "Mi", "Fa", "Sol"},
     {"bemolle", "b"}, {"diesis", "#"}, {"Maggiore", "M"}, {"minore", "m"}, "in ", "per ", "e"}};
// clang-format on

TeLang LanguageOf(const QString& fCode)
{
    // The row number becomes the TeLang value, so the rows of Tonalities must stay in the order of
    // that enum: "DE" is row 2, elDE. The comparison is case-sensitive, so "de" falls back to
    // English.
    const auto found = std::ranges::find_if(Tonalities, [&](const TTonality& fOne) { return fCode == fOne.Code; });
    return found == std::end(Tonalities) ? elEN : static_cast<TeLang>(found - Tonalities);
}

QString InStyle(const TWordAndSign& fTexts, const QString& fStyle, const char* fSymbol = "")
{
    // Only the first letter of the style counts. A style that is none of A, F or S gives no text,
    // as does S when the caller passes no symbol.
    if (fStyle.startsWith('A'))
        return fTexts.Sign;
    if (fStyle.startsWith('F'))
        return fTexts.Word;
    return fStyle.startsWith('S') ? fSymbol : "";
}

// Stands first in a coded opus: with the default settings "{59" is shown as "WoO 59". The pattern
// in SetRawInput spells the same character and must change with it.
constexpr QChar WithoutOpusMark = u'{';

} // namespace

void TCompositionFormater::SetRawInput(const QString& fCoded)
{
    // Parts that the new composition lacks would otherwise keep the text of the previous one.
    BlankData();
    for (const auto& [letter, value] : SplitCodedComposition(fCoded)) {
        const auto index = CompositionPartIndex(letter);
        if (!index)
            continue;
        // A blank value skips Render, which would otherwise leave bare brackets, quotes or an "Op"
        // without a number.
        oRendered[*index] = value.trimmed().isEmpty() ? QString() : Render(letter, value);
        // The sort texts come from the coded value, not the rendered one, so dots, spaces and
        // padding don't affect them: "K~550" gives "550", and opus "{59" gives "w59".
        if (letter == 'C')
            oCatalogSorted = IsHidden(letter) ? QString() : SplitAtFirst(value, "~", true).Right;
        else if (letter == 'O')
            oOpusSorted = RegexReplace(R"(\A\{)", value.trimmed(), "w");
    }
}

void TCompositionFormater::BlankData()
{
    oRendered = {};
    oCatalogSorted.clear();
    oOpusSorted.clear();
}

QString TCompositionFormater::Format() const
{
    QString title;
    // Letters beyond PartCount are left out, since OrderShow has no flag for them.
    for (const QChar letter : Order.left(PartCount))
        title += TrimWithSuffix(Rendered(letter), " ");
    return title.trimmed();
}

QString TCompositionFormater::GetTopic(QChar fTopicCode) const
{
    const QString part = Rendered(fTopicCode).trimmed();
    // Render put the year in brackets, and they are cut off here. The test for empty matters
    // because chopped(1) on an empty string is undefined.
    return fTopicCode == 'Y' && !part.isEmpty() ? part.mid(1).chopped(1) : part;
}

QString TCompositionFormater::GetMapppingValue(const QString& fCodes) const
{
    const TMappingCode code = TMappingCode::Parse(fCodes);
    QStringList parts;
    for (const QChar letter : code.Letters) {
        if (const QString part = GetTopic(letter); !part.isEmpty())
            parts.append(part);
    }
    // Without a delimiter the letters are alternatives, and the first part that has text wins; if
    // none has, the result is empty.
    return code.Delimiter ? parts.join(*code.Delimiter) : parts.value(0);
}

QString TCompositionFormater::ExtractYear(const QString& fRawinout)
{
    return RegexFirstMatch(fRawinout, "(?<=<Y)[^>]+(?=>)");
}

QString TCompositionFormater::GetFormatNotes(const QString& fLng, const QString& fNote)
{
    TCompositionFormater formatter;
    formatter.Language = fLng;
    formatter.Settings.Tonality = {"F", " ", "F", " "};
    return formatter.RenderKey(fNote).value_or(fNote);
}

QStringList TCompositionFormater::FromOrderToList() const
{
    QStringList captions;
    for (const QChar letter : Order) {
        if (CompositionPartIndex(letter))
            captions.append(CompositionPartCaption(letter));
    }
    return captions;
}

void TCompositionFormater::FromListToOrder(const QStringList& fItems)
{
    Order.clear();
    for (const QString& item : fItems.mid(0, PartCount)) {
        for (const QChar letter : CompositionPartLetters) {
            if (item.compare(CompositionPartCaption(letter), Qt::CaseInsensitive) == 0)
                Order += letter;
        }
    }
}

QString TCompositionFormater::Rendered(QChar fLetter) const
{
    const auto index = CompositionPartIndex(fLetter);
    return index ? oRendered[*index] : QString();
}

bool TCompositionFormater::IsHidden(QChar fLetter) const
{
    const qsizetype position = Order.indexOf(fLetter);
    // A letter that Order lacks counts as shown, so GetTopic can still return it although Format
    // leaves it out. The upper bound keeps the index inside OrderShow.
    return position >= 0 && position < PartCount && !OrderShow[position];
}

QString TCompositionFormater::Render(QChar fLetter, const QString& fValue) const
{
    // A key that is not understood stays in sight as it is coded.
    const std::optional<QString> key = fLetter == 'T' ? RenderKey(fValue) : std::nullopt;
    // Must come before the test for hidden parts, or a hidden key that can't be read would vanish.
    if (fLetter == 'T' && !key)
        return fValue;
    if (IsHidden(fLetter))
        return {};

    const TRSettingsRanking& ranking = Settings.Ranking;
    switch (fLetter.unicode()) {
    case 'C':
        return RenderCatalog(fValue);
    case 'I':
        return RenderInstruments(fValue);
    case 'K':
        return Settings.NickName.Separator[0] + fValue + Settings.NickName.Separator[1];
    case 'O':
        return RenderOpus(fValue.trimmed());
    case 'R':
        return ranking.symbol + (ranking.AddSpace ? " " : "") + PadLeadingNumber(fValue, ranking.Leading);
    case 'Y':
        return '(' + fValue + ')';
    default:
        return key.value_or(fValue);
    }
}

QString TCompositionFormater::RenderInstruments(const QString& fValue) const
{
    const TTonality& words = Tonalities[LanguageOf(Language)];
    QString text = fValue;
    if (!Settings.Instruments.Ampercent) {
        QStringList instruments = SplitToStrings(fValue, "&", true, false);
        text = instruments.isEmpty() ? QString() : instruments.takeLast();
        // With English words, "vn&va&vc" becomes "vn, va and vc"; a single instrument leaves the
        // list empty and gets no "and".
        if (!instruments.isEmpty())
            text = instruments.join(", ") + ' ' + words.And + ' ' + text;
    }
    // The prefix appears only when the name comes before the instruments. A missing N has index -1
    // and so counts as coming before.
    return Order.indexOf('N') < Order.indexOf('I') ? words.InstrumentsPrefix + text : text;
}

QString TCompositionFormater::RenderOpus(const QString& fValue) const
{
    const TRSettingsOpus& opus = Settings.Opus;
    const bool withoutOpus = fValue.startsWith(WithoutOpusMark);
    const bool abbreviated = opus.Format == "A";
    const QString word = withoutOpus ? "WoO" : abbreviated ? "Op" : "Opus";
    const QString number = fValue.mid(withoutOpus ? 1 : 0);
    return word + (opus.ShowDot && abbreviated ? "." : "") + opus.Delimiter +
           (opus.Leading.isEmpty() ? number : PadLeadingNumber(number, opus.Leading));
}

QString TCompositionFormater::RenderCatalog(const QString& fValue) const
{
    const TRSettingsCatalog& catalog = Settings.Catalog;
    const auto [prefix, number] = SplitAtFirst(fValue, "~", true);
    // Leading non-digits stay outside the padding: in "Hob~XVI:52" the group is "XVI:" and only
    // "52" is padded.
    const QString group = RegexFirstMatch(number, R"(\A\D*)");
    return prefix + (catalog.ShowDot ? "." : "") + (catalog.AddSpace ? " " : "") + group +
           PadLeadingNumber(number.mid(group.size()), catalog.Leading);
}

std::optional<QString> TCompositionFormater::RenderKey(const QString& fValue) const
{
    const auto [head, mode] = SplitAtFirst(fValue, "-", true);
    // The range test also keeps the index into Notes between 0 and 6.
    if (head.isEmpty() || mode.isEmpty() || head[0] < 'A' || head[0] > 'G')
        return std::nullopt;

    const TeLang language = LanguageOf(Language);
    const TTonality& words = Tonalities[language];
    const TRSettingsTonality& style = Settings.Tonality;
    const bool isMinor = mode == "m";
    const bool isGermanB = language == elDE && head == "Bf"; // B flat is called B, and B is called H

    QString key = isGermanB ? "B" : words.Notes[head[0].unicode() - 'A'];
    if (language == elDE && isMinor)
        key = key.toLower();
    // The German B already contains its flat, so "Bf-m" becomes "b" with nothing added, whereas
    // "C#-m" becomes "cis" in the sign style.
    if (head.size() == 2 && !isGermanB) {
        key += style.DelimHalfNote;
        if (head[1] == '#')
            key += InStyle(words.Sharp, style.HalfNotes, "♯ ");
        else if (head[1] == 'f')
            key += InStyle(words.Flat, style.HalfNotes, "♭");
    }
    key += style.DelimMajMin;
    if (isMinor || mode == "M")
        key += InStyle(isMinor ? words.Minor : words.Major, style.MajMin);
    // A key that opens the title takes no "in ".
    if (!Order.isEmpty() && !Order.startsWith('T'))
        key.prepend(words.KeyPrefix);
    // Merges blanks that meet, such as the one after the sharp symbol and a blank DelimMajMin.
    return key.simplified();
}

} // namespace quorlin
