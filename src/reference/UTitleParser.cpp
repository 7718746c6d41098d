/*
 * Reads from the free text of a title the catalogue number, opus, number without opus, key and
 * rank, and tells whether it names several works. The functions with Text in their name return the
 * passage as the title has it, while their counterparts bring it to a padded form that can be
 * compared with stored numbers. TCatalogReader does this for catalogues: Pattern picks the
 * expression for a composer, Find applies it, Normalize and WithSubNumber shape the result. A part
 * that is not found comes back empty.
 */
#include "reference/UTitleParser.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"

#include "reference/UKeyPhrases.h"

#include <QRegularExpression>
#include <QSet>

namespace quorlin {

namespace {

constexpr int DefaultCatalogDigits = 3;
constexpr int OpusDigits = 3;

/// Or the "F" of "WoO 59 Für Elise" would end a word, and pass for the number's letter.
const QString UnicodeWords = QStringLiteral("(*UCP)");
// Serves both to find a Haydn number and to strip its prefix, so the two steps accept the same
// spellings.
const QString HobokenPrefix = QStringLiteral(R"((?i)H\.?(OB)?\.?\s?)");
/// With the zeros that the suite's own format may put in front: "WoO0059", "Op0027/2".
const QString WorkWithoutOpusWord = QStringLiteral(R"(\b(?i)Woop?\.?\s?0*)");
const QString OpusWord = QStringLiteral(R"(\b(?i)(opus|op\.?)\s?0*)");
const QString WorkWithoutOpusNumber = QStringLiteral(R"(\d{1,3}\s?[a-f]?[/#]?\s?(\d{1,2}\w?)?\b)");
const QString GroupNumber = QStringLiteral(R"(\d{1,2}:\d{1,3}(/\d{1,2}|\w)?)");
/// A letter, then a piece's number after "/" or up to two more letters. What follows a "/" otherwise is another
/// catalogue's number: "K. 331/300i" is Köchel's 331, numbered 300i in his later edition, and "K.380/L.23" is K 380.
const QString NumberTail = QStringLiteral(R"(\w?(/\d\w?|\w{0,2})\b)");

QString Without(const QString& fPattern, const QString& fText)
{
    return RegexReplace(fPattern, fText, {}).trimmed();
}

QString WithoutSeparators(const QString& fText)
{
    return Without(R"([-.,\s;])", fText);
}

/// "LWV025" is LWV 25 where the catalogue has numbers of two digits: a format may write more zeros than that.
QString WithoutExtraZeros(QString fText, int fWidth)
{
    static const QRegularExpression digits(R"(\d+)");
    const QRegularExpressionMatch run = digits.match(fText);
    if (!run.hasMatch())
        return fText;
    // Stops at the width or at the first digit that is not 0, so no figure of the number itself is
    // lost. Only the first run of digits is looked at.
    for (qsizetype length = run.capturedLength(); length > fWidth && fText.at(run.capturedStart()) == u'0'; --length)
        fText.remove(run.capturedStart(), 1);
    return fText;
}

/// Reads the catalogue numbers of one composer.
class TCatalogReader
{
public:
    explicit TCatalogReader(const TComposerRow& fComposer)
        : oNdx(fComposer.NDX), oInitials(fComposer.CatalogInit.trimmed()),
          // German sleeves write Köchel's numbers "KV".
          oEscaped(oInitials == u"K" ? QStringLiteral("KV?") : RegexEscape(oInitials)),
          oDigits(fComposer.CatalogDigit > 0 ? fComposer.CatalogDigit : DefaultCatalogDigits)
    {}

    // Without initials the general pattern would take any number in the title for a catalogue
    // number, so such a composer has none.
    QString Text(const QString& fTitle) const { return oInitials.isEmpty() ? QString() : Find(fTitle); }

    // Gives the forms under which the number may be stored, the likeliest use being to look up
    // each in turn; no match gives an empty list.
    QStringList Spellings(const QString& fTitle) const
    {
        const QString match = oInitials.isEmpty() ? QString() : Find(fTitle);
        if (match.isEmpty())
            return {};
        const QString number = Normalize(match);
        if (number.contains('/'))
            return WithSubNumber(number);
        if (oNdx == TelemannNdx)
            return {PadNumberPair(number, 2, 3, ':'), number};
        return {number};
    }

private:
    QString Prefix() const { return R"(\b(?i))" + oEscaped + R"(\.?\s{0,3})"; }

    QString Find(const QString& fTitle) const
    {
        const QString match = RegexFirstMatch(fTitle, Pattern());
        // Tried only when there is no D number, so a title with both is read by its D.
        if (match.isEmpty() && oNdx == TartiniNdx) // his sonatas have a catalogue of their own
            return RegexFirstMatch(fTitle, R"(\bB\s{0,2}\.?[A-Ha-h]s?\d{1,3}\b)");
        return match;
    }

    QString Pattern() const
    {
        // The composer's key is asked before the initials, because these catalogues write their
        // numbers in ways the general pattern does not cover.
        switch (oNdx) {
        case PlainNumberCatalogNdx:
            return R"(\b)" + oEscaped + R"(\.?\s{0,3}\d{1,3}[a-b]?(/\d{1,2})?\b)";
        case BSeriesCatalogNdx:
            return R"((?i)\b)" + oEscaped + R"(\.?\s?B?\s?\d{1,3}([a-d]|/\d)?\b)";
        case PurcellNdx:
            return R"(\b)" + oEscaped + R"(\s?\.?\s?[DNST]?\s?\.?\d{1,3}(/\d)?\b)";
        case SmetanaNdx:
            return R"((?i)\b)" + oEscaped + R"(\.?\s?)" + GroupNumber;
        case TartiniNdx:
            return R"(\bD\s{0,2}\.?\s{0,2}\d{1,3}a?\b)";
        // After the colon or dash it takes as little as it can, up to the next word boundary: of
        // "55:D6 in D" it keeps "55:D6".
        case TelemannNdx:
            return R"(\b)" + oEscaped + R"(\s?\d{1,2}[:-].+?\b)";
        default:
            return PatternOfInitials();
        }
    }

    QString PatternOfInitials() const
    {
        // The composer's CatalogDigit also bounds the search: with 4 the pattern takes up to four
        // digits, as "BWV 1046" needs.
        const QString digits = QString(R"(\d{1,%1})").arg(oDigits);
        if (oInitials == "Hob")
            return HobokenPrefix + R"([XVI]{1,5}[a-h]?[/:][A-H]?\d{1,3}(bis)?)";
        if (oInitials == "BWV" || oInitials == "RV" || oInitials == "HWV")
            return Prefix() + R"((Anh?\.?\s?)?\s{0,3})" + digits + NumberTail;
        // A dash counts only when a number of one or two digits follows, so the one in "D 960 -
        // Andante" is not taken into the number.
        if (oInitials == "D") // "D 899/3", "D 899 No. 3", "D 899-3"
            return Prefix() + R"(\d{1,3}[a-e]?\s{0,2}(/|No\.?|-(?=\s?\d{1,2}\b))?\s?\d{0,2})";
        if (oInitials == "MWV")
            return Prefix() + R"([A-W]\d{1,2}\b)";
        if (oNdx == JohannChristianBachNdx)
            return R"(\b(?i)W[.:]?\s?[A-I]\s?(\d{1,3}\w?|inc\d))";
        if (oInitials == "QR")
            return R"(\b(?i)QR\.?\s?[xiv]{1,3}/\d{1,3}(-\w)?)";
        if (oInitials == "JB")
            return R"((?i)JB\.?\s?)" + GroupNumber;
        return Prefix() + digits + NumberTail;
    }

    QString Normalize(const QString& fMatch) const
    {
        const QString number = Without(R"(\A(?i))" + oEscaped + R"([.:]?)", fMatch);
        switch (oNdx) {
        case PlainNumberCatalogNdx:
            return PadNumberPair(WithoutSeparators(number), 3, 2, '/');
        // The prefix is stripped from the whole match, as it also accepts a bare "H.". With three
        // digits, "Hob. XVI/52" becomes "XVI:052"; the colon also keeps Spellings from treating it
        // as a number with a sub-number.
        case JosephHaydnNdx:
            return WithoutExtraZeros(
                PadCatalogueNumber(Without(R"(\A)" + HobokenPrefix, fMatch).replace('/', ':'), oDigits), oDigits);
        case SmetanaNdx:
            return NormalizeGroupNumber(number);
        case TartiniNdx:
            // The first letter, D or B, is dropped. With three digits, "B.g5" becomes "g005".
            return PadCatalogueNumber(WithoutSeparators(fMatch.mid(1)), oDigits);
        case TelemannNdx:
            return PadNumberPair(WithoutSeparators(RegexReplace(R"(\A\d+\K-)", number, ":")), 2, 2, ':');
        default:
            break;
        }
        // The dash has to become a slash before the separators go, or "899-3" would close up to
        // "8993".
        QString plain = WithoutSeparators(RegexReplace(R"((?<=\d|\d[a-e])\s?-\s?(?=\d))", number, "/"));
        // Relies on the separators being gone: "899 No. 3" has become "899No3" by now.
        plain = RegexReplace(R"((?i)(?<=\d|\d[a-e])No(?=\d))", plain, "/"); // "D. 899 No. 3" is D. 899/3
        // Letters are brought to one case, as stored numbers are compared as text: a final "R"
        // becomes "r", and "anh" or "ANH" in front becomes "Anh".
        plain = RegexReplace(R"(\A(?i)anh)", RegexReplace(R"(R\z)", plain, "r"), "Anh");
        // Padding and cutting together give the exact width from either side: with three digits
        // both "5" and "0005" end as "005", and "Anh14" as "Anh014".
        return WithoutExtraZeros(PadCatalogueNumber(plain, oDigits), oDigits);
    }

    QStringList WithSubNumber(const QString& fNumber) const
    {
        auto [main, sub] = SplitAtFirst(fNumber, "/", true);
        if (main.size() > oDigits && main.startsWith('0'))
            main.remove(0, 1);
        // PadCatalogueNumber counted the digits on both sides of the slash, so "27/2" passed as
        // three digits wide and stayed unpadded. Here the main number is padded by itself, to
        // "027".
        if (main.size() < oDigits)
            main = PadCatalogueNumber(main, oDigits);
        // A slash with nothing behind it, as in "D 899/", gives the sub-number 0. Otherwise a
        // leading zero goes, so that the first spelling has the bare number and the second the one
        // from PadTwoDigits.
        if (sub.isEmpty())
            sub = "0";
        else if (sub.startsWith('0'))
            sub.remove(0, 1);
        return {main + '/' + sub, main + '/' + PadTwoDigits(sub)};
    }

    // Members are initialised in the order in which they are declared, and oEscaped is built from
    // oInitials, so oInitials must stay before it.
    int oNdx;
    QString oInitials;
    QString oEscaped;
    int oDigits;
};

/// "10/3" and "10#3" are the number 3 of opus 10.
TTextHalves SplitOpus(QString fNumber)
{
    return SplitAtFirst(fNumber.replace('#', '/'), "/", true);
}

} // namespace

// Pads the digits at the very start and keeps what follows: with width 3, "9b" becomes "009b". A
// leading brace is set aside and put back. Longer numbers are not cut, and text without leading
// digits gets zeros alone in front.
QString PadOpusNumber(const QString& fText, int fWidth)
{
    if (fText.startsWith('{'))
        return '{' + PadOpusNumber(fText.mid(1), fWidth);
    const QString digits = RegexFirstMatch(fText, R"(\A\d*)");
    return digits.rightJustified(fWidth, '0') + fText.mid(digits.size());
}

QString PadCatalogueNumber(const QString& fText, int fWidth)
{
    const qsizetype digits = CountDelimiters(fText, u"0123456789");
    // Unlike PadOpusNumber, this leaves text without digits alone. The test also makes sure that
    // the count of zeros below is positive.
    if (digits == 0 || digits >= fWidth)
        return fText;
    // The zeros go behind any leading letters, directly before the first digit.
    return QString(fText).insert(RegexFirstMatch(fText, R"(\A\D*)").size(), QString(fWidth - digits, '0'));
}

QString NormalizeGroupNumber(const QString& fText)
{
    // Splits at the colon first, then at the slash, so "1:23/4" falls into 1, 23 and 4. The last
    // part is kept as written, and its slash is left out when it is empty.
    const auto [group, rest] = SplitAtFirst(fText, ":", true);
    const auto [number, sub] = SplitAtFirst(rest, "/", true);
    return PadTwoDigits(group) + ':' + PadThreeDigits(number) + (sub.isEmpty() ? sub : '/' + sub);
}

QStringList CatalogNumbersInTitle(const QString& fTitle, const TComposerRow& fComposer)
{
    return TCatalogReader(fComposer).Spellings(fTitle);
}

QString CatalogTextInTitle(const QString& fTitle, const TComposerRow& fComposer)
{
    return TCatalogReader(fComposer).Text(fTitle);
}

QString OpusTextInTitle(const QString& fTitle)
{
    // PCRE accepts "(*UCP)" only at the very start of a pattern, so UnicodeWords must stay in
    // front. "Sonata Op. 27 No. 2 in C" gives "Op. 27 No. 2"; a bare "n" counts as "No." only with
    // its point.
    return RegexFirstMatch(fTitle, UnicodeWords + OpusWord +
                                       R"(\d{1,3}([a-f](?!\w))?(\s?[/#]\s?\d{1,2}\w?)?)"
                                       R"((\s(no|nr|n°|nº|n(?=\.)|#)\.?\s?\d{1,3}\b)?)");
}

QString OpusInTitle(const QString& fTitle)
{
    const QString& word = OpusWord;
    // "Op. 1 D 328" is opus 1 and a catalogue number, not an opus "1d".
    const QString match =
        RegexFirstMatch(fTitle, UnicodeWords + word + R"(\d{1,3}[a-f]?(\s?[/#]\s?\d{1,2}\w?)?\b)").trimmed();
    if (match.isEmpty())
        return {};

    auto [main, sub] = SplitOpus(Without(word, match));
    // Only a "No." that follows the opus directly belongs to it; the pattern is therefore anchored
    // to the text behind the match. Such a number takes the place of one after a slash.
    const QString rest = fTitle.mid(fTitle.indexOf(match) + match.size());
    if (const QString number = RegexFirstMatch(rest, R"(\A\s(?i)(no|nr|n°|nº|n(?=\.)|#)\.?\s?\K\d{1,3}\b)");
        !number.isEmpty())
        sub = PadTwoDigits(number);
    // Looked for in the whole title, as it may stand away from the number: "Op. 66 posth." gives
    // "066 Posth".
    const bool isPosthumous = !RegexFirstMatch(fTitle, R"(\b(?i)posth\b)").isEmpty();
    return PadOpusNumber(main.toLower(), OpusDigits) + (sub.isEmpty() ? sub : '/' + sub) +
           (isPosthumous ? " Posth" : "");
}

QString WorkWithoutOpusTextInTitle(const QString& fTitle)
{
    return RegexFirstMatch(fTitle, UnicodeWords + WorkWithoutOpusWord + WorkWithoutOpusNumber);
}

QString WorkWithoutOpusInTitle(const QString& fTitle, int fComposerNdx)
{
    const QString number =
        RegexFirstMatch(fTitle, UnicodeWords + WorkWithoutOpusWord + R"(\K)" + WorkWithoutOpusNumber);
    // Only the part before the slash is kept: "WoO 6/3" gives "006".
    if (!number.isEmpty())
        return PadOpusNumber(SplitOpus(number).Left, OpusDigits);
    // "Anh" and "H" are read without a catalogue's name only for Beethoven; with other composers
    // they could belong to another numbering.
    if (fComposerNdx != BeethovenNdx)
        return {};
    if (const QString appendix = RegexFirstMatch(fTitle, R"(\b(?i)Anh\s?\K\d{1,2}\b)"); !appendix.isEmpty())
        return "Anh" + PadTwoDigits(appendix);
    // The letter must stand by itself before the number, as in "H 15" or "H.15".
    const QString hess = RegexFirstMatch(fTitle, R"(\b[hH]\.?\s?\K\d{1,3}\b)");
    return hess.isEmpty() ? hess : 'H' + PadThreeDigits(hess);
}

QString KeyInTitle(const QString& fTitle)
{
    // A dash that ends the key's word means minor, "in C-"; one that stands alone only leads to the movement.
    static const QRegularExpression phrase(
        R"(\bin\s(do|re|ré|mi|fa|sol|la|si|ut|[a-g])(?:-?\s?(flat|f|sharp|b|#|♭|♯))?)"
        R"((?|-?\s?-?(major|minor|m)|(-))?(?!\w))",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // The group (?|...) gives both ways of writing the mode the same number, 3, so a word and a
    // lone dash are read from one place.
    const QRegularExpressionMatch match = phrase.match(fTitle);
    if (!match.hasMatch())
        return {};
    const QString accidental = match.captured(2).toLower();
    const bool isSharp = accidental == "sharp" || accidental == "#" || accidental == "♯";
    const QString mode = match.captured(3);
    // The pattern ignores case, but a single letter does not: "m" is minor and "M" major. A title
    // without a mode counts as major here: "in E flat" gives "Ef-M", "in F sharp minor" gives
    // "F#-m".
    const bool isMinor = mode == "m" || mode == "-" || mode.toLower() == "minor";
    return match.captured(1) + (accidental.isEmpty() ? "" : isSharp ? "#" : "f") + (isMinor ? "-m" : "-M");
}

// Tries the German form, then a letter after "in", then FindTonalityPhrase for the rest. Unlike
// KeyInTitle it leaves the mode empty when an English title does not say it: "in C" gives C
// without a mode.
TTitleKey KeyFactInTitle(const QString& fTitle)
{
    static const QRegularExpression english(
        R"(\bin\s(?:(do|re|ré|mi|fa|sol|la|si|ut)|([a-g]))(?:-?\s?(flat|f|sharp|b|#|♭|♯))?)"
        R"((?|-?\s?-?(major|minor|m)|(-))?(?!\w))",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // German names a key by its note alone: "Es-Dur", "fis-Moll", "B" for B flat and "H" for B.
    static const QRegularExpression german(R"((?<!\w)([a-hA-H])(is|es|s)?[-\s](dur|moll)\b)",
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::UseUnicodePropertiesOption);
    if (const QRegularExpressionMatch match = german.match(fTitle); match.hasMatch()) {
        QString note = match.captured(1).toUpper();
        // Any ending but "is" lowers the note: "Es" gives "Ef" and "fis" gives "F#".
        QString accidental = match.captured(2).isEmpty() ? "" : match.captured(2).toLower() == u"is" ? "#" : "f";
        if (note == u"B" && accidental.isEmpty())
            accidental = "f";
        else if (note == u"H")
            note = "B";
        return {note + accidental, match.captured(3).toLower() == u"dur" ? "M" : "m"};
    }
    // Syllables such as "sol" match as well but leave group 2 empty, so they go on to the phrase
    // search below.
    if (const QRegularExpressionMatch match = english.match(fTitle); match.hasMatch() && !match.captured(2).isEmpty()) {
        const QString accidental = match.captured(3).toLower();
        const bool isSharp = accidental == "sharp" || accidental == "#" || accidental == "♯";
        const QString mode = match.captured(4).toLower();
        // "in a" is as often the article as the key.
        if (match.captured(2) == u"a" && accidental.isEmpty() && mode.isEmpty())
            return {};
        return {match.captured(2).toUpper() + (accidental.isEmpty() ? ""
                                               : isSharp            ? "#"
                                                                    : "f"),
                mode.isEmpty()                                  ? QString()
                : mode == u"major" || match.captured(4) == u"M" ? "M"
                                                                : "m"};
    }
    if (const auto phrase = FindTonalityPhrase(fTitle)) {
        const QString mode = phrase->Mode.toLower();
        // The word for the mode tells the language. Failing that, a note of several letters is
        // taken as French; a single letter with no known mode stays undecided and gives no key.
        const QString language = mode == u"dur" || mode == u"moll"          ? "DE"
                                 : mode == u"majeur" || mode == u"mineur"   ? "FR"
                                 : mode == u"maggiore" || mode == u"minore" ? "IT"
                                 : phrase->Note.size() > 1                  ? "FR"
                                                                            : "";
        const TCodedTonality coded = language.isEmpty() ? TCodedTonality() : CodeTonality(language, *phrase);
        // A phrase of which only the note or only the mode could be coded counts as no key.
        if (!coded.Note.isEmpty() && !coded.Mode.isEmpty())
            return {coded.Note + coded.Accidental, coded.Mode.mid(1)};
    }
    return {};
}

bool NamesSeveralWorks(const QString& fTitle)
{
    // Any one of the tests in this function is enough. This first one takes plurals such as "Nos.
    // 1", ranges such as "No. 1-3" and words such as "excerpts" or "medley".
    static const QRegularExpression several(
        R"(\bn(os|rs|°s|ºs)\b\.?\s*\d)"
        R"(|(\bno|\bnr|n°|nº|#)\.?\s*\d{1,3}\s*([-–—&,+]|\band\b|\bet\b|\bund\b|\bto\b)\s*((no|nr)\.?\s*)?\d{1,3}\b)"
        R"(|\b(excerpts?|extraits?|auszüge|auszug|auswahl|selections?|sélections?|selected|highlights|medley|potpourri)\b)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    if (several.match(fTitle).hasMatch())
        return true;
    // "Sonata No. 14 & Sonata No. 8": two numbers in a set, each with its own "No.".
    static const QRegularExpression twoRanks(
        R"((?:\bno|\bnr|n°|nº|#)\.?\s*(\d{1,3})\b.*?(?:[&+]|\band\b|\bet\b|\bund\b|\s/\s).*?)"
        R"((?:\bno|\bnr|n°|nº|#)\.?\s*(\d{1,3})\b)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // The numbers must differ, since a title may repeat the rank of one and the same work.
    if (const QRegularExpressionMatch match = twoRanks.match(fTitle);
        match.hasMatch() && match.captured(1).toInt() != match.captured(2).toInt())
        return true;
    // "Preludes 1-4", "Op. 10/1-4", "Symphonies 5 & 7": a range or a pair of small numbers.
    static const QRegularExpression pair(
        R"((?<![\w:.-])(\d{1,3})\s*([-–—&]|\band\b|\bund\b|\bet\b)\s*(\d{1,3})(?![\w:/]))",
        QRegularExpression::UseUnicodePropertiesOption);
    // All pairs are tried, as a falling one may come before a rising one. Years such as
    // "1797-1828" do not match: a number has at most three digits here, and no other digit may
    // touch it.
    for (QRegularExpressionMatchIterator found = pair.globalMatch(fTitle); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        if (match.captured(1).toInt() < match.captured(3).toInt())
            return true;
    }
    // Two works, each with its opus: "Nocturne Op. 9 No. 2 / Waltz Op. 64 No. 1".
    static const QRegularExpression opus(R"(\b(?:opus|op\.?)\s?0*(\d{1,3})\b)",
                                         QRegularExpression::CaseInsensitiveOption);
    // A set, so that an opus named twice counts once.
    QSet<int> numbers;
    for (QRegularExpressionMatchIterator found = opus.globalMatch(fTitle); found.hasNext();)
        numbers.insert(found.next().captured(1).toInt());
    return numbers.size() > 1;
}

QString RankInTitle(const QString& fTitle)
{
    const QString number = RegexFirstMatch(fTitle, R"((?i)(\bno|\bnr|n°|nº|\bn(?=\.)|#)\.?\s?\K\d{1,3}\b)");
    // The way through int drops leading zeros: "No. 05" gives "5".
    return number.isEmpty() ? number : QString::number(number.toInt());
}

QStringList WordsOfTitle(const QString& fTitle)
{
    // The marks are deleted, not replaced by blanks. An apostrophe goes only at the edge of a
    // word, so "L'ISLE" stays whole, and a colon only at a word's end, so "XVI:52" keeps its own.
    return SplitToStrings(Without(R"([(),;"“”„«»]|(?<![^\s(])['‘]|['’]?:(?!\S)|['’](?![^\s),;]))", fTitle.toUpper()),
                          " ", true, false);
}

} // namespace quorlin
